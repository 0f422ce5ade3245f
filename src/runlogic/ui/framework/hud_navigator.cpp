/*
 * Turns requests raised by the run and its encounters into changes of screen, and routes input to
 * the screen that is current. Init subscribes the handlers; a typical one closes the current
 * screen, builds a request and passes it to OpenAtOnce or OpenBehindSidePanel. The first sets the
 * screen up straight away, while the second parks the request in pendingRequest until the side
 * panel's animation ends and DeliverPendingRequest hands it over. OnScreenChanged dresses panel,
 * camera, arrows and lineup from the screen's row in Looks, so a screen's appearance is settled
 * there rather than in its handler.
 */
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/screens/inspect/inspect_screen.h"
#include "runlogic/ui/screens/shared/tutorial_card_screen.h"

#include "engine/animation/animator.h"
#include "engine/core/coroutine.h"
#include "engine/core/math.h"
#include "runlogic/board/die/die.h"
#include "runlogic/board/side.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/run/command_template_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/encounter/pointer_follower.h"
#include "runlogic/framework/following.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/framework/nav_direction.h"
#include "runlogic/framework/ui_screen.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/presentation/camera/camera_rig.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/dialogue/speech_request.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "runlogic/presentation/props/run_event_animator.h"
#include "runlogic/run/hud_screen_id.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/hud_screen.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/codex/codex_launcher.h"
#include "runlogic/ui/screens/cups/gear_offer_screen.h"
#include "runlogic/ui/screens/deals/character_dialogue_screen.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/events/event_screen.h"
#include "runlogic/ui/screens/events/offer_screen.h"
#include "runlogic/ui/screens/home/hud_home_screen.h"
#include "runlogic/ui/screens/map/run_map_screen.h"

namespace pebblor {

/// How the scene is dressed while a screen is current.
struct HudNavigator::ScreenLook {
  /// `Folded` closes the panel but leaves its width as it was; `Open` and `Extended` hand it the pending request.
  enum Side { Closed, Folded, OpenAtOnce, Open, Extended };

