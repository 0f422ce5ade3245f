// How the encounter controller chooses a definition, and makes the record that it starts.

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/events/tip_table.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/encounter_keys.h"
#include "runlogic/framework/tip_director.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/run_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/content_unlocks.h"
#include "runlogic/save/sections/progress_records.h"

namespace pebblor {
namespace {

using Definitions = List<Ref<EncounterDefinition>>;

constexpr int kIntroContentLevel = 4;

Ref<EncounterDefinition> DrawFrom(const Definitions& definitions) {
  return definitions[RunManager::Instance()->random->Range(RunStream::Encounters, definitions.Count())];
}

Ref<EncounterDefinition> PickUnseededFrom(const Definitions& definitions) {
  return definitions[Random::Range(0, definitions.Count())];
}

/// The encounter by which a tip wants to teach something now. Taking it queues the tip.
Ref<EncounterDefinition> TakeTipEncounter() {
  const Ref<TipDefinition> tip = TipDirector::Instance()->FindEncounterTip().row;
  if (!tip || !tip->encounter) return nullptr;
  TipDirector::Instance()->QueueTip(tip);
  return tip->encounter;
}

List<Ref<UnlockGroup>> MarkersAt(std::string_view placeId) {
  const Ref<PlaceDefinition> place = PlaceTable::places.Find(placeId);
  return place ? CurrentSave()->progress->liveMap.Get(place) : List<Ref<UnlockGroup>>();
}

Ref<EncounterDefinition> FindIntroFight(const Definitions& candidates) {
  if (CurrentSave()->contentUnlocks->HighestLevel() != kIntroContentLevel) return nullptr;
  if (RunManager::Instance()->IsVariableTrue(run_variables::kIntroFightPlayed)) return nullptr;
  for (std::string_view id : encounter_keys::kIntroFights) {
    const Ref<EncounterDefinition> fight = EncounterTable::definitions.Find(id);
    if (fight && candidates.Contains(fight)) return fight;
  }
  return nullptr;
}

void LogNoFight(int tier, Ref<UnlockGroup> marker) {
  if (marker) {
    Log::Error("No fight of tier {} for the marker {}", tier, marker->id);
  } else {
    Log::Error("No fight of tier {}", tier);
  }
}

}  // namespace

Ref<EncounterDefinition> EncounterController::GetDefinitionById(std::string_view id) {
  return EncounterTable::definitions.At(id);
}

Ref<EncounterDefinition> EncounterController::PickAnyDefinition() {
  return PickUnseededFrom(EncounterTable::definitions.Rows());
}

Ref<EncounterDefinition> EncounterController::PickDefinition(int newTier, std::string_view id) {
  tier = newTier;
  if (!id.empty()) return lastPicked = GetDefinitionById(id);

  const Definitions candidates = EncounterTable::GetLevelListA(tier);
  Ref<EncounterDefinition> picked = DrawFrom(candidates);
  while (picked == lastPicked && candidates.Count() > 1) picked = DrawFrom(candidates);
  picked = AvoidMetFight(picked, candidates, lastPicked);
  metThisRun.Add(picked);
  return lastPicked = picked;
}

Ref<EncounterRecord> EncounterController::NewRecord(Ref<EncounterDefinition> definition, int recordTier,
                                                    CommandType origin) const {
  const auto record = New<EncounterRecord>();
  record->definition = definition;
  record->tier = recordTier;
  record->origin = origin;
  record->pendingDie = pendingDie;
  record->pendingGear = pendingGear;
  record->pendingCoins = pendingCoins;
  return record;
}

void EncounterController::StartAtTier(int newTier, std::string_view id) {
  tier = newTier;
  const auto definition = id.empty() ? DrawFrom(EncounterTable::GetLevelListA(tier)) : GetDefinitionById(id);
  const auto record = NewRecord(definition, tier, CommandType::EncounterNode);
  record->offers = offers;
  SetRecordAndStart(record);
}

void EncounterController::StartAtTierB(int newTier, std::string_view id) {
  tier = newTier;
  const auto definition = id.empty() ? PickUnseededFrom(EncounterTable::GetLevelListB(tier)) : GetDefinitionById(id);
  SetRecordAndStart(NewRecord(definition, tier, CommandType::None));
}

void EncounterController::StartAtTierC(int newTier) {
  tier = newTier;
  SetRecordAndStart(NewRecord(PickUnseededFrom(EncounterTable::GetLevelListC(tier)), tier, CommandType::None));
}

void EncounterController::StartDefinition(Ref<EncounterDefinition> definition, bool withTurnLimit) {
  const auto record = NewRecord(definition, definition->level, CommandType::EncounterNode);
  record->turnLimitEnabled = withTurnLimit;
  record->offers = offers;
  SetRecordAndStart(record);
}

void EncounterController::StartDefinitionB(Ref<EncounterDefinition> definition) {
  const auto record = NewRecord(definition, 0, CommandType::None);
  record->secondFlag = false;
  SetRecordAndStart(record);
}

void EncounterController::StartById(std::string_view id, const EncounterOptions& options) {
  const auto record = NewRecord(GetDefinitionById(id), options.tier, options.origin);
  record->turnLimitEnabled = options.turnLimitEnabled;
  record->command = options.command;
  record->payload = options.payload;
  SetRecordAndStart(record);
}

void EncounterController::BuildEncounter(int newTier, std::string_view id, std::string_view placeId) {
  tier = newTier;
  Ref<EncounterDefinition> definition = TakeTipEncounter();
  if (!definition) {
    lastBuilt = id.empty() ? ChooseCandidate(FindCandidates(MarkersAt(placeId))) : GetDefinitionById(id);
    definition = lastBuilt;
  }
  SetRecordAndStart(NewRecord(definition, tier, CommandType::FightNode));
}

Definitions EncounterController::FindCandidates(const List<Ref<UnlockGroup>>& markers) {
  const int wantedTier = tier;
  // Every marker gets its chance at the wanted tier; the lower tiers are tried without a preferred one.
  List<Ref<UnlockGroup>> untried = markers;
  do {
    const Ref<UnlockGroup> preferred = UnlockTable::FindPreferred(untried);
    const Definitions candidates = EncounterTable::CandidatesForLevel(tier, preferred, markers);
    if (!candidates.IsEmpty()) return candidates;
    LogNoFight(wantedTier, preferred);
    if (!preferred || !untried.Remove(preferred)) untried.Clear();
  } while (!untried.IsEmpty() || --tier >= 1);

  for (tier = wantedTier; tier >= 1; --tier) {
    const Definitions candidates = EncounterTable::CandidatesForLevel(tier, nullptr, {});
    if (!candidates.IsEmpty()) return candidates;
    LogNoFight(wantedTier, nullptr);
  }
  // Tables without a single fight down to the first tier are broken data, with nothing to draw from: the error names
  // the cause rather than let an empty draw fail somewhere less clear.
  throw Error(fmt::format("There is no fight of tier {} or below", wantedTier));
}

Ref<EncounterDefinition> EncounterController::ChooseCandidate(Definitions candidates) {
  const Ref<EncounterDefinition> introFight = FindIntroFight(candidates);
  // The draws are made even for a forced fight, so that the stream moves on alike.
  Ref<EncounterDefinition> drawn = DrawFrom(candidates);
  if (drawn == lastBuilt && candidates.Count() > 1) {
    candidates.Remove(lastBuilt);
    drawn = DrawFrom(candidates);
  }
  drawn = AvoidMetFight(drawn, candidates, lastBuilt);
  const Ref<EncounterDefinition> chosen = introFight ? introFight : drawn;
  metThisRun.Add(chosen);
  return chosen;
}

// The last fight stays out of the fresh ones even when it was met in an earlier run, as the draws above keep it out.
// A draw is added only when the first one meets a fight again, so runs that meet none keep their fights by seed.
Ref<EncounterDefinition> EncounterController::AvoidMetFight(Ref<EncounterDefinition> drawn,
                                                            const Definitions& candidates,
                                                            Ref<EncounterDefinition> last) {
  if (!metThisRun.Contains(drawn)) return drawn;
  const Definitions fresh = candidates.Where([this, last](Ref<EncounterDefinition> candidate) {
    return candidate != last && !metThisRun.Contains(candidate);
  });
  return fresh.IsEmpty() ? drawn : DrawFrom(fresh);
}

}  // namespace pebblor
