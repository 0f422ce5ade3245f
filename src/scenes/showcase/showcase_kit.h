#pragma once

#include <string>

#include "engine/core/curve.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/prefab.h"
#include "runlogic/devtools/showcase/effects/curve_effects.h"
#include "runlogic/devtools/showcase/effects/effect_utilities.h"

// The simple pieces that the effect showcases are made of.
namespace pebblor {

class Camera;
class MeshRenderer;
class TextLabel;

namespace showcase {

/// A new child object with one component.
template <class T>
Ref<T> Part(std::string name, Ref<Transform> parent = nullptr, Vec3 position = kZero) {
  const auto object = GameObject::Create(std::move(name), parent);
  object->GetTransform()->SetLocalPosition(position);
  return object->AddComponent<T>();
}

/// Another component on the same object.
template <class T>
Ref<T> Beside(Ref<Component> component) {
  return component->GetGameObject()->AddComponent<T>();
}

Ref<Transform> Point(std::string name, Ref<Transform> parent, Vec3 position);

/// A heading, which is returned, over a line that explains the controls.
Ref<TextLabel> Captions(std::string title, std::string controls);
/// A lit floor with a wall behind it and three dummies on it, under the main camera.
Ref<Camera> Arena();
/// Finds the dummies.
TargetQuery DummiesWithin(float radius);

Ref<MeshRenderer> Block(std::string name, Ref<Transform> parent, Vec3 position, Vec3 size, Color color);
Ref<MeshRenderer> Ball(Ref<Transform> parent, float radius, Color color);
/// A big-eyed cube that stands on its origin and looks along +Z.
Ref<Transform> Figure(std::string name, Ref<Transform> parent, Vec3 position, Color color);
Ref<Material> Glow(Color color);

Ref<ParticleSystem> Sparks(Ref<Transform> parent, Color color, ParticleSettings settings);
/// A burst that waits to be played.
Ref<ParticleSystem> Puff(Ref<Transform> parent, Color color, float scale = 1);
/// Sparks that are left behind for as long as it plays.
Ref<ParticleSystem> Wake(Ref<Transform> parent, Color color);
Ref<Prefab> PuffPrefab(Color color, float scale = 1);
/// A burst with a flash of light, which plays and removes itself.
Ref<Prefab> BlastPrefab(Color color, float scale = 1);
/// A line that fades and removes itself, or that lasts if `seconds` is 0.
Ref<Prefab> BeamPrefab(Color color, float seconds);

/// From `value` down to 0.
CurveTrack FadeOut(float seconds, float value = 1);
/// Fades the colours below it when it is played.
Ref<CurveMaterial> Fader(Ref<Component> host, float seconds);

}  // namespace showcase
}  // namespace pebblor
