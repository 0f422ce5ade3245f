// The effects on the dice of the board and of the lineup.

#include "engine/scene/prefab.h"
#include "runlogic/actions/effects/effect_call.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/dice/stunnable_die.h"
#include "runlogic/encounter/battle_scene_controller.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/rule_prefabs.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/run/inventories/dice_inventory.h"

namespace pebblor {
namespace {

using Call = const EffectCall&;
using Dice = List<Ref<Die>>;

/// In cell order.
Dice BoardDice() {
  // Cells without a die are skipped, so the list can be empty. It is built afresh on each call, so
  // later moves on the board do not change a list already taken.
  Dice dice;
  for (const Ref<Cell> cell : EncounterBoard()->cells) {
    if (const Ref<Die> die = cell->OccupantDie()) dice.Add(die);
  }
  return dice;
}

Dice ActiveDice() {
  return BoardDice().Where([](Ref<Die> die) { return die->IsActiveKind(); });
}

// Narrows the active dice, so a die with sealed faces that fails `IsActiveKind` is left out of
// both the reroll and the send-back of sealed dice.
Dice SealedDice() {
  return ActiveDice().Where([](Ref<Die> die) { return die->HasSealedFaces(); });
}

// Starts from every die on the board and not from `ActiveDice`, so a class whose dice are not
// active can still be addressed.
Dice DiceOfClass(Call call) {
  return BoardDice().Where([wanted = call.Class()](Ref<Die> die) { return die->kind == wanted; });
}

// The key must match exactly, and several dice may share it, so callers get a list.
Dice DiceNamed(const std::string& name) {
  return BoardDice().Where([&name](Ref<Die> die) { return die->Key() == name; });
}

Dice NamedDice(Call call) { return DiceNamed(call.Id()); }

// Queues all the rolls before running the queue once. With an empty list the queue is still run.
void Reroll(const Dice& dice) {
  for (const Ref<Die> die : dice) die->QueueRoll(nullptr);
  RunQueue();
}

/// Runs the queue also when no die is sent back.
void SendBack(const Dice& dice) {
  for (const Ref<Die> die : dice) die->QueueDieValue(nullptr);
  RunQueue();
}

/// Does nothing at all when there is no die to send back.
void SendBackAny(const Dice& dice) {
  if (!dice.IsEmpty()) SendBack(dice);
}

// Takes the last entry of the lineup's used dice. The test for an empty list comes first because
// `Last` needs an entry; without one the queue is not run either.
void SendBackLastRolled(Call) {
  const List<Ref<DieActor>>& rolled = EncounterBoard()->lineup->usedDice;
  if (!rolled.IsEmpty()) SendBack({rolled.Last()->die});
}

void Unseal(const Dice& dice) {
  for (const Ref<Die> die : dice) die->UnsealAllFaces();
}

// Walks the party and not the board, so dice that lie on no cell are reached too. Sealed faces
// that are not showing stay sealed.
void UnsealShownFaces(Call) {
  for (const Ref<Die> die : DiceInventory::Instance()->party) {
    if (die->IsCurrentFaceSealed()) die->UnsealCurrentFace();
  }
}

// One pass seals one random face on each die of that name, so `amount:3` makes three passes and a
// missing or zero amount still makes one. The scene text picks the target: `Battle` goes to the
// battle scene, no text goes to the board, and any other value does nothing.
void SealNamedDice(Call call) {
  for (int pass = call.AmountOrOne(); pass > 0; --pass) {
    if (call.IsForBattleScene()) {
      BattleSceneController::Instance()->SealSpecialDieFace(call.Id());
    } else if (call.Text(EffectParam::kScene).empty()) {
      for (const Ref<Die> die : NamedDice(call)) die->SealRandomFace();
    }
  }
}

// The board comes first, and there just the first match in cell order is unsealed, with all its
// faces. The battle scene is asked only if no such die lies on the board and the entry names that
// scene.
void UnsealNamedDie(Call call) {
  const Dice named = NamedDice(call);
  if (!named.IsEmpty()) {
    named.First()->UnsealAllFaces();
  } else if (call.IsForBattleScene()) {
    BattleSceneController::Instance()->AskSpecialDie(call.Id());
  }
}

/// Sends a die back with a pass for the barred zone, which it wears from then on.
void GivePassToRandomDie(Call) {
  const Ref<Die> die = DiceInventory::Instance()->PickRandomPlacedDiePreferUntagged({.includeCompanion = true});
  if (!die) return;
  // The value action is queued before the tag and the pass are put on the die, and the queue is
  // run last, so both are in place when this call to `RunQueue` starts.
  die->QueueDieValue(nullptr);
  die->AddTag(Cell::kBarredZone);
  Instantiate(AssetLibrary::Instance()->GetEffectPrefab(rule_prefabs::kZonePass), die->actor->GetTransform());
  RunQueue();
}

// Dice that bear the name but are not a `DieKind023` are passed over. The amount goes through as
// written, without the minimum of one that sealing uses.
void StunNamedDice(Call call) {
  for (const Ref<Die> die : NamedDice(call)) {
    if (const Ref<DieKind023> foe = die.As<DieKind023>()) foe->Stun(call.Amount());
  }
}

using enum EffectCode;

// Rows that call `QueueRoutine` leave the choice of dice to the board, which gets the entry's own
// text; the others choose here. `SendBackAny` stands where the queue must not run for nothing,
// `SendBack` where it runs regardless. The fixed die is the first active companion in cell order,
// if there is one.
constexpr EffectRow kRows[] = {
    {SpawnDiceOnCells, [](Call call) { call.QueueRoutine(&Board::SpawnDiceRoutine); }},
    {SpawnBattleDice, [](Call call) { call.QueueRoutine(&Board::SpawnDiceViaBattleScene); }},
    {RemoveDiceNamed, [](Call call) { EncounterBoard()->RemoveDiceNamed(call.Id()); }},
    {CommandRandomDie, [](Call call) { call.QueueRoutine(&Board::CommandOneRandomDie); }},
    {CommandTwoRandomDice, [](Call call) { call.QueueRoutine(&Board::CommandTwoRandomDice); }},
    {CommandDiceOnCells, [](Call call) { call.QueueRoutine(&Board::CommandDiceOnCells); }},
    {ValueActionOnRandomDiceOnCells, [](Call call) { call.QueueRoutine(&Board::CommandRandomDiceRoutine); }},

    {RerollSpecialDice, [](Call call) { call.QueueRoutine(&Board::RollNamedSpecialDice); }},
    {RerollSpecialDiceTwice, [](Call call) { call.QueueRoutine(&Board::RollNamedSpecialDiceTwice); }},
    {RerollDiceOfClass, [](Call call) { Reroll(DiceOfClass(call)); }},
    {RerollDiceNamed, [](Call call) { Reroll(DiceNamed(call.DieNameId())); }},
    {RerollSealedDice, [](Call) { Reroll(SealedDice()); }},

    {ValueActionOnBoardDice, [](Call) { SendBack(ActiveDice()); }},
    {ValueActionOnDiceOfClass, [](Call call) { SendBack(DiceOfClass(call)); }},
    {ValueActionOnLastRolledDie, SendBackLastRolled},
    {ValueActionOnRandomBoardDice,
     [](Call call) { SendBackAny(GameUtils::PickDistinct(ActiveDice(), call.AmountOrOne())); }},
    {ValueActionOnFixedDie, [](Call) { SendBackAny(ActiveDice().Where(IsCompanion).Slice(0, 1)); }},
    {ValueActionOnSealedDice, [](Call) { SendBack(SealedDice()); }},
    {ValueActionOnDiceNamed, [](Call call) { call.QueueRoutine(&Board::DieValueToNamedDice); }},
    {ValueOrRollByNames, [](Call call) { call.QueueRoutine(&Board::DieValueToNamedDiceAndThrowOthers); }},

    {UnsealPartyDice, [](Call) { Unseal(DiceInventory::Instance()->party); }},
    {UnsealCurrentFaces, UnsealShownFaces},
    {UnsealBoardDice, [](Call) { Unseal(ActiveDice()); }},
    {SealFacesOfDiceNamed, SealNamedDice},
    {UnsealDieNamed, UnsealNamedDie},
    {LockBoardFaces, [](Call call) { call.QueueRoutine(&Board::LockAllFaces); }},
    {LockRandomBoardFaces, [](Call call) { call.QueueRoutine(&Board::LockRandomFaces); }},

    {RollRightmostReadyDie, [](Call call) { call.QueueRoutine(&Board::ThrowLastLineupDie); }},
    {SignalLeftmostReadyDie, [](Call call) { call.QueueRoutine(&Board::LockFaceOfFirstLineupDie); }},
    {RollRandomReadyDice, [](Call call) { call.QueueRoutine(&Board::ThrowRandomLineupDice); }},
    {SignalRandomReadyDice, [](Call call) { call.QueueRoutine(&Board::LineupDiceTargetAction); }},
    {SignalReadyDice, [](Call call) { call.QueueRoutine(&Board::AllLineupDiceTargetAction); }},

    {TagRandomDie, GivePassToRandomDie},
    {SetDieKindValue, StunNamedDice},
};

}  // namespace

std::span<const EffectRow> DiceEffects() { return kRows; }

}  // namespace pebblor
