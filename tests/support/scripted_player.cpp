#include "support/scripted_player.h"
#include "support/lesson_layout.h"

#include "engine/ui/typewriter.h"
#include "runlogic/ui/framework/direction_hint.h"
#include "runlogic/ui/framework/tutorial_panels.h"
#include "runlogic/ui/framework/world_marker.h"

#include <chrono>
#include <filesystem>

#include "engine/application.h"
#include "engine/backend/desktop/desktop_backend.h"
#include "engine/core/enum_names.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/frame.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text_label.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/game_action.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/encounters/cell_effect_table.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/progress/milestone_table.h"
#include "runlogic/data/progress/perk_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/run/run_script_table.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/scene_change/scene_names.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/framework/ui_screen.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/map/challenges/entry_view_list.h"
#include "runlogic/map/view/map_marker.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/map/view/run_map_view.h"
#include "runlogic/presentation/challenges/entry_event_view.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/props/counter_prop.h"
#include "runlogic/presentation/props/cycle_wheel_prop.h"
#include "runlogic/presentation/props/selectable_scene_props.h"
#include "runlogic/rules/objects/sprite_board_object.h"
#include "runlogic/rules/overlays/cell_overlay.h"
#include "runlogic/rules/overlays/overlay_keys.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/game_options.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/save/sections/content_unlocks.h"
#include "runlogic/save/sections/die_records.h"
#include "runlogic/save/sections/location_counters.h"
#include "runlogic/save/sections/unlock_records.h"
#include "runlogic/tutorial/encounter_tutorial.h"
#include "runlogic/tutorial/placement_navigator.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/hold_button.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/widgets/nav_arrows.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/board/die_placement_screen.h"
#include "runlogic/ui/screens/codex/codex_launcher.h"
#include "runlogic/ui/screens/codex/codex_panel.h"
#include "runlogic/ui/screens/compendium/compendium_menu.h"
#include "runlogic/ui/screens/deals/character_dialogue_screen.h"
#include "runlogic/ui/screens/deals/deal_panel.h"
#include "runlogic/ui/screens/dice/face_choice_panel.h"
#include "runlogic/ui/screens/die_info/die_keywords.h"
#include "runlogic/ui/screens/draft/die_card.h"
#include "runlogic/ui/screens/draft/die_choice_screen.h"
#include "runlogic/ui/screens/draft/die_draft_panel.h"
#include "runlogic/ui/screens/events/offer_flow_controller.h"
#include "runlogic/ui/screens/events/offer_flow_panel.h"
#include "runlogic/ui/screens/events/offer_screen.h"
#include "runlogic/ui/screens/home/hud_home_screen.h"
#include "runlogic/ui/screens/home/party_lineup_panel.h"
#include "runlogic/ui/screens/inspect/inspectable_object.h"
#include "runlogic/ui/screens/inspect/scene_object_inspector.h"
#include "runlogic/ui/screens/map/map_node_info_panel.h"
#include "runlogic/ui/screens/map/run_map_screen.h"
#include "runlogic/ui/screens/party/die_slot_panel.h"
#include "runlogic/ui/screens/party/gear_assign_panel.h"
#include "runlogic/ui/screens/path_track/path_track.h"
#include "runlogic/ui/screens/pause/pause_menu.h"
#include "runlogic/ui/screens/pause/pause_texts.h"
#include "runlogic/ui/screens/relics/relic_bar_panel.h"
#include "runlogic/ui/screens/relics/relic_card.h"
#include "runlogic/ui/screens/relics/relic_icon.h"
#include "runlogic/ui/screens/title/menu_row.h"
#include "runlogic/ui/screens/title/title_navigator.h"
#include "runlogic/ui/screens/upgrade/die_upgrade_flow_panel.h"
#include "runlogic/ui/screens/upgrade/die_upgrade_panel.h"
#include "runlogic/ui/screens/upgrade/die_upgrade_screen.h"
#include "runlogic/ui/screens/upgrade/upgrade_die_picker.h"
#include "runlogic/ui/screens/upgrade/upgrade_option_panel.h"
#include "scenes/input_bindings.h"
#include "scenes/scenes.h"
#include "scenes/theme.h"
#include "support/scene_drives.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

constexpr float kMostSecondsWithoutProgress = 60;
constexpr float kMostSecondsAtOneLevel = 900;
constexpr int kMostWaits = 40;
constexpr int kMostMovesInTurn = 30;
constexpr float kThinkingPause = 0.25f;
constexpr float kAfterPress = 1;
/// Longer than any hold that a button asks for.
constexpr float kHoldSeconds = 3;
/// How long the player looks at a new screen, which settles meanwhile, before it acts there or takes its picture.
constexpr float kShotDelay = 1.5f;
constexpr std::uint64_t kDigestPrime = 1099511628211ull;
constexpr std::uint64_t kDigestStart = 14695981039346656037ull;
/// The name of the frame that the interface puts round the item with the focus.
constexpr std::string_view kFocusRingName = "Focus ring";
/// One press in this many is a random one, when the monkey plays.
constexpr int kMonkeyOdds = 6;
/// A control that passes an offer by is left until the others have been tried this often...
constexpr int kTriesBeforePassing = 2;
/// ...except at one choice in this many, where the player is as ready to pass as to take.
constexpr int kPassingOdds = 8;

/// With PEBBLOR_AUTOPLAY_TRACE set, the player says on the error stream what it sees and does.
bool Traces() {
  static const bool traces = std::getenv("PEBBLOR_AUTOPLAY_TRACE") != nullptr;
  return traces;
}

/// The labels of controls that would end the run or leave the game before its end, or only lead into settings and
/// books, which a greedy player never presses.
constexpr std::string_view kShunnedKeys[] = {
    "PauseAbandonRun",     "PauseQuitToMenu",   "PauseQuitGame",   "PauseGameOptions",
    "PauseDisplayOptions", "PauseAudioOptions", "PauseCompendium", "MenuQuit",
    "MenuCredits",         "MenuOptions",       "MenuSaveSlots",   "MenuCompendium"};
/// Objects of the interface that are always there, whatever the screen, and lead aside.
constexpr std::string_view kShunnedObjects[] = {"/pause/", "/book/", "/Book button/", "/Edge arrows/", "/Counters/"};
/// The labels of controls that pass an offer by or leave it: the player takes what it is offered first, mostly.
constexpr std::string_view kPassingKeys[] = {"RelicSkip",   "RelicSkipAll", "RelicLeaveNamed", "GearSkip",
                                             "UpgradeSkip", "ShopLeave",    "ShopBack"};
/// On the menu, the rows that start or continue a run, best first. The player presses nothing else there.
constexpr std::string_view kMenuRows[] = {"MenuContinue", "MenuNewGame", "MenuFirstPlay"};

/// The key of a control's label, or failing that its text.
std::string Caption(Ref<Component> component) {
  Ref<LocalizedLabel> label;
  if (const Ref<CaptionedPanel> panel = component.As<CaptionedPanel>()) label = panel->label;
  if (!label) label = component->GetComponentInChildren<LocalizedLabel>();
  if (label && !label->key.empty()) return label->key;
  if (label && label->text) return label->text->GetText();
  const Ref<TextLabel> text = component->GetComponentInChildren<TextLabel>();
  return text ? text->GetText() : std::string();
}

std::string PathOf(Ref<Transform> transform) {
  std::string path;
  for (; transform; transform = transform->Parent()) path = transform->GetGameObject()->name + "/" + path;
  return path;
}

/// Tells apart controls of one name, such as the stops of a track.
std::string KeyOf(Ref<Transform> transform) {
  std::string key;
  for (; transform; transform = transform->Parent())
    key = fmt::format("{}.{}/{}", transform->GetGameObject()->name, transform->SiblingIndex(), key);
  return key;
}

/// A screen's name as a part of a file name.
std::string FileNameOf(std::string name) {
  for (char& letter : name) {
    if (!std::isalnum(static_cast<unsigned char>(letter))) letter = '-';
  }
  return name;
}

bool GivesUp(Ref<Component> control) {
  return std::ranges::find(kPassingKeys, Caption(control)) != std::end(kPassingKeys);
}

/// The screen's buttons that a pad player presses without moving the focus: its main choice, the focused item, its
/// second choice and the way back.
constexpr InputActionId kScreenButtons[] = {InputActionId::Confirm, InputActionId::Submit, InputActionId::Alternate,
                                            InputActionId::Cancel};

/// The pad button that a control's own prompt shows, which a player reads off the screen where the focus cannot reach
/// the control.
std::optional<InputActionId> PromptedButton(Ref<Component> control) {
  const Ref<GamepadPrompt> prompt = control->GetComponentInChildren<GamepadPrompt>();
  if (!prompt || !prompt->icon || !prompt->icon->sprite) return std::nullopt;
  for (const InputActionId id : kScreenButtons) {
    const std::string name = std::string(GamepadPrompt::kSpritePrefix) + EnumName(id);
    if (AssetLibrary::Instance()->GetPromptSprite(name) == prompt->icon->sprite) return id;
  }
  return std::nullopt;
}

bool IsClickable(Ref<Component> component) {
  if (!component->GetGameObject()->ActiveInHierarchy() || !component->IsEnabled()) return false;
  if (const auto button = component.As<UiButton>()) return button->CanClick() && button->button->IsInteractable();
  if (const auto selectable = component.As<Selectable>()) return selectable->IsInteractable();
  return component.Is<IPointerClickHandler>() || component.Is<IPointerDownHandler>();
}

/// Whether a component may be clickable at all, which is what `IsClickable` goes on to test. The world keeps the
/// answer for each component, so a search with it costs what the matches cost rather than what every component does.
bool MayBeClickable(const Component* component) {
  return dynamic_cast<const UiButton*>(component) || dynamic_cast<const Selectable*>(component) ||
         dynamic_cast<const IPointerClickHandler*>(component) || dynamic_cast<const IPointerDownHandler*>(component);
}

/// Whether the cell holds a pit, which takes a die that lands there until the fight ends.
bool HasPit(Ref<Cell> cell) {
  return cell->overlay && cell->overlay->definition && cell->overlay->definition->key == OverlayKey::kPit;
}

/// A button of the open screen that something else lies over, such as a die's card.
Ref<UiButton> CoveredButton() {
  const auto hud = FindObjectOfType<HudNavigator>();
  if (!hud || !hud->CurrentScreen()) return nullptr;
  const Ref<Transform> open = hud->CurrentScreen()->GetTransform();
  return FindObjectsOfType<UiButton>().Find([&](Ref<UiButton> button) {
    return IsClickable(button) && button->GetTransform()->IsChildOf(open) &&
           std::ranges::find(kShunnedKeys, Caption(button)) == std::end(kShunnedKeys) && !IsReachable(button);
  });
}

/// A finished run as the game keeps it in the history, with the dice that every run at a place starts with.
Ref<RunRecord> PastRun(Ref<SaveData> save, AssetKind placeKind, bool won, int level) {
  const auto record = New<RunRecord>();
  record->runNumber = save->runNumber;
  record->won = won;
  record->placeKind = placeKind;
  record->level = level;
  for (const auto& command : RunScriptTable::placeRunScript) {
    if (command->type == CommandType::AddDie) record->rosterDieNames.Add(command->target);
  }
  return record;
}

