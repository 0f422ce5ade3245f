#include "runlogic/ui/framework/message_placement.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/ui/framework/widgets/captioned_panel.h"
#include "runlogic/ui/framework/world_marker.h"

namespace pebblor {
namespace {

// What covering each thing costs, per unit of area covered.
constexpr float kTargetWeight = 50;
constexpr float kDieWeight = 6;
constexpr float kButtonWeight = 4;
constexpr float kWordsWeight = 1;
/// The half size, on the screen, of what a die or another object of the world takes up.
constexpr float kWorldHalfSize = 70;
constexpr float kLeastAlpha = 0.05f;

struct ScreenBox {
  Vec2 low;
  Vec2 high;

  float Overlap(const ScreenBox& other) const {
    const Vec2 from = glm::max(low, other.low);
    const Vec2 to = glm::min(high, other.high);
    return std::max(0.0f, to.x - from.x) * std::max(0.0f, to.y - from.y);
  }
};

ScreenBox BoxOf(const RectTransform& element) {
  const Rect rect = element.GetRect();
  const Vec2 corner = element.LocalToScreen(rect.Min());
  const Vec2 opposite = element.LocalToScreen(rect.Max());
  return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

ScreenBox AroundWorldPoint(Vec3 position) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  const Vec2 point = Vec2(camera->WorldToScreenPoint(position));
  return {point - Vec2(kWorldHalfSize), point + Vec2(kWorldHalfSize)};
}

bool IsSeen(Ref<Transform> element) {
  if (!element->GetGameObject()->ActiveInHierarchy()) return false;
  for (Ref<Transform> each = element; each; each = each->Parent()) {
    const auto group = each->GetComponent<CanvasGroup>();
    if (group && group->GetAlpha() < kLeastAlpha) return false;
  }
  return true;
}

}  // namespace

void MessagePlacement::OnEnable() { placed = false; }

void MessagePlacement::LateUpdate() {
  const Ref<WorldMarker> marker = GameManager::HasInstance() ? GameManager::Instance()->tutorialTarget : nullptr;
  if (placed && marker == placedFor) return;
  placedFor = marker;
  placed = true;
  PlaceBest();
}

void MessagePlacement::PlaceBest() {
  if (places.IsEmpty()) return;
  const Place* best = &places.First();
  float lowest = 0;
  for (const Place& place : places) {
    MoveTo(place);
    const float cost = CostHere();
    // Ties keep the earlier place, so that a message stays where it usually stands.
    if (&place == &places.First() || cost < lowest) {
      lowest = cost;
      best = &place;
    }
  }
  MoveTo(*best);
}

void MessagePlacement::MoveTo(const Place& place) {
  const Ref<RectTransform> frame = GetTransform().As<RectTransform>();
  frame->SetAnchors(place.anchor);
  frame->SetPivot(place.anchor);
  frame->SetAnchoredPosition(place.inset * Vec2(place.anchor.x == 1 ? -1 : 1, place.anchor.y == 1 ? -1 : 1));
}

float MessagePlacement::CostHere() const {
  const Ref<Transform> own = GetTransform();
  const ScreenBox here = BoxOf(*own.As<RectTransform>());
  float cost = 0;
  const auto outside = [&own](Ref<Transform> element) { return element != own && !element->IsChildOf(own); };
  if (placedFor) {
    const Ref<Transform> target = placedFor->Target();
    const auto element = target ? target.As<RectTransform>() : nullptr;
    if (element) {
      cost += kTargetWeight * here.Overlap(BoxOf(*element));
    } else if (target) {
      cost += kTargetWeight * here.Overlap(AroundWorldPoint(target->Position()));
    }
  }
  for (const Ref<DieActor>& die : FindObjectsOfType<DieActor>()) {
    cost += kDieWeight * here.Overlap(AroundWorldPoint(die->GetTransform()->Position()));
  }
  // Buttons, whether pressed or held.
  for (const Ref<CaptionedPanel>& button : FindObjectsOfType<CaptionedPanel>()) {
    const Ref<Transform> place = button->GetTransform();
    const auto element = place.As<RectTransform>();
    if (element && outside(place) && IsSeen(place)) cost += kButtonWeight * here.Overlap(BoxOf(*element));
  }
  for (const Ref<TextLabel>& label : FindObjectsOfType<TextLabel>()) {
    const Ref<Transform> place = label->GetTransform();
    const auto element = place.As<RectTransform>();
    if (element && !label->GetText().empty() && outside(place) && IsSeen(place)) {
      cost += kWordsWeight * here.Overlap(BoxOf(*element));
    }
  }
  return cost;
}

}  // namespace pebblor
