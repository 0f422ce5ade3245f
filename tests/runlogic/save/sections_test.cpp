/*
 * Checks the rules of the single parts of a save, such as unlocks, statistics, counters and tips,
 * on records built in memory. The helpers add just the table rows that a case needs and NewSave
 * makes a fresh save the current one, so that a lookup through GameManager and the case itself
 * reach the same record. The order of adding rows, making the save and calling AfterLoad matters
 * in several cases, because loading is where a save catches up with rows it does not list.
 */
#include <functional>

#include "engine/core/enum_names.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/encounters/encounter_twist_table.h"
#include "runlogic/data/events/character_offer_table.h"
#include "runlogic/data/events/tip_table.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/data/progress/milestone_table.h"
#include "runlogic/data/progress/unlock_keys.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_random.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_keys.h"
#include "runlogic/save/save_record.h"
#include "runlogic/save/sections/content_unlocks.h"
#include "runlogic/save/sections/die_records.h"
#include "runlogic/save/sections/die_statistics.h"
#include "runlogic/save/sections/discovered_entries.h"
#include "runlogic/save/sections/item_records.h"
#include "runlogic/save/sections/location_counters.h"
#include "runlogic/save/sections/location_unlocks.h"
#include "runlogic/save/sections/profile_values.h"
#include "runlogic/save/sections/progress_records.h"
#include "runlogic/save/sections/tip_records.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The tables hold only the rows that each test adds.
template <class Row>
Ref<Row> AddRow(RowMap<Row>& table, std::string_view id) {
  // The id is set before the row is added, since the table uses it as the key. The returned
  // reference is the row in the table, so callers can go on filling it in.
  const auto row = New<Row>();
  row->id = id;
  table.Add(row->id, row);
  return row;
}

Ref<DieDefinition> AddDie(std::string_view name, int tier = 0, StatusKind kind = StatusKind::None) {
  const auto die = AddRow(DieCatalogue::definitions, name);
  die->name = name;
  die->tier = tier;
  die->statusKind = kind;
  return die;
}

Ref<UnlockGroup> AddGroup(std::string_view key, bool completes = false) {
  const auto group = AddRow(UnlockTable::groups, key);
  group->key = key;
  group->completes = completes;
  return group;
}

Ref<MilestoneDefinition> AddMilestone(std::string_view id, int level, std::string_view requirement) {
  const auto row = AddRow(MilestoneTable::listed, id);
  row->level = level;
  row->requirementKey = requirement;
  return row;
}

// The value of the assignment is returned, so the caller and GameManager share one record.
Ref<SaveData> NewSave() { return GameManager::Instance()->currentSave = New<SaveData>(); }

Ref<GearDefinition> AddGear(std::string_view id, int unlockState, GearCategory category = GearCategory::None) {
  const auto gear = AddRow(GearTable::definitions, id);
  gear->unlockState = unlockState;
  gear->category = category;
  return gear;
}

Ref<PlaceDefinition> AddPlace(std::string_view id, AssetKind kind) {
  const auto place = AddRow(PlaceTable::places, id);
  place->kind = PlaceKind::Destination;
  // A place is tied to its asset kind by the name of the kind, stored as text.
  place->key = EnumName(kind);
  return place;
}

