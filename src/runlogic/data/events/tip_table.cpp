/*
 * Reads the tips and decides which of them may be given now, which have become pointless, and what
 * they say. The conditions of a row are tested against three sources: the run's variables, the
 * caller's context and the profile's strings. Whether a tip is pending or shown is kept in the
 * current save under its tipId, so marking one row as shown also rules out the other rows of that
 * tip. The linked tables must be loaded before the tips, since links are resolved while a row is
 * read.
 */
#include "runlogic/data/events/tip_table.h"

#include "engine/core/korean_particles.h"
#include "engine/core/list.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/text.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/events/story_event_table.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/data/rules/condition_evaluator.h"
#include "runlogic/data/rules/row_actions.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/tip_records.h"

namespace pebblor {

namespace {

Ref<SaveData> CurrentSave() { return GameManager::Instance()->currentSave; }

Ref<TipDefinition> ReadTip(const Record& record) {
  const auto tip = New<TipDefinition>();
  tip->id = record.Id();
  // Parsed reports an unknown name under the column read last, so the option has to be read
  // directly before it. Such a name gives None.
  tip->tipId = record.Parsed(record.Option(column::kTip), EnumNamed<TipId>);
  tip->characterOffer = record.Link(column::kOffer, CharacterTable::offers);
  tip->storyPool = record.Link(column::kStory, StoryEventTable::pools);
  tip->encounter = record.Link(column::kEncounter, EncounterTable::definitions);
  tip->tutorialText = record.Link(column::kLine, DialogueTable::tutorialTexts);
  tip->condition = record.EmbeddedObject(column::kCondition);
  tip->actions = record.EmbeddedValue(column::kActions);
  tip->order = record.Int(column::kOrder);
  tip->shownByActions = record.Checked(column::kShownByActions);
  tip->dismissCondition = record.EmbeddedObject(column::kDismiss);
  tip->contextCondition = record.EmbeddedObject(column::kContext);
  return tip;
}

}  // namespace

RowMap<TipDefinition> TipTable::tips;

bool TipDefinition::IsPending() const { return CurrentSave()->tips->IsPending(tipId); }

bool TipDefinition::WasShown() const { return CurrentSave()->tips->WasShown(tipId); }

void TipDefinition::MarkShown() const { CurrentSave()->tips->MarkShown(tipId); }

bool TipDefinition::IsCandidate(const Context* context) const {
  if (condition.IsNull() || WasShown()) return false;
  Log::Debug("Tip {}: {}", id, condition.Dump());
  const ConditionEvaluator holds(
      [](const std::string& name) { return RunManager::Instance()->GetVariableOrDefault(name); });
  return holds(condition) && (context ? MatchesContext(*context) : contextCondition.IsNull());
}

// Names are looked up in the caller's context here, not in the run. A row without a context
// condition gives false, which keeps general tips out when a context is passed.
bool TipDefinition::MatchesContext(const Context& context) const {
  return !contextCondition.IsNull() && ConditionEvaluator(context)(contextCondition);
}

bool TipDefinition::IsDismissed() const {
  if (dismissCondition.IsNull() || WasShown() || !IsPending()) return false;
  Log::Debug("Tip {} is pending on {}", id, condition.Dump());
  const ConditionEvaluator holds([](const std::string& name) { return CurrentSave()->GetProfileValue(name); });
  return holds(dismissCondition);
}

void TipDefinition::RunActions() const {
  // Without actions the tip is not marked either, even with shownByActions set.
  if (!HasContent(actions)) return;
  ApplyRunActions(actions);
  if (shownByActions) MarkShown();
}

std::string TipDefinition::SpokenText() const {
  if (!tutorialText) return {};
  const std::string& text = tutorialText->text;
  if (!HasToken(text, kSealedDieToken)) return text;
  const List<Ref<Die>> sealed = DiceInventory::Instance()->PartyWithSealedFaces();
  // The text would speak of a sealed die that is not there, so nothing is said.
  if (sealed.IsEmpty()) return {};
  // Every sealed die by name, each once, so that a second sealed die is not left out of the advice.
  List<std::string> names;
  // Dice are told apart by title: two dice titled Ember and one titled Frost give "Ember, Frost".
  for (const Ref<Die>& die : sealed) names.AddUnique(die->definition->title);
  return FillToken(text, kSealedDieToken, Join(names, ", "));
}

void TipTable::Load() { TableFile("tips").Fill(tips, ReadTip); }

List<Ref<TipDefinition>> TipTable::GetCandidates(const TipDefinition::Context* context) {
  return tips.Rows().Where([&](const auto& tip) {
    // While some tip is pending, a row of another tip is dropped before its condition is
    // evaluated.
    return (CurrentSave()->tips->HasNoPendingTip() || tip->IsPending()) && tip->IsCandidate(context);
  });
}

List<TipId> TipTable::ListDismissible() {
  List<TipId> dismissible;
  for (const auto& tip : tips) {
    // One dismissed row is enough for its tip. With two Gear rows that both hold, Gear is listed
    // once and the second row is not evaluated.
    if (!dismissible.Contains(tip->tipId) && tip->IsDismissed()) dismissible.Add(tip->tipId);
  }
  return dismissible;
}

}  // namespace pebblor
