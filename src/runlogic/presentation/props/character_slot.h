#pragma once

#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class BattleCharacter;
class Component;
class Transform;

/// The place beside the board where the battle scene's character stands.
class CharacterSlot : public CachedBehaviour {
 public:
  /// Keeps the character and registers it with the action queue.
  void Attach(Ref<BattleCharacter> newCharacter);
  /// Destroys the character, if it is the one that stands here.
  void Detach(Ref<BattleCharacter> leaving);
  /// Has the character, if there is one, roll so many times.
  void Act(int count);
  /// Puts the target where the character stands.
  void AlignTo(Ref<Component> target);

  Ref<Transform> anchor;
  Ref<BattleCharacter> character;
};

}  // namespace pebblor
