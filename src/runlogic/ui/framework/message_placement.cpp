#include "runlogic/ui/framework/message_placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/actor/animator_bridge.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/presentation/challenges/entry_event_view.h"
#include "runlogic/presentation/props/counter_prop.h"
#include "runlogic/presentation/props/run_event_animator.h"
#include "runlogic/rules/objects/sprite_board_object.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/tutorial_panels.h"
#include "runlogic/ui/framework/widgets/captioned_panel.h"
#include "runlogic/ui/framework/widgets/nav_arrows.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/die_info/die_sheet_panel.h"
#include "runlogic/ui/screens/die_info/face_list.h"
#include "runlogic/ui/screens/goals/challenge_card.h"
#include "runlogic/ui/screens/hub/die_recruit_panel.h"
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

namespace pebblor {
namespace {

// What covering each thing costs, per unit of area covered.
constexpr float kTargetWeight = 50;
constexpr float kDieWeight = 6;
/// A die waiting in the lineup weighs as what the arrow asks for: the lessons go on to use it, and a message must
/// leave all of it in sight, whereas it may hide the edge of a die standing on the board.
constexpr float kLineupDieWeight = kTargetWeight;
/// A die in the lineup fidgets where it stands while throwing it would pay, hopping a quarter of its height and
/// stretching a seventh taller: how far above its body at rest it then reaches, as a share of its height.
constexpr float kFidgetReach = 0.4f;
/// The tray that they wait on weighs as they do, since a message must leave all of it in sight: weighed as a button,
/// a tall narrow message took the tray's empty end over the fight's prize, which it may cover.
constexpr float kTrayWeight = kLineupDieWeight;
constexpr float kButtonWeight = 4;
constexpr float kWordsWeight = 1;
/// Where buttons are kept in sight, how many screens of words a button hidden weighs as: a place over words alone is
/// then always preferred, while one over much of the arrow's target or of the lineup's dice still weighs more.
constexpr float kHiddenButtonScreens = 1;
/// In pixels of a screen 1080 high: a button's rim this wide may lie under a message, which leaves it whole to see
/// and to press.
constexpr float kButtonRim = 8;
/// The half size, on a screen 720 high, of what a die or another object of the world takes up. It grows with the
/// screen, as the world does: a fixed size would let a message graze the dice on a larger screen.
constexpr float kWorldHalfSize = 70;
constexpr float kWorldSizedFor = 720;
constexpr float kLeastAlpha = 0.05f;
constexpr float kLookAgainSeconds = 0.25f;
/// A message that stays where it came up still looks again this long: the screen under it may still be sliding in,
/// with its dice and cards not yet where they will stand.
constexpr float kSettleSeconds = 1.0f;
/// A place with a size of its own is taken only where it hides less than this share of what the usual places hide
/// at least of what the player uses.
constexpr float kMuchLess = 0.25f;
/// A standing message moves only to a place that hides less than this share of what it hides where it is.
constexpr float kWorthMoving = 0.5f;
/// Once it stands, a message looks again when what it hides of what the player uses has grown by more than a corner
/// of a die...
constexpr float kNoticeablyMore = kDieWeight * (kWorldHalfSize / 2) * (kWorldHalfSize / 2);
/// ...or when a die's sheet has opened or closed elsewhere and the screen has stayed so this long.
constexpr float kCalmSeconds = 1.0f;
/// Mixes the sheets on show into one number that changes when any of them does.
constexpr std::uintptr_t kMixPrime = 1099511628211u;
/// What a tooltip's place costs, per unit of area, for the lesson's words that it still lies on and for its own
/// words off the screen.
constexpr float kLessonWordsWeight = 10;
constexpr float kOffScreenWeight = 50;
/// In pixels of a screen 1080 high: the room left between a tooltip and the lesson's words above it, and the half
/// size of a board's cell as far round its middle as it must stay in sight.
constexpr float kStepGap = 12;
constexpr float kCellHalfSize = 60;
/// And of a die, enough of it to tell what it is.
constexpr float kDieHalfSize = 35;
constexpr float kLaidOutHeight = 1080;
/// What stepping down costs, per unit of the area that the tooltip leaves behind: a place where it need not step,
/// nearer what it explains, is worth more than one far below the lesson's words.
constexpr float kSteppedWeight = 1;
/// What a tooltip's place costs, per unit of area, for the board's cells that it lies on: a die in hand is aimed at
/// them, and a tooltip beside its sheet would rather cover the dice waiting in the tray.
constexpr float kAimedCellWeight = 4 * kDieWeight;
/// A tooltip steps down below at most this many boxes of words, such as the arrow's words and a message under them.
constexpr int kMostSteps = 4;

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
  const Vec3 place = camera->WorldToScreenPoint(position);
  // Behind the camera nothing shows.
  if (place.z <= 0) return {};
  const Vec2 point(place);
  const Vec2 half(kWorldHalfSize * static_cast<float>(Screen::Height()) / kWorldSizedFor);
  return {point - half, point + half};
}

/// Where the upper face of a cell's tile lies on the screen, which its die lands on and its items lie on, or round
/// its middle as far as its items lie while the tile is not drawn.
ScreenBox AroundCell(const Cell& cell) {
  // How far below the tile's highest point a point of its mesh may lie and still belong to the upper face.
  constexpr float kFaceDepth = 0.001f;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  const Geometry shape = cell.tile && cell.tile->IsActiveAndEnabled() ? cell.tile->GetGeometry(*camera) : Geometry{};
  if (!shape.mesh) {
    const Vec3 place = camera->WorldToScreenPoint(cell.GetTransform()->Position());
    if (place.z <= 0) return {};
    const Vec2 half(kCellHalfSize * static_cast<float>(Screen::Height()) / kLaidOutHeight);
    return {Vec2(place) - half, Vec2(place) + half};
  }
  float top = -std::numeric_limits<float>::infinity();
  for (const MeshVertex& vertex : shape.mesh->Vertices()) top = std::max(top, vertex.position.y);
  std::optional<ScreenBox> face;
  for (const MeshVertex& vertex : shape.mesh->Vertices()) {
    if (vertex.position.y < top - kFaceDepth) continue;
    const Vec3 place = camera->WorldToScreenPoint(Vec3(shape.toWorld * Vec4(vertex.position, 1)));
    if (place.z <= 0) return {};
    const Vec2 point(place);
    face = face ? ScreenBox{glm::min(face->low, point), glm::max(face->high, point)} : ScreenBox{point, point};
  }
  return face.value_or(ScreenBox{});
}

/// Where a body of the world is drawn on the screen, or nothing while it is not drawn.
std::optional<ScreenBox> DrawnOnScreen(Ref<Renderer> body) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !body || !body->IsActiveAndEnabled()) return std::nullopt;
  const Geometry shape = body->GetGeometry(*camera);
  if (!shape.mesh) return std::nullopt;
  std::optional<ScreenBox> drawn;
  for (const MeshVertex& vertex : shape.mesh->Vertices()) {
    const Vec3 place = camera->WorldToScreenPoint(Vec3(shape.toWorld * Vec4(vertex.position, 1)));
    if (place.z <= 0) continue;
    const Vec2 point(place);
    drawn = drawn ? ScreenBox{glm::min(drawn->low, point), glm::max(drawn->high, point)} : ScreenBox{point, point};
  }
  return drawn;
}

