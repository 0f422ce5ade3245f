/*
 * Turns numbers and encounter texts into label text. The encounter's text is stored apart from the
 * stage's rule, so the rule can change without the record being read again. The end-turn face
 * takes its price from the encounter controller and compares it with the run's coins.
 */
#include "runlogic/ui/screens/scene_adapters/counter_panels.h"

#include <string>

#include "engine/core/coroutine.h"
#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/encounters/stage_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/stages/stage.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/ui/framework/widgets/hover_caption.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/localized_label.h"

namespace pebblor {

namespace {

/// The most that a chip of few figures shows in full.
constexpr int kMostInFull = 99999;
constexpr int kThousand = 1000;
constexpr int kMillion = 1000 * kThousand;

// Rounds down by integer division: 99999 stays "99999", 100000 becomes "100k", 999999 becomes
// "999k" and 1000000 becomes "1M". Negative numbers are always written in full.
std::string InFewFigures(int value) {
  if (value <= kMostInFull) return std::to_string(value);
  if (value < kMillion) return std::to_string(value / kThousand) + "k";
  return std::to_string(value / kMillion) + "M";
}

}  // namespace

void CountLabelPanel::SetValue(int value) {
  label->SetText(inFewFigures ? InFewFigures(value) : std::to_string(value));
}

void RatioLabel::SetValues(int value, int total) {
  // A key without a row falls back to the fraction, as no key does. The format is known only at
  // run time, so a malformed text throws from `fmt` instead of failing the build.
  const Ref<UiText> format = formatKey.empty() ? nullptr : UiTextTable::Get(formatKey);
  label->SetText(format ? fmt::format(fmt::runtime(format->text), value, total) : fmt::format("{}/{}", value, total));
}

void ProfileCounterLabel::Refresh() {
  const Ref<SaveData> save = GameManager::Instance()->currentSave;
  // Without a save both the label and `shown` stay as they were. `CounterFadeAdapter` subtracts
  // `shown` before and after this call to find the change, which is then 0.
  if (!save) return;
  shown = save->metaPoints;
  label->SetText(std::to_string(shown));
}

void ProfileCounterLabel::RefreshIfLoaded() { Refresh(); }

void TwoLabelPanel::Show(Ref<EncounterRecord> record) {
  titleLabel->SetText(record->definition->title);
  // Taken afresh from the definition, so the chain line put before it below does not pile up when
  // the same record is shown twice. The text label itself is written by `ShowStage`.
  encounterText = record->definition->text;
  // A stop that holds more than one fight says so, or the win of the first would lead into the next unannounced.
  if (record->chainLength > 1) {
    if (const auto line = UiTextTable::Get(kChainStepKey)) {
      encounterText = FormatText(line->text, record->chainStep, record->chainLength) + "\n" + encounterText;
    }
  }
  const Ref<EncounterController> encounter = EncounterController::Instance();
  ShowStage(encounter->stage ? encounter->stage->definition : nullptr);
}

void TwoLabelPanel::ShowStage(Ref<StageDefinition> stage) {
  // `encounterText` is only read here, so a new stage's rule replaces the last one instead of
  // following it.
  if (!stage || stage->text.empty()) return textLabel->SetText(encounterText);
  textLabel->SetText(encounterText + "\n" + stage->text);
}

void TwoLabelPanel::ExplainTerms(bool shown) { textLabel->NotifyShown(shown); }

void TwoLabelPanel::Clear() {
  titleLabel->SetText({});
  textLabel->SetText({});
  // Cleared as well, or a later `ShowStage` would bring the old encounter's text back.
  encounterText.clear();
}

void EncounterCounterPanel::SetCount(int turn) {
  const Ref<EncounterController> encounter = EncounterController::Instance();
  countLabel->SetKeyFormat(kTurnKey, turn);
  if (limitNote) limitNote->key = std::string(encounter->turnLimitEnabled ? kLimitNoteKey : kNoLimitNoteKey);
  // A base cost of 1 or more shows the price from the first turn. With a base of 0 it waits for
  // the turn limit, and an aborted run then shows none.
  ShowCost(encounter->turnCostBase >= 1 || (encounter->IsTurnLimitReached() && !RunManager::Instance()->isAborted));
}

void EncounterCounterPanel::Refresh() {
  // Works the price out again while it is up. It can bring the price up but never takes it away;
  // only `SetCount` does that.
  if (bonusShown || EncounterController::Instance()->turnCostBase >= 1) ShowCost(true);
}

void EncounterCounterPanel::ShowCost(bool shown) {
  bonusShown = shown;
  bonusLabel->GetGameObject()->SetActive(shown);
  // The comparison with the coins below is strict: a cost of 5 with 5 coins held can be paid and
  // gives no warning, while 4 coins do.
  const int cost = shown ? EncounterController::Instance()->ComputeTurnCost(false) : 0;
  // A price beyond the coins held ends the run with the turn: the button says so before it is pressed.
  if (runEndsObject) runEndsObject->SetActive(shown && cost > RunManager::Instance()->coins);
  if (shown) bonusLabel->SetText(fmt::format("-{} <icon=coin>", cost));
}

void EncounterCounterPanel::ShowBonusLabel() {
  // Switches the label itself, whereas `ShowCost` switches its object, so the price is seen only
  // when both are on.
  bonusLabel->SetEnabled(true);
  alternativeObject->SetActive(false);
}

void EncounterCounterPanel::ShowAlternative() {
  bonusLabel->SetEnabled(false);
  alternativeObject->SetActive(true);
}

}  // namespace pebblor
