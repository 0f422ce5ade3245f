#pragma once

#include "runlogic/rules/kind_table.h"
#include "runlogic/rules/overlays/cell_overlay.h"

namespace pebblor {

/// Makes the overlay of a cell-effect row, on an object of its own.
class CellOverlayFactory {
 public:
  /// An unknown key gives a plain overlay without a definition, which never reacts.
  static Ref<CellOverlay> Create(Ref<CellEffectDefinition> definition);
  static const KindTable<CellOverlay, Ref<GameObject>>& Kinds();
};

}  // namespace pebblor
