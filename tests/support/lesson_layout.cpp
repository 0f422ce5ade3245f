#include "support/lesson_layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <optional>

#include "engine/animation/feedback_player.h"
#include "engine/frame.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text_label.h"
#include "engine/ui/typewriter.h"
#include "runlogic/board/actor/battle_character.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/actor/renderer_group.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/cell/cell_item_view.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/map/view/run_map_node_look.h"
#include "runlogic/map/view/run_map_view.h"
#include "runlogic/presentation/challenges/entry_event_view.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/props/counter_prop.h"
#include "runlogic/presentation/props/run_event_animator.h"
#include "runlogic/rules/objects/sprite_board_object.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/message_placement.h"
#include "runlogic/ui/framework/tutorial_panels.h"
#include "runlogic/ui/framework/widgets/captioned_panel.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/hover_caption.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/widgets/nav_arrows.h"
#include "runlogic/ui/framework/widgets/scrolling_list.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/dice/die_badge_panel.h"
#include "runlogic/ui/screens/dice/speech_bubble.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/die_info/die_sheet_panel.h"
#include "runlogic/ui/screens/die_info/face_list.h"
#include "runlogic/ui/screens/goals/challenge_card.h"
#include "runlogic/ui/screens/hub/die_recruit_panel.h"
#include "runlogic/ui/screens/map/map_node_info_panel.h"
#include "runlogic/ui/screens/map/run_map_screen.h"
#include "runlogic/ui/screens/report/command_report_panel.h"
#include "runlogic/ui/screens/report/report_parts.h"
#include "runlogic/ui/screens/results/run_result_panel.h"
#include "runlogic/ui/screens/results/run_result_sections.h"
#include "runlogic/ui/screens/rewards/encounter_reward_panel.h"
#include "runlogic/ui/screens/scene_adapters/board_info_adapters.h"
#include "runlogic/ui/screens/scene_adapters/counter_fade_adapter.h"
#include "runlogic/ui/screens/shop/offer_slots.h"
#include "runlogic/ui/screens/upgrade/upgrade_die_picker.h"
#include "runlogic/ui/screens/upgrade/upgrade_option_panel.h"
#include "scenes/menus/pointer_prefabs.h"
#include "scenes/theme.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

/// How far, in screen pixels, a point may stray over an element's edge and still count as within it.
constexpr float kSlack = 2;
/// Fainter than this, an element cannot be seen.
constexpr float kLeastAlpha = 0.05f;

/// Where an element lies on the screen.
struct ScreenBox {
  Vec2 low;
  Vec2 high;

  bool Contains(Vec2 point) const {
    return point.x >= low.x - kSlack && point.y >= low.y - kSlack && point.x <= high.x + kSlack &&
           point.y <= high.y + kSlack;
  }
  bool Overlaps(const ScreenBox& other) const {
    return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
  }
  ScreenBox Joined(const ScreenBox& other) const { return {glm::min(low, other.low), glm::max(high, other.high)}; }
};

ScreenBox BoxOf(const RectTransform& element) {
  const Rect rect = element.GetRect();
  const Vec2 corner = element.LocalToScreen(rect.Min());
  const Vec2 opposite = element.LocalToScreen(rect.Max());
  return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

bool IsSeen(Ref<Transform> element) {
  if (!element->GetGameObject()->ActiveInHierarchy()) return false;
  for (Ref<Transform> each = element; each; each = each->Parent()) {
    const auto group = each->GetComponent<CanvasGroup>();
    if (group && group->GetAlpha() < kLeastAlpha) return false;
  }
  return true;
}

/// Seen, and no longer fading in or out: a portrait that slides in fades in on its way.
bool IsWhollyShown(Ref<Transform> element) {
  if (!element->GetGameObject()->ActiveInHierarchy()) return false;
  for (Ref<Transform> each = element; each; each = each->Parent()) {
    const auto group = each->GetComponent<CanvasGroup>();
    if (group && group->GetAlpha() < 1) return false;
  }
  return true;
}

bool IsWithin(Ref<Transform> element, Ref<Transform> owner) {
  return owner && (element == owner || element->IsChildOf(owner));
}

std::string NameOf(Ref<Transform> element) { return element->GetGameObject()->name; }

/// The words of the screen that lie under the point, other than those of the marked element.
void CheckWords(List<std::string>& faults, Vec2 point, std::string_view part, Ref<Transform> target,
                Ref<Transform> marker) {
  for (const Ref<TextLabel>& label : FindObjectsOfType<TextLabel>()) {
    const Ref<Transform> place = label->GetTransform();
    if (label->GetText().empty() || IsWithin(place, target) || IsWithin(place, marker) || !IsSeen(place)) continue;
    const auto element = place.As<RectTransform>();
    if (element && BoxOf(*element).Contains(point)) {
      faults.Add(fmt::format("the arrow's {} lies on the words \"{}\"", part, label->GetText()));
    }
  }
}

/// How far a line's letters reach above and below its baseline, in ems: the tops of the tall letters and the tails.
constexpr float kLetterTop = 0.8f;
constexpr float kLetterTail = 0.25f;

/// Where a text's letters lie, a box to each line: the element around them is often much larger, and a line's room
/// has space above and below its letters.
List<ScreenBox> InkOf(TextLabel& label, const RectTransform& element) {
  const auto share = [](Align align) { return align == Align::Center ? 0.5f : align == Align::End ? 1.0f : 0.0f; };
  List<ScreenBox> ink;
  const TextLayout& layout = label.Lines();
  const Rect rect = element.GetRect();
  const float top = rect.YMax() - (rect.height - layout.size.y) * share(label.alignY);
  const float em = label.GetStyle().size * layout.scale;
  for (const TextLayout::Line& line : layout.lines) {
    const float left = rect.x + (rect.width - line.width) * share(label.alignX);
    const float baseline = top - line.baseline;
    const Vec2 corner = element.LocalToScreen({left, baseline - kLetterTail * em});
    const Vec2 opposite = element.LocalToScreen({left + line.width, baseline + kLetterTop * em});
    ink.Add({glm::min(corner, opposite), glm::max(corner, opposite)});
  }
  return ink;
}

/// The arrow's picture in boxes, as parts of its size from its middle, the point ahead at minus y: the shaft, and the
/// head in three bands that narrow towards the point, each with the outline's width.
struct ArrowPart {
  Vec2 low;
  Vec2 high;
};
/// How far ahead of the arrow's middle its point lies.
constexpr float kArrowPoint = -0.43f;
constexpr ArrowPart kArrowParts[] = {
    {{-0.164f, 0}, {0.164f, 0.414f}},
    {{-0.383f, -0.143f}, {0.383f, 0}},
    {{-0.255f, -0.286f}, {0.255f, -0.143f}},
    {{-0.128f, kArrowPoint}, {0.128f, -0.286f}},
};

/// What holds the arrow's picture, turned with the arrow and carried as far ahead as it reaches.
Ref<RectTransform> ArrowHolderOf(const WorldMarker& marker) {
  if (marker.reach) return marker.reach;
  return marker.arrow ? marker.arrow.As<RectTransform>() : nullptr;
}

/// The size of the arrow's largest layer (the dark rim), or nothing when no arrow shows.
std::optional<Vec2> ArrowSizeOf(const WorldMarker& marker) {
  const Ref<RectTransform> pivot = ArrowHolderOf(marker);
  if (!pivot || pivot->ChildCount() == 0 || !IsSeen(pivot)) return std::nullopt;
  const Ref<Transform> tip = pivot->GetChild(0);
  Vec2 size(0);
  for (int i = 0; i < tip->ChildCount(); ++i) {
    if (const auto layer = tip->GetChild(i).As<RectTransform>()) size = glm::max(size, layer->GetRect().Size());
  }
  return size;
}

/// Where the arrow's drawn point lies at the two ends of its bounce. Empty when no arrow shows.
List<Vec2> ArrowPointsOf(const WorldMarker& marker) {
  List<Vec2> points;
  const std::optional<Vec2> size = ArrowSizeOf(marker);
  if (!size) return points;
  const Ref<RectTransform> pivot = ArrowHolderOf(marker);
  for (const Vec2& middle : {kMarkerArrowNear, kMarkerArrowFar}) {
    points.Add(pivot->LocalToScreen(middle + Vec2(0, kArrowPoint * size->y)));
  }
  return points;
}

/// Where the arrow's picture lies through the whole of its bounce, its largest layer (the dark rim) taken. Empty when
/// no arrow shows.
List<ScreenBox> ArrowBodyOf(const WorldMarker& marker) {
  List<ScreenBox> body;
  const std::optional<Vec2> found = ArrowSizeOf(marker);
  if (!found) return body;
  const Vec2 size = *found;
  const Ref<RectTransform> pivot = ArrowHolderOf(marker);
  for (const ArrowPart& part : kArrowParts) {
    std::optional<ScreenBox> swept;
    for (const Vec2& middle : {kMarkerArrowNear, kMarkerArrowFar}) {
      for (const Vec2& corner : {part.low, part.high, Vec2(part.low.x, part.high.y), Vec2(part.high.x, part.low.y)}) {
        const Vec2 point = pivot->LocalToScreen(middle + corner * size);
        const ScreenBox box{point, point};
        swept = swept ? swept->Joined(box) : box;
      }
    }
    body.Add(*swept);
  }
  return body;
}

/// The arrow must hide no words, the marked element's own least of all: a title with its first letters under the
/// arrow reads wrong.
void CheckArrowBody(List<std::string>& faults, const WorldMarker& marker) {
  const List<ScreenBox> body = ArrowBodyOf(marker);
  if (body.Count() == 0) return;
  for (const Ref<TextLabel>& label : FindObjectsOfType<TextLabel>()) {
    const Ref<Transform> place = label->GetTransform();
    if (label->GetText().empty() || IsWithin(place, marker.GetTransform()) || !IsSeen(place)) continue;
    const auto element = place.As<RectTransform>();
    if (!element) continue;
    const auto covers = [&body](const ScreenBox& line) {
      return std::any_of(body.begin(), body.end(), [&line](const ScreenBox& part) { return part.Overlaps(line); });
    };
    const List<ScreenBox> ink = InkOf(*label, *element);
    if (std::any_of(ink.begin(), ink.end(), covers)) {
      faults.Add(fmt::format("the arrow lies on the words \"{}\"", label->GetText()));
    }
  }
}

/// Nor may the arrow lie on a button that it does not mean: the player reads it as pointing there.
void CheckArrowOnButtons(List<std::string>& faults, const WorldMarker& marker, Ref<Transform> target,
                         Ref<Transform> awaited) {
  const List<ScreenBox> body = ArrowBodyOf(marker);
  if (body.Count() == 0) return;
  for (const Ref<UiButton>& button : FindObjectsOfType<UiButton>()) {
    const Ref<Transform> place = button->GetTransform();
    const auto element = place.As<RectTransform>();
    if (!element || !IsSeen(place) || IsWithin(place, target) || IsWithin(place, awaited)) continue;
    if ((target && IsWithin(target, place)) || (awaited && IsWithin(awaited, place))) continue;
    const ScreenBox box = BoxOf(*element);
    if (std::any_of(body.begin(), body.end(), [&box](const ScreenBox& part) { return part.Overlaps(box); })) {
      faults.Add(fmt::format("the arrow lies on the button {}", NameOf(place)));
    }
  }
}

/// What the lesson waits for the player to use, where it is something else than what the arrow follows.
Ref<Transform> AwaitedOf(const WorldMarker& marker) {
  const Ref<Object> expected = marker.expectedElement ? marker.expectedElement : marker.expectedObject;
  if (const auto object = expected.As<GameObject>()) return object->GetTransform();
  if (const auto component = expected.As<Component>()) return component->GetTransform();
  return nullptr;
}

/// An arrow at a challenge whose goal is not met leaves the player guessing unless words say what to do, and those
/// words must be on the screen and cover no others.
void CheckCaption(List<std::string>& faults, const WorldMarker& marker, Ref<Transform> target) {
  const auto challenge = target ? target->GetComponent<EntryEventView>() : nullptr;
  if (!challenge || challenge->goalMet) return;
  const Ref<RectTransform> frame = marker.captionFrame;
  if (!frame || !IsSeen(frame)) {
    faults.Add(fmt::format("the arrow at the challenge {} says nothing of what to do", NameOf(target)));
    return;
  }
  const ScreenBox box = BoxOf(*frame);
  const Vec2 screen(Screen::Width(), Screen::Height());
  if (box.low.x < 0 || box.low.y < 0 || box.high.x > screen.x || box.high.y > screen.y) {
    faults.Add("the arrow's words run off the screen");
  }
  for (const Ref<TextLabel>& label : FindObjectsOfType<TextLabel>()) {
    const Ref<Transform> place = label->GetTransform();
    if (label->GetText().empty() || IsWithin(place, frame) || !IsSeen(place)) continue;
    const auto element = place.As<RectTransform>();
    if (element && box.Overlaps(BoxOf(*element))) {
      faults.Add(fmt::format("the arrow's words lie over the words \"{}\"", label->GetText()));
    }
  }
}

/// What a thing of the world or of the interface shows of itself on the screen: a box, or the round within it.
struct Picture {
  ScreenBox box;
  bool round = false;

  bool Contains(Vec2 point) const {
    if (!round) return box.Contains(point);
    const Vec2 middle = (box.low + box.high) / 2.0f;
    const Vec2 reach = (box.high - box.low) / 2.0f + Vec2(kSlack);
    const Vec2 off = (point - middle) / reach;
    return glm::dot(off, off) <= 1;
  }
};

/// Where a renderer's shape lies on the screen as the camera sees it now.
std::optional<ScreenBox> DrawnBoxOf(Renderer& renderer, const Camera& camera) {
  const Geometry shape = renderer.GetGeometry(camera);
  if (!shape.mesh) return std::nullopt;
  std::optional<ScreenBox> drawn;
  for (const MeshVertex& vertex : shape.mesh->Vertices()) {
    const Vec2 point(camera.WorldToScreenPoint(Vec3(shape.toWorld * Vec4(vertex.position, 1))));
    const ScreenBox box{point, point};
    drawn = drawn ? drawn->Joined(box) : box;
  }
  return drawn;
}

/// What of a thing of the world is its picture: the disc of a stop's look on show, the body of a thing beside the
/// board (its shadow and rings lie on the ground around it), and else everything drawn under it.
List<Ref<Renderer>> PictureRenderersOf(Ref<Transform> target) {
  List<Ref<Renderer>> renderers;
  if (target->GetComponent<RunMapNode>()) {
    for (const Ref<RunMapNodeLook>& look : target->GetComponentsInChildren<RunMapNodeLook>()) {
      // Each look's first shape is its disc; the selection, the icon and the fade lie within it.
      const List<Ref<SpriteRenderer>> shapes = look->GetComponentsInChildren<SpriteRenderer>();
      if (shapes.Count() > 0) renderers.Add(shapes[0]);
    }
    return renderers;
  }
  if (const auto object = target->GetComponent<SpriteBoardObject>()) {
    if (object->bodyRenderer && object->bodyRenderer->IsActiveAndEnabled()) renderers.Add(object->bodyRenderer);
    return renderers;
  }
  for (const Ref<SpriteRenderer>& each : target->GetComponentsInChildren<SpriteRenderer>()) renderers.Add(each);
  for (const Ref<MeshRenderer>& each : target->GetComponentsInChildren<MeshRenderer>()) renderers.Add(each);
  return renderers;
}

std::optional<Picture> PictureOf(Ref<Transform> target) {
  if (const auto element = target.As<RectTransform>()) return Picture{BoxOf(*element)};
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  std::optional<ScreenBox> drawn;
  for (const Ref<Renderer>& renderer : PictureRenderersOf(target)) {
    if (!renderer->IsActiveAndEnabled()) continue;
    if (const std::optional<ScreenBox> box = DrawnBoxOf(*renderer, *camera)) drawn = drawn ? drawn->Joined(*box) : *box;
  }
  if (!drawn) return std::nullopt;
  return Picture{*drawn, target->GetComponent<RunMapNode>() != nullptr};
}

/// The arrow's drawn point must lie within the picture of what it marks through the whole of its bounce: a point
/// that stops short, in the sky beside a stop or on the ground under a flask, marks nothing.
void CheckArrowPoint(List<std::string>& faults, const WorldMarker& marker, Ref<Transform> target) {
  if (!target) return;
  const std::optional<Picture> picture = PictureOf(target);
  if (!picture) return;
  for (const Vec2& point : ArrowPointsOf(marker)) {
    if (picture->Contains(point)) continue;
    faults.Add(
        fmt::format("the arrow's point reaches ({:.0f}, {:.0f}), outside {}'s picture at ({:.0f}, {:.0f})-({:.0f}, "
                    "{:.0f})",
                    point.x, point.y, NameOf(target), picture->box.low.x, picture->box.low.y, picture->box.high.x,
                    picture->box.high.y));
  }
}

/// The arrow's words stand under the card that they speak of, where the board's cells begin: they must leave every
/// cell in sight, since what lies there is what the card asks for.
void CheckCaptionOverCells(List<std::string>& faults, const WorldMarker& marker, Ref<Transform> target) {
  const Ref<RectTransform> frame = marker.captionFrame;
  if (!target || !target->GetComponent<EntryEventView>() || !frame || !IsSeen(frame)) return;
  const ScreenBox box = BoxOf(*frame);
  for (const Ref<Cell>& cell : FindObjectsOfType<Cell>()) {
    if (!IsSeen(cell->GetTransform())) continue;
    const std::optional<Picture> picture = PictureOf(cell->GetTransform());
    if (picture && box.Overlaps(picture->box)) {
      faults.Add(fmt::format("the arrow's words lie over cell {}", cell->index));
    }
  }
}

/// Where a die's body shows: a message over the top of the stone hides what the die shows there, whereas a hat or a
/// flame that it wears may reach up beside the message.
std::optional<ScreenBox> DieBodyOf(const DieActor& die) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !die.bodyRenderer || !die.bodyRenderer->IsActiveAndEnabled()) return std::nullopt;
  return DrawnBoxOf(*die.bodyRenderer, *camera);
}

