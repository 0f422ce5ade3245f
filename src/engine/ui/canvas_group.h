#pragma once

#include "engine/scene/component.h"

namespace pebblor {

/// Fades, locks or lets the pointer through an element and everything below it.
class CanvasGroup final : public Component {
 public:
  /// At 0 the elements also let the pointer through.
  float GetAlpha() const { return alpha; }
  void SetAlpha(float value);
  bool GetBlocksRaycasts() const { return blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks);

  /// Whether the controls below answer. They ask when they are used, so it needs no setter.
  bool interactable = true;

 private:
  // The canvas keeps what it gathered with these, so a change must tell it.
  float alpha = 1;
  bool blocksRaycasts = true;
};

/// Hides whatever of an element's descendants lies outside its rectangle, from the eye and from the pointer.
class RectMask final : public Component {};

}  // namespace pebblor
