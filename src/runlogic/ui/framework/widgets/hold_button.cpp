#include "runlogic/ui/framework/widgets/hold_button.h"

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/ui/framework/widgets/ui_button.h"

namespace pebblor {

void HoldButton::Update() {
  // A press made while speech or a lesson still held the controls starts its hold once they let go, if the button is
  // still held down: the player who presses as the guide's line fades would otherwise lose the press.
  if (pressedWhileLocked && !IsLockedOut()) {
    pressedWhileLocked = false;
    Press();
  }
  if (!requireHold || !holding) return;
  elapsed += Time::DeltaTime();
  fill->SetFillAmount(holdDuration > 0 ? elapsed / holdDuration : 1);
  PlaceFillEdge(fill->GetRectTransform()->SizeDelta().y * fill->FillAmount());
  if (elapsed < holdDuration) return;
  CancelHold();
  onCompleted();
}

void HoldButton::OnPointerDown(PointerEvent& event) {
  if (!event.used) Press();
}

void HoldButton::SetRequireHold(bool require) {
  requireHold = require;
  if (hint) hint->SetActive(requireHold);
}

void HoldButton::SetCallbacks(Callback<void()> pressStart, Callback<void()> cancel) {
  onPressStart = pressStart;
  onCancel = cancel;
}

void HoldButton::Press() {
  if (IsLockedOut()) {
    pressedWhileLocked = requireHold;
    return;
  }
  if (!requireHold) {
    CancelHold();
    if (!instantTarget) return;
    onHoldState(false);
    instantTarget->Click();
    return;
  }
  if (hint) hint->SetActive(false);
  holding = true;
  if (fillEdge) fillEdge->SetEnabled(true);
  PlaceFillEdge(0);
  onHoldState(true);
  onPressStart();
}

void HoldButton::CancelHold() {
  pressedWhileLocked = false;
  if (holding) onCancel();
  holding = false;
  elapsed = 0;
  if (fill) fill->SetFillAmount(0);
  if (hint) hint->SetActive(requireHold);
  if (fillEdge) fillEdge->SetEnabled(false);
}

bool HoldButton::IsLockedOut() const {
  if (!obeyInputLocks) return false;
  const auto game = GameManager::Instance();
  return game->dialogueShowing || game->tutorialRestricted;
}

void HoldButton::PlaceFillEdge(float height) {
  if (fillEdge) fillEdge->GetRectTransform()->SetAnchoredPosition({0, height});
}

}  // namespace pebblor