// What the sections make of rows that a file lacks, as they are asked about or as the file is read. Each case runs
// on the state that the cases before it left.
TEST(SaveSections, RowsThatAFileLacksTakeTheirDefaultsAsTheyAreAskedOrRead) {
  const auto firstLevel = AddGear("first-level", 1);
  const auto secondLevel = AddGear("second-level", 2);
  const auto unique = AddGear("unique", 0, GearCategory::Unique);
  const auto relic = AddRow(RelicTable::relics, "first-tip-relic");
  relic->key = save_keys::kFirstTipRelic;
  const auto home = AddPlace("home", AssetKind::Battle);
  const auto haven = AddPlace("haven", AssetKind::SceneB);
  const auto faraway = AddPlace("faraway", AssetKind::SceneA);
  const auto told = AddRow(CharacterOfferTable::rules, "told");
  const auto passing = AddRow(CharacterOfferTable::rules, "passing");
  passing->flag = true;

  AddGroup(unlock_key::kDefault);

  // A file from before all these rows, in which the haven was still locked and the first tip had been shown.
  const auto save = NewSave();
  const auto items = save->itemRecords;
  const auto places = save->locationUnlocks;
  // Emptied so that the rows above are unlisted, whatever a new save starts with.
  items->gearUnlocked.Clear();
  items->gearSeen.Clear();
  places->unlocked.Clear();
  places->unlocked.Set(haven->id, false);
  save->tips->shown.Add(std::string(EnumName(TipId::Upgrades)));

  // The answers are functions because asking can change the state. The first question about an
  // unlisted first-level gear says no but leaves an entry, so the same question then says yes. For
  // a second-level gear the answer stays no.
  const struct {
    const char* what;
    std::function<bool()> answer;
    bool expected;
  } cases[] = {
      {"an unlisted first-level gear, asked first", [&] { return items->IsGearUnlocked(firstLevel); }, false},
      {"and asked again", [&] { return items->IsGearUnlocked(firstLevel); }, true},
      {"an unlisted locked gear, asked twice",
       [&] { return items->IsGearUnlocked(secondLevel) || items->IsGearUnlocked(secondLevel); }, false},
      {"an unlisted unique gear, seen", [&] { return items->IsGearSeen(unique); }, false},
      {"unlocking a gear adds no entry",
       [&] {
         // The questions before this may have listed the gear, so it is taken out first.
         // UnlockGear does not put it back, whereas MarkGearSeen in the next row does add a
         // missing entry.
         items->gearUnlocked.Remove(secondLevel->id);
         items->UnlockGear(secondLevel);
         return items->gearUnlocked.Contains(secondLevel->id);
       },
       false},
      {"marking a gear seen adds it as seen",
       [&] {
         items->gearSeen.Remove(unique->id);
         items->MarkGearSeen(unique);
         return items->IsGearSeen(unique);
       },
       true},
      {"an unlisted home place, asked first", [&] { return places->IsUnlocked(home); }, false},
      {"and asked again", [&] { return places->IsUnlocked(home); }, true},
      {"an unlisted faraway place, asked twice",
       [&] { return places->IsUnlocked(faraway) || places->IsUnlocked(faraway); }, false},
      {"the haven stored as locked, after the file is read",
       [&] {
         // Runs the steps that follow reading a file. They open the haven although it is stored as
         // locked, and mark the relic as seen because the first tip is among those shown.
         places->AfterLoad();
         items->AfterLoad(save);
         return places->IsUnlocked(haven);
       },
       true},
      {"the first tip's relic after the file is read", [&] { return items->IsRelicSeen(relic); }, true},
      {"a visit that the save records",
       [&] {
         save->discovered->Add(told);
         // Added a second time on purpose: the count of ids has to stay at one.
         save->discovered->Add(told);
         return save->discovered->Contains(told) && save->discovered->ids.Count() == 1;
       },
       true},
      {"a visit that may come again",
       [&] {
         // This rule has its flag set, so the visit is not recorded and Contains goes on saying
         // no.
         save->discovered->Add(passing);
         return save->discovered->Contains(passing);
       },
       false},
  };
  for (const auto& each : cases) EXPECT_EQ(each.answer(), each.expected) << each.what;
}

TEST(DieRecords, LoadingFollowsRenamesAndLocksSomeDiceAgain) {
  const auto renamed = AddDie("NewName", 5);
  // The save knows this die by its old name only. Loading finds the entry through the key and
  // carries the unlock over to the new name.
  renamed->key = "OldName";
  const auto relocked = AddDie(save_keys::kRelockedDie);
  // Has the family name with a letter added, so the lock has to reach beyond one exact name.
  const auto relative = AddDie(std::string(save_keys::kRelockedDieFamily) + "B");
  const auto save = NewSave();
  save->dieRecords->unlocked.Set("OldName", true);
  // Added after the save was made, as a die from a newer table would be. Loading has to list it,
  // and at tier 1 it comes out unlocked.
  const auto added = AddDie("Added", 1);
  save->AfterLoad();
  EXPECT_TRUE(save->dieRecords->IsUnlocked(renamed));
  EXPECT_TRUE(save->dieRecords->IsUnlocked(added));
  EXPECT_FALSE(save->dieRecords->IsUnlocked(relocked));
  EXPECT_FALSE(save->dieRecords->IsUnlocked(relative));
}

