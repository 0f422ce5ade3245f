#include "runlogic/content/dice/party/summoned_dice.h"

#include "runlogic/actions/action_queue.h"
#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/encounter/dice_lineup.h"

namespace pebblor {
namespace {

constexpr std::string_view kFarewellLine = "Farewell";

}  // namespace

void SummonedDie::RemoveNow() {
  if (!actor) return;
  actor->VacateCell();
  ActionQueue::Instance()->UnregisterReactor(actor);
  actor->Destroy();
  actor = nullptr;
  // A die without a body must not be counted as standing there, by its master's list of minion cells for one.
  PlaceOnCell(nullptr);
}

bool SummonedDie::LeaveInstead() {
  if (!actor) return false;
  // Sent off, it says so as it goes, as the foes do, rather than vanish.
  if (cell) SayLine(this, Die::kSentOffSpeech);
  Leave(nullptr);
  return false;
}

bool DieKind078::CanPostReactToRoll(Ref<RollAction> roll) {
  // A minion that has left keeps its cell until the queue drains, and a body that has left cancels what it accepts,
  // so without this test the throw beside it would be cancelled for every die that answers it later.
  return IsOthersThrow(roll) && IsBeside(roll->targetCell) && master && master->level == 2 &&
         !actor->stateFlags.removed;
}

void DieKind078::AnswerRoll(Ref<GameAction> step, Ref<RollAction>) {
  if (!master) return;
  master->Say(kFarewellLine);
  Leave(step);
}

void DieKind078::Leave(Ref<GameAction> parent) {
  removalCallback(this);
  SummonedDie::Leave(parent);
}

void AddSummonedDice(DieTable& table) {
  table.Add<DieKind075>("DieKind075");
  table.Add<DieKind078>("DieKind078");
}

}  // namespace pebblor