  Ref<HudScreen> screen;
  HudScreenId id;
  // The order of the enumerators counts: OnScreenChanged opens the panel for `OpenAtOnce` and all
  // values after it, so a new value that keeps the panel shut has to come before that one.
  Side side;
  PostEffectPreset blur;
  NavDirection arrow;
  /// Whether the lineup goes back to the board.
  bool returnsLineup;
};

// Built afresh on each call from the screen members. A screen needs a row here to get its
// navigator and its Init as well as its dressing; the transition screen has none, so
// OpenSceneChange sets its navigator and arrows itself.
List<HudNavigator::ScreenLook> HudNavigator::Looks() const {
  using enum ScreenLook::Side;
  using enum PostEffectPreset;
  using Id = HudScreenId;
  constexpr NavDirection kNone = NavDirection::None;
  constexpr NavDirection kLeft = NavDirection::Left;
  const List<ScreenLook> looks = {
      {boardScreen, Id::Lineup, Closed, Clear, NavDirection::Down, true},
      {dieChoiceScreen, Id::DieChoice, Extended, LightBlur, kLeft, false},
      {homeScreen, Id::Home, Closed, Clear, NavDirection::Right, false},
      {runMapScreen, Id::RunMap, Folded, Clear, kLeft, false},
      {characterDialogueScreen, Id::CharacterDialogue, Closed, Clear, kNone, false},
      {hubScreen, Id::Hub, Open, Blur, kLeft, true},
      {eventScreen, Id::Event, Closed, FaintBlur, kLeft, false},
      {offerScreen, Id::Offer, Open, Blur, kLeft, true},
      {itemCardScreen, Id::CodexEntry, Open, Blur, kNone, true},
      {partyFullScreen, Id::PartyFull, Open, Blur, kLeft, true},
      {gearAssignScreen, Id::GearAssign, OpenAtOnce, Blur, kLeft, true},
      {inspectScreen, Id::Inspect, Closed, SlowBlur, kNone, true},
      {kitOverviewScreen, Id::Unseal, Open, Blur, kLeft, true},
      {dieUpgradeScreen, Id::DieUpgrade, Open, Blur, kLeft, true},
      {relicRewardScreen, Id::RelicReward, Open, Blur, kLeft, true},
      {gearOfferScreen, Id::Lineup, Open, Blur, kNone, true},
      {tutorialCardScreen, Id::TutorialCard, Closed, Clear, kLeft, false},
  };
  // Unassigned screens drop out here, which is why the loops over the list use look.screen without
  // a null check.
  return looks.Where([](const ScreenLook& look) { return static_cast<bool>(look.screen); });
}

// The overlay, the arrows and the camera settings are made ready before Refresh, because showing
// the board leads to OnScreenChanged, which works with them.
void HudNavigator::Init() {
  Follow(true);
  sidePanel->SetActiveIfChanged(true);
  // Two passes, so that each screen in the list already has its navigator when the first Init
  // runs.
  for (const ScreenLook& look : Looks()) look.screen->SetNavigator(this);
  for (const ScreenLook& look : Looks()) look.screen->Init();
  boardScreen->SetRelicSubmitHandler({this, &HudNavigator::ToggleListPanel});
  if (homeScreen) homeScreen->SetRelicPanelAction({this, &HudNavigator::ToggleListPanel});
  InitRelicBar();
  runEventAnimator->Init();
  runEventAnimator->SetHandlers({this, &HudNavigator::OpenPauseMenu}, {this, &HudNavigator::OpenCodex});
  InitArrows();
  FindMenus();
  infoOverlay->Init();
  infoOverlay->CloseNow();
  cameraRig->ApplySettings();
  InputManager::Instance()->AddListener(this);
  Refresh();
  // Opening the codex puts the die info overlay away; OnGlobalKey turns the overlay's tab only
  // while the codex is closed.
  codexLauncher->SetOpenedCallback({this, [this] { infoOverlay->Close(); }});
  codexLauncher->SetPauseHandler({this, &HudNavigator::OpenPauseMenu});
}

void HudNavigator::OnDestroy() {
  if (creditedRun) creditedRun->KeepCoinsLeftBehind();
  // Follow asks for both singletons even when it unsubscribes, so it is skipped if either has
  // already gone.
  if (RunManager::HasInstance() && EncounterController::HasInstance()) Follow(false);
  if (InputManager::HasInstance()) InputManager::Instance()->RemoveListener(this);
}

// Subscribes with true and unsubscribes with false from the same list, so an event added here is
// released in OnDestroy too. The shop and hub events keep lists of their own, which are called
// last and work the same way.
void HudNavigator::Follow(bool follow) {
  const Ref<RunManager> run = RunManager::Instance();
  SetFollowing(run->nextChoicesReady, follow, {this, &HudNavigator::OnNextChoicesReady});
  SetFollowing(run->characterDialogueRequested, follow, {this, &HudNavigator::OnCharacterDialogueRequested});
  SetFollowing(run->eventScreenRequested, follow, {this, &HudNavigator::OnEventScreenRequested});
  SetFollowing(run->offerScreenRequested, follow, {this, &HudNavigator::OnOfferScreenRequested});
  SetFollowing(run->runWon, follow, {this, &HudNavigator::OnRunOver});
  SetFollowing(run->runLost, follow, {this, &HudNavigator::OnRunOver});
  SetFollowing(run->nodeEntered, follow, {this, &HudNavigator::OnNodeEntered});
  SetFollowing(run->gearOfferRequested, follow, {this, &HudNavigator::OnGearOfferRequested});
  SetFollowing(EncounterController::Instance()->encounterStarted, follow, {this, &HudNavigator::OnEncounterStarted});
  FollowShopRequests(follow);
  FollowHubRequests(follow);
}

void HudNavigator::PrepareRefresh() { boardScreen->RefreshCodexPlace(); }

void HudNavigator::Refresh() {
  PrepareRefresh();
  ShowDefault();
}

void HudNavigator::ShowDefault() { Show(boardScreen); }

void HudNavigator::OnScreenChanged(Ref<UiScreen> screen) {
  infoOverlay->Close();
  // Set before the table is searched, so that a screen without a row also clears the flag. The
  // null check keeps "no screen" from matching a dialogue screen that is unassigned.
  SetCameraFlag(screen && screen == Ref<UiScreen>(characterDialogueScreen));
  for (const ScreenLook& look : Looks()) {
    if (Ref<UiScreen>(look.screen) != screen) continue;
    const bool awaitsSidePanel = look.side == ScreenLook::Open || look.side == ScreenLook::Extended;
    // `Open` and `OpenAtOnce` give true and false for the two flags, `Extended` gives true and
    // true, `Closed` gives false and false.
    sidePanel->SetFirstFlag(look.side >= ScreenLook::OpenAtOnce);
    // `Folded` leaves the second flag alone: going from the die choice (`Extended`) to the run map
    // drops the first flag while the second stays true.
    if (look.side != ScreenLook::Folded) sidePanel->SetSecondFlag(look.side == ScreenLook::Extended);
    cameraRig->PlayPostEffect(look.blur);
    SetAllowedDirections(ArrowsOf(look));
    if (look.returnsLineup) boardScreen->ReparentLineup();
    // Those who hear of the screen find it dressed. Its request is handed over only after that, since the panel may
    // deliver it at once and the screen then open the next one: dressing or announcing this one after it would
    // undo the next screen's look and name a screen that has gone.
    RunManager::Instance()->RaiseScreenChanged(look.id);
    if (awaitsSidePanel) sidePanel->SetAnimationEndCallback({this, &HudNavigator::DeliverPendingRequest});
  }
}

// A row whose arrow is None still yields a list with that one entry; only OnNodeEntered and
// OpenSceneChange pass an empty list.
List<NavDirection> HudNavigator::ArrowsOf(const ScreenLook& look) {
  if (look.screen->LeadsBack()) return {look.arrow, NavDirection::Right};
  return {look.arrow};
}

// Does not assign currentScreen itself. Several handlers read it after this call to tell the next
// screen where to return.
void HudNavigator::CloseCurrent() {
  if (!currentScreen) return;
  currentScreen->Close();
  currentScreen->Deactivate();
}

// Setup comes first, so the screen has its content before it is shown. This also works for a
// screen whose row says `Open` or `Extended`: with nothing pending, the panel's callback does
// nothing.
void HudNavigator::OpenAtOnce(Ref<UiScreen> screen, Ref<ScreenRequest> request) {
  screen->Setup(request);
  Show(screen);
}

// Meant for screens whose row says `Open` or `Extended`, since OnScreenChanged sets the delivering
// callback only for those. The request is stored before Show because the panel may deliver it at
// once.
void HudNavigator::OpenBehindSidePanel(Ref<UiScreen> screen, Ref<ScreenRequest> request) {
  pendingRequest = request;
  Show(screen);
}

void HudNavigator::DeliverPendingRequest() {
  // Taken out and cleared before Setup, since Setup may open another screen behind the panel and
  // store a new request. Clearing afterwards would throw that one away.
  const Ref<ScreenRequest> request = pendingRequest;
  pendingRequest = nullptr;
  if (request) currentScreen->Setup(request);
}

// If the board is already current it is set up again without being closed first.
void HudNavigator::OnEncounterStarted(Ref<EncounterRecord> record) {
  if (!IsCurrent(boardScreen)) CloseCurrent();
  boardScreen->Setup(New<BoardScreenRequest>(record));
  frameRelay->animator->SetBool(kMapParameter, false);
  // The board enters its challenge selection only when the frame's animator reaches the intro
  // state, not when the encounter starts.
  frameRelay->SetCallback({this, &HudNavigator::OnEncounterIntroFinished}, true, kEncounterIntroState);
  // The introduction is spoken only if there is a text, dialogues are not disabled and the
  // encounter was not resumed, so a resumed encounter does not repeat it.
  const std::string& intro = record->definition->thirdText;
  if (!intro.empty() && !GameManager::Instance()->dialoguesDisabled && !record->resumed) {
    DialogueManager::Instance()->Enqueue(New<SpeechRequest>(intro));
  }
  Show(boardScreen);
}

// The map objects stay until the frame has arrived at the board, and only then are they hidden.
void HudNavigator::OnEncounterIntroFinished() {
  runMapScreen->HideMapObjects();
  boardScreen->EnterChallengeSelect();
}

// The counterpart of OnEncounterStarted: the frame turns to the map, and the map objects appear
// once its reveal state is reached. Unlike OpenAtOnce, this shows the screen before setting it up.
void HudNavigator::OnNextChoicesReady(Ref<RunMapNode>, const Contents&, const Contents&, Ref<CharacterOffer>) {
  if (!IsCurrent(runMapScreen)) CloseCurrent();
  boardScreen->OnRewardsPending();
  frameRelay->animator->SetBool(kMapParameter, true);
  Show(runMapScreen);
  runMapScreen->Setup(New<RunMapRequest>());
  frameRelay->SetCallback({runMapScreen, &RunMapScreen::ShowMapObjects}, true, kMapRevealState);
}

void HudNavigator::OnCharacterDialogueRequested(Ref<CharacterOffer> offer) {
  CloseCurrent();
  OpenAtOnce(characterDialogueScreen, New<CharacterDialogueRequest>(offer));
}

void HudNavigator::OnGearOfferRequested(bool upperTier) {
  const auto request = New<GearOfferRequest>();
  // Read before anything else is shown, because currentScreen names the gear offer screen
  // afterwards.
  request->previousScreen = currentScreen;
  request->upperTier = upperTier;
  CloseCurrent();
  OpenBehindSidePanel(gearOfferScreen, request);
}

void HudNavigator::OnEventScreenRequested(Ref<PlaceDefinition> place, int level) {
  CloseCurrent();
  const auto request = New<EventRequest>();
  request->eventSource = place;
  request->number = level;
  OpenAtOnce(eventScreen, request);
}

void HudNavigator::OnOfferScreenRequested(Ref<StoryEventPool> pool) {
  CloseCurrent();
  const auto request = New<OfferRequest>();
  request->pool = pool;
  OpenBehindSidePanel(offerScreen, request);
}

// Clears the scene's dressing while the node is being entered. The current screen is not closed
// here; that is left to the handler of whichever request follows.
void HudNavigator::OnNodeEntered(Ref<RunMapNode>, Ref<RunMapNode>, Ref<CommandTemplate>, Callback<void(bool)>) {
  sidePanel->SetFirstFlag(false);
  sidePanel->SetSecondFlag(false);
  cameraRig->PlayPostEffect(PostEffectPreset::Clear);
  SetAllowedDirections({});
}

// Serves a won and a lost run alike. The frame's callback is cleared so that one still waiting,
// for the encounter's intro or the map's reveal, does not fire as the frame turns to the map.
void HudNavigator::OnRunOver() {
  codexLauncher->ForceClose();
  frameRelay->animator->SetBool(kMapParameter, true);
  frameRelay->ClearCallback();
}

// The current screen is recorded but not closed, so home can lead back to it. OpenHome closes it
// first and then comes here.
void HudNavigator::ShowHome() {
  const auto request = New<HudHomeRequest>();
  request->previousScreen = currentScreen;
  homeScreen->Setup(request);
  Show(homeScreen);
}

void HudNavigator::OpenHome() {
  CloseCurrent();
  ShowHome();
}

void HudNavigator::OpenHomeWithGear() {
  const auto request = New<HudHomeRequest>();
  request->previousScreen = currentScreen;
  request->target = New<SharedList<Ref<Gear>>>(GearInventory::Instance()->owned);
  homeScreen->Setup(request);
  Show(homeScreen);
  // Announced after Show, so listeners receive the request of a screen that is already up.
  RunManager::Instance()->RaiseHudRequestShown(request);
}

void HudNavigator::OpenHudScreen16() {
  // Checked before CloseCurrent; otherwise a scene without this screen would lose its current one
  // and get nothing in its place.
  if (!tutorialCardScreen) return;
  CloseCurrent();
  OpenAtOnce(tutorialCardScreen, New<HudScreen16Request>());
}

void HudNavigator::ResetDieChoice() {
  if (dieChoiceScreen) OpenAtOnce(dieChoiceScreen, nullptr);
}

void HudNavigator::ShowBoard() {
  if (!IsCurrent(boardScreen)) Show(boardScreen);
}

void HudNavigator::ShowDieChoice() {
  if (!IsCurrent(dieChoiceScreen)) Show(dieChoiceScreen);
}

void HudNavigator::ShowRunMap() {
  if (!IsCurrent(runMapScreen)) Show(runMapScreen);
}

void HudNavigator::ShowCharacterDialogue() { Show(characterDialogueScreen); }

void HudNavigator::ResetHome() { OpenAtOnce(homeScreen, nullptr); }

void HudNavigator::ResetBoardShowDieChoice() {
  boardScreen->Setup(nullptr);
  Show(dieChoiceScreen);
}

// Carries no pool, only the keep flag, and skips the wait for the side panel that
// OnOfferScreenRequested goes through.
void HudNavigator::OnOfferFlagged() {
  CloseCurrent();
  const auto request = New<OfferRequest>();
  request->keep = true;
  OpenAtOnce(offerScreen, request);
}

void HudNavigator::OpenCodex() {
  if (RunManager::Instance()->placeSceneActive) codexLauncher->Open();
}

void HudNavigator::ShowDieInfo(Ref<Die> die) {
  if (IsCurrent(boardScreen)) boardScreen->OpenDieInfoFromPanel(die);
}

void HudNavigator::Back() {
  if (IsCurrent(boardScreen)) boardScreen->CloseAll();
}

void HudNavigator::SetCameraFlag(bool closeUp) { cameraRig->SetAnimatorFlag(closeUp); }

bool HudNavigator::IsBlocking() const { return currentScreen && currentScreen->BlocksInput(); }

// Returns true when the input is used up. The order of the checks is the order of precedence:
// pause, tutorial gate, running dialogue, current screen, global keys.
bool HudNavigator::OnInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  // Comes before the tutorial gate and the dialogue check, so the pause menu can be reached during
  // both.
  if (pressed && (id == InputActionId::Back || id == InputActionId::Pause)) {
    OpenPauseMenu();
    return true;
  }
  const Ref<GameManager> game = GameManager::Instance();
  // Turning a page of the open die info overlay is let through even where the tutorial does not
  // list the action, as long as the overlay leaves its tab free.
  const bool turnsSheetPage = (id == InputActionId::SwitchTab || id == InputActionId::PadSwitchTab) &&
                              infoOverlay->IsOpen() && infoOverlay->TabLeftFree();
  // Counts only while tutorialRestricted is set as well. With tutorialSwallowAll all other input
  // is used up silently; without it, a refused press shows the refusal and a refused release is
  // just swallowed.
  const bool refused = game->tutorialTarget && !game->IsInputAllowed(id) && !turnsSheetPage;
  if (game->tutorialRestricted && (game->tutorialSwallowAll || refused)) {
    if (pressed && !game->tutorialSwallowAll) ShowRefusedPress(id);
    return true;
  }
  if (DialogueManager::Instance()->IsBusy()) return false;
  // An open codex keeps input from the screen beneath it, and the global keys are then the only
  // ones tried.
  if (currentScreen && !codexLauncher->IsOpen() && currentScreen->OnInput(id, value, pressed, amount)) return true;
  return pressed && OnGlobalKey(id);
}

