/*
 * Models a small planet in code and sets it up to turn, swell and shrink. One height function ties
 * the model together: `HillsAt` gives the ground its relief and shading, sets the scenery at the
 * right height through `SurfaceAt`, and helps to choose what stands where. The meshes are built
 * once and shared, while objects and animators are set up for each planet. Below the root, an axis
 * carries the tilt and the size, and a globe inside it carries the turning.
 */
#include "scenes/world/tiny_planet.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/reset.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/meshes.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runlogic/platform/hue_randomizer.h"

namespace pebblor {
namespace {

constexpr float kRadius = 0.5f;
constexpr float kHillHeight = 0.022f;
constexpr float kDaySeconds = 80;
constexpr float kSwellSeconds = 0.6f;
constexpr Vec3 kAxisTilt{-22, 0, 16};
/// Scenery stands on this many evenly spread places.
constexpr int kPlaces = 46;
// Counted from the top: place 9 has a height of 1 - 19/46, about 0.59, so the cottage stands on
// the upper half.
constexpr int kCottagePlace = 9;
constexpr int kScenerySeed = 7;

constexpr Color kGround = Color::Hex(0x7CCBA2);
constexpr Color kCream = Color::Hex(0xFBEED3);
constexpr Color kGold = Color::Hex(0xF4C454);
constexpr Color kBark = Color::Hex(0x8A5F48);
constexpr Color kRoof = Color::Hex(0xE8695A);
constexpr Color kStone = Color::Hex(0xB9B6D3);
constexpr Color kLeaves[] = {Color::Hex(0x3F9C7C), Color::Hex(0x62B865), Color::Hex(0xF4A6B8)};

/// Every planet is made of the same meshes.
struct PlanetMeshes {
  Ref<Mesh> ground;
  Ref<Mesh> scenery;
  Ref<Mesh> satellites;
};

// `BuildTinyPlanet` fills all three meshes together, so a missing ground means that none of them
// is there yet.
Resettable<PlanetMeshes> shared;

/// From -1 to 1.
float HillsAt(Vec3 direction) {
  const Vec3 p = direction * 4.0f;
  // The inner sines bend the waves, so that the hills do not line up in a regular pattern.
  // Dividing the sum of three sines by 3 keeps the promised range.
  return (std::sin(p.x + 2 * std::sin(p.z)) + std::sin(1.3f * p.y + 2 * std::cos(p.x)) + std::sin(1.7f * p.z + p.y)) /
         3;
}

// With hills from -1 to 1, the surface lies between 0.478 and 0.522 from the centre.
Vec3 SurfaceAt(Vec3 direction) { return direction * (kRadius + kHillHeight * HillsAt(direction)); }

Ref<Mesh> BuildGround() {
  constexpr float kStep = 0.02f;
  const Ref<Mesh> mesh = meshes::Sphere(kRadius, 64);
  for (MeshVertex& vertex : mesh->EditVertices()) {
    // On a plain sphere the normal is the direction from the centre. It has to be read here,
    // before the relief's own normal replaces it below.
    const Vec3 direction = vertex.normal;
    const Quat upright = FromToRotation(kUp, direction);
    vertex.position = SurfaceAt(direction);
    const auto slope = [&](Vec3 way) {
      return SurfaceAt(Normalized(direction + upright * way * kStep)) - vertex.position;
    };
    // The normal comes from two short steps along the surface. Forward crossed with right points
    // up, which is outwards here; the other order would turn the light inside out.
    vertex.normal = Normalized(Cross(slope(kForward), slope(kRight)));
    const float shade = SmoothStep(0.74f, 1, InverseLerp(-0.25f, 0.05f, HillsAt(direction)));
    // Hollows are darker, and bluer too, as blue goes 60% of the way back to full: a shade of 0.75
    // gets a blue of 0.9.
    vertex.color = {shade, shade, Lerp(shade, 1, 0.6f)};
  }
  return mesh;
}

/// Puts parts together on one place of the surface, with the sky as their up.
struct Plot {
  void Put(Ref<Mesh> part, Vec3 position, Color color, Vec3 scale = kOne) const {
    // The part is placed within the plot first and moved onto the planet after that, so the plot's
    // turn and size also apply to the distances between its parts.
    scenery.Append(*part, toPlanet * Trs(position, kIdentity, scale), color);
  }