/// A map lesson asks the player to read the map, and its title must hide none of its planets.
void CheckMapTitle(List<std::string>& faults) {
  // A planet's icon reaches this far around its middle, in screen pixels.
  constexpr float kNodeReach = 40;
  const Ref<RunMapScreen> screen = FindObjectOfType<RunMapScreen>();
  const Ref<Camera> camera = Camera::Main();
  if (!screen || !screen->labels || !screen->mapView || !camera) return;
  const Ref<Transform> title = screen->labels->titleLabel->GetTransform();
  const auto element = title.As<RectTransform>();
  if (!element || !IsSeen(title)) return;
  const ScreenBox box = BoxOf(*element);
  for (const Ref<RunMapNode>& node : screen->mapView->nodes) {
    if (!IsSeen(node->GetTransform())) continue;
    const Vec2 place(camera->WorldToScreenPoint(node->GetTransform()->Position()));
    if (box.Overlaps({place - Vec2(kNodeReach), place + Vec2(kNodeReach)})) {
      faults.Add(fmt::format("the map's title lies over the planet at ({:.0f}, {:.0f})", place.x, place.y));
    }
  }
}

/// Where an object of the world shows on the screen, as far round its middle as it must stay in sight.
std::optional<ScreenBox> AroundOnScreen(Ref<Transform> object) {
  // In pixels of a screen 1080 high: enough of a die or a stop to tell what it is, and of a cell to see where its
  // items lie, round its middle.
  constexpr float kReach = 35;
  constexpr float kCellReach = 60;
  constexpr float kLaidOutHeight = 1080;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Vec2 place(camera->WorldToScreenPoint(object->Position()));
  const Vec2 reach((object->GetComponent<Cell>() ? kCellReach : kReach) * Screen::Height() / kLaidOutHeight);
  return ScreenBox{place - reach, place + reach};
}

/// The guide's name among the speakers.
constexpr std::string_view kGuide = "Guide";

std::optional<ScreenBox> ScreenBoxOf(Ref<Transform> element) {
  if (const auto rect = element.As<RectTransform>()) return BoxOf(*rect);
  return AroundOnScreen(element);
}

/// Once a speech has ended, its speaker's portrait leaves the screen, wherever the speech stood.
void CheckPortraitGone(List<std::string>& faults) {
  if (!DialogueManager::HasInstance() || DialogueManager::Instance()->IsBusy()) return;
  const auto speaker = FindObjectOfType<SpeakerPortraitPanel>();
  if (speaker && IsInSight(speaker->GetTransform().As<RectTransform>())) {
    faults.Add("the speaker's portrait stays on the screen after its speech");
  }
}

/// The words of an open die sheet that a message's box lies on: the sheet is what the player reads while holding the
/// die, and a lesson often speaks of it. The keywords' tooltips beside it keep clear of the arrow on their own.
void CheckSheetWords(List<std::string>& faults, Ref<Transform> message, const ScreenBox& box) {
  for (const Ref<DieInfoOverlay>& sheet : FindObjectsOfType<DieInfoOverlay>()) {
    const Ref<Transform> panel = sheet->GetTransform();
    if (!sheet->IsOpen() || !IsSeen(panel)) continue;
    for (const Ref<TextLabel>& label : panel->GetComponentsInChildren<TextLabel>()) {
      const Ref<Transform> place = label->GetTransform();
      const auto element = place.As<RectTransform>();
      if (!element || label->GetText().empty() || !IsSeen(place)) continue;
      if (IsWithin(place, sheet->firstTooltips ? sheet->firstTooltips->GetTransform() : nullptr) ||
          IsWithin(place, sheet->secondTooltips ? sheet->secondTooltips->GetTransform() : nullptr)) {
        continue;
      }
      const List<ScreenBox> ink = InkOf(*label, *element);
      if (std::any_of(ink.begin(), ink.end(), [&box](const ScreenBox& line) { return box.Overlaps(line); })) {
        faults.Add(fmt::format("{} lies over the die sheet's words \"{}\"", NameOf(message), label->GetText()));
      }
    }
  }
}

bool Holds(const ScreenBox& outer, const ScreenBox& inner) {
  return outer.Contains(inner.low) && outer.Contains(inner.high);
}

/// A message must hold its own words: each of its texts gets the room that its lines need, each part that its layout
/// places stays within the part around it (a column squeezed by the box's height pushes its last line under the
/// button below), and every line's letters lie inside the message's box.
void CheckOwnWords(List<std::string>& faults, Ref<Transform> message, const ScreenBox& box) {
  // A text may be laid out this much taller than its room, in its own units, before its lines spill.
  constexpr float kRoomSlack = 1;
  for (const Ref<RectTransform>& part : message->GetComponentsInChildren<RectTransform>()) {
    const auto around = part->Parent().As<RectTransform>();
    if (part == Ref<Transform>(message) || !around || !IsSeen(part) || part->GetLayout().ignore) continue;
    if (!around->GetRoles().layoutGroup || Holds(BoxOf(*around), BoxOf(*part))) continue;
    faults.Add(fmt::format("{} lets its part {} stand outside {}, cutting what it holds", NameOf(message), NameOf(part),
                           NameOf(around)));
  }
  for (const Ref<TextLabel>& label : message->GetComponentsInChildren<TextLabel>()) {
    const Ref<Transform> place = label->GetTransform();
    const auto element = place.As<RectTransform>();
    if (!element || label->GetText().empty() || !IsSeen(place)) continue;
    if (label->Lines().size.y > element->GetRect().height + kRoomSlack) {
      faults.Add(fmt::format("{} gives its words \"{}\" {:.0f} of the {:.0f} that their lines need", NameOf(message),
                             label->GetText(), element->GetRect().height, label->Lines().size.y));
    }
    const List<ScreenBox> ink = InkOf(*label, *element);
    if (std::any_of(ink.begin(), ink.end(), [&box](const ScreenBox& line) { return !Holds(box, line); })) {
      faults.Add(fmt::format("{}'s words \"{}\" run past its edge", NameOf(message), label->GetText()));
    }
  }
}

/// Something that a message or the guide's speech must leave in sight, and where it shows.
struct KeptInSight {
  Ref<Transform> element;
  std::string_view what;
  ScreenBox box;
};

/// Where the body of the party's tray lies on the screen, which the dice waiting to be thrown stand on.
std::optional<ScreenBox> TrayBodyOf(const DiceLineup& lineup) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  if (!lineup.trayBody || !lineup.trayBody->IsActiveAndEnabled()) return std::nullopt;
  return DrawnBoxOf(*lineup.trayBody, *camera);
}

