#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/graphics/renderer.h"

namespace pebblor {

/// Where particles are born, and which way they set off. Up is the transform's own.
enum class EmitterShape {
  Sphere,  ///< Within the radius, outwards.
  Cone,    ///< On a flat disc of the radius, upwards within the cone angle.
  Ring,    ///< On a flat circle of the radius, outwards.
  Box,     ///< Within the box size, upwards.
};

enum class ParticleStop { StopEmitting, StopEmittingAndClear };

/// Each particle draws its own value between the two ends. One number means just that value.
struct ParticleRange {
  ParticleRange(float value) : min(value), max(value) {}
  ParticleRange(float min, float max) : min(min), max(max) {}

  float min;
  float max;
};

/// The look and motion of a particle system. Lengths are in the transform's units and times in seconds.
struct ParticleSettings {
  /// How long one round of emitting lasts.
  float duration = 1;
  bool loop = false;
  /// Whether it starts whenever its object becomes active.
  bool playOnAwake = false;
  /// Particles at the start of each round.
  int burst = 0;
  /// Particles a second.
  float rate = 0;
  int maxParticles = 500;

  EmitterShape shape = EmitterShape::Sphere;
  float radius = 0;
  float coneAngle = 25;
  Vec3 boxSize{1, 1, 1};

  ParticleRange lifetime = 1;
  ParticleRange speed = 0;
  ParticleRange size = 0.05f;
  /// In degrees, and degrees a second.
  ParticleRange rotation = 0;
  ParticleRange spin = 0;
  /// The size at the end of a particle's life, as a part of its size at birth.
  float endSize = 1;
  /// The parts of its life over which a particle fades in and out.
  float fadeIn = 0.1f;
  float fadeOut = 0.4f;
  /// Downward acceleration.
  float gravity = 0;
  /// How quickly speed is lost, per second.
  float drag = 0;

  /// Whether particles stay behind when the transform moves.
  bool worldSpace = false;
  /// Whether they lie in the transform's XZ plane instead of facing the camera.
  bool flat = false;
  bool unscaledTime = false;
  float simulationSpeed = 1;
};

struct Particle {
  Vec3 position;
  Vec3 velocity;
  Color color;
  float size = 0;
  float rotation = 0;
  float spin = 0;
  float age = 0;
  float lifetime = 0;
};

/// Emits, moves and draws small pictures: soft dots, unless it is given a texture. It has a random generator of its
/// own, so effects never shift the game's draws. Its operations reach the systems on child objects too, unless told
/// otherwise.
class ParticleSystem : public Renderer {
 public:
  ParticleSystem();

  /// Starts a round, unless one is under way.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStop how = ParticleStop::StopEmitting);
  void Clear(bool withChildren = true);
  /// Adds particles at once, to this system alone, whether or not it is playing.
  void Emit(int count);

  /// True until the system has stopped emitting and its last particle has died.
  bool IsPlaying() const { return emitting || !particles.empty(); }
  int ParticleCount() const { return static_cast<int>(particles.size()); }
  /// The live particles, which may be changed.
  std::span<Particle> Particles() { return particles; }

  void SetStartColor(Color color);
  /// Each new particle takes a random colour of the gradient.
  void SetStartColor(const Gradient& gradient) { startGradient = gradient; }

  Geometry GetGeometry(const Camera& camera) override;
  void LateUpdate() override;

  ParticleSettings settings;
  Ref<Texture> texture;
  /// Multiplies each particle's colour as it ages.
  std::optional<Gradient> colorOverLifetime;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  List<Ref<ParticleSystem>> Family(bool withChildren);
  void BeginRound();
  void AdvanceEmitter(float seconds);
  void AdvanceParticles(float seconds);
  Particle NewParticle();
  void PlaceInShape(Particle& particle);
  Color ColorOf(const Particle& particle) const;
  float Draw(ParticleRange range);

  std::vector<Particle> particles;
  Color startColor{1, 1, 1, 1};
  std::optional<Gradient> startGradient;
  bool emitting = false;
  bool burstDue = false;
  float roundTime = 0;
  float owedParticles = 0;
  std::uint32_t randomState;
  Ref<Mesh> quads;
};

}  // namespace pebblor
