#include "scenes/menus/pointer_prefabs.h"

#include "engine/animation/animator.h"
#include "runlogic/ui/framework/direction_hint.h"
#include "runlogic/ui/framework/world_marker.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

constexpr float kBounceSeconds = 0.8f;
/// The arrow's swell when the player presses something other than what it points at.
constexpr float kPulseSeconds = 0.4f;
constexpr float kPulseScale = 1.5f;
constexpr float kRimScale = 1.3f;
constexpr float kKeySize = 72;
constexpr float kKeyPitch = 80;
constexpr float kKeyRim = 3;
constexpr float kCaptionWidth = 760;

Ref<DirectionArrow> BuildKey(ui::Parent parent, Vec2 place) {
  // Dark keys with light letters: the hint often stands over the board's cream cells.
  const auto key = ui::Box(parent, theme::kNight).Size(kKeySize, kKeySize).At(ui::Anchor::Center, place);
  ui::Box(key, theme::kGold).Fill().ClickThrough()->shape->frameWidth = kKeyRim;
  const auto arrow = key.Add<DirectionArrow>();
  arrow->label = ui::Text(key, theme::kHeading).Colored(theme::kCream).Centered().Fill();
  const Ref<CanvasGroup> fader = key.Fader();
  arrow->animator = key.Add<Animator>();
  arrow->animator->AddState("Dim", AnimationClip(0.1f).Alpha(fader, {{0, 0.4f}}).Scale(key, {{0, 1}}));
  arrow->animator->AddState("Lit", AnimationClip(kBounceSeconds)
                                       .Alpha(fader, {{0, 1}})
                                       .Scale(key, {{0, 1}, {kBounceSeconds / 2, 1.12f}, {kBounceSeconds, 1}})
                                       .Loop());
  arrow->animator->AddTransition("Dim", "Lit", When::Bool(DirectionArrow::kArrowLitFlag, true));
  arrow->animator->AddTransition("Lit", "Dim", When::Bool(DirectionArrow::kArrowLitFlag, false));
  return arrow;
}

}  // namespace

Ref<WorldMarker> BuildWorldMarker(ui::Parent parent) {
  const auto root = ui::Empty(parent, "Marker").At(ui::Anchor::Center).ClickThrough();
  const auto marker = root.Add<WorldMarker>();
  marker->markerRect = root;
  const auto pivot = ui::Empty(root, "Arrow").At(ui::Anchor::Center);
  marker->arrow = pivot;
  const auto reach = ui::Empty(pivot, "Reach").At(ui::Anchor::Center);
  marker->reach = reach;
  marker->bounce = glm::length(kMarkerArrowFar - kMarkerArrowNear);
  // Ahead by no more than its own length, so that its tail keeps by the place that the lesson gave.
  marker->mostReach = theme::kIcon * kRimScale + marker->bounce;
  // A dark rim keeps the gold arrow plain to see over the cream cards; over a gold button the two trade colours.
  const auto tip = ui::Empty(reach, "Tip").Size(theme::kIcon, theme::kIcon).At(ui::Anchor::Center);
  marker->arrowRim =
      ui::Icon(tip, theme::kIcon * kRimScale, Glyph::ArrowDown).Colored(theme::kNight).At(ui::Anchor::Center);
  marker->arrowFill = ui::Icon(tip, theme::kIcon, Glyph::ArrowDown).Colored(theme::kGold).At(ui::Anchor::Center);
  pivot.Add<Animator>()->AddState("Bounce", AnimationClip(kBounceSeconds)
                                                .AnchoredPosition(tip, {{0, kMarkerArrowNear},
                                                                        {kBounceSeconds / 2, kMarkerArrowFar},
                                                                        {kBounceSeconds, kMarkerArrowNear}})
                                                .Loop());
  marker->pulseAnimator = root.Add<Animator>();
  marker->pulseAnimator->AddState("Still");
  marker->pulseAnimator->AddTriggeredState(
      WorldMarker::kPulseState,
      AnimationClip(kPulseSeconds).Scale(tip, {{0, 1}, {kPulseSeconds / 3, kPulseScale}, {kPulseSeconds, 1}}), "Still");
  marker->prompt = ui::Prompt(root, InputActionId::Submit).At(ui::Anchor::Center, {theme::kIcon, theme::kIcon});
  const auto caption =
      ui::Chip(root, theme::kCream).OnCream().Named("Caption").At(ui::Anchor::Center).Pivot({0.5f, 1}).Hidden();
  marker->captionFrame = caption;
  // Wide enough to say a card's words on one line: two or three lines under a challenge card reach down over the
  // board's first row of cells, and hide what the card asks for there.
  marker->caption = ui::Label(caption, {}, theme::kStrong).MaxWidth(kCaptionWidth);
  return marker;
}

Ref<DirectionHint> BuildDirectionHint(ui::Parent parent) {
  const auto root = ui::Empty(parent, "Direction hint").Size(3 * kKeyPitch, 2 * kKeyPitch).ClickThrough().Hidden();
  const auto hint = root.Add<DirectionHint>();
  hint->root = root;
  const auto keys = ui::Layer(root, "Keys");
  hint->keyboardObject = keys;
  for (const Vec2& cell : {Vec2(0, 0.5f), Vec2(-1, -0.5f), Vec2(0, -0.5f), Vec2(1, -0.5f)}) {
    hint->arrows.Add(BuildKey(keys, cell * kKeyPitch));
  }
  // Under the keys, what the lit one does; with the gamepad the stick's prompt says it instead.
  const auto words = ui::Chip(keys, theme::kNight).Named("Caption").At(ui::Anchor::Center, {0, -kKeyPitch * 1.4f});
  hint->caption = ui::Text(words, theme::kStrong).Colored(theme::kCream).OneLine();
  hint->prompt = ui::Prompt(root, InputActionId::StickUp, theme::kLargeIcon).At(ui::Anchor::Center);
  return hint;
}

}  // namespace pebblor