/// Where the tray of the party's dice is drawn on the screen, or nothing while it is not drawn.
std::optional<ScreenBox> TrayOnScreen(const DiceLineup& lineup) { return DrawnOnScreen(lineup.trayBody); }

/// Whether the HUD shows the fight's own screen, rather than one that stands over the board.
bool IsFightShown() {
  const Ref<HudNavigator> navigator = FindObjectOfType<HudNavigator>();
  return navigator && navigator->boardScreen && navigator->CurrentScreen() == Ref<UiScreen>(navigator->boardScreen);
}

/// Whether the board lies open to the player's eye: on the fight's own screen, and on the guide's quiet screen, which
/// has nothing of its own and shows the board once the camera has come back from the guide. Every other screen
/// stands over the board.
bool IsBoardInSight() {
  const Ref<HudNavigator> navigator = FindObjectOfType<HudNavigator>();
  if (!navigator) return false;
  const Ref<UiScreen> shown = navigator->CurrentScreen();
  return shown &&
         (shown == Ref<UiScreen>(navigator->boardScreen) || shown == Ref<UiScreen>(navigator->tutorialCardScreen));
}

bool IsSeen(Ref<Transform> element) {
  if (!element->GetGameObject()->ActiveInHierarchy()) return false;
  for (Ref<Transform> each = element; each; each = each->Parent()) {
    const auto group = each->GetComponent<CanvasGroup>();
    if (group && group->GetAlpha() < kLeastAlpha) return false;
  }
  return true;
}

/// What the lesson waits for the player to use, where the arrow follows something else.
Ref<Transform> AwaitedOf(const WorldMarker& marker) {
  const Ref<Object> expected = marker.expectedElement ? marker.expectedElement : marker.expectedObject;
  if (const auto object = expected.As<GameObject>()) return object->GetTransform();
  if (const auto component = expected.As<Component>()) return component->GetTransform();
  return nullptr;
}

/// Sets a frame at a place of the screen's edge or middle, with the inset counted inwards from it.
void SetAtPlace(Ref<RectTransform> frame, const MessagePlacement::Place& place) {
  frame->SetAnchors(place.anchor);
  frame->SetPivot(place.pivot.value_or(place.anchor));
  frame->SetAnchoredPosition(place.inset * Vec2(place.anchor.x == 1 ? -1 : 1, place.anchor.y == 1 ? -1 : 1));
}

/// Where an element of the interface lies on the screen, while it can be seen.
std::optional<ScreenBox> SeenBoxOf(Ref<Transform> place) {
  const auto element = place.As<RectTransform>();
  if (!element || !IsSeen(place)) return std::nullopt;
  return BoxOf(*element);
}

/// Moves a frame that is held by its top to just below the fight's prize, where one is on show above it.
void HangBelowThePrize(Ref<RectTransform> frame) {
  if (!IsFightShown()) return;
  const ScreenBox here = BoxOf(*frame);
  std::optional<float> foot;
  for (const Ref<EncounterRewardPanel>& prize : FindObjectsOfType<EncounterRewardPanel>()) {
    const auto box = SeenBoxOf(prize->GetTransform());
    if (!box || box->high.x <= here.low.x || box->low.x >= here.high.x) continue;
    foot = foot ? std::min(*foot, box->low.y) : box->low.y;
  }
  // How many pixels of the screen one unit of the frame's height takes.
  const float pixelsPerUnit = glm::length(frame->LocalToScreen({0, 1}) - frame->LocalToScreen({0, 0}));
  if (!foot || pixelsPerUnit <= 0) return;
  const float gap = kStepGap * Screen::Height() / kLaidOutHeight;
  frame->SetAnchoredPosition(frame->AnchoredPosition() + Vec2(0, (*foot - gap - here.high.y) / pixelsPerUnit));
}

