// The effects on the run's coins, points and records.

#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "runlogic/actions/effects/effect_call.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/events/story_event_table.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/scenes/quota_scene_controller.h"

namespace pebblor {
namespace {

using Call = const EffectCall&;

constexpr int kFixedStake = 8;

Ref<RunManager> Run() { return RunManager::Instance(); }

void AddCoinsInRange(Call call) {
  // `Random::Range` leaves out its upper bound, hence the + 1: a minimum of 3 and a maximum of 5
  // can give 3, 4 or 5.
  Run()->AddCoins(Random::Range(call.Int(EffectParam::kMin), call.Int(EffectParam::kMax) + 1));
}

/// A deal has shown the player its amount beforehand.
int DealAmount(Call call) {
  const Ref<CharacterDealEffect> deal = call.context.dealEffect;
  // A rolled value of 0 counts as not rolled, and the amount of the effect entry is used instead.
  return deal && deal->rolledValue > 0 ? deal->rolledValue : call.Amount();
}

void GainMetaPoints(Call call) {
  const Ref<StoryEvent> story = call.context.storyEvent;
  // The story event's roll comes first, then the deal's roll, then the entry's amount. With a
  // story roll of 4 and a deal roll of 6, 4 points are added.
  Run()->AddMetaPoints(story && story->rolledValue > 0 ? story->rolledValue : DealAmount(call));
}

void Gamble(Call call, int stake, std::string_view lossKey) {
  // The result of `TrySpendCoins` decides between win and loss. The call is made even without a
  // story event; then just the result key goes unrecorded.
  const bool won = EffectEngine::TrySpendCoins(stake, call.parameters);
  if (call.context.storyEvent) call.context.storyEvent->resultKey = won ? EffectEngine::kGambleWonKey : lossKey;
}

void ChangePhase(Call call) {
  // Only a phase's name names it: a number gives the first phase, as an unknown name does.
  Run()->RaiseRunPhaseChanged(EnumNamed<RunPhase>(call.Text(EffectParam::kPhase)));
}

void MarkPlace(Call call) {
  // An id without a row in the table changes nothing.
  if (const Ref<UnlockGroup> row = UnlockTable::Get(call.Id())) Run()->RecordPlaceProgress(row);
}

void UnmarkPlace(Call call) {
  if (const Ref<UnlockGroup> row = UnlockTable::Get(call.Id())) Run()->RemovePlaceProgress(row);
}

// The amount counts per die: an amount of 2 with 5 dice adds 10.
void AddPointsPer(Call call, int dice) { SceneControllerA::AddToTrackedVariable(call.Amount() * dice); }

void UnlockDie(Call call) {
  const Ref<DieDefinition> definition = DieCatalogue::GetByName(call.Text(EffectParam::kDieName));
  // A name that the catalogue does not know unlocks nothing.
  if (definition) DiceInventory::Instance()->UnlockDefinition(definition);
}

using enum EffectCode;

// The lambdas read the run when the effect is carried out, so `GambleAllCoins` stakes the coins
// held at that moment. `RemoveMetaPoints` goes by the deal's roll or the amount and, unlike
// `AddMetaPoints`, ignores a story event's roll.
constexpr EffectRow kRows[] = {
    {SpendCoins, [](Call call) { Run()->SpendCoins(call.Amount()); }},
    {AddCoins, [](Call call) { Run()->AddCoins(call.Amount()); }},
    {AddRandomCoins, AddCoinsInRange},
    {AddMetaPoints, GainMetaPoints},
    {RemoveMetaPoints, [](Call call) { Run()->RemoveMetaPoints(DealAmount(call)); }},
    {SpendUpgradePoints, [](Call call) { Run()->SpendUpgradePoints(call.Amount()); }},
    {AddUpgradePoints, [](Call call) { Run()->AddUpgradePoints(call.Amount()); }},
    {GambleEightCoins, [](Call call) { Gamble(call, kFixedStake, EffectEngine::kGambleLostKey); }},
    {GambleAllCoins, [](Call call) { Gamble(call, Run()->coins, EffectEngine::kGambleLostAllKey); }},

    {SetFixedRunVariable, [](Call) { Run()->SetVariable(run_variables::kSceneWon, GameUtils::kTrue); }},
    {RaiseRunPhase, ChangePhase},
    {SetRunEndFlag, [](Call) { Run()->RequestRunEnd(); }},
    {RecordPlaceProgress, MarkPlace},
    {RecordPlaceProgressAlt, MarkPlace},
    {RemovePlaceProgress, UnmarkPlace},
    {RemovePlaceProgressAlt, UnmarkPlace},
    {AddTrackedPerPartyDie, [](Call call) { AddPointsPer(call, DiceInventory::Instance()->party.Count()); }},
    {AddTrackedPerClassDie,
     [](Call call) { AddPointsPer(call, DiceInventory::Instance()->CountOfClass(call.Class())); }},
    {MarkDieRecord, UnlockDie},
};

}  // namespace

// `kRows` here is this namespace's own table, apart from the one of the same name among the item
// effects.
std::span<const EffectRow> RunEffects() { return kRows; }

}  // namespace pebblor
