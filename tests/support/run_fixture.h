#pragma once

#include <functional>
#include <string_view>

#include "runlogic/framework/scene_change/scene_transition.h"
#include "support/engine_test.h"

namespace pebblor {

class BoardPointerController;
class ChallengeDefinition;
class EncounterDefinition;
class HudNavigator;

/// Loads the real run scene through the scene loader; the scene starts a run in this mode.
void LoadRunScene(RunMode mode);

/// Plays in the real run scene.
class RunScene : public testing::Test {
 protected:
  void TearDown() override;

  /// Builds the scene, which starts a run in this mode.
  void Start(RunMode mode);
  /// Starts a run without a map, with two plain dice or else these, in a fight with these challenge queues.
  void StartFight(const List<List<Ref<ChallengeDefinition>>>& slots,
                  const List<std::string_view>& dice = {"DieKind005", "DieKind006"});
  /// The same in the encounter of the table with this id.
  void StartEncounter(std::string_view id, const List<std::string_view>& dice);
  /// Runs until the player may act and nothing moves.
  static void Settle();

  Ref<HudNavigator> hud;
  Ref<BoardPointerController> screen;

 private:
  void StartFightWith(const std::function<Ref<EncounterDefinition>()>& encounter, const List<std::string_view>& dice);
};

}  // namespace pebblor