/// What a message or the guide's speech must leave in sight on any screen, once it can be seen: the arrows at its
/// sides and at its top and foot to the screens beside it, the lines of a run's result that the guide speaks of, and
/// its cards, and where the board is in sight the board's cells and the tray that the dice wait on.
List<KeptInSight> AlwaysInSight() {
  List<KeptInSight> kept;
  const auto addElement = [&kept](Ref<Transform> element, std::string_view what) {
    if (element && IsSeen(element)) kept.Add({element, what, BoxOf(*element.As<RectTransform>())});
  };
  for (const Ref<NavArrows>& arrows : FindObjectsOfType<NavArrows>()) {
    for (const NavDirection side : {NavDirection::Left, NavDirection::Right, NavDirection::Up, NavDirection::Down}) {
      if (const Ref<UiButton>* arrow = arrows->arrows.Find(side); arrow && *arrow) {
        addElement((*arrow)->GetTransform(), "the arrow to the screen");
      }
    }
  }
  for (const Ref<RunResultSummary>& summary : FindObjectsOfType<RunResultSummary>()) {
    for (const Ref<LabelPairPanel>& line : {summary->outcomeLine, summary->counterLine, summary->coinsLine}) {
      if (line) addElement(line->GetTransform(), "the result's line");
    }
  }
  // A card is kept in sight where it is drawn, which is off the screen while its slot waits for the next.
  for (const Ref<EntryEventView>& slot : FindObjectsOfType<EntryEventView>())
    addElement(slot->card ? slot->card->GetTransform() : slot->GetTransform(), "the card");
  // The run's coins and upgrade points, which the guide's words and the upgrade lessons speak of.
  for (const Ref<RunEventAnimator>& bar : FindObjectsOfType<RunEventAnimator>()) {
    if (bar->currencyCounter) addElement(bar->currencyCounter->GetTransform(), "the counter");
    if (bar->upgradePanel) addElement(bar->upgradePanel->GetTransform(), "the counter");
  }
  // The guide's quiet screen has nothing of its own, and leaves the board in sight as the fight's screen does.
  const Ref<HudNavigator> hud = FindObjectOfType<HudNavigator>();
  const Ref<UiScreen> shown = hud ? hud->CurrentScreen() : nullptr;
  if (!shown || (shown != Ref<UiScreen>(hud->boardScreen) && shown != Ref<UiScreen>(hud->tutorialCardScreen))) {
    return kept;
  }
  for (const Ref<Cell>& cell : FindObjectsOfType<Cell>()) {
    // The check keeps a cell's middle in sight, though the placement weighs the whole face: a message that stays
    // where it is read, at the left of a wide board, may come to reach a front cell's outer corner.
    const std::optional<ScreenBox> around = AroundOnScreen(cell->GetTransform());
    if (around && IsSeen(cell->GetTransform())) kept.Add({cell->GetTransform(), "the cell", *around});
  }
  for (const Ref<DiceLineup>& lineup : FindObjectsOfType<DiceLineup>()) {
    const std::optional<ScreenBox> tray = TrayBodyOf(*lineup);
    if (tray && IsSeen(lineup->GetTransform())) kept.Add({lineup->GetTransform(), "the tray", *tray});
  }
  return kept;
}

/// Where a message stands: for a moment after a press elsewhere it swells round the point that holds it, so that the
/// player sees what holds the game back, and it is weighed at its own size meanwhile.
ScreenBox UnswollenBoxOf(const TutorialMessagePanel& message) {
  const auto frame = message.GetTransform().As<RectTransform>();
  const ScreenBox box = BoxOf(*frame);
  const float swell = frame->LocalScale().x;
  if (!message.refusedFeedback || !message.refusedFeedback->IsPlaying() || swell <= 0) return box;
  const Vec2 held = box.low + (box.high - box.low) * frame->Pivot();
  return {held + (box.low - held) / swell, held + (box.high - held) / swell};
}

/// A lesson's message stands wholly on the screen, holds its own words, and hides none of the dice that wait in the
/// lineup, which most lessons go on to use, whether or not an arrow shows with it, nor the words of an open die sheet,
/// nor what stays in sight on every screen, nor the fight's prize and potions, nor what the message speaks of.
void CheckMessages(List<std::string>& faults) {
  // Boxes that only share an edge hide nothing, as for the guide's speech.
  constexpr float kSharedEdge = 8;
  const Vec2 edge(kSharedEdge * Screen::Height() / 1080);
  const Vec2 screen(Screen::Width(), Screen::Height());
  for (const Ref<TutorialMessagePanel>& message : FindObjectsOfType<TutorialMessagePanel>()) {
    const Ref<Transform> place = message->GetTransform();
    if (!IsSeen(place)) continue;
    const ScreenBox box = BoxOf(*place.As<RectTransform>());
    if (box.low.x < -kSlack || box.low.y < -kSlack || box.high.x > screen.x + kSlack ||
        box.high.y > screen.y + kSlack) {
      faults.Add(fmt::format("{} runs off the screen", NameOf(place)));
    }
    for (const Ref<DieActor>& die : FindObjectsOfType<DieActor>()) {
      if (!die->die || die->die->cell || !IsSeen(die->GetTransform())) continue;
      const std::optional<ScreenBox> body = DieBodyOf(*die);
      const std::optional<ScreenBox> around = body ? body : AroundOnScreen(die->GetTransform());
      if (around && box.Overlaps({around->low + edge, around->high - edge})) {
        faults.Add(
            fmt::format("{} at ({:.0f}, {:.0f})-({:.0f}, {:.0f}) lies over the die {} in the lineup at ({:.0f}, "
                        "{:.0f})-({:.0f}, {:.0f})",
                        NameOf(place), box.low.x, box.low.y, box.high.x, box.high.y, NameOf(die->GetTransform()),
                        around->low.x, around->low.y, around->high.x, around->high.y));
      }
    }
    const ScreenBox resting = UnswollenBoxOf(*message);
    List<KeptInSight> inSight = AlwaysInSight();
    // A lesson leaves the fight's prize in sight too, which tells what winning brings.
    const Ref<HudNavigator> hud = FindObjectOfType<HudNavigator>();
    const bool inFight = hud && hud->boardScreen && hud->CurrentScreen() == Ref<UiScreen>(hud->boardScreen);
    for (const Ref<EncounterRewardPanel>& prize : FindObjectsOfType<EncounterRewardPanel>()) {
      const Ref<Transform> place = prize->GetTransform();
      if (inFight && IsSeen(place)) inSight.Add({place, "the prize", BoxOf(*place.As<RectTransform>())});
    }
    // And the potions that wait beside the board, which the player may use at any moment of the fight.
    for (const Ref<SpriteBoardObject>& potion : FindObjectsOfType<SpriteBoardObject>()) {
      const Ref<Transform> place = potion->GetTransform();
      const std::optional<Picture> picture = inFight && IsSeen(place) ? PictureOf(place) : std::nullopt;
      if (picture) inSight.Add({place, "the potion", picture->box});
    }
    // And what it speaks of before an arrow marks it, as the flask that it asks the player to use.
    const Ref<Transform> subject = message->subject;
    const std::optional<Picture> picture = subject && IsSeen(subject) ? PictureOf(subject) : std::nullopt;
    if (picture) inSight.Add({subject, "what it speaks of,", picture->box});
    for (const KeptInSight& kept : inSight) {
      if (resting.Overlaps({kept.box.low + edge, kept.box.high - edge})) {
        faults.Add(
            fmt::format("{} at ({:.0f}, {:.0f})-({:.0f}, {:.0f}) lies over {} {} at ({:.0f}, {:.0f})-({:.0f}, {:.0f})",
                        NameOf(place), resting.low.x, resting.low.y, resting.high.x, resting.high.y, kept.what,
                        NameOf(kept.element), kept.box.low.x, kept.box.low.y, kept.box.high.x, kept.box.high.y));
      }
    }
    CheckSheetWords(faults, place, box);
    CheckOwnWords(faults, place, box);
  }
}

/// Whether the tooltip is one of those that an open die sheet shows beside it, for the die in hand.
bool IsSheetTooltip(Ref<Transform> tooltip) {
  for (const Ref<DieInfoOverlay>& sheet : FindObjectsOfType<DieInfoOverlay>()) {
    if (!sheet->IsOpen()) continue;
    for (const Ref<KeywordTooltipStack>& stack : {sheet->firstTooltips, sheet->secondTooltips}) {
      if (stack && IsWithin(tooltip, stack->GetTransform())) return true;
    }
  }
  return false;
}

/// A keyword's tooltip, wherever the pointer or a die in hand has opened it, hides no lesson's message, and those of
/// a die in hand hide none of the board's cells that it is aimed at.
void CheckTooltips(List<std::string>& faults) {
  constexpr float kSharedEdge = 8;
  const Vec2 edge(kSharedEdge * Screen::Height() / 1080);
  for (const Ref<KeywordTooltipBox>& tooltip : FindObjectsOfType<KeywordTooltipBox>()) {
    const Ref<Transform> place = tooltip->GetTransform();
    if (!IsSeen(place)) continue;
    const ScreenBox box = BoxOf(*place.As<RectTransform>());
    const ScreenBox inner{box.low + edge, box.high - edge};
    const std::string name = tooltip->title ? tooltip->title->GetText() : NameOf(place);
    for (const Ref<TutorialMessagePanel>& message : FindObjectsOfType<TutorialMessagePanel>()) {
      const Ref<Transform> over = message->GetTransform();
      if (IsSeen(over) && inner.Overlaps(BoxOf(*over.As<RectTransform>()))) {
        faults.Add(fmt::format("the tooltip \"{}\" lies over {}", name, NameOf(over)));
      }
    }
    if (!IsSheetTooltip(place)) continue;
    for (const Ref<Cell>& cell : FindObjectsOfType<Cell>()) {
      const std::optional<ScreenBox> around = AroundOnScreen(cell->GetTransform());
      if (around && inner.Overlaps(*around)) {
        faults.Add(
            fmt::format("the die sheet's tooltip \"{}\" lies over the cell {}", name, NameOf(cell->GetTransform())));
      }
    }
  }
}

/// A note that the pointer brings up beside a control lies over no lesson's message: the player reads the message
/// first, and its foot holds the button that puts it away.
void CheckHoverNotesOverMessages(List<std::string>& faults) {
  constexpr float kSharedEdge = 8;
  const Vec2 edge(kSharedEdge * Screen::Height() / 1080);
  for (const Ref<HoverCaption>& note : FindObjectsOfType<HoverCaption>()) {
    if (!note->IsShowing() || !IsSeen(note->bubble->GetTransform())) continue;
    const ScreenBox box = BoxOf(*note->bubble->GetTransform().As<RectTransform>());
    const ScreenBox inner{box.low + edge, box.high - edge};
    for (const Ref<TutorialMessagePanel>& message : FindObjectsOfType<TutorialMessagePanel>()) {
      const Ref<Transform> over = message->GetTransform();
      if (IsSeen(over) && inner.Overlaps(BoxOf(*over.As<RectTransform>()))) {
        faults.Add(fmt::format("the note \"{}\" lies over {}", note->label->text->GetText(), NameOf(over)));
      }
    }
  }
}

/// The dice whose bodies are drawn now, with the boxes that they take on the screen.
List<std::pair<Ref<DieActor>, ScreenBox>> DrawnDice() {
  List<std::pair<Ref<DieActor>, ScreenBox>> dice;
  for (const Ref<DieActor>& die : FindObjectsOfType<DieActor>()) {
    if (!IsSeen(die->GetTransform())) continue;
    if (const auto body = DieBodyOf(*die)) dice.Add({die, *body});
  }
  return dice;
}

/// The arrow's words under a stop of the map must leave the stops within reach, and the party's, in sight: the
/// player who clicked another stop reads there which one the lesson wants, and looks for the one clicked beside them.
void CheckCaptionOverStops(List<std::string>& faults, const WorldMarker& marker) {
  const Ref<RectTransform> frame = marker.captionFrame;
  const Ref<RunMapScreen> screen = FindObjectOfType<RunMapScreen>();
  if (!frame || !IsSeen(frame) || !screen || !screen->mapView) return;
  const ScreenBox words = BoxOf(*frame);
  for (const Ref<RunMapNode>& node : screen->mapView->nodes) {
    if (!(node->isCurrent || node->isReachable) || !IsSeen(node->GetTransform())) continue;
    if (marker.Target() == node->GetTransform()) continue;
    const auto stop = AroundOnScreen(node->GetTransform());
    if (!stop || !words.Overlaps(*stop)) continue;
    faults.Add(fmt::format("the arrow's words lie over the stop {} {}", node->place->id,
                           node->isCurrent ? "where the party stands" : "within reach"));
  }
}

/// The party's tray stands below the map: a die in it must leave every stop within reach in sight.
void CheckMapUnderTray(List<std::string>& faults) {
  const Ref<RunMapScreen> screen = FindObjectOfType<RunMapScreen>();
  if (!screen || !screen->mapView || !screen->mapView->interactionEnabled) return;
  const auto dice = DrawnDice();
  for (const Ref<RunMapNode>& node : screen->mapView->nodes) {
    if (!node->isReachable || !IsSeen(node->GetTransform())) continue;
    const auto stop = AroundOnScreen(node->GetTransform());
    if (!stop) continue;
    for (const auto& [die, body] : dice) {
      if (!body.Overlaps(*stop)) continue;
      faults.Add(fmt::format("a die in the tray lies over the stop {} within reach", node->place->id));
    }
  }
}

