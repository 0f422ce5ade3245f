/*
 * Creates, tracks and dismisses the minions of DieKind027. A minion comes either onto a random
 * empty cell at the start of a turn, or onto rememberedCell. That cell is noted by one hook, as
 * the turn ends or the die goes back, and used later, once AcceptsPost lets the matching action
 * through to AfterOther.
 */
#include "runlogic/content/dice/party/summoning_die.h"

#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/flow_actions.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/run/inventories/dice_inventory.h"

namespace pebblor {
namespace {

constexpr std::string_view kSummonLine = "Summon";
constexpr std::string_view kReturnLine = "Return";
constexpr Vec3 kOutOfSight{1000, 1000, 1000};

}  // namespace

Cells DieKind027::GetMinionCells() const {
  return minions.Where([](Ref<DieKind078> minion) { return minion && minion->cell; }).Map([](Ref<DieKind078> minion) {
    return minion->cell;
  });
}

void DieKind027::ClearFaceOverrides() {
  Die::ClearFaceOverrides();
  // Forgetting the cell as well keeps a later action from calling a minion back.
  DespawnMinions(true);
  rememberedCell = nullptr;
}

void DieKind027::DismissAndRemember() {
  DespawnMinions(false);
  RememberCell();
}

void DieKind027::SummonIfLevelOne() {
  if (level == 1) QueueStep(nullptr, [this](Ref<GameAction>) { SummonMinion(); });
}

bool DieKind027::AcceptsPost(Ref<GameAction> action) {
  const auto recall = action.As<DieValueAction>();
  // A TurnAction passes even with no cell remembered; SummonMinionAtRememberedCell then does
  // nothing.
  return action.Is<TurnAction>() || (recall && !recall->Cancelled() && recall->targetDie == this);
}

void DieKind027::AfterOther(Ref<GameAction> action) {
  QueueStep(action, [this](Ref<GameAction>) { SummonMinionAtRememberedCell(); });
}

void DieKind027::SummonMinion() {
  // A body that a release has hidden is set aside, as the tray and the other dice read it too, and calls no minion.
  if (actor->stateFlags.IsHidden()) return;
  Say(kSummonLine);
  const Cells empty = EmptyOf(EncounterBoard()->cells);
  // A full board ends it before a minion is created, though the line has been spoken by then.
  if (empty.IsEmpty()) return;
  const Ref<Cell> target = PickOne(empty);
  if (const Ref<DieKind078> minion = CreateMinion()) minion->actor->TryMoveToCell(target);
}

void DieKind027::SummonMinionAtRememberedCell() {
  // An occupied cell stays remembered, so a later accepted action can try again.
  if (!rememberedCell || !rememberedCell->IsEmpty()) return;
  // Cleared before the creation, so one memory yields at most one minion.
  const Ref<Cell> target = std::exchange(rememberedCell, nullptr);
  const Ref<DieKind078> minion = CreateMinion();
  if (!minion) return;
  Say(kReturnLine);
  minion->actor->SetPosition(kOutOfSight, false);
  minion->actor->TryMoveToCell(target);
}

Ref<DieKind078> DieKind027::CreateMinion() {
  const auto minion = DiceInventory::Instance()->CreateDie(DieCatalogue::GetByName(DieKind078::kName)).As<DieKind078>();
  if (!minion) return nullptr;
  const Ref<DieActor> body = minion->SpawnActor();
  body->Setup();
  EncounterBoard()->lineup->Adopt(body);
  // Must be set before the minion can leave, since DieKind078::Leave calls it.
  minion->SetRemovalCallback({this, &DieKind027::OnMinionGone});
  minion->SetOwner(this);
  ActionQueue::Instance()->RegisterReactor(body);
  minions.Add(minion);
  return minion;
}

void DieKind027::DespawnMinions(bool immediately) {
  // The list is emptied first, so OnMinionGone cannot alter what this loop walks over. Neither way
  // out below runs the removal callback itself.
  for (Ref<DieKind078> minion : std::exchange(minions, {})) {
    if (!minion || !minion->actor) continue;
    if (immediately) {
      minion->RemoveNow();
    } else {
      minion->actor->QueueCallback(nullptr);
    }
  }
}

}  // namespace pebblor