/// The runs that such a player has behind them: a loss and then the win at the old keep that opened the deep well,
/// and a win there. Past the early runs and the deep well's first visit, the next run draws its destination as a
/// seasoned player's does. Each win has opened its destination's next twist, as the report after a won run does.
void GivePastRuns(Ref<SaveData> save) {
  constexpr int kLostAtLevel = 10;
  constexpr int kWonAtLevel = 20;
  const List<std::pair<AssetKind, bool>> runs = {
      {AssetKind::Battle, false}, {AssetKind::Battle, true}, {AssetKind::SceneA, true}};
  for (const auto& [placeKind, won] : runs) {
    if (won) {
      save->RecordWin();
      save->locationCounters->NextTwist(placeKind);
    }
    save->runHistory.Add(PastRun(save, placeKind, won, won ? kWonAtLevel : kLostAtLevel));
    ++save->runNumber;
  }
  GameManager::Instance()->RefreshLastRunRecord();
}

/// A player who has reached these milestones, and won in the runs that took every die that they open.
void ReachMilestones(Ref<SaveData> save, const ContentUnlocks::Milestones& milestones) {
  save->contentUnlocks->UnlockAll(milestones, save);
  const Ref<DieRecords> dice = save->dieRecords;
  for (const auto& die : DieCatalogue::definitions) {
    if (die->tier >= 1 && die->tier <= dice->level) dice->Unlock(die);
  }
  GivePastRuns(save);
}

void UnlockEverything(Ref<SaveData> save) { ReachMilestones(save, save->contentUnlocks->ListAll()); }

/// Such a player has also bought about half of the perks on sale, another half on each seed: the runs then meet what
/// the perks add, and the shop between runs still has some to sell. One seed in three buys none, and so plays the run
/// that it played before perks were bought.
void BuySomePerks(Ref<SaveData> save, int seed) {
  constexpr int kNoPerksOdds = 3;
  if (seed % kNoPerksOdds == 0) return;
  // A draw of its own, so that the hands' draws in the run stay as they were.
  constexpr std::int64_t kPerkDrawSalt = 7919;
  RandomGenerator draws(seed * kPerkDrawSalt);
  for (const Ref<PerkDefinition>& perk : PerkTable::ListRows()) {
    if (draws.Range(0, 2) == 0) save->unlockRecords->Unlock(perk);
  }
}

/// Reaches the milestones up to a level between the first dweller's and the last one's, so that every stage of the
/// map's story is met across a batch of seeds.
void UnlockPartway(Ref<SaveData> save, int seed) {
  constexpr int kFirstLevel = 2;
  constexpr int kLevels = 20;
  const int level = kFirstLevel + seed % kLevels;
  ReachMilestones(save,
                  save->contentUnlocks->ListAll().Where([level](const auto& row) { return row->level <= level; }));
}

}  // namespace

struct ScriptedPlayer::FirstSight {
  int lesson = 0;
  std::string where;
  List<std::string> faults;
  std::optional<DesktopBackend::Picture> picture;
};

ScriptedPlayer::ScriptedPlayer(PlayStyle style, int seed) : style(std::move(style)), seed(seed), hands(seed) {
  if (!this->style.shotsFolder.empty()) {
    const Resolution size{this->style.shotWidth, this->style.shotHeight};
    window = std::make_unique<DesktopBackend>(DesktopOptions{"Pebblor", size, true});
    Application::SetBackend(window.get());
    std::filesystem::create_directories(this->style.shotsFolder);
  }
}

ScriptedPlayer::~ScriptedPlayer() {
  if (window) Application::SetBackend(nullptr);
}

// Frames and hands ------------------------------------------------------------------------------------------------

void ScriptedPlayer::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    if (window) {
      Application::Step();
    } else {
      RunFrame();
    }
    frameTimes.Add(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
    ++report.frames;
    Watch();
  }
}

void ScriptedPlayer::Wait(float seconds) { Step(std::max(1, static_cast<int>(seconds / Time::kNominalFrame))); }

void ScriptedPlayer::Note(std::uint64_t value) { report.digest = (report.digest ^ value) * kDigestPrime; }

void ScriptedPlayer::MoveMouse(Vec2 point) {
  // A target may lie off the screen, so the point goes through a signed number on its way into the digest.
  Note(static_cast<std::uint64_t>(static_cast<std::int64_t>(point.x) * 4096 + static_cast<std::int64_t>(point.y)));
  Input::FeedMouseMove(point);
  Step();
}

void ScriptedPlayer::NoteOtherDevice() {
  // The monkey's fumbling may use any device.
  if (style.gamepad && !style.monkey) ++report.otherDeviceInputs;
}

void ScriptedPlayer::ClickAt(Vec2 point, bool counted) {
  if (counted) NoteOtherDevice();
  MoveMouse(point);
  StopIfLeaving();
  Input::FeedMouseButton(MouseButton::Left, true);
  Step();
  Input::FeedMouseButton(MouseButton::Left, false);
  Step();
}

void ScriptedPlayer::Click(Ref<Transform> target) { ClickAt(ScreenPointOf(target)); }

void ScriptedPlayer::RightClickAt(Vec2 point) {
  NoteOtherDevice();
  MoveMouse(point);
  StopIfLeaving();
  Input::FeedMouseButton(MouseButton::Right, true);
  Step();
  Input::FeedMouseButton(MouseButton::Right, false);
  Step();
}

void ScriptedPlayer::HoldAt(Vec2 point, float seconds) {
  NoteOtherDevice();
  MoveMouse(point);
  StopIfLeaving();
  Input::FeedMouseButton(MouseButton::Left, true);
  Wait(seconds);
  Input::FeedMouseButton(MouseButton::Left, false);
  Step();
}

void ScriptedPlayer::PressKey(Key key) {
  StopIfLeaving();
  NoteOtherDevice();
  Note(static_cast<std::uint64_t>(key) + 1000003);
  for (bool down : {true, false}) {
    Input::FeedKey(key, down);
    Step();
  }
}

void ScriptedPlayer::PressPad(GamepadButton button) {
  StopIfLeaving();
  Note(static_cast<std::uint64_t>(button) + 2000003);
  if (Input::GamepadCount() == 0) Input::FeedGamepadConnected(true);
  for (bool down : {true, false}) {
    Input::FeedGamepadButton(button, down);
    Step();
  }
}

void ScriptedPlayer::PullStick(Vec2 direction) {
  StopIfLeaving();
  if (Traces()) fmt::print(stderr, "  stick {} {}\n", direction.x, direction.y);
  if (Input::GamepadCount() == 0) Input::FeedGamepadConnected(true);
  for (const Vec2& pull : {direction, Vec2{0, 0}}) {
    Input::FeedGamepadAxis(GamepadAxis::LeftX, pull.x);
    Input::FeedGamepadAxis(GamepadAxis::LeftY, pull.y);
    Step();
  }
}

void ScriptedPlayer::HoldAction(int inputActionId, float seconds) {
  const auto button = GamepadButtonOf(static_cast<InputActionId>(inputActionId));
  if (!button) return;
  Note(static_cast<std::uint64_t>(*button) + 3000017);
  if (Traces()) fmt::print(stderr, "  hold {}\n", inputActionId);
  StopIfLeaving();
  if (Input::GamepadCount() == 0) Input::FeedGamepadConnected(true);
  Input::FeedGamepadButton(*button, true);
  Wait(seconds);
  Input::FeedGamepadButton(*button, false);
  Step();
}

void ScriptedPlayer::PressAction(int inputActionId) {
  if (Traces()) fmt::print(stderr, "  press {}\n", inputActionId);
  if (const auto button = GamepadButtonOf(static_cast<InputActionId>(inputActionId))) PressPad(*button);
}

// The run ------------------------------------------------------------------------------------------------------------

RunReport ScriptedPlayer::Play() {
  report.digest = kDigestStart;
  Note(static_cast<std::uint64_t>(seed));
  if (HasSceneDrive(style.scene)) return DriveDeveloperScene();
  Prepare();
  lastProgress = levelStarted = Time::UnscaledNow();
  while (true) {
    const std::string_view scene = Scenes::ActiveName();
    const bool pastTheRun = scene == scene_names::kMainMenu || scene == scene_names::kPerkShop;
    if (report.left && (style.leaveByClosing || scene == scene_names::kMainMenu)) return report;
    // The first play goes on from the menu that follows the tutorial, into the first ordinary run.
    if (runOver && pastTheRun && (!style.fresh || ordinaryRunOver)) {
      if (scene != scene_names::kPerkShop || std::exchange(shopped, true)) break;
      ShopForPerks();
      continue;
    }
    if (IsStuck()) {
      report.result = RunReport::Result::Stuck;
      report.where = Where();
      if (window) window->SaveScreenshot(Files::Combine(style.shotsFolder, fmt::format("{:03}-stuck.png", ++shots)));
      report.level = highestLevel;
      return report;
    }
    try {
      Act();
    } catch (const Error& error) {
      // What the hands were on went away while they moved, as a screen closed. The next look finds what is there.
      if (Traces()) fmt::print(stderr, "  lost hold: {}\n", error.what());
    }
  }
  report.result = won ? RunReport::Result::Won : RunReport::Result::Lost;
  report.level = highestLevel;
  Note(static_cast<std::uint64_t>(report.level) * 3 + (won ? 1 : 2));
  return report;
}

bool ScriptedPlayer::PlayOn(const std::function<bool()>& done) {
  lastProgress = levelStarted = Time::UnscaledNow();
  while (!done()) {
    if (IsStuck()) return false;
    try {
      Act();
    } catch (const Error&) {
      // As in a whole run: the next look finds what is there.
    }
  }
  return true;
}

bool ScriptedPlayer::IsStuck() const {
  const float now = Time::UnscaledNow();
  return now - lastProgress > kMostSecondsWithoutProgress || now - levelStarted > kMostSecondsAtOneLevel;
}

RunReport ScriptedPlayer::DriveDeveloperScene() {
  Fonts::Use(theme::kFonts);
  RegisterScenes();
  const int start = Time::FrameCount();
  report.result = DriveScene(style.scene) ? RunReport::Result::Won : RunReport::Result::Lost;
  report.frames = Time::FrameCount() - start;
  return report;
}

void ScriptedPlayer::Prepare() {
  Fonts::Use(theme::kFonts);
  RegisterScenes();
  if (style.fresh || !style.scene.empty()) {
    LoadFirstScene(style.scene);
    return;
  }
  LoadFirstScene(scene_names::kMainMenu);
  AwaitMenu();
  const Ref<SaveData> save = GameManager::Instance()->currentSave;
  save->tutorial->completed = true;
  if (style.unlocked) UnlockEverything(save);
  if (style.partway && !style.unlocked) UnlockPartway(save, seed);
  if (style.unlocked) BuySomePerks(save, seed);
  SaveManager::Save();
  GameManager::Instance()->options->tutorialDone = true;
  GameManager::Instance()->SaveGameOptions();
  SceneTransition::Go({.sceneName = std::string(scene_names::kMainMenu)});
  Step(2);
  AwaitMenu();
  // The runs behind an unlocked profile must still be there once the menu has read the save again.
  if (style.unlocked && (PlaceTable::IsEarlyProfile() || PlaceTable::IsSecondPlaceOpen()))
    Log::Error("The unlocked profile's next run would not draw its destination");
  MaybeWatchCredits();
  MaybeLookAround();
}

