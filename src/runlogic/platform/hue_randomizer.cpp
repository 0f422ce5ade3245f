/*
 * Gives a material a random hue while keeping its saturation and value, and raises two animator
 * flags.
 */
#include "runlogic/platform/hue_randomizer.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"

namespace pebblor {

void HueRandomizer::RandomizeHue() {
  const auto material = targetRenderer->GetMaterial();
  const Hsv old = material->MainColor().ToHsv();
  material->SetMainColor(Color::FromHsv(Random::Range(0.0f, 1.0f), old.saturation, old.value));
}

// Only ever sets the flag to true, and leaves the other one as it is.
void HueRandomizer::SetAnimatorBoolA() { targetAnimator->SetBool(kBoolA, true); }

void HueRandomizer::SetAnimatorBoolB() { targetAnimator->SetBool(kBoolB, true); }

}  // namespace pebblor
