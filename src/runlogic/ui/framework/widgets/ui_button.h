#pragma once

#include "engine/core/event.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/widgets/captioned_panel.h"

namespace pebblor {

class Button;

/// A button that the pointer clicks and a focus group highlights and submits. Its label and markers are optional.
class UiButton : public CaptionedPanel, public ISelectableItem {
 public:
  void Awake() override { Initialize(); }
  /// Takes over the engine button's click. Only the first call does anything.
  void Initialize();

  void AddClickHandler(Callback<void()> handler);
  /// Makes it the only one.
  void SetClickHandler(Callback<void()> handler);
  void ClearClickHandlers() { clicked.Clear(); }
  void AddSelectHandler(Callback<void()> handler) { selected.Add(handler); }

  bool CanClick() const;
  void Click();
  void RaiseSelectHandlers();

  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value, bool hideLabelWhenDisabled = false);
  void SetEnabledMarker(bool on);

  void SetSelected(bool focused) override;
  void Submit(bool pressed) override;

  Ref<Button> button;
  Ref<GameObject> disabledOverlay;
  Ref<GameObject> enabledMarker;
  Ref<GameObject> selectedMarker;

 private:
  Event<void()> clicked;
  Event<void()> selected;
  bool interactable = true;
  bool initialised = false;
};

}  // namespace pebblor