void ScriptedPlayer::MaybeWatchCredits() {
  // Drawn from the seed rather than the hands, so that the hands' draws in the run are left as they were.
  constexpr int kCreditsOdds = 8;
  constexpr float kCreditsWatched = 2;
  // The close fades in a second and a half; the credits end by themselves only after ten.
  constexpr float kMostSecondsToClose = 4;
  // By gamepad the credits' row lies beyond the rows that the player steers to.
  if (style.gamepad || seed % kCreditsOdds != 0) return;
  const auto credits = [] {
    return FindObjectsOfType<MenuRowButton>().Find(
        [](Ref<MenuRowButton> row) { return Caption(row) == "MenuCredits" && IsReachable(row); });
  };
  const Ref<MenuRowButton> row = credits();
  if (!row) return;
  Click(row->GetTransform());
  Wait(kCreditsWatched);
  if (credits()) Log::Error("The credits did not come up over the title");
  PressKey(Key::Escape);
  const float closing = Time::UnscaledNow();
  while (!credits() && Time::UnscaledNow() - closing < kMostSecondsToClose) Step();
  if (!credits()) Log::Error("The credits did not close on the back key");
  AwaitMenu();
}

void ScriptedPlayer::AwaitMenu() {
  constexpr float kMenuSettles = 0.5f;
  const auto atMenu = [] {
    const auto navigator = FindObjectOfType<TitleNavigator>();
    return Scenes::ActiveName() == scene_names::kMainMenu && navigator &&
           navigator->CurrentScreen() == navigator->mainMenu;
  };
  while (!atMenu()) Step();
  Wait(kMenuSettles);
}

void ScriptedPlayer::Act() {
  if (Leave()) return;
  MaybeShoot();
  bool waitedLong = false;
  if (IsBusy()) {
    Step(3);
    if (++waits < kMostWaits) return;
    // Something may be waiting for an answer, such as a die for its face to be picked.
    waitedLong = true;
  }
  waits = 0;
  // The menu only leads back into the run: a stray press there could open the save slots and load another one, and
  // so leave the run behind.
  const bool atMenu = Scenes::ActiveName() == scene_names::kMainMenu;
  if (style.monkey && !atMenu && hands.Range(0, kMonkeyOdds) == 0) Monkey();
  if (const auto pause = FindObjectOfType<PauseMenu>(); pause && pause->root->ActiveSelf()) {
    // A stray press opened the pause menu; the player goes back to the game.
    if (style.gamepad) {
      PressAction(static_cast<int>(InputActionId::Cancel));
    } else {
      PressKey(Key::Escape);
    }
  } else if (const auto message = ListeningMessage()) {
    // A tutorial's message may come up while someone speaks, and then takes every press first: it goes by a held
    // submit or a click, whereas a short press only moves the speech on when nothing lies over it.
    LookAtLesson(/*acting=*/true);
    DismissMessage(message);
  } else if (DialogueManager::HasInstance() && DialogueManager::Instance()->IsBusy()) {
    LookAtSpeech();
    if (style.gamepad) {
      PressAction(static_cast<int>(InputActionId::Submit));
    } else {
      PressKey(Key::Space);
    }
  } else if (style.gamepad && BookIsOpen()) {
    // The book that a link opens lies over any screen and holds its buttons, whereas the focus stays behind on the
    // screen; the cancel button closes it.
    PressAction(static_cast<int>(InputActionId::Cancel));
    Wait(kAfterPress);
  } else if (const auto book = FindObjectOfType<CompendiumMenu>(); book && book->root->ActiveSelf()) {
    // A few of the run's links open the compendium, which a greedy player puts away again.
    if (style.gamepad) {
      PressAction(static_cast<int>(InputActionId::Cancel));
    } else {
      PressKey(Key::Escape);
    }
  } else if (const auto relics = FindObjectOfType<RelicBarPanel>();
             relics && relics->IsOpen() && !(style.gamepad && AwaitingTrack())) {
    // The focus on the relic row opens the bar that explains them, which holds all input until it is closed. A track
    // that opens over it takes the pad's presses first, and lets the bar be closed once a stop has been taken; the
    // mouse closes the bar by its cross either way.
    if (style.gamepad) {
      PressAction(static_cast<int>(InputActionId::Cancel));
    } else {
      Click(relics->closeButton->GetTransform());
    }
  } else if (const auto marker = TutorialMarker()) {
    LookAtLesson(/*acting=*/true);
    ObeyMarker(marker);
  } else if (const auto hint = FindObjectOfType<DirectionHint>();
             hint && hint->root->ActiveInHierarchy() && LeadsSomewhere(hint->Direction())) {
    FollowHint(hint->Direction());
  } else if (const auto faces = OpenFaceChoice()) {
    ChooseFace(faces);
  } else if (waitedLong) {
    if (!PickUpStandingDie()) ChooseOnScreen();
  } else if (PickStop()) {
  } else if (const auto fight = OpenFight()) {
    PlayFight(*fight);
  } else if (const auto hud = FindObjectOfType<HudNavigator>();
             hud && hud->runMapScreen && hud->CurrentScreen() == Ref<UiScreen>(hud->runMapScreen)) {
    PlayMap();
  } else if (hud && hud->homeScreen && hud->CurrentScreen() == Ref<UiScreen>(hud->homeScreen)) {
    LeaveHome(*hud);
  } else if (ChooseUpgrade()) {
  } else {
    ChooseOnScreen();
  }
  Wait(kThinkingPause);
}

bool ScriptedPlayer::BookIsOpen() {
  // The same launcher opens the destination's track, which waits for a stop rather than to be closed.
  const auto hud = FindObjectOfType<HudNavigator>();
  const Ref<CodexLauncher> launcher = hud ? hud->codexLauncher : nullptr;
  return launcher && launcher->IsOpen() && launcher->codexView && launcher->codexView->ActiveInHierarchy() &&
         !AwaitingTrack();
}

Ref<TutorialMessagePanel> ScriptedPlayer::ListeningMessage() {
  return FindObjectsOfType<TutorialMessagePanel>().Find([](const auto& panel) { return panel->IsListening(); });
}

void ScriptedPlayer::DismissMessage(Ref<TutorialMessagePanel> message) {
  // A tutorial's message goes away after a held submit, or at a click.
  if (!style.gamepad) return Click(message->GetTransform());
  const auto button = GamepadButtonOf(InputActionId::Submit);
  if (!button) return;
  StopIfLeaving();
  if (Input::GamepadCount() == 0) Input::FeedGamepadConnected(true);
  Input::FeedGamepadButton(*button, true);
  Wait(TutorialMessagePanel::kConfirmHoldSeconds + kThinkingPause);
  Input::FeedGamepadButton(*button, false);
  Step();
}

Ref<WorldMarker> ScriptedPlayer::TutorialMarker() {
  const auto game = GameManager::Instance();
  return game->tutorialRestricted && game->tutorialTarget ? game->tutorialTarget : nullptr;
}

void ScriptedPlayer::ObeyMarker(Ref<WorldMarker> marker) {
  const Ref<Object> expected = marker->expectedElement ? marker->expectedElement : marker->expectedObject;
  Ref<Transform> target;
  if (const auto object = expected.As<GameObject>()) target = object->GetTransform();
  if (const auto component = expected.As<Component>()) target = component->GetTransform();
  if (!target) return;
  if (Traces() && !style.gamepad) fmt::print(stderr, "  marker on {} reach {}\n", PathOf(target), IsReachable(target));
  if (!style.gamepad) return Click(target);
  if (ObeyMarkerByPad(marker, target)) {
    markerTries = 0;
    return;
  }
  // The hands try the pad a few times, then click the target; that is counted apart, as gamepad play must do without.
  constexpr int kMostPadTries = 3;
  if (++markerTries <= kMostPadTries) return;
  markerTries = 0;
  if (!style.monkey) ++report.markerClicks;
  if (Traces()) fmt::print(stderr, "  marker click {}\n", PathOf(target));
  ClickAt(ScreenPointOf(target), /*counted=*/false);
}

bool ScriptedPlayer::ObeyMarkerByPad(Ref<WorldMarker> marker, Ref<Transform> target) {
  using enum InputActionId;
  const auto game = GameManager::Instance();
  // The lesson lets through the buttons that lead to its target: the moves and a submit steer the focus there and
  // press it, and a button of its own (the screen's main one, a tab, a close) presses it directly.
  static constexpr InputActionId kPresses[] = {Submit, Confirm, PadSwitchTab, Cancel};
  const auto found = std::ranges::find_if(kPresses, [&](InputActionId id) { return game->IsInputAllowed(id); });
  const std::optional<InputActionId> press =
      found == std::end(kPresses) ? std::nullopt : std::optional<InputActionId>(*found);
  const bool moves = game->IsInputAllowed(Left);
  if (Traces())
    fmt::print(stderr, "  marker on {} moves {} press {}\n", PathOf(target), moves,
               press ? static_cast<int>(*press) : -1);
  // The tutorial fight lets nothing through by name: its dice, cells and goals check the press themselves.
  if (!press && !moves) {
    const auto fight = OpenFight();
    return fight && UseInFightByPad(*fight, target) && !marker;
  }
  // Where no press is let through, the focus on the target is what uses it.
  if (moves && (!press || *press == Submit) && !SteerFocusTo(target)) return false;
  if (press) PressAction(static_cast<int>(*press));
  Wait(kThinkingPause);
  return !marker;
}

bool ScriptedPlayer::UseInFightByPad(const FightView& fight, Ref<Transform> target) {
  using enum InputActionId;
  // The screen's main button ends the turn.
  if (target == fight.endTurn->GetTransform() || target->IsChildOf(fight.endTurn->GetTransform())) {
    PressAction(static_cast<int>(Confirm));
  } else {
    // Dice are reached from the lineup and goals from their row; a held die takes the focus onto the cells, and so
    // does a move up from the lineup, where a die that stands on the board is reached by its cell.
    const Ref<DieActor> die = target->GetComponent<DieActor>();
    if (die) PressAction(static_cast<int>(FocusLineup));
    if (die && die->cell) target = die->cell->GetTransform();
    if (target->GetComponent<EntryEventView>()) PressAction(static_cast<int>(FocusSection));
    if (!SteerFocusTo(target)) return false;
    PressAction(static_cast<int>(Submit));
  }
  Wait(kThinkingPause);
  return true;
}

bool ScriptedPlayer::LeadsSomewhere(NavDirection direction) {
  // A hint down waits for the board, which only a fight's screen leads to; elsewhere the player goes on.
  if (direction != NavDirection::Down) return true;
  const auto hud = FindObjectOfType<HudNavigator>();
  return hud && hud->boardScreen && hud->CurrentScreen() == Ref<UiScreen>(hud->boardScreen);
}

