/*
 * Brings tests into the run scene and, if they ask, into a fight there. Both ways of starting a
 * fight go through one routine, which loads the scene, prepares a run without a map, hands out
 * coins and dice, opens the encounter and waits for the board to come to rest. The encounter
 * arrives as a function, so that it is made or looked up only after the scene has loaded.
 */
#include "support/run_fixture.h"
#include "engine/frame.h"
#include "engine/scene/scenes.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/scene_change/scene_names.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "scenes/run/run_scene.h"
#include "scenes/scenes.h"
#include "support/engine_test.h"

namespace pebblor {

void LoadRunScene(RunMode mode) {
  RegisterScenes();
  // The request is set inside the builder, just before the scene is built, and the mode is
  // captured by value because the builder stays registered after this function returns.
  Scenes::Register(scene_names::kRun, Unowned([mode] {
                     SceneTransition::SetRequest({.runMode = mode});
                     BuildRunScene();
                   }));
  LoadFirstScene(scene_names::kRun);
  ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == scene_names::kRun; }));
}

void RunScene::Start(RunMode mode) {
  ASSERT_NO_FATAL_FAILURE(LoadRunScene(mode));
  hud = FindObjectOfType<HudNavigator>();
  screen = hud->boardScreen;
  RunFrame();
}

// Holding the slots by reference is enough here, since the encounter is built before the call
// returns.
void RunScene::StartFight(const List<List<Ref<ChallengeDefinition>>>& slots, const List<std::string_view>& dice) {
  StartFightWith(
      [&slots] {
        const auto encounter = New<EncounterDefinition>();
        encounter->id = encounter->title = "A test";
        encounter->challengeSlots = slots;
        return encounter;
      },
      dice);
}

void RunScene::StartEncounter(std::string_view id, const List<std::string_view>& dice) {
  StartFightWith([id] { return EncounterTable::definitions.At(id); }, dice);
}

void RunScene::StartFightWith(const std::function<Ref<EncounterDefinition>()>& encounter,
                              const List<std::string_view>& dice) {
  Start(RunMode::None);
  RunManager::Instance()->PrepareMaplessRun(7);
  RunManager::Instance()->AddCoins(RunManager::kStartCoins);
  // The capacity is set before the first die is added, and the dice before the encounter starts,
  // so the fight opens with the whole party in place.
  DiceInventory::Instance()->SetCapacity(DiceInventory::kRunCapacity);
  for (const std::string_view name : dice) DiceInventory::Instance()->AddDieByName(name);
  // The tables are read with the scene, so an encounter of theirs is looked up only now.
  EncounterController::Instance()->StartDefinition(encounter());
  Settle();
}

void RunScene::Settle() {
  RunSeconds(1);
  // Both must hold in the same frame: the player may act and the queue has no action left. The
  // time run before and after covers what neither of them reports.
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->CanInteract() && !ActionQueue::Instance()->IsBusy(); }));
  RunSeconds(0.5f);
}

void RunScene::TearDown() {
  hud = nullptr;
  screen = nullptr;
}

}  // namespace pebblor
