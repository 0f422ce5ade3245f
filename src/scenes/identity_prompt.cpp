#include "scenes/identity_prompt.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/save/settings_data.h"
#include "runlogic/ui/framework/widgets/text_entry_panel.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

constexpr Vec2 kCardOffset{0, -190};
/// As long as the start-up's pebbles take to hop in when nobody is asked.
constexpr float kWakeSeconds = 1;
constexpr std::string_view kCaptionKey = "StartUpCaption";
/// Where the interface's texts cannot be read, the tables' loading that follows says why; the card reads this.
constexpr char kCaptionBeforeTexts[] = "Waking the pebbles";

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

/// The tables are read only once this card is confirmed; the interface's few texts are read now already, in the
/// language of the settings (on a first start, the system's), so that the caption reads as every later screen does.
std::string CaptionInChosenLanguage() {
  GameManager::Instance()->languageIndex = SaveManager::LoadSettings()->languageIndex;
  try {
    UiTextTable::LoadTexts();
  } catch (const Error& error) {
    Log::Warning("The start-up card is worded without the interface texts: {}", error.what());
  }
  const Ref<UiText> words = UiTextTable::Get(kCaptionKey);
  return words ? words->text : kCaptionBeforeTexts;
}

}  // namespace

// The button is never seen, so its caption needs no translation.
Ref<TextEntryPanel> BuildIdentityPrompt(Ref<Transform> parent) {
  const auto card = ui::Column(parent, "Start-up card").At(ui::Anchor::Center, kCardOffset);
  const auto prompt = card.Add<TextEntryPanel>();
  card.Add<ConfirmWhenAwake>();
  // Filled in and hidden, so that the player has nothing to type, nor anything to press.
  prompt->inputField = ui::TextInput(card).Hidden();
  prompt->inputField->SetText("Traveller");
  prompt->confirmButton = ui::PlainButton(card, "Wake the pebbles", ui::Look::Primary).Hidden();
  ui::Text(card, theme::kCaption, CaptionInChosenLanguage()).Centered();
  return prompt;
}

}  // namespace pebblor