void ScriptedPlayer::FollowHint(NavDirection direction) {
  // On a gamepad the stick goes the way the hint points, as its prompt shows.
  if (style.gamepad) {
    switch (direction) {
      case NavDirection::Left: return PullStick({-1, 0});
      case NavDirection::Right: return PullStick({1, 0});
      case NavDirection::Up: return PullStick({0, 1});
      case NavDirection::Down: return TiltStickDown();
      default: return;
    }
  }
  // Down leads from the lineup to the board: the arrow at the screen's lower edge goes there.
  if (direction == NavDirection::Down) {
    const auto hud = FindObjectOfType<HudNavigator>();
    const Ref<UiButton> arrow = hud && hud->navArrows ? hud->navArrows->arrows.Get(direction) : nullptr;
    if (arrow && arrow->GetGameObject()->ActiveInHierarchy()) return Click(arrow->GetTransform());
  }
  switch (direction) {
    case NavDirection::Left: return PressKey(Key::LeftArrow);
    case NavDirection::Right: return PressKey(Key::RightArrow);
    case NavDirection::Up: return PressKey(Key::UpArrow);
    case NavDirection::Down: return PressKey(Key::DownArrow);
    default: return;
  }
}

void ScriptedPlayer::LeaveHome(const HudNavigator& hud) {
  // The gamepad has no button for the arrow; the stick pushed right goes back.
  if (style.gamepad) return PullStick({1, 0});
  const Ref<UiButton> arrow = hud.navArrows ? hud.navArrows->arrows.Get(NavDirection::Right) : nullptr;
  if (arrow && arrow->GetGameObject()->ActiveInHierarchy() && IsReachable(arrow)) return Click(arrow->GetTransform());
  ChooseOnScreen();
}

void ScriptedPlayer::TiltStickDown() {
  constexpr float kFullTilt = -1;
  StopIfLeaving();
  if (Input::GamepadCount() == 0) Input::FeedGamepadConnected(true);
  Input::FeedGamepadAxis(GamepadAxis::LeftY, kFullTilt);
  Step(2);
  Input::FeedGamepadAxis(GamepadAxis::LeftY, 0);
  Step();
}

bool ScriptedPlayer::IsBusy() const {
  if (Scenes::ActiveName() == scene_names::kLoading) return true;
  // A track that waits for a stop holds the rest of the game still, but it is the player's turn.
  if (AwaitingTrack()) return false;
  if (!GameManager::HasInstance()) return true;
  if (ActionQueue::HasInstance() && ActionQueue::Instance()->IsBusy()) return true;
  const bool dialogue = DialogueManager::HasInstance() && DialogueManager::Instance()->IsBusy();
  return !dialogue && !GameManager::Instance()->CanInteract();
}

// A fight --------------------------------------------------------------------------------------------------------

std::optional<FightView> ScriptedPlayer::OpenFight() {
  if (const auto hud = FindObjectOfType<HudNavigator>();
      hud && hud->boardScreen && hud->CurrentScreen() == Ref<UiScreen>(hud->boardScreen)) {
    const Ref<BoardPointerController> screen = hud->boardScreen;
    return FightView{screen->lineup,  screen->board,      screen->entryList,          screen->endTurnProp,
                     screen->heldDie, screen->focusGroup, screen->IsBoardViewActive()};
  }
  // The tutorial fight has a screen of its own, without the run's bars.
  if (const auto navigator = FindObjectOfType<PlacementNavigator>();
      navigator && navigator->placementScreen &&
      navigator->CurrentScreen() == Ref<UiScreen>(navigator->placementScreen)) {
    const Ref<DiePlacementScreen> screen = navigator->placementScreen.As<DiePlacementScreen>();
    return FightView{screen->lineup,      screen->board,     screen->challenges,
                     screen->turnCounter, screen->heldActor, screen->focusGroup};
  }
  return std::nullopt;
}

void ScriptedPlayer::PlayFight(const FightView& fight) {
  const bool dithers = ++movesInTurn > kMostMovesInTurn;
  if (Traces() && ActionQueue::Instance()->Current()) {
    const auto current = ActionQueue::Instance()->Current();
    const GameAction& action = *current.Get();
    fmt::print(stderr, "  current action {} roots {}\n", TypeName(typeid(action)),
               ActionQueue::Instance()->Roots().Count());
  }
  if (Traces()) {
    fmt::print(stderr, "  fight: queue {} interact {} dialogue {} dice {} held {} turn {}\n",
               ActionQueue::Instance()->IsBusy(), GameManager::Instance()->CanInteract(),
               DialogueManager::Instance()->IsBusy(), fight.lineup->selectableDice.Count(),
               static_cast<bool>(fight.held), EncounterController::Instance()->turn);
  }
  if (!fight.held && LookAsideInFight()) return;
  if (!dithers && ClaimGoal(fight)) return;
  if (!dithers && UseConsumable(fight)) return;
  if (!dithers && PressSceneProp()) return;
  if (!dithers && ThrowDie(fight)) return;
  EndTurn(fight);
}

bool ScriptedPlayer::ClaimGoal(const FightView& fight) {
  // Cards that complete together are claimed as one, once every card of the group has its goal met.
  const auto ready = [](Ref<EntryEventView> view) { return view->active && view->goalMet; };
  const List<Ref<EntryEventView>> claimable = fight.goals->views.Where([&](Ref<EntryEventView> view) {
    return ready(view) && view->Current() && !view->Current()->altLayout &&
           (!view->Current()->completesTogether || view->Members().All(ready));
  });
  if (claimable.IsEmpty()) return false;
  // Where one throw meets several goals, which one is claimed first is a choice: a goal may close the others, or bring
  // the die it offers, so the player takes any of them by chance.
  const Ref<EntryEventView> slot =
      claimable.Count() == 1 ? claimable.First() : claimable[hands.Range(0, claimable.Count())];
  if (Traces()) fmt::print(stderr, "  claim goal {} of {}\n", slot->index, claimable.Count());
  LookAtScreen();
  // A stray click may have opened the book over the cards; a click on a card under it does nothing.
  if (!style.gamepad && !IsReachable(slot)) {
    DealWithCover(ScreenPointOf(slot));
    return true;
  }
  if (style.gamepad) {
    PressAction(static_cast<int>(InputActionId::FocusSection));
    SteerFocusTo(slot->GetTransform());
    PressAction(static_cast<int>(InputActionId::Submit));
  } else {
    Click(slot->GetTransform());
  }
  return true;
}

bool ScriptedPlayer::ThrowDie(const FightView& fight) {
  const List<Ref<DieActor>> dice =
      fight.lineup->selectableDice.Where([](Ref<DieActor> actor) { return actor->stateFlags.IsInteractive(); });
  const List<Ref<Cell>> empty = fight.board->cells.Where([](Ref<Cell> cell) { return cell->IsEmpty(); });
  // A pit in plain sight takes the die that lands in it, so the player throws there only when no other cell is free.
  const List<Ref<Cell>> clear = empty.Where([](Ref<Cell> cell) { return !HasPit(cell); });
  const List<Ref<Cell>>& cells = clear.IsEmpty() ? empty : clear;
  if (dice.IsEmpty() || cells.IsEmpty()) return false;
  const Ref<DieActor> die = dice[hands.Range(0, dice.Count())];
  const Ref<Cell> cell = cells[hands.Range(0, cells.Count())];
  if (Traces()) {
    const auto hit = EventSystem::Pick(ScreenPointOf(die));
    fmt::print(stderr, "  throw {} reach {} hit {} to {} reach {}\n", PathOf(die->GetTransform()), IsReachable(die),
               hit ? PathOf(hit->GetTransform()) : "none", cell->GetGameObject()->name, IsReachable(cell));
  }
  if (!style.gamepad && !IsReachable(die)) {
    DealWithCover(ScreenPointOf(die));
    return true;
  }
  if (style.gamepad) {
    // The tutorial run opens its fights on the lineup, and lets the focus onto the dice once the board is in view.
    if (!fight.boardInView) PullStick(Vec2{0, -1});
    PressAction(static_cast<int>(InputActionId::FocusLineup));
    SteerFocusTo(die->GetTransform());
    PressAction(static_cast<int>(InputActionId::Submit));
    Wait(kThinkingPause);
    SteerFocusTo(cell->GetTransform());
    PressAction(static_cast<int>(InputActionId::Submit));
  } else {
    if (fight.held != die) Click(die->GetTransform());
    Wait(kThinkingPause);
    Click(cell->GetTransform());
  }
  return true;
}

bool ScriptedPlayer::UseConsumable(const FightView& fight) {
  // Now and then the player reaches for what it carries beside the board, and aims it at a die or a cell.
  constexpr int kConsumableOdds = 4;
  if (!fight.board || !fight.boardInView || fight.held) return false;
  const List<Ref<SpriteBoardObject>> carried = fight.board->spriteObjects.Where([&](Ref<SpriteBoardObject> object) {
    return object && !object->used && !object->removed && object->GetGameObject()->ActiveInHierarchy() &&
           (style.gamepad || IsReachable(object));
  });
  if (carried.IsEmpty() || hands.Range(0, kConsumableOdds) != 0) return false;
  const Ref<SpriteBoardObject> consumable = carried[hands.Range(0, carried.Count())];
  const bool onDice = consumable->TargetsDice();
  const List<Ref<Cell>> targets =
      fight.board->cells.Where([&](Ref<Cell> cell) { return !onDice || static_cast<bool>(cell->occupant); });
  if (targets.IsEmpty()) return false;
  const Ref<Cell> cell = targets[hands.Range(0, targets.Count())];
  if (Traces()) fmt::print(stderr, "  use {} on {}\n", PathOf(consumable->GetTransform()), cell->GetGameObject()->name);
  if (style.gamepad) {
    // The second button takes the focus to the consumables; once one is taken up, the focus goes onto the cells.
    PressAction(static_cast<int>(InputActionId::Alternate));
    if (!SteerFocusTo(consumable->GetTransform())) {
      PressAction(static_cast<int>(InputActionId::Cancel));
      return false;
    }
    PressAction(static_cast<int>(InputActionId::Submit));
    Wait(kThinkingPause);
    SteerFocusTo(cell->GetTransform());
    PressAction(static_cast<int>(InputActionId::Submit));
  } else {
    Click(consumable->GetTransform());
    Wait(kThinkingPause);
    Click(onDice ? cell->occupant->GetTransform() : cell->GetTransform());
  }
  Wait(kAfterPress);
  return true;
}

bool ScriptedPlayer::PressSceneProp() {
  // The tokens that a destination's scene counts stand on props beside the board, which a curious player presses
  // now and then to read what they are for.
  constexpr int kPropOdds = 8;
  List<Ref<Component>> buttons;
  for (const Ref<SelectableScenePropA>& prop : FindObjectsOfType<SelectableScenePropA>()) buttons.Add(prop->button);
  for (const Ref<SelectableScenePropB>& prop : FindObjectsOfType<SelectableScenePropB>()) buttons.Add(prop->button);
  // The wheel's levers turn the cycle of kinds a step either way, for a coin: pulled once a level at most, so that
  // the coins are left for the shops.
  const Ref<RunManager> run = RunManager::Instance();
  const List<Ref<CycleWheelProp>> wheels = FindObjectsOfType<CycleWheelProp>();
  if (run->coins > 0 && run->level != leverPulledAtLevel) {
    for (const Ref<CycleWheelProp>& wheel : wheels) buttons.AddRange({wheel->backwardLever, wheel->forwardLever});
  }
  buttons = buttons.Where([&](Ref<Component> button) {
    return button && button->GetGameObject()->ActiveInHierarchy() && (style.gamepad || IsReachable(button));
  });
  if (buttons.IsEmpty() || hands.Range(0, kPropOdds) != 0) return false;
  const Ref<Component> button = buttons[hands.Range(0, buttons.Count())];
  if (button.Is<CycleWheelLever>()) leverPulledAtLevel = run->level;
  if (Traces()) fmt::print(stderr, "  press prop {}\n", PathOf(button->GetTransform()));
  if (style.gamepad) {
    // The scene's button hands the focus to its first prop, and the moves go on from there to the one chosen.
    PressAction(static_cast<int>(InputActionId::FocusScene));
    SteerFocusTo(button->GetTransform());
    PressAction(static_cast<int>(InputActionId::Submit));
  } else {
    Click(button->GetTransform());
  }
  Wait(kAfterPress);
  return true;
}

