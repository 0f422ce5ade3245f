/*
 * Feeds made-up device events to Input and runs frames so that the scene can respond to them. A
 * target is reduced to its transform, then to a screen point, which the mouse functions move to
 * before they press.
 */
#include "support/user_input.h"

#include "engine/frame.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace pebblor {

Ref<Transform> SceneTarget::TransformOf(Ref<Object> owner) {
  // Whatever is not a GameObject is taken to be a Component, so pass no other kind of Object.
  return owner.Is<GameObject>() ? owner.As<GameObject>()->GetTransform() : owner.As<Component>()->GetTransform();
}

Vec2 ScreenPointOf(SceneTarget target) {
  const Ref<RectTransform> element = target.transform.As<RectTransform>();
  if (!element) return Camera::Main()->WorldToScreenPoint(target.transform->Position());
  // Must come before the rect is read, so that the centre follows layout changes made since the
  // last frame.
  Canvas::UpdateAll();
  return element->LocalToScreen(element->GetRect().Center());
}

bool IsReachable(SceneTarget target) {
  const Ref<GameObject> hit = EventSystem::Pick(ScreenPointOf(target));
  // A hit on a child counts, such as a button's label; a hit on something covering the target does
  // not.
  return hit && hit->GetTransform()->IsChildOf(target.transform);
}

void MoveMouse(Vec2 screenPoint) {
  Input::FeedMouseMove(screenPoint);
  RunFrame();
}

void Hover(SceneTarget target) { MoveMouse(ScreenPointOf(target)); }

void HoldMouse(MouseButton button) {
  Input::FeedMouseButton(button, true);
  RunFrame();
}

void ReleaseMouse(MouseButton button) {
  Input::FeedMouseButton(button, false);
  RunFrame();
}

void ClickAt(Vec2 screenPoint, MouseButton button) {
  MoveMouse(screenPoint);
  HoldMouse(button);
  ReleaseMouse(button);
}

void Click(SceneTarget target, MouseButton button) { ClickAt(ScreenPointOf(target), button); }

void DragMouse(Vec2 from, Vec2 to) {
  constexpr int kSteps = 4;
  MoveMouse(from);
  HoldMouse();
  // Moves to 0.25, 0.5, 0.75 and 1 of the way, a frame each, so the release happens at the end
  // point. Without the cast, integer division would give 0 until the last step.
  for (int step = 1; step <= kSteps; ++step) MoveMouse(Lerp(from, to, static_cast<float>(step) / kSteps));
  ReleaseMouse();
}

void TurnWheel(float notches) {
  Input::FeedScroll({0, notches});
  RunFrame();
}

void PressKey(Key key) {
  // Press and release get a frame each.
  for (bool down : {true, false}) {
    Input::FeedKey(key, down);
    RunFrame();
  }
}

void TypeText(std::string_view text) {
  Input::FeedText(text);
  RunFrame();
}

void PressGamepad(GamepadButton button) {
  // Runs no frame of its own: the connection shares the frame of the press.
  if (Input::GamepadCount() == 0) Input::FeedGamepadConnected(true);
  for (bool down : {true, false}) {
    Input::FeedGamepadButton(button, down);
    RunFrame();
  }
}

}  // namespace pebblor
