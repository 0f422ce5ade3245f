/*
 * Turns game events into achievements in the store client. The On... methods compare what they are
 * given with fixed ids or limits and go through `UnlockIf` to `Unlock`, where the client is
 * checked before anything is sent. `CheckSaves` takes the other way in: it runs the proofs of a
 * table over the save slots and ends in the same `Unlock`. The only state kept here is the flag
 * that those slots have been looked at; what is already unlocked is asked of the client each time.
 */
#include "runlogic/run/steam_achievements.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/events/character_offer_table.h"
#include "runlogic/data/events/tip_table.h"
#include "runlogic/data/progress/milestone_table.h"
#include "runlogic/platform/steam_bootstrap.h"
#include "runlogic/platform/steam_client.h"
#include "runlogic/run/achievement_keys.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/save/sections/content_unlocks.h"
#include "runlogic/save/sections/discovered_entries.h"
#include "runlogic/save/sections/location_counters.h"
#include "runlogic/save/sections/tip_records.h"

namespace pebblor {
namespace {

// The limit is inclusive, so a run won with 1 coin or with none meets it.
constexpr int kLastCoin = 1;
// Inclusive as well: a win in 25 turns counts, one in 26 does not.
constexpr int kQuickWinTurns = 25;

// An id that the table does not hold counts as not met, so a removed rule leaves its achievement
// locked instead of breaking the check.
bool HasMet(Ref<SaveData> save, std::string_view ruleId) {
  const Ref<CharacterOfferRule> rule = CharacterOfferTable::rules.Find(ruleId);
  return rule && save->discovered->Contains(rule);
}

bool HasReached(Ref<SaveData> save, std::string_view milestoneId) {
  const Ref<MilestoneDefinition> milestone = MilestoneTable::milestones.Find(milestoneId);
  return milestone && save->contentUnlocks->IsUnlocked(milestone);
}

/// An achievement that can be told from a save alone.
struct SavedProof {
  Achievement achievement;
  // A plain function pointer, so the lambdas of the table may capture nothing. It reads the save
  // without a null test; `CheckSaves` makes that test before the call.
  bool (*isIn)(Ref<SaveData> save);
};

// Each row repeats from saved progress a condition that an event method tests live, so a change to
// one has to be made to the other. The coins and turns of a win are not tested here, which is why
// `WonOnTheLastCoin` and `QuickWin` have no row.
constexpr SavedProof kSavedProofs[] = {
    {Achievement::RunWon, [](Ref<SaveData> save) { return save->wins > 0; }},
    {Achievement::FirstTip, [](Ref<SaveData> save) { return save->tips->WasShown(TipId::Upgrades); }},
    {Achievement::ThirdTip, [](Ref<SaveData> save) { return save->tips->WasShown(TipId::Relics); }},
    {Achievement::FifthTip, [](Ref<SaveData> save) { return save->tips->WasShown(TipId::Characters); }},
    {Achievement::FirstStranger, [](Ref<SaveData> save) { return HasMet(save, achievement_keys::kFirstStranger); }},
    {Achievement::SecondStranger, [](Ref<SaveData> save) { return HasMet(save, achievement_keys::kSecondStranger); }},
    {Achievement::MilestoneInspected,
     [](Ref<SaveData> save) { return HasReached(save, achievement_keys::kMilestone); }},
    {Achievement::EveryPlaceMastered, [](Ref<SaveData> save) { return save->locationCounters->AllAtLeastFive(); }},
};

void LogKnownAchievements() {
  const int count = SteamClient::AchievementCount();
  Log::Debug("The store knows {} achievements", count);
  for (int i = 0; i < count; ++i) Log::Debug("Achievement {}: {}", i + 1, SteamClient::AchievementName(i));
}

}  // namespace

// The id comes from the enumerator through `EnumName`, so renaming an enumerator would ask the
// store for a different achievement.
std::string SteamAchievements::IdOf(Achievement achievement) { return EnumName(achievement); }

void SteamAchievements::Unlock(Achievement achievement) {
  // This comes first because the calls below need a running client.
  if (!SteamBootstrap::IsInitialized()) return;
  const std::string id = IdOf(achievement);
  // Events repeat, as with a second won run, and this return spares them another store request.
  if (SteamClient::IsAchievementUnlocked(id)) return;
  SteamClient::SetAchievement(id);
  // Setting the achievement changes only the client's local state; storing the stats is what sends
  // it on.
  SteamClient::StoreStats();
}

void SteamAchievements::UnlockIf(bool earned, Achievement achievement) {
  if (earned) Unlock(achievement);
}

void SteamAchievements::OnEncounterStarted(Ref<EncounterDefinition> encounter) {
  UnlockIf(encounter->id == achievement_keys::kRareEncounter, Achievement::RareEncounter);
}

// The first three tests look at the challenge's own id and the last at its goal, so one completion
// can unlock two achievements.
void SteamAchievements::OnChallengeCompleted(Ref<ChallengeDefinition> challenge) {
  UnlockIf(challenge->id == achievement_keys::kFirstFeat, Achievement::FirstFeat);
  UnlockIf(challenge->id == achievement_keys::kSecondFeat, Achievement::SecondFeat);
  UnlockIf(challenge->id == achievement_keys::kThirdFeat, Achievement::ThirdFeat);
  UnlockIf(challenge->goalId == achievement_keys::kFeatGoal, Achievement::FeatGoal);
}

void SteamAchievements::OnSelectionMade(Ref<ChallengeDefinition> challenge) {
  for (std::string_view id : achievement_keys::kRareSelections)
    UnlockIf(challenge->id == id, Achievement::RareSelection);
}

void SteamAchievements::OnOfferRuleDiscovered(Ref<CharacterOfferRule> rule) {
  UnlockIf(rule->id == achievement_keys::kFirstStranger, Achievement::FirstStranger);
  UnlockIf(rule->id == achievement_keys::kSecondStranger, Achievement::SecondStranger);
}

void SteamAchievements::OnTipShown(TipId kind) {
  UnlockIf(kind == TipId::Upgrades, Achievement::FirstTip);
  UnlockIf(kind == TipId::Relics, Achievement::ThirdTip);
  UnlockIf(kind == TipId::Seals, Achievement::FourthTip);
  UnlockIf(kind == TipId::Characters, Achievement::FifthTip);
}

// The three tests are independent: a win with 1 coin after 25 turns unlocks all three achievements
// at once.
void SteamAchievements::OnRunWon(int coins, int turnsTaken, bool isTutorial, bool wasRequested) {
  if (isTutorial || wasRequested) return;
  Unlock(Achievement::RunWon);
  UnlockIf(coins <= kLastCoin, Achievement::WonOnTheLastCoin);
  UnlockIf(turnsTaken <= kQuickWinTurns, Achievement::QuickWin);
}

// The counts are matched exactly. A call with 4 unlocks only `SameFaceFourTimes`, and one with 5
// unlocks nothing.
void SteamAchievements::OnFaceRepeat(int times) {
  UnlockIf(times == 3, Achievement::SameFaceThrice);
  UnlockIf(times == 4, Achievement::SameFaceFourTimes);
}

void SteamAchievements::OnInspect(Ref<MilestoneDefinition> milestone) {
  UnlockIf(milestone->id == achievement_keys::kMilestone, Achievement::MilestoneInspected);
}

void SteamAchievements::OnLocationsComplete(bool allComplete) {
  UnlockIf(allComplete, Achievement::EveryPlaceMastered);
}

void SteamAchievements::CheckSaves() {
  if (savesChecked || !SteamBootstrap::IsInitialized()) return;
  // Set only once the client is up, so a call that came too early does not use up the single
  // check.
  savesChecked = true;
  LogKnownAchievements();
  const List<Ref<SaveData>> slots = SaveManager::LoadAllSlots();
  for (const SavedProof& proof : kSavedProofs) {
    // One slot with the proof is enough. A slot may be null, and the test for that has to stand
    // before the proof, which reads the save.
    UnlockIf(slots.Any([&](Ref<SaveData> save) { return save && proof.isIn(save); }), proof.achievement);
  }
}

void SteamAchievements::ResetAll() {
  if (!SteamBootstrap::IsInitialized()) return;
  Log::Info("Resetting all statistics and achievements");
  // The argument includes the achievements in the reset. `savesChecked` stays as it is, so once
  // the saves have been checked, `CheckSaves` will not grant them again on this object.
  SteamClient::ResetAllStats(true);
}

}  // namespace pebblor
