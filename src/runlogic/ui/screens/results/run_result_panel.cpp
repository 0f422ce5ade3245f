/*
 * Fills the result page of a finished run and hands out the coroutines that uncover it piece by
 * piece. RunResultAdapter passes a HubRequest to its panel, which sets the title and has the
 * summary, the relic section and the dice section lay themselves out. The two sections return
 * selection groups that become the rows of the scrolling report. Init must run before the first
 * Show, because the sections create those groups there. The reveals of summary, relics and dice
 * play what the last Show queued, so they must be started after it.
 */
#include "runlogic/ui/screens/results/run_result_panel.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text_label.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/config/ui_configs.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/run/hud_screen_id.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/steam_achievements.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/hub/hub_requests.h"
#include "runlogic/ui/screens/results/run_result_sections.h"

namespace pebblor {

void RunResultSummary::Show(Ref<HubRequest> request) {
  outcomeLine->caption->SetKey(kOutcomeKey);
  counterLine->caption->SetKey(kTurnsKey);
  coinsLine->caption->SetKey(kCoinsKey);
  for (const Ref<LabelPairPanel>& line : {outcomeLine, counterLine, coinsLine}) line->HideValue();
  // The list is rebuilt on each call, so nothing from an earlier result is left in it. A lost run
  // reveals two lines, a won run three, with the coins last.
  revealList = {outcomeLine, counterLine};

  const int turns = CommandQueue::TotalTurnsTaken();
  counterLine->value->SetText(std::to_string(turns));
  outcomeLine->ShowVerdict(request->won ? kWonKey : kLostKey, request->won);
  coinsLine->SetActiveIfChanged(request->won);
  // A lost run stops here: its coin line is switched off and stays out of the reveal list, and no
  // win is reported.
  if (!request->won) return;
  revealList.Add(coinsLine);
  coinsLine->value->SetKeyFormat(kCoinsValueKey, request->coins);
  coinsLine->value->text->color = GameUtils::GetColorPalette()->positiveTextColor;
  // The win is reported as soon as it is laid out, whether or not the reveal is ever started.
  SteamAchievements::Instance()->OnRunWon(request->coins, turns, RunManager::Instance()->isTutorial, request->flag);
}

CoroutineHandle RunResultSummary::StartReveal() {
  return RevealOneByOne(revealList, GameUtils::GetUiTweenConfig()->revealInterval);
}

void RunResultPanel::Init() {
  relicSection->Init();
  diceSection->Init();
}

void RunResultPanel::SetHandlers(HubToggleHandler dieSubmitted, Callback<void()> relicSubmitted) {
  // Both sections share this focus handler, so a focused entry is scrolled into view whichever
  // section it stands in. Mind the argument order below: the dice take the submit handler first,
  // the relics the focus handler.
  const HubEntryHandler scrollTo{this, &RunResultPanel::ScrollTo};
  diceSection->SetHandlers(dieSubmitted, scrollTo);
  relicSection->SetHandlers(scrollTo, relicSubmitted);
}

void RunResultPanel::Show(Ref<HubRequest> request) {
  title->SetText(request->place ? request->place->title : "");
  const Ref<SelectionGroup> relics = relicSection->Show();
  summary->Show(request);
  const Ref<SelectionGroup> dice = diceSection->Show(request->dieEntries);
  gearSection->SetActiveIfChanged(false);
  // Relics stand above the dice. If none is held their group is empty and SetRows drops it, which
  // makes the dice the first row.
  SetRows({relics, dice});
}

CoroutineHandle RunResultPanel::StartSummaryReveal() { return summary->StartReveal(); }

// Show has switched the section off if no relic is held. The caller then gets an empty handle, and
// no coroutine is started.
CoroutineHandle RunResultPanel::StartRelicReveal() {
  return relicSection->GetGameObject()->ActiveSelf() ? relicSection->StartReveal() : CoroutineHandle{};
}

CoroutineHandle RunResultPanel::StartDiceReveal() { return diceSection->StartReveal(); }

CoroutineHandle RunResultPanel::StartExtraReveal() { return gearSection->StartReveal(); }

void RunResultAdapter::Init() {
  panel->Init();
  // The prompt is optional, so an adapter without one is valid.
  if (prompt) prompt->SetAction(InputActionId::Confirm);
}

void RunResultAdapter::SetHandlers(HubToggleHandler dieSubmitted, Callback<void()> relicSubmitted) {
  panel->SetHandlers(dieSubmitted, relicSubmitted);
}

void RunResultAdapter::Show(Ref<HubRequest> request) {
  SetActiveIfChanged(true);
  panel->Show(request);
  continuation = request->onContinue;
  continueButton->SetClickHandler({this, &RunResultAdapter::OnContinue});
}

// While a dialogue is busy or the tutorial wants another button, the press does nothing and the
// page stays, so the player can press again later. Otherwise it runs the continuation stored by
// the last Show.
void RunResultAdapter::OnContinue() {
  if (DialogueManager::Instance()->IsBusy() || !TutorialAllowsPress(continueButton)) return;
  PlayEffect(sounds::kConfirm);
  continuation();
}

void RunResultAdapter::AnnounceShown() { RunManager::Instance()->RaiseHudPanelVisited(HudScreenId::RunResultPanel); }

bool RunResultAdapter::HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  return panel->HandleInput(id, value, pressed, amount);
}

}  // namespace pebblor