/// Where the left end of the tray that the dice wait on lies on the screen, while a fight shows it.
std::optional<float> TrayLeftOnScreen() {
  for (const Ref<DiceLineup>& lineup : FindObjectsOfType<DiceLineup>()) {
    const auto tray = IsSeen(lineup->GetTransform()) ? TrayOnScreen(*lineup) : std::nullopt;
    if (tray) return tray->low.x;
  }
  return std::nullopt;
}

/// Lowers the top of a frame held by its top below the fight's side text, where it stands higher than the text's foot
/// and the two share some of their width, and keeps its foot where it was while its words fit: moved down whole, it
/// came to stand over the screen's title below. Where they would no longer fit, as under a prize that pushes the side
/// text down, it narrows to the room left of the tray and its foot comes down as far as its words need, and what it
/// then stands over weighs against the place: kept as it was, the speech stayed over the side text.
void ShortenBelowTheSideText(Ref<RectTransform> frame) {
  if (!IsFightShown()) return;
  const ScreenBox here = BoxOf(*frame);
  std::optional<float> foot;
  for (const Ref<StatusPanelAdapter>& side : FindObjectsOfType<StatusPanelAdapter>()) {
    const auto box = side->placeholder ? SeenBoxOf(side->placeholder->GetTransform()) : std::nullopt;
    if (!box || box->high.x <= here.low.x || box->low.x >= here.high.x) continue;
    foot = foot ? std::min(*foot, box->low.y) : box->low.y;
  }
  const float pixelsPerUnit = glm::length(frame->LocalToScreen({0, 1}) - frame->LocalToScreen({0, 0}));
  const float gap = kStepGap * Screen::Height() / kLaidOutHeight;
  if (!foot || pixelsPerUnit <= 0 || here.high.y <= *foot - gap) return;
  const float lower = (here.high.y - (*foot - gap)) / pixelsPerUnit;
  LayoutGroup* words = frame->GetRoles().layoutGroup;
  const float room = frame->SizeDelta().y - lower;
  float width = frame->SizeDelta().x;
  const auto longer = [&] { return words ? std::max(0.0f, words->PreferredHeight(width) - room) : 0; };
  const std::optional<float> tray = longer() > 0 ? TrayLeftOnScreen() : std::nullopt;
  // Narrower than this, the words take more lines than the room below the side text holds.
  constexpr float kNarrowest = 200;
  if (tray && here.high.x > *tray - gap) width = std::max(kNarrowest, (*tray - gap - here.low.x) / pixelsPerUnit);
  frame->SetSizeDelta({width, frame->SizeDelta().y - lower + longer()});
  frame->SetAnchoredPosition(frame->AnchoredPosition() - Vec2(0, lower));
  Layout::Rebuild(frame);
}

ScreenBox Joined(const ScreenBox& one, const std::optional<ScreenBox>& other) {
  return other ? ScreenBox{glm::min(one.low, other->low), glm::max(one.high, other->high)} : one;
}

/// Where a die in the lineup stands: its body's box at rest, which its clips do not move, whatever it plays now, as
/// high as it fidgets, or its body as drawn where it has no such box; and round the foot that it stands on, which
/// reaches wider than the body.
ScreenBox AroundLineupDie(const DieActor& die) {
  const ScreenBox foot = AroundWorldPoint(die.GetTransform()->Position());
  const auto rest = die.bodyCollider.As<BoxCollider>();
  const Ref<Camera> camera = Camera::Main();
  if (!rest || !rest->IsActiveAndEnabled() || !camera) return Joined(foot, DrawnOnScreen(die.bodyRenderer));
  Vec3 low = rest->center - rest->size / 2.0f;
  Vec3 high = rest->center + rest->size / 2.0f;
  const Ref<Animator> animator = die.GetAnimator();
  if (animator && animator->GetBool(body_animator::kReadyFlag)) high.y += (high.y - low.y) * kFidgetReach;
  const Ref<Transform> place = rest->GetTransform();
  std::optional<ScreenBox> body;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 local(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
    const Vec3 screen = camera->WorldToScreenPoint(place->TransformPoint(local));
    if (screen.z <= 0) continue;
    const Vec2 point(screen);
    body = body ? ScreenBox{glm::min(body->low, point), glm::max(body->high, point)} : ScreenBox{point, point};
  }
  return Joined(foot, body);
}

/// Where something that a message speaks of shows: an element of the interface, or a thing of the world round its
/// middle and as far as its body is drawn.
std::optional<ScreenBox> SubjectOnScreen(Ref<Transform> subject) {
  if (!subject || !IsSeen(subject)) return std::nullopt;
  if (const auto element = subject.As<RectTransform>()) return BoxOf(*element);
  const auto object = subject->GetComponent<SpriteBoardObject>();
  return Joined(AroundWorldPoint(subject->Position()), DrawnOnScreen(object ? object->bodyRenderer : nullptr));
}

/// Where on the screen the arrow's target and the element that its lesson waits for lie.
List<ScreenBox> WhatTheArrowAsksFor(const WorldMarker& marker) {
  List<ScreenBox> boxes;
  for (const Ref<Transform>& wanted : {marker.Target(), AwaitedOf(marker)}) {
    if (!wanted) continue;
    const auto element = wanted.As<RectTransform>();
    boxes.Add(element ? BoxOf(*element) : AroundWorldPoint(wanted->Position()));
  }
  return boxes;
}

float Overlap(const ScreenBox& here, const List<ScreenBox>& boxes) {
  float area = 0;
  for (const ScreenBox& box : boxes) area += here.Overlap(box);
  return area;
}

/// Where the fight's challenge cards are drawn: a slot keeps its place in the row while its card has slid away above
/// the screen, and hides nothing then.
List<ScreenBox> DrawnChallengeCards() {
  List<ScreenBox> cards;
  for (const Ref<EntryEventView>& slot : FindObjectsOfType<EntryEventView>()) {
    const Ref<Transform> card = slot->card ? slot->card->GetTransform() : slot->GetTransform();
    if (const auto box = SeenBoxOf(card)) cards.Add(*box);
  }
  return cards;
}

