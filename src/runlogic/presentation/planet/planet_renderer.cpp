/*
 * Builds the tube of the travel tunnel and keeps its materials in step with one set of wanted
 * values. Setters change the look and mark it dirty; the next UpdateLayers picks the materials,
 * lays the preset over the look, writes the shader values and rebuilds the mesh if shape or
 * materials changed. Only then does it scroll the layers and sway the tube, because scrolling
 * writes into the chosen materials. Enabling creates those materials, so it has to come before the
 * first update.
 */
#include "runlogic/presentation/planet/planet_renderer.h"

#include "engine/core/reset.h"
#include "engine/core/time.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"

namespace pebblor {
namespace {

using Ids = PlanetShaderIds;

// The values follow the order of the material list in BuildRing, so a change to one needs the
// other.
enum SubMesh { kWalls, kNearCap, kFarCap };

// The mesh runs from -1 to 1, so the tube gets a radius of 10 and reaches 950 each way.
// WriteValues reads the z part, and a later rescaling shows there only at the next write.
constexpr Vec3 kTunnelScale{10, 10, 950};
constexpr int kOverlayQueue = 2999;
constexpr int kLeastSegments = 3;
/// A curved tunnel needs this many sections to bend smoothly.
constexpr int kCurvedSections = 200;
constexpr float kScrollRate = 0.05f;
constexpr float kLayerScaleUnit = 0.01f;
constexpr float kBendUnit = 0.1f;
constexpr float kLeastStretch = 0.001f;
/// The length of tunnel that one repeat of a picture covers.
constexpr float kPictureLength = 100;
constexpr float kAuroraSpeedFade = 0.634f;
/// How far ahead lies the point that a wobbling tunnel aims at.
constexpr float kWobbleReach = 10;

Resettable<Ref<PlanetRenderer>> instance;

void EnsureMaterial(Ref<Material>& material, const char* shader, BlendMode blendMode) {
  if (material) return;
  material = New<Material>(shader, blendMode);
  // Both caps are wound the same way, so from inside the tube one of them shows its back.
  material->twoSided = true;
}

/// Maps a sharpness from 0 to 1 onto an exponent that is 1 in the middle and nearly endless at the top.
float SharpnessExponent(float sharpness) {
  // 0.25 gives 0.5, 0.75 about 2 and 1 about 10000; the extra 0.0001 keeps the divisor above zero
  // at a sharpness of 1.
  return sharpness < 0.5f ? 2 * sharpness : 1 / (1.0001f - (sharpness - 0.5f) * 2);
}

float Share(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

/// The ring starts at a diagonal, so that a tunnel of four sides has a level floor.
Vec3 RingPoint(float around, float along) {
  const float angle = around * 2 * kPi + kPi / 4;
  return {std::cos(angle), std::sin(angle), 2 * along - 1};
}

// Adds pairs of vertices, the first at one end of the section and the second at the other, a
// layout that AddCap counts on. The last pair lies on the first but carries 1 instead of 0 round
// the ring, so the closing side does not squeeze the whole picture in backwards.
void AddSection(Mesh& mesh, int segments, float from, float to) {
  for (int j = 0; j <= segments; ++j) {
    const float around = Share(j, segments);
    const int pair = mesh.AddVertex({.position = RingPoint(around, from), .uv = {from, around}});
    mesh.AddVertex({.position = RingPoint(around, to), .uv = {to, around}});
    if (j == 0) continue;
    mesh.AddTriangle(pair - 2, pair - 1, pair, kWalls);
    mesh.AddTriangle(pair, pair - 1, pair + 1, kWalls);
  }
}

/// A fan over one end; the vertices of its rim are every second one from the first.
void AddCap(Mesh& mesh, int segments, int firstOnRim, SubMesh cap) {
  const MeshVertex rim = mesh.Vertices()[firstOnRim];
  const int center = mesh.AddVertex({.position = {0, 0, rim.position.z}, .uv = {rim.uv.x, 0.5f}});
  for (int j = 0; j < segments; ++j) mesh.AddTriangle(firstOnRim + 2 * j, center, firstOnRim + 2 * j + 2, cap);
}

}  // namespace

Ref<PlanetRenderer> PlanetRenderer::Instance() {
  if (!*instance) *instance = FindObjectOfType<PlanetRenderer>();
  return *instance;
}

Ref<PlanetRenderer> PlanetRenderer::Create(Vec3 position) {
  const Ref<GameObject> object = GameObject::Create("Travel tunnel");
  object->AddComponent<MeshRenderer>();
  object->GetTransform()->SetPosition(position);
  object->GetTransform()->SetLocalScale(kTunnelScale);
  return object->AddComponent<PlanetRenderer>();
}

void PlanetRenderer::UpdateLayers() {
  if (dirty) ApplyProperties();
  if (rebuildMesh) BuildRing();
  for (int i = 0; i < kPlanetLayers; ++i) {
    // The offsets outlive a write, so a new look scrolls on from where the old one stood. A speedX
    // of 9 at global speed 1 adds 9 * 0.05 = 0.45 a second.
    layerVectors[i].x += Time::DeltaTime() * (look.globalSpeed * look.layers[i].speedX) * kScrollRate;
    layerVectors[i].y += Time::DeltaTime() * (look.globalSpeed * look.layers[i].speedY) * kScrollRate;
    mainMaterial->SetVector(Ids::kLayerVectors[i], layerVectors[i]);
  }
  secondMaterial->SetVector(Ids::kLayerVectors[0], layerVectors[0]);
  if (look.wobble) Wobble();
}

void PlanetRenderer::ApplyProperties() {
  dirty = false;
  if (!ChooseMaterials()) return;
  // The preset goes straight into the look, since the setters would mark it dirty again and turn
  // the preset into Custom. It comes before the shape check because it sets segments and caps.
  if (const PlanetPresetValues* preset = FindPlanetPreset(look.preset)) ApplyPreset(*preset);
  // A bend raises the sections to at least 200. Without one, 200 or more fall back to 1, while 199
  // stay as they are.
  if (look.curvedMode) {
    look.sections = std::max(look.sections, kCurvedSections);
  } else if (look.sections >= kCurvedSections) {
    look.sections = 1;
  }
  WriteLayers();
  WriteValues();
  WriteKeywords();
  // The caps take the walls' queue too: with a queue of their own they were drawn apart from the walls they close.
  mainMaterial->renderQueue = secondMaterial->renderQueue = look.renderQueue;

  const Ref<MeshRenderer> renderer = GetGameObject()->GetComponent<MeshRenderer>();
  // The mesh hands the materials to the renderer, so one that is no longer in use calls for a rebuild too.
  if (WantedShape() != builtShape || (renderer && renderer->SharedMaterial() != mainMaterial)) rebuildMesh = true;
  if (renderer) renderer->SetEnabled(look.fade > 0);
  applied = true;
}

void PlanetRenderer::BuildRing() {
  const Ref<MeshRenderer> renderer = GetGameObject()->GetComponent<MeshRenderer>();
  // rebuildMesh stays set here, so the build is tried again at each update until a mesh renderer
  // exists.
  if (!renderer) return;
  builtShape = WantedShape();
  rebuildMesh = false;
  if (!renderer->mesh) renderer->mesh = New<Mesh>();
  Mesh& mesh = *renderer->mesh;
  mesh.Clear();
  for (int i = 0; i < look.sections; ++i) {
    AddSection(mesh, look.segments, Share(i, look.sections), Share(i + 1, look.sections));
  }
  renderer->sharedMaterials = {mainMaterial};
  if (look.caps) {
    const int verticesPerSection = 2 * (look.segments + 1);
    AddCap(mesh, look.segments, 0, kNearCap);
    // The far rim is made of the second vertices of the last section. With 16 segments a section
    // has 34 vertices, so the rim starts at 1 for one section and at 199 * 34 + 1 = 6767 for 200.
    AddCap(mesh, look.segments, (look.sections - 1) * verticesPerSection + 1, kFarCap);
    renderer->sharedMaterials = {mainMaterial, secondMaterial, secondMaterial};
  }
  renderer->castsShadows = false;
  renderer->receivesShadows = false;
}

Ref<Texture> PlanetRenderer::GetTexture(std::string_view name) {
  const std::string path = std::string(planet_textures::kPath).append(name);
  if (!textureCache.Contains(path)) textureCache[path] = Resources::Load<Texture>(path);
  return textureCache[path];
}

// These two compare the value asked for, not the one kept: asking for too few at the least still counts as an edit.
void PlanetRenderer::SetSegments(int value) {
  if (Same(look.segments, value)) return;
  look.segments = std::max(value, kLeastSegments);
  MarkDirty();
  look.preset = PlanetPreset::Custom;
}

void PlanetRenderer::SetSections(int value) {
  if (Same(look.sections, value)) return;
  look.sections = std::max(value, 1);
  MarkDirty();
}

void PlanetRenderer::SetOverlayMode(bool value) {
  // The mode changes the materials of walls and caps, and it is BuildRing that passes them to the
  // renderer.
  if (Change(look.overlayMode, value)) rebuildMesh = true;
}

bool PlanetRenderer::Same(Color a, Color b) {
  constexpr float kLeastSquaredDifference = 1e-10f;
  const Color squares = (a - b) * (a - b);
  return squares.r + squares.g + squares.b + squares.a < kLeastSquaredDifference;
}

void PlanetRenderer::CreateMaterial() {
  EnsureMaterial(overlayMain, "tunnel_overlay", BlendMode::Alpha);
  EnsureMaterial(curvedOverlayMain, "tunnel_curved_overlay", BlendMode::Alpha);
  // A bend hides the rest of the tunnel.
  curvedOverlayMain->blendWritesDepth = true;
  EnsureMaterial(normalMain, "tunnel_solid", BlendMode::Opaque);
  EnsureMaterial(overlaySecond, "tunnel_cap_overlay", BlendMode::Alpha);
  EnsureMaterial(normalSecond, "tunnel_cap_solid", BlendMode::Opaque);
  MarkDirty();
}

void PlanetRenderer::DestroyMaterial() {
  normalMain = overlayMain = curvedOverlayMain = mainMaterial = nullptr;
  textureCache.Clear();
}

bool PlanetRenderer::ChooseMaterials() {
  if (look.overlayMode) {
    look.renderQueue = kOverlayQueue;
    mainMaterial = look.curvedMode ? curvedOverlayMain : overlayMain;
    secondMaterial = overlaySecond;
  } else {
    if (look.renderQueue > kOverlayQueue) look.renderQueue = PlanetLook::kNormalQueue;
    mainMaterial = normalMain;
    secondMaterial = normalSecond;
  }
  return mainMaterial && secondMaterial;
}

void PlanetRenderer::ApplyPreset(const PlanetPresetValues& preset) {
  look.layerCount = preset.layerCount;
  for (int i = 0; i < preset.layerCount; ++i) look.textures[i] = GetTexture(preset.textures[i]);
  look.layers = preset.layers;
  look.depth = preset.depth;
  look.wobble = preset.wobble;
  look.wobbleAmount = preset.wobbleAmount;
  look.segments = preset.segments;
  look.globalSpeed = preset.globalSpeed;
  look.multiplyLayers = preset.multiplyLayers;
  // The other presets leave speedFade at its last value.
  if (look.preset == PlanetPreset::Aurora) look.speedFade = kAuroraSpeedFade;
  look.caps = true;
  look.farColor = preset.farColor;
  look.layerTint = Color::kWhite;
  look.repeatsAround = preset.repeatsAround;
  look.repeatsAlong = 1;
}

void PlanetRenderer::WriteLayers() {
  Vec4 weights;
  for (int i = 0; i < kPlanetLayers; ++i) {
    // The look's own picture comes first, then the one the material holds, then the wisps. The
    // reference stores the result in the look, so it survives a change of material.
    Ref<Texture>& texture = look.textures[i];
    if (!texture) texture = mainMaterial->GetTexture(Ids::kLayerTextures[i]);
    if (!texture) texture = GetTexture(planet_textures::kWisps);
    mainMaterial->SetTexture(Ids::kLayerTextures[i], texture);
    layerVectors[i].z = look.layers[i].scale * kLayerScaleUnit;
    layerVectors[i].w = SharpnessExponent(look.layers[i].sharpness);
    weights[i] = look.layers[i].weight;
  }
  mainMaterial->SetVector(Ids::kLayerWeights, weights);
}

void PlanetRenderer::WriteValues() {
  const float reach = GetTransform()->LocalScale().z;
  // Speed counts only from 0 to 1 here. Aurora at speed 1 gives 1 - 0.634 = 0.366, and the lower
  // limit keeps the stretch above zero.
  const float stretch = Clamp(1 - Clamp01(look.globalSpeed) * look.speedFade, kLeastStretch, 1.0f);
  mainMaterial->SetColor(Ids::kLayerTint, look.layerTint);
  mainMaterial->SetFloat(Ids::kFadeStart, look.length * reach);
  // The maximum keeps the end of the fading from lying before its start when length exceeds depth.
  mainMaterial->SetVector(
      Ids::kLayout, {std::max(look.depth * reach, look.length * reach),
                     stretch * look.repeatsAlong * reach / kPictureLength, look.repeatsAround, look.repeatsAlong});
  const Vec2 bend = look.curvedMode ? Vec2(look.bendX, look.bendY) * kBendUnit : Vec2(0);
  for (const Ref<Material>& material : {mainMaterial, secondMaterial}) {
    material->SetFloat(Ids::kSeeThrough, look.seeThrough ? 1.0f : 0.0f);
    // Only the alpha sent out is scaled; the look keeps the full colour, so the fade can rise
    // again.
    material->SetColor(Ids::kFarColor, look.farColor.WithAlpha(look.farColor.a * look.fade));
    material->SetFloat(Ids::kTwist, look.twist);
    material->SetVector(Ids::kBend, {bend, look.bendRate, reach});
  }
}

void PlanetRenderer::WriteKeywords() {
  List<std::string>& keywords = mainMaterial->keywords;
  keywords.Clear();
  if (look.multiplyLayers && look.layerCount > 1) keywords.Add("MULTIPLY_LAYERS");
  const bool several = look.layerCount >= 2 && look.layerCount <= kPlanetLayers;
  keywords.Add("LAYERS_" + std::to_string(several ? look.layerCount : 1));
}

void PlanetRenderer::Wobble() {
  wobbleClock += Time::DeltaTime() * look.globalSpeed;
  const Ref<Transform> transform = GetTransform();
  // TransformPoint uses the current rotation, so last frame's tilt has to go first or it would add
  // up.
  transform->SetLocalRotation(kIdentity);
  const Vec2 sway = Vec2(std::sin(wobbleClock * 0.5f), std::cos(wobbleClock * 0.25f)) * look.wobbleAmount;
  // TransformPoint multiplies by the scale, so 10 / 950 ends up 10 units ahead. A wobbleAmount of
  // 0.15 then shifts the target by up to 1.5 on each axis, about 8.5 degrees.
  transform->LookAt(transform->TransformPoint({sway, kWobbleReach / transform->LocalScale().z}));
}

}  // namespace pebblor
