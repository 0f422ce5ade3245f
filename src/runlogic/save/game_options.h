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
  bool CatchUpWith(const List<Ref<SaveData>>& slots);

  bool firstStart = true;
  bool tutorialDone = false;
  /// The slot that was made current last; 0 for none.
  int lastSlot = 0;
};

}  // namespace pebblor
