#pragma once

#include <optional>
#include <string_view>

#include "runlogic/framework/singleton.h"

namespace pebblor {

class PlaceDefinition;
class TipDefinition;
class TipRecords;
class UiText;
enum class TipTrigger;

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
  /// The tip records of the save that was current when they were first asked for.
  Ref<TipRecords> Records();

  TipChoice FindOfferTip();
  TipChoice FindStoryTip();
  TipChoice FindEncounterTip();
  TipChoice FindTip(TipTrigger trigger);
  /// Queues the row's tip unless one is waiting, and runs the row's actions either way.
  void QueueTip(Ref<TipDefinition> row);
  std::optional<RunHint> FindRunHint();

 private:
  TipChoice FindFirst(TipTrigger trigger, bool (*qualifies)(Ref<TipDefinition>));

  Ref<TipRecords> records;
};

}  // namespace pebblor