void ScriptedPlayer::DealWithCover(Vec2 point) {
  // Something lies over the board, such as a book or a card: a control of its own closes it, or else the key that
  // closes panels does.
  const Ref<GameObject> cover = EventSystem::Pick(point);
  // Nothing there: the view is still on its way.
  if (!cover) return Wait(kAfterPress);
  Ref<Transform> panel = cover ? cover->GetTransform() : nullptr;
  while (panel && panel->Parent() && panel->Parent()->Parent()) panel = panel->Parent();
  const List<Ref<Component>> controls = Clickables(/*withBars=*/true).Where([&](Ref<Component> control) {
    return panel && control->GetTransform()->IsChildOf(panel);
  });
  if (Traces()) fmt::print(stderr, "  cover {} with {} controls\n", panel ? PathOf(panel) : "none", controls.Count());
  // The book shuts by the cross in its corner, which anyone looks for first; its links only turn its pages.
  const auto hud = FindObjectOfType<HudNavigator>();
  const Ref<CodexPanel> book = hud && hud->codexLauncher ? hud->codexLauncher->codexPanel : nullptr;
  if (BookIsOpen() && book && book->closeButton && IsReachable(book->closeButton)) {
    Click(book->closeButton->GetTransform());
    return Wait(kAfterPress);
  }
  if (controls.IsEmpty() || hands.Range(0, 2) == 0) {
    if (Traces()) fmt::print(stderr, "  escape\n");
    PressKey(Key::Escape);
  } else {
    const Ref<Component> control = controls[hands.Range(0, controls.Count())];
    if (Traces()) fmt::print(stderr, "  click {}\n", PathOf(control->GetTransform()));
    Click(control->GetTransform());
  }
  Wait(kAfterPress);
}

Ref<FaceChoicePanel> ScriptedPlayer::OpenFaceChoice() {
  return FindObjectsOfType<FaceChoicePanel>().Find(
      [](Ref<FaceChoicePanel> panel) { return panel->GetGameObject()->ActiveInHierarchy(); });
}

void ScriptedPlayer::ChooseFace(Ref<FaceChoicePanel> panel) {
  const List<Ref<FaceChoiceButton>> faces = panel->buttons.Where([](Ref<FaceChoiceButton> face) {
    return face->GetGameObject()->ActiveInHierarchy() && !face->sealedMarker->ActiveSelf() && IsReachable(face);
  });
  if (style.gamepad || faces.IsEmpty()) {
    for (int move = hands.Range(0, 3); move > 0; --move) PressAction(static_cast<int>(InputActionId::Right));
    PressAction(static_cast<int>(InputActionId::Submit));
  } else {
    Click(faces[hands.Range(0, faces.Count())]->GetTransform());
  }
  Wait(kThinkingPause);
}

void ScriptedPlayer::EndTurn(const FightView& fight) {
  movesInTurn = 0;
  if (Traces()) fmt::print(stderr, "  end turn\n");
  if (style.gamepad) {
    PressAction(static_cast<int>(InputActionId::Confirm));
    return;
  }
  // On its way the pointer leaves any die whose card it opened by hovering.
  const Vec2 prop = ScreenPointOf(fight.endTurn);
  MoveMouse(prop);
  if (IsReachable(fight.endTurn)) {
    ClickAt(prop);
  } else if (fight.held) {
    // The card of a die that was picked up lies over the prop: the right button puts the die down and closes it.
    RightClickAt(ScreenPointOf(fight.board->GetTransform()));
  } else {
    DealWithCover(prop);
  }
}

bool ScriptedPlayer::PickUpStandingDie() {
  // The tutorial fight sets its first die on a stand of its own beside the board, and waits for it to be picked up.
  const auto tutorial = FindObjectOfType<EncounterTutorial>();
  const Ref<Transform> stand = tutorial ? tutorial->dieAnchor : nullptr;
  const Ref<DieActor> die = stand && stand->ChildCount() > 0 ? stand->GetChild(0)->GetComponent<DieActor>() : nullptr;
  if (!die) return false;
  if (Traces()) fmt::print(stderr, "  pick up the standing die\n");
  if (style.gamepad) {
    PressAction(static_cast<int>(InputActionId::FocusLineup));
    SteerFocusTo(die->GetTransform());
    PressAction(static_cast<int>(InputActionId::Submit));
  } else {
    Click(die->GetTransform());
  }
  Wait(kAfterPress);
  return true;
}

// Other screens ----------------------------------------------------------------------------------------------------

List<Ref<Component>> ScriptedPlayer::Clickables(bool withBars) const {
  List<Ref<Component>> found;
  // The room's keepsakes answer only while none is held up before them: behind a held one they are no way on, and
  // the room's many keepsakes, each tried in turn, once kept the player from putting the held one away for a minute.
  const auto inspector = FindObjectOfType<SceneObjectInspector>();
  const bool keepsakesAnswer = !inspector || inspector->InputEnabled();
  for (const Ref<Component>& component : World::FindOfType(&MayBeClickable, false, false)) {
    if (!IsClickable(component)) continue;
    if (component.Is<InspectableObject>() && !keepsakesAnswer) continue;
    // The engine button inside a game button, or inside a party die's card, is the same control; counted twice, the
    // cards drowned out the button that their pick brings up.
    if (component.Is<Selectable>() && (component->GetComponent<UiButton>() || component->GetComponent<HoldButton>() ||
                                       component->GetComponent<DieEntryCard>()))
      continue;
    const std::string caption = Caption(component);
    if (std::ranges::find(kShunnedKeys, caption) != std::end(kShunnedKeys)) continue;
    const std::string path = PathOf(component->GetTransform());
    if (!withBars && std::ranges::any_of(kShunnedObjects, [&](std::string_view part) { return Contains(path, part); }))
      continue;
    if (!IsReachable(component)) continue;
    found.Add(component);
  }
  return found;
}

bool ScriptedPlayer::TakeBackDearMark() {
  const auto hud = FindObjectOfType<HudNavigator>();
  if (!hud || !hud->dieChoiceScreen || hud->CurrentScreen() != Ref<UiScreen>(hud->dieChoiceScreen)) return false;
  const auto screen = hud->dieChoiceScreen.As<DieChoiceScreen>();
  const Ref<DieDraftPanel> draft = screen ? screen->draftPanel : nullptr;
  if (!draft || !draft->drawButton->GetGameObject()->ActiveInHierarchy()) return false;
  const List<Ref<DieCard>> marked = draft->cards.Where(
      [](Ref<DieCard> card) { return card->IsHighlighted() && card->button->GetGameObject()->ActiveInHierarchy(); });
  if (marked.Count() * DieDraftPanel::kMarkPrice <= RunManager::Instance()->coins) return false;
  const Ref<DieCard> card = marked[hands.Range(0, marked.Count())];
  if (Traces()) fmt::print(stderr, "  takes back the mark of {}\n", PathOf(card->GetTransform()));
  // By pad the submit on a blank card presses its mark, as a click on the mark does.
  if (style.gamepad) {
    if (!SteerFocusTo(card->GetTransform())) return false;
    PressAction(static_cast<int>(InputActionId::Submit));
  } else {
    Click(card->button->GetTransform());
  }
  Wait(kAfterPress);
  return true;
}

void ScriptedPlayer::ChooseOnScreen() {
  if (TakeBackDearMark()) return;
  if (Traces()) {
    fmt::print(stderr, "  choose on {}\n", Where());
    if (ActionQueue::HasInstance() && ActionQueue::Instance()->Current()) {
      const GameAction& action = *ActionQueue::Instance()->Current().Get();
      fmt::print(stderr, "  busy with {}: {}\n", TypeName(typeid(action)), action.Describe());
      for (const auto& panel : FindObjectsOfType<FaceChoicePanel>()) {
        for (const auto& button : panel->buttons) {
          const Vec2 at = ScreenPointOf(button);
          const auto hit = EventSystem::Pick(at);
          fmt::print(stderr, "  face button {} active {} at {},{} hit {}\n", PathOf(button->GetTransform()),
                     button->GetGameObject()->ActiveInHierarchy(), at.x, at.y,
                     hit ? PathOf(hit->GetTransform()) : "none");
        }
      }
    }
  }
  const std::string screen = Where();
  List<Ref<Component>> choices = Clickables();
  // In a run, what belongs to the open screen comes before the bars and panels around it.
  if (const auto hud = FindObjectOfType<HudNavigator>(); hud && hud->CurrentScreen()) {
    const Ref<Transform> open = hud->CurrentScreen()->GetTransform();
    const List<Ref<Component>> onScreen =
        choices.Where([&](Ref<Component> choice) { return choice->GetTransform()->IsChildOf(open); });
    if (!onScreen.IsEmpty()) choices = onScreen;
  }
  if (Scenes::ActiveName() == scene_names::kMainMenu) {
    for (std::string_view row : kMenuRows) {
      const List<Ref<Component>> rows = choices.Where([&](Ref<Component> choice) { return Caption(choice) == row; });
      if (!rows.IsEmpty()) {
        choices = rows;
        break;
      }
    }
  }
  if (choices.IsEmpty()) {
    Fumble();
    return;
  }
  // The least tried control comes first, so that every way on is tried in turn. A control that gives up what is
  // offered counts as tried a few times already, unless the player is of a mind to pass this time.
  const bool mayPass = hands.Range(0, kPassingOdds) == 0;
  const auto timesClicked = [&](Ref<Component> choice) {
    const auto entry = clicks.find(KeyOf(choice->GetTransform()));
    const int times = entry == clicks.end() ? 0 : entry->second;
    return GivesUp(choice) && !mayPass ? times + kTriesBeforePassing : times;
  };
  int fewest = std::numeric_limits<int>::max();
  for (const auto& choice : choices) fewest = std::min(fewest, timesClicked(choice));
  // Once every way on has been tried a few times, the one that leads on may lie under a die's card, which the pointer
  // puts away by passing over the dice and off them again.
  constexpr int kTriesBeforeLookingUnder = 3;
  if (fewest >= kTriesBeforeLookingUnder && !style.gamepad) {
    if (const auto covered = CoveredButton()) {
      if (Traces()) fmt::print(stderr, "  covered {}\n", PathOf(covered->GetTransform()));
      clicks.clear();
      for (const Ref<DieActor>& die : FindObjectsOfType<DieActor>()) {
        if (die->GetGameObject()->ActiveInHierarchy() && IsReachable(die)) MoveMouse(ScreenPointOf(die));
      }
      MoveMouse(ScreenPointOf(covered));
      return Wait(kAfterPress);
    }
  }
  const List<Ref<Component>> fresh =
      choices.Where([&](Ref<Component> choice) { return timesClicked(choice) == fewest; });
  const Ref<Component> choice = fresh[hands.Range(0, fresh.Count())];

  ++clicks[KeyOf(choice->GetTransform())];
  const Component& kind = *choice.Get();
  if (Traces())
    fmt::print(stderr, "[{}] {} click {} '{}' of {} ({})\n", Time::UnscaledNow(), screen,
               PathOf(choice->GetTransform()), Caption(choice), choices.Count(), TypeName(typeid(kind)));
  if (style.gamepad) {
    // Where the focus cannot be seen or cannot reach, the button that the control's prompt shows is pressed, and
    // failing a prompt the screen's own buttons are tried in turn.
    // The screen's own buttons are tried too when pressing the focused items has led nowhere for a while.
    constexpr int kMostFruitlessPresses = 6;
    // A control that came up or went away shows that the last press did something, even where the run has not moved
    // on: picking a die for a new gear brings up the button that gives it, and picking another takes it away again.
    // Taken for fruitless, those picks had the focus moved off each card before the press, so that the die that takes
    // the gear was seldom picked, and a gear that cannot be passed up held the run.
    if (choices.Count() != choicesSeen) fruitlessPresses = 0;
    choicesSeen = choices.Count();
    const bool steered = SteerFocusTo(choice->GetTransform());
    const bool fruitless = steered && ++fruitlessPresses > kMostFruitlessPresses;
    // What looks like the focus may be only the mouse's highlight, and a move brings out the real one.
    if (fruitless) PressAction(static_cast<int>(fruitlessPresses % 2 ? InputActionId::Right : InputActionId::Down));
    // The screen goes through its buttons by one count for all its choices, so that each try presses the next one.
    // A count for each choice kept in step with the others, as the least tried choice comes first, and so pressed
    // one button for a whole round of choices.
    const std::optional<InputActionId> prompted = steered ? std::nullopt : PromptedButton(choice);
    const InputActionId id = steered && !fruitless ? InputActionId::Submit
                             : prompted
                                 ? *prompted
                                 : kScreenButtons[screenButtonPresses++ % static_cast<int>(std::size(kScreenButtons))];
    if (choice.Is<HoldButton>()) {
      HoldAction(static_cast<int>(id), kHoldSeconds);
    } else {
      PressAction(static_cast<int>(id));
    }
  } else if (choice.Is<HoldButton>()) {
    HoldAt(ScreenPointOf(choice), kHoldSeconds);
  } else {
    Click(choice->GetTransform());
  }
  // Screens and menus animate after a press, and a second press during that would cut across the first.
  Wait(kAfterPress);
}

