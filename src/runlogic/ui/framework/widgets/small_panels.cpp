/*
 * Wraps engine toggles, typewriters and canvas groups in small panels that share no state with one
 * another.
 */
#include "runlogic/ui/framework/widgets/small_panels.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/text_label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/typewriter.h"

namespace pebblor {

void UiToggle::Bind() { toggle->onValueChanged.Add({this, &UiToggle::RaiseChanged}); }
void UiToggle::SetValue(bool on) { toggle->SetOn(on); }
void UiToggle::SetValueWithoutNotify(bool on) { toggle->SetOnWithoutNotify(on); }

void TypewriterLabel::SetText(std::string newText) {
  if (!typewriter) return text->SetText(std::move(newText));
  text->SetText("");
  typewriter->ShowText(std::move(newText));
}

void TypewriterText::Clear() {
  typewriter->StopShowing();
  typewriter->SetHiddenText("");
}

void TypewriterText::Type(std::string text, Callback<void()> onFinished) {
  typewriter->StopShowing();
  // The old listeners go before the new text starts, so that the callback of a text that was cut
  // short is not called when this one is finished.
  typewriter->onTextShown.Clear();
  typewriter->SetHiddenText(std::move(text));
  typewriter->StartShowing();
  if (onFinished) typewriter->onTextShown.Add(onFinished);
}

void CanvasGroupAlpha::SetAlpha(float newAlpha) {
  // The value is kept because OnEnable applies it again, which also reaches groups put into the
  // list since the last call.
  alpha = newAlpha;
  Apply();
}

void CanvasGroupAlpha::Apply() {
  for (const auto& group : canvasGroups) {
    if (group) group->SetAlpha(alpha);
  }
}

}  // namespace pebblor
