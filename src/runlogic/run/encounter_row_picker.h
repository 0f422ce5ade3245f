#pragma once

#include "engine/core/list.h"
#include "runlogic/framework/singleton.h"

namespace pebblor {

class EncounterTwist;

/// Chooses the twists of each encounter among those that the player has unlocked for the run's destination: all that
/// always apply, and at most one of those that apply by chance.
class EncounterRowPicker : public Singleton<EncounterRowPicker> {
 public:
  void RebuildForRun();
  /// Also applies what the chosen twists do at the start of an encounter.
  void PickForEncounter();
  void ApplyAll();
  void ApplyAllStatuses();
  void ClearActive() { activeRows.Clear(); }

  /// All three are in unlock order.
  List<Ref<EncounterTwist>> placeRows;
  List<Ref<EncounterTwist>> unlockedRows;
  List<Ref<EncounterTwist>> activeRows;
};

}  // namespace pebblor
