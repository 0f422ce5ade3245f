/*
 * Opens and closes two views over the HUD, the book and the path track, and keeps them in step
 * with the run. Entering a place builds its track and the foe's page, and a change of the choice
 * variable marks a section as news, which the next opening shows first. Both views share the open
 * flag and the input listener. The lock tells them apart: it is set only with the track and holds
 * off Close until a stop is chosen or ForceClose is called.
 */
#include "runlogic/ui/screens/codex/codex_launcher.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "runlogic/data/texts/codex_table.h"
#include "runlogic/encounter/battle_scene_controller.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/following.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/scenes/gauge_scene_controller.h"
#include "runlogic/ui/framework/scenes/quota_scene_controller.h"
#include "runlogic/ui/framework/scenes/wheel_scene_controller.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/codex/codex_pages.h"
#include "runlogic/ui/screens/codex/codex_panel.h"
#include "runlogic/ui/screens/codex/twist_icon_bar.h"
#include "runlogic/ui/screens/path_track/path_track.h"

namespace pebblor {

// The two actions differ: a press of the button runs the first, a click on the twists beside it
// the second, which CodexLauncher binds to OpenAtDefault.
void TextListAdapter::Bind(Callback<void()> press, Callback<void()> entry) {
  pressAction = press;
  twistList->SetClickAction(entry);
}

void TextListAdapter::Init() { prompt->SetAction(InputActionId::ToggleCodex); }

void TextListAdapter::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Press();
}

// Clicks and CodexLauncher::PressButton both end here, so the checks hold for each: no press while
// the game refuses interaction, and in a restricted tutorial only when this button is the target.
void TextListAdapter::Press() {
  const Ref<GameManager> game = GameManager::Instance();
  if (!game->CanInteract()) return;
  if (game->tutorialRestricted && !game->IsTutorialTarget(this)) return;
  pressAction();
}

void TextListAdapter::SetMarker(bool on) { animator->SetBool(kMarkerParameter, on); }

void TextListAdapter::SetVisible(bool visible) {
  firstVisual->SetActive(visible);
  secondVisual->SetActive(visible);
}

void TextListAdapter::MarkActiveTwists() { twistList->RefreshActive(); }
void TextListAdapter::RefreshTwists() { twistList->Refresh(); }
void TextListAdapter::SetPromptIconEnabled(bool enable) { prompt->SetIconEnabled(enable); }

void CodexLauncher::Init() {
  codexPanel->Init();
  Close();
  codexPanel->SetCloseAction({this, &CodexLauncher::Close});
  Subscribe();
  button->Bind({this, &CodexLauncher::Open}, {this, &CodexLauncher::OpenAtDefault});
  button->Init();
  // The lambda reads pauseHandler at the click, so SetPauseHandler may also be called after Init.
  if (trackPauseButton) trackPauseButton->SetClickHandler({this, [this] { pauseHandler(); }});
}

void CodexLauncher::SetOpen(bool isOpen) {
  open = isOpen;
  openChanged.Raise(open);
}

// Does nothing while either view is open, so the book cannot replace a waiting track. What shows
// first is decided in this order: a section with news, the twists if atDefault is set, then the
// section read last.
void CodexLauncher::OpenWith(bool atDefault) {
  if (open) return;
  InputManager::Instance()->AddListener(this);
  SetOpen(true);
  button->SetVisible(false);
  codexView->SetActive(true);
  trackView->SetActive(false);
  // News lasts for one opening: the marker goes out and the category returns to None, so the next
  // opening goes by atDefault again.
  if (pendingCategory != CodexCategory::None) {
    codexPanel->SelectCategory(pendingCategory);
    button->SetMarker(false);
    pendingCategory = CodexCategory::None;
  } else if (atDefault) {
    codexPanel->SelectCategory(CodexCategory::Twists);
  } else {
    codexPanel->SelectCurrentOrDefault();
  }
  openedCallback();
  PlayEffect(sounds::kCodexClick);
}

