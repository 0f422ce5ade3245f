/*
 * Shows the run's statuses as a grid of icon slots, with the description of the chosen one.
 * Refresh sorts the statuses, picks one of the grids by their number and passes the slots it
 * filled to the selection group. A slot reports a press through the handler that Init points at
 * OnItemSelected, which keeps the selected look, the detail text and the group's current item in
 * step. Init must run before Refresh, since it creates the selection group.
 */
#include "runlogic/ui/screens/statuses/status_grid.h"

#include "engine/animation/feedback_player.h"
#include "engine/core/coroutine.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/items/status_effect_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/rules/statuses/status_effect.h"
#include "runlogic/run/run_status_list.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"

namespace pebblor {
namespace {

constexpr float kBadgeDelay = 0.5f;
constexpr int kFewestColumns = 2;

}  // namespace

void StatusSlot::Setup(Ref<StatusEffect> shown, int stacks) {
  status = shown;
  count = stacks;
  ShowBadge();
  // Kinds are taken to count from 1, so kind 1 enables frames[0] and kind 3 enables frames[2]. A
  // kind of 0 gives -1, which matches no frame and leaves them all off.
  const int frame = static_cast<int>(status->definition->kind) - 1;
  for (int i = 0; i < frames.Count(); ++i) frames[i]->SetEnabled(i == frame);
  icon->sprite = AssetLibrary::Instance()->GetSprite19(status->definition->group);
}

void StatusSlot::ShowBadge() {
  // A single stack carries no number: the badge appears from 2 on.
  badge->SetActive(count > 1);
  countLabel->SetText(std::to_string(count));
}

void StatusSlot::Clear() {
  SetActiveIfChanged(false);
  SetSelected(false);
  // OnItemSelected reads this null as a slot with nothing to show and ignores it.
  status = nullptr;
}

void StatusSlot::SetSelected(bool selected) {
  selectedLook->SetActive(selected);
  SetNormalVisible(!selected);
}

void StatusSlot::SetNormal() {
  SetSelected(false);
  effect->Reset();
}

void StatusSlot::SetNormalVisible(bool visible) { normalLook->SetActive(visible); }

void StatusSlot::HideFrames() {
  for (Ref<Component> frame : frames) frame->SetEnabled(false);
}

void StatusSlot::PlayPop() {
  // The target shrinks at once, so the icon is not seen at full size during the frame that
  // PopRoutine waits before it plays the effect.
  popTarget->SetLocalScale(kZero);
  CoroutineScheduler::RunCoroutine(CoroutineScheduler::CancelWith(PopRoutine(), GetGameObject()));
}

FloatCoroutine StatusSlot::PopRoutine() {
  // Setup may already have shown the badge, so it is hidden until the effect has had half a
  // second.
  badge->SetActive(false);
  co_yield CoroutineScheduler::kWaitForOneFrame;
  effect->Play();
  co_yield CoroutineScheduler::WaitForSeconds(kBadgeDelay);
  ShowPoppedBadge();
}

// Reads the count after the delay, so a Setup that came meanwhile decides whether the badge
// returns.
void StatusSlot::ShowPoppedBadge() {
  if (count <= 1) return badge->SetActive(false);
  // The effect may have left the badge at another size; the label is painted anew with its text.
  badge->GetTransform()->SetLocalScale(Vec3(1));
  badge->SetActive(true);
  countLabel->SetText(std::to_string(count));
}

void StatusSlot::ResetScale() { popTarget->SetLocalScale(Vec3(1)); }

void StatusSlot::Submit(bool pressed) {
  if (pressed) InvokeHandler();
}

void StatusSlot::OnSubmit() {
  const Ref<GameManager> game = GameManager::Instance();
  if (!game->tutorialRestricted || game->IsTutorialTarget(this)) InvokeHandler();
}

void StatusSlot::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) OnSubmit();
}

SelectionGroup::Items StatusGrid::Show(const List<Ref<StatusEffect>>& statuses,
                                       const List<Ref<StatusEffectDefinition>>& added) {
  // Clears every place first, so slots left from a longer list neither stay visible nor keep their
  // status.
  HideAll();
  SelectionGroup::Items shown;
  List<Ref<StatusSlot>> filled;
  // Stops at the shorter list: with 6 statuses and 4 entries, the last 2 get no slot.
  for (int i = 0; i < statuses.Count() && i < entries.Count(); ++i) {
    const Ref<StatusSlot> slot = entries[i]->Slot();
    entries[i]->SetActiveIfChanged(true);
    slot->SetActiveIfChanged(true);
    // A pop that was cut short can leave the target at zero scale, so the size is restored before
    // any new pop starts.
    slot->ResetScale();
    slot->Setup(statuses[i], statuses[i]->Stacks());
    filled.Add(slot);
    shown.Add(slot);
  }
  for (const Ref<StatusSlot>& slot : filled) {
    // Compares definitions, not status objects, so a status pops when its row is among the added
    // ones.
    if (added.Contains(slot->Status()->definition)) slot->PlayPop();
  }
  // Acts as a press on the last slot, so that status starts out chosen. The panel must have set
  // currentGrid by now, or OnItemSelected returns without doing anything.
  if (!filled.IsEmpty()) filled.Last()->InvokeHandler();
  RebuildLayout();
  return shown;
}

