#pragma once

#include <string_view>

#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/framework/singleton.h"

namespace pebblor {

class ChallengeDefinition;
class CounterProp;
class Die;
class EncounterRecord;
class GameAction;
class ParticleSystem;

/// The wordless hints of the first run's fights. It stands a die in the way in one encounter and points out a party die
/// in two others, draws the eye to the end-turn prop after each throw, and, until a fight has been finished, makes the
/// items sparkle when a challenge is chosen.
class EventParticlePlayer : public Singleton<EventParticlePlayer> {
 public:
  /// The ids of those encounters of the tutorial run, each with the name of its die: a Boulder sits on a stone of the
  /// crossing, and the Scout and the Tumbleweed are pointed out in the fights that they join.
  static constexpr std::string_view kScriptedEncounter = "lesson-crossing";
  static constexpr std::string_view kScriptedDie = "DieKind059";
  static constexpr std::string_view kFirstMarkedEncounter = "lesson-second-try";
  static constexpr std::string_view kFirstMarkedDie = "DieKind034";
  static constexpr std::string_view kSecondMarkedEncounter = "lesson-tricks";
  static constexpr std::string_view kSecondMarkedDie = "DieKind134";

  void Start() override;
  void OnDisable() override;

  /// Takes away every hint that is showing.
  void Stop();

  Ref<Die> scriptedDie;

 private:
  void OnEncounterStarted(Ref<EncounterRecord> record);
  void OnEncounterFinished(Ref<ChallengeDefinition> result);
  void OnDieChosen(Ref<ChallengeDefinition> challenge);
  void OnRollResolved(Ref<GameAction> roll, Ref<Die> die);
  void OnTurnStarted(int turn) { StopCounterParticles(); }

  void SpawnDieInTheWay();
  void DespawnScriptedDie();
  void StopCounterParticles();
  FloatCoroutine ShowItemBursts();

  Ref<CounterProp> counterProp;
  Ref<ParticleSystem> counterParticles;
  Ref<GameObject> markerA;
  Ref<GameObject> markerB;
  bool hasFinishedEncounter = false;
};

}  // namespace pebblor