/// What lies around a tooltip, as the screen shows it now.
struct TooltipSurroundings {
  /// What the arrow points at and what its lesson waits for.
  List<ScreenBox> asked;
  /// The arrow's words under what it marks, and the lessons' messages.
  List<ScreenBox> lessonWords;
  /// The dice, the fight's cards and its end-turn button.
  List<ScreenBox> used;
  /// The board's cells, where a die in hand is aimed.
  List<ScreenBox> cells;
};

/// Where the arrow's words and the lessons' messages on show stand, as the given corners, low then high.
List<Vec2> LessonWordsNow(const List<Ref<TutorialMessagePanel>>& messages) {
  List<Vec2> corners;
  const auto add = [&corners](const std::optional<ScreenBox>& box) {
    if (!box) return;
    corners.Add(box->low);
    corners.Add(box->high);
  };
  const Ref<WorldMarker> marker = GameManager::HasInstance() ? GameManager::Instance()->tutorialTarget : nullptr;
  if (marker && marker->captionFrame && IsSeen(marker->GetTransform())) {
    // Words that have just been set are measured at the frame's end; the tooltip would stand under them till then.
    if (IsSeen(marker->captionFrame)) Layout::Rebuild(marker->captionFrame);
    add(SeenBoxOf(marker->captionFrame));
  }
  for (const Ref<TutorialMessagePanel>& message : messages) {
    if (message) add(SeenBoxOf(message->GetTransform()));
  }
  return corners;
}

TooltipSurroundings SurroundingsNow(const List<Vec2>& lessonWords) {
  TooltipSurroundings around;
  const Ref<WorldMarker> marker = GameManager::HasInstance() ? GameManager::Instance()->tutorialTarget : nullptr;
  if (marker && IsSeen(marker->GetTransform())) around.asked = WhatTheArrowAsksFor(*marker);
  for (int i = 0; i + 1 < lessonWords.Count(); i += 2) around.lessonWords.Add({lessonWords[i], lessonWords[i + 1]});
  const Ref<Camera> camera = Camera::Main();
  const Vec2 cellReach(kCellHalfSize * Screen::Height() / kLaidOutHeight);
  const Vec2 dieReach(kDieHalfSize * Screen::Height() / kLaidOutHeight);
  const auto addAround = [&around, &camera](Ref<Transform> object, Vec2 reach) {
    const Vec3 place = camera->WorldToScreenPoint(object->Position());
    if (place.z > 0) around.used.Add({Vec2(place) - reach, Vec2(place) + reach});
  };
  // The cells and the dice waiting in the lineup are what a die in hand is aimed at and taken from.
  for (const Ref<Cell>& cell : FindObjectsOfType<Cell>()) {
    const Vec3 place = camera ? camera->WorldToScreenPoint(cell->GetTransform()->Position()) : Vec3(0);
    if (place.z > 0) around.cells.Add({Vec2(place) - cellReach, Vec2(place) + cellReach});
  }
  for (const Ref<DieActor>& die : FindObjectsOfType<DieActor>()) {
    if (camera) addAround(die->GetTransform(), dieReach);
  }
  around.used.AddRange(DrawnChallengeCards());
  for (const Ref<CounterProp>& button : FindObjectsOfType<CounterProp>()) {
    if (const auto box = SeenBoxOf(button->GetTransform())) around.used.Add(*box);
  }
  return around;
}

/// Moves the frame down until it lies on none of the boxes, each time just below the one that it met.
void StepBelow(Ref<RectTransform> frame, const List<ScreenBox>& boxes) {
  const float gap = kStepGap * Screen::Height() / kLaidOutHeight;
  for (int step = 0; step < kMostSteps; ++step) {
    const ScreenBox here = BoxOf(*frame);
    int met = 0;
    while (met < boxes.Count() && here.Overlap(boxes[met]) <= 0) ++met;
    const float height = frame->GetRect().height;
    if (met == boxes.Count() || height <= 0) return;
    const float pixelsPerUnit = (here.high.y - here.low.y) / height;
    const float drop = here.high.y - boxes[met].low.y + gap;
    frame->SetAnchoredPosition(frame->AnchoredPosition() - Vec2(0, drop / pixelsPerUnit));
  }
}

/// Gives the frame the size that it takes at the place: where a place widens it, its boxes run in as many columns as
/// fit, and it is laid out anew to measure how high they then reach.
void SizeAtPlace(Ref<RectTransform> frame, const MessagePlacement::Place& place, Vec2 ownSize) {
  const Vec2 size = place.size.x > 0 ? place.size : ownSize;
  if (frame->GivenSize() == size) return;
  frame->SetSizeDelta(size);
  Layout::Rebuild(frame);
}

/// Puts the frame at the place, below the lesson's words there, and gives what it hides.
float TryPlace(Ref<RectTransform> frame, const MessagePlacement::Place& place, const TooltipSurroundings& around,
               Vec2 ownSize) {
  SizeAtPlace(frame, place, ownSize);
  SetAtPlace(frame, place);
  // Below the cells is where such a place stands, so that stepping there costs nothing.
  if (place.belowTheCells) StepBelow(frame, around.cells);
  const ScreenBox usual = BoxOf(*frame);
  StepBelow(frame, around.lessonWords);
  const ScreenBox here = BoxOf(*frame);
  const float stepped = (usual.high.y - here.high.y) * (here.high.x - here.low.x);
  const ScreenBox screen{Vec2(0), Vec2(Screen::Width(), Screen::Height())};
  const float offScreen = here.Overlap(here) - here.Overlap(screen);
  return kTargetWeight * Overlap(here, around.asked) + kOffScreenWeight * offScreen +
         kLessonWordsWeight * Overlap(here, around.lessonWords) + kDieWeight * Overlap(here, around.used) +
         kAimedCellWeight * Overlap(here, around.cells) + kSteppedWeight * stepped;
}

