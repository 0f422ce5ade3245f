/*
 * Builds the keepsake, a flat card with a hinged lid that can be brought from its shelf to the
 * viewer, and the two cards that describe a gear and a die. A keepsake is an outer object of shelf
 * size with a card of held size inside it. `KeepsakeLook` reads the outer object's depth in the
 * room and scales the card to match, so code that moves the keepsake need not set its size. The
 * info panel's fields are filled while the front and the lid are built, so the panel has to exist
 * before either.
 */
#include "scenes/hub/keepsake.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/presentation/effects/effect_helpers.h"
#include "runlogic/ui/screens/inspect/inspect_panels.h"
#include "runlogic/ui/screens/inspect/inspectable_object.h"
#include "scenes/art/glyphs.h"
#include "scenes/die_info/die_info_prefabs.h"

namespace pebblor {
namespace {

// The card is laid out at this size and shrunk for the shelf, so it is at its full scale of 1 when
// held up.
constexpr Vec2 kHeldSize{500, 620};
constexpr float kCardWidth = 640;
constexpr Color kGroupColours[] = {theme::kEmber, theme::kDew, theme::kMoss, theme::kSpark, theme::kMist, theme::kBad};

/// Gives a flat keepsake its perspective: it grows with its nearness, and its lid is not seen from behind. Its words
/// that its size draws too small to read, as a card's lines on its shelf, wait until it is held up.
class KeepsakeLook final : public Component {
 public:
  // Depth along the room's z axis becomes a nearness from 0 to 1, clamped at both ends. Halfway to
  // `kHeldDepth` it is 0.5, and the scale lies midway between the shelf's and 1. The scale is
  // written on each call, so a scale that other code sets on the card does not last.
  void LateUpdate() override {
    const float nearness = std::clamp(room->InverseTransformPoint(GetTransform()->Position()).z / kHeldDepth, 0.f, 1.f);
    const float scale = std::lerp(kKeepsakeSize.x / kHeldSize.x, 1.f, nearness);
    body->SetLocalScale(kOne * scale);
    // Past one hundredth of the way the card moves to the held layer, so it is drawn over its
    // neighbours for nearly the whole trip. The small margin keeps rounding at rest from lifting
    // it.
    canvas->SetSortingOrder(nearness > 0.01f ? static_cast<int>(RoomLayer::Held) : 0);
    lidFace->SetActive(lid->Forward().z > 0);
    for (const Ref<TextLabel>& label : body->GetComponentsInChildren<TextLabel>(true)) {
      // The size as drawn is the style's size times the label's own shrink times the card's scale:
      // 40 at 0.5 and 0.6 gives 12. This sets the enabled flag on each call, so a label that must
      // stay out of sight has to be hidden through its object instead.
      label->SetEnabled(label->GetStyle().size * label->Lines().scale * scale >= theme::kSmallestReadable);
    }
  }