int ScriptedPlayer::TimesTried(Ref<Transform> control) const {
  const auto entry = clicks.find(KeyOf(control));
  return entry == clicks.end() ? 0 : entry->second;
}

bool ScriptedPlayer::ChooseUpgrade() {
  const auto hud = FindObjectOfType<HudNavigator>();
  if (!hud || !hud->dieUpgradeScreen || hud->CurrentScreen() != Ref<UiScreen>(hud->dieUpgradeScreen)) return false;
  const Ref<DieUpgradeFlowPanel> flow = hud->dieUpgradeScreen.As<DieUpgradeScreen>()->flowPanel;
  if (!flow) return false;
  if (flow->upgradePanel && flow->upgradePanel->GetGameObject()->ActiveInHierarchy())
    return ChooseUpgradeBranch(*flow->upgradePanel);
  if (flow->picker && flow->picker->GetGameObject()->ActiveInHierarchy()) return ChooseDieToUpgrade(*flow->picker);
  return false;
}

bool ScriptedPlayer::ChooseDieToUpgrade(const UpgradeDiePicker& picker) {
  // An upgrade that is too dear is passed up by the screen's own way out.
  if (!RunManager::Instance()->CanAffordUpgrade()) return false;
  const List<Ref<Die>>& roster = DiceInventory::Instance()->roster;
  // A die that was picked twice on this visit and led nowhere is left to the screen's other controls.
  List<Ref<UpgradeDieSlot>> open = picker.slots.Where([&](Ref<UpgradeDieSlot> slot) {
    return slot->die && slot->die->CanBeUpgraded() && !IsGeode(slot->die->definition) &&
           slot->GetGameObject()->ActiveInHierarchy() && (style.gamepad || IsReachable(slot)) &&
           TimesTried(slot->GetTransform()) < kTriesBeforePassing;
  });
  if (open.IsEmpty()) return false;
  // A curious player tries the die that joined last: the dice that have not been upgraded are ranked by when they
  // joined, and each weighs as the square of its rank, so that the dice the run set out with still get a share.
  open.SortBy([&](Ref<UpgradeDieSlot> slot) { return roster.IndexOf(slot->die); });
  int total = 0;
  for (int rank = 1; rank <= open.Count(); ++rank) total += rank * rank;
  int drawn = hands.Range(0, total);
  int index = 0;
  while (drawn >= (index + 1) * (index + 1)) drawn -= (index + 1) * (index + 1), ++index;
  const Ref<UpgradeDieSlot> slot = open[index];
  ++clicks[KeyOf(slot->GetTransform())];
  if (Traces()) fmt::print(stderr, "  upgrade {} of {}\n", slot->die->definition->name, open.Count());
  if (style.gamepad) {
    if (!SteerFocusTo(slot->GetTransform())) return false;
    PressAction(static_cast<int>(InputActionId::Submit));
  } else {
    Click(slot->GetTransform());
  }
  Wait(kAfterPress);
  return true;
}

bool ScriptedPlayer::ChooseUpgradeBranch(const DieUpgradePanel& panel) {
  // Either upgrade alike; a geode offers only one.
  List<Ref<UpgradeOptionPanel>> options;
  for (const Ref<UpgradeOptionPanel>& option : {panel.optionA, panel.optionB}) {
    if (option && option->GetGameObject()->ActiveInHierarchy() && (style.gamepad || IsReachable(option->holdButton)) &&
        TimesTried(option->holdButton->GetTransform()) < kTriesBeforePassing)
      options.Add(option);
  }
  // By mouse an upgrade card whose button lies off the screen cannot be taken; the trace says where it lies.
  if (Traces() && options.IsEmpty()) {
    for (const Ref<UpgradeOptionPanel>& option : {panel.optionA, panel.optionB}) {
      const Vec2 at = ScreenPointOf(option->holdButton);
      fmt::print(stderr, "  upgrade card out of reach at {},{}\n", at.x, at.y);
    }
  }
  if (options.IsEmpty()) return false;
  const Ref<UpgradeOptionPanel> option = options[hands.Range(0, options.Count())];
  ++clicks[KeyOf(option->holdButton->GetTransform())];
  if (Traces()) fmt::print(stderr, "  upgrade branch {} of {}\n", option == panel.optionA ? 1 : 2, options.Count());
  if (style.gamepad) {
    if (!SteerFocusTo(option->GetTransform())) return false;
    HoldAction(static_cast<int>(InputActionId::Submit), kHoldSeconds);
  } else {
    HoldAt(ScreenPointOf(option->holdButton), kHoldSeconds);
  }
  Wait(kAfterPress);
  return true;
}

Ref<Transform> ScriptedPlayer::FocusedItem() const {
  // The pause menu lies over every screen while it is open, and its buttons show the focus themselves.
  if (const auto pause = FindObjectOfType<PauseMenu>(); pause && pause->root->ActiveSelf()) {
    const Ref<Transform> menu = pause->root->GetTransform();
    const auto item = FindObjectsOfType<Selectable>().Find([&](Ref<Selectable> selectable) {
      return selectable->IsHighlighted() && selectable->GetGameObject()->ActiveInHierarchy() &&
             selectable->GetTransform()->IsChildOf(menu);
    });
    return item ? item->GetTransform() : nullptr;
  }
  if (const auto fight = OpenFight()) {
    const Ref<Component> current = fight->focusGroup ? fight->focusGroup->GetCurrent().As<Component>() : nullptr;
    if (current) return current->GetTransform();
  }
  List<Ref<Transform>> focused;
  // The home screen's party row shows the focus only on the die that it picks, which a tutorial may refuse.
  if (const auto hud = FindObjectOfType<HudNavigator>();
      hud && hud->homeScreen && hud->CurrentScreen() == Ref<UiScreen>(hud->homeScreen)) {
    const Ref<Component> current = hud->homeScreen->dicePanel->Selection()->GetCurrent().As<Component>();
    if (current) focused.Add(current->GetTransform());
  }
  // So do the cards of a draft, where the focus picks the card it lands on, and the party's dice below them, which
  // stand apart from the screen. The player heeds them while a tutorial points at a card; otherwise it tries the
  // screen's buttons there.
  if (const auto hud = FindObjectOfType<HudNavigator>();
      TutorialMarker() && hud && hud->dieChoiceScreen && hud->CurrentScreen() == Ref<UiScreen>(hud->dieChoiceScreen)) {
    const Ref<DieChoiceScreen> screen = hud->dieChoiceScreen.As<DieChoiceScreen>();
    for (const Ref<SelectionGroup>& group : {screen->draftPanel->selection, screen->lineup->selection}) {
      const Ref<Component> current = group ? group->GetCurrent().As<Component>() : nullptr;
      if (current) return current->GetTransform();
    }
  }
  // A story's choices show the focus only on a choice that can be taken, yet the focus also stops on those that
  // cannot. Unseen there, it was never steered, and the screen's buttons, tried in turn with one move down before
  // each, met the focus in step: with four choices the submit always fell on the same one that could not be taken.
  if (const auto hud = FindObjectOfType<HudNavigator>();
      hud && hud->offerScreen && hud->CurrentScreen() == Ref<UiScreen>(hud->offerScreen)) {
    const Ref<OfferFlowPanel> panel = hud->offerScreen.As<OfferScreen>()->panel;
    const Ref<Component> current =
        panel->IsInFollowUp() ? nullptr : panel->controller->GetSelection()->GetCurrent().As<Component>();
    if (current) return current->GetTransform();
  }
  // A dealer's rows stand in a panel beside the screen, and show the focus by a marker rather than a highlight.
  if (const auto hud = FindObjectOfType<HudNavigator>();
      hud && hud->characterDialogueScreen && hud->CurrentScreen() == Ref<UiScreen>(hud->characterDialogueScreen)) {
    for (const Ref<DealEntryRow>& row : hud->characterDialogueScreen->choicePanel->rows) {
      if (row->GetGameObject()->ActiveInHierarchy() && row->marker->ActiveSelf()) return row->GetTransform();
    }
  }
  for (const Ref<MenuRow>& row : FindObjectsOfType<MenuRow>()) {
    if (row->marker && row->marker->GetGameObject()->ActiveSelf()) focused.Add(row->GetTransform());
  }
  for (const Ref<ClickableMapMarker>& marker : FindObjectsOfType<ClickableMapMarker>()) {
    if (marker->focusObject && marker->focusObject->ActiveSelf()) focused.Add(marker->GetTransform());
  }
  // A relic card marks its icon while it has the focus. That comes before the highlights, which the mouse leaves too.
  for (const Ref<RelicOfferCard>& card : FindObjectsOfType<RelicOfferCard>()) {
    if (card->GetGameObject()->ActiveInHierarchy() && card->icon->markerB->ActiveSelf())
      focused.Add(card->GetTransform());
  }
  // A place in the party takes the highlight colour while it has the focus. The palette is looked up only for such a
  // place, since the start-up screens come before it.
  for (const Ref<DieSlotPanel>& slot : FindObjectsOfType<DieSlotPanel>()) {
    if (slot->GetGameObject()->ActiveInHierarchy() && !slot->tintedGraphics.IsEmpty() &&
        slot->tintedGraphics.First()->color == GameUtils::GetColorPalette()->dieSlotHighlightColor)
      focused.Add(slot->GetTransform());
  }
  // By pad, a control under the resting pointer is lit by the hover, which looks like the focus but takes no press:
  // taken for the focus, it would be steered to and pressed for ever.
  const Ref<GameObject> underPointer = style.gamepad ? EventSystem::Pick(Input::MousePosition()) : nullptr;
  for (const Ref<Selectable>& selectable : FindObjectsOfType<Selectable>()) {
    const bool hovered = underPointer && underPointer->GetTransform()->IsChildOf(selectable->GetTransform());
    if (selectable->IsHighlighted() && !hovered) focused.Add(selectable->GetTransform());
  }
  // An upgrade shows its frame while it has the focus.
  for (const Ref<UpgradeOptionPanel>& option : FindObjectsOfType<UpgradeOptionPanel>()) {
    if (option->GetGameObject()->ActiveInHierarchy() && option->tooltipObject->ActiveSelf())
      focused.Add(option->GetTransform());
  }
  // A screen that has closed may leave its highlight behind.
  if (const auto hud = FindObjectOfType<HudNavigator>(); hud && hud->CurrentScreen()) {
    const Ref<Transform> open = hud->CurrentScreen()->GetTransform();
    // Most of the run's cards and rows show the focus by a ring around them.
    for (const Ref<Image>& ring : FindObjectsOfType<Image>()) {
      if (ring->GetGameObject()->name == kFocusRingName && ring->GetGameObject()->ActiveInHierarchy())
        focused.Add(ring->GetTransform()->Parent());
    }
    if (const auto onScreen = focused.Find([&](Ref<Transform> item) { return item->IsChildOf(open); })) return onScreen;
    // The map's planets stand in the world rather than on its screen.
    if (hud->CurrentScreen() != Ref<UiScreen>(hud->runMapScreen)) return nullptr;
  }
  return focused.IsEmpty() ? nullptr : focused.First();
}

