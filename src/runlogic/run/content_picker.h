#pragma once

#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

namespace pebblor {

class CharacterOffer;
class PlaceDefinition;
class RunMap;
class RunMapNode;
enum class CommandType;
enum class ContentCategory;

/// Decides what the nodes of a run map hold and where characters wait, and steers two unlock rules onto the map. Its
/// draws do not follow from the run's seed.
class ContentPicker {
 public:
  /// The nodes of each layer, from the start (0) to the destination (10).
  using NodeTable = OrderedMap<int, List<Ref<RunMapNode>>>;
  static constexpr int kLastLayer = 10;
  /// The destination's finale ends the second map, and no run enters a stop beyond it.
  static constexpr int kFinaleLevel = 2 * kLastLayer;

  /// How many characters of each set wait on a map. On an opening map those of the second set wait only from a
  /// later layer on.
  static constexpr int kOpeningSetAPicks = 2;
  static constexpr int kOpeningSetBFirstLayer = 5;
  static constexpr int kOpeningSetBPicks = 1;
  static constexpr int kOnwardSetAPicks = 2;
  static constexpr int kOnwardSetBPicks = 1;
  static constexpr int kOnwardSetCPicks = 1;

  /// What entering a node of the category does.
  static CommandType NodeTypeForCategory(ContentCategory category);
  static List<ContentCategory> CategoriesForLevel(int level);
  static Ref<CharacterOffer> CharacterForLevel(int level);

  /// For an authored opening map.
  static void FillFirstLayer(const NodeTable& nodes);
  /// An authored onward map's stops from its layer pools, without the character that draws its stop by luck.
  static void FillAuthoredLayers(const NodeTable& nodes);
  /// For an authored onward map.
  static void FillAuthored(const NodeTable& nodes, Ref<RunMap> map);
  /// A map without a generator gets the authored fill that suits it.
  static void FillGenerated(const NodeTable& nodes, Ref<RunMap> map);

  /// Moves the sleeping rule, if there is one, to one of the places.
  static void PlaceRule07(const List<Ref<PlaceDefinition>>& places);
  /// Keeps the waiting rule on the onward map, and ends it on an opening one.
  static void PlaceRule02(List<Ref<PlaceDefinition>> places, bool onward);
  static void PlaceCharacters(const NodeTable& nodes, Ref<RunMap> map);
  static void PlaceAuthoredCharacter(const NodeTable& nodes, Ref<RunMap> map);
  static List<Ref<RunMapNode>> NodesLinkingTo(const NodeTable& nodes, Ref<RunMapNode> node);
};

}  // namespace pebblor