void StatusGrid::HideAll() {
  for (Ref<StatusGridEntry> entry : entries) {
    entry->SetActiveIfChanged(false);
    entry->Slot()->Clear();
  }
}

void StatusGrid::SetAllNormal() {
  for (Ref<StatusGridEntry> entry : entries) entry->Slot()->SetNormal();
}

void StatusGrid::SetHandler(StatusSlotHandler handler) {
  for (Ref<StatusGridEntry> entry : entries) entry->Slot()->SetHandler(handler);
}

void StatusGrid::SetNormalVisible(bool visible) {
  for (Ref<StatusGridEntry> entry : entries) entry->Slot()->SetNormalVisible(visible);
}

void StatusEffectListPanel::Init() {
  Reset();
  for (Ref<StatusGrid> grid : grids) {
    grid->SetHandler({this, &StatusEffectListPanel::OnItemSelected});
    grid->SetAllNormal();
  }
  selection = NewSelectionGroup({.secondFlag = false, .wrap = false});
}

// Works on the group that Init creates, so it must come after Init.
void StatusEffectListPanel::SetSelectionHandler(NavigateOutHandler handler) {
  selection->ReplaceHandlers(handler, {this, &StatusEffectListPanel::SetDetailVisible});
}

void StatusEffectListPanel::Reset() {
  // Without a grid, OnItemSelected ignores calls until Refresh picks one. The old cell keeps its
  // selected look for now; the next Show of its grid clears it.
  currentGrid = nullptr;
  currentCell = nullptr;
  for (Ref<StatusGrid> grid : grids) grid->SetActiveIfChanged(false);
  ShowDetail(nullptr);
}

void StatusEffectListPanel::Refresh(const List<Ref<StatusEffectDefinition>>& added) {
  Reset();
  List<Ref<StatusEffect>> statuses = RunStatusList::Instance()->statuses;
  SetActiveIfChanged(!statuses.IsEmpty());
  if (statuses.IsEmpty()) {
    selection->Clear();
    return;
  }
  statuses.SortBy([](Ref<StatusEffect> status) { return status->definition->kind; });
  // Up to 4 statuses take grid 0 with 2 columns, 5 to 9 take grid 1 with 3, and 10 or more take
  // grid 2 with 4.
  const int size = statuses.Count() <= 4 ? 0 : statuses.Count() <= 9 ? 1 : 2;
  currentGrid = grids[size];
  selection->SetColumns(kFewestColumns + size);
  currentGrid->SetActiveIfChanged(true);
  selection->SetItems(currentGrid->Show(statuses, added));
}

void StatusEffectListPanel::ShowDetail(Ref<StatusEffect> status) {
  detailObject->SetActive(static_cast<bool>(status));
  if (status)
    detailLabel->SetText(status->Description());
  else
    detailLabel->NotifyShown(false);
}

void StatusEffectListPanel::ExplainDetail(bool shown) {
  detailLabel->NotifyShown(shown && detailObject->ActiveInHierarchy());
}

void StatusEffectListPanel::SetActiveIfChanged(bool shown) {
  UiPanel::SetActiveIfChanged(shown);
  if (!shown) detailLabel->NotifyShown(false);
}

void StatusEffectListPanel::OnItemSelected(Ref<StatusSlot> slot, int) {
  // The pad's focus stays on the slot of a status that has gone, after its grid was put away: there is nothing to show.
  if (!currentGrid || (slot && !slot->Status())) return;
  // Choosing the same slot again skips this, so its look does not switch off and on.
  if (currentCell && currentCell != slot) currentCell->SetSelected(false);
  currentCell = slot;
  ShowDetail(slot ? slot->Status() : nullptr);
  // With a slot, all normal looks come on, and SetSelected below then turns off that of the chosen
  // one; in the other order it would show both looks. With a null slot, all normal looks go off.
  currentGrid->SetNormalVisible(static_cast<bool>(slot));
  if (!slot) return;
  slot->SetSelected(true);
  selection->SetCurrent(slot);
}

void StatusEffectListPanel::SetDetailVisible(Ref<SelectionGroup>, bool visible) { selectionMarker->SetActive(visible); }

}  // namespace pebblor
