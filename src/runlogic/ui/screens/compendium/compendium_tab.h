#pragma once

#include <string_view>

#include "runlogic/framework/ui_screen.h"

namespace pebblor {

class CanvasGroup;
class GamepadPrompt;
class CatalogueIconCell;
class KeywordTooltipStack;
class SaveData;
class SelectionGroup;
class UiButton;

namespace compendium_texts {
/// The caption of every tab's back button and of the index's close button.
inline constexpr std::string_view kBack = "CompendiumBack";
/// Stands for the name of anything that the player has not found yet.
inline constexpr std::string_view kUnknownName = "CompendiumUnknownName";
}  // namespace compendium_texts

/// Plays the click of the compendium's buttons.
void PlayCompendiumClick(float volume);
/// Makes the action the button's only one, followed by the click.
void BindCompendiumButton(Ref<UiButton> button, Callback<void()> action, float clickVolume);
/// The save that the compendium shows.
Ref<SaveData> CompendiumSave();
/// The text of an interface key, or nothing when there is none.
std::string CompendiumText(std::string_view key);
/// Fades the mark of the row that a tab shows while the focus is on something else, so that only the focus looks
/// marked and the shown row still stands out. Without a fader the mark stays as it is.
void QuietenMark(Ref<CanvasGroup> fader, bool quiet);

/// Steers a tab that lists entries beside the dice of the one it shows, for a pressed input. The entries take Up and
/// Down, and Left and Right too where they stand in columns; the dice take Left and Right. Submit presses what has the
/// focus, and Cancel hands the focus from the dice back to the entries and then calls `backToEntries`. False for an
/// input the tab leaves to the menu.
bool SteerEntriesAndDice(InputActionId id, Ref<SelectionGroup>& activeGroup, Ref<SelectionGroup> entryGroup,
                         Ref<SelectionGroup> diceGroup, bool entriesInColumns, Callback<void()> backToEntries);

/// One page of the compendium. The menu builds it once, gives it its back action and, where it has use for them, the
/// tooltips and the jump to a die in the dice tab.
class CompendiumTab : public UiScreen {
 public:
  /// The back buttons click a little louder than the index's.
  static constexpr float kBackClickVolume = 0.7f;

  virtual void Init() = 0;
  void SetBackHandler(Callback<void()> action);
  virtual void SetTooltipStack(Ref<KeywordTooltipStack> /*stack*/) {}
  virtual void SetDieJumpHandler(Callback<void(Ref<CatalogueIconCell>)> /*action*/) {}

  void OnShown() override { SetActiveIfChanged(true); }
  void Hide() override { SetActiveIfChanged(false); }
  bool BlocksInput() const override { return true; }

  /// Whether the pad's cancel steps out of a part of the tab, such as its section list, rather than leaving it.
  virtual bool CancelStaysInTab() const { return false; }
  /// Shows the back button's prompt only while the pad's cancel presses the button.
  void RefreshBackPrompt();

  Ref<UiButton> backButton;
  Ref<GamepadPrompt> backPrompt;

 protected:
  void LabelBackButton();
};

}  // namespace pebblor