/// A note that the pointer brought up over a counter of the bar must leave the stop that the party stands at, and
/// those within reach, in sight.
void CheckHoverNotesOverStops(List<std::string>& faults) {
  const Ref<RunMapScreen> screen = FindObjectOfType<RunMapScreen>();
  if (!screen || !screen->mapView) return;
  for (const Ref<HoverCaption>& note : FindObjectsOfType<HoverCaption>()) {
    if (!note->IsShowing() || !IsSeen(note->bubble->GetTransform())) continue;
    const ScreenBox words = BoxOf(*note->bubble->GetTransform().As<RectTransform>());
    for (const Ref<RunMapNode>& node : screen->mapView->nodes) {
      if (!(node->isCurrent || node->isReachable) || !IsSeen(node->GetTransform())) continue;
      const auto stop = AroundOnScreen(node->GetTransform());
      if (!stop || !words.Overlaps(*stop)) continue;
      faults.Add(fmt::format("the note \"{}\" lies over the stop {} {}", note->label->text->GetText(), node->place->id,
                             node->isCurrent ? "where the party stands" : "within reach"));
    }
  }
}

/// A note that the pointer brought up over a control lies wholly over a line of words beside it, or clear of it: one
/// whose side runs through the line leaves its first or last few letters in sight beside the note, which read as a
/// fault of the screen.
void CheckHoverNotesAcrossWords(List<std::string>& faults) {
  // How far into a line, in pixels of a screen 1080 high, a note may reach before it hides a letter.
  constexpr float kGraze = 4;
  const float graze = kGraze * Screen::Height() / 1080;
  for (const Ref<HoverCaption>& note : FindObjectsOfType<HoverCaption>()) {
    if (!note->IsShowing() || !IsSeen(note->bubble->GetTransform())) continue;
    const Ref<Transform> bubble = note->bubble->GetTransform();
    const ScreenBox box = BoxOf(*bubble.As<RectTransform>());
    const ScreenBox inner{box.low + graze, box.high - graze};
    for (const Ref<TextLabel>& label : FindObjectsOfType<TextLabel>()) {
      const Ref<Transform> place = label->GetTransform();
      const auto element = place.As<RectTransform>();
      if (!element || label->GetText().empty() || IsWithin(place, bubble) || !IsSeen(place)) continue;
      const Ref<Canvas> canvas = label->GetComponentInParent<Canvas>();
      if (!canvas || !canvas->IsScreenSpace()) continue;
      for (const ScreenBox& line : InkOf(*label, *element)) {
        if (!line.Overlaps(inner) || (line.low.x >= box.low.x - kSlack && line.high.x <= box.high.x + kSlack)) continue;
        faults.Add(fmt::format("the note \"{}\" hides a part of the words \"{}\", and leaves the rest in sight",
                               note->label->text->GetText(), label->GetText()));
        break;
      }
    }
  }
}

/// The words of a card that its own Claim badge lies over.
void CheckWordsUnderBadge(List<std::string>& faults, const EntryEventView& card, Ref<RectTransform> badge) {
  const ScreenBox box = BoxOf(*badge);
  for (const Ref<TextLabel>& label : card.GetComponentsInChildren<TextLabel>()) {
    const Ref<Transform> place = label->GetTransform();
    const auto element = place.As<RectTransform>();
    if (!element || label->GetText().empty() || IsWithin(place, badge) || !IsSeen(place)) continue;
    const List<ScreenBox> ink = InkOf(*label, *element);
    if (std::any_of(ink.begin(), ink.end(), [&box](const ScreenBox& line) { return line.Overlaps(box); })) {
      faults.Add(fmt::format("the Claim badge of card {} lies over its words \"{}\"", card.index, label->GetText()));
    }
  }
}

/// A met card offers itself by its Claim badge, which must hide none of the dice on the board below the cards, nor
/// the card's own words.
void CheckClaimBadges(List<std::string>& faults) {
  const auto dice = DrawnDice();
  for (const Ref<EntryEventView>& card : FindObjectsOfType<EntryEventView>()) {
    if (!card->goalMet) continue;
    for (const Ref<RectTransform>& part : card->GetComponentsInChildren<RectTransform>()) {
      if (part->GetGameObject()->name != "Claim badge" || !IsSeen(part)) continue;
      const ScreenBox badge = BoxOf(*part);
      for (const auto& [die, body] : dice) {
        if (die->cell && body.Overlaps(badge)) {
          faults.Add(fmt::format("the Claim badge of card {} lies over the die on {}", card->index,
                                 die->cell->GetGameObject()->name));
        }
      }
      CheckWordsUnderBadge(faults, *card, part);
    }
  }
}

/// The outermost canvas that an element is drawn on: of two canvases, one is drawn over the other as a whole.
Ref<Transform> CanvasOf(Ref<Transform> element) {
  Ref<Transform> canvas;
  for (Ref<Transform> each = element; each; each = each->Parent()) {
    if (each->GetComponent<Canvas>()) canvas = each;
  }
  return canvas;
}

/// The places of an element and its parents among their siblings, from the outermost down. Of two elements on one
/// canvas, the one whose places come later is drawn over the other.
List<int> DrawingPlace(Ref<Transform> element) {
  List<int> places;
  for (Ref<Transform> each = element; each->Parent(); each = each->Parent()) places.Insert(0, each->SiblingIndex());
  return places;
}

/// The order of the nearest canvas inside the outermost one that lifts an element above the rest, or 0.
int LiftOf(Ref<Transform> element) {
  for (Ref<Transform> each = element; each && each->Parent(); each = each->Parent()) {
    const auto canvas = each->GetComponent<Canvas>();
    if (canvas && canvas != Canvas::RootOf(each) && canvas->SortingOrder() > 0) return canvas->SortingOrder();
  }
  return 0;
}

bool IsDrawnOver(Ref<Transform> top, Ref<Transform> bottom) {
  if (LiftOf(top) != LiftOf(bottom)) return LiftOf(top) > LiftOf(bottom);
  const List<int> above = DrawingPlace(top), below = DrawingPlace(bottom);
  return std::lexicographical_compare(below.begin(), below.end(), above.begin(), above.end());
}

/// Whether the prompt lies over an element where the two meet: drawn after it, and the pointer there reaches nothing
/// that holds the element without the prompt, such as a panel drawn over the prompt's button.
bool LiesOver(Ref<Transform> prompt, Ref<Transform> element, const ScreenBox& meeting) {
  if (!IsDrawnOver(prompt, element)) return false;
  const Ref<GameObject> hit = EventSystem::Pick((meeting.low + meeting.high) / 2.0f);
  return !hit || !IsWithin(element, hit->GetTransform()) || IsWithin(prompt, hit->GetTransform());
}

ScreenBox Meeting(const ScreenBox& a, const ScreenBox& b) { return {glm::max(a.low, b.low), glm::min(a.high, b.high)}; }

/// The pad's prompts on show, each with where it lies.
List<std::pair<Ref<GamepadPrompt>, ScreenBox>> ShownPrompts() {
  List<std::pair<Ref<GamepadPrompt>, ScreenBox>> shown;
  for (const Ref<GamepadPrompt>& prompt : FindObjectsOfType<GamepadPrompt>()) {
    const auto element = prompt->GetTransform().As<RectTransform>();
    if (!element || !prompt->icon || !prompt->icon->sprite || !prompt->icon->IsEnabled() || !IsInSight(element))
      continue;
    // Only the part on the screen can hide anything: a screen that slides away takes its prompts below the edge,
    // where a long die sheet reaches too.
    const ScreenBox box = BoxOf(*element);
    shown.Add({prompt, {glm::max(box.low, Vec2(0)), glm::min(box.high, Vec2(Screen::Width(), Screen::Height()))}});
  }
  return shown;
}

/// A pad's prompt stands beside the caption or the glyph of what it presses, and hides neither of them, nor any
/// other words or glyph drawn on its canvas.
void CheckPadPrompts(List<std::string>& faults) {
  for (const auto& [prompt, box] : ShownPrompts()) {
    const Ref<Transform> place = prompt->GetTransform();
    const Ref<Transform> canvas = CanvasOf(place);
    for (const Ref<TextLabel>& label : FindObjectsOfType<TextLabel>()) {
      const Ref<Transform> words = label->GetTransform();
      const auto element = words.As<RectTransform>();
      if (!element || label->GetText().empty() || IsWithin(words, place) || CanvasOf(words) != canvas || !IsSeen(words))
        continue;
      const List<ScreenBox> ink = InkOf(*label, *element);
      if (std::any_of(ink.begin(), ink.end(), [&](const ScreenBox& line) {
            return line.Overlaps(box) && LiesOver(place, words, Meeting(line, box));
          })) {
        faults.Add(fmt::format("the pad's prompt in {} lies over the words \"{}\"", NameOf(place->Parent()),
                               label->GetText()));
      }
    }
    for (const Ref<Image>& glyph : FindObjectsOfType<Image>()) {
      const Ref<Transform> other = glyph->GetTransform();
      const auto element = other.As<RectTransform>();
      // A glyph is a picture without a shape of its own; the grounds that the prompt stands on have shapes.
      if (!element || !glyph->sprite || glyph->shape || glyph->GetComponent<GamepadPrompt>() ||
          CanvasOf(other) != canvas || !IsSeen(other) || IsWithin(other, place) || IsWithin(place, other))
        continue;
      const ScreenBox picture = BoxOf(*element);
      if (picture.Overlaps(box) && LiesOver(place, other, Meeting(picture, box))) {
        faults.Add(fmt::format("the pad's prompt in {} lies over the glyph {} of {}", NameOf(place->Parent()),
                               NameOf(other), NameOf(other->Parent())));
      }
    }
  }
}

/// The tags that hang from a card's lower edge and are on show: what winning it does, that it happens by itself, and
/// the like.
List<Ref<RectTransform>> ShownTagsOf(const EntryEventView& card) {
  List<Ref<RectTransform>> tags;
  List<Ref<GameObject>> all{card.groupMarkerPanel, card.autoCompletePanel, card.choicePanel};
  for (const Ref<GameObject>& badge : card.indexBadges) all.Add(badge);
  for (const Ref<GameObject>& tag : all) {
    const auto element = tag ? tag->GetTransform().As<RectTransform>() : nullptr;
    if (element && IsSeen(element)) tags.Add(element);
  }
  return tags;
}

/// A card's tags hang over its lower edge, clear of its own words: a long last line ran into the tag once.
void CheckCardTags(List<std::string>& faults) {
  for (const Ref<EntryEventView>& card : FindObjectsOfType<EntryEventView>()) {
    if (!IsSeen(card->GetTransform())) continue;
    for (const Ref<RectTransform>& tag : ShownTagsOf(*card)) {
      const ScreenBox box = BoxOf(*tag);
      for (const Ref<TextLabel>& label : card->GetComponentsInChildren<TextLabel>()) {
        const Ref<Transform> place = label->GetTransform();
        const auto element = place.As<RectTransform>();
        if (!element || label->GetText().empty() || IsWithin(place, tag) || !IsSeen(place)) continue;
        const List<ScreenBox> ink = InkOf(*label, *element);
        if (std::any_of(ink.begin(), ink.end(), [&box](const ScreenBox& line) { return line.Overlaps(box); })) {
          faults.Add(fmt::format("the tag {} of card {} lies over its words \"{}\"", NameOf(tag), card->index,
                                 label->GetText()));
        }
      }
    }
  }
}

/// Where an item of a cell shows on the screen, while it is drawn.
std::optional<ScreenBox> ItemPictureOf(Ref<CellItemView> item) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !IsSeen(item->GetTransform())) return std::nullopt;
  std::optional<ScreenBox> drawn;
  for (const Ref<SpriteRenderer>& renderer : item->GetComponentsInChildren<SpriteRenderer>()) {
    if (!renderer->IsActiveAndEnabled()) continue;
    if (const std::optional<ScreenBox> box = DrawnBoxOf(*renderer, *camera)) drawn = drawn ? drawn->Joined(*box) : *box;
  }
  return drawn;
}

/// The portraits that the dice on the board show over their heads while the details are asked for leave the items on
/// the cells and the cards' tags in sight: the player holds the key to read the board, not to hide it.
void CheckDieBadges(List<std::string>& faults) {
  List<std::pair<std::string, ScreenBox>> kept;
  for (const Ref<CellItemView>& item : FindObjectsOfType<CellItemView>()) {
    if (const auto box = ItemPictureOf(item)) kept.Add({"an item on a cell", *box});
  }
  for (const Ref<EntryEventView>& card : FindObjectsOfType<EntryEventView>()) {
    if (!IsSeen(card->GetTransform())) continue;
    for (const Ref<RectTransform>& tag : ShownTagsOf(*card)) {
      kept.Add({fmt::format("the tag {} of card {}", NameOf(tag), card->index), BoxOf(*tag)});
    }
  }
  for (const Ref<DieActor>& die : FindObjectsOfType<DieActor>()) {
    const Ref<DieBadgePanel> badge = die->badge;
    if (!die->die || !die->die->cell || !badge || !badge->picture) continue;
    const auto plate = badge->picture->GetTransform()->Parent().As<RectTransform>();
    if (!plate || !IsSeen(plate)) continue;
    const ScreenBox box = BoxOf(*plate);
    for (const auto& [what, other] : kept) {
      if (box.Overlaps(other)) {
        faults.Add(
            fmt::format("the portrait over the die on {} lies over {}", NameOf(die->die->cell->GetTransform()), what));
      }
    }
  }
}

