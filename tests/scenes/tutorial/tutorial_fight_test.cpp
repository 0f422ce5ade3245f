#include "engine/scene/game_object.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board_variant.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/scene_change/scene_names.h"
#include "runlogic/rules/tutorial/tinted_die_actor.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/tutorial/encounter_tutorial.h"
#include "runlogic/tutorial/placement_navigator.h"
#include "runlogic/tutorial/tutorial_keys.h"
#include "runlogic/ui/framework/tutorial_overlays.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/board/die_placement_screen.h"
#include "scenes/scenes.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

/// The tutorial fight as the run set-up enters it, with mode 0.
class TutorialFightScene : public testing::Test {
 protected:
  void SetUp() override {
    RegisterScenes();
    LoadFirstScene(scene_names::kTutorialFight);
    ASSERT_TRUE(RunUntil([this] { return (tutorial = FindObjectOfType<EncounterTutorial>()) && tutorial->overlay; }));
    screen = tutorial->placementScreen;
  }

  void ReadMessages() const {
    for (int number = 1; number <= EncounterTutorialOverlay::kPanelCount; ++number) {
      const auto panel = tutorial->overlay->Panel(number);
      if (panel->IsListening()) panel->Close();
    }
  }

  Ref<EncounterTutorial> tutorial;
  Ref<DiePlacementScreen> screen;
};

TEST_F(TutorialFightScene, StartsItsOwnScriptAndTeachesTheFirstDieOnTheFirstBoard) {
  const auto encounter = EncounterController::Instance();
  ASSERT_TRUE(RunUntil([&] { return encounter->currentDefinition; }, 10)) << "Mode 0 leaves the script to the scene";
  EXPECT_EQ(encounter->currentDefinition->id, fight_tutorial_keys::kFirstEncounter);
  EXPECT_EQ(encounter->board, tutorial->firstBoard);
  const auto& party = DiceInventory::Instance()->party;
  ASSERT_EQ(party.Count(), 2);
  for (const Ref<Die>& die : party) {
    EXPECT_TRUE(die->actor.As<TintedDieActor>()) << die->definition->name;
    EXPECT_TRUE(die->trait) << die->definition->name << " has a trait to type";
  }

  ASSERT_TRUE(RunUntil([this] { return tutorial->overlay->Panel(21)->IsListening(); }, 10));
  tutorial->overlay->Panel(21)->Close();
  const Ref<TintedDieActor> first = party[0]->actor.As<TintedDieActor>();
  Ref<WorldMarker> marker;
  ASSERT_TRUE(RunUntil(
      [&] {
        ReadMessages();
        for (const auto& each : FindObjectsOfType<WorldMarker>()) {
          if (each->expectedElement == first) marker = each;
        }
        return static_cast<bool>(marker);
      },
      10));
  EXPECT_FALSE(GameManager::Instance()->interactionEnabled);

  // Picking it up types its trait out, and then the party wakes.
  screen->OnDieClicked(first->die, first);
  marker->Remove();
  EXPECT_EQ(screen->heldActor, first);
  EXPECT_TRUE(RunUntil([] { return GameManager::Instance()->interactionEnabled; }, 10));
}

}  // namespace
}  // namespace pebblor
