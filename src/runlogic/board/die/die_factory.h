#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "runlogic/board/die/die.h"

namespace pebblor {

/// One row of the factory's table: the definition name that selects a die kind, and how to make that kind.
struct DieKindRow {
  template <class Kind>
  static DieKindRow Of(std::string_view name) {
    return {name, [](Ref<GameObject> host) -> Ref<Die> { return host->AddComponent<Kind>(); }};
  }

  std::string_view name;
  Ref<Die> (*addTo)(Ref<GameObject> host) = nullptr;
};

/// Makes the die kind that a row of the catalogue names.
class DieFactory {
 public:
  /// A die on a new object of the definition's name, still to be bound. For a name that no kind has, a plain `Die`
  /// without a host, which tests false.
  static Ref<Die> Create(Ref<DieDefinition> definition);
  /// Every kind, family by family.
  static List<DieKindRow> Kinds();
};

}  // namespace pebblor
