/*
 * Shows a caption bubble when the pointer enters a control and puts it away when the pointer
 * leaves. Entering, or `Say`, only fills and activates the bubble and clears `placed`; the next
 * `LateUpdate` finds it a place and then decides whether it has to wait. `keptAway` tells a bubble
 * hidden for such a wait from one that is simply put away. The overlap tests measure the bubble in
 * screen space where it stands at that moment, so it must be moved before it is tested.
 */
#include "runlogic/ui/framework/widgets/hover_caption.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/text_label.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/ui/framework/tutorial_panels.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/dice/speech_bubble.h"

namespace pebblor {
namespace {

/// In pixels of a screen 1080 high: enough of a stop round its middle to tell what it is.
constexpr float kStopReach = 35;
constexpr float kLaidOutHeight = 1080;
/// How far a line's letters reach above and below its baseline, in ems: the tall letters, and the tails.
constexpr float kLetterTop = 0.8f;
constexpr float kLetterTail = 0.25f;

/// Whether nothing above the element fades it out.
bool IsInSight(Ref<Transform> element) {
  for (Ref<Transform> each = element; each; each = each->Parent()) {
    const auto group = each->GetComponent<CanvasGroup>();
    // Any alpha below 1 counts as faded, the element's own group included.
    if (group && group->GetAlpha() < 1) return false;
  }
  return true;
}

/// Where an element stands on the screen, as its lowest and its highest corner.
std::pair<Vec2, Vec2> ScreenCornersOf(const RectTransform& frame) {
  const Rect rect = frame.GetRect();
  const Vec2 corner = frame.LocalToScreen(rect.Min());
  const Vec2 opposite = frame.LocalToScreen(rect.Max());
  // A mirrored or turned frame can swap the two corners, so they are sorted on each axis; the
  // overlap tests rely on low before high.
  return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

float ShareBefore(Align align) { return align == Align::Center ? 0.5f : align == Align::End ? 1.0f : 0.0f; }

/// Where the letters of each line of a text stand on the screen: a label's rectangle often reaches far past its
/// lines, as a centred title's across its whole column.
List<std::pair<Vec2, Vec2>> LettersOf(TextLabel& words, const RectTransform& frame) {
  List<std::pair<Vec2, Vec2>> lines;
  const TextLayout& layout = words.Lines();
  const Rect rect = frame.GetRect();
  const float top = rect.YMax() - (rect.height - layout.size.y) * ShareBefore(words.alignY);
  const float em = words.GetStyle().size * layout.scale;
  for (const TextLayout::Line& line : layout.lines) {
    const float left = rect.x + (rect.width - line.width) * ShareBefore(words.alignX);
    // Line baselines are measured downwards from the top of the text, while the rectangle's
    // heights grow upwards.
    const float baseline = top - line.baseline;
    const Vec2 corner = frame.LocalToScreen({left, baseline - kLetterTail * em});
    const Vec2 opposite = frame.LocalToScreen({left + line.width, baseline + kLetterTop * em});
    lines.Add({glm::min(corner, opposite), glm::max(corner, opposite)});
  }
  return lines;
}

}  // namespace

void HoverCaption::Start() { bubble->SetActive(false); }

void HoverCaption::OnPointerEnter(PointerEvent&) {
  // A control may have nothing to say for now, and an empty bubble would read as a fault.
  if (key.empty() || MarkedByALesson()) return;
  label->SetKey(key);
  bubble->SetActive(true);
  // Asks `LateUpdate` for a new search, since what is on the screen may have changed since the
  // last showing.
  placed = false;
  pointed(true);
}

void HoverCaption::OnPointerExit(PointerEvent&) {
  // Without this, `LateUpdate` would bring a waiting bubble back after the pointer has gone.
  keptAway = false;
  // Read before the bubble is switched off, because `IsShowing` looks at that very switch.
  const bool wasShowing = IsShowing();
  bubble->SetActive(false);
  if (wasShowing) pointed(false);
}

void HoverCaption::Say(std::string_view otherKey) {
  keptAway = false;
  label->SetKey(otherKey);
  bubble->SetActive(true);
  placed = false;
}

void HoverCaption::Hide() {
  keptAway = false;
  bubble->SetActive(false);
}

bool HoverCaption::IsShowing() const { return bubble->ActiveSelf(); }

void HoverCaption::LateUpdate() {
  if (keptAway) {
    // The words come back where they stood once the message beside them has been put away.
    if (MarkedByALesson()) {
      // Ends the wait for good: the words return only with the next pointer entry or `Say`.
      keptAway = false;
    } else if (!MustWait()) {
      keptAway = false;
      bubble->SetActive(true);
    }
    return;
  }
  if (!IsShowing()) return;
  if (MarkedByALesson()) {
    Hide();
    return;
  }
  // Comes before `MustWait`, which would otherwise judge the place left from the last showing.
  if (!placed) FindPlace();
  if (MustWait()) {
    // Not done through `Hide`, which also clears `keptAway` and so would end the wait.
    bubble->SetActive(false);
    keptAway = true;
  }
}

// Each pass drops one demand: first the uncut words, then the stops. If the first of two places
// cuts a word and the second hides a stop, the first pass refuses both and the second pass takes
// the first place.
void HoverCaption::FindPlace() {
  // Set before the search, so that these scene-wide tests run once for each showing and not every
  // frame.
  placed = true;
  if (places.IsEmpty()) return;
  for (const Place& place : places) {
    MoveTo(place);
    if (!HidesAStopInUse() && !LiesOverAMessage() && !CutsSomeWords()) return;
  }
  for (const Place& place : places) {
    MoveTo(place);
    if (!HidesAStopInUse() && !LiesOverAMessage()) return;
  }
  for (const Place& place : places) {
    MoveTo(place);
    if (!LiesOverAMessage()) return;
  }
  // Every place lies over a message here, so the `MustWait` that follows in `LateUpdate` hides the
  // bubble until the message goes.
  MoveTo(places.First());
}

bool HoverCaption::CutsSomeWords() const {
  const Ref<Transform> own = bubble->GetTransform();
  const auto [low, high] = ScreenCornersOf(*own.As<RectTransform>());
  for (const Ref<TextLabel>& words : FindObjectsOfType<TextLabel>()) {
    const Ref<Transform> place = words->GetTransform();
    if (words->GetText().empty() || !words->GetGameObject()->ActiveInHierarchy() || place->IsChildOf(own)) continue;
    if (!IsInSight(place)) continue;
    const Ref<Canvas> canvas = words->GetComponentInParent<Canvas>();
    if (!canvas || !canvas->IsScreenSpace()) continue;
    for (const auto& [from, to] : LettersOf(*words, *place.As<RectTransform>())) {
      const bool overlaps = from.x < high.x && low.x < to.x && from.y < high.y && low.y < to.y;
      const bool within = from.x >= low.x && to.x <= high.x && from.y >= low.y && to.y <= high.y;
      // A line wholly covered does not count. With the bubble from x 100 to 300, and heights that
      // fit, a line from 250 to 400 is cut, while one from 150 to 250 is not.
      if (overlaps && !within) return true;
    }
  }
  return false;
}

bool HoverCaption::LiesOverAMessage() const {
  const auto [low, high] = ScreenCornersOf(*bubble->GetTransform().As<RectTransform>());
  for (const Ref<TutorialMessagePanel>& message : FindObjectsOfType<TutorialMessagePanel>()) {
    if (!message->GetGameObject()->ActiveInHierarchy()) continue;
    const auto [from, to] = ScreenCornersOf(*RectTransform::Of(message));
    if (from.x < high.x && low.x < to.x && from.y < high.y && low.y < to.y) return true;
  }
  return false;
}

bool HoverCaption::MeetsADiesWords() const {
  const auto [low, high] = ScreenCornersOf(*bubble->GetTransform().As<RectTransform>());
  for (const Ref<SpeechBubble>& speech : FindObjectsOfType<SpeechBubble>()) {
    if (!speech->label || !speech->label->GetGameObject()->ActiveInHierarchy()) continue;
    const auto [from, to] = ScreenCornersOf(*speech->label->GetRectTransform());
    if (from.x < high.x && low.x < to.x && from.y < high.y && low.y < to.y) return true;
  }
  return false;
}

void HoverCaption::MoveTo(const Place& place) {
  const auto frame = bubble->GetTransform().As<RectTransform>();
  // Kept from the first move, before a place's width overwrites it. With an own width of 200, a
  // place of 320 followed by one of 0 gives 320, then 200 again.
  if (ownWidth <= 0) ownWidth = frame->GivenSize().x;
  frame->SetAnchors(place.anchor);
  frame->SetPivot(place.pivot);
  frame->SetAnchoredPosition(place.offset);
  // A height of nought lets the words, wrapped at the width, decide it.
  frame->SetSizeDelta({place.width > 0 ? place.width : ownWidth, 0});
  // The callers measure the bubble straight after the move, so its new height must be settled now.
  Layout::Rebuild(frame);
}

bool HoverCaption::MarkedByALesson() const {
  for (const Ref<WorldMarker>& marker : FindObjectsOfType<WorldMarker>()) {
    const bool arrowOut = marker->arrow && marker->arrow->GetGameObject()->ActiveInHierarchy();
    if (arrowOut && marker->Marks(GetGameObject())) return true;
  }
  return false;
}

bool HoverCaption::HidesAStopInUse() const {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return false;
  const auto [low, high] = ScreenCornersOf(*bubble->GetTransform().As<RectTransform>());
  // Scales the reach to the real screen: at a height of 2160 it is 35 * 2160 / 1080 = 70 pixels.
  const float reach = kStopReach * static_cast<float>(Screen::Height()) / kLaidOutHeight;
  for (const Ref<RunMapNode>& stop : FindObjectsOfType<RunMapNode>()) {
    if (!(stop->isCurrent || stop->isReachable) || !stop->GetGameObject()->ActiveInHierarchy()) continue;
    const Vec3 place = camera->WorldToScreenPoint(stop->GetTransform()->Position());
    // A point behind the camera still projects to some x and y, which could seem to lie under the
    // bubble.
    if (place.z <= 0) continue;
    if (place.x + reach > low.x && place.x - reach < high.x && place.y + reach > low.y && place.y - reach < high.y) {
      return true;
    }
  }
  return false;
}

}  // namespace pebblor
