/*
 * Reads the rules that say when a character visits, and matches them against a profile's progress.
 * PickForArrival takes the difficulty, wins and content level from the current save and hands them
 * to PickMatching, which gives one rule; ListKeys asks a similar question without a run level and
 * gives the run levels at which visits are due. Both go through IsOpen, so both need a current
 * save as well as loaded rules.
 */
#include "runlogic/data/events/character_offer_table.h"

#include "engine/core/list.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/data/rules/row_actions.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/content_unlocks.h"
#include "runlogic/save/sections/discovered_entries.h"

namespace pebblor {

namespace {

Ref<CharacterOfferRule> ReadRule(const Record& record) {
  if (!record.Checked(column::kInclude)) return nullptr;
  record.Checked(column::kReviewed);
  const auto rule = New<CharacterOfferRule>();
  rule->id = record.Id();
  rule->offer = record.Link(column::kOffer, CharacterTable::offers);
  // A row without a run level gets -1, and PickMatching compares only keys of 0 or more, so such a
  // rule fits every run level.
  rule->key = record.Int(column::kRunLevel, CharacterOfferRule::kAnyKey);
  rule->level = record.Int(column::kDifficulty, 0);
  rule->wins = record.Int(column::kWins, 0);
  rule->winsRule = record.Text(column::kWinsRule);
  rule->condition = record.LenientValue(column::kCondition, LogLevel::Error);
  rule->contentLevel = record.Int(column::kContentLevel, 0);
  rule->flag = record.Checked(column::kRepeatable);
  return rule;
}

bool IsOpen(Ref<CharacterOfferRule> rule) {
  return rule->IsConditionMet() && !GameManager::Instance()->currentSave->discovered->Contains(rule);
}

}  // namespace

RowMap<CharacterOfferRule> CharacterOfferTable::rules;

bool CharacterOfferRule::IsConditionMet() const { return HoldsInRun(condition); }

void CharacterOfferTable::Load() { TableFile("character_offer_rules").FillQuietly(rules, ReadRule); }

// A rule with a content level of 2 matches content level 2 whatever the difficulty and wins are.
// One with content level 0, level 3 and 1 win needs exactly those two values, since `winsRule`
// plays no part here.
Ref<CharacterOfferRule> CharacterOfferTable::PickMatching(int level, int wins, int key, int contentLevel) {
  if (RunManager::Instance()->isTutorial) return nullptr;
  return rules.Rows().Find([&](const auto& rule) {
    if (!IsOpen(rule) || (rule->key >= 0 && rule->key != key)) return false;
    return rule->contentLevel > 0 ? rule->contentLevel == contentLevel : rule->level == level && rule->wins == wins;
  });
}

Ref<CharacterOfferRule> CharacterOfferTable::PickForArrival(int runLevel) {
  const Ref<SaveData> save = GameManager::Instance()->currentSave;
  // The run level goes in as the key; the `level` of a rule is the difficulty.
  return PickMatching(save->GetDifficultyLevel(), save->GetWinsAtLevel(), runLevel,
                      save->contentUnlocks->HighestLevel());
}

// With 5 wins, a rule that asks for 2 passes under kAtLeast and fails otherwise. The result has
// one entry for each matching rule, so a run level can occur twice, and a rule found by difficulty
// may contribute kAnyKey; one found by content level needs a key above 0.
List<int> CharacterOfferTable::ListKeys(int level, int wins, int contentLevel) {
  const auto matches = [&](Ref<CharacterOfferRule> rule) {
    if (!IsOpen(rule)) return false;
    if (rule->contentLevel > 0) return rule->contentLevel == contentLevel && rule->key > 0;
    return rule->level == level &&
           (rule->winsRule == CharacterOfferRule::kAtLeast ? wins >= rule->wins : wins == rule->wins);
  };
  return rules.Rows().Where(matches).Map([](const auto& rule) { return rule->key; });
}

}  // namespace pebblor