// An open book is closed first, which takes this object off the input listeners before it is added
// again; subscribers of openChanged then hear false and after it true. The lock is set before
// SetOpen, so they already find IsLocked true.
void CodexLauncher::OpenTrackView() {
  if (open && !locked) CloseSteps();
  InputManager::Instance()->AddListener(this);
  locked = true;
  SetOpen(true);
  trackView->SetActive(true);
  button->SetVisible(false);
  codexView->SetActive(false);
  openedCallback();
  PlayEffect(sounds::kCodexClick);
}

// Closes whichever view is showing without asking about the lock. That decision belongs to Close
// and ForceClose.
void CodexLauncher::CloseSteps() {
  PlayEffect(sounds::kClose);
  SetOpen(false);
  button->SetVisible(true);
  codexView->SetActive(false);
  trackView->SetActive(false);
  if (InputManager::HasInstance()) InputManager::Instance()->RemoveListener(this);
}

void CodexLauncher::Close() {
  if (!locked) CloseSteps();
}

void CodexLauncher::ForceClose() {
  CloseSteps();
  // Left set, the lock would keep the book from ever closing again, as after a run given up with the track open.
  locked = false;
}

// The handler runs while the track is still open and locked. The lock has to go before Close,
// which would otherwise return at once and leave the track up.
void CodexLauncher::OnStopChosen(Ref<PathStopButton> stop) {
  stopHandler(stop);
  locked = false;
  Close();
}

void CodexLauncher::SelectCategory(CodexCategory category) { codexPanel->SelectCategory(category); }

// Only one section can wait: a second call before the next opening replaces the first.
void CodexLauncher::SetPendingCategory(CodexCategory category) {
  pendingCategory = category;
  button->SetMarker(true);
}

void CodexLauncher::ShowPageFor(Ref<PlaceDefinition> place, AssetKind kind) {
  // Before the first map there is no place, and only the destinations have books.
  if (place && CodexTable::Get(place, codex_keys::kHeaderKey)) codexPanel->Open(place, static_cast<int>(kind));
}

void CodexLauncher::RefreshPage() { codexPanel->Refresh(); }
void CodexLauncher::PressButton() { button->Press(); }
void CodexLauncher::SetPromptIconEnabled(bool enable) { button->SetPromptIconEnabled(enable); }

void CodexLauncher::SubscribeOpenChanged(CodexOpenChangedHandler handler) {
  if (handler) openChanged.Add(handler);
}

void CodexLauncher::UnsubscribeOpenChanged(CodexOpenChangedHandler handler) {
  if (handler) openChanged.Remove(handler);
}

void CodexLauncher::Subscribe() {
  if (subscribed) return;
  subscribed = true;
  if (RunManager::HasInstance()) {
    const Ref<RunManager> run = RunManager::Instance();
    run->sceneSetupStarting.Add({this, &CodexLauncher::OnPlaceEntered});
    run->variableChanged.Add({this, &CodexLauncher::OnVariableChanged});
    run->runStateReset.Add({this, &CodexLauncher::OnRunReset});
  }
  if (EncounterController::HasInstance()) {
    EncounterController::Instance()->encounterStarted.Add({this, &CodexLauncher::OnEncounterStarted});
  }
}

// Mirrors Subscribe handler for handler, so an event added there needs its removal here. It also
// runs from OnDestroy, when a manager may already be gone, hence the tests.
void CodexLauncher::Unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  if (RunManager::HasInstance()) {
    const Ref<RunManager> run = RunManager::Instance();
    run->sceneSetupStarting.Remove({this, &CodexLauncher::OnPlaceEntered});
    run->variableChanged.Remove({this, &CodexLauncher::OnVariableChanged});
    run->runStateReset.Remove({this, &CodexLauncher::OnRunReset});
  }
  if (EncounterController::HasInstance()) {
    EncounterController::Instance()->encounterStarted.Remove({this, &CodexLauncher::OnEncounterStarted});
  }
}

