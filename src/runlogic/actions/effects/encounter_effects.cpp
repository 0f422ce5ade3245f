// The effects on the statuses, on the course of the encounter and its stage, and on the place scenes.

#include "engine/scene/game_object.h"
#include "runlogic/actions/effects/effect_call.h"
#include "runlogic/actions/flow_actions.h"
#include "runlogic/board/board.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/items/status_effect_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/encounter/battle_scene_controller.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/presentation/props/character_slot.h"
#include "runlogic/presentation/props/cycle_wheel_prop.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/rules/stages/marking_stages.h"
#include "runlogic/rules/statuses/roll_statuses.h"
#include "runlogic/rules/statuses/status_effect_factory.h"
#include "runlogic/rules/statuses/status_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_status_list.h"
#include "runlogic/ui/framework/scenes/quota_scene_controller.h"

namespace pebblor {
namespace {

using Call = const EffectCall&;

// Passed for every encounter that an entry starts by id; the entry's text has no say in it.
constexpr int kDealEncounterTier = 1;
constexpr int kCharacterRolls = 2;
constexpr int kDoubledPoints = 2;

Ref<EncounterController> Encounter() { return EncounterController::Instance(); }
Ref<RunStatusList> Statuses() { return RunStatusList::Instance(); }
Ref<BattleSceneController> BattleScene() { return BattleSceneController::Instance(); }

void AddFixed(std::string_view name) { Statuses()->Add(StatusEffectFactory::CreateWithRow(name)); }

// Uses the first listed kind and ignores the rest, so the entry must list at least one.
void AddForKind(Call call, std::string_view name) {
  Statuses()->Add(StatusEffectFactory::CreateForKind(name, call.Kinds().First()));
}

// The cast relies on the factory making a `MatchingRollStatus` for this key. The number is set
// before the status joins the list, so `Add` already sees it.
void AddMatchingRoll(Call call) {
  const auto status = StatusEffectFactory::CreateWithRow(StatusKey::kMatchingRoll).As<MatchingRollStatus>();
  status->number = call.Amount();
  Statuses()->Add(status);
}

// Reads just the first count and the first kind: `kinds:[Ember,Dew],counts:[3,1]` calls `Add`
// three times for Ember and leaves Dew out. The same status object is passed each time, and a
// count of zero adds nothing.
void AddItemsForNextTurn(Call call) {
  const auto status = StatusEffectFactory::CreateWithRow(StatusKey::kNextTurnBoard).As<KindStatus>();
  for (int stacks = call.Counts().First(); stacks > 0; --stacks) {
    status->kind = call.Kinds().First();
    Statuses()->Add(status);
  }
}

// A status already held under this key is taken up again instead of a new one being made; if the
// factory makes none for the key, the entry has no effect. The definition and the parameters are
// set before `Add`, which is also called for a status that was already held.
void AddWithParameters(Call call) {
  const std::string key = call.Id();
  Ref<StatusEffect> status = Statuses()->FindByKey(key);
  if (!status) status = StatusEffectFactory::Create(key);
  if (!status) return;
  status->definition = StatusEffectTable::Get(key);
  status->ApplyParameters(call.parameters);
  Statuses()->Add(status);
}

void FlagTheTurn(Call) {
  Statuses()->AddFromRow(StatusEffectTable::Get(StatusKey::kTurnFlag));
  Encounter()->MarkEffect();
}

// Takes the lineup method as a pointer to member, so both round statuses share the step of running
// the queue afterwards. The dereference binds before `.*`, so the method is called on the lineup
// itself.
void BoostNextThrow(void (DiceLineup::*addStatus)()) {
  (*EncounterBoard()->lineup.*addStatus)();
  RunQueue();
}

// With a dealer in the context the encounter counts as a character visit and gets the dealer's
// profile. Without one it starts with origin `None` and no profile.
void StartNamedEncounter(Call call) {
  const Ref<CharacterOffer> dealer = call.context.dealer;
  const CommandType origin = dealer ? CommandType::CharacterVisit : CommandType::None;
  RunManager::Instance()->StartEncounterById(call.Id(), kDealEncounterTier, origin, dealer ? dealer->profile : nullptr);
}

// Gives null when there is no stage or when the stage is of another kind. The callers below test
// for that, so a mark effect that meets the wrong stage does nothing.
template <class Kind>
Ref<Kind> StageAs() {
  return Encounter()->stage ? Encounter()->stage.As<Kind>() : nullptr;
}

// The table instantiates this for two kinds of stage, which is why there are separate codes for
// the plain and the `Alt` effects. The amount is passed on as written, with no minimum.
template <class Kind>
void AddMarks(Call call) {
  if (const Ref<Kind> stage = StageAs<Kind>()) stage->AddMarks(call.Amount());
}

template <class Kind>
void RemoveMarks(Call call) {
  if (const Ref<Kind> stage = StageAs<Kind>()) stage->RemoveMarks(call.Amount());
}

void MoveMarks(Call) {
  if (const auto stage = StageAs<MarkedCellsStage>()) stage->Refresh();
}

// The `id` key is read as a number here, not as a name: `id:3` advances to level 3. An entry that
// does not name the battle scene is ignored.
void AdvanceBattleLevel(Call call) {
  if (call.IsForBattleScene()) BattleScene()->AdvanceToLevel(call.Int(EffectParam::kId));
}

// The routine belongs to the scene and not to the board, so `QueueRoutine` cannot carry it and the
// action is built by hand. It is queued under no parent, and the lambda ignores the action it
// receives.
void QueuePartyTransformation(Call) {
  const Ref<SceneControllerA> scene = SceneControllerA::Instance();
  const auto action = New<CoroutineAction>();
  action->routine = {scene, [scene](Ref<CoroutineAction>) { return scene->TransformPartyRoutine(); }};
  QueueUnder(nullptr, action);
  RunQueue();
}

// Without a wheel in the scene nothing happens.
void SpinWheel(Call) {
  if (const Ref<CycleWheelProp> wheel = FindObjectOfType<CycleWheelProp>()) wheel->SpinForward(true);
}

using enum EffectCode;

// The managers are fetched when a row runs, not when the table is built, so the table can be a
// constant. Rows that use `AddFixed` ignore the entry's text. `offerNumber:3` is stored as index
// 2, as the controller's index counts from zero. Winning and losing differ here just in the flag
// given to `SetEnding`.
constexpr EffectRow kRows[] = {
    {AddFixedStatus42, [](Call) { AddFixed(StatusKey::kExtraRoll); }},
    {AddFixedStatus76, [](Call) { AddFixed(StatusKey::kTurnRollBonus); }},
    {AddFixedStatus127, [](Call) { AddFixed(StatusKey::kMirrorEffect); }},
    {AddFixedStatus139, [](Call) { AddFixed(StatusKey::kRollMultiTarget); }},
    {AddFixedStatus141, [](Call) { AddFixed(StatusKey::kEffectKindSwap); }},
    {AddFixedStatus142, [](Call) { AddFixed(StatusKey::kRandomKind); }},
    {AddFixedStatus149, [](Call) { AddFixed(StatusKey::kFlaggedRollBonus); }},
    {AddCountedStatus, AddMatchingRoll},
    {AddKindStatusStacks, AddItemsForNextTurn},
    {AddKindStatusFirst, [](Call call) { AddForKind(call, StatusKey::kNextRoll); }},
    {AddKindStatusSecond, [](Call call) { AddForKind(call, StatusKey::kRollEffect); }},
    {AddStatus, [](Call call) { Statuses()->AddFromRow(StatusEffectTable::Get(call.Id())); }},
    {RemoveStatus, [](Call call) { Statuses()->RemoveById(call.Id()); }},
    {AddConfiguredStatus, AddWithParameters},
    {AddFixedRowStatus, FlagTheTurn},
    {AddGlobalStatus, [](Call call) { Encounter()->AddGlobalStatus(call.Amount()); }},
    {AddFirstRoundStatus, [](Call) { BoostNextThrow(&DiceLineup::AddFirstRollStatus); }},
    {AddSecondRoundStatus, [](Call) { BoostNextThrow(&DiceLineup::AddLastRollStatus); }},

    {ChooseDieOffer, [](Call call) { Encounter()->chosenOfferIndex = call.Int(EffectParam::kOfferNumber) - 1; }},
    {AddEncounterCoins, [](Call call) { Encounter()->AddPendingCoins(call.Amount()); }},
    {SetEncounterCoins, [](Call call) { Encounter()->SetPendingCoins(call.Amount()); }},
    // Despite its name this only closes the encounter: there is no result and no reward.
    {RequestEncounterWin, [](Call) { Encounter()->SetEnding(false); }},
    {RequestRunLoss, [](Call) { Encounter()->SetEnding(true); }},
    {StartEncounterSequence, [](Call) { Encounter()->StartSequence(); }},
    {StartEncounter, StartNamedEncounter},
    {RaiseEncounterValues, [](Call) { Encounter()->WaiveTurnCost(); }},
    {HalveMultiplier, [](Call) { Encounter()->ScaleMultiplier(0.5f); }},

    {ClearStage, [](Call) { Encounter()->ClearStage(); }},
    {AddStageTargetCells, AddMarks<MarkedCellsStage>},
    {RemoveStageTargetCells, RemoveMarks<MarkedCellsStage>},
    {RepickStageTargetCells, MoveMarks},
    {AddStageTargetCellsAlt, AddMarks<KindSwapCellsStage>},
    {RemoveStageTargetCellsAlt, RemoveMarks<KindSwapCellsStage>},

    {SetBattleStepLevel, AdvanceBattleLevel},
    {MarkChecklistStepDone, [](Call) { BattleScene()->MarkCurrentDone(); }},
    {MarkChecklistStepActive, [](Call) { BattleScene()->MarkCurrentActive(); }},
    {ClearChecklistSteps, [](Call) { BattleScene()->ClearActiveSteps(); }},
    {CompleteActiveChecklistSteps, [](Call) { BattleScene()->CompleteActiveSteps(); }},
    {ActBattleStrikeDice, [](Call) { BattleScene()->ActStrikeDice(true); }},
    {QueueCharacterActions,
     [](Call) {
       EncounterBoard()->auxReference->Act(kCharacterRolls);
       RunQueue();
     }},
    {RunSceneSequence, QueuePartyTransformation},
    {SetSceneMode2, [](Call) { SceneControllerA::SetMultiplier(kDoubledPoints); }},
    {SetSceneFlag, [](Call) { SceneControllerA::Instance()->SetDecayHold(true); }},
    {AddSceneCounter, [](Call call) { SceneControllerA::Instance()->AddTargetBonus(call.Amount()); }},
    {UseSceneProp, SpinWheel},
};

}  // namespace

// `Execute` searches this family last, so a code that also has a row in another family would be
// handled there.
std::span<const EffectRow> EncounterEffects() { return kRows; }

}  // namespace pebblor
