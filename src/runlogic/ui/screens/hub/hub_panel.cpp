/*
 * Runs a visit to the hub as a chain of steps: an optional choice of reward, the new die, each
 * piece of gear, die upgrades, the relics and last the report. `Init` wires each step's `onDone`
 * to the method that comes after it, and `Open` starts the chain with the details of a request.
 * Gear and relics are taken out of those shared details as they are shown, so calling a step's
 * method again moves on to the next item, or to the next step once nothing is left. `state`
 * records how far the visit has come, which lets `Resume` pick it up after another screen, and
 * `Finish` lets the run continue.
 */
#include "runlogic/ui/screens/hub/hub_panel.h"

#include <utility>

#include "engine/core/enum_names.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/data/events/tip_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/tip_director.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/dialogue/speech_request.h"
#include "runlogic/presentation/effects/feedback_loop.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/screens/hub/die_recruit_panel.h"
#include "runlogic/ui/screens/hub/gear_reveal_panel.h"
#include "runlogic/ui/screens/hub/hub_requests.h"
#include "runlogic/ui/screens/hub/relic_step_panel.h"
#include "runlogic/ui/screens/hub/seeded_choice_panel.h"
#include "runlogic/ui/screens/report/command_report_panel.h"

namespace pebblor {

void HubPanel::Init() {
  InitStep(seededChoice, {this, &HubPanel::DieStep});
  InitStep(dieRecruit, {this, &HubPanel::GearStep});
  InitStep(gearReveal, {this, &HubPanel::GearStep});
  InitStep(relicStep, {this, &HubPanel::RelicStep});
  // The report is no `HubStepPanel`, so it is wired by hand here instead of through `InitStep`.
  report->notes = tooltips;
  report->Init();
  report->SetCallbacks({this, &HubPanel::Finish}, {this, &HubPanel::ForwardToggle}, {this, &HubPanel::ForwardPair},
                       {this, &HubPanel::ForwardResult});
  HideSteps();
  SetActiveIfChanged(false);
}

void HubPanel::InitStep(Ref<HubStepPanel> step, HubVoidHandler onDone) {
  step->tooltips = tooltips;
  step->onDone = onDone;
  step->Init();
}

void HubPanel::SetHandlers(HubDieHandler die, HubToggleHandler dieClicked, HubPairHandler gearClicked,
                           HubResultHandler relicClicked) {
  onDie = die;
  onDieClicked = dieClicked;
  onGearClicked = gearClicked;
  onRelicClicked = relicClicked;
}

// The panel is activated before `Begin`, because a visit with nothing to show runs through every
// step to `Finish` within this call. Activating it afterwards would leave an empty panel on
// screen.
void HubPanel::Open(Ref<HubCommandRequest> newRequest) {
  tooltips->Refresh();
  PlayEffect(sounds::kOpen);
  state = State::Idle;
  request = newRequest;
  SetActiveIfChanged(true);
  steps = request->details;
  Begin();
}

// The die step is over once its screen returns, so it leads on to gear. The other cases enter
// their own step again, which shows what is left: with two pieces of gear, the first is already
// out of the list, so this shows the second, and the next call goes on to upgrades.
void HubPanel::Resume() {
  switch (state) {
    case State::Die: return GearStep();
    case State::Gear: return steps->gear.IsEmpty() ? UpgradeStep() : GearStep();
    case State::Upgrade: return UpgradeStep();
    case State::Relic: return RelicStep();
    default: return;
  }
}

void HubPanel::ResumePlain() {
  // `RelicStep` has nothing left to offer in this state, since the report is reached only when
  // both relic lists are empty. It therefore falls through to `ReportStep`, which shows the report
  // again.
  if (state == State::Report) RelicStep();
}

// With `state` at Idle, `Resume` returns before it can touch the cleared `steps`.
void HubPanel::Reset() {
  state = State::Idle;
  steps = nullptr;
}

bool HubPanel::HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  return current && current->HandleInput(id, value, pressed, amount);
}

void HubPanel::HideSteps() {
  for (const auto step : List<Ref<HubPage>>{seededChoice, dieRecruit, gearReveal, relicStep, report}) {
    step->SetActiveIfChanged(false);
  }
}

void HubPanel::ShowStep(Ref<HubPage> step) {
  HideSteps();
  step->SetActiveIfChanged(true);
  current = step;
}

void HubPanel::Begin() {
  state = State::SeededChoice;
  // The flag is cleared as it is read, so the choice is offered once for each set of details.
  if (!std::exchange(steps->choiceFirst, false)) return DieStep();
  ShowStep(seededChoice);
  seededChoice->Roll(steps);
  RebuildLayout();
}

