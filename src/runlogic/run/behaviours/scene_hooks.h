#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/input_listener.h"
#include "runlogic/framework/singleton.h"

namespace pebblor {

class AnimatorCallbackRelay;
class ScreenNavigator;
class UiPanel;

/// Sets off one animation, and tells when it has finished.
class AnimatorTriggerHandle final : public CachedBehaviour {
 public:
  static constexpr std::string_view kTrigger = "Play";

  void PlayTrigger();
  void OnFinished(Callback<void()> callback);

  Ref<AnimatorCallbackRelay> relay;
};

/// Where a card stands in a row of linked cards.
enum class PanelSwitchState { First = 0, Middle = 1, Last = 2, Alone = 3 };

/// Shows its panel for the last card only.
class SinglePanelSwitch final : public CachedBehaviour {
 public:
  void Apply(PanelSwitchState state);

  Ref<UiPanel> panel;
};

/// Shows three panels, of which the first card lacks the third and the last card the first.
class TriplePanelSwitch final : public CachedBehaviour {
 public:
  void Apply(PanelSwitchState state);

  Ref<UiPanel> first;
  Ref<UiPanel> second;
  Ref<UiPanel> third;
};

/// A button's action that leaves for the main menu, without its opening camera move.
class SceneChangeButton final : public CachedBehaviour {
 public:
  void Go();
};

/// Opens a navigator on its home screen, with nothing left over from before.
class ScreenRefreshHook final : public Singleton<ScreenRefreshHook> {
 public:
  void Refresh();

  Ref<ScreenNavigator> navigator;
};

/// Marks an object that a `PointerProbe` can find.
class PointerProbeTarget final : public CachedBehaviour {};

/// For test scenes: probes at every click, and takes a mode from the number keys. It never handles an input.
class PointerProbe final : public CachedBehaviour, public IInputListener {
 public:
  /// Whether a probe target is the first thing behind that point of the screen.
  static bool Probe(Vec2 screenPoint);

  void Start() override { Register(); }
  void Register();
  bool IsBlocking() const override { return false; }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  int mode = 4;
};

}  // namespace pebblor
