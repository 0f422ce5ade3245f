/*
 * Credits a finished run to the save, then presents the result and leads out of the scene.
 * CreditRun builds the request, and Setup passes its rows and reveal queue to the inspector before
 * starting the intro. Once the inspector reports back, the meter counts the points and its
 * callback starts the special reveal. The ways out bound to the buttons pass through FadeOutThen,
 * where the bar withdraws and the fader closes before the scene changes.
 */
#include "runlogic/ui/screens/inspect/inspect_screen.h"

#include <algorithm>

#include "runlogic/framework/scene_change/scene_names.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/presentation/props/run_event_animator.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/save/sections/content_unlocks.h"
#include "runlogic/save/sections/die_records.h"
#include "runlogic/save/sections/progress_records.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/widgets/animator_toggle_panel.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/screens/hub/hub_screen.h"
#include "runlogic/ui/screens/hub/scene_exit_panel.h"
#include "runlogic/ui/screens/inspect/inspect_panels.h"
#include "runlogic/ui/screens/inspect/inspection_panel.h"
#include "runlogic/ui/screens/inspect/scene_object_inspector.h"
#include "runlogic/ui/screens/perks/perk_keys.h"
#include "runlogic/ui/screens/perks/perk_shop_screen.h"
#include "runlogic/ui/screens/run_setup/run_setup_screen.h"

namespace pebblor {

// Changes the save as it goes, so it may run only once for a run: a second call would add the same
// points again.
Ref<InspectRequest> InspectRequest::CreditRun(bool won, bool wasRequested) {
  const Ref<SaveData> save = CurrentSave();
  const Ref<RunManager> run = RunManager::Instance();
  const auto request = New<InspectRequest>();
  request->milestonesA = save->contentUnlocks->ListAll();
  // Listed before TryUnlockNextLevel, so that what this run unlocks is kept apart from what was
  // there already.
  request->milestonesB = save->contentUnlocks->ListUnlocked();
  request->milestonesC = save->contentUnlocks->TryUnlockNextLevel(won);
  request->won = won;
  request->level = won ? run->coins : 0;
  request->singleExit = wasRequested;

  const auto progress = request->focus = New<InspectProgress>();
  progress->count = save->carryPoints;
  progress->pending = run->level;
  // Read before the new dice are unlocked below, so it tells whether any were still locked when
  // the run ended.
  progress->hasLockedDice = !save->dieRecords->AllDiceUnlocked();
  const int total = progress->count + progress->pending;
  progress->reached = total >= InspectProgress::kGoal;
  // What exceeds the goal is carried over: 15 + 8 = 23 reaches 20 and leaves 3, while 12 + 5 = 17
  // does not reach it and is kept whole.
  save->carryPoints = total % InspectProgress::kGoal;
  if (progress->reached && !run->isTutorial) request->dice = save->dieRecords->UnlockRandomDice(kNewDiceCount);
  return request;
}

bool InspectRequest::LeadsToPerkShop() const {
  return !singleExit && !RunManager::Instance()->isTutorial && IsPerkHeld(perk_keys::kPerkShop);
}

bool InspectRequest::CoinsAwaitPerkShop() const { return !coinsHandedOn && won && level > 0 && LeadsToPerkShop(); }

// Does not look at coinsHandedOn, so the answer stays the same after the coins have moved on,
// whereas CoinsAwaitPerkShop then turns false.
bool InspectRequest::CoinsStayBehind() const { return won && level > 0 && !LeadsToPerkShop(); }

void InspectRequest::KeepCoinsLeftBehind() {
  // The instance check has to come first, because CoinsAwaitPerkShop may ask the run manager about
  // the tutorial.
  if (!RunManager::HasInstance() || !CoinsAwaitPerkShop()) return;
  // From here on CoinsAwaitPerkShop is false, so a second call adds nothing.
  coinsHandedOn = true;
  CurrentSave()->metaPoints += level * PerkShopScreen::kCurrencyPerPoint;
  SaveManager::Save();
}

void InspectScreen::Init() {
  inspector->Init();
  inspector->SetActiveIfChanged(false);
  inspector->SetRevealDoneHandler({this, &InspectScreen::OnInspectorReady});
}

void InspectScreen::Setup(Ref<ScreenRequest> newRequest) {
  request = newRequest.As<InspectRequest>();
  // After a request of another type the inspector stays hidden, as Init left it.
  if (!request) return;
  inspector->SetDisplayedRows(request->milestonesA);
  inspector->SetOwnedRows(request->milestonesB);
  inspector->HoldNewObjects();
  inspector->SetRevealQueue(request->milestonesC);
  if (request->focus && request->focus->reached) inspector->ShowSpecialDice(request->dice);
  BindButtons();
  inspector->SetActiveIfChanged(true);
  inspector->StartIntro();
  const auto shown = New<InspectionRequest>();
  shown->show = true;
  shown->data = request;
  TellBar(shown);
}

void InspectScreen::TellBar(Ref<InspectionRequest> told) {
  const Ref<HudNavigator> hud = Hud();
  if (hud && hud->runEventAnimator) return hud->runEventAnimator->ShowInspection(told);
  told->onCompleted();
}

// The single exit is tested first and so outranks the tutorial. Only an ordinary run gets the
// second handler, which reveals the next object.
void InspectScreen::BindButtons() {
  if (request->singleExit) {
    inspector->SetButtonHandlers({this, &InspectScreen::ChooseDestinationB});
  } else if (RunManager::Instance()->isTutorial) {
    inspector->SetButtonHandlers({this, &InspectScreen::ChooseTitle});
  } else {
    inspector->SetButtonHandlers({this, &InspectScreen::ChooseDestinationA},
                                 {inspector, &SceneObjectInspector::RevealNext});
  }
}

void InspectScreen::OnInspectorReady() {
  if (!request->focus) return inspector->RevealSpecial();
  // Set before the meter starts, because with no pending points CountUp reaches this callback
  // without a single wait.
  request->focus->onCounted = {inspector, &SceneObjectInspector::RevealSpecial};
  meter->SetShown(true);
  meter->Show(request->focus);
}

bool InspectScreen::OnInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  return inspector->HandleInput(id, value, pressed, amount);
}

