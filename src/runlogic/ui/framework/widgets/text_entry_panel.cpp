/*
 * Hands the confirmed text to the callback from Init and then hides the panel.
 */
#include "runlogic/ui/framework/widgets/text_entry_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

namespace pebblor {

void TextEntryPanel::Init(TextSubmittedHandler callback) {
  submitted = callback;
  confirmButton->onClick.Add({this, &TextEntryPanel::Confirm});
}

void TextEntryPanel::Confirm() {
  const std::string text = inputField->GetText();
  if (text.empty()) return;
  // The callback runs while the panel is still active; the panel is hidden after it returns.
  submitted(text);
  SetActiveIfChanged(false);
}

}  // namespace pebblor
