/*
 * Moves a content rectangle so that an item comes to the window's start, or just far enough into
 * view. A click on an entry passes its target rectangle through the select callback to JumpTo,
 * which moves the content and then calls onJumped. BindEntries must run before SetItems, since it
 * creates the group that SetItems fills.
 */
#include "runlogic/ui/framework/widgets/scrolling_list.h"

#include "engine/ui/rect_transform.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/small_widgets.h"
#include "runlogic/ui/framework/widgets/ui_button.h"

namespace pebblor {

void ScrollingListEntry::Bind() { button->SetClickHandler({this, &ScrollingListEntry::Click}); }

void ScrollingListEntry::SetSelected(bool focused) { button->SetSelected(focused); }

void ScrollingListEntry::Submit(bool) { button->Click(); }

void ScrollingList::BindEntries() {
  for (const Ref<ScrollingListEntry> entry : entries) {
    entry->Bind();
    entry->SetSelectCallback({this, &ScrollingList::JumpTo});
  }
  group = NewSelectionGroup({});
}

void ScrollingList::SetItems(const List<Ref<UiPanel>>& panels) {
  group->ClearSelection();
  group->ResetToFirst();
  SelectionGroup::Items used;
  // There must be at least as many entries as panels. Entries beyond the last panel stay out of
  // the group but keep their earlier target.
  for (int i = 0; i < panels.Count(); ++i) {
    entries[i]->SetTargetRect(panels[i]->GetRectTransform());
    used.Add(entries[i]);
  }
  group->SetItems(used);
}

float ScrollingList::OffsetOf(Ref<RectTransform> item) const {
  return content->GetRect().Max().y - item->BoundsIn(content).Max().y;
}

void ScrollingList::JumpTo(Ref<RectTransform> item) {
  const Vec2 position = content->AnchoredPosition();
  const float left = item->BoundsIn(content).Min().x - content->GetRect().Min().x;
  content->SetAnchoredPosition(vertical ? Vec2{position.x, OffsetOf(item)} : Vec2{-left, position.y});
  onJumped(item);
}

void ScrollingList::ScrollTo(Ref<RectTransform> item) {
  if (!vertical) return;
  const float top = OffsetOf(item);
  const float bottom = top + item->Size().y;
  const float extent = content->Parent().As<RectTransform>()->Size().y;
  Vec2 position = content->AnchoredPosition();
  Log::Info("Scrolling to {} from {}..{}", top, position.y, position.y + extent);
  // For an item from 300 to 400 in a window of 250, an offset of 0 becomes 150, one of 350 becomes
  // 300, and one of 200 stays.
  if (position.y > top) {
    position.y = top;
  } else if (bottom > position.y + extent) {
    position.y = bottom - extent;
  }
  content->SetAnchoredPosition(position);
}

}  // namespace pebblor
