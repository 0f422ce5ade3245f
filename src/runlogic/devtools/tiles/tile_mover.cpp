/*
 * Moves the sandbox's creatures. Update makes a mover drift after a point that circles its tile,
 * while Step decides, one action at a time, where it goes or which effect it changes. The steps do
 * nothing until Begin has set active, whereas Wander ignores that flag. Both change the tile
 * through SetTile, which also redirects the follower, and Update takes up the new tile in the next
 * frame.
 */
#include "runlogic/devtools/tiles/tile_mover.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "runlogic/data/run/tile_effect_category.h"
#include "runlogic/devtools/tiles/map_tile.h"
#include "runlogic/devtools/tiles/tile_sandbox.h"
#include "runlogic/rules/tile_effect.h"
#include "runlogic/run/behaviours/position_follower.h"
#include "runlogic/run/tile_effects/tile_effect_kinds.h"

namespace pebblor {
namespace {

/// A heading shorter than this has no direction.
constexpr float kShortestHeading = 0.00001f;
/// How many of the best placed neighbours a mover chooses between.
constexpr int kNextTileChoices = 2;
/// The share of the way to its point that a mover covers in a second.
constexpr float kHoverCatchUp = 2;

/// The mover's up axis points away from where it is heading.
constexpr float kUpOffsetDegrees = 90;

List<Ref<MapTile>> NeighboursWithout(Ref<MapTile> tile, TileEffectFamily family) {
  return tile->neighbours.Where([family](Ref<MapTile> neighbour) { return !neighbour->HasEffectFamily(family); });
}

Ref<MapTile> AnyOf(const List<Ref<MapTile>>& tiles) {
  return tiles.IsEmpty() ? nullptr : tiles[Random::Range(0, tiles.Count())];
}

// The effect becomes a component of the tile's own game object and is registered with the tile
// only if adding it succeeded.
template <class Kind>
void Plant(Ref<MapTile> on) {
  if (const Ref<Kind> effect = on->GetGameObject()->AddComponent<Kind>()) on->AddEffect(effect);
}

}  // namespace

void TileMover::Update() {
  elapsed += Time::DeltaTime();
  if (!tile) return;
  const Vec3 target = tile->WorldPosition() + Vec3{orbitRadius * std::cos(orbitSpeed * elapsed),
                                                   orbitRadius * std::sin(orbitSpeed * elapsed), 0};
  const Ref<Transform> transform = CachedTransform();
  const Vec3 current = transform->Position();
  const float heading = std::atan2(current.y - target.y, current.x - target.x) * kRadToDeg;
  transform->SetRotation(AngleAxis(heading - kUpOffsetDegrees, kForward));
  // Covers a share of the remaining way, 4% in a frame of 0.02 s, so the mover slows as it closes
  // in. The clamp keeps a frame longer than half a second from carrying it past the target.
  transform->SetPosition(current + (target - current) * Clamp01(kHoverCatchUp * Time::DeltaTime()));
}

// With a follower set, newTile must not be null, as its local position becomes the follower's
// target.
void TileMover::SetTile(Ref<MapTile> newTile) {
  tile = newTile;
  if (follower) follower->SetTarget(tile->CachedTransform()->LocalPosition(), false);
}

void TileMover::Begin() {
  active = true;
  const float r1 = Random::Value();
  const float r2 = Random::Value();
  const Vec2 heading{r1, r2};
  // A draw too close to zero has no direction to normalize and leaves a zero heading, with which
  // PickNextTile ranks all neighbours equal.
  direction = Length(heading) > kShortestHeading ? Normalized(heading) : Vec2{0, 0};
}

// Returns the given tile itself when it has no neighbours, so callers get a tile back whenever
// they pass one.
Ref<MapTile> TileMover::PickNextTile(Ref<MapTile> from) {
  if (from->neighbours.IsEmpty()) return from;
  const Vec3 origin = from->WorldPosition();
  List<Ref<MapTile>> candidates = from->neighbours;
  candidates.SortBy([&](Ref<MapTile> candidate) {
    const Vec3 offset = candidate->WorldPosition() - origin;
    // The cast drops the fraction, so products between -1 and 1 all count as 0 and tie.
    return static_cast<int>(Dot(direction, Vec2{offset.x, offset.y}));
  });
  candidates.Truncate(std::min(candidates.Count(), kNextTileChoices));
  // Each candidate draws a random key, and the lowest goes.
  List<float> keys;
  for (int i = 0; i < candidates.Count(); ++i) keys.Add(Random::Value());
  int best = 0;
  for (int i = 1; i < keys.Count(); ++i) {
    if (keys[i] < keys[best]) best = i;
  }
  const Ref<MapTile> chosen = candidates[best];
  const Vec3 offset = chosen->WorldPosition() - origin;
  // From here on the heading is the full offset between two tiles, no longer of unit length.
  direction = {offset.x, offset.y};
  return chosen;
}

// Destroying comes last, since the owner effect and the sandbox are both handed this mover first.
void TileMover::Remove() {
  if (ownerEffect) ownerEffect->MoverRemoved(this);
  if (tile && tile->sandbox) tile->sandbox->RemoveMover(this);
  Destroy(GetGameObject());
}

Ref<MapTile> TileMover::AnyNeighbour(Ref<MapTile> of) { return AnyOf(of->neighbours); }

// A meadow beside the tile ends the walk. Otherwise it moves to a random neighbour without
// grazing, and only when there is none does PickNextTile choose by heading.
void SeederMover::Step() {
  if (!active) return;
  ++steps;
  if (!tile) return;
  const Ref<MapTile> meadow = tile->neighbours.Find(
      [](Ref<MapTile> neighbour) { return neighbour->HasEffectCategory(TileEffectCategory::Meadow); });
  if (meadow) {
    Plant<TileEffectKind6>(meadow);
    Remove();
    // The mover has just been destroyed and must not move on.
    return;
  }
  Ref<MapTile> chosen = AnyOf(NeighboursWithout(tile, TileEffectFamily::Grazing));
  if (!chosen) chosen = tile = PickNextTile(tile);
  SetTile(chosen);
}

void SeederMover::Wander() {
  if (!tile) return;
  const bool meadowNear = tile->neighbours.Any(
      [](Ref<MapTile> neighbour) { return neighbour->HasEffectCategory(TileEffectCategory::Meadow); });
  if (!meadowNear) {
    if (const Ref<MapTile> next = AnyNeighbour(tile)) tile = next;
  }
  SetTile(tile);
}

// Does one thing per step, in this order: clear a burrow, leave a growing tile, or plant. On a
// tile with both a burrow and growth, the burrow goes in this step and the warden can leave in the
// next.
void WardenMover::Step() {
  if (!active) return;
  ++steps;
  if (!tile) return;
  if (tile->HasEffectCategory(TileEffectCategory::Burrow)) {
    tile->RemoveEffectOfCategory(TileEffectCategory::Burrow);
    return;
  }
  if (tile->HasEffectFamily(TileEffectFamily::Growth)) {
    Ref<MapTile> chosen = AnyOf(NeighboursWithout(tile, TileEffectFamily::Growth));
    if (!chosen) {
      // On a tile without neighbours the warden stays put.
      if (const Ref<MapTile> next = AnyNeighbour(tile)) tile = next;
      chosen = tile;
    }
    SetTile(chosen);
    return;
  }
  Plant<TileEffectKind3>(tile);
}

void WardenMover::Wander() {
  if (!tile) return;
  if (const Ref<MapTile> next = AnyNeighbour(tile)) tile = next;
  SetTile(tile);
}

}  // namespace pebblor
