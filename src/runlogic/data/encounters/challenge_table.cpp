/*
 * Reads the challenges, makes repeating copies of them with fresh goals, and carries out what they
 * hold: condition, actions and reward die. Effects are linked while a row is read, so the effect
 * entries have to be loaded first. Instantiate also needs the goal table, to learn the kind of the
 * old goal and pick a new one.
 */
#include "runlogic/data/encounters/challenge_table.h"

#include "engine/core/error.h"
#include "engine/core/list.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/text.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/actions/effect_code.h"
#include "runlogic/data/encounters/effect_entry_table.h"
#include "runlogic/data/encounters/goal_table.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/data/rules/row_actions.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/run/inventories/dice_inventory.h"

namespace pebblor {

namespace {

/// Writes the amount of a random gift of coins into the description.
std::string FillDescription(std::string text, const List<Ref<EffectEntry>>& effects) {
  // The amount goes in before the text tokens are replaced, so FormatText sees the description as
  // it was written. It was drawn when the effect entry was read, so the text and the entry show
  // the same number.
  for (const auto& entry : effects) {
    if (entry->code == EffectCode::AddRandomCoins) text = FormatText(text, entry->amount);
  }
  return GameUtils::ReplaceTextTokens(text);
}

// Columns and fields go by different names, kWins for givesUpgradePoint for instance, so this list
// is the one place that pairs them.
void ReadFlags(const Record& record, ChallengeDefinition& challenge) {
  challenge.closesOthers = record.Checked(column::kMarksOthers);
  challenge.outsideChoice = record.Checked(column::kResets);
  challenge.completesTogether = record.Checked(column::kGrouped);
  challenge.keepsPanels = record.Checked(column::kFleeting);
  challenge.givesUpgradePoint = record.Checked(column::kWins);
  challenge.showsPanelB = record.Checked(column::kAdvancesAll);
  challenge.showsPanelA = record.Checked(column::kAdvancesNeighbours);
  challenge.altLayout = record.Checked(column::kAutomatic);
  challenge.extraFlag = record.Checked(column::kStays);
  challenge.repeats = record.Checked(column::kRepeats);
}

Ref<ChallengeDefinition> ReadChallenge(const Record& record) {
  const auto challenge = New<ChallengeDefinition>();
  challenge->id = record.Id();
  challenge->title = record.Title(Segments::Last);
  challenge->displayTitle = record.LocalFormulaText(column::kName, "");
  challenge->effects = record.Links(column::kEffects, EffectEntryTable::entries);
  // Needs the effects read just above, since the amount in the text comes from them.
  challenge->description = FillDescription(record.LocalText(column::kDescription), challenge->effects);
  challenge->goalId = record.FirstId(column::kGoal);
  // The field's initial 1 is passed as the fallback.
  challenge->goalValue = record.FormulaInt(column::kGoalValue, challenge->goalValue);
  challenge->extraText = record.OptionalLocalText(column::kExtraText);
  ReadFlags(record, *challenge);
  challenge->condition = record.LenientObject(column::kCondition, LogLevel::Warning);
  challenge->actions = record.LenientValue(column::kActions, LogLevel::Warning);
  return challenge;
}

}  // namespace

RowMap<ChallengeDefinition> ChallengeTable::challenges;

// Swaps the kind of goal and keeps its value: a pattern of value 3 is followed by a counter of
// value 3, and any other kind by a pattern. The copy's goalId is a real goal's, so a copy can
// serve as the next source.
Ref<ChallengeDefinition> ChallengeDefinition::Instantiate(Ref<ChallengeDefinition> source) {
  const bool wasPattern = GoalTable::goals.At(source->goalId)->kind == GoalKind::Pattern;
  const auto goal = GoalTable::PickRandom(wasPattern ? GoalKind::Counter : GoalKind::Pattern, source->goalValue);
  if (!goal) throw Error(fmt::format("No goal of value {} can follow \"{}\"", source->goalValue, source->goalId));

  const auto instance = New<ChallengeDefinition>();
  // All copies share this id, so it cannot tell one from another.
  instance->id = kInstanceId;
  instance->title = source->title;
  instance->displayTitle = source->displayTitle;
  instance->description = source->description;
  instance->goalId = goal->id;
  instance->goalValue = source->goalValue;
  // The list refers to the same entries as the source, which keeps the amount in the copied
  // description true. Apart from repeats, the flags are not carried over, nor are the condition,
  // actions, extra text and reward die.
  instance->effects = source->effects;
  instance->repeats = true;
  return instance;
}

Ref<EffectEntry> ChallengeDefinition::GetEntryByCode(EffectCode code) const {
  return effects.Find([&](const auto& entry) { return entry->code == code; });
}

bool ChallengeDefinition::IsConditionMet() const { return HoldsInRun(condition); }

void ChallengeDefinition::RunActions() const { ApplyRunAndEncounterActions(actions); }

// Clearing the reward after the die is made is what limits the offer to one; a further call does
// nothing until a new reward is set.
void ChallengeDefinition::OfferRewardDie() {
  if (!rewardDie) return;
  CommandQueue::offeredDie = DiceInventory::Instance()->CreateDie(rewardDie);
  rewardDie = nullptr;
}

void ChallengeTable::Load() { TableFile::Localized("challenges").Fill(challenges, ReadChallenge); }

}  // namespace pebblor
