#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"

namespace pebblor {

class Archive;
class SaveData;

/// What the main menu needs to know before any slot is chosen.
class GameOptions final : public Object {
 public:
  void Serialize(Archive& archive);
  /// Sets what the slots show to be so, and returns whether anything changed. The slots are the truth of whether the
  /// first play is done: this file is written after the slot, and a kill between the two writes, or a damaged key,
  /// would otherwise hide the save slots from the menu for good.
  /// A first start that finds a save only in another slot than the first would begin the first play in the first
  /// slot, and hide the player's own until that play is done; the slots say that it is no first start.
  bool CatchUpWith(const List<Ref<SaveData>>& slots);

  /// Cleared only by a start from the menu that finds the first slot stored, not as the first play ends: the flag says
  /// that the menu has not yet met a stored first slot, and the menu remembers the slot by `lastSlot` meanwhile.
  bool firstStart = true;
  bool tutorialDone = false;
  /// The slot that was made current last; 0 for none.
  int lastSlot = 0;

 private:
  bool CatchUpWithTutorial(const List<Ref<SaveData>>& slots);
  bool CatchUpWithFirstStart(const List<Ref<SaveData>>& slots);
};

}  // namespace pebblor
