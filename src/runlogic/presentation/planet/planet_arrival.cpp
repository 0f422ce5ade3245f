/*
 * Plays out the journey to a planet and swaps the planet objects around it. Arrive starts a
 * routine that triggers the animator and then waits until OnArrived sets `arrived`, or until
 * `stopped` is set. The planets stand on two anchors: OnArrived removes the current one, and
 * PromoteNextPlanet moves the next into its place.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "runlogic/data/events/character_offer_table.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/run/command_template_table.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/platform/hue_randomizer.h"
#include "runlogic/presentation/camera/camera_rig.h"
#include "runlogic/presentation/planet/planet_settings.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/steam_achievements.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/content_unlocks.h"
#include "runlogic/save/sections/discovered_entries.h"

namespace pebblor {
namespace {

constexpr float kShakeSeconds = 1.5f;
constexpr float kShakeMagnitude = 0.01f;
constexpr float kTakeOffSeconds = 0.5f;

Ref<CharacterOfferRule> MatchingOfferRule() {
  return CharacterOfferTable::PickForArrival(RunManager::Instance()->level);
}

/// The dealer who waits on the link that is being travelled.
Ref<CharacterOffer> OfferOnLink(const NodeArrival& arrival) {
  const Ref<NodeOfferRecord> record = arrival.content ? arrival.content->attachment : nullptr;
  // The offer counts only when the record's second node is the arrival's previous one.
  return record && record->secondNode == arrival.previous ? record->offer : nullptr;
}

}  // namespace

void PlanetSettings::Arrive(NodeArrival arrival) {
  FindObjectOfType<CameraRig>()->Shake(kShakeSeconds, kShakeMagnitude);
  // Cleared before the routine starts, or the flag left by the last arrival would end its wait at
  // once.
  arrived = false;
  for (Ref<AudioSource> sound : arrivalSounds) sound->Play();
  CoroutineScheduler::RunCoroutine(CoroutineScheduler::CancelWith(ArrivalRoutine(arrival), GetGameObject()));
}

// Takes the arrival by value, as the coroutine goes on after Arrive has returned and its parameter
// is gone.
FloatCoroutine PlanetSettings::ArrivalRoutine(NodeArrival arrival) {
  co_yield CoroutineScheduler::WaitForSeconds(kTakeOffSeconds);
  // A matching rule wins over the offer on the link. Without content both lookups give null, and
  // the arrival ends in its continuation.
  const Ref<CharacterOfferRule> rule = arrival.content ? MatchingOfferRule() : nullptr;
  const Ref<CharacterOffer> offer = rule ? rule->offer : OfferOnLink(arrival);
  if (offer) animator->SetTrigger(kOfferTrigger);
  animator->SetTrigger(kArrivalTrigger);
  while (!arrived && !stopped) co_yield CoroutineScheduler::kWaitForOneFrame;
  if (stopped) co_return;

  if (!offer) {
    arrival.continuation(false);
    co_return;
  }
  // On this path the continuation is not called; the dialogue request takes its place.
  RunManager::Instance()->RequestCharacterDialogue(offer);
  // An offer found on the link has no rule, so there is nothing to record as discovered.
  if (!rule) co_return;
  SteamAchievements::Instance()->OnOfferRuleDiscovered(rule);
  GameManager::Instance()->currentSave->discovered->Add(rule);
}

void PlanetSettings::OnArrived() {
  arrived = true;
  if (currentPlanet) Destroy(currentPlanet->GetGameObject());
  // Lets SpawnPlanet, which does nothing while a current planet is set, fill the place again.
  currentPlanet = nullptr;
  currentAnchor->GetGameObject()->SetActive(true);
  nextAnchor->GetGameObject()->SetActive(true);
}

Ref<HueRandomizer> PlanetSettings::NewPlanet(Ref<Transform> anchor) const {
  const Ref<HueRandomizer> planet = Instantiate<HueRandomizer>(planetPrefab, anchor);
  planet->RandomizeHue();
  return planet;
}

void PlanetSettings::SpawnPlanet() {
  if (!currentPlanet) currentPlanet = NewPlanet(currentAnchor);
}

void PlanetSettings::AdvancePlanets() {
  // On the first call there is no next planet, so only that one is made and the current one stays
  // untouched.
  if (nextPlanet) PromoteNextPlanet();
  nextPlanet = NewPlanet(nextAnchor);
}

void PlanetSettings::PromoteNextPlanet() {
  if (!nextPlanet) {
    SpawnPlanet();
    return;
  }
  // Does not destroy the planet held so far; OnArrived does that.
  currentPlanet = nextPlanet;
  currentPlanet->GetTransform()->SetParent(currentAnchor, false);
  nextPlanet = nullptr;
}

void PlanetSettings::RandomizeSkybox() { FindObjectOfType<CameraRig>()->RandomizeSkybox(); }

}  // namespace pebblor
