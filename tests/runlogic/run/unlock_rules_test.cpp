/*
 * Lets the dwellers' rules work at one place of the map and checks, step by step, which markers
 * they clear or leave there. Settle() empties the place and puts a rule on it, Step() ticks the
 * manager, and Chronicle() writes the changes down as text. Manager, config and current save are
 * shared state; SetUp() replaces the save and reloads the config.
 */
#include <gmock/gmock.h>

#include "runlogic/data/config/config_asset_registry.h"
#include "runlogic/data/config/progression_config.h"
#include "runlogic/data/game_data_root.h"
#include "runlogic/data/progress/perk_table.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/run/content_picker.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/run_keys.h"
#include "runlogic/run/unlocks/place_rules.h"
#include "runlogic/run/unlocks/spawning_rules.h"
#include "runlogic/run/unlocks/unlock_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_record.h"
#include "runlogic/save/sections/progress_records.h"
#include "runlogic/save/sections/unlock_records.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

using namespace unlock_key;
using Keys = List<std::string_view>;

constexpr std::string_view kSharedMarkers[] = {kBramble, kBlossom, kCrystal, kCinder};

class Dwellers : public testing::Test {
 protected:
  void SetUp() override {
    GameDataRoot::Instance()->LoadAll();
    ConfigAssetRegistry::Reload();
    GameManager::Instance()->currentSave = New<SaveData>();
    CurrentSave()->progress->MarkA(UnlockTable::Get(kCrystal));
  }

  // Picks the first place in bounds that has neighbours, because the grazer test needs somewhere
  // else to send its rule. With unchanged tables, repeated calls give the same place.
  static Ref<PlaceDefinition> Home() {
    return PlaceTable::placesInBounds.Rows().Find(
        [](Ref<PlaceDefinition> place) { return !place->neighbours.IsEmpty(); });
  }

  static bool Holds(Ref<PlaceDefinition> place, std::string_view key) {
    return CurrentSave()->progress->Contains(place, UnlockTable::Get(key));
  }

  // The order matters. Rules from an earlier call are completed first so that they no longer act,
  // the place is cleared before the markers are set, and the new rule comes last so that it finds
  // them there.
  static Ref<UnlockRule> Settle(std::string_view key, const Keys& markers) {
    UnlockManager::Instance()->CompleteAll();
    CurrentSave()->progress->liveMap.At(Home()).Clear();
    for (std::string_view marker : markers) UnlockManager::Unlock(marker, Home());
    return UnlockManager::Instance()->CreateRuleForKey(key, Home()->id);
  }

  static void Step(int count) {
    for (int i = 0; i < count; ++i) UnlockManager::Instance()->TickRules();
  }

  /// What happens at home, step by step, until the rule leaves or ends.
  static std::string Chronicle(std::string_view key, const Keys& markers) {
    Settle(key, markers);
    std::string chronicle;
    Keys held = markers;
    for (int step = 1; step <= 40; ++step) {
      Step(1);
      // Markers are compared before the rule's own entry, so a change made in the step of leaving
      // still appears, as in "-Bramble@4 gone@4". AddUnique() and Remove() tell whether the list
      // changed, which records each change once.
      for (std::string_view marker : kSharedMarkers) {
        const bool holds = Holds(Home(), marker);
        if (holds ? held.AddUnique(marker) : held.Remove(marker)) {
          chronicle += fmt::format("{}{}@{} ", holds ? '+' : '-', marker, step);
        }
      }
      if (!Holds(Home(), key)) return chronicle + fmt::format("gone@{}", step);
    }
    return chronicle + "stays";
  }
};

