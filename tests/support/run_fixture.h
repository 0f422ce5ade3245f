#pragma once

#include "runlogic/framework/scene_change/scene_transition.h"
#include "support/engine_test.h"

namespace pebblor {

class BoardPointerController;
class ChallengeDefinition;
class HudNavigator;

/// Loads the real run scene through the scene loader; the scene starts a run in this mode.
void LoadRunScene(RunMode mode);

/// Plays in the real run scene.
class RunScene : public testing::Test {
 protected:
  void TearDown() override;

  /// Builds the scene, which starts a run in this mode.
  void Start(RunMode mode);
  /// Starts a run without a map, with two plain dice, in a fight with these challenge queues.
  void StartFight(const List<List<Ref<ChallengeDefinition>>>& slots);
  /// Runs until the player may act and nothing moves.
  static void Settle();

  Ref<HudNavigator> hud;
  Ref<BoardPointerController> screen;
};

}  // namespace pebblor
