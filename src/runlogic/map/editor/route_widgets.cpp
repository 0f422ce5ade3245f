/*
 * Draws the places, links and area of a map in the route editor and turns link toggles and drags
 * into changes of the map data. A node view keeps its outgoing links in an assignment record, made
 * when the first link is toggled, and counts the incoming ones, which affect its step number and
 * open-end marker. The area follows two handles: dragging recomputes the corners and the frame,
 * and letting go commits them to the bound map. Corners must be computed before they are laid out,
 * and laid out before Contains can test a point, since it reads their transforms.
 */
#include "runlogic/map/editor/route_widgets.h"

#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/map/model/run_map.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/progress_records.h"

namespace pebblor {
namespace {

constexpr float kDegrees = 180 / std::numbers::pi_v<float>;
constexpr float kShortestDirection = 1e-5f;
constexpr float kSameColour = 1e-10f;
/// The sides of the area, as shares of its diagonal.
constexpr float kLongSide = 0.8f;
// Together with the long side this forms a right triangle on the diagonal, since 0.64 + 0.36 = 1;
// changing one share alone would break the rectangle.
constexpr float kShortSide = 0.6f;

Vec2 Flat(Vec3 point) { return {point.x, point.y}; }

Vec2 Rotated(Vec2 v, float radians) {
  return {v.x * std::cos(radians) - v.y * std::sin(radians), v.x * std::sin(radians) + v.y * std::cos(radians)};
}

/// The angle from one direction to another in degrees, anticlockwise positive.
float SignedAngle(Vec2 from, Vec2 to) { return std::atan2(from.x * to.y - from.y * to.x, Dot(from, to)) * kDegrees; }

bool IsZero(Vec2 point) { return point.x == 0 && point.y == 0; }

float SquaredDifference(Color a, Color b) {
  const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
  return r * r + g * g + bl * bl + al * al;
}

void Show(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void MapNodeView::Bind(Ref<PlaceDefinition> boundPlace) {
  place = boundPlace;
  GetTransform()->SetLocalPosition({place->position.x, place->position.y, 0});
  if (place->kind == PlaceKind::Event) Show(kindMarker5, true);
  if (place->kind == PlaceKind::Destination) Show(kindMarker2, true);
  if (place->kind == PlaceKind::Gateway) Show(kindMarker6, true);
  if (nameLabel) nameLabel->SetText(place->title);
  RefreshIcons();
  SetMarkerActive(false);
}

void MapNodeView::SetMarkerActive(bool active) { Show(marker, active); }

void MapNodeView::HideIcons() {
  for (const auto& icon : firstRowIcons) icon->GetGameObject()->SetActive(false);
  for (const auto& icon : secondRowIcons) icon->GetGameObject()->SetActive(false);
}

void MapNodeView::RefreshIcons() {
  if (!place) return;
  const auto save = GameManager::Instance()->currentSave;
  HideIcons();
  if (!save || !save->progress->liveMap.Contains(place)) return;
  int first = 0;
  int second = 0;
  for (const auto& row : save->progress->liveMap[place]) {
    List<Ref<Image>>& icons = row->completes ? secondRowIcons : firstRowIcons;
    int& next = row->completes ? second : first;
    // A full list skips only its own surplus; the loop goes on because later rows may belong to
    // the other list.
    if (next >= icons.Count()) continue;
    icons[next]->sprite = AssetLibrary::Instance()->GetSpriteJ(row->key);
    icons[next]->GetGameObject()->SetActive(true);
    ++next;
  }
}

void MapNodeView::ShowLinks() {
  HideLinkLines();
  LayoutLinks();
  if (toggleCallback) toggleCallback(true, this);
}

// A new link has to lead to the next step or to a place without a number: from step 3, places at 4
// or -1 are accepted and one at 6 is refused unless forced. An existing link can be removed
// whatever the numbers are.
void MapNodeView::ToggleLink(Ref<MapNodeView> other, bool force) {
  if (other == this) return;
  if (!assignment) {
    assignment = New<MapNodeAssignment>();
    assignment->place = place;
  }
  int delta = 0;
  if (assignment->nextPlaces.Contains(other->place)) {
    assignment->nextPlaces.Remove(other->place);
    delta = -1;
  } else if (other->stepNumber == stepNumber + 1 || other->stepNumber == -1 || force) {
    assignment->nextPlaces.Add(other->place);
    delta = 1;
  } else {
    return;
  }
  other->AddIncoming(delta);
  if (linksChangedCallback) linksChangedCallback(assignment);
  // A delta of 0 keeps the count but updates this view's open marker, as its own links have just
  // changed; with no incoming links it also clears the step number.
  AddIncoming(0);
  HideLinkLines();
  LayoutLinks();
}

// Lines beyond the number of links keep their state, so ShowLinks and ToggleLink hide them all
// first. Links beyond the number of lines are not drawn.
void MapNodeView::LayoutLinks() {
  if (!assignment) return;
  for (int i = 0; i < assignment->nextPlaces.Count() && i < linkLines.Count(); ++i) {
    PlaceLine(RectTransform::Of(linkLines[i]), assignment->nextPlaces[i]);
    linkLines[i]->color = kLinkColor;
  }
}

void MapNodeView::PlaceLine(Ref<RectTransform> line, Ref<PlaceDefinition> target) {
  const Vec2 here = Flat(GetTransform()->LocalPosition());
  const Vec2 direction = target->position - here;
  line->SetSizeDelta({1, Length(direction)});
  // The line's lower side is turned towards the target: for one straight to the right the signed
  // angle is 0 and the line turns by 90 degrees.
  line->SetLocalRotation(AngleAxis(SignedAngle({1, 0}, direction) + 90, kForward));
  line->GetGameObject()->SetActive(true);
}

void MapNodeView::HighlightLink(Ref<MapNodeView> other) {
  if (!other) return HideLinkLines();
  if (other == this || !assignment) return;
  if (assignment->nextPlaces.Contains(other->place) && !linkLines.IsEmpty()) {
    PlaceLine(RectTransform::Of(linkLines[0]), other->place);
    linkLines[0]->color = kHighlightColor;
  } else {
    HideLinkLines();
  }
}

void MapNodeView::UpdateOpenMarker() {
  // The end is told by its colour: kLinkColor has the same value as the panel's kEndColor, and the
  // two must stay equal or the end could be marked as open.
  const bool isEnd = graphic && SquaredDifference(graphic->color, kLinkColor) < kSameColour;
  if (isEnd || incomingLinks <= 0) return SetOpenMarkerActive(false);
  SetOpenMarkerActive(!(assignment && !assignment->nextPlaces.IsEmpty()));
}

void MapNodeView::SetOpenMarkerActive(bool active) { Show(openEndMarker, active); }

void MapNodeView::AddIncoming(int delta) {
  incomingLinks += delta;
  UpdateOpenMarker();
  if (incomingLinks != 0) return;
  if (stepLabel) stepLabel->SetText({});
  stepNumber = -1;
}

void MapNodeView::HideLinkLines() {
  for (const auto& line : linkLines) line->GetGameObject()->SetActive(false);
}

void MapNodeView::SetCallbacks(ToggleHandler onToggle, LinksChangedHandler onLinksChanged) {
  toggleCallback = onToggle;
  linksChangedCallback = onLinksChanged;
}

void MapNodeView::SetStepNumber(int n, bool marked, bool cleared) {
  stepNumber = n;
  std::string text = std::to_string(n);
  if (marked || cleared) {
    text = marked ? kMarkText : "";
    // Both cases store -1 whatever n was, so ToggleLink treats the place as one without a number.
    stepNumber = -1;
  }
  if (stepLabel) stepLabel->SetText(text);
}

void MapNodeView::SetColor(Color color) {
  if (graphic) graphic->color = color;
}

void MapNodeView::SetLinksVisible(bool visible) {
  linksVisible = visible;
  Show(linksRoot, visible);
  if (visible) {
    LayoutLinks();
  } else {
    HideLinkLines();
  }
}

void MapNodeView::ToggleLinksVisible() {
  SetLinksVisible(!linksVisible);
  if (toggleCallback) toggleCallback(linksVisible, this);
}

void MapNodeView::ClearLinks() {
  assignment = nullptr;
  HideLinkLines();
  incomingLinks = 0;
  SetOpenMarkerActive(false);
  if (stepLabel) stepLabel->SetText({});
  stepNumber = -1;
}

void MapNodeView::SetNameVisible(bool visible) {
  if (nameLabel) nameLabel->SetEnabled(visible);
}

// Takes the sign of the cross product: from (0, 0) to (10, 0), the point (5, 3) gives 30 and lies
// left, while a point on the line gives 0 and does not.
bool MapPathSegment::IsLeftOf(Vec2 a, Vec2 b, Vec2 p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) > 0;
}

Vec3 MapPathSegment::LocalPositionOf(Ref<UiPanel> panel) { return panel->GetRectTransform()->LocalPosition(); }

Vec3 MapPathSegment::WorldPositionOf(Ref<UiPanel> panel) { return panel->GetRectTransform()->Position(); }

float MapPathSegment::Length() const {
  return Distance(Flat(LocalPositionOf(startHandle)), Flat(LocalPositionOf(endHandle)));
}

void MapPathSegment::AdoptHandles() {
  startHandle->SetOwner(this);
  endHandle->SetOwner(this);
}

void MapPathSegment::Hide() {
  map = nullptr;
  SetShown(false);
}

void MapPathSegment::Bind(Ref<RunMap> boundMap) {
  SetShown(true);
  map = boundMap;
  // An end stored as exactly (0, 0) counts as not set and falls back to the position of its place.
  const Vec2 start = IsZero(map->areaA) ? map->startPlace->position : map->areaA;
  const Vec2 end = IsZero(map->areaB) ? map->endPlace->position : map->areaB;
  SetEnds(start, end);
  if (changedCallback) changedCallback();
}

void MapPathSegment::SetEnds(Vec2 start, Vec2 end) {
  startHandle->GetTransform()->SetLocalPosition({start.x, start.y, 0});
  endHandle->GetTransform()->SetLocalPosition({end.x, end.y, 0});
  ComputeCorners();
  LayoutFrame();
}

// For a start at (0, 0) and an end at (10, 0), corner A is (6.4, 4.8) and corner B is (3.6, -4.8):
// 8 and 6 away from the start, at right angles to each other.
void MapPathSegment::ComputeCorners() {
  const Vec2 start = Flat(LocalPositionOf(startHandle));
  const Vec2 end = Flat(LocalPositionOf(endHandle));
  const Vec2 diagonal = start - end;
  startPoint = start;
  endPoint = end;
  cornerA = start - kLongSide * Rotated(diagonal, std::acos(kLongSide));
  cornerB = start - kShortSide * Rotated(diagonal, -std::acos(kShortSide));
  Log::Debug("The area's corners: ({}, {}) ({}, {}) ({}, {}) ({}, {})", startPoint.x, startPoint.y, cornerA.x,
             cornerA.y, endPoint.x, endPoint.y, cornerB.x, cornerB.y);
}

void MapPathSegment::LayoutFrame() {
  PlaceCorners();
  if (!frame) return;
  frame->SetLocalPosition(startHandle->GetTransform()->LocalPosition());
  frame->SetSizeDelta({Distance(startPoint, cornerA), Distance(startPoint, cornerB)});
  const Vec2 toEnd = endPoint - startPoint;
  // Handles in one spot give a zero direction, which keeps the angle finite without normalizing a
  // vector that has no length. The name is qualified because the member Length hides the free
  // function.
  const Vec2 direction = pebblor::Length(toEnd) > kShortestDirection ? Normalized(toEnd) : Vec2{0, 0};
  const float angle = SignedAngle({-1, 0}, direction) + 180 + std::acos(kLongSide) * kDegrees;
  frame->SetLocalRotation(AngleAxis(angle, kForward));
}

// From the fourth to the first, the corners run from the start over corner B and the end to corner A, which is
// counter-clockwise.
void MapPathSegment::PlaceCorners() {
  if (corners.Count() < 4) return;
  const Vec2 points[] = {cornerA, endPoint, cornerB, startPoint};
  for (int i = 0; i < 4; ++i) corners[i]->SetLocalPosition({points[i].x, points[i].y, 0});
}

// LogCorners also raises the changed callback, and it runs before WriteToMap: during the callback
// the map still holds its former area, while the corner transforms are already new.
Ref<RunMap> MapPathSegment::Commit() {
  ComputeCorners();
  LayoutFrame();
  LogCorners();
  WriteToMap();
  return map;
}

void MapPathSegment::WriteToMap() {
  if (!map) return;
  map->areaA = startPoint;
  map->areaB = endPoint;
  map->areaC = cornerA;
  map->areaD = cornerB;
}

void MapPathSegment::LogCorners() {
  for (const auto& corner : corners) {
    const Vec3 at = corner->Position();
    Log::Debug("An area corner stands at ({}, {}, {})", at.x, at.y, at.z);
  }
  if (changedCallback) changedCallback();
}

// Expects a world position, since the corners are read as such. Their counter-clockwise order
// makes "inside" mean left of all four sides; a point on an edge counts as outside.
bool MapPathSegment::Contains(Vec2 point) const {
  if (corners.Count() < 4) return false;
  const Vec2 c1 = Flat(corners[3]->Position());
  const Vec2 c2 = Flat(corners[2]->Position());
  const Vec2 c3 = Flat(corners[1]->Position());
  const Vec2 c4 = Flat(corners[0]->Position());
  return IsLeftOf(c1, c2, point) && IsLeftOf(c2, c3, point) && IsLeftOf(c3, c4, point) && IsLeftOf(c4, c1, point);
}

void MapPathHandle::OnDrag(PointerEvent& event) {
  const auto segment = owner.Lock();
  if (!segment || !segment->map) return;
  // The pointer moves in screen pixels; the handle moves in the scaled space of the board.
  const Vec3 scale = GetTransform()->Parent()->LossyScale();
  const Vec3 at = GetTransform()->LocalPosition();
  // At a scale of 2, a drag of 10 pixels moves the handle by 5 units. The map is not written until
  // the drag ends.
  GetTransform()->SetLocalPosition({at.x + event.delta.x / scale.x, at.y + event.delta.y / scale.y, 0});
  segment->ComputeCorners();
  segment->LayoutFrame();
}

void MapPathHandle::OnEndDrag(PointerEvent&) {
  if (const auto segment = owner.Lock(); segment && segment->map) segment->Commit();
}

// The handle moves even when its owner is gone; the result is then null, as it is for an owner
// without a map.
Ref<RunMap> MapPathHandle::SnapTo(Ref<PlaceDefinition> target) {
  GetTransform()->SetPosition({target->position.x, target->position.y, 0});
  const auto segment = owner.Lock();
  return segment ? segment->Commit() : nullptr;
}

}  // namespace pebblor