void InspectScreen::OfferExit() {
  inspector->HideButtons();
  exitPanel->Open();
}

void InspectScreen::FadeOutThen(Callback<void()> step) {
  inspector->HideButtons();
  // The bar takes the run's outcome away before the room fades.
  const auto hidden = New<InspectionRequest>();
  hidden->data = request;
  // The step is captured by value, since the callback may run after this function has returned.
  hidden->onCompleted = {this, [this, step] { fader->Close(step); }};
  TellBar(hidden);
}

void InspectScreen::GoToTitle() {
  GoToTitleScene();
  SetActiveIfChanged(false);
}

void InspectScreen::GoToDestinationA() { GoIfUnlocked(scene_names::kPerkShop, false); }

void InspectScreen::GoToDestinationB() { GoIfUnlocked(scene_names::kStory, true); }

void InspectScreen::GoIfUnlocked(std::string_view sceneName, bool playsEnding) {
  // This perk gates both destinations, the ending included. Without it the way leads to the title
  // and coinsHandedOn stays as it was.
  if (!IsPerkHeld(perk_keys::kPerkShop)) return GoToTitle();
  // Marks the coins as passed on with the transition, so that KeepCoinsLeftBehind cannot credit
  // them as metaPoints as well.
  request->coinsHandedOn = true;
  SceneTransition::Go(
      {.sceneName = std::string(sceneName), .value2 = std::max(request->level, 0), .transitionFlag = playsEnding});
  SetActiveIfChanged(false);
}

}  // namespace pebblor