/// Whether any part of the frame is on: an empty stack of tooltips hides nothing.
bool ShowsAnything(Ref<Transform> frame) {
  for (int i = 0; i < frame->ChildCount(); ++i) {
    if (frame->GetChild(i)->GetGameObject()->ActiveSelf()) return true;
  }
  return false;
}

bool HasOwnSize(const MessagePlacement::Place& place) { return place.size.x > 0; }

bool IsOpenSheet(const DieInfoOverlay& sheet) { return sheet.IsOpen() && IsSeen(sheet.GetTransform()); }

/// Whether the label is a title of the screen, of the given size or larger: the words that the world shows over its
/// dice are set large too, and are weighed with the dice.
bool IsTitle(const TextLabel& label, float titleSize) {
  const TextStyle& style = label.GetStyle();
  if (!style.bold || style.size < titleSize || label.GetText().empty()) return false;
  const Ref<Canvas> canvas = label.GetComponentInParent<Canvas>();
  return canvas && canvas->IsScreenSpace();
}

/// Where a title's words lie, across as wide as they are set: a centred title's frame is often as wide as its page.
std::optional<ScreenBox> SeenWordsOf(Ref<TextLabel> label) {
  const auto element = label->GetTransform().As<RectTransform>();
  if (!element || !IsSeen(label->GetTransform())) return std::nullopt;
  const Rect rect = element->GetRect();
  const float width = std::min(label->Lines().size.x, rect.width);
  float from = rect.Min().x;
  if (label->alignX == Align::Center) from += (rect.width - width) / 2;
  if (label->alignX == Align::End) from += rect.width - width;
  const Vec2 corner = element->LocalToScreen({from, rect.Min().y});
  const Vec2 opposite = element->LocalToScreen({from + width, rect.Max().y});
  return ScreenBox{glm::min(corner, opposite), glm::max(corner, opposite)};
}

}  // namespace

void MessagePlacement::OnEnable() { placed = false; }

void MessagePlacement::LateUpdate() {
  // A message that swells for a moment, as one does when a press waits for it, is weighed at its own size: swollen,
  // it grazed what it stands clear of, and a place in a smaller type won for good.
  const Ref<Transform> frame = GetTransform();
  const Vec3 swell = frame->LocalScale();
  frame->SetLocalScale(Vec3(1));
  LookForItsPlace();
  frame->SetLocalScale(swell);
}

void MessagePlacement::LookForItsPlace() {
  const Ref<WorldMarker> marker = GameManager::HasInstance() ? GameManager::Instance()->tutorialTarget : nullptr;
  if (!placed || marker != placedFor) {
    // Once the arrow has been followed there is nothing new to keep clear of, and the message stays where it stood
    // for it, while what the arrow set going plays out under the other places, as a thrown die running along the
    // board; it looks again only as a settling message does, moving where it hides much less.
    const bool arrowGone = placed && !marker;
    placedFor = marker;
    placed = true;
    sinceLook = 0;
    sincePlaced = 0;
    if (!arrowGone) {
      PlaceBest();
      Remember(bestCost.used);
      return;
    }
    Remember(CostHere().used);
  }
  // What lies under a message changes while it stands, as another screen slides in or a sheet opens, so it looks
  // again now and then, and at once on a new screen; it moves only where it hides much less, so as not to wander
  // while it is read.
  const float elapsed = Time::UnscaledDeltaTime();
  sincePlaced += elapsed;
  sinceLook += elapsed;
  sinceSheetsChanged += elapsed;
  if (const Ref<UiScreen> screen = ScreenUnder(); screen != placedOn) {
    placedOn = screen;
    sinceLook = kLookAgainSeconds;
  }
  // A sheet that opens under the message is looked at in the frame it opens, before the player reads on.
  const bool sheetsChanged = SheetsShown() != sheetsSeen;
  if (sheetsChanged) sinceLook = kLookAgainSeconds;
  if (sinceLook < kLookAgainSeconds || !IsSeen(GetTransform())) return;
  sinceLook = 0;
  if (sheetsChanged) LayOutOpenSheets();
  const bool settled = !keepsLooking && sincePlaced > kSettleSeconds;
  const int here = at;
  const Cost stay = CostHere();
  if (settled && !HasChangedUnder(stay.used)) return;
  const int best = PlaceBest();
  if (best != here && bestCost.total >= stay.total * kWorthMoving) MoveTo(here);
  Remember(at == here ? stay.used : bestCost.used);
}

bool MessagePlacement::HasChangedUnder(float usedHere) {
  const std::uintptr_t open = SheetsShown();
  const bool sheetsChanged = open != sheetsSeen;
  if (sheetsChanged) {
    sheetsSeen = open;
    sinceSheetsChanged = 0;
    lookWhenCalm = true;
  }
  // A message that hides nothing that the player uses stays where it is read, whatever changes around it.
  if (usedHere <= 0) {
    Remember(usedHere);
    return false;
  }
  // Something that the player uses has come under it: the sheet of a die just picked up moves it at once, whereas a
  // die may only be passing by on its way to the board, and counts if it is still there at the next look.
  if (usedHere > usedSeen + kNoticeablyMore) return sheetsChanged || std::exchange(grewLastLook, true);
  grewLastLook = false;
  // A sheet opened or put away elsewhere may free a better place; a sheet that a passing pointer opens and closes
  // again moves nothing until the screen has kept still a while, so that the message does not hop to and fro.
  if (lookWhenCalm && sinceSheetsChanged >= kCalmSeconds) return true;
  usedSeen = std::min(usedSeen, usedHere);
  return false;
}

