#include "scenes/identity_prompt.h"

#include "engine/input/input.h"
#include "runlogic/ui/framework/widgets/text_entry_panel.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

constexpr Vec2 kCardOffset{0, -190};

/// Confirms the panel beside it at any key, click or gamepad button.
class ConfirmOnAnyPress final : public Component {
 public:
  void Update() override {
    if (Input::AnyDown()) GetComponent<TextEntryPanel>()->Confirm();
  }
};

}  // namespace

// The text tables are not loaded yet, so the captions stand here.
Ref<TextEntryPanel> BuildIdentityPrompt(Ref<Transform> parent) {
  const auto card = ui::Column(parent, "Start-up card").At(ui::Anchor::Center, kCardOffset);
  const auto prompt = card.Add<TextEntryPanel>();
  card.Add<ConfirmOnAnyPress>();
  // Filled in and hidden, so that the player has nothing to type.
  prompt->inputField = ui::TextInput(card).Hidden();
  prompt->inputField->SetText("Traveller");
  prompt->confirmButton = ui::PlainButton(card, "Wake the pebbles", ui::Look::Primary);
  ui::Text(card, theme::kCaption, "Press any key or button").Centered();
  return prompt;
}

}  // namespace pebblor
