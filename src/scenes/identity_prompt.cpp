#include "scenes/identity_prompt.h"

#include "runlogic/ui/framework/widgets/text_entry_panel.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

constexpr float kPromptWidth = 640;

}  // namespace

// The text tables are not loaded yet, so the captions stand here.
Ref<TextEntryPanel> BuildIdentityPrompt(Ref<Transform> parent) {
  const auto card = ui::Panel(parent, "Identity prompt").Width(kPromptWidth).At(ui::Anchor::Center);
  const auto prompt = card.Add<TextEntryPanel>();
  ui::Text(card, theme::kHeading).Centered()->SetText("What shall the pebbles call you?");
  prompt->inputField = ui::TextInput(card, "Your name");
  // Filled in, so that one press is enough, also without a keyboard.
  prompt->inputField->SetText("Traveller");
  prompt->confirmButton = ui::PlainButton(card, "Let's roll", ui::Look::Primary);
  prompt->inputField->onSubmit.Add({prompt, [panel = prompt.Get()](const std::string&) { panel->Confirm(); }});
  return prompt;
}

}  // namespace pebblor
