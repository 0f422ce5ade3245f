/*
 * Joins the action queue as a reactor and plays dice on its own model. Before a die command runs,
 * its actor is set to that model; a character action aimed at the model becomes a random throw,
 * and the reaction ends only when the die has settled.
 */
#include "runlogic/presentation/props/die_preview_model.h"

#include "engine/core/random.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/die_actions.h"
#include "runlogic/board/actor/battle_character.h"
#include "runlogic/board/actor/character_model.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/coroutines/run_and_wait.h"

namespace pebblor {

void DiePreviewModel::Start() {
  // The faces are ready before the queue can send the first throw.
  BuildFaces();
  ActionQueue::Instance()->RegisterReactor(this);
}

void DiePreviewModel::OnDestroy() {
  // The queue may already be gone when this object is destroyed.
  if (ActionQueue::HasInstance()) ActionQueue::Instance()->UnregisterReactor(this);
}

void DiePreviewModel::BuildFaces() {
  const Ref<DieFace> first = DieFaceTable::faces.At(kFirstFace);
  const Ref<DieFace> second = DieFaceTable::faces.At(kSecondFace);
  const Ref<DieFace> third = DieFaceTable::faces.At(kThirdFace);
  CharacterFaceDisplayData display;
  display.firstShow = true;
  display.faces = {first, second, second, second, third, third};
  for (const Ref<DieFace>& face : display.faces) {
    // Icons run parallel to faces: the six faces give six icons, with repeats, so one index serves
    // both lists.
    display.icons.Add(AssetLibrary::Instance()->GetSpriteTexture(face->iconName));
  }
  model->ShowFaces(display);
  model->ShowRandomFace();
}

bool DiePreviewModel::AcceptsPre(Ref<GameAction> action) { return action.Is<DieCommandAction>(); }

FloatCoroutine DiePreviewModel::PreReact(Ref<GameAction> action) {
  if (const auto command = action.As<DieCommandAction>()) command->actor = model.As<DieActor>();
  co_return;
}

bool DiePreviewModel::Accepts(Ref<GameAction> action) {
  const auto roll = action.As<CharacterAction>();
  // An action for another character fails this test, so it causes no throw here.
  return roll && roll->character == Ref<Component>(model);
}

FloatCoroutine DiePreviewModel::React(Ref<GameAction> action) {
  if (const auto roll = action.As<CharacterAction>()) co_yield RunAndWait(Throw(roll));
}

FloatCoroutine DiePreviewModel::Throw(Ref<CharacterAction> action) {
  const auto record = New<CharacterRollRecord>();
  record->sourceAction = action;
  record->noFaceEffect = true;
  record->value = Random::Range(1, kFaceCount + 1);
  model->ShowRolledFace(record->value, record);
  while (model && !model->settled) co_yield CoroutineScheduler::kWaitForOneFrame;
  // Cleared for the next throw, which would otherwise find the old flag and end its wait at once.
  if (model) model->settled = false;
}

}  // namespace pebblor
