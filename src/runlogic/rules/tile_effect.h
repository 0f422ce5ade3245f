#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pebblor {

class MapTile;
class TileMover;
enum class TileEffectCategory;
enum class TileEffectFamily;

/// Something that lives on one tile of the tile sandbox, and changes it and its neighbours as the sandbox ticks.
class TileEffect : public Component {
 public:
  /// The number of the kind, from 1 to 8.
  virtual int Kind() const { return kindCode; }
  /// The category whose number is the kind's.
  virtual TileEffectCategory Category() const { return categoryCode; }
  virtual TileEffectFamily Family() const { return familyCode; }
  /// The tile, when it takes the effect.
  virtual void Attach(Ref<MapTile> newTile) { tile = newTile; }
  /// The sandbox, at its start and after a reset. Nothing by default.
  virtual void Begin() {}
  /// A mover that the effect spawned has gone. Nothing by default.
  virtual void MoverRemoved(Ref<TileMover> mover) {}
  /// The sandbox, at each advance. The base only counts it; a kind's override counts first.
  virtual void OnAdvance() { CountTick(); }
  /// The sandbox, at each pulse.
  virtual void OnPulse() { CountSecond(); }
  /// The sandbox, after each start, reset, advance and pulse: an effect that was made meanwhile comes to life only
  /// then.
  virtual void Tick() {
    if (!active) active = true;
  }
  void CountTick() { ++tickCount; }
  void CountSecond() { ++secondCount; }

  /// Takes the effect off its tile and destroys the component.
  void Detach();
  /// The sprite in the tile's icon row.
  std::string KindIconName() const;
  /// The HTML colour of the family's icon.
  std::string FamilyColorText() const;

  Ref<MapTile> tile;
  bool active = false;
  int kindCode = 0;
  TileEffectCategory categoryCode{};
  TileEffectFamily familyCode{};
  int tickCount = 0;
  int secondCount = 0;
};

}  // namespace pebblor
