#pragma once

#include "engine/scene/component.h"

namespace pebblor {

/// Fades, locks or lets the pointer through an element and everything below it.
class CanvasGroup final : public Component {
 public:
  /// At 0 the elements also let the pointer through.
  float alpha = 1;
  /// Whether the controls below answer.
  bool interactable = true;
  bool blocksRaycasts = true;
};

/// Hides whatever of an element's descendants lies outside its rectangle, from the eye and from the pointer.
class RectMask final : public Component {};

}  // namespace pebblor