  // Set by `BuildKeepsake` and `AddLid`, and used without checks, so they must be filled before
  // the first `LateUpdate`.
  Ref<Transform> room;
  Ref<Transform> body;
  Ref<Canvas> canvas;
  Ref<Transform> lid;
  Ref<GameObject> lidFace;
};

// The pop starts and ends at a scale of 1, the value that the idle state holds, so the widget does
// not jump on entering or leaving it.
Ref<Animator> AddPop(const ui::Element& widget) {
  const auto animator = widget.Frame()->GetGameObject()->AddComponent<Animator>();
  animator->AddState("Idle", AnimationClip(0.1f).Scale(widget.Frame(), {{0, 1}}));
  animator->AddTriggeredState(kPopTrigger,
                              AnimationClip(0.3f).Scale(widget.Frame(), {{0, 1}, {0.1f, 1.08f}, {0.3f, 1}}));
  return animator;
}

void AddFront(Ref<InspectInfoPanel> info, ui::Parent card) {
  const auto front = ui::Column(card, "Gained").Fill().Pad({36, 70, 36, 30}).Gap(theme::kSmallGap);
  info->firstState = front;
  info->firstCategoryIcons.Add(ui::Icon(front, theme::kPortrait));
  // Two lines of the title's type: a long name, as the Stardust Market's, wraps at its full size rather than shrink
  // into words that the card, small on its shelf, would draw too small to read, and so not at all.
  constexpr float kTitleHeight = 130;
  info->titleText = ui::Text(front, theme::kTitle).Centered().Height(kTitleHeight);
  info->firstText = ui::Text(front).Centered();
  info->secondText = ui::Text(front, theme::kAccent).Centered();
  info->extraText = ui::Text(front, theme::kCaption).Centered();
  // This mark carries the badge's animator, but `badge` itself is the focus ring that
  // `BuildKeepsake` makes.
  const auto flag = BuildMark(front, Glyph::Sparkle, theme::kKeyword, 80).At(ui::Anchor::TopRight, {20, 56}).Hidden();
  info->badgeAnimator = AddPop(flag);
}

void AddLid(Ref<InspectableObject> object, Ref<KeepsakeLook> look, ui::Parent card) {
  // The hinge stands at the card's left edge and the face hangs from it by its own left edge, so
  // turning the hinge opens the lid like a book's cover.
  const auto hinge = ui::Empty(card, "Lid").At(ui::Anchor::Left);
  const auto face = ui::Box(hinge, theme::kTwilight, theme::kPanelRadius).Size(kHeldSize).At(ui::Anchor::Left);
  face->shape->rimWidth = 10;
  face->shape->rimColor = theme::kMist;
  ui::Icon(face, 240, GlyphSprite(Glyph::Question)).Colored(theme::kMist).At(ui::Anchor::Center, {0, 70});
  const auto hint = ui::Icon(face, 150).At(ui::Anchor::Bottom, {0, 50});
  // One icon fills two roles: the panel's second state, and the sole entry in that state's list of
  // category icons. It is a child of the face, so it vanishes with it once the lid has turned
  // away.
  object->infoPanel->secondState = hint;
  object->infoPanel->secondCategoryIcons.Add(hint);
  // Both components hold the same hinge: the object gets it as its `lid`, and the look reads its
  // direction to switch the face.
  object->lid = look->lid = hinge;
  look->lidFace = face;
}

}  // namespace

// Adds a new canvas on each call, with the layer's numeric value as its sorting order, so the
// order of `RoomLayer`'s values decides what covers what.
void LiftTo(RoomLayer layer, const ui::Element& widget) {
  widget.Frame()->GetGameObject()->AddComponent<Canvas>()->SetSortingOrder(static_cast<int>(layer));
}

Ref<InspectableObject> BuildKeepsake(ui::Parent parent, Ref<Transform> room, int groupCount) {
  const auto object = With<InspectableObject>(ui::Empty(parent, "Keepsake").Size(kKeepsakeSize).At(ui::Anchor::Center));
  // The six colours repeat when there are more groups: with 8, the groups at index 6 and 7 take
  // the first two again.
  for (int i = 0; i < groupCount; ++i) object->groupColours.Add(kGroupColours[i % std::size(kGroupColours)]);
  const auto card = ui::Panel(object, "Card").Size(kHeldSize).At(ui::Anchor::Center);
  // Sits on the outer object, whose position it reads, and scales the card inside it.
  const auto look = object.Add<KeepsakeLook>();
  look->room = room;
  look->body = card;
  look->canvas = card.Add<Canvas>();

  object->infoPanel = card.Add<InspectInfoPanel>();
  object->groupRenderer = ui::Box(card, theme::kGold, theme::kRound).Size(380, 26).At(ui::Anchor::Top, {0, 22});
  AddFront(object->infoPanel, card);
  AddLid(object, look, card);
  const auto ring = ui::Box(card, theme::kGold, theme::kPanelRadius * 2).Named("Focus").Fill(-30).Hidden();
  ring->shape->frameWidth = 20;
  object->infoPanel->badge = ring;
  return object;
}

Ref<InspectGearMount> BuildGearMount(ui::Parent parent) {
  const auto card = With<InspectHeaderPanel>(ui::RowCard(parent, "Gear").Width(kCardWidth));
  card->icon = ui::Icon(card, 88);
  const auto texts = ui::Column(card).Gap(0).Grow();
  const auto heading = ui::Row(texts).Gap(theme::kSmallGap);
  card->nameText = ui::Text(heading, theme::kStrong).Grow();
  card->specialMarker = ui::Icon(heading, theme::kSmallIcon, Glyph::Spark);
  card->description = ui::RuleText(texts).FontSize(23);
  card->secondIcon = ui::Icon(card, theme::kLargeIcon).Colored(Color::kWhite.WithAlpha(0.08f)).At(ui::Anchor::Right);
  card->normalNameColour = theme::kInk;
  card->specialNameColour = theme::kKeyword;
  // The animator scales the whole card, picture and words together.
  card->animator = AddPop(card);
  const auto mount = card.Add<InspectGearMount>();
  mount->card = card;
  return mount;
}

// Like the gear's card, this puts the panel and its mount on one object, and the caller gets the
// mount, which leads to the panel through `card`.
Ref<InspectDieMount> BuildDieMount(ui::Parent parent) {
  const auto card = With<InspectTitlePanel>(ui::RowCard(parent, "Die").Width(kCardWidth));
  card->icon = ui::Icon(card, 140);
  const auto texts = ui::Column(card).Gap(0).Grow();
  const auto heading = ui::Row(texts);
  card->nameText = ui::Text(heading, theme::kHeading).Grow();
  card->classIcon = ui::Icon(heading, 48);
  card->subtitleText = ui::Text(texts, theme::kCaption);
  card->description = ui::RuleText(texts).FontSize(23);
  card->animator = AddPop(card);
  const auto mount = card.Add<InspectDieMount>();
  mount->card = card;
  return mount;
}

}  // namespace pebblor
