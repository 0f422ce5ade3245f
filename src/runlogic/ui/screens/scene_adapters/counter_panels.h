#pragma once

#include <string>

#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class EncounterRecord;
class StageDefinition;
class GameObject;
class HoverCaption;
class KeywordLabel;
class LocalizedLabel;
class TextLabel;

/// Shows one number.
class CountLabelPanel final : public UiPanel {
 public:
  void Reset() { SetValue(0); }
  void SetValue(int value);

  Ref<TextLabel> label;
  /// Where the number's chip holds only a few figures, a number past them shows in thousands or millions, "250k" or
  /// "99M", rather than running out of the chip.
  bool inFewFigures = false;
};

/// Shows one number against another, as "2/3", or in the words of a text with two places for them.
class RatioLabel final : public UiPanel {
 public:
  void SetValues(int value, int total);

  Ref<TextLabel> label;
  /// A text whose "{0}" and "{1}" take the two numbers; none shows them as a fraction.
  std::string_view formatKey;
};

/// Shows the points that the profile has to spend on perks.
class ProfileCounterLabel final : public UiPanel {
 public:
  void Refresh();
  void RefreshIfLoaded();

  Ref<TextLabel> label;
  /// The number last shown.
  int shown = 0;
};

/// The title and the text of an encounter.
class TwoLabelPanel final : public UiPanel {
 public:
  /// Over the text of a fight that is one of several at its stop: which of them it is.
  static constexpr std::string_view kChainStepKey = "EncounterChainStep";

  void Show(Ref<EncounterRecord> record);
  /// The stage's rule follows the encounter's text, so that the marks it sets on the board are explained; none takes
  /// it away.
  void ShowStage(Ref<StageDefinition> stage);
  void Clear();
  /// Shows or hides the tips on the words and symbols of the text, as the pointer on it does.
  void ExplainTerms(bool shown);

  Ref<TextLabel> titleLabel;
  /// A rule text, whose symbols (the dot of an item of any kind, the mark of a seal) bring their tips along.
  Ref<KeywordLabel> textLabel;

 private:
  std::string encounterText;
};

/// The face of the end-turn prop: the turn's number and, once it has one, the price of ending it.
class EncounterCounterPanel final : public UiPanel {
 public:
  static constexpr std::string_view kTurnKey = "TurnNumber";
  /// Beside the price of a turn that costs more coins than the party holds.
  static constexpr std::string_view kEndsRunKey = "TurnCostEndsRun";
  /// What the pointer on the button is told: the turns of a fight with a limit have a price from the limit on, and
  /// those of one without cost nothing, as a lesson's fight, though the lessons speak of the price.
  static constexpr std::string_view kLimitNoteKey = "EndTurnLimitNote";
  static constexpr std::string_view kNoLimitNoteKey = "EndTurnNoLimitNote";

  void SetCount(int turn);
  void Refresh();
  void ShowBonusLabel();
  /// Replaces the price by the notice that the turn is the last.
  void ShowAlternative();

  Ref<LocalizedLabel> countLabel;
  Ref<TextLabel> bonusLabel;
  Ref<GameObject> alternativeObject;
  /// Says that the run ends with the turn, beside the button: within it, beside its name, those words had no room.
  Ref<GameObject> runEndsObject;
  /// Optional.
  Ref<HoverCaption> limitNote;

 private:
  void ShowCost(bool shown);

  bool bonusShown = false;
};

}  // namespace pebblor
