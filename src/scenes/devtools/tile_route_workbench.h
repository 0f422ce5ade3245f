#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace pebblor {

class AsyncOperation;
class GameObject;
class GuiDrawer;
class TileLayoutGenerator;
class TileRouteMapPanel;
class TileSandbox;

/// The sandbox's route tools. One button lays out a route from a start that the places mark and shows it as a small
/// route map above the tiles, with the two first choices of a route lit; another tries every start in turn. The
/// region and rows of the layout shown are drawn over the tiles for as long as it is shown.
class TileRouteWorkbench final : public Component {
 public:
  /// A route opens with two choices.
  static constexpr int kFirstChoices = 2;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void LayOutRoute();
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

  Ref<GuiDrawer> gui;
  Ref<AsyncOperation> trying;
  bool shown = false;
};

}  // namespace pebblor
