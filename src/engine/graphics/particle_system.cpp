/*
 * Simulates particles on the CPU and turns them into one mesh of quads for the camera that asks.
 * Play only marks a round as begun; LateUpdate then moves the living particles and emits new ones.
 * Positions and velocities are held in world or local space according to the settings, and
 * emission, gravity and drawing must agree on which. Changing that setting while particles live
 * would therefore reinterpret them.
 */
#include "engine/graphics/particle_system.h"

#include "engine/core/reset.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace pebblor {
namespace {

constexpr char kSoftDot[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
  <radialGradient id="g" cx="32" cy="32" r="32" gradientUnits="userSpaceOnUse">
    <stop offset="0.3" stop-color="#fff"/><stop offset="0.55" stop-color="#fff" stop-opacity="0.4"/>
    <stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
  <circle cx="32" cy="32" r="32" fill="url(#g)"/></svg>)svg";

Resettable<Ref<Texture>> softDot;
Resettable<std::uint32_t> systemsMade;

// Made on first use and then shared by the systems that have no texture.
Ref<Texture> SoftDot() {
  if (!*softDot) *softDot = Texture::FromSvg("Soft dot", kSoftDot);
  return *softDot;
}

/// Spreads consecutive numbers over the whole range.
std::uint32_t Scramble(std::uint32_t value) {
  // Each step can be undone in 32 bits, since the factors are odd, so different inputs never give
  // the same output.
  value = (value ^ (value >> 16)) * 0x7FEB352Du;
  value = (value ^ (value >> 15)) * 0x846CA68Bu;
  return value ^ (value >> 16);
}

float AverageScale(const Mat4& matrix) {
  // The first three columns are the transformed axes, and their lengths the scales: 2, 2 and 5
  // average 3.
  return (Length(Vec3(matrix[0])) + Length(Vec3(matrix[1])) + Length(Vec3(matrix[2]))) / 3;
}

}  // namespace

// The seed follows from the order in which systems are made, so the same order repeats the same
// draws.
ParticleSystem::ParticleSystem() : randomState(Scramble(++*systemsMade)) {
  SetMaterial(Material::Unlit(Color::kWhite));
}

void ParticleSystem::Play(bool withChildren) {
  for (const Ref<ParticleSystem> system : Family(withChildren)) {
    // A system that is already emitting keeps its round time and gets no second burst.
    if (!system->emitting && system->IsActiveAndEnabled()) system->BeginRound();
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleStop how) {
  for (const Ref<ParticleSystem> system : Family(withChildren)) system->emitting = false;
  if (how == ParticleStop::StopEmittingAndClear) Clear(withChildren);
}

void ParticleSystem::Clear(bool withChildren) {
  for (const Ref<ParticleSystem> system : Family(withChildren)) system->particles.clear();
}

void ParticleSystem::Emit(int count) {
  // Particles beyond the limit are dropped, not postponed: with 490 alive and a limit of 500,
  // asking for 20 adds 10.
  for (int i = 0; i < count && ParticleCount() < settings.maxParticles; ++i) particles.push_back(NewParticle());
}

void ParticleSystem::SetStartColor(Color color) {
  startColor = color;
  // A gradient would otherwise win over the single colour in NewParticle.
  startGradient.reset();
}

Geometry ParticleSystem::GetGeometry(const Camera& camera) {
  if (particles.empty()) return {};
  if (!quads) quads = New<Mesh>();
  // The same mesh is refilled on each call, so the geometry given for one camera is overwritten by
  // the next call.
  quads->Clear();
  // World-space particles took on the transform's matrix and scale at birth, so it must not be
  // applied again.
  const Mat4 toWorld = settings.worldSpace ? Mat4(1) : GetTransform()->LocalToWorld();
  const float scale = AverageScale(toWorld);
  const Vec3 origin = GetTransform()->Position();
  const Quat facing = settings.flat ? GetTransform()->Rotation() * Euler(90, 0, 0) : camera.GetTransform()->Rotation();
  for (const Particle& particle : particles) {
    // Vertices are relative to the transform's position but keep the world's axes; the matrix
    // returned below adds only the position.
    const Vec3 center = MultiplyPoint(toWorld, particle.position) - origin;
    // With an end size of 0.5, a particle halfway through its life has 0.75 of its first size.
    const float size = particle.size * Lerp(1, settings.endSize, particle.age / particle.lifetime) * scale;
    const Quat turned = facing * AngleAxis(particle.rotation, kForward);
    const Color color = ColorOf(particle);
    int last = 0;
    // Clockwise from the bottom left. The picture's v runs downwards, hence the flipped height.
    for (const Vec2& uv : {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)}) {
      last = quads->AddVertex({center + turned * Vec3(uv.x - 0.5f, 0.5f - uv.y, 0) * size, facing * kBack, uv, color});
    }
    quads->AddQuad(last - 3, last - 2, last - 1, last);
  }
  return {quads, Trs(origin, kIdentity, kOne), texture ? texture : SoftDot()};
}

