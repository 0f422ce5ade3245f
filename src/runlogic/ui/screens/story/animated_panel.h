#pragma once

#include <string>
#include <string_view>

#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/framework/input_listener.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class AnimatorCallbackRelay;
class Typewriter;

/// Types a text, and then swallows all input until the player confirms.
class AnimatedPanel final : public UiPanel, public IInputListener {
 public:
  /// Brings the panel in, and the next time sends it off.
  static constexpr std::string_view kPanelAdvanceTrigger = "Advance";
  static constexpr std::string_view kPanelStartTextKey = "PanelStartText";

  void Start() override;
  bool IsBlocking() const override { return true; }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  void BeginListening();
  void SetOnFinished(Callback<void()> callback);
  void ShowText(std::string text);
  void PlayAdvance();
  bool IsDismissed() const { return dismissed; }
  FloatCoroutine WaitUntilDismissed();
  void DestroySelf();

  Ref<AnimatorCallbackRelay> relay;
  Ref<Typewriter> typewriter;
  Ref<GameObject> continueHint;

 private:
  void OnTextShown();

  bool waiting = false;
  bool dismissed = false;
};

}  // namespace pebblor
