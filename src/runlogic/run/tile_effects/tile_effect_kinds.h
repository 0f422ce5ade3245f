#pragma once

#include "engine/core/list.h"
#include "runlogic/rules/tile_effect.h"

// What lives on the tiles of the tile sandbox. An effect that is made during a round rests until the next.

namespace pebblor {

/// What the kinds share: their numbers, and the ways in which they change tiles.
class TileEffectKind : public TileEffect {
 protected:
  TileEffectKind(int kind, TileEffectFamily family);

  /// True at every `period`th tick.
  bool IsDue(int period) const { return tickCount % period == 0; }
  /// The tile refuses it when it is full, or has one of that kind.
  template <class Kind>
  static void AddTo(Ref<MapTile> target);
  /// Adds a `Kind` to up to `count` random neighbours that have no effect like this one.
  template <class Kind>
  void SpreadAs(int count);
  template <class Kind>
  void Become();
  static Ref<TileMover> Settle(Ref<TileMover> mover, Ref<MapTile> start);
  /// Takes the first effect of that family off the own tile, which may be this one.
  void ClearFirstOf(TileEffectFamily family);
};

/// A hive: fills the tiles around it with walkers.
class TileEffectKind1 final : public TileEffectKind {
 public:
  TileEffectKind1();
  void Begin() override { SpawnMovers(); }

  /// One for each tile within two steps, eight at most.
  void SpawnMovers();
  void SpawnMoverOn(Ref<MapTile> start);

  List<Ref<TileMover>> movers;
};

/// A forest: seeds saplings on its neighbours, and sheds spores.
class TileEffectKind2 final : public TileEffectKind {
 public:
  TileEffectKind2();
  void Begin() override { AddKind8(); }
  void OnAdvance() override;

  void Spread();
  void AddKind8();
};

/// A sapling: sheds spores, and grows into a forest.
class TileEffectKind3 final : public TileEffectKind {
 public:
  TileEffectKind3();
  void Begin() override { AddKind8(); }
  void OnAdvance() override;

  void BecomeKind2();
  void AddKind8();
};

/// A meadow: only takes up room.
class TileEffectKind4 final : public TileEffectKind {
 public:
  TileEffectKind4();
};

/// A herd: digs burrows on its neighbours, and always has one animal abroad. It never rests.
class TileEffectKind5 final : public TileEffectKind {
 public:
  TileEffectKind5();
  void Begin() override { SpawnMover(); }
  void OnAdvance() override;
  void MoverRemoved(Ref<TileMover> removed) override;

  void Spread();
  void SpawnMover();

  Ref<TileMover> mover;
};

/// A burrow: wears its tile down, and turns into a blight at a pulse.
class TileEffectKind6 final : public TileEffectKind {
 public:
  TileEffectKind6();
  void Begin() override { ClearTile(); }
  void OnAdvance() override;
  void OnPulse() override;

  void ClearTile();
  void BecomeKind7();
};

/// A blight: digs burrows on its neighbours, and strips its own tile.
class TileEffectKind7 final : public TileEffectKind {
 public:
  TileEffectKind7();
  void Begin() override { ClearTile(); }
  void OnAdvance() override;

  void Spread();
  void ClearTile();
};

/// Spores: only take up room.
class TileEffectKind8 final : public TileEffectKind {
 public:
  TileEffectKind8();
};

}  // namespace pebblor
