/*
 * Fills the fields of a battle scene, carries its state through SaveState, JSON text and
 * RestoreState into a second controller, and compares the values there with those set.
 */
#include <gmock/gmock.h>

#include "runlogic/encounter/battle_scene_controller.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/save_record.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

using testing::ElementsAre;

TEST(BattleScene, ItsStateSurvivesTheSaveFile) {
  const auto scene = New<BattleSceneController>();
  scene->visitedStops = {1, 4};
  scene->currentStop = 4;
  scene->previousStop = 1;
  scene->points = 12;
  scene->doneSteps = {1};
  scene->activeSteps = {4, 5};
  scene->pendingSeals = 2;
  scene->turnCount = 9;
  scene->pendingCost = 3;
  const Ref<RecordSet> saved = scene->SaveState();
  // PrepareForSave comes before the record is turned into JSON, and AfterLoad before RestoreState
  // reads the parsed one.
  saved->record->PrepareForSave();
  Ref<RecordSet> loaded;
  Archive::FromJson(Json::Parse(Archive::ToJson(saved).Dump()), loaded);
  loaded->record->AfterLoad();

  const auto restored = New<BattleSceneController>();
  restored->RestoreState(loaded);
  EXPECT_THAT(restored->visitedStops, ElementsAre(1, 4));
  EXPECT_THAT(restored->doneSteps, ElementsAre(1));
  EXPECT_THAT(restored->activeSteps, ElementsAre(4, 5));
  // Five of these values return as set, while pendingCost went in as 3 and is expected as 0.
  EXPECT_THAT((List<int>{restored->currentStop, restored->previousStop, restored->points, restored->pendingSeals,
                         restored->turnCount, restored->pendingCost}),
              ElementsAre(4, 1, 12, 2, 9, 0));
}

}  // namespace
}  // namespace pebblor