void MessagePlacement::Remember(float usedHere) {
  usedSeen = usedHere;
  // A closed sheet is switched off, and only a search that takes in what is off finds it.
  sheets = FindObjectsOfType<DieInfoOverlay>(/*includeInactive=*/true);
  sheetsSeen = SheetsShown();
  lookWhenCalm = false;
  grewLastLook = false;
}

std::uintptr_t MessagePlacement::SheetsShown() const {
  // Which sheets are open, and for which die: another die's sheet has other lines, and may be longer.
  std::uintptr_t shown = 0;
  for (const Ref<DieInfoOverlay>& sheet : sheets) {
    if (!sheet || !IsOpenSheet(*sheet)) continue;
    shown = shown * kMixPrime + reinterpret_cast<std::uintptr_t>(sheet.Get());
    shown = shown * kMixPrime + reinterpret_cast<std::uintptr_t>(sheet->CurrentDie().Get());
  }
  return shown;
}

void MessagePlacement::LayOutOpenSheets() const {
  // The layouts are otherwise redone as the frame is drawn, after this, and a sheet that has just been filled with
  // another die's lines would be weighed at the size it had before.
  for (const Ref<DieInfoOverlay>& sheet : sheets) {
    if (sheet && IsOpenSheet(*sheet)) Layout::Rebuild(sheet->GetTransform().As<RectTransform>());
  }
}

Ref<UiScreen> MessagePlacement::ScreenUnder() {
  if (!navigator && !std::exchange(navigatorSought, true)) navigator = FindObjectOfType<HudNavigator>();
  return navigator ? navigator->CurrentScreen() : nullptr;
}

int MessagePlacement::PlaceBest() {
  if (places.IsEmpty()) return 0;
  // A message that has just come up has not been measured yet, and would hide nothing anywhere.
  Layout::Rebuild(GetTransform().As<RectTransform>());
  int best = -1;
  Cost lowest;
  // The least that any of the usual places hides of what the player uses.
  float leastUsed = 0;
  for (int index = 0; index < places.Count(); ++index) {
    if (HasOwnSize(places[index])) continue;
    MoveTo(index);
    const Cost cost = CostHere();
    leastUsed = best < 0 ? cost.used : std::min(leastUsed, cost.used);
    // Ties keep the earlier place, so that a message stays where it usually stands.
    if (best < 0 || cost.total < lowest.total) {
      lowest = cost;
      best = index;
    }
  }
  // A place with a size of its own is for screens where every other place hides something that the player uses:
  // it is taken only where it hides much less of that, the least of them first.
  const float usualLeast = leastUsed;
  for (int index = 0; index < places.Count(); ++index) {
    if (!HasOwnSize(places[index])) continue;
    MoveTo(index);
    const Cost cost = CostHere();
    // Of two that hide as little of it, the one over fewer of the screen's words, where it keeps the message's type:
    // the first of them stood over the fight's hint beside the board while the next one left it in sight.
    const bool overFewerWords =
        best >= 0 && cost.used == leastUsed && cost.total < lowest.total && places[index].wordsScale >= 1;
    if (best < 0 ||
        (usualLeast > 0 && cost.used < usualLeast * kMuchLess && (cost.used < leastUsed || overFewerWords))) {
      lowest = cost;
      best = index;
      leastUsed = cost.used;
    }
  }
  MoveTo(best);
  bestCost = lowest;
  return best;
}

void MessagePlacement::MoveTo(int index) {
  at = index;
  const Ref<RectTransform> frame = GetTransform().As<RectTransform>();
  // The given size, not the laid-out one: a message that fits its words must go on fitting them as they change with
  // the language or the controls.
  if (!ownSize) ownSize = frame->GivenSize();
  const Place& place = places[index];
  const Vec2 size = HasOwnSize(place) ? place.size : *ownSize;
  frame->SetSizeDelta(size);
  const bool rescaled = ScaleWords(place.wordsScale);
  SetAtPlace(frame, place);
  if (place.belowThePrize) HangBelowThePrize(frame);
  // What it hides here is measured at once, on the size its words take at this width.
  if (size.x <= 0 || size.y <= 0 || rescaled) Layout::Rebuild(frame);
  if (place.belowTheSideText) ShortenBelowTheSideText(frame);
  if (companion && index < companionPlaces.Count()) SetAtPlace(companion, companionPlaces[index]);
}

bool MessagePlacement::ScaleWords(float scale) {
  if (wordSizes.IsEmpty()) {
    for (const Ref<TextLabel>& label : GetComponentsInChildren<TextLabel>(/*includeInactive=*/true)) {
      wordSizes.Add({label, label->GetStyle().size});
    }
  }
  bool changed = false;
  for (const auto& [label, size] : wordSizes) {
    if (!label || label->GetStyle().size == size * scale) continue;
    TextStyle style = label->GetStyle();
    style.size = size * scale;
    label->SetStyle(style);
    changed = true;
  }
  return changed;
}

bool MessagePlacement::IsOwn(Ref<Transform> element) const {
  const Ref<Transform> own = GetTransform();
  if (element == own || element->IsChildOf(own)) return true;
  return companion && (element == Ref<Transform>(companion) || element->IsChildOf(companion));
}

