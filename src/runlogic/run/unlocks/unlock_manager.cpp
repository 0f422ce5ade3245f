/*
 * Owns the list of active rules and changes it only between walks over it. `CheckUnlocks` rebuilds
 * the rules from the save, and `CheckAll` then starts, replaces or ends dwellers according to
 * opened rows and held perks. `TickRules` drives each step. A rule that ends puts itself on
 * `finishedRules`, and one spawned during a step waits in `pendingRules`, until `PurgeFinished`
 * and `ActivatePending` bring the active list up to date.
 */
#include "runlogic/run/unlocks/unlock_manager.h"

#include <algorithm>

#include "runlogic/data/config/config_asset_registry.h"
#include "runlogic/data/config/progression_config.h"
#include "runlogic/data/progress/perk_table.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/run/unlocks/place_rules.h"
#include "runlogic/run/unlocks/spawning_rules.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/save/save_record.h"
#include "runlogic/save/sections/progress_records.h"
#include "runlogic/save/sections/unlock_records.h"

namespace pebblor {
namespace {

using namespace unlock_key;

// These texts are stored in the save's progress. Changing one would make the dwellers return a
// second time in existing saves.
constexpr std::string_view kBeekeepersReturnedFlag = "BeekeepersReturned";
constexpr std::string_view kStokersReturnedFlag = "StokersReturned";

// Gives each rule a game object of its own, which `Complete` destroys. The rule still needs `Init`
// and a place in a list.
template <class Kind>
Ref<UnlockRule> MakeRule(std::string_view objectName) {
  return GameObject::Create(std::string(objectName))->AddComponent<Kind>();
}

/// The diggers' nest has no row here: `KeepDiggerNest` makes it anew for each run.
constexpr struct {
  std::string_view key;
  Ref<UnlockRule> (*make)(std::string_view objectName);
} kRuleKinds[] = {
    {kGardener, &MakeRule<UnlockRule01>}, {kPedlar, &MakeRule<UnlockRule02>},
    {kStoker, &MakeRule<UnlockRule03>},   {kStokerNest, &MakeRule<UnlockRule04>},
    {kCreeper, &MakeRule<UnlockRule05>},  {kCreeperNest, &MakeRule<UnlockRule06>},
    {kGrazer, &MakeRule<UnlockRule07>},   {kBeekeeper, &MakeRule<UnlockRule08>},
    {kDigger, &MakeRule<UnlockRule09>},   {kWanderer, &MakeRule<UnlockRule11>},
    {kLantern, &MakeRule<UnlockRule12>},
};

// Nothing for a key without a row in the table, which is how a saved diggers' nest comes to be
// skipped on restoring.
Ref<UnlockRule> MakeRuleForKey(std::string_view key) {
  for (const auto& kind : kRuleKinds) {
    if (kind.key == key) return kind.make(key);
  }
  return nullptr;
}

template <class Kind>
Ref<UnlockRule> MakeNest(std::string_view key) {
  // Without row and place, a nest is invisible to the searches by key or row; only
  // `FindRuleOfKind` finds it.
  const auto nest = MakeRule<Kind>(key);
  nest->Init(nullptr, nullptr);
  return nest;
}

bool IsNest(std::string_view key) { return key == kStokerNest || key == kCreeperNest || key == kDiggerNest; }

Ref<ProgressRecords> Progress() { return GameManager::Instance()->currentSave->progress; }

bool IsOpened(std::string_view key) {
  const auto row = UnlockTable::Get(key);
  return row && Progress()->IsA(row);
}

bool IsFinished(std::string_view key) {
  const auto row = UnlockTable::Get(key);
  return row && Progress()->IsB(row);
}

// Gate for things that happen once: `Settle` marks the key finished, after which it is no longer
// due.
bool IsDue(std::string_view key) { return IsOpened(key) && !IsFinished(key); }

void MarkFinished(std::string_view key) { Progress()->MarkB(UnlockTable::Get(key)); }

bool HoldsPerk(std::string_view key) {
  const auto perk = PerkTable::Get(key);
  return perk && GameManager::Instance()->currentSave->unlockRecords->GetValue(perk);
}

// A missing entry or one of another type reads as empty text; the record of a nest, for one, has
// no place entry.
std::string TextEntry(const SaveRecord& record, std::string_view key) {
  const Json* value = record.entries.Find(key);
  return value && value->IsText() ? value->AsText() : "";
}

}  // namespace

Ref<UnlockGroup> UnlockManager::Unlock(std::string_view key, Ref<PlaceDefinition> place) {
  const auto row = place ? UnlockTable::Get(key) : nullptr;
  if (row) Progress()->Add(place, row);
  return row;
}

// Adds straight to the active rules, so it must not be called from a rule's hook while they are
// being walked.
Ref<UnlockRule> UnlockManager::CreateRuleForKey(std::string_view key, std::string_view placeId) {
  const auto rule = MakeRuleForKey(key);
  if (!rule) return nullptr;
  const auto place = PlaceTable::places.Find(placeId);
  rule->Init(UnlockTable::Get(key), place);
  Unlock(key, place);
  activeRules.Add(rule);
  return rule;
}

// Does not record the row at the place, so callers unlock it first. Expects an existing row and a
// key from `kRuleKinds`.
void UnlockManager::CreateRule(std::string_view key, Ref<UnlockGroup> row, Ref<PlaceDefinition> place, bool pending) {
  if (row->key != key) return;
  const auto rule = MakeRuleForKey(key);
  rule->Init(row, place);
  (pending ? pendingRules : activeRules).Add(rule);
}

void UnlockManager::CheckUnlocks() {
  // Records come first, so that rules regain their saved state and counts. The loop after it adds
  // fresh rules for listed rows that have none, and `FindRule` keeps it from doubling those just
  // restored.
  for (const auto& record : Progress()->records) RestoreRule(record);
  for (const auto& place : Progress()->liveMap.Keys()) {
    for (const auto& row : Progress()->liveMap.Get(place)) {
      if (row->completes && !FindRule(row, place)) CreateRuleForKey(row->key, place->id);
    }
  }
  CheckAll();
}

void UnlockManager::RestoreRule(Ref<SaveRecord> record) {
  const std::string key = TextEntry(*record, UnlockRule::kRowEntry);
  const std::string placeId = TextEntry(*record, UnlockRule::kPlaceEntry);
  if (!IsNest(key)) {
    const auto place = PlaceTable::places.Find(placeId);
    const auto row = UnlockTable::Get(key);
    // The place's list has the last word: a record whose row was since removed from the place
    // brings no rule back.
    if (!place || !row || !Progress()->Contains(place, row)) return;
  }
  if (const auto rule = CreateRuleForKey(key, placeId)) rule->FromSaveRecord(record);
}

// The order matters. `StartCreepers` ends every active rule, so it must precede whatever adds
// some. `KeepGrazer` provides the grazer whose place `StartStokers` takes. Returning beekeepers
// and stokers come after `StartGardeners`, which would otherwise replace them at once. The checks
// that end a kind follow those that start it, so a held perk also removes dwellers made in the
// same pass.
void UnlockManager::CheckAll() {
  StartCreepers();
  SpreadBeekeepers();
  KeepGrazer();
  StartStokers();
  StartGardeners();
  LightLanterns();
  EndCreepers();
  SpreadWanderers();
  ReturnBeekeepers();
  EndWanderers();
  SpreadDiggers();
  KeepDiggerNest();
  ReturnStokers();
  EndStokers();
  SaveManager::Save();
}

void UnlockManager::StartCreepers() {
  if (!IsDue(kCreeper)) return;
  // Clears the map before the nest and the first creeper are added; afterwards it would end them
  // as well.
  CompleteAll();
  Progress()->RemoveCompletingEntries();
  activeRules.Add(MakeNest<UnlockRule06>(kCreeperNest));
  Settle(kCreeper, PlaceTable::places.Find(kCreeperStartPlaceId));
}

// The first dweller settled marks the key finished. If none could settle, the key stays due and
// the next check tries again.
void UnlockManager::SpreadOnce(std::string_view key, int count) {
  if (IsDue(key)) SettleAtOpenPlaces(key, count);
}

void UnlockManager::SpreadBeekeepers() { SpreadOnce(kBeekeeper, GetConfig()->rule08Count); }

void UnlockManager::SpreadWanderers() { SpreadOnce(kWanderer, GetConfig()->rule11Count); }

void UnlockManager::SpreadDiggers() { SpreadOnce(kDigger, GetConfig()->rule09Count); }

void UnlockManager::EndWanderers() {
  if (HoldsPerk(kWanderersGonePerk)) CompleteRules(kWanderer);
}

void UnlockManager::KeepGrazer() {
  // Once a stoker has settled, the grazer is not replaced any more.
  if (!IsOpened(kGrazer) || IsFinished(kStoker)) return;
  // Settles one the first time, and later only when no grazer is left.
  if (!IsFinished(kGrazer) || RulesForKey(kGrazer).IsEmpty()) SettleAtOpenPlaces(kGrazer, 1);
}

// The first stoker takes the grazer's place.
void UnlockManager::StartStokers() {
  if (!IsDue(kStoker)) return;
  // The nest goes second, or first when no rule is alive, rather than failing the checks before they save.
  activeRules.Insert(std::min(1, activeRules.Count()), MakeNest<UnlockRule04>(kStokerNest));
  const auto grazer = FindRuleForRow(UnlockTable::Get(kGrazer));
  if (!grazer) return;
  const auto place = grazer->place;
  // Completing takes the grazer's own row off the place, so the test for a completed entry below
  // no longer sees it.
  grazer->Complete();
  PurgeFinished();
  // Settled as every other dweller is, with its row on the place's list: a saved rule whose place does not list its
  // row is dropped when the rules are read back at the next start.
  if (!Progress()->HasCompletedEntry(place)) Settle(kStoker, place);
}

// Gardeners take the places of the beekeepers and the stokers.
void UnlockManager::StartGardeners() {
  if (!IsDue(kGardener)) return;
  // The nest ends first, so that it sends out no more stokers after the change.
  if (const auto nest = FindRuleOfKind<UnlockRule04>()) nest->Complete();
  PurgeFinished();
  // `RulesForKey` returns a new list, so completing, purging and settling in the loop do not
  // disturb the walk. Two beekeepers and one stoker give at most three gardeners.
  Rules replaced = RulesForKey(kBeekeeper);
  replaced.AddRange(RulesForKey(kStoker));
  for (const auto& rule : replaced) {
    const auto place = rule->place;
    rule->Complete();
    PurgeFinished();
    // With its row on the place's list, as the stoker's, so that it is read back at the next start.
    if (place && !Progress()->HasCompletedEntry(place)) Settle(kGardener, place);
  }
}

void UnlockManager::LightLanterns() {
  const auto row = UnlockTable::Get(kLantern);
  if (!row || !HoldsPerk(kLanternsPerk) || IsFinished(kLantern)) return;
  // These places already list the row, so the rule is made without unlocking. The finished mark is
  // tested only before the loop, so each of the places gets its lantern.
  for (const auto& place : Progress()->KeysHolding(row, /*skipCompleted=*/false)) {
    CreateRule(kLantern, row, place, /*pending=*/false);
    MarkFinished(kLantern);
  }
}

// Runs in full at every check while the perk is held, so brambles that have come back since are
// removed again.
void UnlockManager::EndCreepers() {
  if (!HoldsPerk(kCreepersGonePerk)) return;
  if (const auto nest = FindRuleOfKind<UnlockRule06>()) nest->Complete();
  CompleteRules(kCreeper);
  CompleteRules(kPedlar);
  Progress()->RemoveEverywhere(UnlockTable::Get(kBramble));
}

void UnlockManager::ReturnBeekeepers() {
  // The first spread has usually marked the key finished already, so `IsDue` cannot allow a
  // second; a flag of its own limits the return to one time.
  if (!HoldsPerk(kBeekeepersReturnPerk) || Progress()->IsKeyMarked(kBeekeepersReturnedFlag)) return;
  CompleteRules(kGardener);
  Progress()->MarkKey(kBeekeepersReturnedFlag);
  SettleAtOpenPlaces(kBeekeeper, GetConfig()->rule08Count);
}

void UnlockManager::KeepDiggerNest() {
  // Looked up by kind, since a nest has no row; this keeps repeated checks from adding a second
  // one.
  if (IsOpened(kDigger) && !FindRuleOfKind<UnlockRule10>()) activeRules.Add(MakeNest<UnlockRule10>(kDiggerNest));
}

void UnlockManager::ReturnStokers() {
  if (!HoldsPerk(kStokersReturnPerk) || Progress()->IsKeyMarked(kStokersReturnedFlag)) return;
  // The flag is set only if at least one stoker settled; without an open place the next check
  // tries again.
  if (SettleAtOpenPlaces(kStoker, GetConfig()->rule03Count)) Progress()->MarkKey(kStokersReturnedFlag);
}

void UnlockManager::EndStokers() {
  if (!HoldsPerk(kStokersGonePerk)) return;
  CompleteRules(kStoker);
  Progress()->RemoveEverywhere(UnlockTable::Get(kCinder));
}

// Puts the row on the place's list, makes the rule, and marks the key finished. Without a place or
// a group it does none of these and returns false.
bool UnlockManager::Settle(std::string_view key, Ref<PlaceDefinition> place) {
  const auto row = Unlock(key, place);
  if (!row) return false;
  CreateRule(key, row, place, /*pending=*/false);
  MarkFinished(key);
  return true;
}

bool UnlockManager::SettleAtOpenPlaces(std::string_view key, int count) {
  bool settled = false;
  // The `|=` does not stop at the first success, so every picked place is tried.
  for (const auto& place : GameUtils::PickDistinct(Progress()->OpenKeys(), count)) settled |= Settle(key, place);
  return settled;
}

void UnlockManager::SaveRules() {
  // With no active rules, the records already in the save are kept rather than wiped.
  if (activeRules.IsEmpty()) return;
  Progress()->records.Clear();
  for (const auto& rule : activeRules) {
    if (rule) Progress()->records.Add(rule->ToSaveRecord());
  }
}

// Rules that end during the walk stay in the list until it is over, and spawned ones join after
// it. A dweller spawned in one step therefore acts for the first time in the next.
void UnlockManager::TickRules() {
  PurgeFinished();
  for (const auto& rule : activeRules) rule->OnStep();
  PurgeFinished();
  ActivatePending();
}

// Hooks must leave `activeRules` alone here as well; a rule that completes in one waits for the
// next purge.
void UnlockManager::NotifyRunStarted() {
  for (const auto& rule : activeRules) rule->OnRunStart();
}

void UnlockManager::NotifyCommand() {
  for (const auto& rule : activeRules) rule->OnDestination();
}

void UnlockManager::CompleteAll() {
  // `Complete` only queues the rule in `finishedRules`, so the list can be walked directly.
  for (const auto& rule : activeRules) rule->Complete();
  PurgeFinished();
}

void UnlockManager::CompleteRules(std::string_view key) {
  for (const auto& rule : RulesForKey(key)) rule->Complete();
  PurgeFinished();
}

// Drops the rule without calling `Complete`, so the row stays on the place's list.
void UnlockManager::RemoveRuleFor(Ref<UnlockGroup> row, Ref<PlaceDefinition> place) {
  if (const auto rule = FindRule(row, place)) finishedRules.Add(rule);
  PurgeFinished();
}

void UnlockManager::PurgeFinished() {
  for (const auto& rule : finishedRules) activeRules.Remove(rule);
  finishedRules.Clear();
}

void UnlockManager::ActivatePending() {
  for (const auto& rule : pendingRules) activeRules.AddUnique(rule);
  pendingRules.Clear();
}

Ref<UnlockRule> UnlockManager::FindRuleForRow(Ref<UnlockGroup> row) const {
  const Rules rules = RulesForRow(row);
  return rules.IsEmpty() ? nullptr : rules.First();
}

UnlockManager::Rules UnlockManager::RulesForRow(Ref<UnlockGroup> row) const {
  return row ? RulesForKey(row->key) : Rules();
}

UnlockManager::Rules UnlockManager::RulesForKey(std::string_view key) const {
  // Row and place are tested before the key is read, because nests have neither.
  return activeRules.Where(
      [&](const Ref<UnlockRule>& rule) { return rule->row && rule->place && rule->row->key == key; });
}

Ref<UnlockRule> UnlockManager::FindRule(Ref<UnlockGroup> row, Ref<PlaceDefinition> place) const {
  // Places are matched by id; without a place nothing is found.
  return RulesForRow(row).Find([&](const Ref<UnlockRule>& rule) { return place && rule->place->id == place->id; });
}

Ref<ProgressionConfig> UnlockManager::GetConfig() {
  if (!config) config = ConfigAssetRegistry::ProgressionConfig();
  return config;
}

}  // namespace pebblor
