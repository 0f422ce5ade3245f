#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/transform.h"

// The measures and the small pieces that the board's prefabs share.

namespace pebblor {

/// The edge of a die. The top of the cells is at height 0, and the middle of the board at the origin.
inline constexpr float kDieSize = 0.1f;
/// From one cell to the next, across and in depth.
inline constexpr Vec2 kCellPitch{0.245f, 0.29f};
/// How far the camera looks down. What stands on the board leans back to face it.
inline constexpr float kViewPitch = 48;

/// White shapes for tinting, and the covers of a die's faces.
enum class Decal { Ring, Disc, Blur, Frame, Patch, Sealed };

void RegisterDecals();
Ref<Sprite> DecalSprite(Decal decal);

Ref<Transform> AddPoint(std::string name, Ref<Transform> parent, Vec3 position = kZero);
/// A sprite that lies on the ground, with its top away from the player.
Ref<SpriteRenderer> AddFlatSprite(std::string name, Ref<Transform> parent, Ref<Sprite> sprite, Vec2 size, Color color,
                                  Vec3 position);
/// A sprite that leans back to face the camera.
Ref<SpriteRenderer> AddStandingSprite(std::string name, Ref<Transform> parent, Ref<Sprite> sprite, float size,
                                      Color color, Vec3 position);
/// A puff of `count` specks each time it is played.
Ref<ParticleSystem> AddPuff(std::string name, Ref<Transform> parent, Color color, int count, Vec3 position);
/// Switches a component's object off and gives it.
Ref<GameObject> Hidden(Ref<Component> component);

}  // namespace pebblor