void CodexLauncher::OnPlaceEntered(AssetKind kind, bool) {
  BuildTrack(kind);
  AttachPlacePage(kind);
}

// The scene controller receives the track before Init and before the callbacks are set, so it must
// not count on either at that moment. Without a prefab nothing is handed over and pathTrack keeps
// its value.
void CodexLauncher::BuildTrack(AssetKind kind) {
  const Ref<Prefab> prefab = AssetLibrary::Instance()->GetPrefabByKind(kind);
  if (!prefab) return Log::Warning("No path track for the place kind {}", static_cast<int>(kind));
  pathTrack = Instantiate<PathTrack>(prefab, trackParent);
  const Ref<Transform> transform = pathTrack->GetTransform();
  transform->SetParent(trackParent, /*keepWorldPose=*/false);
  transform->SetLocalPosition({0, 0, 0});
  transform->SetLocalRotation(kIdentity);
  transform->SetLocalScale(Vec3(1));
  HandTrackToScene(kind);
  pathTrack->Init();
  pathTrack->SetCallbacks({this, &CodexLauncher::OnStopChosen}, {this, &CodexLauncher::OpenTrackView});
  pathTrack->GetRectTransform()->SetSizeDelta({0, 0});
}

// The controllers are taken without a HasInstance test, so the one for the kind must exist by the
// time the place is entered. Kinds without a case hand the track to nobody.
void CodexLauncher::HandTrackToScene(AssetKind kind) {
  switch (kind) {
    case AssetKind::Battle: BattleSceneController::Instance()->pathTrack = pathTrack; break;
    case AssetKind::SceneC: SceneControllerC::Instance()->SetPathTrack(pathTrack); break;
    case AssetKind::SceneA: SceneControllerA::Instance()->SetPathTrack(pathTrack); break;
    case AssetKind::SceneB: SceneControllerB::Instance()->SetPathTrack(pathTrack); break;
    default: break;
  }
}

// Only SceneA picks its page by the run's choice: with the variable at 2 it asks for number 2,
// while the other kinds ask for number 0.
void CodexLauncher::AttachPlacePage(AssetKind kind) {
  const int notice = kind == AssetKind::SceneA ? CodexChoiceValue(kNoticeVariable) : 0;
  const Ref<Prefab> prefab = AssetLibrary::Instance()->GetPrefabByKindAndNumber(kind, notice);
  if (!prefab) return Log::Warning("No codex page for the place kind {}", static_cast<int>(kind));
  codexPanel->AttachExtraPage(Instantiate<CodexExtraPage>(prefab, codexPanel->extraPageAnchor));
  codexPanel->Refresh();
}

// The value passed in is not used; the choice is read back from the run. At 0 there is no news. 1
// announces the first option and 2 the second, and any other value only refreshes the panel.
void CodexLauncher::OnVariableChanged(const std::string& key, int) {
  if (key != kNoticeVariable) return;
  const int value = CodexChoiceValue(kNoticeVariable);
  if (value == 0) return;
  codexPanel->Refresh();
  if (value == 1) SetPendingCategory(CodexCategory::FirstChoice);
  if (value == 2) SetPendingCategory(CodexCategory::SecondChoice);
}

void CodexLauncher::OnRunReset() { button->RefreshTwists(); }

void CodexLauncher::OnEncounterStarted(Ref<EncounterRecord>) { button->MarkActiveTwists(); }

// While the track is locked, Back and Pause return false and the rest returns true, including
// Cancel, whose Close then does nothing. With the book open, a pressed Back or Cancel closes it
// and other input goes to the panel.
bool CodexLauncher::OnInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  if (pressed && id == InputActionId::Back) {
    if (locked) return false;
    Close();
    return true;
  }
  if (pressed && id == InputActionId::Cancel) {
    Close();
    return true;
  }
  if (locked) return id != InputActionId::Back && id != InputActionId::Pause;
  return codexPanel->HandleInput(id, value, pressed, amount);
}

}  // namespace pebblor
