#include <functional>
#include <ostream>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/run_record.h"
#include "scenes/menus/menu_fixture.h"

namespace pebblor {
namespace {

/// A run saved at its first map choice, whose slot file is then spoilt in one of the ways that once left the player
/// stuck in the continued run.
struct DeadEnd {
  const char* name;
  std::function<void(Json& run)> damage;
};

void PrintTo(const DeadEnd& deadEnd, std::ostream* out) { *out << deadEnd.name; }

void SetEach(Json& list, const Json& value) {
  Json spoilt = Json::Array();
  for (int i = 0; i < list.Count(); ++i) spoilt.Add(value);
  list = spoilt;
}

const DeadEnd kDeadEnds[] = {
    {"NoDice", [](Json& run) { run.Set("RosterDieNames", Json::Array()); }},
    {"NoRoomInTheParty", [](Json& run) { run.Set("PartyCapacity", -1); }},
    {"ThePartyHoldsNone", [](Json& run) { run.Set("PartyCapacity", 0); }},
    {"ALevelFarPastTheEnd", [](Json& run) { run.Set("Level", 99'999'999); }},
    {"StopsThatDoNothing", [](Json& run) { SetEach(*run.Find("NodeTypes"), 99'999); }},
    {"OnlyUnknownDice", [](Json& run) { SetEach(*run.Find("RosterDieNames"), "DieKind999"); }},
    // Also a kind of stop inside the range that plays nothing, a stand at the map's end, coins
    // below nothing, and coins that the next fight's pay would overflow.
    {"StopsOfAnIdleKind", [](Json& run) { SetEach(*run.Find("NodeTypes"), 7); }},
    {"AtTheMapsEnd",
     [](Json& run) {
       const Json end = *run.Find("CurrentMap")->Find("EndPlaceId");
       run.Set("CurrentPlaceId", end);
       run.Set("VisitedPlaceIds", Json::Array({end}));
     }},
    {"CoinsBelowNothing", [](Json& run) { run.Set("Coins", -1); }},
    {"CoinsAtTheTopOfTheirRange", [](Json& run) { run.Set("Coins", 2'147'483'647); }},
};

/// The real game from its menu, with the real run scene.
class DamagedSavedRun : public Menus, public testing::WithParamInterface<DeadEnd> {
 protected:
  void SetUp() override { RegisterScenes(); }
};

TEST_P(DamagedSavedRun, IsSetAsideAndTheSlotStartsANewRun) {
  ExpectError("its run cannot be continued");
  OpenMenuAsVeteran();
  Click(Captioned("New run"));
  ASSERT_TRUE(Reaches(scene_names::kRun));
  ASSERT_TRUE(RunUntil(SaveManager::HasSavedRun, 20));
  ReturnToMenu();

  SaveManager::FinishPendingWrites();
  const std::string path = SaveManager::SlotPath(SaveManager::currentSlot);
  Json slot = Json::Parse(Files::Read(path));
  slot.Set("Wins", 4);
  GetParam().damage(*slot.Find("SavedRun"));
  const std::string stored = slot.Dump();
  Files::Write(path, stored);
  ReturnToMenu();

  Click(Captioned("Continue"));
  ASSERT_TRUE(Reaches(scene_names::kRun));
  AwaitMenu();
  EXPECT_EQ(Files::TryRead(path + ".damaged"), stored);
  SaveManager::FinishPendingWrites();
  const Ref<SaveData> kept = SaveManager::LoadSlot();
  EXPECT_FALSE(kept->savedRun);
  EXPECT_EQ(kept->wins, 4);

  ASSERT_TRUE(Captioned("New run"));
  Click(Captioned("New run"));
  ASSERT_TRUE(Reaches(scene_names::kRun));
  EXPECT_TRUE(RunUntil(SaveManager::HasSavedRun, 20));
  EXPECT_FALSE(DiceInventory::Instance()->party.IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Menus, DamagedSavedRun, testing::ValuesIn(kDeadEnds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pebblor
