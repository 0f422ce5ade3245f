/*
 * Brings the engine button's clicks and a focus group's submits together in Click, which raises
 * the handlers only if the button can be clicked. Initialize hooks up the engine button once, from
 * Awake or from the first handler added, whichever comes first.
 */
#include "runlogic/ui/framework/widgets/ui_button.h"

#include "engine/ui/button.h"

namespace pebblor {

void UiButton::Initialize() {
  if (initialised) return;
  SetEnabledMarker(true);
  initialised = true;
  clicked.Clear();
  button->onClick.Clear();
  button->onClick.Add({this, &UiButton::Click});
}

void UiButton::AddClickHandler(Callback<void()> handler) {
  // This has to come before the Add: the first Initialize clears the handlers, so one added
  // earlier would be lost when Awake ran.
  Initialize();
  clicked.Add(handler);
}

void UiButton::SetClickHandler(Callback<void()> handler) {
  ClearClickHandlers();
  AddClickHandler(handler);
}

// Click tests this itself because Submit and direct callers do not come through the engine button
// and its own interactable flag.
bool UiButton::CanClick() const { return CachedGameObject()->ActiveInHierarchy() && interactable && IsShown(); }

void UiButton::Click() {
  if (CanClick()) clicked.Raise();
}

void UiButton::RaiseSelectHandlers() {
  if (interactable && IsShown()) selected.Raise();
}

void UiButton::SetInteractable(bool value, bool hideLabelWhenDisabled) {
  interactable = value;
  if (disabledOverlay) disabledOverlay->SetActive(!interactable);
  if (label) label->SetActiveIfChanged(interactable || !hideLabelWhenDisabled);
  SetEnabledMarker(interactable);
  button->interactable = interactable;
}

void UiButton::SetEnabledMarker(bool on) {
  if (enabledMarker) enabledMarker->SetActive(on);
}

void UiButton::SetSelected(bool focused) {
  if (selectedMarker) selectedMarker->SetActive(focused);
  button->SetSelected(focused);
}

void UiButton::Submit(bool pressed) {
  if (pressed) Click();
}

}  // namespace pebblor
