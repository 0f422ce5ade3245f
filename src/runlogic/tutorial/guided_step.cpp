/*
 * Drives tutorial steps through flags on the game manager and through coroutines that poll once a
 * frame. A marker step calls `PointAtTarget`, which sets the allowed inputs, and then
 * `AwaitTargetUse`, which clears them when the marker is gone. A message step opens its panel,
 * turns the restriction on and polls until the panel stops listening. Because steps share these
 * flags, the restriction is lifted only after a look at the registered marker.
 */
#include "runlogic/tutorial/guided_step.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/prefab.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/ui/framework/tutorial_overlays.h"
#include "runlogic/ui/framework/world_marker.h"

namespace pebblor::guided_step {

CoroutineHandle Run(FloatCoroutine coroutine) {
  return CoroutineScheduler::RunCoroutineTagged(std::move(coroutine), kTag);
}

// The coroutine starts at once; the caller must `co_yield` the returned value, or it runs on
// without being waited for.
float Await(FloatCoroutine coroutine) { return CoroutineScheduler::WaitUntilDone(Run(std::move(coroutine))); }

void Lock() {
  const auto game = GameManager::Instance();
  game->tutorialSwallowAll = true;
  game->tutorialRestricted = true;
}

void Unlock() { GameManager::Instance()->tutorialSwallowAll = false; }

void SetRestriction(bool on) { GameManager::Instance()->tutorialRestricted = on; }

void LiftRestriction() {
  const auto game = GameManager::Instance();
  const Ref<WorldMarker> waiting = game->tutorialTarget;
  // This assigns rather than just clears: an active marker turns the restriction on even if it was
  // off, while a missing or inactive one turns it off.
  game->tutorialRestricted = waiting && waiting->GetGameObject()->ActiveSelf();
}

bool SayTutorialLine(std::string_view key, Callback<void()> onFinished) {
  const auto line = DialogueTable::GetTutorialText(key);
  if (!line) {
    Log::Warning("The guide has no line {}", key);
    // `onFinished` is not kept here, so a step that waits for it must check the result first.
    return false;
  }
  const auto request = New<SpeechRequest>(line->text);
  request->plainCallback = onFinished;
  DialogueManager::Instance()->Enqueue(request);
  return true;
}

bool DialogueIdle() {
  if (!DialogueManager::HasInstance()) return true;
  const auto dialogue = DialogueManager::Instance();
  return !dialogue->IsBusy() && dialogue->IsQueueEmpty();
}

FloatCoroutine WaitForDialogue() {
  while (!DialogueIdle()) co_yield CoroutineScheduler::kWaitForOneFrame;
}

FloatCoroutine WaitUntil(Callback<bool()> condition) {
  while (!condition()) co_yield CoroutineScheduler::kWaitForOneFrame;
}

FloatCoroutine WaitUntilOrTimeout(Callback<bool()> condition, float timeout) {
  float elapsed = 0;
  // The time is tested first, so a timeout of 0 ends without asking the condition. With a timeout
  // of 1 and frames of 0.4 seconds, the condition is asked at 0, 0.4 and 0.8; at 1.2 the wait just
  // ends.
  while (elapsed < timeout && !condition()) {
    co_yield CoroutineScheduler::kWaitForOneFrame;
    elapsed += Time::DeltaTime();
  }
}

FloatCoroutine WaitUntilFree() {
  const auto game = GameManager::Instance();
  while (!game->CanInteract() || game->tutorialRestricted) co_yield CoroutineScheduler::kWaitForOneFrame;
}

Ref<WorldMarker> PointAtTarget(std::string_view prefabName, Ref<RectTransform> canvasRoot,
                               const MarkerPlacement& placement) {
  const auto prefab = AssetLibrary::Instance()->GetPrefab(prefabName);
  // Returning here leaves the allowed inputs as they were.
  if (!prefab || !placement.target) return nullptr;
  const auto marker = Instantiate<WorldMarker>(prefab);
  marker->RefreshPrompt();
  if (placement.expectsObject) {
    marker->PointAtWithMode(placement.target, canvasRoot, placement.offset, placement.expected, placement.angle,
                            placement.uiLocal);
  } else {
    marker->PointAt(placement.target, canvasRoot, placement.offset, placement.expected, placement.angle);
  }
  marker->SetPromptAction(placement.prompt);
  AllowOnly(placement.allowedInputs, placement.navigation);
  return marker;
}

// A null marker ends the wait at once, and the inputs are still cleared.
FloatCoroutine AwaitTargetUse(Ref<WorldMarker> marker) {
  while (marker) co_yield CoroutineScheduler::kWaitForOneFrame;
  GameManager::Instance()->ClearAllowedInputs();
}

void OpenMessagePanel(Ref<TutorialMessagePanel> panel, bool amidPlay) {
  panel->amidPlay = amidPlay;
  panel->SetShown(true);
  panel->SetListening(true);
}

FloatCoroutine WaitWhileListening(Ref<TutorialMessagePanel> panel) {
  while (panel && panel->IsListening()) co_yield CoroutineScheduler::kWaitForOneFrame;
}

FloatCoroutine ShowMessagePanel(Ref<TutorialMessagePanel> panel, bool amidPlay) {
  // Opening comes first because it makes the panel listen; otherwise the loop below could end
  // immediately.
  OpenMessagePanel(panel, amidPlay);
  SetRestriction(true);
  while (panel && panel->IsListening()) co_yield CoroutineScheduler::kWaitForOneFrame;
  LiftRestriction();
}

void AllowOnly(const List<InputActionId>& ids, bool navigation) {
  const auto game = GameManager::Instance();
  // Clearing first means an empty list without navigation leaves no input allowed.
  game->ClearAllowedInputs();
  for (const InputActionId id : ids) game->AllowInput(id);
  if (navigation) game->AllowNavigationInputs();
}

}  // namespace pebblor::guided_step
