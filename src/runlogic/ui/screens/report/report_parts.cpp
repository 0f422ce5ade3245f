/*
 * Reveals panels one after another, handles clicks and focus on single entries, and moves the
 * focus between the rows of a scrolling report. SetRows supplies the selection groups; HandleInput
 * scrolls or steers the current one, and OnGroupExit passes the focus to its neighbour.
 * currentGroup is null after SetRows until a move or FocusItem picks a group, and a group that is
 * replaced has its selection cleared first.
 */
#include "runlogic/ui/screens/report/report_parts.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/widgets/scrolling_list.h"
#include "runlogic/ui/screens/results/story_popup_panel.h"

namespace pebblor {
namespace {

// The list is taken by value, so the coroutine does not refer to a queue that its owner may clear
// during a wait. A null panel ends the whole reveal. The wait follows each panel, the last
// included: three panels at 0.2 seconds take about 0.6.
FloatCoroutine Reveal(List<Ref<UiPanel>> panels, float interval) {
  for (const Ref<UiPanel> panel : panels) {
    if (!panel) co_return;
    panel->SetShown(true);
    PlayEffect(sounds::kReveal);
    co_yield CoroutineScheduler::WaitForSeconds(interval);
  }
}

}  // namespace

CoroutineHandle RevealOneByOne(List<Ref<UiPanel>> panels, float interval) {
  return CoroutineScheduler::RunCoroutine(Reveal(panels, interval));
}

// UnlockChangeBar::FillRow switches an icon back on without touching its scale, so it stays unseen
// until the reveal.
void ShrinkAway(Ref<UiPanel> panel) {
  panel->GetRectTransform()->SetLocalScale(kZero);
  panel->SetActiveIfChanged(false);
}

// Passing the call on to the value lets a line stand with its caption alone after HideValue, until
// the reveal reaches it.
void LabelPairPanel::SetShown(bool show) {
  UiPanel::SetShown(show);
  value->SetShown(show);
}

void LabelPairPanel::HideValue() { value->SetActiveIfChanged(false); }

void LabelPairPanel::ShowVerdict(std::string_view key, bool good) {
  const Ref<ColorPalette> palette = GameUtils::GetColorPalette();
  value->SetKey(key);
  value->text->color = good ? palette->positiveTextColor : palette->negativeTextColor;
}

void FocusEntry::Click() {
  // While the game holds the player back, as a lesson does while its die's sheet is read, an entry does nothing, as
  // the other controls do.
  if (!MayUse(this)) return;
  // The sound comes before Activate, so an entry that should stay silent has to override Click
  // itself, as ConsumableEventEntry does.
  PlayEffect(sounds::kSelect);
  Activate();
}

void FocusEntry::SetSelected(bool focused) {
  selectionMarker->SetActive(focused);
  if (focused) onFocus(GetRectTransform());
}

void FocusEntry::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Click();
}

void ScrollingReport::SetRows(const List<Ref<SelectionGroup>>& rows) {
  if (currentGroup) currentGroup->ClearSelection();
  currentGroup = nullptr;
  // Empty rows are dropped so that a step up or down finds an entry to select: rows of 3, 0 and 2
  // entries leave two groups, one step apart.
  groups = rows.Where([](Ref<SelectionGroup> row) { return row->Count() > 0; });
  for (const Ref<SelectionGroup> group : groups) group->SetHandlers({this, &ScrollingReport::OnGroupExit}, nullptr);
  // A rebuild lays out what is inside the content and leaves the content where it is, so the top comes out the same
  // set before the rebuild or after; the run's result and the command's report share this one order.
  scrollingList->content->SetAnchoredPosition({0, 0});
  RebuildLayout(scrollingList->content);
}

bool ScrollingReport::HandleInput(InputActionId id, Vec2 value, bool pressed, float) {
  if (id == InputActionId::PrimaryStick) {
    Scroll(value);
    return true;
  }
  const bool isMove = DirectionOf(id) != NavDirection::None;
  if (!pressed || (!isMove && id != InputActionId::Submit)) return false;
  // Only a move picks the first group; a Submit with nothing focused does nothing, yet still
  // returns true.
  if (isMove && !currentGroup && !groups.IsEmpty()) currentGroup = groups.First();
  if (currentGroup) SteerFocus(currentGroup, id);
  return true;
}

void ScrollingReport::Scroll(Vec2 stick) {
  const Ref<RectTransform> content = scrollingList->content;
  // Scaling by the frame time keeps the speed independent of the frame rate: half a tilt over 0.02
  // seconds shifts the content by a hundredth of kScrollSpeed.
  content->SetAnchoredPosition(content->AnchoredPosition() - Vec2{0, stick.y * kScrollSpeed * Time::DeltaTime()});
}

void ScrollingReport::ScrollTo(Ref<RectTransform> entry) { scrollingList->ScrollTo(entry); }

void ScrollingReport::FocusItem(Ref<ISelectableItem> item) {
  const int index = groups.FindIndex([&](Ref<SelectionGroup> group) { return group->IndexOf(item) >= 0; });
  if (index < 0) return;
  if (currentGroup) currentGroup->ClearSelection();
  currentGroup = groups[index];
  currentGroup->SetCurrent(item);
  currentGroup->Focus();
}

void ScrollingReport::OnGroupExit(Ref<SelectionGroup> group, NavDirection direction) {
  if (direction != NavDirection::Down && direction != NavDirection::Up) return;
  const int target = groups.IndexOf(group) + (direction == NavDirection::Down ? 1 : -1);
  // At either end the focus stays where it is, because this check comes before the selection is
  // cleared: of three groups, Down from index 2 gives 3 and is refused.
  if (target < 0 || target >= groups.Count()) return;
  group->ClearSelection();
  currentGroup = groups[target];
  currentGroup->Select(0);
}

}  // namespace pebblor
