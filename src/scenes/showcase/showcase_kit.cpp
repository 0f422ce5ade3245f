/*
 * Supplies the building blocks that the showcase scenes share: an arena with three dummies, simple
 * shapes, captions, particle systems, and prefabs for puffs, blasts and beams. Particle effects
 * build on one another, from Sparks through Puff and Wake to prefabs that capture their colour and
 * scale and use them when built. FadeOut supplies the falling curve for the blast's light and,
 * through Fader, for materials.
 */
#include "scenes/showcase/showcase_kit.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/meshes.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "runlogic/devtools/showcase/launchers/projectiles.h"
#include "runlogic/devtools/showcase/launchers/showcase_effects.h"
#include "scenes/widgets/widgets.h"
#include "scenes/world/stage_set.h"

namespace pebblor::showcase {
namespace {

constexpr Vec3 kViewpoint{0, 9, -15};
constexpr Vec3 kFloorSize{16, 1, 14};
// Outlasts what it removes: the particles are gone after at most about 0.1 + 0.8 = 0.9 s, and the
// light after 0.5 s.
constexpr float kBlastSeconds = 1.5f;

void Solid(std::string name, Vec3 position, Vec3 size, Color color) {
  Beside<BoxCollider>(Block(std::move(name), nullptr, position, size, color))->size = size;
}

// The name has to contain the word that DummiesWithin filters by, in lower case as there, or
// queries may pass the dummy over.
void Dummy(std::string name, Vec3 position) {
  const auto dummy = Figure(std::move(name), nullptr, position, theme::kMoss);
  dummy->SetEulerAngles({0, 180, 0});
  dummy->GetGameObject()->tag = ShowcaseProjectileBase::kTargetTag;
  // A figure's origin is at its feet, so the box is raised by half a unit to sit round the body.
  Beside<BoxCollider>(dummy)->center = kUp / 2.0f;
}

}  // namespace

Ref<Transform> Point(std::string name, Ref<Transform> parent, Vec3 position) {
  const auto point = GameObject::Create(std::move(name), parent)->GetTransform();
  point->SetLocalPosition(position);
  return point;
}

Ref<TextLabel> Captions(std::string title, std::string controls) {
  const auto canvas = Canvas::CreateOnScreen("Captions");
  ui::Text(canvas, theme::kBody, std::move(controls)).Outlined().At(ui::Anchor::Bottom, {0, theme::kMargin});
  // The title is what callers get back, so that a launcher can hold it as its label; the controls
  // line is not handed out.
  return ui::Text(canvas, theme::kTitle, std::move(title)).Outlined().At(ui::Anchor::Top, {0, theme::kMargin});
}

Ref<Camera> Arena() {
  const auto camera = BuildCamera();
  camera->GetTransform()->SetPosition(kViewpoint);
  camera->GetTransform()->LookAt(kZero);
  BuildSun(kZero, kFloorSize.x);
  // Centred half a unit down, so the top of the one-unit floor lies at height 0, where the figures
  // stand.
  Solid("Floor", kDown / 2.0f, kFloorSize, theme::kTwilight);
  Solid("Wall", {0, 1, kFloorSize.z / 2}, {kFloorSize.x, 2, 0.4f}, theme::kDusk);
  Dummy("Middle dummy", {0, 0, 2.5f});
  Dummy("Left dummy", {-4, 0, 3.5f});
  Dummy("Right dummy", {4, 0, 3.5f});
  return camera;
}

TargetQuery DummiesWithin(float radius) {
  // The search takes in every layer; the name filter is what leaves out the floor and the wall.
  return {.radius = radius, .layerMask = Physics::kAllLayers, .rootNameFilter = "dummy"};
}

Ref<MeshRenderer> Block(std::string name, Ref<Transform> parent, Vec3 position, Vec3 size, Color color) {
  // A fifth of the shortest side, so thin blocks keep their shape: 0.4 by 0.4 by 1.6 is rounded by
  // 0.08.
  const float radius = std::min({size.x, size.y, size.z}) / 5;
  return MeshRenderer::Create(std::move(name), parent, meshes::RoundedBox(size, radius), Material::Lit(color),
                              position);
}

Ref<MeshRenderer> Ball(Ref<Transform> parent, float radius, Color color) {
  constexpr int kSegments = 12;
  return MeshRenderer::Create("Ball", parent, meshes::Sphere(radius, kSegments),
                              Material::Unlit(color, BlendMode::Opaque));
}

Ref<Transform> Figure(std::string name, Ref<Transform> parent, Vec3 position, Color color) {
  const auto figure = Point(std::move(name), parent, position);
  Block("Body", figure, kUp / 2.0f, kOne, color);
  for (const float side : {-0.2f, 0.2f}) {
    Ball(Point("Eye", figure, {side, 0.62f, 0.45f}), 0.15f, Color::kWhite);
    // The pupil reaches z = 0.56 + 0.07 = 0.63, just past the eye's 0.45 + 0.15 = 0.6; any further
    // back, the white would hide it.
    Ball(Point("Pupil", figure, {side, 0.62f, 0.56f}), 0.07f, theme::kInk);
  }
  return figure;
}

Ref<Material> Glow(Color color) { return Material::Unlit(color, BlendMode::Additive); }

Ref<ParticleSystem> Sparks(Ref<Transform> parent, Color color, ParticleSettings settings) {
  const auto system = Part<ParticleSystem>("Sparks", parent);
  system->settings = settings;
  system->SetStartColor(color);
  return system;
}

// Scale 0.5 halves the size to 0.2 and the speed to between 0.5 and 2, but leaves the count and
// the end size alone. Starting by itself is not asked for here; BlastPrefab adds that.
Ref<ParticleSystem> Puff(Ref<Transform> parent, Color color, float scale) {
  return Sparks(parent, color,
                {.duration = 0.1f,
                 .burst = 30,
                 .lifetime = {0.3f, 0.8f},
                 .speed = {scale, 4 * scale},
                 .size = 0.4f * scale,
                 .endSize = 0.2f,
                 .drag = 3});
}

// World space lets particles stay where they were born, so a moving parent draws a trail behind
// it.
Ref<ParticleSystem> Wake(Ref<Transform> parent, Color color) {
  return Sparks(parent, color,
                {.loop = true,
                 .playOnAwake = true,
                 .rate = 80,
                 .lifetime = 0.4f,
                 .speed = 0.4f,
                 .size = 0.3f,
                 .endSize = 0,
                 .worldSpace = true});
}

Ref<Prefab> PuffPrefab(Color color, float scale) {
  return MakePrefab("Puff", [color, scale](Ref<Transform> parent) { return Puff(parent, color, scale); });
}

Ref<Prefab> BlastPrefab(Color color, float scale) {
  return MakePrefab("Blast", [color, scale](Ref<Transform> parent) {
    const auto puff = Puff(parent, color, scale);
    puff->settings.playOnAwake = true;
    Beside<ShowcaseTimedDestroy>(puff)->lifetime = kBlastSeconds;
    const auto light = Part<Light>("Flash", puff->GetTransform(), kUp / 2.0f);
    light->type = LightType::Point;
    light->color = color;
    light->range = 4 * scale;
    const auto flash = Beside<CurveLight>(light);
    flash->track = FadeOut(0.5f, 2);
    flash->playOnStart = true;
    return puff;
  });
}

Ref<Prefab> BeamPrefab(Color color, float seconds) {
  return MakePrefab("Beam", [color, seconds](Ref<Transform> parent) {
    const auto line = Part<LineRenderer>("Beam", parent);
    line->startWidth = line->endWidth = 0.12f;
    line->SetMaterial(Glow(color));
    // With zero seconds the beam neither fades nor removes itself, and its owner has to end it.
    // Otherwise the fade and the timer take equally long, so it is removed just as it turns
    // invisible.
    if (seconds > 0) {
      Fader(line, seconds)->playOnStart = true;
      Beside<ShowcaseTimedDestroy>(line)->lifetime = seconds;
    }
    return line;
  });
}

// The curve falls from 1 to 0 over a unit span; value scales its height and seconds its length, so
// FadeOut(0.8, 0.6) goes from 0.6 to 0 in 0.8 s.
CurveTrack FadeOut(float seconds, float value) { return {Curve::EaseInOut(0, 1, 1, 0), value, seconds}; }

Ref<CurveMaterial> Fader(Ref<Component> host, float seconds) {
  const auto fader = Beside<CurveMaterial>(host);
  fader->bindings = {{FadeOut(seconds), property::kColor, MaterialCurveKind::ColorAlpha}};
  return fader;
}

}  // namespace pebblor::showcase