void HudNavigator::ShowRefusedPress(InputActionId id) {
  using enum InputActionId;
  // A modifier does nothing by itself, and a press that moves the guide's words on is not refused. The input manager
  // answers the pointer's presses itself, in every scene.
  const bool pointer = id == Click || id == RightClick || id == MiddleClick || id == ContactStart;
  if (id == Modifier || pointer || DialogueManager::Instance()->IsBusy()) return;
  GameManager::Instance()->ShowTutorialRefusal();
}

// Called for presses only. Returning false leaves the key unused, as for Cancel with the codex
// closed, or a tab key while it is open.
bool HudNavigator::OnGlobalKey(InputActionId id) {
  using enum InputActionId;
  // A locked codex cannot be closed from here: Cancel goes unused, and ToggleCodex falls through
  // to PressButton.
  const bool codexCanClose = codexLauncher->IsOpen() && !codexLauncher->IsLocked();
  if ((id == SwitchTab || id == PadSwitchTab) && !codexLauncher->IsOpen()) {
    if (infoOverlay->IsOpen()) {
      infoOverlay->ToggleTab();
    } else {
      runEventAnimator->ToggleCurrencyView();
    }
  } else if (id == ToggleRelics) {
    ToggleListPanel();
  } else if ((id == ToggleCodex || id == Cancel) && codexCanClose) {
    codexLauncher->Close();
  } else if (id == ToggleCodex) {
    codexLauncher->PressButton();
  } else {
    return false;
  }
  return true;
}

}  // namespace pebblor
