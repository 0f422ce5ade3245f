#pragma once

#include <string>

#include "engine/core/color.h"
#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class Material;
class ParticleSystem;
class Renderer;

/// Turns its object as the main camera is turned, so that it shows the camera the same face from anywhere.
class FaceCamera : public CachedBehaviour {
 public:
  void LateUpdate() override { Face(); }
  void Face();
};

/// Swings a material's emission between dark and a multiple of its own colour, also while the game is paused.
class GlowPulse : public Component {
 public:
  void Start() override { Setup(); }
  void Update() override { Pulse(); }
  void Setup();
  void Pulse();

  /// The object's own, unless set.
  Ref<Renderer> renderer;
  /// In radians a second.
  float speed = 5;
  float intensity = 3;

 private:
  Ref<Material> material;
  Color baseColour = Color::kWhite;
};

/// Moves its object under another parent when it is called with its key, as by an animation event.
/// No clip or scene of ours moves an object to a new parent by a key, so nothing carries one.
class ParentByKey : public Component {
 public:
  /// The object keeps its place in the world.
  void Attach(const std::string& calledKey);

  std::string key;
  Ref<Transform> parent;
};

/// Destroys its object once a particle system has stopped playing.
/// The one-shot bursts of a run end with their one clip instead, and every other particle system in a run plays again.
class ParticleAutoDestroy : public Component {
 public:
  void Update() override { Check(); }
  void Check();

  Ref<ParticleSystem> particles;
};

}  // namespace pebblor
