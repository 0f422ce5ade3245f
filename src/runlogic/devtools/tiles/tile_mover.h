#pragma once

#include "engine/core/math.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class MapTile;
class PositionFollower;
class TileEffect;

/// A small creature of the tile sandbox. It stands on one tile, circles above it, and at each advance of the sandbox
/// takes one step of its rule: it moves on to a neighbour, or changes the effects of its own tile or a neighbour's.
/// It rests from the moment it is made until the sandbox wakes it.
class TileMover : public UiPanel {
 public:
  void Update() override;

  void SetTile(Ref<MapTile> newTile);
  /// Wakes it with a fresh heading, which always points up and to the right.
  void Begin();
  virtual void Step() {}
  /// One of the two neighbours that lie most against the heading; the heading then points at it.
  Ref<MapTile> PickNextTile(Ref<MapTile> from);
  /// Tells the effect that made it, leaves the sandbox and destroys itself.
  void Remove();
  void SetOwnerEffect(Ref<TileEffect> effect) { ownerEffect = effect; }
  void SetFollower(Ref<PositionFollower> newFollower) { follower = newFollower; }
  Ref<MapTile> GetTile() const { return tile; }

  Ref<TileEffect> ownerEffect;
  Ref<MapTile> tile;
  float elapsed = 0;
  float orbitRadius = 13.0f;
  /// Radians per second.
  float orbitSpeed = 2.0f;
  bool active = false;
  Vec2 direction{0, 0};
  Ref<PositionFollower> follower;

 protected:
  /// Any one of the tile's neighbours; none on a tile that has none.
  static Ref<MapTile> AnyNeighbour(Ref<MapTile> of);
};

/// Walks towards the tiles that have no grazing on them, and plants a burrow on the first meadow it finds beside it,
/// which is its end.
class SeederMover final : public TileMover {
 public:
  void Step() override;
  void Wander();

  int steps = 0;
};

/// Fills in burrows, plants saplings where nothing grows, and moves on from where something does.
class WardenMover final : public TileMover {
 public:
  void Step() override;
  void Wander();

  int steps = 0;
};

}  // namespace pebblor