TEST_F(Dwellers, EachWorksItsPlaceInItsOwnTime) {
  const Ref<ProgressionConfig> steps = ConfigAssetRegistry::ProgressionConfig();
  // Small counts keep the departures well below the limit of 40 steps. For the beekeeper, rule08:
  // 2 steps clear Bramble, 3 more clear Cinder at 5, 5 of work bring Blossom at 10, and it is gone
  // at 11.
  steps->rule01HoldSteps = steps->rule05ClearSteps = steps->rule08ClearASteps = steps->rule09ClearBSteps = 2;
  steps->rule08ClearDSteps = steps->rule09ClearDSteps = steps->rule12ClearSteps = 3;
  steps->rule01WaitSteps = steps->rule03WorkSteps = steps->rule05WorkSteps = steps->rule07WorkSteps = 4;
  steps->rule08WorkSteps = steps->rule09WorkSteps = 5;

  EXPECT_EQ(Chronicle(kGardener, {kBramble}), "-Bramble@2 +Blossom@6 gone@7");
  EXPECT_EQ(Chronicle(kPedlar, {kBramble}), "stays");
  EXPECT_EQ(Chronicle(kStoker, {kBramble}), "-Bramble@4 gone@4");
  EXPECT_EQ(Chronicle(kStoker, {}), "gone@1");
  EXPECT_EQ(Chronicle(kCreeper, {kBlossom}), "-Blossom@2 +Bramble@6 gone@6");
  EXPECT_EQ(Chronicle(kGrazer, {kBramble}), "-Bramble@4 gone@5");
  EXPECT_EQ(Chronicle(kBeekeeper, {kBramble, kCinder}), "-Bramble@2 -Cinder@5 +Blossom@10 gone@11");
  EXPECT_EQ(Chronicle(kDigger, {kBlossom, kCinder}), "-Blossom@2 -Cinder@5 +Crystal@10 gone@11");
  EXPECT_EQ(Chronicle(kWanderer, {}), "gone@1");
  EXPECT_EQ(Chronicle(kLantern, {kBramble}), "-Bramble@3 stays");
}

TEST_F(Dwellers, ACounterGoesOnInTheNextRunAndABadStateIsIdle) {
  Settle(kLantern, {kBramble});
  // Stops one step short. After the manager is destroyed and fetched anew, a single step must be
  // enough to clear Bramble, which shows that the counter was restored.
  Step(ConfigAssetRegistry::ProgressionConfig()->rule12ClearSteps - 1);
  UnlockManager::Instance()->SaveRules();
  DestroyImmediate(UnlockManager::Instance()->GetGameObject());
  UnlockManager::Instance()->CheckUnlocks();
  Step(1);
  EXPECT_FALSE(Holds(Home(), kBramble));

  const auto rule = UnlockManager::Instance()->FindRuleOfKind<UnlockRule12>();
  const Ref<SaveRecord> record = rule->ToSaveRecord();
  record->entries.Set(UnlockRule::kStateEntry, "Dancing");
  rule->FromSaveRecord(record);
  EXPECT_EQ(rule->state, UnlockRuleState::Idle);
}

TEST_F(Dwellers, TheGrazerSleepsAfterTwoRunsAndOnlyASleeperIsSentOntoTheNewMap) {
  const auto grazer = Settle(kGrazer, {}).As<UnlockRule07>();
  ASSERT_TRUE(grazer);
  grazer->OnRunStart();
  EXPECT_EQ(grazer->state, UnlockRuleState::Idle);
  grazer->OnRunStart();
  EXPECT_EQ(grazer->state, UnlockRuleState::Dormant);
  Step(3);
  EXPECT_EQ(grazer->place, Home()) << "A sleeper neither counts nor wanders";
  EXPECT_EQ(grazer->counter, 0);

  const Ref<PlaceDefinition> elsewhere = Home()->neighbours.Find(
      [](Ref<PlaceDefinition> place) { return !CurrentSave()->progress->HasCompletedEntry(place); });
  ASSERT_TRUE(elsewhere);
  // The move needs two things: the perk is held and the grazer is dormant. Here the perk is
  // lacking; further down OnDestination() has woken the grazer, so holding the perk no longer
  // moves it.
  ContentPicker::PlaceRule07({elsewhere});
  EXPECT_EQ(grazer->place, Home()) << "Not before the perk is held";
  CurrentSave()->unlockRecords->Unlock(PerkTable::Get(run_perks::kGrazerTamed));
  ContentPicker::PlaceRule07({elsewhere});
  EXPECT_EQ(grazer->place, elsewhere);
  EXPECT_TRUE(Holds(elsewhere, kGrazer));
  EXPECT_FALSE(Holds(Home(), kGrazer));

  grazer->OnDestination();
  EXPECT_EQ(grazer->state, UnlockRuleState::Idle);
  ContentPicker::PlaceRule07({Home()});
  EXPECT_EQ(grazer->place, elsewhere) << "An awake grazer is left where it is";
}

TEST_F(Dwellers, TheDiggersNestStopsAtSix) {
  UnlockManager::Instance()->activeRules.Add(GameObject::Create("Nest")->AddComponent<UnlockRule10>());
  const auto diggers = [] { return CurrentSave()->progress->KeysHolding(UnlockTable::Get(kDigger), false).Count(); };
  // Two diggers after 29 steps would mean at least eight after 129 at the same pace, so a count of
  // 6 shows the limit and not a lack of time.
  Step(29);
  EXPECT_EQ(diggers(), 2);
  Step(100);
  EXPECT_EQ(diggers(), 6);
}

}  // namespace
}  // namespace pebblor