  Mesh& scenery;
  Mat4 toPlanet;
};

void PlantTree(const Plot& plot, Color leaves) {
  plot.Put(meshes::Cylinder(0.008f, 0.06f, 6), {0, 0.02f, 0}, kBark);
  plot.Put(meshes::Sphere(0.036f, 16), {0, 0.07f, 0}, leaves);
  plot.Put(meshes::Sphere(0.024f, 10), {0.026f, 0.054f, 0.008f}, leaves);
}

void PlantFir(const Plot& plot) {
  plot.Put(meshes::Cylinder(0.007f, 0.04f, 6), {0, 0.01f, 0}, kBark);
  plot.Put(meshes::Cone(0.036f, 0.06f, 10), {0, 0.05f, 0}, kLeaves[0]);
  plot.Put(meshes::Cone(0.026f, 0.05f, 10), {0, 0.082f, 0}, kLeaves[0]);
}

void LayPebbles(const Plot& plot) {
  plot.Put(meshes::Sphere(0.026f, 10), kZero, kStone, {1.2f, 0.8f, 1});
  plot.Put(meshes::Sphere(0.014f, 8), {0.04f, 0, 0.012f}, kCream, {1, 0.8f, 1.2f});
}

void RaiseCottage(const Plot& plot) {
  plot.Put(meshes::Cylinder(0.05f, 0.09f, 16), {0, 0.025f, 0}, kCream);
  plot.Put(meshes::Cone(0.07f, 0.07f, 16), {0, 0.103f, 0}, kRoof);
  for (const Vec3& side : {kLeft, kRight, kForward, kBack}) {
    plot.Put(meshes::Sphere(0.014f, 8), side * 0.043f + kUp * 0.04f, kGold);
  }
}

/// Spreads places over a sphere as a sunflower spreads its seeds.
Vec3 PlaceDirection(int place) {
  constexpr float kGoldenAngle = 137.508f;
  // Equal steps in height cut a sphere into bands of equal area, which spreads the places evenly.
  // The heights run from about 0.978 down to -0.978 and never touch a pole, so the square root
  // below stays above zero.
  const float height = 1 - (2 * static_cast<float>(place) + 1) / kPlaces;
  return AngleAxis(kGoldenAngle * static_cast<float>(place), kUp) * Vec3(std::sqrt(1 - height * height), height, 0);
}

Ref<Mesh> BuildScenery() {
  const Ref<Mesh> mesh = New<Mesh>();
  // The draws form one sequence: one more or one fewer at some place changes all that come after
  // it. Only trees draw a leaf colour, so even turning a tree into a fir shifts the later places.
  RandomGenerator luck(kScenerySeed);
  for (int place = 0; place < kPlaces; ++place) {
    const Vec3 direction = Normalized(PlaceDirection(place) + luck.InsideUnitSphere() * 0.16f);
    const Quat upright = FromToRotation(kUp, direction) * AngleAxis(luck.Range(0.0f, 360.0f), kUp);
    const Plot plot{*mesh, Trs(SurfaceAt(direction), upright, Vec3(luck.Range(0.85f, 1.3f)))};
    // This comes first because 9 is divisible by 3: further down, the place would become a fir, or
    // pebbles if it lay in a hollow.
    if (place == kCottagePlace) {
      RaiseCottage(plot);
    } else if (HillsAt(direction) < -0.15f) {
      LayPebbles(plot);
    } else if (place % 3 == 0) {
      PlantFir(plot);
    } else {
      PlantTree(plot, kLeaves[luck.Range(0, static_cast<int>(std::size(kLeaves)))]);
    }
  }
  return mesh;
}

Ref<Mesh> BuildSatellites() {
  const Ref<Mesh> mesh = New<Mesh>();
  // Squeezes the round tubes to 15% of their height, which makes flat bands of them.
  const Mat4 flattened = Trs(kZero, kIdentity, {1, 0.15f, 1});
  mesh->Append(*meshes::Torus(0.76f, 0.075f, 72), flattened, kGold);
  mesh->Append(*meshes::Torus(0.84f, 0.025f, 72), flattened, kCream);
  mesh->Append(*meshes::Sphere(0.05f, 20), Trs({0.7f, 0.3f, -0.55f}, kIdentity, kOne), kStone);
  return mesh;
}

// The turn is on the globe, inside the tilted axis, so the tilt stays put. Linear easing keeps the
// speed even, and 360 degrees looks like 0, so the loop has no visible seam.
void AddTurning(Ref<Transform> globe) {
  const Ref<Animator> animator = globe->GetGameObject()->AddComponent<Animator>();
  animator->AddState(
      "Turn",
      AnimationClip(kDaySeconds).Rotation(globe, {{0, kZero}, {kDaySeconds, {0, 360, 0}, Ease::Linear}}).Loop());
}

// "Rest" has no clip, so a planet stands at full size until a switch is set; swelling then starts
// from nothing. Shrinking can begin from rest or during the swell, and no transition leads out of
// it.
Ref<Animator> AddSwelling(Ref<Transform> axis) {
  const Ref<Animator> animator = axis->GetGameObject()->AddComponent<Animator>();
  animator->AddState("Rest");
  animator->AddState("Swell", AnimationClip(kSwellSeconds).Scale(axis, {{0, 0}, {kSwellSeconds, 1, Ease::OutBack}}));
  animator->AddState("Shrink", AnimationClip(kSwellSeconds).Scale(axis, {{0, 1}, {kSwellSeconds, 0, Ease::InBack}}));
  animator->AddTransition("Rest", "Swell", When::Bool(HueRandomizer::kBoolA, true));
  for (const char* state : {"Rest", "Swell"}) {
    animator->AddTransition(state, "Shrink", When::Bool(HueRandomizer::kBoolB, true));
  }
  return animator;
}

Ref<Material> Matte(Color color, float rim) {
  const Ref<Material> material = Material::Lit(color);
  material->SetFloat(property::kGloss, 0.05f);
  material->SetFloat(property::kRim, rim);
  return material;
}

}  // namespace

Ref<HueRandomizer> BuildTinyPlanet(Ref<Transform> parent) {
  // The meshes belong to all planets, so a change to one of them would show on every planet that
  // uses it.
  if (!shared->ground) *shared = {BuildGround(), BuildScenery(), BuildSatellites()};
  const Ref<HueRandomizer> planet = GameObject::Create("Tiny planet", parent)->AddComponent<HueRandomizer>();
  const Ref<Transform> axis = GameObject::Create("Axis", planet->GetTransform())->GetTransform();
  axis->SetLocalEulerAngles(kAxisTilt);
  const Ref<Transform> globe = GameObject::Create("Globe", axis)->GetTransform();
  planet->targetRenderer = MeshRenderer::Create("Ground", globe, shared->ground, Matte(kGround, 0.8f));
  // White leaves the colours to the mesh, whose parts were each appended with their own.
  MeshRenderer::Create("Scenery", globe, shared->scenery, Matte(Color::kWhite, 0.4f));
  MeshRenderer::Create("Ring and moon", globe, shared->satellites, Matte(Color::kWhite, 0.15f));
  AddTurning(globe);
  planet->targetAnimator = AddSwelling(axis);
  return planet;
}

}  // namespace pebblor
