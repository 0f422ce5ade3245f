/*
 * Builds the title menu's rows for a requested layout and carries out what they choose. Init
 * restores the last slot, Setup turns a request into rows, and a click on a row that leaves the
 * scene waits in the animator relay until the menu has animated out. Such steps set the game's
 * modes or unlocks and end in Go, which requests the scene. Options, compendium, slots and
 * cutscene instead cover the menu and bring it back through callbacks. The current save in
 * GameManager is shared by all of this.
 */
#include "runlogic/ui/screens/title/main_menu.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/application.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/layout.h"
#include "runlogic/data/progress/perk_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/platform/steam_bootstrap.h"
#include "runlogic/platform/steam_client.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "runlogic/save/game_options.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/save/sections/unlock_records.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/hold_button.h"
#include "runlogic/ui/framework/widgets/hover_caption.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/compendium/compendium_menu.h"
#include "runlogic/ui/screens/pause/pause_menu.h"
#include "runlogic/ui/screens/perks/perk_keys.h"
#include "runlogic/ui/screens/story/cutscene_overlay.h"
#include "runlogic/ui/screens/title/menu_row.h"
#include "runlogic/ui/screens/title/save_slot_panel.h"

namespace pebblor {
namespace {

constexpr float kClickVolume = 0.7f;
constexpr float kMusicFadeSeconds = 1;

// Without a current save the answer is false, so the row list can be built before a slot is
// chosen.
bool HasBonusPerk() {
  const auto save = GameManager::Instance()->currentSave;
  return save && save->unlockRecords->GetValue(PerkTable::Get(perk_keys::kPerkShop));
}

// Expects a current save, which SelectSlot provides, and does not check for one.
void ApplyUnlocks() {
  const auto game = GameManager::Instance();
  game->ApplyUnlocks(game->currentSave->unlockRecords);
}

}  // namespace

// The slot panel is built and given its handler before the last slot is restored, because
// restoring may run SelectSlot, which hides that panel and calls onSlotChosen. A callback that
// should hear of the restored slot must be set before Init.
void MainMenu::Init() {
  selection = New<SelectionGroup>();
  selection->Configure({.horizontal = false, .secondFlag = false});
  // References that are already set are kept; the scene is searched just for those left empty.
  if (!pauseMenu) pauseMenu = FindObjectOfType<PauseMenu>();
  if (!compendiumMenu) compendiumMenu = FindObjectOfType<CompendiumMenu>();
  pauseMenu->Close();
  startHiddenPanel->SetActiveIfChanged(false);
  BindLinks();
  saveSlotPanel->Build();
  saveSlotPanel->SetActiveIfChanged(false);
  saveSlotPanel->chosenHandler = {this, &MainMenu::SelectSlot};
  RestoreLastSlot();
  cutsceneOverlay->MuteLoop();
  cutsceneOverlay->SetOnClosed({this, &MainMenu::OnCutsceneClosed});
  cutsceneOverlay->SetActiveIfChanged(false);
}

void MainMenu::BindLinks() {
  // A link whose address the settings leave empty would open nothing, so its button stays hidden.
  linkButton->SetActiveIfChanged(!linkAddressB.empty());
  linkButton->AddClickHandler({this, &MainMenu::OpenLinkB});
  overlayLinkButton->SetActiveIfChanged(!overlayPageAddress.empty());
  overlayLinkButton->SetClickHandler({this, &MainMenu::OpenOverlayPage});
  overlayLinkButton->AddClickHandler({this, &MainMenu::PlayClickSound});
}

void MainMenu::HoldAbandon(bool pressed) {
  // The pad's button does nothing while the hold button is absent or hidden, itself or through a
  // parent, as when there is no saved run to show.
  if (!abandonButton || !abandonButton->GetGameObject()->ActiveInHierarchy()) return;
  if (pressed) {
    abandonButton->Press();
  } else {
    abandonButton->Release();
  }
}

void MainMenu::RestoreLastSlot() {
  const auto game = GameManager::Instance();
  if (game->options) game->ReloadOptions();
  const List<Ref<SaveData>> slots = SaveManager::LoadAllSlots();
  const bool mended = game->options->CatchUpWith(slots);
  const int slot = game->options->lastSlot;
  // Slots count from 1 and the list from 0, so slot 2 reads slots[1]. A number outside the range,
  // such as 0, gives no save, and the menu then stays without a chosen slot.
  const Ref<SaveData> last = slot >= 1 && slot <= SaveManager::kSlotCount ? slots[slot - 1] : nullptr;
  // Choosing the slot writes the options too.
  if (last) return SelectSlot(last, slot);
  if (mended) game->SaveGameOptions();
}

void MainMenu::Setup(Ref<ScreenRequest> request) {
  // A request of another type leaves the rows as they are.
  if (const auto menuRequest = request.As<MainMenuRequest>()) BuildModeList(menuRequest->layout);
}

bool MainMenu::OnInput(InputActionId id, Vec2, bool pressed, float) {
  // The saved run's give-up button stands apart from the rows, where the focus never goes: the pad holds it by a
  // button of its own, whose release ends the hold as the pointer's does.
  if (id == InputActionId::Alternate) {
    HoldAbandon(pressed);
    return true;
  }
  // Input is claimed with true on every path, even when the menu has no use for it.
  if (!pressed) return true;
  switch (id) {
    case InputActionId::Back:
    case InputActionId::Pause: OpenOptions(); break;
    case InputActionId::Up:
    case InputActionId::Down: selection->Navigate(DirectionOf(id)); break;
    case InputActionId::Submit: selection->Submit(true); break;
    default: break;
  }
  return true;
}

List<MainMenu::Row> MainMenu::RowsOf(MainMenuLayout layout) {
  constexpr Row kSlots{kSaveSlotsKey, &MainMenu::ShowSlots};
  constexpr Row kOptions{"MenuOptions", &MainMenu::OpenOptions};
  constexpr Row kCutscene{"MenuCredits", &MainMenu::PlayCutscene};
  constexpr Row kQuit{"MenuQuit", &MainMenu::Quit};

  List<Row> rows;
  switch (layout) {
    // Returns before the shared tail below, so this layout has no compendium row and lists the
    // slots first, whether or not the tutorial is done.
    case MainMenuLayout::SlotChoice: return {kSlots, kOptions, kCutscene, kQuit};
    case MainMenuLayout::FirstPlay: rows.Add({"MenuFirstPlay", &MainMenu::OnFirstPlayClicked}); break;
    // No market row beside a saved run: the market's way on begins a new run, which would take the saved one's place.
    case MainMenuLayout::Continue: rows.Add({"MenuContinue", &MainMenu::OnContinueClicked}); break;
    case MainMenuLayout::NewGame:
      rows.Add({"MenuNewGame", &MainMenu::OnNewRunClicked});
      if (HasBonusPerk()) rows.Add({"MenuPerkShop", &MainMenu::OnBonusClicked});
      break;
    default: return rows;
  }
  rows.AddRange({kOptions, {"MenuCompendium", &MainMenu::OpenCompendium}, kCutscene});
  // The longest list is a new game with the perk shop and the tutorial done: two rows, then
  // options, compendium and credits, then slots and quit. That makes seven, which is kRowCount.
  if (GameManager::Instance()->options->tutorialDone) rows.Add(kSlots);
  rows.Add(kQuit);
  return rows;
}

void MainMenu::BuildModeList(MainMenuLayout layout) {
  // Must come first: the loop adds click handlers, so a row that kept its old ones would run the
  // earlier layout's step as well as the new one.
  ResetModeButtons();
  SelectionGroup::Items items;
  for (const Row& content : RowsOf(layout)) {
    // The number of rows taken so far is the index of the next: 0 for the first, 1 after it is
    // added. modeRows must hold at least as many rows as the layout lists, since the index is not
    // checked.
    const Ref<MenuRowButton> row = modeRows[items.Count()];
    items.Add(row);
    row->SetActiveIfChanged(true);
    row->button->AddClickHandler({this, content.action});
    row->button->SetLabelKey(content.labelKey);
    row->button->AddClickHandler({this, &MainMenu::PlayClickSound});
  }
  // The first row is the main choice and is drawn larger, except among the slot choice's rows. The
  // check for an empty list covers a layout that RowsOf does not know.
  if (!items.IsEmpty() && layout != MainMenuLayout::SlotChoice) modeRows.First()->SetScale(primaryRowScale);
  selection->SetItems(items);
  if (InputManager::Instance()->GamepadMode()) selection->Focus();
  // Done last, when it is settled which rows are active and how large they are.
  Layout::Rebuild(rowContainer);
}

void MainMenu::ResetModeButtons() {
  for (const auto& row : modeRows) {
    row->button->ClearClickHandlers();
    row->Unhighlight();
    row->SetScale(1);
    row->SetActiveIfChanged(false);
  }
}

void MainMenu::ClearRowHighlights() {
  for (const auto& row : modeRows) row->Unhighlight();
}

void MainMenu::PlayShowTrigger() { animatorRelay->animator->SetTrigger(kShowTrigger); }

void MainMenu::PlayClickSound() { PlayEffect(sounds::kClick, kClickVolume); }

void MainMenu::ExitThen(Step step) {
  // The step is stored before the trigger is set, so it is in place by the time the exit animation
  // reports its end.
  animatorRelay->SetCallback({this, step}, /*checkNow=*/true);
  animatorRelay->animator->SetTrigger(kExitTrigger);
}

void MainMenu::Go(std::string_view scene, RunMode mode, bool tutorialNext) {
  // ContinueRun passes targetScene itself. The temporary string copies the characters before the
  // assignment replaces them, and the request then reads the member, not the view.
  targetScene = std::string(scene);
  SceneTransition::Go({.sceneName = targetScene, .flag = tutorialNext, .runMode = mode});
}

void MainMenu::GoFirstPlayScene() {
  GameManager::Instance()->SetCompactDiceMode();
  Go(scene_names::kStory);
}

void MainMenu::GoFirstPlaySceneAndMark() {
  GoFirstPlayScene();
  pendingMode = RunMode::Tutorial;
}

// The steps come in pairs: this half notes the mode, and the other does the work without touching
// it, so that StartPendingMode can repeat the work later.
void MainMenu::StartFirstPlay() {
  pendingMode = RunMode::Tutorial;
  StartFirstPlayUnmarked();
}

void MainMenu::StartFirstPlayUnmarked() {
  GameManager::Instance()->ResetFeatureFlagsKeepMode();
  GameManager::Instance()->SetCompactDiceMode();
  // Asks for the story with no run mode. The tutorial run is requested later, when the opening has
  // finished.
  Go(scene_names::kStory, RunMode::None, /*tutorialNext=*/true);
}

void MainMenu::ChooseContinue() {
  pendingMode = RunMode::Resume;
  ContinueRun();
}

void MainMenu::ContinueRun() {
  ApplyUnlocks();
  // targetScene starts as the run scene and otherwise holds the scene of the last Go.
  Go(targetScene, RunMode::Resume);
}

void MainMenu::StartNewRun() {
  GameManager::Instance()->ResetFeatureFlags();
  Go(scene_names::kRun, RunMode::NewRun);
}

void MainMenu::ChooseRunAtPlace() {
  pendingMode = RunMode::AtPlace;
  StartRunAtPlace();
}

void MainMenu::StartRunAtPlace() {
  ApplyUnlocks();
  Go(scene_names::kRun, RunMode::AtPlace);
}

void MainMenu::ChooseRunOfSix() {
  pendingMode = RunMode::AtPlaceA;
  StartRunOfSix();
}

void MainMenu::StartRunOfSix() {
  GameManager::Instance()->SetCompactDiceMode();
  Go(scene_names::kRun, RunMode::AtPlaceA);
}

void MainMenu::ChooseRunOfEight() {
  pendingMode = RunMode::AtPlaceB;
  StartRunOfEight();
}

void MainMenu::StartRunOfEight() {
  GameManager::Instance()->SetWideDiceMode();
  Go(scene_names::kRun, RunMode::AtPlaceB);
}

// Calls the halves that do not note a mode, so pendingMode stays as it was. With RunMode::None
// nothing happens.
void MainMenu::StartPendingMode() {
  switch (pendingMode) {
    case RunMode::Tutorial: return StartFirstPlayUnmarked();
    case RunMode::Resume: return ContinueRun();
    case RunMode::AtPlaceA: return StartRunOfSix();
    case RunMode::AtPlaceB: return StartRunOfEight();
    default: return;
  }
}

void MainMenu::ShowSlots() {
  // Loaded anew on each showing, so the summaries match what is stored now, including a run that
  // was just given up.
  const auto saves = SaveManager::LoadAllSlots();
  animatorRelay->animator->SetTrigger(kHideTrigger);
  saveSlotPanel->SetActiveIfChanged(true);
  saveSlotPanel->ShowSummaries(saves);
}

// Used both for a click in the slot panel and for the slot restored at start. An empty slot comes
// as a null save and becomes a new SaveData with that slot's number.
void MainMenu::SelectSlot(Ref<SaveData> save, int slot) {
  GameManager::Instance()->SetCurrentSave(save ? save : New<SaveData>(slot), slot);
  SaveManager::currentSlot = slot;
  saveSlotPanel->SetActiveIfChanged(false);
  SetActiveIfChanged(true);
  PlayShowTrigger();
  // Called last, when the save and slot are current, so the listener can read them to decide which
  // rows to ask for.
  onSlotChosen();
}

// Without a saved run just the rows are rebuilt. Otherwise the record is stripped before it enters
// the history, and the run number goes up by one, from 4 to 5 for example.
void MainMenu::AbandonSavedRun() {
  if (const auto record = SaveManager::GetSavedRun()) {
    const auto game = GameManager::Instance();
    record->StripForHistory();
    game->currentSave->runHistory.Add(record);
    ++game->currentSave->runNumber;
    game->RefreshLastRunRecord();
    SaveManager::ClearSavedRun();
    // Saving comes after the history entry and the new run number, or they would be missing from
    // what is written.
    SaveManager::Save();
  }
  BuildModeList(MainMenuLayout::NewGame);
}

void MainMenu::OpenOptions() {
  // The menu is switched off while the options are open, so the closed callback is what brings it
  // back; ComeBack undoes this line.
  SetActiveIfChanged(false);
  pauseMenu->onClosed = {this, &MainMenu::OnOptionsClosed};
  pauseMenu->Refresh();
}

void MainMenu::OpenCompendium() {
  SetActiveIfChanged(false);
  compendiumMenu->SetOnClosed({this, &MainMenu::OnCompendiumClosed});
  compendiumMenu->Refresh();
}

void MainMenu::ComeBack() {
  // The menu is active again before its show trigger is set, as the animation is to play on a
  // visible menu. Clearing the highlights drops the one left on the row that led away.
  SetActiveIfChanged(true);
  ClearRowHighlights();
  PlayShowTrigger();
}

// Here the menu hides by animation and not by being switched off. The overlay is made active and
// reset before it plays, so a second showing starts from the beginning.
void MainMenu::PlayCutscene() {
  animatorRelay->animator->SetTrigger(kHideTrigger);
  cutsceneOverlay->SetActiveIfChanged(true);
  cutsceneOverlay->SetClosable(true);
  cutsceneOverlay->Reset();
  // The overlay listens for itself, so its input does not have to pass through the menu's OnInput.
  InputManager::Instance()->AddListener(cutsceneOverlay);
  FadeMusicOut();
  cutsceneOverlay->Play();
}

void MainMenu::OnCutsceneClosed() {
  SetActiveIfChanged(true);
  PlayShowTrigger();
  cutsceneOverlay->SetActiveIfChanged(false);
  FadeMusicIn();
}

void MainMenu::FadeMusicTo(float volume) {
  // An unfinished fade is stopped first, or both would write the volume. The new one starts from
  // wherever the music is: closing the cutscene at volume 0.4 raises it from there to 1 in one
  // second.
  if (musicFade) musicFade->Kill();
  musicFade = Tweens::NewSequence()->Append(Tweens::Volume(musicSource, volume, kMusicFadeSeconds));
}

void MainMenu::OpenLinkA() { Application::OpenUrl(linkAddressA); }

void MainMenu::OpenLinkB() { Application::OpenUrl(linkAddressB); }

void MainMenu::OpenOverlayPage() {
  if (SteamBootstrap::IsInitialized()) {
    SteamClient::OpenOverlayPage(overlayPageAddress);
  } else if (overlayLinkCaption) {
    // The page opens only in the client's overlay; without the client a click would otherwise do nothing at all.
    overlayLinkCaption->Say(kOverlayMissingKey);
  }
}

void MainMenu::Quit() { Application::Quit(); }

}  // namespace pebblor
