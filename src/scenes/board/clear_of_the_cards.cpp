#include "scenes/board/clear_of_the_cards.h"

#include <algorithm>
#include <optional>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "runlogic/presentation/challenges/entry_event_view.h"
#include "runlogic/ui/screens/goals/challenge_card.h"

namespace pebblor {
namespace {

/// In pixels of a screen 1080 high: the room left between a card's foot and what stands under it.
constexpr float kGap = 6;
constexpr float kLaidOutHeight = 1080;

Rect OnScreen(const RectTransform& element) {
  const Rect rect = element.GetRect();
  const Vec2 corner = element.LocalToScreen(rect.Min());
  const Vec2 opposite = element.LocalToScreen(rect.Max());
  return Rect::FromMinMax(glm::min(corner, opposite), glm::max(corner, opposite));
}

/// The card's face and the tags on show that hang from its foot.
List<Rect> PartsOnScreen(const EntryEventView& slot) {
  List<Ref<GameObject>> parts{slot.card ? slot.card->GetGameObject() : nullptr, slot.groupMarkerPanel,
                              slot.autoCompletePanel, slot.choicePanel};
  for (const Ref<GameObject>& badge : slot.indexBadges) parts.Add(badge);
  List<Rect> boxes;
  for (const Ref<GameObject>& part : parts) {
    const auto element = part ? part->GetTransform().As<RectTransform>() : nullptr;
    if (element && part->ActiveInHierarchy()) boxes.Add(OnScreen(*element));
  }
  return boxes;
}

}  // namespace

float DropClearOfTheCards(const Rect& box) {
  const float gap = kGap * static_cast<float>(Screen::Height()) / kLaidOutHeight;
  float drop = 0;
  for (const Ref<EntryEventView>& slot : FindObjectsOfType<EntryEventView>()) {
    if (!slot->GetGameObject()->ActiveInHierarchy()) continue;
    for (const Rect& part : PartsOnScreen(*slot)) {
      // The screen counts upward, so the card's foot is its lowest edge.
      if (part.Overlaps(box)) drop = std::max(drop, box.YMax() - part.y + gap);
    }
  }
  return drop;
}

namespace {

/// Where the sign's picture is drawn on the screen, as the camera sees its mesh; none while it is behind the camera.
std::optional<Rect> DrawnOnScreen(Renderer& renderer, const Camera& camera) {
  const Geometry shape = renderer.GetGeometry(camera);
  if (!shape.mesh) return std::nullopt;
  std::optional<Rect> drawn;
  for (const MeshVertex& vertex : shape.mesh->Vertices()) {
    const Vec3 point = camera.WorldToScreenPoint(Vec3(shape.toWorld * Vec4(vertex.position, 1)));
    if (point.z <= 0) return std::nullopt;
    const Rect here = Rect::FromMinMax(Vec2(point), Vec2(point));
    drawn = drawn ? Rect::FromMinMax(glm::min(drawn->Min(), here.Min()), glm::max(drawn->Max(), here.Max())) : here;
  }
  return drawn;
}

}  // namespace

void KeptUnderTheCards::LateUpdate() {
  const Ref<Transform> sign = GetTransform();
  sign->SetLocalPosition(place);
  const Ref<Camera> camera = Camera::Main();
  const Ref<Renderer> picture = GetGameObject()->GetComponent<Renderer>();
  if (!picture) return;
  if (hiddenByTheCards) picture->SetEnabled(true);
  hiddenByTheCards = false;
  if (!camera || deepest <= 0) return;
  // The picture as it is drawn, which a sign that turns to face the camera makes taller than its height in the world.
  const std::optional<Rect> drawn = DrawnOnScreen(*picture, *camera);
  if (!drawn) return;
  const float drop = DropClearOfTheCards(*drawn);
  if (drop <= 0) return;
  const Vec3 middle = sign->Position();
  // How many pixels the sign goes down for each step down in the world, near where it stands.
  const float pixelsPerStep =
      (camera->WorldToScreenPoint(middle).y - camera->WorldToScreenPoint(middle - Vec3(0, deepest, 0)).y) / deepest;
  if (pixelsPerStep <= 0) return;
  sign->SetPosition(middle - Vec3(0, std::min(drop / pixelsPerStep, deepest), 0));
  // Over a far row that stands close under the cards even the lowest place may still lie on one: the gold frame on
  // the ground then marks the die alone, and the card stays in sight.
  const std::optional<Rect> lowest = DrawnOnScreen(*picture, *camera);
  if (lowest && DropClearOfTheCards(*lowest) > 0) {
    picture->SetEnabled(false);
    hiddenByTheCards = true;
  }
}

}  // namespace pebblor
