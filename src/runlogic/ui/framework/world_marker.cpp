#include "runlogic/ui/framework/world_marker.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/core/error.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"

namespace pebblor {
namespace {

/// An element's own coordinates start at its pivot.
constexpr Vec2 kPivot{0, 0};
/// The caption keeps this far under its target, in the layer's units. Under a card it keeps clear of the tags that
/// hang from the card and off the board's first row of cells, with room to spare for what stands on them.
constexpr float kCaptionGap = 48;
constexpr float kCardCaptionGap = 36;
/// The least room that the caption leaves between itself and the screen's side, in the layer's units.
constexpr float kCaptionMargin = 12;
/// The least room, in the layer's units, that the caption under a card leaves above the board's cells. Where the
/// first row, or what lies on it, reaches nearer the cards than the gap allows, the caption rises into the room
/// under the card.
constexpr float kCellsClearance = 8;
/// How far round its middle a thing of the world beside the target stays in sight of the caption, in the layer's
/// units: enough of a stop of the map to tell what it is.
constexpr float kThingReach = 40;
/// How far at a time the caption under a card is moved aside to find room above the cells, in the layer's units.
constexpr float kAsideStep = 16;
/// The steps in which the arrow feels its way ahead, and how far within the target its point stays at the end of its
/// bounce, in the layer's units.
constexpr float kReachStep = 1;
constexpr float kReachInset = 3;
/// How far apart in every channel two colours may lie and still look the same under the arrow.
constexpr float kLikeColors = 0.12f;

/// The highest point of the screen that the renderer draws at, where it draws within these columns of the screen;
/// nothing where it draws none of them.
std::optional<float> TopOnScreen(const Camera& camera, Renderer& renderer, float left, float right) {
  if (!renderer.IsActiveAndEnabled()) return std::nullopt;
  const Geometry shape = renderer.GetGeometry(camera);
  if (!shape.mesh) return std::nullopt;
  std::optional<Vec2> low;
  std::optional<Vec2> high;
  for (const MeshVertex& vertex : shape.mesh->Vertices()) {
    const Vec3 place = camera.WorldToScreenPoint(Vec3(shape.toWorld * Vec4(vertex.position, 1)));
    if (place.z <= 0) continue;
    low = low ? glm::min(*low, Vec2(place)) : Vec2(place);
    high = high ? glm::max(*high, Vec2(place)) : Vec2(place);
  }
  if (!high || high->x < left || low->x > right) return std::nullopt;
  return high->y;
}

/// The highest point of the screen that a cell of the board is drawn at, its tile, what lies on it and the body of
/// the die that stands on it, among the cells drawn within these columns of the screen; nothing where none is.
std::optional<float> CellsTopOnScreen(const Camera& camera, float left, float right) {
  std::optional<float> top;
  const auto reach = [&top](std::optional<float> height) {
    if (height) top = top ? std::max(*top, *height) : *height;
  };
  for (const Ref<Cell>& cell : FindObjectsOfType<Cell>()) {
    for (const Ref<Renderer>& renderer : cell->GetGameObject()->GetComponentsInChildren<Renderer>()) {
      reach(TopOnScreen(camera, *renderer, left, right));
    }
    // A die on a cell is drawn apart from its tile. Its body's top is the face that it shows; a hat or a sprout that
    // it wears may reach up beside the words.
    const Ref<DieActor> die = cell->occupant;
    if (die && die->bodyRenderer) reach(TopOnScreen(camera, *die->bodyRenderer, left, right));
  }
  return top;
}

bool LookAlike(Color one, Color other) {
  return std::abs(one.r - other.r) < kLikeColors && std::abs(one.g - other.g) < kLikeColors &&
         std::abs(one.b - other.b) < kLikeColors;
}

}  // namespace

void WorldMarker::LateUpdate() {
  if (target) UpdatePosition();
}

void WorldMarker::PointAt(Ref<Transform> newTarget, Ref<Transform> container, Vec2 newOffset, Ref<Object> element,
                          float angle) {
  expectedElement = element;
  Follow(newTarget, container, newOffset, angle);
}

void WorldMarker::PointAtWithMode(Ref<Transform> newTarget, Ref<Transform> container, Vec2 newOffset,
                                  Ref<Object> object, float angle, bool isUiLocal) {
  expectedObject = object;
  uiLocal = isUiLocal;
  Follow(newTarget, container, newOffset, angle);
}

void WorldMarker::Follow(Ref<Transform> newTarget, Ref<Transform> container, Vec2 newOffset, float angle) {
  // Switching the arrow off and on restarts its animation.
  HideArrow();
  canvasRect = container->GetChild(0).As<RectTransform>();
  if (!canvasRect) throw Error("A marker's container must begin with an interface element");
  const Ref<RectTransform> own = GetRectTransform();
  own->SetParent(canvasRect, /*keepWorldPose=*/false);
  own->SetLocalScale(kOne);
  own->SetLocalPosition(kZero);
  arrow->GetGameObject()->SetActive(true);
  arrow->SetLocalScale(kOne);

  viewCamera = Camera::Main();
  target = newTarget;
  arrowAngle = angle;
  offset = newOffset;
  BringTargetIntoSight();
  UpdatePosition();
  SetShown(true);
  StandInFrontOf(GameManager::Instance()->tutorialTarget);
  GameManager::Instance()->SetTutorialTarget(this);
}

void WorldMarker::BringTargetIntoSight() const {
  // A row far down a list that scrolls is clipped away: the arrow would point at nothing, and a click there would
  // miss it.
  const auto element = target ? target.As<RectTransform>() : nullptr;
  if (!element) return;
  for (Ref<Transform> each = target->Parent(); each; each = each->Parent()) {
    if (const auto list = each->GetComponent<ScrollView>()) {
      list->ScrollTo(element);
      return;
    }
  }
}

void WorldMarker::StandInFrontOf(Ref<WorldMarker> earlier) {
  // Lessons overlap: one may point out something new while another's arrow is still out. Two arrows at once leave the
  // player guessing, and the earlier one could no longer be used, so its lesson would wait for ever. It steps aside
  // until this one has been used.
  if (!earlier || earlier == Ref<WorldMarker>(this) || !earlier->GetGameObject()->ActiveSelf()) return;
  waitingBehind = earlier;
  earlier->SetShown(false);
}

void WorldMarker::UpdatePosition() {
  const Vec2 place = TargetPlace() + offset;
  markerRect->SetAnchoredPosition(place);
  arrow->SetLocalEulerAngles({0, 0, arrowAngle});
  // At rest the arrow points down, so ahead lies down its own y axis.
  if (reach) reach->SetAnchoredPosition({0, -ReachFrom(place)});
  StandOutFromTarget();
  if (captionFrame && captionFrame->GetGameObject()->ActiveSelf()) {
    captionFrame->SetAnchoredPosition(CaptionPlace() - place);
  }
}

float WorldMarker::ReachFrom(Vec2 place) const {
  // An element of the interface has a pivot that sets where a lesson's offset leads in it. A thing of the world is
  // drawn round its place as it is, and a lesson's offset may fall short of it: under a small stop of the map it
  // leaves the point in the empty sky. There the arrow goes on along its direction until its point stays within the
  // thing through the whole bounce, and the offset places the arrow's tail rather than its point.
  if (!reach || uiLocal || !viewCamera || target.As<RectTransform>()) return 0;
  // Gathered once, since the search below feels its way a step at a time, every frame.
  const List<Ref<Collider>> parts = target->GetComponentsInChildren<Collider>();
  const auto hits = [this, &parts](Vec2 at) { return HitsTarget(at, parts); };
  if (hits(place)) return 0;
  const float turn = arrowAngle * kDegToRad;
  const Vec2 ahead{std::sin(turn), -std::cos(turn)};
  for (float entry = kReachStep; entry <= mostReach; entry += kReachStep) {
    if (!hits(place + ahead * entry)) continue;
    float exit = entry;
    while (exit < mostReach + bounce && hits(place + ahead * (exit + kReachStep))) exit += kReachStep;
    const float deepest = std::max(entry, exit - kReachInset);
    return std::min({entry + bounce + kReachInset, deepest, mostReach});
  }
  return 0;
}

void WorldMarker::StandOutFromTarget() {
  if (!arrowFill || !arrowRim) return;
  if (!restColors) restColors = std::pair(arrowFill->color, arrowRim->color);
  const auto [fill, rim] = *restColors;
  const bool alike = LiesOnFaceLike(fill);
  arrowFill->color = alike ? rim : fill;
  arrowRim->color = alike ? fill : rim;
}

bool WorldMarker::LiesOnFaceLike(Color color) const {
  const Ref<RectTransform> element = target.As<RectTransform>();
  const Ref<Graphic> face = element ? element->GetComponent<Graphic>() : nullptr;
  if (!face || !LookAlike(face->color, color)) return false;
  // An arrow that stands beside the face, on the sky or a card, keeps its own colours.
  const Ref<RectTransform> body = arrowFill->GetRectTransform();
  const std::optional<Vec2> middle = element->ScreenToLocal(body->LocalToScreen(body->GetRect().Center()));
  return middle && element->GetRect().Contains(*middle);
}

bool WorldMarker::HitsTarget(Vec2 place, const List<Ref<Collider>>& parts) const {
  const Vec2 screen = canvasRect->LocalToScreen(place + canvasRect->GetRect().Center());
  const Ray ray = viewCamera->ScreenPointToRay(screen);
  for (const Ref<Collider>& collider : parts) {
    if (collider->IsActiveAndEnabled() && collider->Intersect(ray)) return true;
  }
  return false;
}

void WorldMarker::SetCaption(std::string_view key) {
  if (!captionFrame || !caption) return;
  captionFrame->GetGameObject()->SetActive(!key.empty());
  if (key.empty()) return;
  caption->SetKey(key);
  if (target) UpdatePosition();
}

Vec2 WorldMarker::CaptionPlace() const {
  Ref<RectTransform> element = target.As<RectTransform>();
  if (!element) return KeptOffTheThingsBeside(TargetPlace() - Vec2(0, kCaptionGap));
  // A button at the top of a die's sheet has the sheet's words under it: the caption goes under the whole sheet.
  const auto sheet = target->GetComponentInParent<DieInfoOverlay>(/*includeInactive=*/true);
  const Ref<Transform> sheetCard = sheet && sheet->firstPage ? sheet->firstPage->GetTransform()->Parent() : nullptr;
  if (const auto card = sheetCard.As<RectTransform>(); card && target->IsChildOf(sheetCard)) element = card;
  const Rect rect = element->GetRect();
  const Vec2 bottom{rect.Center().x, std::min(rect.Min().y, rect.Max().y)};
  const std::optional<Vec2> local = canvasRect->ScreenToLocal(element->LocalToScreen(bottom));
  const Vec2 place = local ? *local - canvasRect->GetRect().Center() : Vec2(0, 0);
  return KeptOnScreen(KeptOffTheCells(place - Vec2(0, kCardCaptionGap), place.y));
}

Vec2 WorldMarker::KeptOffTheThingsBeside(Vec2 top) const {
  // Under a stop of the map the words may lie over the next stop, the one that the player has just clicked and now
  // looks for: they go aside, the least way that leaves every such thing in sight, and stay on the screen.
  if (keptInSight.IsEmpty() || !captionFrame || !viewCamera) return top;
  const Rect frame = captionFrame->GetRect();
  const std::optional<Vec2> from = canvasRect->ScreenToLocal(captionFrame->LocalToScreen(frame.Min()));
  const std::optional<Vec2> to = canvasRect->ScreenToLocal(captionFrame->LocalToScreen(frame.Max()));
  if (!from || !to) return top;
  const Vec2 size = glm::abs(*to - *from);
  List<Rect> things;
  for (const Ref<Transform>& thing : keptInSight) {
    if (!thing || !thing->GetGameObject()->ActiveInHierarchy()) continue;
    const Vec3 screen = viewCamera->WorldToScreenPoint(thing->Position());
    const std::optional<Vec2> local = canvasRect->ScreenToLocal(Vec2(screen));
    if (screen.z <= 0 || !local) continue;
    const Vec2 middle = *local - canvasRect->GetRect().Center();
    things.Add(Rect::FromMinMax(middle - Vec2(kThingReach), middle + Vec2(kThingReach)));
  }
  const auto clear = [&](Vec2 at) {
    const Rect words{at.x - size.x / 2, at.y - size.y, size.x, size.y};
    return !things.Any([&words](const Rect& thing) { return words.Overlaps(thing); });
  };
  if (clear(top)) return top;
  const float room = canvasRect->GetRect().Size().x / 2 - size.x / 2 - kCaptionMargin;
  for (float shift = kAsideStep; shift <= 2 * room; shift += kAsideStep) {
    for (const float side : {-shift, shift}) {
      const Vec2 aside{top.x + side, top.y};
      if (std::abs(aside.x) <= room && clear(aside)) return aside;
    }
  }
  return top;
}

Vec2 WorldMarker::KeptOnScreen(Vec2 top) const {
  // Under an element near the screen's side, the words would run past its edge.
  if (!captionFrame) return top;
  const Rect frame = captionFrame->GetRect();
  const std::optional<Vec2> from = canvasRect->ScreenToLocal(captionFrame->LocalToScreen(frame.Min()));
  const std::optional<Vec2> to = canvasRect->ScreenToLocal(captionFrame->LocalToScreen(frame.Max()));
  if (!from || !to) return top;
  const float room = canvasRect->GetRect().Size().x / 2 - std::abs(to->x - from->x) / 2 - kCaptionMargin;
  if (room <= 0) return top;
  return {std::clamp(top.x, -room, room), top.y};
}

Vec2 WorldMarker::KeptOffTheCells(Vec2 top, float highest) const {
  // The gap under a card is set for the usual board; its first row, or what lies on it, may stand higher on the
  // screen than that, and the words would then lie over the cells whose items the card asks for.
  if (!viewCamera || !captionFrame) return top;
  const Rect frame = captionFrame->GetRect();
  const Vec2 corner = captionFrame->LocalToScreen(frame.Min());
  const Vec2 opposite = captionFrame->LocalToScreen(frame.Max());
  const std::optional<Vec2> from = canvasRect->ScreenToLocal(corner);
  const std::optional<Vec2> to = canvasRect->ScreenToLocal(opposite);
  if (!from || !to || to->x == from->x) return top;
  const float height = std::abs(to->y - from->y);
  const float screenPerUnit = (opposite.x - corner.x) / (to->x - from->x);
  // The words stand where the last frame put them, which may be aside already.
  const float standsAt = (from->x + to->x) / 2 - canvasRect->GetRect().Center().x;
  // The lowest that the words' top may stand with their middle at that place; none where nothing is under them.
  const auto leastTop = [&](float middle) -> std::optional<float> {
    const float shift = (middle - standsAt) * screenPerUnit;
    const float left = std::min(corner.x, opposite.x) + shift;
    const float right = std::max(corner.x, opposite.x) + shift;
    const std::optional<float> cellsTop = CellsTopOnScreen(*viewCamera, left, right);
    if (!cellsTop) return std::nullopt;
    const std::optional<Vec2> low = canvasRect->ScreenToLocal(Vec2(corner.x, *cellsTop));
    if (!low) return std::nullopt;
    return low->y - canvasRect->GetRect().Center().y + kCellsClearance + height;
  };
  const float ceiling = std::max(top.y, highest);
  const std::optional<float> least = leastTop(top.x);
  if (!least || *least <= ceiling) return {top.x, std::clamp(least.value_or(top.y), top.y, ceiling)};
  // A die that stands higher than the card's foot leaves no room under the card: the words go aside, to the nearest
  // place under the card where the row is low enough, and stay on the screen.
  const float room = canvasRect->GetRect().Size().x / 2 - std::abs(to->x - from->x) / 2 - kCaptionMargin;
  for (float shift = kAsideStep; shift <= 2 * room; shift += kAsideStep) {
    for (const float side : {-shift, shift}) {
      if (std::abs(top.x + side) > room) continue;
      const std::optional<float> aside = leastTop(top.x + side);
      if (!aside || *aside <= ceiling) return {top.x + side, std::clamp(aside.value_or(top.y), top.y, ceiling)};
    }
  }
  return {top.x, std::clamp(*least, top.y, ceiling)};
}

Vec2 WorldMarker::TargetPlace() const {
  if (uiLocal) return Vec2(target->LocalPosition());
  // An element of the interface stands at its pivot, where it is drawn; anything else is where the camera sees it.
  // Either way the marker stands at that point of the screen, measured from the middle of its layer, so that an
  // element's pivot decides which part of it a lesson's offset leads to.
  const Ref<RectTransform> element = target.As<RectTransform>();
  const Vec2 screen =
      element ? element->LocalToScreen(kPivot) : Vec2(viewCamera->WorldToScreenPoint(target->Position()));
  const std::optional<Vec2> local = canvasRect->ScreenToLocal(screen);
  return local ? *local - canvasRect->GetRect().Center() : Vec2(0, 0);
}

void WorldMarker::Remove() {
  const Ref<GameManager> game = GameManager::Instance();
  if (game->tutorialTarget == Ref<WorldMarker>(this)) {
    game->ClearTutorialTarget();
    if (waitingBehind) {
      waitingBehind->SetShown(true);
      game->SetTutorialTarget(waitingBehind);
    }
  }
  Destroy(GetGameObject());
}

void WorldMarker::SetPromptAction(InputActionId id) {
  if (id != InputActionId::None) prompt->SetAction(id);
  prompt->SetIconEnabled(id != InputActionId::None);
}

void WorldMarker::RefreshPrompt() const {
  if (!prompt) throw Error("The marker has no prompt");
}

void WorldMarker::Pulse() {
  if (pulseAnimator && !IsPulsing()) pulseAnimator->SetTrigger(kPulseState);
}

bool WorldMarker::IsPulsing() const {
  return pulseAnimator && (pulseAnimator->IsInState(kPulseState) || pulseAnimator->GetBool(kPulseState));
}

bool WorldMarker::Marks(Ref<GameObject> object) const {
  if (!object) return false;
  const Ref<Transform> picked = object->GetTransform();
  Ref<Transform> expected;
  const Ref<Object> payload = expectedElement ? expectedElement : expectedObject;
  if (const auto expectedGameObject = payload.As<GameObject>()) expected = expectedGameObject->GetTransform();
  if (const auto expectedComponent = payload.As<Component>()) expected = expectedComponent->GetTransform();
  return (target && picked->IsChildOf(target)) || (expected && picked->IsChildOf(expected));
}

bool WorldMarker::LeavesFree(Ref<GameObject> object) const {
  const auto sheet = target ? target->GetComponentInParent<DieInfoOverlay>(/*includeInactive=*/true) : nullptr;
  if (!object || !sheet || !sheet->tabButton || !sheet->closeButton) return false;
  return Marks(sheet->closeButton->GetGameObject()) &&
         object->GetTransform()->IsChildOf(sheet->tabButton->GetTransform());
}

void WorldMarker::HideArrow() { arrow->GetGameObject()->SetActive(false); }

}  // namespace pebblor