MessagePlacement::Cost MessagePlacement::CostHere() const {
  List<ScreenBox> covering{BoxOf(*GetTransform().As<RectTransform>())};
  if (companion && IsSeen(companion)) covering.Add(BoxOf(*companion));
  const auto covered = [&covering](const ScreenBox& box) {
    float area = 0;
    for (const ScreenBox& here : covering) area += here.Overlap(box);
    return area;
  };
  Cost cost;
  if (placedFor) {
    for (const ScreenBox& box : WhatTheArrowAsksFor(*placedFor)) cost.used += kTargetWeight * covered(box);
  }
  // What a lesson's message speaks of before its arrow comes, as the flask beside the board, weighs as the arrow's
  // target does.
  const Ref<TutorialMessagePanel> lesson = GetComponent<TutorialMessagePanel>();
  if (const auto subject = lesson ? SubjectOnScreen(lesson->subject) : std::nullopt) {
    cost.used += kTargetWeight * covered(*subject);
  }
  for (const Ref<DieActor>& die : FindObjectsOfType<DieActor>()) {
    const bool inLineup = die->die && !die->die->cell;
    const ScreenBox around = inLineup ? AroundLineupDie(*die) : AroundWorldPoint(die->GetTransform()->Position());
    cost.used += (inLineup ? kLineupDieWeight : kDieWeight) * covered(around);
  }
  // The map's stops are small and are what its lessons speak of.
  for (const Ref<RunMapNode>& stop : FindObjectsOfType<RunMapNode>()) {
    if (IsSeen(stop->GetTransform())) {
      cost.used += kDieWeight * covered(AroundWorldPoint(stop->GetTransform()->Position()));
    }
  }
  // A fight's cards, a shop's offers, the dice to upgrade and their upgrades, and the dice met on a run at its
  // result, are what most lessons and speech there speak of.
  const auto addCards = [&](const auto& cards) {
    for (const auto& card : cards) {
      if (const auto box = SeenBoxOf(card->GetTransform())) cost.used += kButtonWeight * covered(*box);
    }
  };
  for (const ScreenBox& card : DrawnChallengeCards()) cost.used += kButtonWeight * covered(card);
  addCards(FindObjectsOfType<OfferSlot>());
  addCards(FindObjectsOfType<UpgradeDieSlot>());
  addCards(FindObjectsOfType<UpgradeOptionPanel>());
  addCards(FindObjectsOfType<RunResultDieRow>());
  // The trait of the die that a page brings, and its faces below, which say what the die does: words over them hid
  // what the page is for. Its name and its own line under the portrait say who it is, and a message leaves them
  // whole: weighed by the part of them hidden, a message over the first letters of a die's line cost less than one
  // over a corner of the button beside it, and stayed there.
  const float hiddenScreen = kWordsWeight * Screen::Width() * Screen::Height();
  for (const Ref<DieRecruitPanel>& page : FindObjectsOfType<DieRecruitPanel>()) {
    if (page->facePanel && page->facePanel->header) addCards(List<Ref<DieSheetHeader>>{page->facePanel->header});
    if (page->facePanel && page->facePanel->faceList) addCards(List<Ref<KeywordListPanel>>{page->facePanel->faceList});
    for (const Ref<TextLabel>& words : {page->title, page->subtitle, page->description, page->extraDescription}) {
      const auto box = words && !words->GetText().empty() ? SeenWordsOf(words) : std::nullopt;
      if (box && covered(*box) > 0) cost.used += kTargetWeight * covered(*box) + hiddenScreen;
    }
  }
  // The lines of a run's result, which the guide's words there go on to: what the run came to, first.
  for (const Ref<RunResultSummary>& summary : FindObjectsOfType<RunResultSummary>()) {
    addCards(List<Ref<LabelPairPanel>>{summary->outcomeLine, summary->counterLine, summary->coinsLine}.Where(
        [](Ref<LabelPairPanel> line) { return static_cast<bool>(line); }));
  }
  // A stop's summary, which the guide's word after the stop comes up over: all of its box, as its lines and finds
  // fill it; weighed as words alone, a speech over half of it cost less than one over a few words elsewhere.
  for (const Ref<CommandReportPanel>& report : FindObjectsOfType<CommandReportPanel>()) {
    const Ref<Transform> box = report->title ? report->title->GetTransform()->Parent() : nullptr;
    if (const auto seen = box ? SeenBoxOf(box) : std::nullopt) cost.used += kButtonWeight * covered(*seen);
  }
  // The run's coins and upgrade points, which the guide's words and the upgrade lessons speak of.
  for (const Ref<RunEventAnimator>& bar : FindObjectsOfType<RunEventAnimator>()) {
    if (bar->currencyCounter) addCards(List<Ref<CounterFadeAdapter>>{bar->currencyCounter});
    if (bar->upgradePanel) addCards(List<Ref<UpgradePointsProp>>{bar->upgradePanel});
  }
  // Where the board is in sight, its cells, where the dice land and the items lie, and the tray that the dice wait
  // on, which the lessons and the guide speak of there; elsewhere a screen stands over them. The prize that winning
  // brings is among what the player uses too.
  if (IsBoardInSight()) {
    const float prizeWeight = leavesPrizeInSight ? kButtonWeight : kWordsWeight;
    for (const Ref<EncounterRewardPanel>& prize : FindObjectsOfType<EncounterRewardPanel>()) {
      if (const auto box = SeenBoxOf(prize->GetTransform())) cost.used += prizeWeight * covered(*box);
    }
    for (const Ref<Cell>& cell : FindObjectsOfType<Cell>()) {
      if (IsSeen(cell->GetTransform())) cost.used += kDieWeight * covered(AroundCell(*cell));
    }
    for (const Ref<DiceLineup>& lineup : FindObjectsOfType<DiceLineup>()) {
      const auto tray = IsSeen(lineup->GetTransform()) ? TrayOnScreen(*lineup) : std::nullopt;
      if (tray) cost.used += kTrayWeight * covered(*tray);
    }
    // The potions that wait beside the board are the player's to use at any moment of the fight, as the dice are.
    for (const Ref<SpriteBoardObject>& potion : FindObjectsOfType<SpriteBoardObject>()) {
      if (const auto box = SubjectOnScreen(potion->GetTransform())) cost.used += kDieWeight * covered(*box);
    }
  }
  // The arrows at the screen's sides, top and foot, which lead to the screens and views beside it.
  for (const Ref<NavArrows>& arrows : FindObjectsOfType<NavArrows>()) {
    for (const NavDirection side : {NavDirection::Left, NavDirection::Right, NavDirection::Up, NavDirection::Down}) {
      const Ref<UiButton>* arrow = arrows->arrows.Find(side);
      if (const auto box = arrow && *arrow ? SeenBoxOf((*arrow)->GetTransform()) : std::nullopt) {
        cost.used += kButtonWeight * covered(*box);
      }
    }
  }
  // An open die's sheet is what the player reads while the die is in hand, and the lessons then speak of its lines:
  // it weighs as the lineup's dice do.
  for (const Ref<DieInfoOverlay>& sheet : FindObjectsOfType<DieInfoOverlay>()) {
    if (!IsOpenSheet(*sheet)) continue;
    if (const auto box = SeenBoxOf(sheet->GetTransform())) cost.used += kDieWeight * covered(*box);
  }
  // Buttons, whether pressed or held, and the fight's end-turn button.
  const Vec2 rim(kButtonRim * Screen::Height() / kLaidOutHeight);
  const float hiddenButton = kHiddenButtonScreens * kWordsWeight * Screen::Width() * Screen::Height();
  const auto addButton = [&](const ScreenBox& box) {
    cost.used += kButtonWeight * covered(box);
    if (leavesButtonsInSight && covered({box.low + rim, box.high - rim}) > 0) cost.used += hiddenButton;
  };
  for (const Ref<CaptionedPanel>& button : FindObjectsOfType<CaptionedPanel>()) {
    const Ref<Transform> place = button->GetTransform();
    if (IsOwn(place)) continue;
    if (const auto box = SeenBoxOf(place)) addButton(*box);
  }
  for (const Ref<CounterProp>& button : FindObjectsOfType<CounterProp>()) {
    if (const auto box = SeenBoxOf(button->GetTransform())) addButton(*box);
  }
  const List<Ref<TextLabel>> labels = FindObjectsOfType<TextLabel>();
  for (const Ref<TextLabel>& label : labels) {
    const Ref<Transform> place = label->GetTransform();
    if (titleSize <= 0 || IsOwn(place) || !IsTitle(*label, titleSize)) continue;
    if (const auto box = SeenWordsOf(label)) cost.used += kButtonWeight * covered(*box);
  }
  cost.total = cost.used;
  for (const Ref<TextLabel>& label : labels) {
    const Ref<Transform> place = label->GetTransform();
    if (label->GetText().empty() || IsOwn(place)) continue;
    if (const auto box = SeenBoxOf(place)) cost.total += kWordsWeight * covered(*box);
  }
  return cost;
}

