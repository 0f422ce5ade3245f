#pragma once

#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/run/tile_effect_category.h"

namespace pebblor {

class SaveData;

/// The part that a place plays on a map.
enum class PlaceKind {
  None = 0,
  Start = 1,        ///< A run's first map may start here.
  Destination = 2,  ///< A run may head for it.
  Waypoint = 3,
  Outpost = 4,
  Event = 5,     ///< Its node holds an event. A generated map has one to three.
  Gateway = 6,   ///< A follow-up map may start here.
  Landmark = 7,  ///< Shown beside the route, never on it.
  Unused8 = 8,
};

/// A small planet of the star map.
class PlaceDefinition : public Object {
 public:
  std::string GetKindLabel() const;
  /// The HTML colour that the tile sandbox paints a place of its kind.
  std::string KindColorText() const;
  void SetPosition(Vec2 newPosition) { position = newPosition; }
  /// Lists the related places that exist and lie within the map's bounds.
  void ResolveNeighbours();

  std::string id;
  std::string title;
  std::string key;  ///< Also names its art. May be empty.
  std::string description;
  PlaceKind kind = PlaceKind::None;
  DieClass linkClass = DieClass::None;  ///< The class of the dice that live here.
  Vec2 position;
  List<TileEffectCategory> tileEffectCategories;
  Vec2 secondPoint;   ///< Its cell in the tile sandbox.
  bool flag = false;  ///< The tile sandbox starts here.
  List<std::string> relatedPlaceIds;
  List<Ref<PlaceDefinition>> neighbours;
  int number = 0;
};

/// The places, and the choice of a run's destination.
class PlaceTable {
 public:
  static constexpr float kMinX = -809;
  static constexpr float kMaxX = 1162;
  static constexpr float kMinY = -479.4f;
  static constexpr float kMaxY = 9999;

  /// The keys of the destination of a profile's first two runs, and of the one that later runs try first.
  static std::string DefaultPlaceKey();
  static std::string SecondPlaceKey();

  static void Load();
  static PlaceKind ParseKind(std::string_view optionId);
  static DieClass ParseLinkClass(std::string_view id);

  static Ref<PlaceDefinition> Get(std::string_view key);
  static bool InBounds(Ref<PlaceDefinition> place);
  /// The nearest other place within the bounds that is no landmark.
  static Ref<PlaceDefinition> FindNearest(Ref<PlaceDefinition> place);

  /// The fixed choice if there is one, or else a random unlocked destination.
  static Ref<PlaceDefinition> PickDestination();
  static Ref<PlaceDefinition> PickFixedStart();
  static bool IsEarlyProfile();
  static bool IsSecondPlaceOpen();

  /// Disables the unlock groups that the save holds at a place.
  static void ResetProgressFlags(Ref<PlaceDefinition> place, Ref<SaveData> save);
  /// The disabled groups of a place have nothing to check.
  static void CheckProgressFlags(Ref<PlaceDefinition>, Ref<SaveData>) {}

  static RowMap<PlaceDefinition> places;
  static RowMap<PlaceDefinition> placesInBounds;
};

}  // namespace pebblor
