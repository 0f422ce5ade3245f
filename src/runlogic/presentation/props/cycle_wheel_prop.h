#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/ui/framework/selectable_item.h"

namespace pebblor {

class Animator;
class CoroutineAction;
class GamepadPrompt;
class SelectionGroup;
class Graphic;
class Transform;

using LeverHighlightHandler = Callback<void(bool isForward, bool highlighted)>;

/// One of the wheel's two levers.
class CycleWheelLever : public CachedBehaviour,
                        public ISelectableItem,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler {
 public:
  static constexpr std::string_view kLeverPullTrigger = "Pull";

  void SetPressHandler(Callback<void(bool force)> handler) { onPress = handler; }
  void SetForward(bool forward) { isForward = forward; }
  void SetHighlightHandler(LeverHighlightHandler handler);
  void Press() { onPress(false); }
  void Submit(bool pressed) override { Press(); }
  void OnPointerClick(PointerEvent& event) override;
  void SetSelected(bool selected) override;
  void HighlightOn() { onHighlight(isForward, true); }
  void HighlightOff() { onHighlight(isForward, false); }
  /// The pointer over a lever previews its pull, as the focus on it does; only the focus shows the lever's own mark.
  void OnPointerEnter(PointerEvent&) override { HighlightOn(); }
  void OnPointerExit(PointerEvent&) override { HighlightOff(); }
  void PlayPullAnimation();

  Ref<Animator> animator;
  Ref<GameObject> highlight;
  Callback<void(bool force)> onPress;
  bool isForward = false;
  LeverHighlightHandler onHighlight;
};

/// The wheel of the three kinds of the cycle. A lever pull costs a coin and turns the cycle a step, as an action of
/// the queue, and the wheel a third of a turn.
class CycleWheelProp : public CachedBehaviour, public IPointerClickHandler {
 public:
  static constexpr float kStepDegrees = 120;
  static constexpr float kTurnSeconds = 0.3f;
  static constexpr std::string_view kLeverSound = "Lever";
  static constexpr std::string_view kWheelTurnSound = "WheelTurn";
  static constexpr std::string_view kWheelStopSound = "WheelStop";

  void Setup();
  void SetHandlers(LeverHighlightHandler highlight, Callback<void()> pressed);
  /// A forced spin turns the wheel even when the run has no coin.
  void SpinForward(bool force) { Spin(true, force); }
  void SpinBackward(bool force) { Spin(false, force); }
  void TurnForwardNow();
  void TurnBackwardNow();
  void RefreshKinds();
  void OnPointerClick(PointerEvent& event) override;
  Ref<SelectionGroup> Selection() const { return selection; }
  bool IsReady() const { return ready; }

  Ref<Transform> wheel;
  Ref<CycleWheelLever> backwardLever;
  Ref<CycleWheelLever> forwardLever;
  List<Ref<Graphic>> segmentsA;
  List<Ref<Graphic>> segmentsB;
  List<Color> coloursA;
  List<Color> coloursB;
  Ref<GamepadPrompt> prompt;
  LeverHighlightHandler onLeverHighlight;
  Callback<void()> onPressed;
  Ref<SelectionGroup> selection;
  bool ready = true;

 private:
  void Spin(bool forward, bool force);
  void RotateCycleForward(Ref<CoroutineAction>);
  void RotateCycleBackward(Ref<CoroutineAction>);
  void StartTurningForward();
  void StartTurningBackward();
  FloatCoroutine Turn(float degrees);
  void ForwardHighlight(bool isForward, bool highlighted) { onLeverHighlight(isForward, highlighted); }
  void OnSelectionChanged(Ref<SelectionGroup> group, bool hasSelection);

  bool turned = false;
};

}  // namespace pebblor