void ParticleSystem::LateUpdate() {
  if (!IsPlaying()) return;
  const float seconds =
      (settings.unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * settings.simulationSpeed;
  // Moving comes before emitting, so new particles are first drawn at age 0 and where they were
  // born.
  AdvanceParticles(seconds);
  if (emitting) AdvanceEmitter(seconds);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (settings.playOnAwake) BeginRound();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  emitting = false;
  particles.clear();
}

List<Ref<ParticleSystem>> ParticleSystem::Family(bool withChildren) {
  if (!withChildren) return {Ref<ParticleSystem>(this)};
  return GetGameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

// The burst waits for the update, since callers often place and tint a system only after they have started it.
void ParticleSystem::BeginRound() {
  emitting = true;
  burstDue = true;
  // The owed fraction of a particle is left alone and carries over into the new round.
  roundTime = 0;
}

void ParticleSystem::AdvanceEmitter(float seconds) {
  if (std::exchange(burstDue, false)) Emit(settings.burst);
  // Fractions add up over frames: at 10 a second and 0.016 s a frame, 0.16 is owed each time, and
  // the seventh frame emits one and keeps 0.12.
  owedParticles += settings.rate * seconds;
  const int due = FloorToInt(owedParticles);
  owedParticles -= static_cast<float>(due);
  Emit(due);

  roundTime += seconds;
  // A single burst is over at once, so that it can be played again while its particles still fly.
  const bool onlyBursts = settings.rate <= 0 && !settings.loop;
  if (roundTime < settings.duration && !onlyBursts) return;
  emitting = false;
  // The burst of the next round falls in the next update.
  if (settings.loop) BeginRound();
}

void ParticleSystem::AdvanceParticles(float seconds) {
  // Local particles turn with the transform, so the world's down is turned back into their space.
  const Vec3 down = settings.worldSpace ? kDown : Inverse(GetTransform()->Rotation()) * kDown;
  // Exponential decay makes the loss independent of the frame rate: two steps of 0.5 s keep as
  // much speed as one of 1 s.
  const float speedKept = std::exp(-settings.drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * speedKept + down * (settings.gravity * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  // What remains is younger than its lifetime, which keeps the share of life used in drawing below
  // 1.
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

Particle ParticleSystem::NewParticle() {
  Particle particle;
  PlaceInShape(particle);
  particle.velocity *= Draw(settings.speed);
  particle.color = startGradient ? startGradient->Evaluate(Draw({0, 1})) : startColor;
  particle.size = Draw(settings.size);
  particle.rotation = Draw(settings.rotation);
  particle.spin = Draw(settings.spin);
  particle.lifetime = Draw(settings.lifetime);
  // Carried into the world once, at birth, so that later movement of the transform leaves the
  // particle behind.
  if (settings.worldSpace) {
    const Mat4 toWorld = GetTransform()->LocalToWorld();
    particle.position = MultiplyPoint(toWorld, particle.position);
    particle.velocity = MultiplyVector(toWorld, particle.velocity);
    particle.size *= AverageScale(toWorld);
  }
  return particle;
}

/// Sets the position, and the velocity to a direction of length 1.
void ParticleSystem::PlaceInShape(Particle& particle) {
  const float turn = Draw({0, 2 * kPi});
  const Vec3 outwards(std::cos(turn), 0, std::sin(turn));
  switch (settings.shape) {
    case EmitterShape::Sphere: {
      // Even heights spread directions evenly over a sphere. The cube root then fills the volume
      // evenly: a draw of 0.125 lands at half the radius, which encloses an eighth of the volume.
      const float height = Draw({-1, 1});
      particle.velocity = outwards * std::sqrt(1 - height * height) + kUp * height;
      particle.position = particle.velocity * (settings.radius * std::cbrt(Draw({0, 1})));
      break;
    }
    case EmitterShape::Cone: {
      // The root fills the disc evenly. The same share tilts the direction, so particles leave
      // straight up at the centre and at the full cone angle on the rim.
      const float spread = std::sqrt(Draw({0, 1}));
      const float tilt = settings.coneAngle * kDegToRad * spread;
      particle.velocity = outwards * std::sin(tilt) + kUp * std::cos(tilt);
      particle.position = outwards * (settings.radius * spread);
      break;
    }
    case EmitterShape::Ring:
      particle.velocity = outwards;
      particle.position = outwards * settings.radius;
      break;
    case EmitterShape::Box:
      particle.velocity = kUp;
      for (int axis = 0; axis < 3; ++axis) particle.position[axis] = settings.boxSize[axis] * Draw({-0.5f, 0.5f});
      break;
  }
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  const float life = particle.age / particle.lifetime;
  Color color = colorOverLifetime ? particle.color * colorOverLifetime->Evaluate(life) : particle.color;
  // A life of 0.05 with a fade of 0.1 halves the alpha. A fade of 0 never passes the test, so
  // nothing is divided by it.
  if (life < settings.fadeIn) color.a *= life / settings.fadeIn;
  if (1 - life < settings.fadeOut) color.a *= (1 - life) / settings.fadeOut;
  return color;
}

float ParticleSystem::Draw(ParticleRange range) {
  constexpr float kSteps = 1 << 24;
  // The top 24 bits fit a float exactly, which keeps the fraction from rounding up to 1. Each draw
  // advances the state, even for a range of one value.
  return Lerp(range.min, range.max, static_cast<float>(Scramble(++randomState) >> 8) / kSteps);
}

}  // namespace pebblor