void ArrowClearance::LateUpdate() {
  if (places.IsEmpty()) return;
  const auto frame = GetTransform().As<RectTransform>();
  const bool showing = IsSeen(GetTransform()) && ShowsAnything(GetTransform());
  if (!ownSize) ownSize = frame->GivenSize();
  if (!showing) {
    if (at != 0) {
      SizeAtPlace(frame, places[0], *ownSize);
      SetAtPlace(frame, places[0]);
    }
    at = 0;
    wasShowing = false;
    return;
  }
  // What lies around changes as a die is thrown or a card comes, so it looks again now and then; at once when it has
  // just come up, when the arrow moves on, and when the lesson's words come, go or move, which a player reads first.
  const bool fresh = !std::exchange(wasShowing, true);
  sinceLook += Time::UnscaledDeltaTime();
  const Ref<WorldMarker> marker = GameManager::HasInstance() ? GameManager::Instance()->tutorialTarget : nullptr;
  const bool due = fresh || sinceLook >= kLookAgainSeconds || marker != lookedFor;
  if (due) messages = FindObjectsOfType<TutorialMessagePanel>(/*includeInactive=*/true);
  List<Vec2> lessonWords = LessonWordsNow(messages);
  if (!due && lessonWords == lessonWordsSeen) return;
  sinceLook = 0;
  lookedFor = marker;
  lessonWordsSeen = std::move(lessonWords);
  Layout::Rebuild(frame);
  const TooltipSurroundings around = SurroundingsNow(lessonWordsSeen);
  int best = 0;
  float lowest = 0;
  // Ties keep the earlier place, so that a tooltip stays where it usually stands; a place that widens it into
  // columns, away from what it explains, is taken only where it hides much less than the usual ones.
  std::optional<float> usualLeast;
  for (int index = 0; index < places.Count(); ++index) {
    const MessagePlacement::Place& place = places[index];
    const float cost = TryPlace(frame, place, around, *ownSize);
    const bool widened = HasOwnSize(place);
    if (!widened) usualLeast = std::min(cost, usualLeast.value_or(cost));
    if (widened && usualLeast && cost >= *usualLeast * kMuchLess) continue;
    if (index == 0 || cost < lowest) {
      best = index;
      lowest = cost;
    }
  }
  TryPlace(frame, places[best], around, *ownSize);
  at = -1;
}

}  // namespace pebblor
