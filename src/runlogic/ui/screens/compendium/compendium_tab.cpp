/*
 * Holds what the compendium's tabs share: button binding with a click sound, text and save lookup,
 * the fading of marks, and the steering between a list of entries and a row of dice. The steering
 * keeps no state of its own; it changes the caller's active group through a reference, and its
 * result tells whether the input was used.
 */
#include "runlogic/ui/screens/compendium/compendium_tab.h"

#include "engine/ui/canvas_group.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/ui_button.h"

namespace pebblor {
namespace {

/// How much of a quiet mark shows.
constexpr float kQuietMarkAlpha = 0.35f;

}  // namespace

void PlayCompendiumClick(float volume) { PlayEffect(sounds::kClick, volume); }

void BindCompendiumButton(Ref<UiButton> button, Callback<void()> action, float clickVolume) {
  button->SetClickHandler(action);
  // The volume is captured by value, because the button runs this after the call has returned.
  button->AddClickHandler(Unowned([clickVolume] { PlayCompendiumClick(clickVolume); }));
}

Ref<SaveData> CompendiumSave() { return GameManager::Instance()->currentSave; }

std::string CompendiumText(std::string_view key) {
  const auto row = UiTextTable::Get(key);
  return row ? row->text : std::string();
}

void QuietenMark(Ref<CanvasGroup> fader, bool quiet) {
  if (fader) fader->SetAlpha(quiet ? kQuietMarkAlpha : 1);
}

bool SteerEntriesAndDice(InputActionId id, Ref<SelectionGroup>& activeGroup, Ref<SelectionGroup> entryGroup,
                         Ref<SelectionGroup> diceGroup, bool entriesInColumns, Callback<void()> backToEntries) {
  const bool onDice = activeGroup == diceGroup;
  switch (id) {
    case InputActionId::Up:
    case InputActionId::Down:
      if (onDice) return false;
      activeGroup->Navigate(DirectionOf(id));
      return true;
    case InputActionId::Left:
    case InputActionId::Right:
      if (!onDice && !entriesInColumns) return false;
      activeGroup->Navigate(DirectionOf(id));
      return true;
    case InputActionId::Submit: activeGroup->Submit(true); return true;
    case InputActionId::Cancel:
      if (!onDice) return false;
      // Clearing comes before the switch, since activeGroup is a reference and would afterwards
      // name the entries, leaving the dice marked. The callback comes last, so it already finds
      // the entries active.
      activeGroup->ClearSelection();
      activeGroup = entryGroup;
      backToEntries();
      return true;
    default: return false;
  }
}

void CompendiumTab::SetBackHandler(Callback<void()> action) {
  BindCompendiumButton(backButton, action, kBackClickVolume);
}

// CancelStaysInTab is read at the time of the call, so the prompt has to be refreshed whenever its
// answer changes.
void CompendiumTab::RefreshBackPrompt() {
  if (backPrompt) backPrompt->SetIconEnabled(!CancelStaysInTab());
}

void CompendiumTab::LabelBackButton() { backButton->SetLabelKey(compendium_texts::kBack); }

}  // namespace pebblor
