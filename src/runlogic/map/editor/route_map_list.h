#pragma once

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Graphic;
class RouteMapEntry;
class RunMap;
class ScrollView;
class TextLabel;

using RouteMapEntryHandler = Callback<void(Ref<RouteMapEntry>, Ref<RunMap>)>;

/// One map in the route editor's list: its start and end, green while it is enabled, with a mark while it may open
/// a run at random.
class RouteMapEntry : public UiPanel {
 public:
  static constexpr char kSeparator[] = " to ";
  static constexpr Color kEnabledColor{0, 1, 0, 1};
  static constexpr Color kDisabledColor{1, 0, 0, 1};

  void SetMap(Ref<RunMap> shown) { map = shown; }
  void RefreshState();
  void RefreshLabel();
  void SetSelected(bool chosen);
  /// The entry's click.
  void Toggle();
  void SetClickCallback(RouteMapEntryHandler callback) { clickCallback = callback; }

  Ref<Graphic> body;
  Ref<GameObject> selectedMarker;
  Ref<TextLabel> label;
  Ref<GameObject> extraMarker;
  Ref<RunMap> map;
  bool selected = false;
  RouteMapEntryHandler clickCallback;
};

/// The maps of one start place, of which the author picks the one to edit.
class RouteMapList : public UiPanel {
 public:
  void BindEntries();
  void Show(const List<Ref<RunMap>>& maps);
  void HideAll();
  void RefreshEntries();
  void OnEntryClicked(Ref<RouteMapEntry> entry, Ref<RunMap> map);
  void ClearSelection();
  void ReselectCurrent();
  void SetSelectionCallback(RouteMapEntryHandler callback) { selectionCallback = callback; }

  Ref<ScrollView> container;
  Ref<RectTransform> layoutRoot;
  List<Ref<RouteMapEntry>> entries;
  Ref<RouteMapEntry> selectedEntry;
  RouteMapEntryHandler selectionCallback;
};

}  // namespace pebblor
