/*
 * Adds encounter tip rows to the shared tip table and checks which one the director offers as the
 * save, the queue and the tutorial flag change. Each step builds on the state left by the one
 * before.
 */
#include "runlogic/framework/tip_director.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/events/tip_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/tip_records.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

Ref<TipDefinition> AddEncounterTip(TipId tip, int order) {
  const auto row = New<TipDefinition>();
  row->tipId = tip;
  row->order = order;
  row->encounter = New<EncounterDefinition>();
  row->condition = Json::Parse(R"({"and": []})");
  // The count so far serves as the key, so the rows get "0", "1" and "2" in the order added.
  TipTable::tips.Add(std::to_string(TipTable::tips.Count()), row);
  return row;
}

TEST(TipDirector, TakesRowsInFileOrderUntilATipIsPendingAndThenItsHighest) {
  GameManager::Instance()->currentSave = New<SaveData>();
  const auto first = AddEncounterTip(TipId::Gear, 1);
  const auto low = AddEncounterTip(TipId::Seals, 2);
  const auto high = AddEncounterTip(TipId::Seals, 3);
  const auto director = TipDirector::Instance();
  EXPECT_FALSE(director->FindEncounterTip().row);

  director->Records()->tipsEnabled = true;
  EXPECT_EQ(director->FindEncounterTip().row, first);
  EXPECT_FALSE(director->FindStoryTip().row);
  director->QueueTip(low);
  // The queued row has order 2, but the row of order 3 shares its tip id and wins.
  EXPECT_EQ(director->FindEncounterTip().row, high);
  RunManager::Instance()->isTutorial = true;
  EXPECT_FALSE(director->FindEncounterTip().row);
}

}  // namespace

}  // namespace pebblor
