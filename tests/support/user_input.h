#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/devices.h"
#include "engine/scene/component.h"

// What a player's hands do, sent as the device events that a window would send. Each call runs the frames it needs.
namespace pebblor {

/// An object, given as itself or by any of its components.
struct SceneTarget {
  template <class T>
  SceneTarget(const Ref<T>& owner) : transform(TransformOf(owner)) {}

  Ref<Transform> transform;

 private:
  static Ref<Transform> TransformOf(Ref<Object> owner);
};

/// Where an element's centre, or an object's position, appears on the screen.
Vec2 ScreenPointOf(SceneTarget target);
/// Whether the pointer would reach the object, or one below it, at that point.
bool IsReachable(SceneTarget target);

void MoveMouse(Vec2 screenPoint);
void Hover(SceneTarget target);
void HoldMouse(MouseButton button = MouseButton::Left);
void ReleaseMouse(MouseButton button = MouseButton::Left);
void ClickAt(Vec2 screenPoint, MouseButton button = MouseButton::Left);
/// Clicks where the target is, and so hits whatever covers it.
void Click(SceneTarget target, MouseButton button = MouseButton::Left);
/// Presses, moves in a few steps and lets go.
void DragMouse(Vec2 from, Vec2 to);
/// Positive notches scroll up.
void TurnWheel(float notches);

void PressKey(Key key);
void TypeText(std::string_view text);
/// Connects a gamepad if there is none.
void PressGamepad(GamepadButton button);

}  // namespace pebblor
