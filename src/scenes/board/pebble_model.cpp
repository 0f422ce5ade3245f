/*
 * Assembles a pebble's body under a character model's object and fills in the model's references
 * to it. FitPebbleModel builds a chain of points from the model root through hop and tumble to the
 * body, hangs the stone, face quads, visage and crest on it, and adds the ground sprites,
 * collider, anchors and animator. Dress then colours and shapes the parts, and can be called again
 * later to change the look without rebuilding anything.
 */
#include "scenes/board/pebble_model.h"

#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/meshes.h"
#include "engine/physics/collider.h"
#include "runlogic/board/actor/character_model.h"
#include "runlogic/board/actor/renderer_group.h"
#include "scenes/board/board_art.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

constexpr float kHalf = kDieSize / 2;
constexpr float kEdgeRadius = 0.017f;
constexpr float kFaceSize = 0.078f;
// Just enough to hold the quads off the stone; surfaces in the same plane would flicker through
// each other.
constexpr float kFaceLift = 0.0004f;
/// The visage lies over the face that happens to be in front, and over its markers.
constexpr Vec2 kVisageSize{0.084f, 0.092f};
constexpr float kVisageLift = 0.0016f;
constexpr int kVisageOrder = 3;

// Makes a new material on each call, so that changing the texture or brightness of one picture
// leaves the others as they are.
Ref<Material> PictureMaterial() {
  const Ref<Material> material = Material::Lit(Color::kWhite, BlendMode::Alpha);
  material->twoSided = false;
  return material;
}

Ref<RendererGroup> AddFaceQuads(Ref<Transform> body) {
  const Ref<RendererGroup> group = body->GetGameObject()->AddComponent<RendererGroup>();
  const Ref<Mesh> quad = meshes::Plane({kFaceSize, kFaceSize});
  for (int number : AllFaceNumbers()) {
    const auto renderer =
        MeshRenderer::Create("Picture", AddPointOnFace(number, body, kFaceLift), quad, PictureMaterial());
    const auto controller = renderer->GetGameObject()->AddComponent<MaterialController>();
    controller->targetRenderer = renderer;
    group->controllers.Add(controller);
  }
  return group;
}

// Front is towards negative Z, the side on which the visage lies.
void AddAnchors(Ref<CharacterModel> model, Ref<Transform> root) {
  model->effectPointA = AddPoint("Effect point", root, {0, kDieSize * 0.8f, 0});
  model->effectPointB = AddPoint("Overhead", root, {0, kDieSize * 1.5f, 0});
  model->defaultAnchor = AddPoint("Middle", root, {0, kHalf, 0});
  model->anchor1 = AddPoint("Right", root, {kHalf, kHalf, 0});
  model->anchor2 = AddPoint("Front", root, {0, kHalf, -kHalf});
  model->anchor3 = AddPoint("Left", root, {-kHalf, kHalf, 0});
  model->anchor4 = AddPoint("Back", root, {0, kHalf, kHalf});
}

}  // namespace

void PebbleModel::Dress(const DieLook& look) {
  stone->GetMaterial()->SetMainColor(Color::Hex(look.color));
  visage->GetMaterial()->SetTexture(property::kMainTexture, DrawVisage(look)->texture);
  crest->mesh = ModelCrest(look.crest);
  crest->GetMaterial()->SetMainColor(Color::Hex(look.accent));
  crest->GetMaterial()->SetFloat(property::kGlow, CrestGlow(look.crest));
  // A look without a crest switches the renderer off, and a later look with one switches it on
  // again.
  crest->SetEnabled(look.crest != Crest::None);
}

// FaceUpRotation is the turn that brings a face to the top, so its inverse carries the up axis to
// where that face sits on the unturned body. For a face already on top the turn is none, and the
// point lands at (0, kHalf + lift, 0).
Ref<Transform> AddPointOnFace(int faceNumber, Ref<Transform> parent, float lift) {
  const Quat turn = Inverse(CharacterModel::FaceUpRotation(faceNumber));
  const Ref<Transform> point = AddPoint("Face " + std::to_string(faceNumber), parent, turn * (kUp * (kHalf + lift)));
  point->SetLocalRotation(turn);
  return point;
}

Ref<PebbleModel> FitPebbleModel(Ref<CharacterModel> model, const DieLook& look) {
  const Ref<GameObject> object = model->GetGameObject();
  const Ref<Transform> root = object->GetTransform();
  const Ref<PebbleModel> pebble = object->AddComponent<PebbleModel>();
  model->modelRoot = GameObject::Create("Model", root);
  pebble->hop = AddPoint("Hop", model->modelRoot->GetTransform());
  // Raised by half a die, so what hangs below it is placed from the body's middle: the visage's
  // front surface is at -kHalf, not at 0.
  pebble->tumble = AddPoint("Tumble", pebble->hop, {0, kHalf, 0});

  model->body = AddPoint("Body", pebble->tumble);
  model->faceQuads = AddFaceQuads(model->body);
  pebble->stone = MeshRenderer::Create("Stone", model->body, meshes::RoundedBox(kOne * kDieSize, kEdgeRadius),
                                       Material::Lit(Color::kWhite));
  model->bodyRenderer = pebble->stone;

  // The features do not turn with the body, so a pebble lands looking at the player whichever face is up.
  pebble->visage = MeshRenderer::Create("Visage", pebble->tumble, meshes::Quad(kVisageSize), PictureMaterial(),
                                        {0, 0, -kHalf - kVisageLift});
  // The front lies in half shade, which would dull the eyes.
  pebble->visage->GetMaterial()->SetFloat(property::kBrightness, 1.08f);
  pebble->visage->sortingOrder = kVisageOrder;
  // Starts without a mesh, which Dress supplies. The scale below makes one unit of the crest's
  // mesh as long as a die's side.
  pebble->crest = MeshRenderer::Create("Crest", pebble->tumble, nullptr, Material::Lit(Color::kWhite));
  pebble->crest->GetTransform()->SetLocalScale(kOne * kDieSize);
  pebble->Dress(look);

  model->spareReference = AddFlatSprite("Shadow", root, DecalSprite(Decal::Blur), Vec2(kDieSize * 1.6f),
                                        theme::kNight.WithAlpha(0.35f), {0, 0.001f, 0});
  // Cream, not the gold of an upgraded die's ring, so that the die in hand stands apart from the upgraded ones.
  model->selectionMarker = Hidden(AddFlatSprite("Selection", root, DecalSprite(Decal::Frame), Vec2(kDieSize * 1.45f),
                                                theme::kCream, {0, 0.003f, 0}));
  const Ref<BoxCollider> collider = object->AddComponent<BoxCollider>();
  collider->center = {0, kHalf, 0};
  collider->size = kOne * kDieSize;
  model->bodyCollider = collider;

  AddAnchors(model, root);
  // Comes after the points are made, because the clips bind to hop and tumble as they are built.
  AddPebbleAnimator(model, pebble);
  return pebble;
}

}  // namespace pebblor
