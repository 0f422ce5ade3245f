/*
 * Shows one of two panels, chosen by the type of the request: the hub panel for a finished
 * command, or the result panel for the end of a run, which follows a story popup. Input goes to
 * the chosen panel once the popup is over. When the player leaves for another screen and comes
 * back, `Hide` and `MarkReturning` have left flags from which `OnShown` and `Prepare` decide how
 * to go on. Clicks on dice, gear and relics come back here as callbacks and open the info overlay,
 * the compendium or the relic bar.
 */
#include "runlogic/ui/screens/hub/hub_screen.h"

#include <utility>

#include "engine/scene/game_object.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/framework/screen_navigator.h"
#include "runlogic/framework/ui_screen.h"
#include "runlogic/presentation/dialogue/speech_request.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/location_counters.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/hub/hub_page.h"
#include "runlogic/ui/screens/hub/hub_panel.h"
#include "runlogic/ui/screens/hub/hub_requests.h"
#include "runlogic/ui/screens/hub/scene_exit_panel.h"
#include "runlogic/ui/screens/results/run_result_panel.h"
#include "runlogic/ui/screens/results/story_popup_panel.h"

namespace pebblor {

void HubScreen::Init() {
  resultPanel->Hide();
  hubPanel->Init();
  rewardPanel->Init();
  if (const auto hud = Hud()) infoOverlay = hud->infoOverlay;
  hubPanel->SetHandlers({this, &HubScreen::OnHoverDie}, {this, &HubScreen::OnDieEntry},
                        {this, &HubScreen::OnPairChosen}, {this, &HubScreen::OnResult});
  rewardPanel->SetHandlers({this, &HubScreen::OnDieEntry}, {this, &HubScreen::ForwardToNavigator});
}

void HubScreen::Setup(Ref<ScreenRequest> newRequest) {
  // Both flags are cleared before the panel opens, because `Open` may send the player straight to
  // another screen, and the `Hide` that follows must be able to set `interrupted`.
  returning = false;
  interrupted = false;
  if (const auto visit = newRequest.As<HubCommandRequest>()) {
    activePanel = hubPanel;
    request = visit;
    hubPanel->Open(visit);
  } else if (const auto ending = newRequest.As<HubRequest>()) {
    activePanel = rewardPanel;
    request = ending;
    ending->onContinue = {this, &HubScreen::Continue};
    ShowStory(ending);
  }
}

void HubScreen::ShowStory(Ref<HubRequest> ending) {
  const AssetKind kind = RunManager::Instance()->GetCurrentPlaceKind();
  // While this is set, `OnInput` ignores everything and `Prepare` keeps the result panel hidden.
  // `ShowResult` clears it.
  resultShowing = true;
  resultPanel->Show({.kind = kind,
                     .continuation = {this, &HubScreen::ShowResult},
                     .showCard = ending->won,
                     .eventRow = ending->won ? CurrentSave()->locationCounters->NextTwist(kind) : nullptr});
}

void HubScreen::ShowResult() {
  InputManager::Instance()->RemoveListener(resultPanel);
  resultShowing = false;
  rewardPanel->Show(request.As<HubRequest>());
}

void HubScreen::Reset() {
  hubPanel->Reset();
  returning = false;
  interrupted = false;
}

void HubScreen::Hide() {
  // Asked before the panels are switched off, since the second test looks at whether the panel is
  // active.
  if (hubPanel->IsVisiting() || rewardPanel->CachedGameObject()->ActiveSelf()) interrupted = true;
  hubPanel->SetActiveIfChanged(false);
  rewardPanel->SetActiveIfChanged(false);
}

void HubScreen::OnShown() {
  // The first step of a visit may already have opened another screen.
  if (const auto navigator = Navigator(); navigator && navigator->CurrentScreen() != this) return;
  // The exchange stands first so that `interrupted` is cleared even when `returning` is set too.
  // After the early return above, it stays set for the next time the screen is shown.
  if (std::exchange(interrupted, false) || returning) Prepare();
}

// A player back from a look at the compendium has only `interrupted` set, so the current step
// stays as it was. A screen that did its work has called `MarkReturning`, so the visit moves on.
void HubScreen::Prepare() {
  const bool taskIsDone = std::exchange(returning, false);
  if (request.Is<HubRequest>()) rewardPanel->SetActiveIfChanged(!resultShowing);
  if (!request.Is<HubCommandRequest>()) return;
  // Activated before the visit resumes, as `Resume` may reach the end of the visit and switch the
  // panel off again.
  hubPanel->SetActiveIfChanged(true);
  if (taskIsDone) {
    hubPanel->Resume();
  } else {
    hubPanel->ResumePlain();
  }
}

bool HubScreen::OnInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  if (resultShowing) return false;
  // Back is handled ahead of the panel, so it works even when no panel is active.
  GoHomeOnBack(id, pressed);
  if (!activePanel) return false;
  // Only the press goes to `Confirm`; the release reaches `HandleInput` like any other input.
  if (pressed && id == InputActionId::Confirm) return activePanel->Confirm();
  return activePanel->HandleInput(id, value, pressed, amount);
}

void HubScreen::Continue() {
  const auto ending = request.As<HubRequest>();
  if (!ending) return;
  rewardPanel->SetActiveIfChanged(false);
  if (ending->leadsToTitle) {
    GoToTitleScene();
  } else {
    RunManager::Instance()->RequestInspect(ending->won);
  }
}

void HubScreen::OpenExitPanel() { exitPanel->Open(); }

void HubScreen::GoToTitle() {
  GoToTitleScene();
  SetActiveIfChanged(false);
}

void HubScreen::OnHoverDie(Ref<Die> die) {
  if (!die) {
    infoOverlay->Close();
    return;
  }
  infoOverlay->ShowDie(die);
  infoOverlay->Open();
}

void HubScreen::OnDieEntry(Ref<DieDefinition> entry, bool showFirstTab) {
  if (!entry) return OnHoverDie(nullptr);
  // A die that the party holds is shown as it is now, and one that it does not hold is shown from
  // its definition.
  if (const auto die = DiceInventory::Instance()->FindByDefinitionName(entry->name)) {
    infoOverlay->ShowDie(die);
  } else {
    infoOverlay->ShowRecord(entry);
  }
  // Opened by a click, it stays until it is put away by its cross, as on the board; a passing pointer's sheet has none.
  infoOverlay->Open(/*showCloseButton=*/true);
  if (showFirstTab) {
    infoOverlay->ShowTab1();
  } else {
    infoOverlay->ShowTab2();
  }
}

// Without gear, the overlay closes only if there is no wearer either; a wearer alone changes
// nothing. Gear worn by a die of the party opens that die's sheet, and other gear opens the
// compendium.
void HubScreen::OnPairChosen(Ref<GearDefinition> gear, Ref<DieDefinition> wearer) {
  if (!gear) {
    if (!wearer) infoOverlay->Close();
  } else if (wearer && DiceInventory::Instance()->FindByDefinitionName(wearer->name)) {
    OnDieEntry(wearer, true);
  } else {
    RunManager::Instance()->RequestHudScreen(CompendiumRequest{.gear = gear});
  }
}

void HubScreen::OnResult(Ref<RelicDefinition> relic, OutcomeEventCode code) {
  // A gained relic leads to the relic bar whichever one it is. Other outcomes need a relic to look
  // up, and do nothing without one.
  if (code == OutcomeEventCode::Gained) {
    navigatorAction();
  } else if (relic) {
    RunManager::Instance()->RequestHudScreen(CompendiumRequest{.relic = relic});
  }
}

}  // namespace pebblor
