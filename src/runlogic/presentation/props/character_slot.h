#pragma once

#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class BattleCharacter;

/// The place beside the board where the battle scene's character stands.
class CharacterSlot : public CachedBehaviour {
 public:
  /// Keeps the character and registers it with the action queue.
  void Attach(Ref<BattleCharacter> newCharacter);
  /// Destroys the character, if it is the one that stands here.
  void Detach(Ref<BattleCharacter> leaving);
  /// Has the character, if there is one, roll so many times.
  void Act(int count);

  Ref<BattleCharacter> character;
};

}  // namespace pebblor
