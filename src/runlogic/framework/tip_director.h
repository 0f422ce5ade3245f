#pragma once

#include <optional>
#include <string>

#include "engine/core/ordered_map.h"
#include "runlogic/framework/singleton.h"

namespace pebblor {

class PlaceDefinition;
class TipDefinition;
class TipRecords;
class UiText;

/// The tip row that applies now, if any.
struct TipChoice {
  Ref<TipDefinition> row;
};

/// What the map screen suggests doing next: a text or a place, never both.
struct RunHint {
  Ref<UiText> text;
  Ref<PlaceDefinition> place;
};

/// Decides which tip applies at a moment of the run, and queues it in the save.
class TipDirector final : public Singleton<TipDirector> {
 public:
  /// Describes the moment at which a tip is asked for.
  using Context = OrderedMap<std::string, std::string>;

  /// The tip records of the save that was current when they were first asked for.
  Ref<TipRecords> Records();

  TipChoice FindOfferTip();
  TipChoice FindStoryTip();
  TipChoice FindEncounterTip();
  TipChoice FindTip(const Context& context);
  /// Queues the row's tip unless one is waiting, and runs the row's actions either way.
  void QueueTip(Ref<TipDefinition> row);
  std::optional<RunHint> FindRunHint();

 private:
  TipChoice FindFirst(const Context* context, bool (*qualifies)(Ref<TipDefinition>));

  Ref<TipRecords> records;
};

}  // namespace pebblor
