/*
 * Holds one character for the battle scene: attaching it registers it as a reactor of the action
 * queue, and detaching it destroys its object, unregisters it and empties the slot.
 */
#include "runlogic/presentation/props/character_slot.h"

#include "engine/scene/transform.h"

#include "engine/scene/game_object.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/board/actor/battle_character.h"

namespace pebblor {

void CharacterSlot::Attach(Ref<BattleCharacter> newCharacter) {
  character = newCharacter;
  ActionQueue::Instance()->RegisterReactor(character);
}

void CharacterSlot::Detach(Ref<BattleCharacter> leaving) {
  if (!character || character != leaving) return;
  Destroy(character->GetGameObject());
  ActionQueue::Instance()->UnregisterReactor(character);
  character = nullptr;
}

void CharacterSlot::Act(int count) {
  if (!character) return;
  // The whole batch is queued before the queue is started, so a count of 3 queues three actions
  // and calls RunNext once.
  for (int i = 0; i < count; ++i) character->QueueCharacterAction();
  ActionQueue::Instance()->RunNext();
}

void CharacterSlot::AlignTo(Ref<Component> target) {
  target->GetTransform()->SetPositionAndRotation(anchor->Position(), anchor->Rotation());
}

}  // namespace pebblor
