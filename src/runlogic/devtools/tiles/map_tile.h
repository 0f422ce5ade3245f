#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/list.h"
#include "engine/core/math.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class HttpTransfer;
class Image;
class Json;
class PlaceDefinition;
class TileEffect;
class TileNodeRecord;
class TileSandbox;
enum class TileEffectCategory;
enum class TileEffectFamily;

/// One place of the place table, laid out as a tile of the tile sandbox. It holds up to three effects, no two of one
/// family, shows an icon for each, and tells its sandbox of every effect that comes and goes, so that the sandbox's
/// counts per category stay true.
class MapTile : public UiPanel {
 public:
  static constexpr int kMostEffects = 3;

  void Update() override;

  // Placement and place data.
  void SetSandbox(Ref<TileSandbox> newSandbox);
  /// Takes on the place's effects, and remembers them as its snapshot.
  void SetPlace(Ref<PlaceDefinition> newPlace);
  /// The place's title, position and colour.
  void ApplyPlaceData();
  void ApplyPlaceColor();
  void CopyGridPosition();
  void SetPixelCentre(Vec2 point) { pixelCentre = point; }
  void SetNeighbours(const List<Ref<MapTile>>& list);
  /// From now on the tile counts as not moved.
  void ClearMovedFlag();
  bool HasMoved() const;
  Vec2 LocalPoint() const;
  Vec3 WorldPosition() const;

  // Effects.
  /// Categories outside the eight effect classes add nothing.
  void AddEffectOfCategory(TileEffectCategory category);
  /// Refused, and destroyed, when the tile is full or holds an effect of that family.
  void AddEffect(Ref<TileEffect> effect);
  void RemoveEffect(Ref<TileEffect> effect);
  void RemoveEffectOfCategory(TileEffectCategory category);
  void RemoveAllEffects();
  /// Back to the place's own effects.
  void ResetEffects();
  void TakeSnapshot() { effectSnapshot = effects; }
  void ClearSnapshot() { effectSnapshot.Clear(); }
  bool HasEffectFamily(TileEffectFamily family) const;
  bool HasEffectCategory(TileEffectCategory category) const;
  /// True when an effect of the same family is here.
  bool HasEffectLike(Ref<TileEffect> effect) const;

  // What the sandbox tells every effect. They walk the live list, so an effect that one adds is reached too.
  void NotifyReset();
  void NotifyAdvance();
  void NotifyPulse();
  void TickEffects();
  void RefreshEffectIcons();

  // The tile as a record of the record store.
  std::string ToJson() const;
  void FromJson(const Json& json);
  std::string BuildPatchJson() const;
  /// Updates the place's record. Nothing is sent for a tile without a place, or while the store is not set up.
  void UploadRecord();
  /// Makes a new record; empty while the store is not set up.
  Ref<HttpTransfer> CreateRecord();

  Ref<Image> body;
  Color baseColor = Color::kWhite;
  List<Ref<MapTile>> neighbours;
  Ref<TileSandbox> sandbox;
  List<Ref<Image>> effectIcons;
  List<Ref<TileEffect>> effects;
  /// What an upload sends: a copy of `effects`, taken when asked.
  List<Ref<TileEffect>> effectSnapshot;
  std::string recordId;
  Ref<PlaceDefinition> place;
  std::string displayName;
  /// Column and row.
  Vec2 gridPosition{0, 0};
  /// The middle of its grid cell.
  Vec2 pixelCentre{0, 0};
  /// How a route map shows it.
  Ref<TileNodeRecord> nodeRecord;

 private:
  Vec3 restPosition{};
};

}  // namespace pebblor