void HubPanel::DieStep() {
  // The old state is read while the new one is set. Entering again from the die step brings the
  // panel back without calling `Show` a second time.
  const bool alreadyShown = std::exchange(state, State::Die) == State::Die;
  if (!steps->newDie) {
    Log::Info("Hub: no die to recruit");
    return GearStep();
  }
  SpeakAboutDie(steps->newDie);
  Log::Info("Hub: recruiting a die");
  ShowStep(dieRecruit);
  if (!alreadyShown) dieRecruit->Show(steps->newDie);
  RebuildLayout();
}

bool HubPanel::SpeakTip(const TipDirector::Context& context) {
  const Ref<TipDefinition> tip = TipDirector::Instance()->FindTip(context).row;
  if (!tip || !tip->tutorialText) return false;
  const auto speech = New<SpeechRequest>(tip->SpokenText());
  // The tip is queued only after the speech has passed its check. A false result leaves the caller
  // free to say something else.
  if (!speech->PrepareAndCheck()) return false;
  TipDirector::Instance()->QueueTip(tip);
  DialogueManager::Instance()->Enqueue(speech);
  return true;
}

// A tip for the die's class comes first, and a remark is picked only when no tip was spoken.
// Without either, nothing is said.
void HubPanel::SpeakAboutDie(Ref<Die> die) {
  const TipDirector::Context context{{std::string(kTipMomentKey), std::string(kTipMoment)},
                                     {std::string(kTipClassKey), EnumName(die->kind)}};
  if (SpeakTip(context)) return;
  if (const auto remark = DiceInventory::Instance()->PickRemark(die)) {
    DialogueManager::Instance()->Enqueue(New<SpeechRequest>(remark->text));
  }
}

void HubPanel::GearStep() {
  // Closes the die sheet that may still be open from the step before.
  onDie(nullptr);
  state = State::Gear;
  if (steps->gear.IsEmpty()) return UpgradeStep();
  ShowStep(gearReveal);
  gearReveal->Show(steps->gear.RemoveAt(0));
  RebuildLayout();
}

// Comes round again through `Resume` after each upgrade screen, and moves on to relics when
// neither check finds a die to upgrade. `state` is set before the request so that `Resume` knows
// where to return.
void HubPanel::UpgradeStep() {
  state = State::Upgrade;
  const auto dice = DiceInventory::Instance();
  if (!dice->CanUpgradeSomething() && !dice->PickUpgradeCandidate()) return RelicStep();
  HideSteps();
  RunManager::Instance()->RequestDieUpgrade();
}

// Single relics go first, one for each call, and then the group in one go. With two single relics
// and a group of three, the first two calls show one relic each, the third shows the group and the
// fourth goes on to the report.
void HubPanel::RelicStep() {
  state = State::Relic;
  if (steps->singleRelics.IsEmpty() && steps->relicGroup.IsEmpty()) return ReportStep();
  ShowStep(relicStep);
  // What a relic does and how many the party may carry helps while one is taken or left; on the map after the first
  // was taken it came too late.
  SpeakTip({{std::string(kTipMomentKey), std::string(RelicStepPanel::kTipMoment)}});
  if (steps->singleRelics.IsEmpty()) {
    // The exchange empties the stored group, so the next call does not offer it again.
    relicStep->ShowGroup(std::exchange(steps->relicGroup, {}));
  } else {
    relicStep->ShowRelic(steps->singleRelics.RemoveAt(0));
  }
  RebuildLayout();
}

void HubPanel::ReportStep() {
  // A command with its `flag` set ends the visit without a report.
  if (!request->command || request->command->flag) return Finish();
  state = State::Report;
  // The keywords of the step before may still be pinned.
  tooltips->Reset();
  ShowStep(report);
  report->Show(request->command);
  RebuildLayout();
}

void HubPanel::Finish() {
  HideSteps();
  state = State::Idle;
  current = nullptr;
  onDieClicked(nullptr, true);
  // Read before `ClearCurrent`, as the choice below depends on the command that is about to be
  // dropped.
  const bool wasVisit = CommandQueue::current && CommandQueue::current->type == CommandType::CharacterVisit;
  CommandQueue::ClearCurrent();
  GameManager::Instance()->interactionEnabled = true;
  SetActiveIfChanged(false);
  if (wasVisit) {
    RunManager::Instance()->RaiseNodeEnteredEmpty();
  } else {
    RunManager::Instance()->Advance();
  }
}

}  // namespace pebblor
