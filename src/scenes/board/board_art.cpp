/*
 * Makes the small pieces that the board's builders put together: empty points, flat and standing
 * sprites, and puffs of particles. The decals are filed under a path made from their enum value,
 * and DecalSprite finds them again by the same path, so RegisterDecals has to run before a builder
 * asks for one. Both kinds of sprite go through one helper that sets colour and pose, and differ
 * in their tilt and drawing order.
 */
#include "scenes/board/board_art.h"

#include "engine/scene/resources.h"
#include "scenes/art/glyphs.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

// The enum value is the index into the names, so their order has to match that of Decal. Blur has
// the value 2 and gives "art/board/blur.svg".
std::string PathOf(Decal decal) {
  constexpr const char* kNames[] = {"ring", "disc", "blur", "frame", "patch", "sealed"};
  return std::string("art/board/") + kNames[static_cast<int>(decal)] + ".svg";
}

// Position and tilt are local to the parent, so a piece keeps its place when the parent moves.
Ref<SpriteRenderer> Posed(Ref<SpriteRenderer> renderer, Color color, Vec3 position, float pitch) {
  renderer->color = color;
  renderer->GetTransform()->SetLocalPosition(position);
  renderer->GetTransform()->SetLocalEulerAngles({pitch, 0, 0});
  return renderer;
}

}  // namespace

void RegisterDecals() {
  // These five are read from files. Sealed is composed from a plate and a glyph instead, but is
  // filed under the same kind of path, so DecalSprite need not tell them apart.
  for (Decal decal : {Decal::Ring, Decal::Disc, Decal::Blur, Decal::Frame, Decal::Patch}) {
    Resources::Register(PathOf(decal), Sprite::FromFile(PathOf(decal)));
  }
  Resources::Register(PathOf(Decal::Sealed), ComposeIcon("Sealed", {Plate::Square, theme::kTar, {kSealMark}}));
}

Ref<Sprite> DecalSprite(Decal decal) { return Resources::Load<Sprite>(PathOf(decal)); }

Ref<Transform> AddPoint(std::string name, Ref<Transform> parent, Vec3 position) {
  const Ref<Transform> point = GameObject::Create(std::move(name), parent)->GetTransform();
  point->SetLocalPosition(position);
  return point;
}

Ref<SpriteRenderer> AddFlatSprite(std::string name, Ref<Transform> parent, Ref<Sprite> sprite, Vec2 size, Color color,
                                  Vec3 position) {
  const Ref<SpriteRenderer> renderer =
      Posed(SpriteRenderer::Create(std::move(name), parent, sprite, size), color, position, 90);
  // What lies on the ground is drawn before what stands on it, however near the camera it is.
  renderer->sortingOrder = -1;
  // Callers may lower the order further on the renderer they get back, as a cell does for its
  // sockets and its marker's picture.
  return renderer;
}

Ref<SpriteRenderer> AddStandingSprite(std::string name, Ref<Transform> parent, Ref<Sprite> sprite, float size,
                                      Color color, Vec3 position) {
  return Posed(SpriteRenderer::Create(std::move(name), parent, sprite, {size, size}), color, position, kViewPitch);
}

Ref<ParticleSystem> AddPuff(std::string name, Ref<Transform> parent, Color color, int count, Vec3 position) {
  const Ref<ParticleSystem> puff =
      AddPoint(std::move(name), parent, position)->GetGameObject()->AddComponent<ParticleSystem>();
  puff->settings = {.duration = 0.05f,
                    .burst = count,
                    .shape = EmitterShape::Cone,
                    .radius = 0.04f,
                    .coneAngle = 60,
                    .lifetime = {0.35f, 0.6f},
                    .speed = {0.2f, 0.45f},
                    .size = {0.012f, 0.026f},
                    .endSize = 0.3f,
                    .gravity = 1.1f,
                    .worldSpace = true};
  // The sprite is dereferenced at once, so the disc has to be registered by now.
  puff->texture = DecalSprite(Decal::Disc)->texture;
  puff->SetStartColor(color);
  return puff;
}

Ref<GameObject> Hidden(Ref<Component> component) {
  // This switches off the whole object, with its children, and not just the component.
  component->GetGameObject()->SetActive(false);
  return component->GetGameObject();
}

}  // namespace pebblor
