#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace pebblor {

class Animator;
class Renderer;

/// Gives a renderer's own material a random hue, so that copies of one prefab look different.
class HueRandomizer final : public Component {
 public:
  static constexpr std::string_view kBoolA = "Appear";
  static constexpr std::string_view kBoolB = "Vanish";

  void RandomizeHue();
  void SetAnimatorBoolA();
  void SetAnimatorBoolB();

  Ref<Renderer> targetRenderer;
  Ref<Animator> targetAnimator;
};

}  // namespace pebblor
