#pragma once

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace pebblor {

class ParticleSystem;

/// A particle system that shows either one item kind by its colour, or any of them by a gradient.
class TintedParticle : public Component {
 public:
  void Play();
  void Stop();
  void UseGradient();
  void UseColour();

  Ref<ParticleSystem> particle;
  Gradient gradient;
  Color colour{0.5f, 0.5f, 0.5f, 1.0f};
};

}  // namespace pebblor
