#include "scenes/identity_prompt.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "runlogic/ui/framework/widgets/text_entry_panel.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

constexpr Vec2 kCardOffset{0, -190};
/// As long as the start-up's pebbles take to hop in when nobody is asked.
constexpr float kWakeSeconds = 1;

/// Confirms the panel beside it once the pebbles are awake, or sooner at any key, click or gamepad button. The title
/// that follows waits for a press of its own, and a second screen that waits for one would only be in the way.
class ConfirmWhenAwake final : public Component {
 public:
  void Update() override {
    awakeFor += Time::UnscaledDeltaTime();
    if (awakeFor >= kWakeSeconds || Input::AnyDown()) GetComponent<TextEntryPanel>()->Confirm();
  }

 private:
  float awakeFor = 0;
};

}  // namespace

// The text tables are not loaded yet, so the captions stand here.
Ref<TextEntryPanel> BuildIdentityPrompt(Ref<Transform> parent) {
  const auto card = ui::Column(parent, "Start-up card").At(ui::Anchor::Center, kCardOffset);
  const auto prompt = card.Add<TextEntryPanel>();
  card.Add<ConfirmWhenAwake>();
  // Filled in and hidden, so that the player has nothing to type, nor anything to press.
  prompt->inputField = ui::TextInput(card).Hidden();
  prompt->inputField->SetText("Traveller");
  prompt->confirmButton = ui::PlainButton(card, "Wake the pebbles", ui::Look::Primary).Hidden();
  ui::Text(card, theme::kCaption, "Waking the pebbles").Centered();
  return prompt;
}

}  // namespace pebblor
