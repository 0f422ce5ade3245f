#pragma once

#include <string>

#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/input_listener.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Camera;
class RectTransform;
class TextLabel;

/// A message that hangs over an object of the world, and holds up all other input until it is closed.
class WorldAnchoredLabel : public UiPanel, public IInputListener {
 public:
  void Setup(Ref<Transform> newTarget, Ref<RectTransform> newParent, Vec3 newOffset, std::string message);
  void Start() override;
  void LateUpdate() override { FollowTarget(); }
  /// It may leave the screen with its target.
  void FollowTarget();
  /// Opens the tutorial gate, whoever closed it.
  void Close();
  /// What its button calls.
  void CloseNow() { Close(); }

  bool IsBlocking() const override { return true; }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<TextLabel> text;
  /// In the parent's units.
  Vec2 offset{0, 0};
  Ref<Transform> target;
  /// Its rectangle stands for the camera's view.
  Ref<RectTransform> parent;

 private:
  Ref<Camera> camera;
};

}  // namespace pebblor
