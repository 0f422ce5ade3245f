/*
 * Keeps flags for hovering, pressing and focus, and eases the look towards what they call for. The
 * pointer handlers just set flags; Update then has ShowState move the tint and the emphasis part
 * of the way.
 */
#include "engine/ui/selectable.h"

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"

namespace pebblor {
namespace {

constexpr Color kHighlightedTint{1.04f, 1.04f, 1.06f};
constexpr Color kPressedTint{0.9f, 0.88f, 0.88f};
constexpr Color kDisabledTint{0.9f, 0.9f, 0.94f};
/// How quickly the look follows the state, per second.
constexpr float kResponse = 22;
constexpr float kMostSwelling = 0.1f;

}  // namespace

bool Selectable::IsInteractable() const {
  for (auto element = RectTransform::Of(this); element; element = element->Parent().As<RectTransform>()) {
    // A disabled group bars nothing; a single enabled one that is not interactable bars the
    // control.
    const CanvasGroup* group = element->GetRoles().canvasGroup;
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable;
}

void Selectable::OnPointerEnter(PointerEvent&) { hovered = true; }

void Selectable::OnPointerExit(PointerEvent&) { hovered = false; }

void Selectable::OnPointerDown(PointerEvent& event) {
  if (event.IsLeft()) pressed = true;
}

void Selectable::OnPointerUp(PointerEvent& event) {
  if (event.IsLeft()) pressed = false;
}

// The exponential makes the pace independent of the frame rate: a frame of 1/60 s covers about 31%
// of what is left, as do two of 1/120 s together.
void Selectable::Update() { ShowState(1 - std::exp(-kResponse * Time::UnscaledDeltaTime())); }

void Selectable::OnDisable() {
  hovered = pressed = selected = false;
  // A blend of 1 puts the look at rest at once.
  ShowState(1);
}

void Selectable::ShowState(float blend) {
  const bool lively = (pressed || IsHighlighted()) && IsInteractable();
  if (targetGraphic) {
    const Color resting = interactable ? Color::kWhite : kDisabledTint;
    targetGraphic->tint = Lerp(targetGraphic->tint,
                               !lively   ? resting
                               : pressed ? kPressedTint
                                         : kHighlightedTint,
                               blend);
  }
  if (const Ref<RectTransform> element = RectTransform::Of(this)) {
    // A pressed control never shrinks below its resting size, or a press at its edge would slip off it.
    const float longerSide = std::max({element->Size().x, element->Size().y, 1.0f});
    // With a swell of 8, a control 200 long grows by 4%, or 1% while pressed; one 40 long would
    // grow by 20% and is held to 10%.
    const float swelling = lively ? std::min(swell / longerSide, kMostSwelling) * (pressed ? 0.25f : 1) : 0;
    element->SetEmphasis(Lerp(element->Emphasis(), 1 + swelling, blend));
  }
}

}  // namespace pebblor
