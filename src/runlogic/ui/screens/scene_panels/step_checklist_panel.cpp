/*
 * Keeps a checklist of steps, a counter and a message line, and sends tokens flying to the counter
 * or to a row. Reset ties the rows to the path table's steps, and the calls that take an order
 * then find their row through that step, doing nothing if there is none. SendTokens starts a
 * coroutine that spawns the tokens, each of which runs its own flight coroutine. On landing a
 * token calls back into the panel, which raises the counter only for tokens launched as counting.
 */
#include "runlogic/ui/screens/scene_panels/step_checklist_panel.h"

#include <algorithm>

#include "engine/animation/feedback_player.h"
#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/encounters/path_tables.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/ui/framework/widgets/localized_label.h"

namespace pebblor {
void FlyingToken::Launch(Ref<Transform> newTarget, float seconds, bool counts) {
  target = newTarget;
  durationSeconds = seconds;
  flag = counts;
  CoroutineScheduler::RunCoroutine(Flight());
}

FloatCoroutine FlyingToken::Flight() {
  // Both ends are read once, so the token flies to where the target stood at launch, even if the
  // target moves meanwhile.
  const Vec3 start = GetTransform()->Position();
  const Vec3 end = target->Position();
  elapsedSeconds = 0;
  co_yield CoroutineScheduler::kWaitForOneFrame;
  float share = 0;
  while (share < 1) {
    elapsedSeconds += CoroutineScheduler::DeltaTime();
    // The clamp ends the flight exactly on the end point. With a duration of 1 and frames of 0.4
    // seconds, the shares are 0.4, 0.8 and then 1 instead of 1.2.
    share = std::clamp(elapsedSeconds / durationSeconds, 0.0f, 1.0f);
    GetTransform()->SetPosition(start + share * (end - start));
    // The last step does not wait, so the landing below happens in the same frame as the arrival.
    if (share < 1) co_yield CoroutineScheduler::kWaitForOneFrame;
  }
  arrivedHandler(flag);
  // The target is checked again because it may have gone during the flight.
  if (target) target->GetGameObject()->SendMessage(&ITokenLandingHandler::OnTokenLanded);
  const std::string_view sound = flag ? kCountedSound : kUncountedSound;
  AudioManager::Instance()->PlaySound(AudioChannel::Effects, AssetLibrary::Instance()->GetRandomSound(sound),
                                      kSoundVolume);
  // Comes last, since the steps above still use the token's own fields.
  Destroy(GetGameObject());
}

void ChecklistRow::SetDone(bool done) {
  marked = done;
  doneObject->SetActive(done);
  activeObject->SetActive(false);
  // Only selects the feedback; it plays when PlayFeedback is called.
  currentFeedback = done ? doneFeedback : nullptr;
}

void ChecklistRow::SetActive(bool active) {
  marked = active;
  activeObject->SetActive(active);
  currentFeedback = active ? activeFeedback : nullptr;
}

void ChecklistRow::SetPassed(bool passed) {
  // The passed object is optional, unlike the done and active objects, which are used without a
  // check.
  if (passedObject) passedObject->SetActive(passed);
}

void ChecklistRow::Clear() {
  marked = false;
  activeObject->SetActive(false);
  doneObject->SetActive(false);
  SetPassed(false);
}

void ChecklistRow::StopFeedbacks() {
  doneFeedback->Stop();
  activeFeedback->Stop();
  currentFeedback = nullptr;
}

void ChecklistRow::PlayFeedback() {
  if (currentFeedback) currentFeedback->Play();
}

void StepChecklistPanel::Reset() {
  for (const Ref<ChecklistRow>& row : rows) row->Clear();
  count = 0;
  counterFeedback->Stop();
  messageFeedback->Stop();
  counterText->SetText(ToText(0));
  AssignSteps();
  // Clear leaves the feedbacks alone, so this second pass stops them and drops the selected one.
  for (const Ref<ChecklistRow>& row : rows) row->StopFeedbacks();
}

// Fills the rows from the top in ascending order of the steps, leaving no gap for skipped orders:
// with orders 1, 2, 3 and 4, order 4 gets the third row. There must be a row for each step that is
// not skipped.
void StepChecklistPanel::AssignSteps() {
  List<Ref<PathStep>> steps = PathTable3::Rows().steps.Rows();
  steps.Sort([](const Ref<PathStep>& a, const Ref<PathStep>& b) { return a->order < b->order; });
  int next = 0;
  for (const Ref<PathStep>& step : steps) {
    if (std::ranges::count(kSkippedOrders, step->order) > 0) continue;
    rows[next++]->step = step;
  }
}

// Rows without a step never match. The result is null for an unknown or skipped order, and callers
// must check it.
Ref<ChecklistRow> StepChecklistPanel::FindRow(int order) const {
  return rows.Find([order](const Ref<ChecklistRow>& row) { return row->step && row->step->order == order; });
}

void StepChecklistPanel::MarkDone(int order) {
  if (const Ref<ChecklistRow> row = FindRow(order)) row->SetDone(true);
}

void StepChecklistPanel::MarkActive(int order) {
  if (const Ref<ChecklistRow> row = FindRow(order)) row->SetActive(true);
}

void StepChecklistPanel::MarkPassed(int order) {
  if (const Ref<ChecklistRow> row = FindRow(order)) row->SetPassed(true);
}

// Takes back the active mark only; the done and passed objects keep their state, which Clear would
// switch off.
void StepChecklistPanel::ClearStep(int order) {
  const Ref<ChecklistRow> row = FindRow(order);
  if (!row) return;
  row->marked = false;
  row->activeObject->SetActive(false);
  row->currentFeedback = nullptr;
}

void StepChecklistPanel::ClearRows() {
  for (const Ref<ChecklistRow>& row : rows) row->Clear();
}

void StepChecklistPanel::SetCount(int value) {
  count = value;
  ShowCount();
}

void StepChecklistPanel::OnTokenArrived(bool counts) {
  if (!counts) return;
  ++count;
  ShowCount();
}

void StepChecklistPanel::ShowCount() {
  counterText->SetText(ToText(count));
  counterFeedback->Play();
}

void StepChecklistPanel::ShowMessage(Ref<UiText> text, int shownCount) {
  if (shownCount > 0) {
    messageLabel->SetKeyFormat(text->key, shownCount);
    messageFeedback->Play();
  } else {
    messageLabel->SetKey(text->key);
  }
}

void StepChecklistPanel::SendTokens(int order, int tokens, bool toCounter) {
  const Ref<ChecklistRow> row = FindRow(order);
  if (!row) return;
  const Vec3 rowPoint = row->GetTransform()->Position();
  const Vec3 counterPoint = counterAnchor->Position();
  // Doubles the way from the counter to the row: with the counter at x = 0 and the row at x = 100,
  // tokens start at x = 200. Those bound for the counter thus pass over the row.
  const Vec3 spawnPoint = counterPoint + 2.0f * (rowPoint - counterPoint);
  const Ref<Transform> target = toCounter ? counterAnchor : row->GetTransform();
  CoroutineScheduler::RunCoroutine(SpawnTokens(spawnPoint, target, tokens, toCounter));
}

// The arguments are taken by value because the coroutine goes on after SendTokens has returned.
FloatCoroutine StepChecklistPanel::SpawnTokens(Vec3 spawnPoint, Ref<Transform> target, int tokens, bool toCounter) {
  for (int i = 0; i < tokens; ++i) {
    const Ref<FlyingToken> token = Instantiate<FlyingToken>(tokenPrefab, GetTransform());
    token->GetTransform()->SetPosition(spawnPoint);
    token->GetTransform()->SetLocalRotation(kIdentity);
    token->GetGameObject()->SetActive(true);
    // Has to be set before the launch, as the flight calls it on landing.
    token->SetArrivedHandler({this, &StepChecklistPanel::OnTokenArrived});
    token->Launch(target, kTokenSeconds, toCounter);
    // The interval is shorter than a flight, so tokens overlap: three tokens start at about 0, 0.3
    // and 0.6 seconds, and the last lands at about 1.6.
    co_yield CoroutineScheduler::WaitForSeconds(kTokenInterval);
  }
}

}  // namespace pebblor