namespace {

/// The row of a marker on the map, counted from the start: the routes into a layer come before the layer's planets,
/// as the focus meets them when it moves down.
std::optional<int> MapRowOf(Ref<Transform> item) {
  const auto hud = FindObjectOfType<HudNavigator>();
  if (!hud || !hud->runMapScreen || hud->CurrentScreen() != Ref<UiScreen>(hud->runMapScreen)) return std::nullopt;
  if (const auto link = item->GetComponent<MapLinkMarker>()) return 2 * link->layer;
  const auto node = item->GetComponent<RunMapNode>();
  const int layer = node ? hud->runMapScreen->mapView->LayerOf(node) : -1;
  if (layer < 0) return std::nullopt;
  return 2 * layer + 1;
}

}  // namespace

bool ScriptedPlayer::SteerFocusTo(Ref<Transform> target) {
  constexpr int kMostSteps = 24;
  constexpr int kMostStillPresses = 2;
  List<Ref<Transform>> seen;
  for (int step = 0, still = 0; step < kMostSteps; ++step) {
    const Ref<Transform> focused = FocusedItem();
    if (Traces()) fmt::print(stderr, "  focus {} target {}\n", focused ? PathOf(focused) : "none", PathOf(target));
    // A focus that stays put, or comes round again to where it was, is not moving towards the target on that axis.
    const bool again = focused && seen.Contains(focused);
    if (again && ++still > kMostStillPresses) return false;
    if (!again) still = 0;
    if (focused) seen.Add(focused);
    // A screen may show no focus until a direction is pressed; failing that, the press goes to whatever it holds ready.
    if (!focused) {
      static constexpr InputActionId kWakingPresses[] = {InputActionId::Down, InputActionId::Right};
      if (step >= static_cast<int>(std::size(kWakingPresses))) return false;
      PressAction(static_cast<int>(kWakingPresses[step]));
      continue;
    }
    if (focused == target || focused->IsChildOf(target) || target->IsChildOf(focused)) return true;
    const Vec2 offset = ScreenPointOf(target) - ScreenPointOf(focused);
    bool across = std::abs(offset.x) > std::abs(offset.y);
    // The map's rows run aslant across the screen, so there the rows are counted rather than measured.
    const auto focusedRow = MapRowOf(focused), targetRow = MapRowOf(target);
    const bool rowsKnown = focusedRow && targetRow;
    if (rowsKnown) across = *focusedRow == *targetRow;
    // Screen points grow upwards. A move that fails leaves the focus, so the other axis is tried next time.
    if (still > 0) across = !across;
    InputActionId id = across ? (offset.x > 0 ? InputActionId::Right : InputActionId::Left)
                              : (offset.y > 0 ? InputActionId::Up : InputActionId::Down);
    if (!across && rowsKnown && *focusedRow != *targetRow)
      id = *targetRow > *focusedRow ? InputActionId::Down : InputActionId::Up;
    PressAction(static_cast<int>(id));
  }
  return false;
}

void ScriptedPlayer::Fumble() {
  using enum InputActionId;
  if (style.gamepad) {
    static constexpr InputActionId kPresses[] = {Left, Right, Up, Down, Submit, Submit, Confirm, Confirm, Cancel};
    PressAction(static_cast<int>(kPresses[hands.Range(0, static_cast<int>(std::size(kPresses)))]));
  } else {
    static constexpr Key kKeys[] = {Key::Space, Key::Enter, Key::Escape};
    PressKey(kKeys[hands.Range(0, static_cast<int>(std::size(kKeys)))]);
  }
}

