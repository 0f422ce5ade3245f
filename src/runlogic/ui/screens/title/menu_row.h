#pragma once

#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class UiButton;

/// A line of the main menu, which narrows and shows its marker while it is highlighted.
class MenuRow : public UiPanel, public ISelectableItem {
 public:
  /// For the pointer: unlike the focus, it makes a sound.
  void Highlight();
  void Unhighlight() { SetSelected(false); }
  void SetSelected(bool selected) override;
  void Submit(bool) override {}

  Ref<Component> marker;
  Ref<Component> highlightBehaviour;
  Ref<RectTransform> stretch;
};

/// A line of the main menu that can be pressed.
class MenuRowButton final : public MenuRow {
 public:
  void SetScale(float scale) { CachedTransform()->SetLocalScale(Vec3(scale)); }
  void Submit(bool pressed) override;

  Ref<UiButton> button;
};

}  // namespace pebblor
