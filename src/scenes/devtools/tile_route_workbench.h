#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace pebblor {

class AsyncOperation;
class GameObject;
class GuiDrawer;
class TileLayoutGenerator;
class TileRouteMapPanel;
class TileRouteNode;
class TileSandbox;

/// The sandbox's route tools. One button lays out a route from a start that the places mark and shows it as a small
/// route map above the tiles, with the two first choices of a route lit; a second walks on to the choice that is
/// open on the map, which lights the two choices after it; a third tries every start in turn. The region and rows of
/// the layout shown are drawn over the tiles for as long as it is shown.
class TileRouteWorkbench final : public Component {
 public:
  /// A route opens with two choices.
  static constexpr int kFirstChoices = 2;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void LayOutRoute();
  /// On to the lit choice that is open on the map, if there is one.
  void WalkOn();
  void TryAllStarts();
  bool IsTrying() const;

  Ref<TileSandbox> sandbox;
  Ref<TileRouteMapPanel> map;
  /// What the map stands on; hidden until there is a layout to show.
  Ref<GameObject> backdrop;
  Ref<TileLayoutGenerator> generator;

 private:
  void OnGUI();
  void GiveTilesRecords();
  void ShowLayout();
  /// Makes the node of the route's cursor the current one, and lights the cursor's choices.
  void ShowCursor(Ref<TileRouteNode> node);

  Ref<GuiDrawer> gui;
  Ref<AsyncOperation> trying;
  bool shown = false;
};

}  // namespace pebblor