TEST(DieRecords, UnlocksTheLowestTiersFirstAndNoneAboveItsLevel) {
  AddDie("Fourth", 4);
  const auto third = AddDie("Third", 3);
  const auto second = AddDie("Second", 2);
  const auto records = NewSave()->dieRecords;
  // Picking dice draws on the random source of the run, so one has to be there.
  RunManager::Instance()->random = New<RunRandom>(1);
  // True although three dice are still locked, because all of them lie above the level that the
  // save starts with.
  EXPECT_TRUE(records->AllDiceUnlocked());
  records->RaiseLevel(3);
  // Three are asked for but only two come back: level 3 admits tiers 2 and 3 and leaves the fourth
  // out. The order goes by tier and not by the order of adding.
  EXPECT_THAT(records->UnlockRandomDice(3), ElementsAre(second, third));
}

TEST(DieStatistics, TopDiceGiveUpASpareDieForAMissingKind) {
  const auto save = NewSave();
  const auto acquired = [&](std::string_view name, StatusKind kind, int count) {
    save->dieAcquisitions.Add(New<SaveRecord>(std::string(name)));
    // Counts are kept as text in the record, hence the conversion.
    save->dieAcquisitions.Last()->entries.Set(SaveData::kAcquisitionCountKey, std::to_string(count));
    return AddDie(name, 0, kind);
  };
  // Has by far the highest count, 99, and yet appears in none of the lists below: the companion
  // die does not compete.
  acquired(save_keys::kCompanionDie, StatusKind::Moss, 99);
  const auto dew = acquired("Dew", StatusKind::Dew, 7);
  const auto ember = acquired("Ember", StatusKind::Ember, 9);
  const auto spare = acquired("Spare", StatusKind::Ember, 8);
  EXPECT_THAT(save->dieStatistics->TopDice(3), ElementsAre(ember, spare, dew));
  const auto moss = acquired("Moss", StatusKind::Moss, 1);
  // By count alone this would be 9, 8 and 7. Moss has just 1, but its kind is missing, so the
  // second Ember die gives up its place. Dew stays, as it is the only one of its kind.
  EXPECT_THAT(save->dieStatistics->TopDice(3), ElementsAre(ember, dew, moss));
  // With two places the two highest counts stand, although both are of the same kind.
  EXPECT_THAT(save->dieStatistics->TopDice(2), ElementsAre(ember, spare));
}

TEST(DieStatistics, AFavouriteNeedsTwoPairingsAndTiesGoByName) {
  const auto gear = AddRow(GearTable::definitions, "hat");
  const List<Ref<DieDefinition>> dice{AddDie("Zircon"), AddDie("Agate")};
  DieStatistics statistics;
  for (const auto& die : dice) statistics.CountGearPairing(gear, die);
  // Each die has been paired with the hat once, which is too little for a favourite.
  EXPECT_FALSE(statistics.FavouriteDieForGear(gear));
  for (const auto& die : dice) statistics.CountGearPairing(gear, die);
  // Both now have two pairings. Agate wins by its name, although Zircon was added and counted
  // first.
  EXPECT_EQ(statistics.FavouriteDieForGear(gear), dice[1]);
}