/// Where the face that a die shows on top lies on the screen: of its six pictures, the one that stands highest.
std::optional<ScreenBox> ShownFaceOf(const DieActor& die) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !die.faceQuads) return std::nullopt;
  Ref<Renderer> top;
  for (const Ref<MaterialController>& face : die.faceQuads->controllers) {
    const Ref<Renderer> renderer = face->targetRenderer;
    if (!renderer || !renderer->IsActiveAndEnabled()) continue;
    if (!top || renderer->GetTransform()->Position().y > top->GetTransform()->Position().y) top = renderer;
  }
  return top ? DrawnBoxOf(*top, *camera) : std::nullopt;
}

/// While the details are asked for, a die's portrait leaves the face on top of it in sight: the player holds the key
/// to tell the dice apart, and still reads what each of them shows. A sliver of the face's box may lie under it, since
/// the box of a face seen aslant is wider than the face.
void CheckPortraitsOverFaces(List<std::string>& faults) {
  constexpr float kSliver = 0.15f;
  for (const Ref<DieActor>& die : FindObjectsOfType<DieActor>()) {
    const Ref<DieBadgePanel> badge = die->badge;
    if (!die->die || !badge || !badge->picture) continue;
    const auto plate = badge->picture->GetTransform()->Parent().As<RectTransform>();
    const std::optional<ScreenBox> face = ShownFaceOf(*die);
    if (!plate || !IsSeen(plate) || !face) continue;
    const ScreenBox meeting = Meeting(BoxOf(*plate), *face);
    const float covered = std::max(meeting.high.y - meeting.low.y, 0.0f) / (face->high.y - face->low.y);
    if (meeting.high.x > meeting.low.x && covered > kSliver) {
      const std::string where = die->die->cell ? "on " + NameOf(die->die->cell->GetTransform()) : "in the tray";
      faults.Add(fmt::format("the portrait of the die {} hides {:.0f}% of the face it shows", where, covered * 100));
    }
  }
}

/// The boxes of a card on show and of the tags that hang from its foot.
List<ScreenBox> CardAndTagsOf(const EntryEventView& card) {
  List<ScreenBox> boxes;
  if (card.card && IsSeen(card.card->GetTransform())) boxes.Add(BoxOf(*card.card->GetTransform().As<RectTransform>()));
  for (const Ref<RectTransform>& tag : ShownTagsOf(card)) boxes.Add(BoxOf(*tag));
  return boxes;
}

/// What a die says, a foe's speech and the chevron over the die in focus leave the challenge cards and their tags in
/// sight: over the board's far row they stood on the tag that says which card wins.
void CheckSignsOverCards(List<std::string>& faults) {
  const Ref<Camera> camera = Camera::Main();
  List<std::pair<std::string, ScreenBox>> signs;
  for (const Ref<SpeechBubble>& bubble : FindObjectsOfType<SpeechBubble>()) {
    const auto plate = bubble->label ? bubble->label->GetTransform()->Parent().As<RectTransform>() : nullptr;
    if (plate && IsSeen(plate)) signs.Add({fmt::format("the words \"{}\"", bubble->label->GetText()), BoxOf(*plate)});
  }
  for (const Ref<DieActor>& die : FindObjectsOfType<DieActor>()) {
    if (!camera || !die->toggleObject || !die->toggleObject->ActiveInHierarchy()) continue;
    for (const Ref<SpriteRenderer>& sign : die->toggleObject->GetComponentsInChildren<SpriteRenderer>()) {
      if (sign->GetGameObject()->name != "Chevron" || !sign->IsActiveAndEnabled()) continue;
      if (const auto box = DrawnBoxOf(*sign, *camera)) signs.Add({"the chevron over the die in focus", *box});
    }
  }
  for (const Ref<EntryEventView>& card : FindObjectsOfType<EntryEventView>()) {
    if (!IsSeen(card->GetTransform())) continue;
    for (const ScreenBox& part : CardAndTagsOf(*card)) {
      const ScreenBox inner{part.low + Vec2(kSlack), part.high - Vec2(kSlack)};
      for (const auto& [what, box] : signs) {
        if (box.Overlaps(inner)) {
          faults.Add(fmt::format("card {} lies under {}", card->index, what));
        }
      }
    }
  }
}

/// An open die's sheet leaves the fight's end-turn button in sight, with the turn and the coins above it.
void CheckSheetOverEndTurn(List<std::string>& faults) {
  // The end-turn button, and the summary of a run's result, whose dice the player opens the sheets of.
  List<Ref<Transform>> kept;
  for (const Ref<CounterProp>& button : FindObjectsOfType<CounterProp>()) kept.Add(button->GetTransform());
  for (const Ref<RunResultPanel>& result : FindObjectsOfType<RunResultPanel>()) kept.Add(result->GetTransform());
  for (const Ref<DieInfoOverlay>& sheet : FindObjectsOfType<DieInfoOverlay>()) {
    const auto panel = sheet->GetTransform().As<RectTransform>();
    if (!sheet->IsOpen() || !panel || !IsSeen(panel)) continue;
    const ScreenBox box = BoxOf(*panel);
    for (const Ref<Transform>& each : kept) {
      const auto element = each.As<RectTransform>();
      if (element && IsSeen(element) && box.Overlaps(BoxOf(*element))) {
        const ScreenBox other = BoxOf(*element);
        faults.Add(
            fmt::format("the open die sheet at ({:.0f}, {:.0f})-({:.0f}, {:.0f}) lies over {} at ({:.0f}, "
                        "{:.0f})-({:.0f}, {:.0f})",
                        box.low.x, box.low.y, box.high.x, box.high.y, NameOf(element), other.low.x, other.low.y,
                        other.high.x, other.high.y));
      }
    }
  }
}

/// Where the pocket beside the board shows: each potion held, and each saucer that a potion stands on.
List<std::pair<std::string, ScreenBox>> PocketPictures() {
  List<std::pair<std::string, ScreenBox>> pictures;
  const Ref<Camera> camera = Camera::Main();
  const Ref<Board> board = FindObjectOfType<Board>();
  if (!camera || !board) return pictures;
  for (const Ref<SpriteBoardObject>& potion : board->spriteObjects) {
    if (!potion || !potion->GetGameObject()->ActiveInHierarchy()) continue;
    if (const std::optional<Picture> picture = PictureOf(potion->GetTransform())) {
      pictures.Add({"the potion " + NameOf(potion->GetTransform()), picture->box});
    }
  }
  for (const Ref<MeshRenderer>& saucer : board->GetComponentsInChildren<MeshRenderer>()) {
    if (NameOf(saucer->GetTransform()) != "Saucer" || !saucer->IsActiveAndEnabled()) continue;
    if (const std::optional<ScreenBox> box = DrawnBoxOf(*saucer, *camera))
      pictures.Add({"a saucer of the pocket", *box});
  }
  return pictures;
}

/// A figure that watches the fight from beside the board, as the keep's old boulder, keeps out of the pocket's potions
/// and from under the cards of the screen: the place's card, the end-turn button and a run's result.
void CheckFiguresBesideTheBoard(List<std::string>& faults) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  List<Ref<Transform>> cards;
  for (const Ref<MapNodeInfoPanel>& card : FindObjectsOfType<MapNodeInfoPanel>()) cards.Add(card->GetTransform());
  for (const Ref<CounterProp>& button : FindObjectsOfType<CounterProp>()) cards.Add(button->GetTransform());
  for (const Ref<RunResultPanel>& result : FindObjectsOfType<RunResultPanel>()) cards.Add(result->GetTransform());
  const List<std::pair<std::string, ScreenBox>> pocket = PocketPictures();
  for (const Ref<BattleCharacter>& figure : FindObjectsOfType<BattleCharacter>()) {
    if (!figure->GetGameObject()->ActiveInHierarchy()) continue;
    const std::optional<Picture> picture = PictureOf(figure->GetTransform());
    if (!picture) continue;
    const ScreenBox box = picture->box;
    const auto fault = [&](std::string_view what, const ScreenBox& other) {
      faults.Add(fmt::format("{} at ({:.0f}, {:.0f})-({:.0f}, {:.0f}) meets {} at ({:.0f}, {:.0f})-({:.0f}, {:.0f})",
                             NameOf(figure->GetTransform()), box.low.x, box.low.y, box.high.x, box.high.y, what,
                             other.low.x, other.low.y, other.high.x, other.high.y));
    };
    for (const auto& [what, other] : pocket) {
      if (box.Overlaps(other)) fault(what, other);
    }
    for (const Ref<Transform>& card : cards) {
      const auto element = card.As<RectTransform>();
      if (element && IsSeen(element) && box.Overlaps(BoxOf(*element))) fault(NameOf(card), BoxOf(*element));
    }
    // Off the margin that the screen's own cards keep, a horn cut by the edge shows a figure that stands off the table.
    const float margin = theme::kGap * static_cast<float>(Screen::Height()) / Canvas::kReferenceSize.y;
    const ScreenBox screen{Vec2(margin), Vec2(Screen::Width(), Screen::Height()) - margin};
    if (box.low.x < screen.low.x || box.low.y < screen.low.y || box.high.x > screen.high.x ||
        box.high.y > screen.high.y) {
      fault("the screen's margin", screen);
    }
  }
}

/// The places of a label among its parents up to, but without, the ancestor given.
std::optional<List<int>> PathWithin(Ref<Transform> label, Ref<Transform> ancestor) {
  List<int> path;
  for (Ref<Transform> each = label; each != ancestor; each = each->Parent()) {
    if (!each) return std::nullopt;
    path.Insert(0, each->SiblingIndex());
  }
  return path;
}

Ref<TextLabel> LabelAt(Ref<Transform> root, const List<int>& path) {
  Ref<Transform> each = root;
  for (const int index : path) {
    if (index >= each->ChildCount()) return nullptr;
    each = each->GetChild(index);
  }
  return each->GetComponent<TextLabel>();
}

/// How many levels above a label its neighbours are looked for: the row or card of a list that holds it.
constexpr int kNeighbourLevels = 4;
/// A label shrunk less than this, by a few letters' room, stands by its neighbours unnoticed.
constexpr float kNoticeablySmaller = 0.9f;

/// A label that its box makes smaller than its neighbours, the same words of the other rows or cards of a list, reads
/// as less than they are: a die's name among the dice met on a run, a row of the controls.
void CheckShrunkAmongNeighbours(List<std::string>& faults) {
  for (const Ref<TextLabel>& label : FindObjectsOfType<TextLabel>()) {
    const Ref<Transform> place = label->GetTransform();
    if (label->GetText().empty() || !place.As<RectTransform>() || !IsInSight(place.As<RectTransform>())) continue;
    if (label->Lines().scale >= kNoticeablySmaller) continue;
    // The neighbours are the same words of other rows or cards, not the other words of the label's own row.
    Ref<Transform> item = place->Parent();
    bool found = false;
    for (int level = 0; level < kNeighbourLevels && !found && item && item->Parent(); ++level, item = item->Parent()) {
      const Ref<Transform> list = item->Parent();
      const std::optional<List<int>> path = PathWithin(place, item);
      for (int i = 0; i < list->ChildCount() && !found && path; ++i) {
        const Ref<Transform> other = list->GetChild(i);
        if (other == item || NameOf(other) != NameOf(item)) continue;
        const Ref<TextLabel> twin = LabelAt(other, *path);
        if (!twin || twin->GetText().empty() || !IsSeen(twin->GetTransform())) continue;
        if (twin->GetStyle().size != label->GetStyle().size || twin->Lines().scale < 1) continue;
        faults.Add(fmt::format("the words \"{}\" of {} are set at {:.0f}% of the size of their neighbours' \"{}\"",
                               label->GetText(), NameOf(list), label->Lines().scale * 100, twin->GetText()));
        found = true;
      }
    }
  }
}

/// How tall an em of the label stands on the screen, in the units that the screens are laid out in.
float EmOnScreen(TextLabel& label, const RectTransform& element) {
  const float em = label.GetStyle().size * label.Lines().scale;
  const Vec2 foot = element.LocalToScreen({0, 0});
  const Vec2 top = element.LocalToScreen({0, em});
  return glm::length(top - foot) * Canvas::kReferenceSize.y / static_cast<float>(Screen::Height());
}

/// A size this near the smallest that reads is that size, within the sums' own rounding.
constexpr float kTouchOfSize = 0.05f;

