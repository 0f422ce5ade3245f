#pragma once

#include <string_view>

#include "engine/ui/pointer_events.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/nav_direction.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/screens/hub/hub_page.h"

namespace pebblor {

class LocalizedLabel;
class RectTransform;
class ScrollingList;
class SelectionGroup;

/// Shows the panels in turn, each with its animation and a sound, and waits `interval` seconds after each.
CoroutineHandle RevealOneByOne(List<Ref<UiPanel>> panels, float interval);
/// Switches a panel off at scale zero, from which its animation will grow it.
void ShrinkAway(Ref<UiPanel> panel);

/// A caption and a value. The value can be kept back until the pair is shown.
class LabelPairPanel : public UiPanel {
 public:
  void SetShown(bool show) override;
  void HideValue();
  /// The value is a text of the interface, in the colour of good or of bad news.
  void ShowVerdict(std::string_view key, bool good);

  Ref<LocalizedLabel> caption;
  Ref<LocalizedLabel> value;
};

/// An entry of a scrolling report, which asks to be scrolled into view when it takes the focus.
class FocusEntry : public UiPanel, public ISelectableItem, public IPointerClickHandler {
 public:
  virtual void HideMarkers() { selectionMarker->SetActive(false); }
  /// Activates the entry, unless a tutorial points elsewhere or the player may not act now.
  virtual void Click();

  void SetSelected(bool focused) override;
  void Submit(bool) override { Click(); }
  void OnPointerClick(PointerEvent& event) override;

  Ref<GameObject> selectionMarker;
  HubEntryHandler onFocus;

 protected:
  virtual void Activate() {}
};

/// A scrolling page whose entries stand in rows. Up and down move the focus from row to row, and the stick scrolls.
class ScrollingReport : public UiPanel {
 public:
  /// In canvas units a second.
  static constexpr float kScrollSpeed = 800;

  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  void Scroll(Vec2 stick);
  void ScrollTo(Ref<RectTransform> entry);
  /// Does nothing for an item that is in none of the rows.
  void FocusItem(Ref<ISelectableItem> item);
  /// Takes these rows, but for the empty ones, without focusing any, and scrolls to the top.
  void SetRows(const List<Ref<SelectionGroup>>& rows);

  Ref<ScrollingList> scrollingList;

 private:
  void OnGroupExit(Ref<SelectionGroup> group, NavDirection direction);

  List<Ref<SelectionGroup>> groups;
  Ref<SelectionGroup> currentGroup;
};

}  // namespace pebblor
