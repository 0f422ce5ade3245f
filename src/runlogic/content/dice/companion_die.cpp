#include "runlogic/content/dice/companion_die.h"

#include "runlogic/actions/action_queue.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/framework/game_manager.h"

namespace pebblor {

void DieKind002::Bind(const DieBinding& binding) {
  Die::Bind(binding);
  const FeatureFlags& features = GameManager::Instance()->features;
  flags.gearSlotOpen = features.gearSlotOpen;
  flags.upgradesEnabled = features.upgradesEnabled;
}

void DieKind002::FillFacesWith(StatusKind itemKind) {
  if (const Ref<DieFace> row = PlainFaceOf(itemKind)) SetAllFaces(row);
}

void DieKind002::BeforeThrow(Ref<RollGroupAction> group) {
  if (level == 2) ++group->extraRolls;
}

void DieKind002::DespawnActor() {
  if (const Ref<Board> board = EncounterBoard(); board && !owner) owner = board->lineup;
  // The body is gone for good, so the lineup must not wait for it, lay it out or throw it again.
  if (owner && actor.Exists()) owner->ReleaseBody(actor);
  removed = true;
  if (actor) {
    actor->VacateCell();
    ActionQueue::Instance()->UnregisterReactor(actor);
    actor->Destroy();
    actor = nullptr;
  }
  PlaceOnCell(nullptr);
}

bool DieKind002::LeavesCellOnReturn() {
  if (!removed) return true;
  return !flags.knockedOut && (!cell || (actor && actor->stateFlags.IsHidden()));
}

bool DieKind002::CanLeaveCellNow(Ref<GameAction> action) {
  if (!removed) return Die::CanLeaveCellNow(action);
  if (actor) actor->QueueCallback(action);
  return false;
}

void DieKind002::OnEncounterFinished(Ref<EncounterDefinition> encounter, Ref<ChallengeDefinition> result, int turn) {
  Die::OnEncounterFinished(encounter, result, turn);
  if (level == 1) UnsealAllFaces();
}

}  // namespace pebblor
