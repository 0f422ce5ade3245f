#pragma once

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "runlogic/framework/input_listener.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Graphic;
class InputAction;
class MapNodeAssignment;
class MapNodeView;
class MapPathSegment;
class PlaceContentPanel;
class PlaceDefinition;
class Prefab;
class RouteMapEntry;
class RouteMapList;
class RunMap;
class TextLabel;

/// The developers' editor of authored run maps. Every place is a widget on a board that pans and zooms; for the map
/// chosen in the list it marks the start and the end, takes the places inside the dragged area as the way places, and
/// numbers the steps as links are drawn from place to place. The edits go straight into the maps it is given.
class RouteEditorPanel : public UiPanel, public IInputListener {
 public:
  static constexpr Color kStartColor{0, 0, 1, 1};
  static constexpr Color kEndColor{0, 1, 0, 1};
  static constexpr Color kInsideColor{1, 1, 1, 1};
  static constexpr Color kOutsideColor{0.5f, 0.5f, 0.5f, 1};
  static constexpr Color kLinkModeColor{1, 0, 0, 1};
  static constexpr Color kSelectModeColor{0, 1, 0, 1};
  static constexpr float kZoomStep = 0.05f;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Open(Ref<InputAction> panAction);
  void Build();
  void BuildNodeViews();
  void ShowMapsForPlace(Ref<PlaceDefinition> place, const List<Ref<RunMap>>& maps);
  void ShowUnlockNotifications();

  void SelectMap(Ref<RouteMapEntry> entry, Ref<RunMap> map);
  void OnNodeViewClicked(bool select, Ref<MapNodeView> view);
  void OnLinksChanged(Ref<MapNodeAssignment> record);
  void RecomputeWayPlaces();
  void ToggleEnabled();
  void ToggleRandomOpening();
  void ClearLinks();
  bool LinksToEnd(const List<Ref<PlaceDefinition>>& places) const;

  void SetLinkMode(bool on);
  void ZoomBy(float delta);
  void Pan(Vec2 direction);
  void ResetView();
  void ResetColours();
  void ResetNodeViews();
  void RefreshViews();
  void ToggleNames();
  void ToggleMarkers();
  void SetNamesVisible(bool visible);
  void SetMarkersVisible(bool visible);
  void ShowAllLinks(bool shown);
  void OnGUI();

  Ref<MapNodeView> FindNodeView(Ref<PlaceDefinition> place) const;
  Ref<MapNodeAssignment> FindAssignment(Ref<PlaceDefinition> place) const;
  void Renumber(Ref<MapNodeAssignment> record);
  void RenumberFromStart();

  void SetBoolCallback(Callback<void(bool)> callback) { BoolCallback = callback; }
  void SignalTrue(bool unused);
  void SignalFalse(bool unused);

  bool IsBlocking() const override { return true; }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<Graphic> ModeIndicator;
  Ref<GameObject> LinkModeObject;
  Ref<Prefab> NodeViewPrefab;
  Ref<Prefab> SideNodeViewPrefab;
  Ref<Transform> Content;
  Ref<RouteMapList> MapList;
  Ref<PlaceContentPanel> InfoPanel;
  Ref<TextLabel> PlaceLabel;
  List<Ref<MapNodeView>> NodeViews;
  Ref<MapPathSegment> Area;
  float Zoom = 1;
  bool LinkMode = false;
  float PanSpeed = 400;
  float MaxZoom = 5;
  Ref<InputAction> PanAction;
  Callback<void(bool)> BoolCallback;
  Ref<MapNodeView> StartView;
  Ref<MapNodeView> EndView;
  Ref<MapNodeView> SelectedView;
  Ref<RunMap> CurrentMap;
  bool NamesShown = false;
  bool MarkersShown = false;

 private:
  /// Switches the editor's own keys on or off.
  static void SetToolKeys(bool on);
  void AddNodeView(Ref<PlaceDefinition> place, const Ref<Prefab>& prefab);
  void RenumberOnce(Ref<MapNodeAssignment> record, List<Ref<MapNodeAssignment>>& visited);
  void SetSelected(const Ref<MapNodeView>& view, bool selected);
};

}  // namespace pebblor
