#pragma once

#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/data/run/command_type.h"

namespace pebblor {

class MapGenerator;
class MapGrid;

/// A node of a generated map. It lives as long as its generator.
class MapNode : public Object {
 public:
  /// Leads this node on to one of the next layer.
  void Link(Ref<MapNode> node);
  float DistanceTo(Ref<MapNode> other) const;
  /// Whether a path leads from the other node to this one. A node is its own ancestor.
  bool HasAncestor(Ref<MapNode> other) const;
  /// The nodes that share a predecessor with this one, itself included.
  List<Ref<MapNode>> Siblings() const;

  /// Moves the slot towards the linked nodes, and to a fair distance from the others of its layer.
  void Relax();
  float CentredOffset() const;
  float LinkForce() const;
  float RepelForce() const;
  float AttractForce() const;

  float x = 0;
  float y = 0;
  int layer = 0;
  float slot = 0;  ///< Where it lies along its layer's line; at first its index there.
  int id = 0;      ///< Its index among all nodes.
  ContentCategory category = ContentCategory::None;
  List<Ref<MapNode>> next;
  List<WeakRef<MapNode>> previous;
  WeakRef<MapGenerator> generator;
};

/// Builds the graph of a map: layers of nodes across the diagonal of the map's box, joined by links that never cross.
class MapGenerator : public Object {
 public:
  using Nodes = List<Ref<MapNode>>;

  static constexpr int kLayerCount = 11;
  static constexpr int kLastLayer = kLayerCount - 1;

  void Generate();
  int CountNodes() const;
  /// A spot for a side place, clear of the nodes and of earlier spots. Zero when there is none.
  Vec2 FindFreeSpotNear(float x, float y);

  void LayoutPass();
  void RelaxAll();
  /// For each step along the larger of two layers, whether the smaller one steps too.
  static List<bool> PickExtraLinks(int larger, int smaller);

  /// Decides what the nodes hold, as far as that is still open. The last node is left to the content picker.
  void AssignNodeTypes(bool isFollowUp);
  /// The shops: in the second half, on few paths, and no two on one path.
  void AssignCategory3();
  /// The one repair stop, in the middle.
  void AssignCategory5();
  /// The die offers, stories and fights: evenly often, and unlike their siblings.
  void AssignByCredits(bool isFollowUp);
  /// Whether some path passes through both. No node is related to those of its own layer.
  static bool AreRelated(Ref<MapNode> a, Ref<MapNode> b);

  List<int> layerSizes;
  Ref<MapGrid> grid;
  List<Nodes> layers;
  Nodes allNodes;

 private:
  void CreateLayers();
  void PlaceNodes();
  int CountRelated(Ref<MapNode> node) const;
  Nodes OpenNodes(int firstLayer, int lastLayer) const;
};

}  // namespace pebblor
