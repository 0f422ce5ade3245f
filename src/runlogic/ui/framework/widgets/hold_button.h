#pragma once

#include "engine/ui/pointer_events.h"
#include "runlogic/ui/framework/widgets/captioned_panel.h"

namespace pebblor {

class Graphic;
class Image;
class UiButton;

/// A control that must be held down while a fill grows. A hold that completes reports its cancel first and its
/// completion second.
class HoldButton : public CaptionedPanel,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerExitHandler {
 public:
  void Update() override;
  void OnEnable() override { Release(); }
  void OnDisable() override { Release(); }
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent&) override { Release(); }
  void OnPointerExit(PointerEvent&) override { Release(); }

  bool IsHolding() const { return holding; }
  /// Whether presses are ignored during speech and under the tutorial's restriction.
  void SetObeyInputLocks(bool obey) { obeyInputLocks = obey; }
  void SetHoldDuration(float seconds) { holdDuration = seconds; }
  /// Without the need to hold, a press goes to the instant target at once.
  void SetRequireHold(bool require);
  /// `cancel` runs whenever a hold ends, for whatever reason.
  void SetCallbacks(Callback<void()> pressStart, Callback<void()> cancel);
  void SetCompletedCallback(Callback<void()> completed) { onCompleted = completed; }
  /// Hears true when a hold starts, and false at an instant press.
  void SetHoldStateCallback(Callback<void(bool)> holdState) { onHoldState = holdState; }

  void Press();
  void Release() { CancelHold(); }
  void CancelHold();

  Ref<Image> fill;
  /// The rest are optional. The edge climbs with the fill; the hint asks for a long press.
  Ref<Graphic> fillEdge;
  Ref<UiButton> instantTarget;
  Ref<GameObject> hint;

 private:
  bool IsLockedOut() const;
  void PlaceFillEdge(float height);

  bool holding = false;
  bool requireHold = true;
  bool obeyInputLocks = true;
  float elapsed = 0;
  float holdDuration = 0;
  Callback<void()> onPressStart;
  Callback<void()> onCancel;
  Callback<void()> onCompleted;
  Callback<void(bool)> onHoldState;
};

}  // namespace pebblor
