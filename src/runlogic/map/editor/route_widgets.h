#pragma once

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Graphic;
class Image;
class MapNodeAssignment;
class MapPathHandle;
class PlaceDefinition;
class RouteEditorPanel;
class RunMap;
class TextLabel;

/// One place in the route editor: its step number, colour and kind markers, the unlock groups that the save holds
/// there, and the links that it leads on to, drawn as lines.
class MapNodeView : public UiPanel {
 public:
  using ToggleHandler = Callback<void(bool, Ref<MapNodeView>)>;
  using LinksChangedHandler = Callback<void(Ref<MapNodeAssignment>)>;

  static constexpr char kMarkText[] = "?";
  static constexpr Color kLinkColor{0, 1, 0, 1};
  static constexpr Color kHighlightColor{0, 0, 1, 1};

  void Bind(Ref<PlaceDefinition> boundPlace);
  void SetMarkerActive(bool active);
  void RefreshIcons();
  void HideIcons();
  void ShowLinks();
  /// Links this place on to the other's, or takes that link away.
  void ToggleLink(Ref<MapNodeView> other, bool force);
  void LayoutLinks();
  void SetStepNumber(int n, bool marked, bool cleared);
  void PlaceLine(Ref<RectTransform> line, Ref<PlaceDefinition> target);
  void HighlightLink(Ref<MapNodeView> other);
  void UpdateOpenMarker();
  void SetOpenMarkerActive(bool active);
  void AddIncoming(int delta);
  void HideLinkLines();
  void SetCallbacks(ToggleHandler onToggle, LinksChangedHandler onLinksChanged);
  void SetColor(Color color);
  void SetLinksVisible(bool visible);
  void ToggleLinksVisible();
  void ClearLinks();
  void SetNameVisible(bool visible);

  Ref<GameObject> linksRoot;
  Ref<GameObject> openEndMarker;
  Ref<Graphic> graphic;
  List<Ref<Image>> linkLines;
  Ref<TextLabel> stepLabel;
  Ref<GameObject> kindMarker5, kindMarker2, kindMarker6;
  Ref<TextLabel> nameLabel;
  Ref<GameObject> marker;
  List<Ref<Image>> firstRowIcons;
  List<Ref<Image>> secondRowIcons;
  Ref<PlaceDefinition> place;
  bool linksVisible = false;
  ToggleHandler toggleCallback;
  LinksChangedHandler linksChangedCallback;
  Ref<MapNodeAssignment> assignment;
  int incomingLinks = 0;
  int stepNumber = -1;
  WeakRef<RouteEditorPanel> panel;
};

/// The area of an authored map: a rectangle whose sides are 0.8 and 0.6 of its diagonal, which runs from the start
/// handle to the end handle. Its corners are stored in the map.
class MapPathSegment : public UiPanel {
 public:
  /// Whether p lies strictly left of the line from a to b.
  static bool IsLeftOf(Vec2 a, Vec2 b, Vec2 p);
  static Vec3 LocalPositionOf(Ref<UiPanel> panel);
  static Vec3 WorldPositionOf(Ref<UiPanel> panel);

  float Length() const;
  void AdoptHandles();
  void SetChangedCallback(Callback<void()> callback) { changedCallback = callback; }
  void Hide();
  void Bind(Ref<RunMap> boundMap);
  void SetEnds(Vec2 start, Vec2 end);
  Ref<RunMap> Commit();
  void WriteToMap();
  void LogCorners();
  bool Contains(Vec2 point) const;
  void ComputeCorners();
  void LayoutFrame();

  Ref<MapPathHandle> startHandle;
  Ref<MapPathHandle> endHandle;
  Vec2 startPoint, cornerA, endPoint, cornerB;
  /// At the area's corners, beside the handles; taken from the fourth to the first, they run counter-clockwise.
  List<Ref<Transform>> corners;
  Ref<RectTransform> frame;
  Ref<RunMap> map;
  Callback<void()> changedCallback;

 private:
  void PlaceCorners();
};

/// A draggable end of the map's area. Dragging reshapes the area; letting go stores it in the map.
class MapPathHandle : public UiPanel, public IDragHandler {
 public:
  void SetOwner(Ref<MapPathSegment> segment) { owner = segment; }
  /// Moves onto a place, then stores the area in the owner's map.
  Ref<RunMap> SnapTo(Ref<PlaceDefinition> target);

  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

  WeakRef<MapPathSegment> owner;
};

}  // namespace pebblor
