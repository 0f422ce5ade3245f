#include "runlogic/framework/game_manager.h"

#include <utility>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_pipeline.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text_label.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/data/config/ui_configs.h"
#include "runlogic/data/progress/perk_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/devtools/log_viewer/log_viewer.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/platform/display_settings.h"
#include "runlogic/platform/web_api.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/camera/camera_rig.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/save/game_options.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/save/sections/unlock_records.h"
#include "runlogic/ui/framework/tutorial_panels.h"
#include "runlogic/ui/framework/world_marker.h"

namespace pebblor {
namespace {

constexpr float kStartUpLogDelay = 2;
constexpr float kSilentDecibels = -80;
constexpr char kVersionKey[] = "PauseVersion";
/// The version's words until the texts are read, as in a scene that starts before them.
constexpr char kVersionBeforeTexts[] = "Version {0}";
constexpr int kStandardRenderer = 0;
constexpr int kPresentationRenderer = 1;
constexpr int kLowQuality = 0;
constexpr int kMediumQuality = 1;
constexpr int kHighQuality = 2;

constexpr std::pair<std::string_view, bool FeatureFlags::*> kFlagsByPerk[] = {
    {feature_perks::kCoinPerNode, &FeatureFlags::coinPerNode},
    {feature_perks::kShopDiscount, &FeatureFlags::shopDiscount},
    {feature_perks::kExtraStartCoins, &FeatureFlags::extraStartCoins},
    {feature_perks::kGearSlotOpen, &FeatureFlags::gearSlotOpen},
    {feature_perks::kDraftButton, &FeatureFlags::draftButtonUnlocked},
    {feature_perks::kShopSaleSlot, &FeatureFlags::shopSaleSlot},
    {feature_perks::kExtraPick, &FeatureFlags::extraPick},
    {feature_perks::kShopReroll, &FeatureFlags::shopReroll},
    {feature_perks::kStartConsumable, &FeatureFlags::startConsumable},
    {feature_perks::kUpgradesEnabled, &FeatureFlags::upgradesEnabled},
    {feature_perks::kWiderSpread, &FeatureFlags::widerSpread},
    {feature_perks::kSpecialShop, &FeatureFlags::specialShop},
    {feature_perks::kEscalation, &FeatureFlags::escalationFeature},
    {feature_perks::kFasterWork, &FeatureFlags::fasterWork},
    {feature_perks::kHardMode, &FeatureFlags::hardMode},
    {feature_perks::kLongerWork, &FeatureFlags::longerWork},
    {feature_perks::kWidestSpread, &FeatureFlags::widestSpread},
};

/// A press that asks for something, rather than one that only moves the focus.
bool IsDeliberatePress(InputActionId id) {
  using enum InputActionId;
  switch (id) {
    case None:
    case Up:
    case Down:
    case Left:
    case Right:
    case StickLeft:
    case StickRight:
    case StickUp:
    case StickDown:
    case FocusSection:
    case FocusLineup:
    case FocusScene: return false;
    default: return true;
  }
}

void LogPipeline() { Log::Debug("Render pipeline: {}", RenderPipeline::Current()->name); }

void SelectCameraRenderer(int index) {
  const auto rig = FindObjectOfType<CameraRig>();
  if (!rig) return;
  rig->camera->rendererIndex = index;
  LogPipeline();
}

}  // namespace

void GameManager::Awake() {
  KeepAcrossScenes(GetGameObject());
  noSave = false;
  if (const auto viewer = FindObjectOfType<LogViewer>()) Destroy(viewer->GetGameObject());
  Invoke({this, &GameManager::LogStartUp}, kStartUpLogDelay);
  SetOverlayVisible(false);
  UseStandardPipelinesWhereUnset();
  // Asking for the instance registers the first manager there is.
  Instance();
  SaveManager::RemoveDrafts();
  ReloadOptions();
}

void GameManager::Start() { SaveManager::CheckIdentity(); }

void GameManager::Update() {
  playClock += Time::UnscaledDeltaTime();
  AnswerHeldBackClick();
}

void GameManager::OnApplicationQuit() { SaveManager::FinishPendingWrites(); }

void GameManager::UseStandardPipelinesWhereUnset() {
  if (!lowQualityPipeline) lowQualityPipeline = RenderPipeline::Standard(kLowQuality);
  if (!mediumQualityPipeline) mediumQualityPipeline = RenderPipeline::Standard(kMediumQuality);
  if (!highQualityPipeline) highQualityPipeline = RenderPipeline::Standard(kHighQuality);
  if (!rendererData) rendererData = highQualityPipeline->renderers[kStandardRenderer];
}

void GameManager::LogStartUp() {
  Log::Debug("Pebblor {} keeps its saves in {}", Application::Version(), SaveManager::FolderPath());
}

void GameManager::ResetInteraction() {
  sceneBusy = false;
  dialogueShowing = false;
  interactionEnabled = true;
  overlayBlocking = false;
  outcomePending = false;
  // A tutorial step that was cut short must not leave the next run deaf or gated.
  tutorialRestricted = false;
  tutorialSwallowAll = false;
  ClearTutorialTarget();
  heldBackClick.reset();
}

bool GameManager::IsInputIdAllowed(InputActionId id) const {
  return !tutorialRestricted && (requiredInputId == InputActionId::None || requiredInputId == id);
}

bool GameManager::IsInputAllowed(InputActionId id) const { return allowedInputIds.Contains(id); }

void GameManager::AllowInput(InputActionId id) { allowedInputIds.AddUnique(id); }

void GameManager::AllowNavigationInputs() {
  allowedInputIds.AddRange({InputActionId::Left, InputActionId::Right, InputActionId::Down, InputActionId::Up});
}

void GameManager::ClearAllowedInputs() { allowedInputIds.Clear(); }

void GameManager::SetTutorialTarget(Ref<WorldMarker> pointer) {
  tutorialRestricted = static_cast<bool>(pointer);
  tutorialTarget = pointer ? pointer : nullptr;
}

void GameManager::ClearTutorialTarget() { SetTutorialTarget(nullptr); }

bool GameManager::IsTutorialTarget(Ref<Object> element) {
  if (!tutorialRestricted) return true;
  if (tutorialTarget && tutorialTarget->expectedElement == element) return ConsumeTutorialTarget();
  RefuseTutorialElement(element);
  return false;
}

bool GameManager::IsTutorialTargetObject(Ref<Object> object) {
  if (!tutorialRestricted) return true;
  if (tutorialTarget && tutorialTarget->expectedObject == object) return ConsumeTutorialTarget();
  RefuseTutorialElement(object);
  return false;
}

bool GameManager::GateLetsBy(Ref<GameObject> element) const {
  if (!tutorialRestricted) return true;
  const Ref<WorldMarker> marker = tutorialTarget;
  return marker && marker->Marks(element);
}

bool GameManager::LetsThrowOnto(Ref<GameObject> cell) const {
  if (!tutorialRestricted || tutorialTarget) return GateLetsBy(cell);
  return FindObjectsOfType<TutorialMessagePanel>().Any([](const auto& each) { return each->LetsThrowsBy(); });
}

void GameManager::RefuseTutorialElement(Ref<Object> element) {
  // A message that let a click by as it came up holds the gate again by the time a button takes the click.
  if (!tutorialTarget) {
    for (const Ref<TutorialMessagePanel>& message : FindObjectsOfType<TutorialMessagePanel>()) {
      if (message->RefusePassedPress()) return;
    }
  }
  // Moving the focus across other elements on the way to the marked one is no mistake, and neither is an element
  // that the game asks about by itself.
  if (InputManager::HasInstance() && IsDeliberatePress(InputManager::Instance()->OfferedPress())) {
    NoteRefusedElement(element);
    ShowTutorialRefusal();
  }
}

void GameManager::RefusePointerPressBesideTarget() {
  // While the guide talks a click moves the words on, and a click on the marked element lands when the button comes up.
  if (!tutorialRestricted || tutorialSwallowAll || dialogueShowing || !tutorialTarget) return;
  const Ref<GameObject> picked = EventSystem::Pick(Input::MousePosition());
  // A message that is up takes the click and goes away, as it asks: that is no mistake.
  const auto message = picked ? picked->GetComponentInParent<TutorialMessagePanel>() : nullptr;
  if (message && message->IsListening()) return;
  if (tutorialTarget->Marks(picked) || tutorialTarget->LeavesFree(picked)) return;
  NoteRefusedElement(picked);
  ShowTutorialRefusal();
}

void GameManager::NoteRefusedElement(Ref<Object> element) {
  refusedElement = element;
  ++refusedElementCount;
}

void GameManager::ShowTutorialRefusal() {
  // Only where the tutorial is what holds the player back: not in a paused game, nor while nothing may be used.
  if (!tutorialRestricted || !tutorialTarget || !CanInteract() || Time::Scale() == 0) return;
  if (tutorialTarget->GetGameObject()->ActiveInHierarchy()) tutorialTarget->Pulse();
  SoundTutorialRefusal();
}

void GameManager::SoundTutorialRefusal() {
  // A swell alone is easily missed by a player whose eyes are on what they clicked, so the refusal is heard as well;
  // once for a press, though both the marker and a message may answer it.
  if (std::exchange(lastRefusalFrame, Time::FrameCount()) == Time::FrameCount()) return;
  PlayEffect(sounds::kRefusal);
}

bool GameManager::ConsumeTutorialTarget() {
  if (!tutorialTarget->GetGameObject()->ActiveSelf()) return false;
  tutorialTarget->Remove();
  // A click held back for this marker that reached it after all, as its button came up, is answered.
  heldBackClick.reset();
  return true;
}

void GameManager::HoldBackClick() {
  const Ref<GameObject> picked = EventSystem::Pick(Input::MousePosition());
  // A click that only puts the guide's words away, on nothing that takes clicks, leaves the click held before it in
  // its place: the player chose that one, such as the Conjurer's card clicked as the words before these faded. Kept
  // so, it is passed on if the next arrow marks it, and otherwise dropped as this click would have been, with no
  // refusal owed for a press made before the words that came between.
  // The words count as up while they fade: where frames come slowly the fade lasts seconds, and a click on the
  // fading words was taken for one of its own and dropped the card clicked before it.
  const bool wordsUp = dialogueShowing || (DialogueManager::HasInstance() && DialogueManager::Instance()->IsBusy());
  const bool onlyPutsWordsAway = wordsUp && !EventSystem::TakesClicks(picked);
  if (heldBackClick && onlyPutsWordsAway && EventSystem::TakesClicks(heldBackClick->picked)) {
    heldBackClick->refused = false;
    return;
  }
  // A click on a message puts it away, which is what the message asks for.
  const bool onAMessage = picked && picked->GetComponentInParent<TutorialMessagePanel>();
  heldBackClick = HeldBackClick{.picked = picked,
                                .madeAt = Time::UnscaledNow(),
                                .frame = Time::FrameCount(),
                                .refused = !dialogueShowing && CanInteract() && !onAMessage};
}

void GameManager::CarryOutHeldBackClick(int pressFrame, bool awaitsMarker) {
  if (!heldBackClick || heldBackClick->frame != pressFrame) return;
  // Sent through the open gate before the marker came, the click would leave the marker waiting for what is done.
  heldBackClick->carryOut = !awaitsMarker;
  // The wait runs from the release, which the message waited for.
  heldBackClick->madeAt = Time::UnscaledNow();
}

void GameManager::AnswerHeldBackClick() {
  if (!heldBackClick) return;
  const Ref<WorldMarker> marker = tutorialTarget;
  const bool markerReady = marker && marker->GetGameObject()->ActiveSelf() && CanInteract() && !tutorialSwallowAll;
  // A click to carry out needs no marker: it goes as soon as the gate stands open.
  const bool gateOpen = heldBackClick->carryOut && !tutorialRestricted && CanInteract() && !tutorialSwallowAll;
  // The wait runs once the guide's words have gone: their fade takes frames, and where frames come slowly it outlasted
  // the wait, so that the click that put the words away over the Conjurer's card went unanswered. Nor does it run
  // while a lesson holds everything back as it gets ready to speak, as at the journey's end while its cards come in.
  const bool wordsToCome =
      tutorialSwallowAll || (DialogueManager::HasInstance() && DialogueManager::Instance()->IsBusy());
  if (!markerReady && !gateOpen && wordsToCome) {
    heldBackClick->madeAt = Time::UnscaledNow();
    return;
  }
  const bool tooLate = Time::UnscaledNow() - heldBackClick->madeAt > kHeldClickSeconds;
  if (!markerReady && !gateOpen && !tooLate) return;
  const HeldBackClick click = *std::exchange(heldBackClick, std::nullopt);
  const bool letBy = click.picked && (gateOpen || (markerReady && marker->Marks(click.picked)));
  if (letBy && EventSystem::SendClick(click.picked)) return;
  // A message that held the click back has shown its refusal already.
  if (!click.refused || lastRefusalFrame >= click.frame) return;
  if (markerReady) return ShowTutorialRefusal();
  // A message that came up after the click, as one that puts the die in hand back does, is what held it: the sign is
  // shown on it, for a sound alone goes unheard where there is none.
  const auto listening = [](const Ref<TutorialMessagePanel>& each) { return each->IsListening(); };
  if (const auto message = FindObjectsOfType<TutorialMessagePanel>().Find(listening))
    return message->ShowRefusedPress();
  SoundTutorialRefusal();
}

void GameManager::SetOverlayVisible(bool visible) {
  if (loadingOverlay) loadingOverlay->SetActive(visible);
}

void GameManager::SetCurrentSave(Ref<SaveData> save, int slot) {
  options->lastSlot = slot;
  currentSave = save;
  RefreshLastRunRecord();
  SaveGameOptions();
}

void GameManager::ReloadCurrentSave() {
  currentSave = SaveManager::LoadSlot();
  RefreshLastRunRecord();
}

void GameManager::RefreshLastRunRecord() {
  const auto& history = currentSave->runHistory;
  lastRunRecord = history.IsEmpty() ? nullptr : history.Last();
}

void GameManager::ReloadOptions() { options = SaveManager::LoadGameOptions(); }

void GameManager::SaveGameOptions() { SaveManager::SaveGameOptions(options); }

void GameManager::ReloadLanguageLabel() {
  DisplaySettings::Instance()->Apply();
  WordVersionLabel();
}

void GameManager::WordVersionLabel() {
  if (!versionLabel) return;
  const Ref<UiText> words = UiTextTable::Get(kVersionKey);
  versionLabel->SetText(
      FormatText(words ? words->text : kVersionBeforeTexts, ConfigAsset::Load<LabelTextConfig>()->text));
}

void GameManager::ResetFeatureFlags() {
  ResetFeatureFlagsKeepMode();
  gameMode = GameMode::Standard;
}

void GameManager::ResetFeatureFlagsKeepMode() {
  slotCount = kDefaultSlotCount;
  diceSlotCount = kCompactDiceSlotCount;
  // Every flag starts afresh, the shop's discount too: a perk of one profile must not carry over to another profile
  // that is loaded later in the same session.
  features = {};
}

void GameManager::SetCompactDiceMode() {
  diceSlotCount = kCompactDiceSlotCount;
  gameMode = GameMode::Standard;
}

void GameManager::SetWideDiceMode() {
  diceSlotCount = kWideDiceSlotCount;
  gameMode = GameMode::Standard;
}

void GameManager::ApplyUnlocks(Ref<UnlockRecords> records) {
  const auto owns = [&](std::string_view perk) { return records->GetValue(PerkTable::Get(perk)); };
  ResetFeatureFlags();
  if (owns(feature_perks::kThirdSlot)) slotCount = kExtendedSlotCount;
  for (const auto& [perk, flag] : kFlagsByPerk) features.*flag = owns(perk);
}

void GameManager::EnterPresentationMode() {
  ResetInteraction();
  presentationMode = true;
  SelectCameraRenderer(kPresentationRenderer);
}

void GameManager::EnterStandardMode() {
  ResetInteraction();
  presentationMode = false;
  const List<Ref<RenderPipeline>> byQuality{lowQualityPipeline, mediumQualityPipeline, highQualityPipeline};
  if (const int level = RenderPipeline::QualityLevel(); byQuality.HasIndex(level)) {
    RenderPipeline::SetCurrent(byQuality[level]);
  }
  LogPipeline();
  SelectCameraRenderer(kStandardRenderer);
}

void GameManager::EndRun(bool won, bool discard) {
  if (!won) CommandQueue::FinishLostRun();
  AudioManager::Instance()->SetMusicLayerLevels(kSilentDecibels, kSilentDecibels);
  ResetInteraction();
  const Ref<RunRecord> record = SaveManager::BuildRunRecord();
  record->won = won;
  if (!discard && currentSave) RecordFinishedRun(record);
  SaveManager::ClearSavedRun();
}

void GameManager::RecordFinishedRun(Ref<RunRecord> record) {
  if (record->won && !presentationMode) currentSave->RecordWin();
  currentSave->runHistory.Add(record);
  StartCoroutine(WebApi::SendRunReport(record));
  ++currentSave->runNumber;
}

}  // namespace pebblor