/// Words drawn smaller than the smallest type that a text is ever set in lose parts of their letters at 1280x720: a
/// keepsake card's lines on its shelf read as "oring home" and "pe·ks".
void CheckTooSmallToRead(List<std::string>& faults) {
  for (const Ref<TextLabel>& label : FindObjectsOfType<TextLabel>()) {
    const Ref<Transform> place = label->GetTransform();
    const auto element = place.As<RectTransform>();
    if (!element || !label->IsEnabled() || label->GetText().empty() || label->color.a < kLeastAlpha) continue;
    if (!IsInSight(element)) continue;
    const float em = EmOnScreen(*label, *element);
    if (em < theme::kSmallestReadable - kTouchOfSize) {
      faults.Add(fmt::format("the words \"{}\" are drawn {:.1f} high, below the smallest that reads, {:.1f}",
                             label->GetText(), em, theme::kSmallestReadable));
    }
  }
}

/// The card, chip or panel that a label stands on: the nearest of its parents that paints a ground.
Ref<RectTransform> GroundOf(Ref<Transform> place) {
  for (Ref<Transform> each = place->Parent(); each; each = each->Parent()) {
    const auto image = each->GetComponent<Image>();
    if (image && image->IsEnabled() && !image->sprite && image->shape && image->color.a >= kLeastAlpha) {
      return each.As<RectTransform>();
    }
  }
  return nullptr;
}

/// A line of words that reaches out of the card it stands on runs over the card's edge and what lies beside it, as
/// the reason on a lone Geode's card in the upgrade picker, or above or below it. Words hung wholly below or above
/// their chip, as the name under the stardust counter, stand on the screen's ground rather than on the chip.
void CheckWordsOutOfTheirCard(List<std::string>& faults) {
  for (const Ref<TextLabel>& label : FindObjectsOfType<TextLabel>()) {
    const Ref<Transform> place = label->GetTransform();
    const auto element = place.As<RectTransform>();
    if (!element || !label->IsEnabled() || label->GetText().empty() || !IsInSight(element)) continue;
    const Ref<RectTransform> ground = GroundOf(place);
    if (!ground || !IsSeen(ground)) continue;
    const ScreenBox card = BoxOf(*ground);
    bool masked = false;
    for (Ref<Transform> each = place; each && each != ground; each = each->Parent()) {
      masked = masked || each->GetComponent<RectMask>();
    }
    for (const ScreenBox& line : InkOf(*label, *element)) {
      if (line.high.y <= card.low.y || line.low.y >= card.high.y) continue;
      if (line.low.x < card.low.x - kSlack || line.high.x > card.high.x + kSlack) {
        faults.Add(fmt::format("the words \"{}\" reach out of {}, {:.0f} wide, to {:.0f} wide", label->GetText(),
                               NameOf(ground), card.high.x - card.low.x, line.high.x - line.low.x));
        break;
      }
      // A line across the card's upper or lower edge, as a count squeezed out of its well, stands half on the card
      // and half on what lies beyond; a letter's tail may graze the edge. A list that scrolls cuts its lines at its
      // mask, which the check of cut lines looks at.
      const float graze = (line.high.y - line.low.y) / 4;
      if (!masked && (line.low.y < card.low.y - graze || line.high.y > card.high.y + graze)) {
        faults.Add(fmt::format("the words \"{}\" stand across the edge of {}", label->GetText(), NameOf(ground)));
        break;
      }
    }
  }
}

/// The mask that cuts a scrolling list's content: the content's parent.
Ref<RectTransform> ViewportOf(const ScrollView& view) {
  return view.content ? view.content->Parent().As<RectTransform>() : nullptr;
}

/// An edge this near a line's or a card's top or foot, in screen pixels, only touches it: a box fitted to end just
/// above a line ends there within the sums' own rounding.
constexpr float kTouch = 0.5f;

/// Whether an image paints anything: a card's or a row's ground, a well, a picture.
bool Paints(const Image& image) {
  return image.IsEnabled() && (image.sprite || (image.shape && image.color.a >= kLeastAlpha));
}

/// The most empty room, in pixels of a screen 1080 high, that a list's box may leave at its foot to keep whole a
/// text, a card or a heading with what follows it: about two lines of body text. Past it, the box reads as the
/// list's end with room to spare, so it rather ends between the lines of a long text and cuts a card that starts
/// higher up.
constexpr float kWidestBandAt1080 = 72;
/// What a box ending above a line that its foot would cut adds to the band, at 1080.
constexpr float kOneLineAt1080 = 40;

float OnThisScreen(float at1080) { return at1080 * Screen::Height() / 1080; }

/// The box that a list's frame gives it, before the list's foot is fitted to what it shows.
ScreenBox FrameOf(const ScrollView& view) {
  const auto frame = view.GetTransform().As<RectTransform>();
  return frame ? BoxOf(*frame) : ScreenBox{};
}

/// Whether a list's box, ending just above a text or card that starts this high on the screen, would leave no more
/// than a band of empty room at its frame's foot.
bool WholeWithinTheBand(const ScrollView& view, float top) {
  return top - FrameOf(view).low.y <= OnThisScreen(kWidestBandAt1080);
}

/// A card, a row's ground or a picture that a list's box cuts across where the list first shows reads as a list
/// that ends there, or as one drawn wrong. One taller than the box is cut wherever the list stands, one that starts
/// too high above the box's foot to be kept whole without a wide band of empty room may be cut there, and a picture
/// within a cut card is named with the card.
void CheckCutCards(const ScrollView& view, const ScreenBox& box, List<std::string>& faults) {
  const auto across = [&view, &box](const ScreenBox& card) {
    const auto inside = [&card](float edge) { return card.low.y + kTouch < edge && edge < card.high.y - kTouch; };
    const bool atTheFoot = inside(box.low.y) && WholeWithinTheBand(view, card.high.y);
    return card.low.x < box.high.x && box.low.x < card.high.x && (atTheFoot || inside(box.high.y));
  };
  List<Ref<Transform>> cut;
  for (const Ref<Image>& image : view.content->GetComponentsInChildren<Image>()) {
    const Ref<Transform> place = image->GetTransform();
    const auto element = place.As<RectTransform>();
    if (!element || !Paints(*image) || !IsSeen(place)) continue;
    const ScreenBox card = BoxOf(*element);
    if (card.high.y - card.low.y > box.high.y - box.low.y || !across(card)) continue;
    if (cut.Any([&place](Ref<Transform> outer) { return place->IsChildOf(outer); })) continue;
    cut.Add(place);
    faults.Add(fmt::format("the edge of {} cuts across {}", NameOf(view.GetTransform()), NameOf(place)));
  }
}

/// The children of an element that are on, in their order.
List<Ref<Transform>> ShownChildrenOf(Ref<Transform> parent) {
  return parent->Children().Where([](Ref<Transform> child) { return child->GetGameObject()->ActiveSelf(); });
}

/// What a text leads, with the words beside it, in the column that it heads: a name that shares its row with a tag
/// or a badge leads with that row, which is no taller than the name, while a row that the text only starts, as a
/// count before a face's picture and words, heads nothing. Empty where the text heads no column.
Ref<Transform> LeadOf(Ref<Transform> text, Ref<Transform> content) {
  for (Ref<Transform> lead = text; lead && lead != content;) {
    const Ref<Transform> row = lead->Parent();
    const auto own = lead.As<RectTransform>();
    const auto around = row ? row.As<RectTransform>() : nullptr;
    if (!own || !around) return nullptr;
    const List<Ref<Transform>> shown = ShownChildrenOf(row);
    if (shown.IsEmpty() || shown.First() != lead) return nullptr;
    const ScreenBox ownBox = BoxOf(*own);
    const auto next = shown.Count() > 1 ? shown[1].As<RectTransform>() : nullptr;
    if (next && BoxOf(*next).high.y <= ownBox.low.y + kTouch) return lead;
    // A tag beside a name stands out above and below it by its rim, no more.
    const float rim = (ownBox.high.y - ownBox.low.y) / 2;
    const ScreenBox rowBox = BoxOf(*around);
    if (row == content || rowBox.low.y < ownBox.low.y - rim || rowBox.high.y > ownBox.high.y + rim) return nullptr;
    lead = row;
  }
  return nullptr;
}

/// A text that leads a column, such as a section's heading or a face's name with its tags, shown at the foot of a
/// list's box with nothing of what it leads in sight, reads as an empty section, or as the list's end.
void CheckHeadingsAlone(const ScrollView& view, const ScreenBox& box, List<std::string>& faults) {
  const auto inside = [&box](const ScreenBox& part) {
    return part.low.y >= box.low.y - kTouch && part.high.y <= box.high.y + kTouch;
  };
  const auto outside = [&box](const ScreenBox& part) {
    return part.high.y <= box.low.y + kTouch || part.low.y >= box.high.y - kTouch;
  };
  for (const Ref<TextLabel>& label : view.content->GetComponentsInChildren<TextLabel>()) {
    const Ref<Transform> place = label->GetTransform();
    const auto element = place.As<RectTransform>();
    if (!element || label->GetText().empty() || !IsSeen(place) || !inside(BoxOf(*element))) continue;
    const Ref<Transform> lead = LeadOf(place, view.content);
    const Ref<Transform> column = lead ? lead->Parent() : nullptr;
    if (!column) continue;
    const List<Ref<Transform>> shown = ShownChildrenOf(column);
    if (shown.Count() < 2 || shown.First() != lead) continue;
    const auto next = shown[1].As<RectTransform>();
    if (next && outside(BoxOf(*next))) {
      faults.Add(fmt::format("the words \"{}\" rest alone at the foot of {}, what they lead below it", label->GetText(),
                             NameOf(view.GetTransform())));
    }
  }
}

/// A list's box that ends well above its frame's foot, while its list runs on below, leaves a band of empty room that
/// reads as the list's end: the next words wait out of sight with room to spare for them.
void CheckBandAtTheFoot(const ScrollView& view, const RectTransform& viewport, List<std::string>& faults) {
  // A sign at the frame's foot that more waits below fills the room it stands in.
  const Ref<Transform> sign = view.GetTransform()->Find("More below");
  const float foot = sign && IsSeen(sign) ? BoxOf(*sign.As<RectTransform>()).high.y : FrameOf(view).low.y;
  const float band = BoxOf(viewport).low.y - foot;
  if (band > OnThisScreen(kWidestBandAt1080 + kOneLineAt1080)) {
    faults.Add(fmt::format("{} ends {:.0f} pixels above its foot, with its list waiting below",
                           NameOf(view.GetTransform()), band));
  }
}

/// A list that is taller than its box scrolls, but a line cut through by the box's edge, where the list first shows
/// at its top, reads as the list's end, or as a fault: a box ends between lines. Once scrolled, its edges cut lines
/// as they pass.
void CheckCutLines(const ScrollView& view, List<std::string>& faults) {
  const auto viewport = ViewportOf(view);
  // How near the top a view must be to count as at it, as a share of what it scrolls.
  constexpr float kAtTheTop = 0.999f;
  if (!viewport || !view.vertical || !IsSeen(viewport) || view.NormalizedPosition().y < kAtTheTop) return;
  const ScreenBox box = BoxOf(*viewport);
  for (const Ref<TextLabel>& label : view.content->GetComponentsInChildren<TextLabel>()) {
    const Ref<Transform> place = label->GetTransform();
    const auto element = place.As<RectTransform>();
    if (!element || label->GetText().empty() || !IsSeen(place)) continue;
    const auto cut = [&box](const ScreenBox& line) {
      const auto across = [&line](float edge) { return line.low.y + kTouch < edge && edge < line.high.y - kTouch; };
      return line.low.x < box.high.x && box.low.x < line.high.x && (across(box.low.y) || across(box.high.y));
    };
    const List<ScreenBox> ink = InkOf(*label, *element);
    if (std::any_of(ink.begin(), ink.end(), cut)) {
      faults.Add(
          fmt::format("the edge of {} cuts through the words \"{}\"", NameOf(view.GetTransform()), label->GetText()));
      continue;
    }
    // A text that the box could show whole, cut short between its lines, reads as whole up to its last line in sight,
    // unless keeping it whole would leave a wide band of empty room at the box's foot.
    if (ink.IsEmpty()) continue;
    const ScreenBox whole = std::accumulate(ink.begin(), ink.end(), ink.First(), std::mem_fn(&ScreenBox::Joined));
    const bool keptWhole = whole.low.y >= box.low.y - kTouch || WholeWithinTheBand(view, whole.high.y);
    if (whole.high.y - whole.low.y <= box.high.y - box.low.y && cut(whole) && keptWhole) {
      faults.Add(fmt::format("the edge of {} cuts the words \"{}\" short between their lines",
                             NameOf(view.GetTransform()), label->GetText()));
    }
  }
  CheckCutCards(view, box, faults);
  CheckHeadingsAlone(view, box, faults);
  CheckBandAtTheFoot(view, *viewport, faults);
}

void CheckCutLines(List<std::string>& faults) {
  for (const Ref<ScrollView>& view : FindObjectsOfType<ScrollView>()) CheckCutLines(*view, faults);
}

