#pragma once

#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class RectTransform;
class SelectionGroup;
class UiButton;

/// A button that makes its list jump to the panel that it stands for.
class ScrollingListEntry : public UiPanel, public ISelectableItem {
 public:
  void Bind();
  void Click() { onSelect(targetRect); }
  Ref<RectTransform> GetTargetRect() const { return targetRect; }
  void SetTargetRect(Ref<RectTransform> rect) { targetRect = rect; }
  void SetSelectCallback(Callback<void(Ref<RectTransform>)> callback) { onSelect = callback; }
  void SetSelected(bool focused) override;
  void Submit(bool pressed) override;

  Ref<UiButton> button;
  Ref<RectTransform> targetRect;
  Callback<void(Ref<RectTransform>)> onSelect;
};

/// Moves a content behind the window that is its parent, so that an item of it can be seen.
class ScrollingList : public UiPanel {
 public:
  void BindEntries();
  /// Gives each panel the entry of its index.
  void SetItems(const List<Ref<UiPanel>>& panels);
  Ref<SelectionGroup> GetGroup() const { return group; }
  void SetJumpedCallback(Callback<void(Ref<RectTransform>)> callback) { onJumped = callback; }
  void SetContent(Ref<RectTransform> rect) { content = rect; }

  /// The content's offset at which the item's top meets the window's.
  float OffsetOf(Ref<RectTransform> item) const;
  /// Brings the item to the start of the window.
  void JumpTo(Ref<RectTransform> item);
  /// Moves no further than it must. Only a vertical list does this.
  void ScrollTo(Ref<RectTransform> item);

  List<Ref<ScrollingListEntry>> entries;
  bool vertical = true;
  Ref<RectTransform> content;
  Callback<void(Ref<RectTransform>)> onJumped;

 private:
  Ref<SelectionGroup> group;
};

}  // namespace pebblor