void ScriptedPlayer::Monkey() {
  const Vec2 size{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  switch (hands.Range(0, 3)) {
    case 0: {
      const Vec2 at{hands.Range(0.f, size.x), hands.Range(0.f, size.y)};
      if (Traces()) {
        const auto hit = EventSystem::Pick(at);
        fmt::print(stderr, "  monkey click {}\n", hit ? PathOf(hit->GetTransform()) : "none");
      }
      ClickAt(at);
      break;
    }
    case 1: Fumble(); break;
    default: MoveMouse({hands.Range(0.f, size.x), hands.Range(0.f, size.y)});
  }
}

Ref<PathTrack> ScriptedPlayer::AwaitingTrack() {
  // The book keeps a still copy of the track for its pages, which never waits.
  return FindObjectsOfType<PathTrack>().Find(
      [](Ref<PathTrack> track) { return track->IsAwaitingMove() && track->GetGameObject()->ActiveInHierarchy(); });
}

bool ScriptedPlayer::PickStop() {
  const Ref<PathTrack> track = AwaitingTrack();
  if (!track) return false;
  const List<Ref<PathStopButton>> offered =
      track->stops.Where([](Ref<PathStopButton> stop) { return stop->IsReachable(); });
  if (offered.IsEmpty()) return false;
  // The run is saved as the track opens, so the place's own state is read back when the run is continued here.
  if (style.resume && stopsPicked != resumedAtStop && !RunManager::Instance()->isTutorial) {
    resumedAtStop = stopsPicked;
    QuitToMenu();
    return true;
  }
  ++stopsPicked;
  const int choice = hands.Range(0, offered.Count());
  if (style.gamepad) {
    // The track opens with no stop in focus; each press right moves the focus on to the next stop within reach.
    for (int move = 0; move <= choice; ++move) PressAction(static_cast<int>(InputActionId::Right));
    PressAction(static_cast<int>(InputActionId::Submit));
  } else {
    Click(offered[choice]->GetTransform());
  }
  Wait(kAfterPress);
  return true;
}

void ScriptedPlayer::PlayMap() {
  const Ref<RunMapView> view = FindObjectOfType<HudNavigator>()->runMapScreen->mapView;
  if (Traces())
    fmt::print(stderr, "map: enabled {} here {} travel {}\n", view->interactionEnabled,
               view->PositionNode() ? view->PositionNode()->outgoing.Count() : -1,
               view->infoPanel->travelButton->CanClick());
  if (!view->interactionEnabled) {
    if (++mapWaits > kMostWaits) ChooseOnScreen();
    return;
  }
  mapWaits = 0;
  if (style.resume && RunManager::Instance()->level != resumedAtLevel) return QuitAndContinue();
  if (MaybeWalkHomeByPad()) return;
  const Ref<UiButton> travel = view->infoPanel->travelButton;
  if (travel->CanClick() && (style.gamepad || IsReachable(travel))) {
    // The map has settled by the time a stop has been picked: what the player needed to see is looked at then.
    LookAtScreen();
    if (style.gamepad) {
      PressAction(static_cast<int>(InputActionId::Confirm));
    } else {
      Click(travel->GetTransform());
    }
    Wait(kAfterPress);
    return;
  }
  // A die's card, opened from the party below the map, may lie over the travel button: it is put away first.
  if (travel->CanClick()) return DealWithCover(ScreenPointOf(travel));
  const Ref<RunMapNode> here = view->PositionNode();
  List<Ref<RunMapNode>> next = view->nodes.Where([](Ref<RunMapNode> node) { return node->isReachable; });
  if (next.IsEmpty() && here) next = here->outgoing;
  if (next.IsEmpty()) return ChooseOnScreen();
  const Ref<RunMapNode> choice = next[hands.Range(0, next.Count())];
  if (!IsReachable(choice)) return LookAtMap();
  if (style.gamepad) {
    // The focus walks from planet to planet, and a submit shows what waits there; once that is a planet within reach,
    // its travel button shows, and the next look presses it.
    // Every other look steers to a chosen planet instead.
    static constexpr InputActionId kMoves[] = {InputActionId::Left, InputActionId::Right, InputActionId::Up,
                                               InputActionId::Down};
    if (++mapLooks % 2 == 0) {
      SteerFocusTo(choice->GetTransform());
    } else {
      PressAction(static_cast<int>(kMoves[hands.Range(0, static_cast<int>(std::size(kMoves)))]));
    }
    PressAction(static_cast<int>(InputActionId::Submit));
  } else {
    Click(choice->GetTransform());
  }
  Wait(kAfterPress);
}

void ScriptedPlayer::LookAtMap() {
  // The map may lie out of view behind the board; the arrow at the screen's edge brings it back.
  const auto arrows = Clickables(/*withBars=*/true).Where([](Ref<Component> choice) {
    return Contains(PathOf(choice->GetTransform()), "/Edge arrows/");
  });
  if (arrows.IsEmpty()) return ChooseOnScreen();
  Click(arrows[hands.Range(0, arrows.Count())]->GetTransform());
  Wait(kAfterPress);
}

void ScriptedPlayer::OpenPauseMenu() {
  // Escape puts an open die sheet away before it pauses, so a player with a sheet open presses it once more.
  static constexpr int kMostPresses = 3;
  const auto paused = [] {
    const auto pause = FindObjectOfType<PauseMenu>();
    return pause && pause->root->ActiveSelf();
  };
  for (int press = 0; press < kMostPresses && !paused(); ++press) {
    if (style.gamepad) {
      PressAction(static_cast<int>(InputActionId::Pause));
    } else {
      PressKey(Key::Escape);
    }
    Wait(kAfterPress);
  }
}

Ref<UiButton> ScriptedPlayer::PauseMenuButton(std::string_view caption) {
  return FindObjectsOfType<UiButton>().Find([caption](Ref<UiButton> button) {
    return button->CanClick() && Caption(button) == caption && IsReachable(button);
  });
}

void ScriptedPlayer::QuitByPauseMenu() {
  OpenPauseMenu();
  const Ref<UiButton> quit = PauseMenuButton(pause_texts::kQuitGame);
  if (!quit) return Log::Error("The pause menu offered no button that quits the game");
  if (!style.gamepad) {
    ClickAt(ScreenPointOf(quit->GetTransform()));
  } else if (SteerFocusTo(quit->GetTransform())) {
    PressAction(static_cast<int>(InputActionId::Submit));
  } else {
    return Log::Error("The pad's focus did not reach the pause menu's quit button");
  }
  Step();
  if (!Application::IsQuitRequested()) Log::Error("The pause menu's quit button did not quit the game");
}

void ScriptedPlayer::QuitAndContinue() {
  resumedAtLevel = RunManager::Instance()->level;
  const bool givesUp = MeansToGiveUpSavedRun(resumedAtLevel);
  QuitToMenu();
  if (givesUp) GiveUpSavedRun();
}

bool ScriptedPlayer::LeaveIsDue() const {
  return style.leaveAtLesson > 0 && !report.left && report.lessons >= style.leaveAtLesson;
}

void ScriptedPlayer::StopIfLeaving() const {
  // The hands stop before they press anything else, so that the lesson is left while it is out.
  if (LeaveIsDue()) throw Error("The player leaves");
}

bool ScriptedPlayer::Leave() {
  if (!report.left && !LeaveIsDue()) return false;
  if (!report.left && Traces()) fmt::print(stderr, "  leaving at lesson {}\n", report.lessons);
  report.left = true;
  if (style.leaveByClosing) {
    // On half the seeds by the pause menu's button that quits the game, by the pointer or the pad; on the others as
    // the window's close button does, where the game is told that it quits. No further frame runs. The guided
    // fight's scene opens the pause menu by the keyboard's Escape alone, which no pad button sends.
    const bool padPauses = !FindObjectOfType<PlacementNavigator>();
    if (seed % 2 == 1 && (!style.gamepad || padPauses)) QuitByPauseMenu();
    if (!Application::IsQuitRequested()) Application::Quit();
    Application::Run();
  } else {
    QuitToMenu();
  }
  return true;
}

void ScriptedPlayer::QuitToMenu() {
  OpenPauseMenu();
  const Ref<UiButton> quit = PauseMenuButton(pause_texts::kQuitToMainMenu);
  if (!quit) {
    // A page of options may have opened in its place; the way back leads to the menu's first page.
    if (const auto pause = FindObjectOfType<PauseMenu>(); pause && pause->root->ActiveSelf()) {
      if (style.gamepad) {
        PressAction(static_cast<int>(InputActionId::Cancel));
      } else {
        PressKey(Key::Escape);
      }
    }
    return Wait(kAfterPress);
  }
  if (style.gamepad) {
    SteerFocusTo(quit->GetTransform());
    PressAction(static_cast<int>(InputActionId::Submit));
  } else {
    Click(quit->GetTransform());
  }
  Wait(kAfterPress);
}

void ScriptedPlayer::MaybeShoot() {
  std::string screen = Where();
  // A dealer's deals come up a while after the dealer: they are a picture of their own.
  if (const auto hud = FindObjectOfType<HudNavigator>(); hud && hud->characterDialogueScreen) {
    const auto& rows = hud->characterDialogueScreen->choicePanel->rows;
    if (rows.Any([](Ref<DealEntryRow> row) { return row->GetGameObject()->ActiveInHierarchy(); })) screen += "-deals";
  }
  if (screen == lastShotScreen) return;
  lastShotScreen = screen;
  // The pause comes with or without a window, so that a run played for its pictures is the same run.
  Wait(kShotDelay);
  if (!window) return;
  const std::string name = fmt::format("{:03}-{}.png", ++shots, FileNameOf(screen));
  window->SaveScreenshot(Files::Combine(style.shotsFolder, name));
}

// What the player sees ---------------------------------------------------------------------------------------------

void ScriptedPlayer::Watch() {
  if (RunManager::HasInstance()) {
    const Ref<RunManager> run = RunManager::Instance();
    if (run != watchedRun) {
      watchedRun = run;
      run->runEnded.Add(Unowned([this](bool hasWon, bool) {
        runOver = true;
        won = hasWon;
        if (Scenes::ActiveName() == scene_names::kRun && !watchedRun->isTutorial) ordinaryRunOver = true;
        if (Traces())
          fmt::print(stderr, "  run over: won {} coins {} level {}\n", hasWon, watchedRun->coins, watchedRun->level);
      }));
    }
    highestLevel = std::max(highestLevel, run->level);
    if (run->destination) report.destination = run->destination->id;
    if (run->level != lastLevel) {
      lastLevel = run->level;
      levelStarted = Time::UnscaledNow();
    }
  }
  CountLesson();
  const std::string where = Where();
  LookAtLists(where);
  // A screen that comes up again is a new visit, whose controls are all untried, even if no choice was made between.
  if (where != clicksScreen) {
    clicks.clear();
    screenButtonPresses = 0;
    clicksScreen = where;
  }
  const std::uint64_t mark = ProgressMark(where);
  if (Traces() && mark != lastMark) fmt::print(stderr, "[{}] at {}\n", Time::UnscaledNow(), where);
  if (mark != lastMark) {
    lastMark = mark;
    fruitlessPresses = 0;
    lastProgress = Time::UnscaledNow();
  }
}

void ScriptedPlayer::CountLesson() {
  if (!GameManager::HasInstance()) return;
  // A message that opens over a marker belongs to the marker's lesson.
  Ref<Component> shown = TutorialMarker();
  if (!shown) shown = ListeningMessage();
  if (shown != lastLesson) ShowFirstSight();
  if (shown && shown != lastLesson) {
    ++report.lessons;
    lessonShownAt = report.frames;
    lessonLookedAt = false;
    if (Traces()) fmt::print(stderr, "  lesson {} at {}: {}\n", report.lessons, Where(), PathOf(shown->GetTransform()));
    NoteFirstSight();
  }
  lastLesson = shown;
  if (shown) LookAtLesson(/*acting=*/false);
}

void ScriptedPlayer::NoteFirstSight() {
  firstSight = std::make_unique<FirstSight>(FirstSight{report.lessons, Where(), LessonLayoutFaults(), std::nullopt});
  if (window) firstSight->picture = window->TakePicture();
}

void ScriptedPlayer::ShowFirstSight() {
  if (!firstSight || lessonLookedAt) return;
  const std::unique_ptr<FirstSight> seen = std::move(firstSight);
  for (const std::string& fault : seen->faults) Log::Error("Lesson {} at {}: {}", seen->lesson, seen->where, fault);
  if (!seen->picture) return;
  const std::string name = fmt::format("{:03}-lesson-{:02}-{}.png", ++shots, seen->lesson, FileNameOf(seen->where));
  DesktopBackend::SavePicture(*seen->picture, Files::Combine(style.shotsFolder, name));
}

void ScriptedPlayer::LookAtLesson(bool acting) {
  // Once the lesson's message has come in and its arrow has found its place, or as the player answers it.
  constexpr int kSettleFrames = 30;
  if (lessonLookedAt || !lastLesson || (!acting && report.frames - lessonShownAt < kSettleFrames)) return;
  // The pause menu lies over everything while it is open; the lesson is looked at once the game goes on.
  if (Time::Scale() == 0) return;
  lessonLookedAt = true;
  firstSight.reset();
  for (const std::string& fault : LessonLayoutFaults())
    Log::Error("Lesson {} at {}: {}", report.lessons, Where(), fault);
  if (!window) return;
  const std::string name = fmt::format("{:03}-lesson-{:02}-{}.png", ++shots, report.lessons, FileNameOf(Where()));
  window->SaveScreenshot(Files::Combine(style.shotsFolder, name));
}

void ScriptedPlayer::LookAtScreen() const {
  for (const std::string& fault : ScreenLayoutFaults()) Log::Error("At {}: {}", Where(), fault);
}

void ScriptedPlayer::LookAtLists(const std::string& where) {
  if (where != cutLinesScreen) {
    cutLinesFound.clear();
    cutLinesScreen = where;
  }
  // A list that comes to rest again and again, as its figures pop in, cuts the same line each time.
  for (const std::string& fault : cutLines.Look()) {
    if (cutLinesFound.insert(fault).second) Log::Error("At {}: {}", where, fault);
  }
}

void ScriptedPlayer::ShootVisit(std::string_view what) {
  if (!window) return;
  window->SaveScreenshot(Files::Combine(style.shotsFolder, fmt::format("{:03}-visit-{}.png", ++shots, what)));
}

void ScriptedPlayer::LookAtSpeech() {
  const Ref<Typewriter> words = DialogueManager::Instance()->left.typewriter;
  const std::string page = words ? words->GetLabel()->GetText() : std::string();
  // Each page once, as it is read; the speech on the other side speaks for a visitor and stays where it is.
  if (page.empty() || page == lastSpeech) return;
  lastSpeech = page;
  for (const std::string& fault : SpeechLayoutFaults()) Log::Error("Speech \"{}\" at {}: {}", page, Where(), fault);
  if (!window) return;
  const std::string name = fmt::format("{:03}-speech-{}.png", ++shots, FileNameOf(Where()));
  window->SaveScreenshot(Files::Combine(style.shotsFolder, name));
}

std::uint64_t ScriptedPlayer::ProgressMark(const std::string& where) const {
  std::uint64_t mark = std::hash<std::string>()(where);
  const auto mix = [&mark](std::uint64_t value) { mark = (mark ^ value) * kDigestPrime; };
  if (RunManager::HasInstance()) {
    const Ref<RunManager> run = RunManager::Instance();
    mix(static_cast<std::uint64_t>(run->level));
    mix(static_cast<std::uint64_t>(run->coins));
  }
  if (EncounterController::HasInstance()) mix(static_cast<std::uint64_t>(EncounterController::Instance()->turn));
  if (const auto fight = OpenFight(); fight && fight->board) {
    for (const Ref<Cell>& cell : fight->board->cells) mix(cell->IsEmpty() ? 1 : 2);
  }
  mix(runOver ? 1 : 0);
  return mark;
}

std::string ScriptedPlayer::Where() const {
  std::string where(Scenes::ActiveName());
  if (const auto hud = FindObjectOfType<HudNavigator>(); hud && hud->CurrentScreen()) {
    where += " " + hud->CurrentScreen()->GetGameObject()->name;
  } else if (const auto navigator = FindObjectOfType<PlacementNavigator>(); navigator && navigator->CurrentScreen()) {
    where += " " + navigator->CurrentScreen()->GetGameObject()->name;
  }
  return where;
}

}  // namespace pebblor