/// Where a list's box, its content and each of its words stand, and which of its parts can be seen, in one number, or
/// 0 for a list out of sight: the same number at the ends of two frames in a row tells that nothing of the list has
/// moved, grown, faded in or out, or changed its words in between.
std::uint64_t ShapeOf(const ScrollView& view) {
  const auto viewport = ViewportOf(view);
  if (!viewport || !IsSeen(viewport)) return 0;
  // Tenths of a pixel: finer than any move that a player sees, coarser than the sums' own noise.
  constexpr float kSteps = 10;
  constexpr std::uint64_t kPrime = 1099511628211ull;
  std::uint64_t shape = 14695981039346656037ull;
  const auto mix = [&shape](std::uint64_t value) { shape = (shape ^ value) * kPrime; };
  const auto mixPoint = [&mix](Vec2 point) {
    for (const float value : {point.x, point.y}) mix(static_cast<std::uint64_t>(std::llround(value * kSteps)));
  };
  for (const auto& element : {viewport, view.content}) {
    const ScreenBox box = BoxOf(*element);
    mixPoint(box.low);
    mixPoint(box.high);
  }
  for (const Ref<CanvasGroup>& group : view.content->GetComponentsInChildren<CanvasGroup>()) {
    mix(group->GetAlpha() < kLeastAlpha ? 1 : 2);
  }
  // The words' places in the world, where their parents keep them, spare a walk to the screen for each.
  for (const Ref<TextLabel>& label : view.content->GetComponentsInChildren<TextLabel>()) {
    const auto element = label->GetTransform().As<RectTransform>();
    if (!element || label->GetText().empty()) continue;
    mix(std::hash<std::string>()(label->GetText()));
    const Mat4 pose = element->LocalToWorld();
    const Rect rect = element->GetRect();
    mixPoint(Vec2(pose * Vec4(rect.Min(), 0, 1)));
    mixPoint(Vec2(pose * Vec4(rect.Max(), 0, 1)));
    // A line shrunk to fit its box, in hundredths.
    mix(static_cast<std::uint64_t>(std::llround(label->Lines().scale * kSteps * kSteps)));
  }
  return shape;
}

}  // namespace

List<std::string> ScreenLayoutFaults() {
  List<std::string> faults;
  CheckMapUnderTray(faults);
  CheckHoverNotesOverStops(faults);
  CheckHoverNotesAcrossWords(faults);
  CheckClaimBadges(faults);
  CheckCardTags(faults);
  CheckDieBadges(faults);
  CheckPortraitsOverFaces(faults);
  CheckSignsOverCards(faults);
  CheckSheetOverEndTurn(faults);
  CheckFiguresBesideTheBoard(faults);
  CheckShrunkAmongNeighbours(faults);
  CheckTooSmallToRead(faults);
  CheckPadPrompts(faults);
  CheckWordsOutOfTheirCard(faults);
  return faults;
}

List<std::string> WordsOutOfTheirCardFaults() {
  List<std::string> faults;
  CheckWordsOutOfTheirCard(faults);
  return faults;
}

List<std::string> CutLineFaults() {
  List<std::string> faults;
  CheckCutLines(faults);
  return faults;
}

List<std::string> WordsAgainstAScrollBarFaults() {
  // In pixels of a screen 1080 high: a gap that a reader sees between the words and the bar.
  constexpr float kClearOfTheBar = 4;
  constexpr float kLaidOutHeight = 1080;
  const float clearance = kClearOfTheBar * Screen::Height() / kLaidOutHeight;
  List<std::string> faults;
  for (const Ref<ScrollView>& view : FindObjectsOfType<ScrollView>()) {
    const auto viewport = ViewportOf(*view);
    if (!view->vertical || !view->thumb || !viewport || !IsSeen(viewport)) continue;
    const auto bar = view->thumb->Parent().As<RectTransform>();
    if (!bar || !IsSeen(bar)) continue;
    const ScreenBox barBox = BoxOf(*bar);
    const ScreenBox shown = BoxOf(*viewport);
    for (const Ref<TextLabel>& label : view->content->GetComponentsInChildren<TextLabel>()) {
      const auto element = label->GetTransform().As<RectTransform>();
      if (!element || label->GetText().empty() || !IsSeen(element)) continue;
      for (const ScreenBox& line : InkOf(*label, *element)) {
        if (!line.Overlaps(shown) || line.high.x <= barBox.low.x - clearance) continue;
        faults.Add(fmt::format("the words \"{}\" run against the scroll bar of {}", label->GetText(),
                               NameOf(view->GetTransform())));
        break;
      }
    }
  }
  return faults;
}

/// The lowest screen height that anything of a scroll view's content paints at: a line's letters, a card, a picture.
/// The empty foot of a box below its last line is nothing to scroll to.
std::optional<float> PaintedFootOf(const RectTransform& content) {
  std::optional<float> foot;
  const auto reach = [&foot](float low) { foot = foot ? std::min(*foot, low) : low; };
  for (const Ref<TextLabel>& label : content.GetComponentsInChildren<TextLabel>()) {
    if (label->GetText().empty()) continue;
    for (const ScreenBox& line : InkOf(*label, *label->GetTransform().As<RectTransform>())) reach(line.low.y);
  }
  for (const Ref<Image>& image : content.GetComponentsInChildren<Image>()) {
    if (Paints(*image)) reach(BoxOf(*image->GetTransform().As<RectTransform>()).low.y);
  }
  return foot;
}

List<std::string> SummaryFoldFaults() {
  List<std::string> faults;
  // A stop's summary, the journey's at its end, and the faces on an upgrade's card.
  List<std::pair<Ref<ScrollView>, std::string>> views;
  const auto add = [&views](Ref<ScrollingReport> report, Ref<TextLabel> heading) {
    const auto view = report && report->scrollingList ? report->scrollingList->GetComponent<ScrollView>() : nullptr;
    if (view) views.Add({view, heading ? heading->GetText() : NameOf(report->GetTransform())});
  };
  for (const Ref<CommandReportPanel>& report : FindObjectsOfType<CommandReportPanel>()) {
    if (report->page && IsSeen(report->GetTransform())) add(report->page, report->title);
  }
  for (const Ref<RunResultPanel>& result : FindObjectsOfType<RunResultPanel>()) {
    if (IsSeen(result->GetTransform())) add(result, result->title);
  }
  for (const Ref<UpgradeOptionPanel>& card : FindObjectsOfType<UpgradeOptionPanel>()) {
    if (card->facesView && IsSeen(card->GetTransform())) views.Add({card->facesView, "the upgrade's faces"});
  }
  for (const auto& [view, title] : views) {
    const auto viewport = ViewportOf(*view);
    if (!viewport || !view->content) continue;
    const ScreenBox shown = BoxOf(*viewport);
    const std::optional<float> painted = PaintedFootOf(*view->content);
    // Screen heights grow upwards: what lies below the box's foot has the lower heights.
    const float below = painted ? shown.low.y - *painted : 0;
    const Ref<Transform> sign = view->GetTransform()->Find("More below");
    const bool signs = sign && IsSeen(sign);
    if (below > kTouch && !signs) {
      faults.Add(
          fmt::format("the summary \"{}\" ends {:.0f} pixels above the foot of what it holds, with no sign of "
                      "more below",
                      title, below));
    }
    if (signs) {
      const ScreenBox box = BoxOf(*sign.As<RectTransform>());
      if (box.high.y > shown.low.y + kTouch)
        faults.Add(fmt::format("the summary \"{}\" signs more below over its own lines", title));
      if (below <= kTouch) faults.Add(fmt::format("the summary \"{}\" signs more below with nothing there", title));
    }
  }
  return faults;
}

List<std::string> NotesFarFromTheirWordsFaults() {
  // In pixels of a screen 1080 high: as far as a note may stand from its words and still read as beside them.
  constexpr float kBeside = 48;
  constexpr float kLaidOutHeight = 1080;
  const float reach = kBeside * Screen::Height() / kLaidOutHeight;
  const Vec2 pointer = Input::MousePosition();
  List<std::string> faults;
  for (const Ref<KeywordPanel>& panel : FindObjectsOfType<KeywordPanel>()) {
    const auto element = panel->GetTransform().As<RectTransform>();
    if (!element || !IsSeen(element) || panel->shownKeywords->IsEmpty()) continue;
    const ScreenBox words = BoxOf(*element);
    if (!words.Contains(pointer)) continue;
    // The notes of one stack stand in a column, the first beside the words and the others under it, some on other
    // words of the same card: the column as a whole stands beside them.
    struct Column {
      Ref<Transform> stack;
      ScreenBox box;
      std::string first;
    };
    List<Column> columns;
    const auto& rows = *panel->shownKeywords;
    for (const Ref<KeywordTooltipBox>& note : FindObjectsOfType<KeywordTooltipBox>()) {
      if (!note->title || !IsSeen(note->GetTransform())) continue;
      const std::string name = note->title->GetText();
      if (std::none_of(rows.begin(), rows.end(), [&name](const auto& row) { return row->name == name; })) continue;
      const Ref<Transform> stack = note->GetTransform()->Parent();
      if (columns.Any([&stack](const Column& each) { return each.stack == stack; })) continue;
      Column column{stack, BoxOf(*note->GetTransform().As<RectTransform>()), name};
      for (const Ref<KeywordTooltipBox>& other : stack->GetComponentsInChildren<KeywordTooltipBox>()) {
        if (!IsSeen(other->GetTransform())) continue;
        const ScreenBox box = BoxOf(*other->GetTransform().As<RectTransform>());
        column.box = {glm::min(column.box.low, box.low), glm::max(column.box.high, box.high)};
      }
      columns.Add(column);
    }
    for (const Column& column : columns) {
      const ScreenBox& box = column.box;
      const Vec2 gap = glm::max(glm::max(words.low - box.high, box.low - words.high), Vec2(0));
      if (glm::length(gap) > reach) {
        faults.Add(fmt::format("the note \"{}\" stands {:.0f} pixels from the words {} that it explains", column.first,
                               glm::length(gap), NameOf(panel->GetTransform())));
      }
    }
  }
  return faults;
}

List<std::string> NotesUnderAnOpenSheetFaults() {
  List<std::string> faults;
  for (const Ref<DieInfoOverlay>& sheet : FindObjectsOfType<DieInfoOverlay>()) {
    const Ref<Transform> place = sheet->GetTransform();
    const auto element = place.As<RectTransform>();
    if (!element || !IsSeen(place)) continue;
    const ScreenBox cover = BoxOf(*element);
    for (const Ref<KeywordTooltipBox>& note : FindObjectsOfType<KeywordTooltipBox>()) {
      if (!note->title || IsWithin(note->GetTransform(), place) || !IsSeen(note->GetTransform())) continue;
      if (!BoxOf(*note->GetTransform().As<RectTransform>()).Overlaps(cover)) continue;
      faults.Add(fmt::format("the note \"{}\" lies under the open sheet {}", note->title->GetText(), NameOf(place)));
    }
  }
  return faults;
}

List<std::string> FaultsAtBothSizes(List<std::string> (*look)()) {
  List<std::string> faults;
  for (const Vec2& size : {Vec2(1920, 1080), Vec2(1280, 720)}) {
    Screen::ReportSize(size.x, size.y);
    // The layout follows the new size in the next frame, and the lists end between their lines in the one after.
    RunFrame();
    RunFrame();
    for (const std::string& fault : look()) faults.Add(fmt::format("{}x{}: {}", size.x, size.y, fault));
  }
  return faults;
}

List<std::string> CutLineWatch::Look() {
  List<std::string> faults;
  List<Watched> now;
  for (const Ref<ScrollView>& view : FindObjectsOfType<ScrollView>()) {
    Watched seen{.view = view, .shape = ShapeOf(*view)};
    const Watched before = watched.Find([&view](const Watched& each) { return each.view == view; });
    if (before.view && before.shape == seen.shape) {
      if (!before.lookedAt && seen.shape != 0) CheckCutLines(*view, faults);
      seen.lookedAt = true;
    }
    now.Add(seen);
  }
  watched = std::move(now);
  return faults;
}

bool IsInSight(Ref<RectTransform> element) {
  if (!element || !IsSeen(element)) return false;
  const ScreenBox box = BoxOf(*element);
  const Vec2 screen(Screen::Width(), Screen::Height());
  return box.high.x > 0 && box.high.y > 0 && box.low.x < screen.x && box.low.y < screen.y;
}

List<std::string> CaptionOverDiceFaults() {
  List<std::string> faults;
  const Ref<WorldMarker> marker = GameManager::Instance()->tutorialTarget;
  const Ref<RectTransform> frame = marker ? marker->captionFrame : nullptr;
  const Ref<Transform> target = marker ? marker->Target() : nullptr;
  if (!target || !target->GetComponent<EntryEventView>() || !frame || !IsSeen(frame)) return faults;
  const ScreenBox box = BoxOf(*frame);
  for (const Ref<Cell>& cell : FindObjectsOfType<Cell>()) {
    const std::optional<ScreenBox> body = cell->occupant ? DieBodyOf(*cell->occupant) : std::nullopt;
    if (body && box.Overlaps(*body)) {
      faults.Add(fmt::format("the arrow's words lie over the die on cell {}", cell->index));
    }
  }
  return faults;
}

