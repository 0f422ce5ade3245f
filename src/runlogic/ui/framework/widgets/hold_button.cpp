/*
 * Runs a button that completes after being held for a set time. Press starts the hold, Update
 * grows the fill until the duration is reached, and CancelHold resets everything whichever way the
 * hold ends. Where no hold is required, Press clicks the instant target instead.
 */
#include "runlogic/ui/framework/widgets/hold_button.h"

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/ui/framework/widgets/ui_button.h"

namespace pebblor {

void HoldButton::Update() {
  if (!requireHold || !holding) return;
  // Held by the player's hand, it counts real time: the pause menu's buttons are held while the game stands still.
  elapsed += Time::UnscaledDeltaTime();
  // With a duration of 2 seconds, 0.5 elapsed fills a quarter; a duration of zero fills at once
  // and completes in this same update.
  fill->SetFillAmount(holdDuration > 0 ? elapsed / holdDuration : 1);
  PlaceFillEdge(fill->GetRectTransform()->SizeDelta().y * fill->FillAmount());
  if (elapsed < holdDuration) return;
  // With the hold reset first, a completion handler that disables the button causes no second
  // cancel.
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
  if (IsLockedOut()) return;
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
  // Release also runs on enable, disable and pointer exit; with nothing held, no cancel is
  // reported.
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