TEST(ContentUnlocks, RisesOneLevelAtATimeAndCatchesUpOnLoad) {
  AddMilestone("skipped", 0, MilestoneDefinition::kExcludedKey);
  const auto companion = AddMilestone("companion", 1, MilestoneDefinition::kExcludedKey);
  const auto win = AddMilestone("win", 1, MilestoneDefinition::kWinKey);
  const auto deed = AddMilestone("deed", 2, MilestoneDefinition::kProfileKeys[0]);
  deed->profileValues = Json::Parse(R"({"profile": {"granted": true}})");
  const auto save = NewSave();
  const auto unlocks = save->contentUnlocks;

  EXPECT_THAT(unlocks->TryUnlockNextLevel(false), IsEmpty());
  // One win opens level 1 as a whole, so the row with the excluded key comes along with the one
  // that asks for a win.
  EXPECT_THAT(unlocks->TryUnlockNextLevel(true), ElementsAre(companion, win));
  // Another win does not help, because level 2 waits for its own requirement in the profile.
  EXPECT_THAT(unlocks->TryUnlockNextLevel(true), IsEmpty());
  save->profile->Set(deed->requirementKey, "true");
  EXPECT_THAT(unlocks->TryUnlockNextLevel(false), ElementsAre(deed));
  // Reaching a level also writes the profile values of its rows, where the JSON true becomes the
  // text "true".
  EXPECT_EQ(save->GetProfileValue("granted"), "true");
  save->AfterLoad();
  // All four rows are unlocked after loading, including the one at level 0 that none of the calls
  // above returned.
  EXPECT_EQ(unlocks->ListUnlocked().Count(), 4);
}

TEST(ProgressRecords, APlaceHoldsThreeMarkersAndAnyDweller) {
  AddGroup(unlock_key::kDefault);
  const auto place = AddRow(PlaceTable::places, "moon");
  const auto progress = NewSave()->progress;
  // The default group already takes one of the three places, so b and c fit and d is dropped. The
  // dweller added next is a completing group and does not count against the limit.
  for (const auto key : {"b", "c", "d"}) progress->Add(place, AddGroup(key));
  progress->Add(place, AddGroup("dweller", true));
  progress->SyncSavedForm();
  // Rebuilds the live map from the lists just saved, so the completed entry below has to have
  // survived the way there and back.
  progress->RebuildLiveMap();
  EXPECT_THAT(progress->savedLists.At("moon"), ElementsAre(unlock_key::kDefault, "b", "c", "dweller"));
  EXPECT_TRUE(progress->HasCompletedEntry(place));
  EXPECT_FALSE(progress->HasCompletedEntry(AddRow(PlaceTable::places, "added later")));
}

TEST(LocationCounters, HandsOutTwistsInOrderUpToAGap) {
  AddGroup(unlock_key::kDefault);
  const auto place = AddRow(PlaceTable::places, "finale");
  place->key = EnumName(AssetKind::Battle);
  // Added out of order and with no 3, so that the order number has to decide and the gap can be
  // met.
  for (const int order : {2, 1, 4}) {
    const auto twist = AddRow(EncounterTwistTable::twists, std::to_string(order));
    twist->kind = AssetKind::Battle;
    twist->order = order;
  }
  const auto counters = NewSave()->locationCounters;
  EXPECT_EQ(counters->NextTwist(AssetKind::Battle)->order, 1);
  EXPECT_EQ(counters->NextTwist(AssetKind::Battle)->order, 2);
  // After 1 and 2 the next order would be 3. As that is missing, nothing is handed out, though a 4
  // exists, and the counter of the place stays at 2.
  EXPECT_FALSE(counters->NextTwist(AssetKind::Battle));
  EXPECT_EQ(counters->Get(place), 2);
}

TEST(TipRecords, OneTipWaitsAtATimeAndAShownOneNeverReturns) {
  const auto tips = NewSave()->tips;
  tips->QueueTip(TipId::Gear);
  // Ignored, because the gear tip is still waiting. Marking the seals tip as shown therefore
  // records nothing either.
  tips->QueueTip(TipId::Seals);
  tips->MarkShown(TipId::Seals);
  tips->MarkShown(TipId::Gear);
  // Has been shown already, so it is not queued again and nothing is left pending.
  tips->QueueTip(TipId::Gear);
  EXPECT_THAT(tips->shown, ElementsAre("Gear"));
  EXPECT_TRUE(tips->HasNoPendingTip());
}

}  // namespace

}  // namespace pebblor
