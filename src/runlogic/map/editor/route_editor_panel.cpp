/*
 * Lets a route be drawn on the map of places: pick a map, shape its area, and link place widgets
 * into numbered steps. Open connects the map list, the area and the input, and Build makes one
 * widget for each place. SelectMap loads a map's ends, area and links into the widgets; edits then
 * flow back, from the area through RecomputeWayPlaces and from the widgets through OnLinksChanged.
 * CurrentMap, StartView, EndView and SelectedView are the shared state, and much of the code does
 * nothing while no map is selected.
 */
#include "runlogic/map/editor/route_editor_panel.h"

#include <fmt/format.h>
#include <imgui.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input_action.h"
#include "engine/input/player_input.h"
#include "engine/scene/prefab.h"
#include "engine/ui/graphic.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/devtools/overlay/place_content_panel.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/input/action_names.h"
#include "runlogic/map/editor/route_map_list.h"
#include "runlogic/map/editor/route_widgets.h"
#include "runlogic/map/model/run_map.h"
#include "runlogic/run/unlocks/unlock_manager.h"

namespace pebblor {
namespace {

constexpr float kLabelWidth = 200;
constexpr float kLabelHeight = 20;
// One top for each line drawn in OnGUI, spaced by the label height so that the lines don't
// overlap.
constexpr float kLabelTops[] = {10, 30, 50};

bool IsLandmark(const Ref<PlaceDefinition>& place) { return place->kind == PlaceKind::Landmark; }

}  // namespace

// The drawer component is what calls OnGUI, so nothing is drawn for this panel before Start.
void RouteEditorPanel::Start() {
  const auto drawer = GetGameObject()->AddComponent<GuiDrawer>();
  drawer->draw = {this, &RouteEditorPanel::OnGUI};
}

// The pan action may be null, and Update then doesn't pan. The area's handles are adopted and
// hidden first, and its changes are listened to after that.
void RouteEditorPanel::Open(Ref<InputAction> panAction) {
  PanAction = panAction;
  MapList->BindEntries();
  MapList->SetSelectionCallback({this, &RouteEditorPanel::SelectMap});
  Area->AdoptHandles();
  Area->Hide();
  Area->SetChangedCallback({this, &RouteEditorPanel::RecomputeWayPlaces});
  InputManager::Instance()->AddListener(this);
  SetToolKeys(true);
  SetLinkMode(false);
  InfoPanel->Init();
}

// The key map belongs to the input manager's player input and outlives the panel, so it has to be
// switched off here.
void RouteEditorPanel::OnDestroy() { SetToolKeys(false); }

void RouteEditorPanel::SetToolKeys(bool on) {
  // The link key, the wheel's zoom and the other keys of the editor sit in an action map of their own, beside the
  // scheme's map that the input manager switches, so they are switched on for as long as the editor is open.
  const Ref<PlayerInput> input = InputManager::HasInstance() ? InputManager::Instance()->playerInput : nullptr;
  // With no input manager or no player input this ends up null, as it may at shutdown, and the
  // method then leaves quietly.
  const Ref<InputActionMap> tools = input ? input->actions->FindActionMap(action_names::kPlanetPathToolMap) : nullptr;
  if (!tools) return;
  if (on) {
    tools->Enable();
  } else {
    tools->Disable();
  }
}

void RouteEditorPanel::Build() {
  BuildNodeViews();
  UnlockManager::Instance()->CheckUnlocks();
}

// The place is bound before the callbacks are set, and the finished widget joins NodeViews, which
// the lookups by place search.
void RouteEditorPanel::AddNodeView(Ref<PlaceDefinition> place, const Ref<Prefab>& prefab) {
  const auto view = Instantiate<MapNodeView>(prefab, Content);
  view->Bind(place);
  view->SetCallbacks({this, &RouteEditorPanel::OnNodeViewClicked}, {this, &RouteEditorPanel::OnLinksChanged});
  view->panel = this;
  NodeViews.Add(view);
}

// Adds to NodeViews without emptying it, so it is meant to run once for a panel. Landmarks come in
// a second pass with a prefab of their own and so stand after all other places in the list.
void RouteEditorPanel::BuildNodeViews() {
  for (const auto& place : PlaceTable::places.Rows()) {
    if (!IsLandmark(place)) AddNodeView(place, NodeViewPrefab);
  }
  for (const auto& place : PlaceTable::places.Rows()) {
    if (IsLandmark(place)) AddNodeView(place, SideNodeViewPrefab);
  }
  // The area's handles stay above the widgets, so that they can be dragged off the places that they sit on.
  Area->GetTransform()->SetSiblingIndex(Content->ChildCount() - 1);
}

// A null place empties the label. The old selection is cleared after the new maps are shown, and
// the area is hidden because it belonged to that selection.
void RouteEditorPanel::ShowMapsForPlace(Ref<PlaceDefinition> place, const List<Ref<RunMap>>& maps) {
  if (PlaceLabel) PlaceLabel->SetText(place ? place->title : std::string());
  MapList->Show(maps);
  MapList->ClearSelection();
  Area->Hide();
}

void RouteEditorPanel::ShowUnlockNotifications() {
  // The manager's step over its rules is what brings their waiting news forward: it drops the finished rules, lets
  // each live rule show its step and moves the rules waiting to join into the live list.
  UnlockManager::Instance()->TickRules();
  RefreshViews();
}

void RouteEditorPanel::SetSelected(const Ref<MapNodeView>& view, bool selected) {
  view->SetMarkerActive(selected);
  view->SetLinksVisible(selected);
}

// A null entry means that the selection was cleared. Otherwise the colours are reset before the
// two ends get theirs, and the old links are removed before the map's own are drawn. Both ends of
// the map need a widget.
void RouteEditorPanel::SelectMap(Ref<RouteMapEntry> entry, Ref<RunMap> map) {
  if (entry) {
    ResetColours();
    // Set before any link is toggled, because OnLinksChanged ignores reports while there is no
    // current map.
    CurrentMap = map;
    StartView = FindNodeView(map->startPlace);
    StartView->SetColor(kStartColor);
    StartView->SetStepNumber(0, false, false);
    EndView = FindNodeView(map->endPlace);
    EndView->SetColor(kEndColor);
    Area->Bind(map);
    ResetNodeViews();
    // The walk goes over a list of its own, and so does the inner one, since OnLinksChanged writes
    // to the map's assignments and could otherwise change them under the loop.
    const List<Ref<MapNodeAssignment>> records = map->assignments;
    for (const auto& record : records) {
      const auto from = FindNodeView(record->place);
      for (const auto& next : List<Ref<PlaceDefinition>>(record->nextPlaces)) {
        from->ToggleLink(FindNodeView(next), true);
      }
    }
  } else {
    // The ends are forgotten before the colours are reset, and CurrentMap before the links are
    // cleared, so that a link report raised by the clearing can't alter the map just left.
    StartView = nullptr;
    EndView = nullptr;
    ResetColours();
    Area->Hide();
    CurrentMap = nullptr;
    ResetNodeViews();
  }
  // Hides the marker and links of the selected widget, but SelectedView itself stays set.
  if (SelectedView) SetSelected(SelectedView, false);
}

// Rebuilds the list of way places from scratch whenever the area changes. The places come in the
// order of NodeViews, not in the order of the route.
void RouteEditorPanel::RecomputeWayPlaces() {
  if (StartView) {
    const Vec3 at = StartView->GetTransform()->Position();
    Log::Debug("The route's start widget stands at ({}, {}, {})", at.x, at.y, at.z);
  }
  List<Ref<PlaceDefinition>> places;
  for (const auto& view : NodeViews) {
    // The two ends belong to the route wherever the area lies, and they skip the colouring below
    // to keep their own colours.
    if (view == StartView || view == EndView) {
      places.Add(view->place);
      continue;
    }
    const Vec3 at = view->GetTransform()->Position();
    if (Area->Contains({at.x, at.y})) {
      view->SetColor(kInsideColor);
      places.Add(view->place);
    } else {
      view->SetColor(kOutsideColor);
    }
  }
  // Without a current map the widgets are still coloured, but the list is dropped.
  if (CurrentMap) CurrentMap->SetWayPlaces(places);
}

// In link mode a click toggles a link from the selected widget to the clicked one and leaves the
// selection as it is, so several links can be drawn from one place in a row. Otherwise the click
// selects or deselects.
void RouteEditorPanel::OnNodeViewClicked(bool select, Ref<MapNodeView> view) {
  if (LinkMode) {
    if (SelectedView) SelectedView->ToggleLink(view, false);
    SetSelected(view, false);
  } else {
    if (select) {
      if (SelectedView && SelectedView != view) SetSelected(SelectedView, false);
      SelectedView = view;
      SetSelected(view, true);
    } else {
      SelectedView = nullptr;
    }
    // Runs for a deselection too, where SelectedView is null and there is no widget to highlight
    // links for.
    for (const auto& other : NodeViews) other->HighlightLink(SelectedView);
  }
  InfoPanel->Select(SelectedView ? SelectedView->place : nullptr);
}

// Stores the record under its place: a record already held for that place is replaced, otherwise
// the new one is added. The step numbers are then worked out again, as one link can shift all that
// follow it.
void RouteEditorPanel::OnLinksChanged(Ref<MapNodeAssignment> record) {
  if (!CurrentMap) return;
  const int index = CurrentMap->assignments.FindIndex(
      [&](const Ref<MapNodeAssignment>& held) { return held->place == record->place; });
  if (index >= 0) {
    CurrentMap->assignments[index] = record;
  } else {
    CurrentMap->assignments.Add(record);
  }
  // Sets every linked widget back first. The renumbering below reaches only what can be walked to
  // from the start, so without this step a place that was cut off would keep its old number.
  for (const auto& held : CurrentMap->assignments) {
    for (const auto& next : held->nextPlaces) {
      if (const auto view = FindNodeView(next)) view->SetStepNumber(0, true, false);
    }
  }
  RenumberFromStart();
}

// Needs a record for the start place. While the start has no record, no step numbers are given
// out.
void RouteEditorPanel::RenumberFromStart() {
  if (!CurrentMap || !StartView) return;
  Ref<MapNodeAssignment> root;
  for (const auto& held : CurrentMap->assignments) {
    if (held->place == StartView->place) root = held;
  }
  if (!root) return;
  root->step = 0;
  Renumber(root);
}

// Each walk begins with an empty list of visited records, so earlier walks don't stop it.
void RouteEditorPanel::Renumber(Ref<MapNodeAssignment> record) {
  List<Ref<MapNodeAssignment>> visited;
  RenumberOnce(record, visited);
}

// A drawn cycle would lead back for ever, so each record is numbered once in a walk.
void RouteEditorPanel::RenumberOnce(Ref<MapNodeAssignment> record, List<Ref<MapNodeAssignment>>& visited) {
  // Goes depth first. In a chain from A to B to C with A at step 0, B's widget gets 1 and B's
  // record step 1, and from there C gets 2. A record without next places has nothing to number.
  if (record->nextPlaces.IsEmpty() || visited.Contains(record)) return;
  visited.Add(record);
  for (const auto& next : record->nextPlaces) {
    if (const auto view = FindNodeView(next)) view->SetStepNumber(record->step + 1, false, false);
  }
  for (const auto& next : record->nextPlaces) {
    const auto following = FindAssignment(next);
    // A place without a record has no links of its own: its widget is numbered above, and the walk
    // stops there.
    if (!following) continue;
    following->step = record->step + 1;
    RenumberOnce(following, visited);
  }
}

void RouteEditorPanel::ToggleEnabled() {
  if (!CurrentMap) return;
  CurrentMap->ToggleEnabled();
  MapList->RefreshEntries();
}

void RouteEditorPanel::ToggleRandomOpening() {
  if (!CurrentMap) return;
  CurrentMap->ToggleRandomOpening();
  MapList->RefreshEntries();
}

// Empties the map's records before the widgets, then selects the map again so that the view is
// rebuilt from the emptied data.
void RouteEditorPanel::ClearLinks() {
  if (!CurrentMap) return;
  CurrentMap->assignments = {};
  ResetNodeViews();
  MapList->ReselectCurrent();
}

// False as well while no map is selected, since there is no end then.
bool RouteEditorPanel::LinksToEnd(const List<Ref<PlaceDefinition>>& places) const {
  return EndView && places.Contains(EndView->place);
}

void RouteEditorPanel::SetLinkMode(bool on) {
  LinkMode = on;
  if (LinkModeObject) LinkModeObject->SetActive(on);
  if (ModeIndicator) ModeIndicator->color = on ? kLinkModeColor : kSelectModeColor;
}

// Stops at 1 and at MaxZoom, which must be at least 1 here because std::clamp needs its bounds in
// order.
void RouteEditorPanel::ZoomBy(float delta) {
  Zoom = std::clamp(Zoom + delta, 1.0f, MaxZoom);
  Content->SetLocalScale({Zoom, Zoom, Zoom});
}

// The content moves against the direction, so the view seems to travel along it. The step grows
// with the zoom to cover the same stretch of map: with PanSpeed 100 and a frame of 0.02 seconds it
// is 2 at zoom 1 and 4 at zoom 2.
void RouteEditorPanel::Pan(Vec2 direction) {
  const float step = PanSpeed * Time::DeltaTime() * Zoom;
  Content->Translate({-direction.x * step, -direction.y * step, 0});
}

void RouteEditorPanel::Update() {
  if (PanAction) Pan(PanAction->ReadVector());
}

void RouteEditorPanel::ResetView() {
  Content->SetLocalPosition({0, 0, 0});
  // Takes the smaller of MaxZoom and 1: a MaxZoom of 3 gives 1, one of 0.5 gives 0.5.
  Zoom = MaxZoom < 1 ? MaxZoom : 1;
  Content->SetLocalScale({Zoom, Zoom, Zoom});
}

void RouteEditorPanel::ResetColours() {
  for (const auto& view : NodeViews) view->SetColor(kInsideColor);
}

void RouteEditorPanel::ResetNodeViews() {
  for (const auto& view : NodeViews) view->ClearLinks();
}

void RouteEditorPanel::RefreshViews() {
  for (const auto& view : NodeViews) view->RefreshIcons();
}

void RouteEditorPanel::ToggleNames() {
  NamesShown = !NamesShown;
  SetNamesVisible(NamesShown);
}

void RouteEditorPanel::ToggleMarkers() {
  MarkersShown = !MarkersShown;
  SetMarkersVisible(MarkersShown);
}

void RouteEditorPanel::SetNamesVisible(bool visible) {
  for (const auto& view : NodeViews) view->SetNameVisible(visible);
}

// Uses the same marker as SetSelected, so hiding the markers also hides that of the selected
// widget.
void RouteEditorPanel::SetMarkersVisible(bool visible) {
  for (const auto& view : NodeViews) view->SetMarkerActive(visible);
}

// Lines are hidden before they are laid out again, so none is left from an earlier state. When the
// full view ends, the selected widget gets its own links back.
void RouteEditorPanel::ShowAllLinks(bool shown) {
  for (const auto& view : NodeViews) {
    view->HideLinkLines();
    if (shown) view->LayoutLinks();
  }
  if (!shown && SelectedView) SelectedView->ShowLinks();
}

void RouteEditorPanel::OnGUI() {
  if (!CurrentMap) return;
  // Counts each place once, whether it starts a link or ends one: records for A to B and B to C
  // give 3.
  List<Ref<PlaceDefinition>> named;
  for (const auto& record : CurrentMap->assignments) {
    named.AddUnique(record->place);
    for (const auto& next : record->nextPlaces) named.AddUnique(next);
  }
  const std::string lines[] = {fmt::format("Area length: {:.0f}", Area->Length()),
                               fmt::format("Way places: {}", CurrentMap->wayPlaces.Count()),
                               fmt::format("Linked places: {}", named.Count())};
  for (int i = 0; i < 3; ++i) {
    ImGui::SetCursorPos({0, kLabelTops[i]});
    // The three child windows share the name "label"; the pushed index is what gives each an
    // identity of its own.
    ImGui::PushID(i);
    ImGui::BeginChild("label", {kLabelWidth, kLabelHeight});
    ImGui::TextUnformatted(lines[i].c_str());
    // EndChild has to follow BeginChild whatever that returned, and PopID has to match PushID.
    ImGui::EndChild();
    ImGui::PopID();
  }
}

Ref<MapNodeView> RouteEditorPanel::FindNodeView(Ref<PlaceDefinition> place) const {
  return NodeViews.Find([&](const Ref<MapNodeView>& view) { return view->place == place; });
}

Ref<MapNodeAssignment> RouteEditorPanel::FindAssignment(Ref<PlaceDefinition> place) const {
  if (!CurrentMap) return nullptr;
  return CurrentMap->assignments.Find([&](const Ref<MapNodeAssignment>& record) { return record->place == place; });
}

// Ignores its argument, which is there so that the method fits a callback that passes a bool.
void RouteEditorPanel::SignalTrue(bool) {
  if (BoolCallback) BoolCallback(true);
}

void RouteEditorPanel::SignalFalse(bool) {
  if (BoolCallback) BoolCallback(false);
}

// Link mode and the full view of links last as long as their key is held, since the press switches
// them on and the release switches them off.
bool RouteEditorPanel::OnInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  switch (id) {
    case InputActionId::RouteLinkMode: SetLinkMode(pressed); return true;
    case InputActionId::RouteZoom:
      // Only the sign of the wheel counts: a large turn zooms by the same step as a small one, and
      // zero does nothing.
      if (value.y > 0) ZoomBy(kZoomStep);
      if (value.y < 0) ZoomBy(-kZoomStep);
      return false;
    case InputActionId::RouteRotate: Log::Debug("The route editor's axis stands at {}", amount); return false;
    case InputActionId::RouteShowLinks: ShowAllLinks(pressed); return true;
    default: return false;
  }
}

}  // namespace pebblor
