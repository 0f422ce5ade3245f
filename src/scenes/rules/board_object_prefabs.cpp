#include "scenes/rules/board_object_prefabs.h"

#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/meshes.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "runlogic/encounter/board_objects/board_object_kinds.h"
#include "runlogic/presentation/effects/effect_helpers.h"
#include "runlogic/rules/objects/sprite_board_object.h"
#include "scenes/asset_catalog.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

using Parent = Ref<Transform>;

constexpr float kRadius = 0.042f;
constexpr float kPuckHeight = 0.022f;
constexpr float kFlaskHeight = 0.1f;
/// A flask stands taller than a contraption's puck, tall enough that its point near its neck and the lesson's arrow
/// a step under that point both fall on it.
constexpr float kFlaskScale = 1.35f;
/// Keeps flat things from flickering against what they lie on.
constexpr float kClearance = 0.002f;

/// A ring round the object's foot, hidden at first.
Ref<GameObject> Ring(Parent parent, std::string name, Color color, float radius) {
  const auto ring = MeshRenderer::Create(std::move(name), parent, meshes::Torus(radius, 0.005f), Material::Unlit(color),
                                         kUp * kClearance);
  ring->GetGameObject()->SetActive(false);
  return ring->GetGameObject();
}

Ref<SpriteRenderer> LyingGlyph(Parent parent, Glyph glyph, float size, float height, Color color) {
  const auto picture = SpriteRenderer::Create(GlyphName(glyph), parent, GlyphSprite(glyph), {size, size});
  picture->color = color;
  picture->GetTransform()->SetLocalPosition(kUp * height);
  picture->GetTransform()->SetLocalEulerAngles({90, 0, 0});
  return picture;
}

/// A box round a thing's body, as tall as its picture once scaled, from its foot, which may hang below the thing's own
/// point.
void AddCollider(Ref<GameObject> object, float height, float scale = 1, float footBelow = 0) {
  const auto collider = object->AddComponent<BoxCollider>();
  collider->size = Vec3(2 * kRadius, height, 2 * kRadius) * scale;
  collider->center = kUp * (height * scale / 2 - footBelow);
}

template <class Kind>
void RegisterContraption(std::string_view key, Color color, Glyph glyph) {
  RegisterPrefab(asset_keys::kBoardObject, key, [color, glyph](Parent parent) {
    const Ref<Kind> object = GameObject::Create("Board object", parent)->AddComponent<Kind>();
    const Parent root = object->GetTransform();
    MeshRenderer::Create("Puck", root, meshes::Cylinder(kRadius, kPuckHeight), Material::Lit(color),
                         kUp * (kPuckHeight / 2));
    LyingGlyph(root, glyph, 1.4f * kRadius, kPuckHeight + kClearance, theme::kPaper);
    object->visualRoot = Ring(root, "Set off", theme::kAsh, 1.1f * kRadius);
    object->highlightObject = Ring(root, "Highlight", theme::kGold, 1.35f * kRadius);
    AddCollider(object->GetGameObject(), kPuckHeight);
    return object;
  });
}

}  // namespace

void RegisterBoardObjects() {
  RegisterContraption<DieValueBoardObject>("Boomerang", theme::kMoss, Glyph::Back);
  RegisterContraption<RerollBoardObject>("Top", theme::kEmber, Glyph::Reroll);
  RegisterContraption<ProjectileBoardObject>("Bellows", theme::kDew, Glyph::Wind);
  RegisterContraption<ItemGatherBoardObject>("Lodestone", theme::kTwilight, Glyph::Magnet);
  RegisterContraption<ItemSlideBoardObject>("Chute", theme::kKeyword, Glyph::Push);
}

void DressConsumable(Ref<SpriteBoardObject> consumable, Color color, Glyph glyph) {
  const List<Vec2> flask = {
      {0, 0},          {0.026f, 0},      {0.038f, 0.012f}, {kRadius, 0.032f},      {0.036f, 0.054f},
      {0.014f, 0.07f}, {0.013f, 0.088f}, {0.018f, 0.092f}, {0.018f, kFlaskHeight}, {0, kFlaskHeight}};
  const Parent root = GameObject::Create("Stand", consumable->GetTransform())->GetTransform();
  root->SetLocalPosition(-kUp * kConsumableLift);
  root->SetLocalScale(Vec3(kFlaskScale));
  consumable->bodyRenderer = MeshRenderer::Create("Flask", root, meshes::Lathe(flask), Material::Lit(color));
  consumable->shadowSprite = LyingGlyph(root, Glyph::Dot, 4 * kRadius, kClearance, theme::kNight);
  consumable->selectionMarker = Ring(root, "Selection", theme::kGold, 1.35f * kRadius);

  const auto label = SpriteRenderer::Create("Label", root, GlyphSprite(glyph), {kRadius, kRadius});
  label->GetTransform()->SetLocalPosition({0, 0.052f, -kRadius});
  // The picture on the flask is read from wherever the camera stands, and however the flask is tipped.
  label->GetGameObject()->AddComponent<FaceCamera>();
  consumable->extraObject = label->GetGameObject();
  AddCollider(consumable->GetGameObject(), kFlaskHeight, kFlaskScale, kConsumableLift);
}

}  // namespace pebblor