List<std::string> SpeechLayoutFaults() {
  List<std::string> faults;
  if (!DialogueManager::HasInstance()) return faults;
  const Ref<DialogueManager> dialogue = DialogueManager::Instance();
  // The dice and the guide speak on the left, the other characters on the right.
  const auto shown = [](const SpeechPanel& side) {
    return side.group && side.group->GetAlpha() >= 1 && side.group->GetGameObject()->ActiveInHierarchy();
  };
  const SpeechPanel& side = shown(dialogue->left) ? dialogue->left : dialogue->right;
  const Ref<CanvasGroup> group = side.group;
  if (!dialogue->IsBusy() || !shown(side)) return faults;
  // A visitor's or the narrator's words speak of no lesson: they must leave the buttons free, and no more.
  const Ref<DialogueDefinition> guide = DialogueTable::FindDialogue(kGuide, true);
  const bool byGuide = guide && side.nameLabel && side.nameLabel->GetText() == guide->title;
  const std::string_view speaking = byGuide ? "the guide's speech" : "the speech";
  // Broken over two lines, "Pip, your guide" reads as two names.
  if (side.nameLabel && side.nameLabel->Lines().lines.size() > 1) {
    faults.Add(fmt::format("{} breaks its speaker's name \"{}\" over {} lines", speaking, side.nameLabel->GetText(),
                           side.nameLabel->Lines().lines.size()));
  }
  // The words run to the mark that says a click goes on, at the panel's foot, and it takes their last letters.
  const Ref<Transform> goOn = group->GetTransform()->Find("Go on");
  if (const Ref<TextLabel> words = side.typewriter ? side.typewriter->GetLabel() : nullptr;
      words && goOn && IsSeen(goOn)) {
    const ScreenBox mark = BoxOf(*goOn.As<RectTransform>());
    const List<ScreenBox> lines = InkOf(*words, *words->GetTransform().As<RectTransform>());
    if (std::any_of(lines.begin(), lines.end(), [&mark](const ScreenBox& line) { return line.Overlaps(mark); })) {
      faults.Add(fmt::format("{} runs its words \"{}\" into its mark at the foot", speaking, words->GetText()));
    }
  }
  const Ref<Transform> panel = group->GetTransform();
  List<ScreenBox> speech{BoxOf(*panel.As<RectTransform>())};
  // The speaker's portrait, where it has slid in beside the speech.
  Ref<Transform> portrait;
  const auto placement = panel->GetComponent<MessagePlacement>();
  const auto speaker = placement && placement->companion
                           ? placement->companion->GetComponentInChildren<SpeakerPortraitPanel>()
                           : nullptr;
  if (speaker && IsWhollyShown(speaker->GetTransform())) {
    portrait = placement->companion;
    speech.Add(BoxOf(*speaker->GetTransform().As<RectTransform>()));
  }
  const auto own = [&](Ref<Transform> element) { return IsWithin(element, panel) || IsWithin(element, portrait); };
  // Boxes that only share an edge hide nothing: a few pixels of a card's rim under the speech leave it whole.
  constexpr float kSharedEdge = 8;
  const Vec2 edge(kSharedEdge * Screen::Height() / 1080);
  // The portrait stands beside its speech: under it, the speaker's name beneath the face is cut.
  if (portrait && speech[1].Overlaps({speech[0].low + edge, speech[0].high - edge})) {
    const ScreenBox& face = speech[1];
    faults.Add(fmt::format("the speaker's portrait at ({:.0f}, {:.0f})-({:.0f}, {:.0f}) lies under its own speech",
                           face.low.x, face.low.y, face.high.x, face.high.y));
  }
  const auto hides = [&speech, edge](const std::optional<ScreenBox>& box) {
    if (!box) return false;
    const ScreenBox inner{box->low + edge, box->high - edge};
    return std::any_of(speech.begin(), speech.end(), [&inner](const ScreenBox& part) { return part.Overlaps(inner); });
  };
  const auto check = [&](Ref<Transform> element, std::string_view what) {
    if (element && !own(element) && IsSeen(element) && hides(ScreenBoxOf(element))) {
      faults.Add(fmt::format("{} lies over {} {}", speaking, what, NameOf(element)));
    }
  };
  if (const Ref<WorldMarker> marker = GameManager::Instance()->tutorialTarget;
      byGuide && marker && IsSeen(marker->GetTransform())) {
    check(marker->Target(), "what the arrow points at,");
    check(AwaitedOf(*marker), "what the lesson waits for,");
    for (const Vec2& point : ArrowPointsOf(*marker)) {
      const bool hidden =
          std::any_of(speech.begin(), speech.end(), [&point](const ScreenBox& part) { return part.Contains(point); });
      if (hidden)
        faults.Add(fmt::format("the guide's speech lies over the arrow's point at ({:.0f}, {:.0f})", point.x, point.y));
    }
  }
  for (const Ref<CaptionedPanel>& button : FindObjectsOfType<CaptionedPanel>())
    check(button->GetTransform(), "the button");
  // The fight's end-turn button, with the turn and the coins beside it.
  for (const Ref<CounterProp>& button : FindObjectsOfType<CounterProp>()) check(button->GetTransform(), "the button");
  // The trait of the die that a page brings, which says what the die does: a speaker's portrait cut its words.
  // Its faces too, which the page lists below the trait: speech after a won fight lay over them at 1280x720.
  for (const Ref<DieRecruitPanel>& page : FindObjectsOfType<DieRecruitPanel>()) {
    if (page->facePanel && page->facePanel->header)
      check(page->facePanel->header->GetTransform(), "the new die's trait");
    if (page->facePanel && page->facePanel->faceList)
      check(page->facePanel->faceList->GetTransform(), "the new die's faces");
    // And the die's own words under its portrait, which a tip after a won fight lay over at 1920x1080: their ink, as
    // the column that they are centred in is wider than most of them.
    for (const Ref<TextLabel>& words : {page->title, page->subtitle, page->description, page->extraDescription}) {
      if (!words || words->GetText().empty() || !IsSeen(words->GetTransform())) continue;
      const List<ScreenBox> ink = InkOf(*words, *words->GetTransform().As<RectTransform>());
      if (std::any_of(ink.begin(), ink.end(), [&hides](const ScreenBox& line) { return hides(line); })) {
        faults.Add(fmt::format("{} lies over the new die's words \"{}\"", speaking, words->GetText()));
      }
    }
  }
  if (!byGuide) return faults;
  // The cards that the player picks: a shop's offers, the dice to upgrade and their upgrades; the fight's goals stay
  // in sight on every screen.
  for (const Ref<OfferSlot>& card : FindObjectsOfType<OfferSlot>()) check(card->GetTransform(), "the offer");
  for (const Ref<UpgradeDieSlot>& card : FindObjectsOfType<UpgradeDieSlot>()) check(card->GetTransform(), "the die");
  for (const Ref<UpgradeOptionPanel>& card : FindObjectsOfType<UpgradeOptionPanel>()) {
    check(card->GetTransform(), "the upgrade");
  }
  // The dice met on the run, which its result shows and the guide's lines there speak of.
  for (const Ref<RunResultDieRow>& card : FindObjectsOfType<RunResultDieRow>()) check(card->GetTransform(), "the die");
  // The summary of what a stop did, as a shop's, which the guide's lines there speak of.
  for (const Ref<CommandReportPanel>& report : FindObjectsOfType<CommandReportPanel>()) {
    if (report->title) check(report->title->GetTransform()->Parent(), "the summary");
  }
  // The dice that wait to be thrown, which the guide's lines speak of; those on the board lie still while it speaks.
  for (const Ref<DieActor>& die : FindObjectsOfType<DieActor>()) {
    if (die->die && !die->die->cell) check(die->GetTransform(), "the die");
  }
  for (const Ref<RunMapNode>& stop : FindObjectsOfType<RunMapNode>()) check(stop->GetTransform(), "the stop");
  for (const KeptInSight& kept : AlwaysInSight()) {
    if (!own(kept.element) && hides(kept.box)) {
      faults.Add(fmt::format("the guide's speech lies over {} {}", kept.what, NameOf(kept.element)));
    }
  }
  for (const Ref<TutorialMessagePanel>& message : FindObjectsOfType<TutorialMessagePanel>()) {
    check(message->GetTransform(), "the message");
  }
  // The fight's side text, which tells how to throw and claim: the speech below the fight's panel cut its last line.
  for (const Ref<StatusPanelAdapter>& side : FindObjectsOfType<StatusPanelAdapter>()) {
    if (side->placeholder) check(side->placeholder->GetTransform(), "the side text");
  }
  // A screen's title and the place's name under it, which the speech is to keep clear of, as a player reads them
  // first on a screen that comes up.
  if (placement && placement->titleSize > 0) {
    for (const Ref<TextLabel>& label : FindObjectsOfType<TextLabel>()) {
      const TextStyle& style = label->GetStyle();
      if (!style.bold || style.size < placement->titleSize || label->GetText().empty()) continue;
      const Ref<Canvas> canvas = label->GetComponentInParent<Canvas>();
      if (!canvas || !canvas->IsScreenSpace() || own(label->GetTransform()) || !IsSeen(label->GetTransform())) continue;
      // The words as wide as they are set: a centred title's frame is often as wide as its page.
      const auto element = label->GetTransform().As<RectTransform>();
      const Rect rect = element->GetRect();
      const float width = std::min(label->Lines().size.x, rect.width);
      const float from = rect.Min().x + (label->alignX == Align::Center ? (rect.width - width) / 2 : 0) +
                         (label->alignX == Align::End ? rect.width - width : 0);
      const Vec2 corner = element->LocalToScreen({from, rect.Min().y});
      const Vec2 opposite = element->LocalToScreen({from + width, rect.Max().y});
      if (hides(ScreenBox{glm::min(corner, opposite), glm::max(corner, opposite)})) {
        faults.Add(fmt::format("the guide's speech lies over the title {}", NameOf(label->GetTransform())));
      }
    }
  }
  return faults;
}

List<std::string> LessonLayoutFaults() {
  List<std::string> faults;
  CheckPortraitGone(faults);
  CheckMessages(faults);
  CheckTooltips(faults);
  CheckHoverNotesOverMessages(faults);
  const Ref<WorldMarker> marker = GameManager::Instance()->tutorialTarget;
  if (!marker || !marker->markerRect || !IsSeen(marker->GetTransform())) return faults;
  const Ref<Transform> target = marker->Target();
  const Vec2 point = ScreenPointOf(marker->markerRect);
  const auto element = target ? target.As<RectTransform>() : nullptr;
  CheckArrowPoint(faults, *marker, target);
  CheckWords(faults, point, "point", target, marker->GetTransform());
  CheckCaption(faults, *marker, target);
  CheckCaptionOverCells(faults, *marker, target);
  CheckCaptionOverStops(faults, *marker);
  CheckMapTitle(faults);
  CheckArrowBody(faults, *marker);
  const Ref<Transform> awaited = AwaitedOf(*marker);
  CheckArrowOnButtons(faults, *marker, target, awaited);
  // What stands over the screen while the player follows the arrow: the lessons' messages, and the keywords'
  // tooltips that a held die's sheet opens beside it.
  List<Ref<Transform>> over;
  for (const Ref<TutorialMessagePanel>& message : FindObjectsOfType<TutorialMessagePanel>()) {
    over.Add(message->GetTransform());
  }
  for (const Ref<KeywordTooltipBox>& tooltip : FindObjectsOfType<KeywordTooltipBox>())
    over.Add(tooltip->GetTransform());
  // A cell or a die of the world is as large on the screen as it must stay in sight.
  const std::optional<ScreenBox> targetBox = target ? ScreenBoxOf(target) : std::nullopt;
  // The arrow's drawn point bounces back from the marked one; a message over it hides what the arrow says.
  List<Vec2> points = ArrowPointsOf(*marker);
  points.Add(point);
  for (const Ref<Transform>& each : over) {
    const auto box = each.As<RectTransform>();
    if (!box || !IsSeen(each)) continue;
    const ScreenBox covered = BoxOf(*box);
    const bool hidesPoint =
        std::any_of(points.begin(), points.end(), [&covered](Vec2 at) { return covered.Contains(at); });
    if (hidesPoint || (targetBox && covered.Overlaps(*targetBox))) {
      faults.Add(
          fmt::format("{} lies over what the arrow points at, {}", NameOf(each), target ? NameOf(target) : "nothing"));
    }
    const auto control = awaited ? awaited.As<RectTransform>() : nullptr;
    if (control && awaited != target && IsSeen(awaited) && covered.Overlaps(BoxOf(*control))) {
      faults.Add(fmt::format("{} lies over {}, which the lesson waits for", NameOf(each), NameOf(awaited)));
    }
  }
  return faults;
}

}  // namespace pebblor
