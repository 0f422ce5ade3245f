/*
 * Holds up to three relics for the run, draws new ones by tier from a pool of rows, and passes
 * game events on to those held. Draws take their numbers from the run's seeded streams and go
 * through one picker, which refills the pool once when it finds nothing. Gains and losses go
 * through Add and RemoveById, which raise the change event and then let the held relics react to
 * the new set. The notifications and cost adjustments walk the held list in the order in which the
 * relics were gained.
 */
#include "runlogic/run/inventories/relic_inventory.h"

#include <algorithm>

#include "runlogic/actions/commands/command_outcome.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/relic.h"
#include "runlogic/rules/relic_factory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/steam_achievements.h"
#include "runlogic/save/save_record.h"

namespace pebblor {
namespace {

using Rows = List<Ref<RelicDefinition>>;

/// Each from its lowest tier on: 1, 2 and 1.
const List<float> kTierWeights = {0.6f, 0.3f, 0.1f};
// Index 0 stands for tier 2 here, so tier 2 comes with 0.8 and tier 3 with 0.2.
const List<float> kHighTierWeights = {0.8f, 0.2f};
// Indexed by tier less one: tier 1 costs 18 and tier 3 costs 36.
const List<int> kTierPrices = {18, 26, 36};

/// The chance of an extra relic at level 0, what each level adds, and how far each roll corrects it.
constexpr float kBaseChance = 0.2f;
constexpr float kChancePerLevel = 0.05f;
constexpr float kBiasStep = 0.1f;

// Looked up for each draw, since a run start puts a new generator in the run manager.
Ref<RunRandom> Streams() { return RunManager::Instance()->random; }

// Gives an index from 0 into the weights; the caller adds the lowest tier that its weights cover.
int DrawTierIndex(const List<float>& weights) {
  return GameUtils::WeightedPickSeeded(weights, Streams()->Next(RunStream::RelicTiers));
}

}  // namespace

// Rebuilds the pool for all tiers at once, not just the one that ran out. Rows that were offered
// earlier but not taken come back; held relics stay out.
void RelicInventory::RefillPool() {
  pool = RelicTable::relics.Rows().Where(
      [this](Ref<RelicDefinition> row) { return !row->excludedFromPool && !FindHeld(row->key); });
}

Ref<Relic> RelicInventory::Add(std::string_view key, bool silent) {
  const Ref<RelicDefinition> row = RelicTable::Get(key);
  if (IsFull() || !row) return nullptr;
  const Ref<Relic> relic = RelicFactory::Create(row);
  if (!relic) return nullptr;

  relic->Activate();
  held.Add(relic);
  // A relic that was given by key, without an offer, must leave the pool too, or it could still be
  // drawn.
  pool.Remove(row);
  changed.Raise();
  // Runs after the relic has joined the list, so the new relic is told as well as the older ones.
  RefreshAll();
  if (!silent) CommandQueue::LogRelicEvent(row->id, OutcomeEventCode::Gained);
  // Only a full inventory counts: with a capacity of 3, this means three relics of tier 3.
  if (IsFull() && held.All([](Ref<Relic> one) { return one && one->definition->tier == kHighestTier; })) {
    SteamAchievements::Instance()->Unlock(Achievement::ThreeRareRelics);
  }
  return relic;
}

// An unknown or unheld key does nothing. The row does not return to the pool here; the next refill
// brings it back. The local reference keeps the relic usable for the log line after it has left
// the list.
void RelicInventory::RemoveById(std::string_view key) {
  const Ref<Relic> relic = FindHeld(key);
  if (!relic) return;
  relic->Remove();
  held.Remove(relic);
  changed.Raise();
  RefreshAll();
  CommandQueue::LogRelicEvent(relic->definition->id, OutcomeEventCode::Lost);
}

void RelicInventory::RemoveAll() {
  // Takes the last relic first, each through RemoveById, so each loss is raised and logged. The
  // bound on the passes ends the loop even if a removal should leave the list as it was.
  for (int i = 0; i < kCapacity && !held.IsEmpty(); ++i) RemoveById(held.Last()->definition->key);
}

Ref<Relic> RelicInventory::FindHeld(std::string_view key) const {
  return held.Find([key](Ref<Relic> relic) { return relic->definition->key == key; });
}

List<Ref<SaveRecord>> RelicInventory::SaveRecords() const {
  return held.Map([](Ref<Relic> relic) { return relic->ToSaveRecord(); });
}

// Adds the relics in the order of the records, which keeps the order in which they act. A record
// that Add turns down is skipped, and the rest still load.
void RelicInventory::RestoreFromRecords(const List<Ref<SaveRecord>>& records) {
  for (Ref<SaveRecord> record : records) {
    const Ref<Relic> relic = Add(record->id);
    if (!relic) continue;
    relic->ReadSave(record);
    // The relic bar showed the relic as it was added, before its saved counters were read.
    RaiseRelicUpdated(relic);
  }
}

Rows RelicInventory::PoolRowsOfTier(int tier) const {
  return pool.Where([tier](Ref<RelicDefinition> row) { return row->tier == tier; });
}

int RelicInventory::DrawTier() { return DrawTierIndex(kTierWeights) + 1; }

// Index 0 becomes tier 2 and index 1 becomes tier 3.
int RelicInventory::DrawHighTier() { return DrawTierIndex(kHighTierWeights) + 2; }

// Takes a function rather than a list, because the candidates must be gathered again from the
// refilled pool. A gather that draws a tier draws it anew on the second try, so the retry may look
// at another tier.
template <class Gather>
Ref<RelicDefinition> RelicInventory::PickFrom(Gather gather) {
  Rows candidates = gather();
  if (candidates.IsEmpty()) {
    RefillPool();
    candidates = gather();
  }
  return candidates.IsEmpty() ? nullptr : Streams()->Take(RunStream::RelicOffers, candidates);
}

// Rows already offered are filtered out although they have left the pool, since a refill within
// the same offer puts them back.
void RelicInventory::DrawOfferOfTier(int tier, Rows& offers) {
  const Ref<RelicDefinition> row = PickFrom(
      [&] { return PoolRowsOfTier(tier).Where([&](Ref<RelicDefinition> other) { return !offers.Contains(other); }); });
  // With no row left in this tier the slot stays empty, so an offer of 3 may hold fewer.
  if (!row) return;
  pool.Remove(row);
  offers.Add(row);
}

Rows RelicInventory::DrawOffers(int count) {
  Rows offers;
  for (int i = 0; i < count; ++i) DrawOfferOfTier(1, offers);
  return offers;
}

Rows RelicInventory::DrawWeightedOffers(int count, bool high) {
  Rows offers;
  for (int i = 0; i < count; ++i) DrawOfferOfTier(high ? DrawHighTier() : DrawTier(), offers);
  return offers;
}

Ref<RelicDefinition> RelicInventory::DrawSpecialRow() {
  const Ref<RelicDefinition> special =
      PickFrom([this] { return pool.Where([](Ref<RelicDefinition> row) { return row->mixedOfferCandidate; }); });
  pool.Remove(special);
  return special;
}

// The tier is drawn inside the gather, so kAnyTier may spend a second tier draw when the first
// tier was empty.
Ref<RelicDefinition> RelicInventory::PickRandomRow(int tier) {
  return PickFrom([&] { return PoolRowsOfTier(tier == kAnyTier ? DrawTier() : tier); });
}

// Pools the rows of the whole range into one list, so the tier weights play no part. A range with
// minTier above maxTier gives none.
Ref<RelicDefinition> RelicInventory::PickRowOfTiers(int minTier, int maxTier) {
  return PickFrom([&] {
    Rows rows;
    for (int tier = minTier; tier <= maxTier; ++tier) rows.AddRange(PoolRowsOfTier(tier));
    return rows;
  });
}

// At level 2 with no bias the chance is 0.2 + 0.1 = 0.3. A miss makes the next one 0.4 at the same
// level, and a hit makes it 0.2. Aborted and tutorial runs return first, so they spend no draw and
// leave the bias alone.
bool RelicInventory::RollRelicChance() {
  const auto run = RunManager::Instance();
  if (run->isAborted || run->isTutorial) return false;
  const float chance =
      std::clamp(static_cast<float>(run->level) * kChancePerLevel + kBaseChance + chanceBias, 0.0f, 1.0f);
  const bool hit = chance >= static_cast<float>(Streams()->Value(RunStream::Choices));
  chanceBias += hit ? -kBiasStep : kBiasStep;
  return hit;
}

// The row's tier must lie between 1 and 3, as it indexes the price list directly.
int RelicInventory::PriceOf(Ref<RelicDefinition> row) { return kTierPrices[row->tier - 1]; }

void RelicInventory::RefreshAll() {
  for (Ref<Relic> relic : held) relic->OnInventoryChanged();
}

void RelicInventory::ResetForEncounter() {
  for (Ref<Relic> relic : held) relic->ResetEncounterState();
}

void RelicInventory::NotifyEncounterStart(Ref<EncounterRecord> record) {
  for (Ref<Relic> relic : held) relic->OnEncounterStarted(record);
}

void RelicInventory::NotifyBoardReady(Ref<EncounterRecord> record) {
  for (Ref<Relic> relic : held) relic->OnDefinitionEffectsApplied(record);
}

// Each relic gets both calls before the next relic gets its first, so a later relic prepares after
// an earlier one has already acted.
void RelicInventory::NotifyTurnStart(int nextTurn) {
  for (Ref<Relic> relic : held) {
    relic->BeforeTurnStart();
    relic->OnTurnStart(nextTurn);
  }
}

void RelicInventory::NotifyTurnClosing() {
  for (Ref<Relic> relic : held) relic->OnTurnClosing();
}

void RelicInventory::NotifyRoundChanged(int round) {
  for (Ref<Relic> relic : held) relic->OnRoundChanged(round);
}

void RelicInventory::NotifyEncounterFinished(bool won) {
  for (Ref<Relic> relic : held) relic->OnEncounterFinished(won);
}

void RelicInventory::NotifyEncounterWon(int turn) {
  for (Ref<Relic> relic : held) relic->OnEncounterCompleted(turn);
}

void RelicInventory::NotifyMapEvent(Ref<ChallengeDefinition> challenge, bool wins) {
  for (Ref<Relic> relic : held) relic->OnChallengeResolved(challenge, wins);
}

void RelicInventory::NotifyDieValue(Ref<Die> die, Ref<BoardSpriteAction> strike) {
  for (Ref<Relic> relic : held) relic->OnDieHit(die, strike);
}

// The test is passed as a pointer to a member of Relic, so the four questions below share one
// loop.
bool RelicInventory::AnySays(bool (Relic::*test)(int), int count) {
  return held.CountIf([&](Ref<Relic> relic) { return ((*relic).*test)(count); }) > 0;
}

bool RelicInventory::AnyMarksFirstRoll(int usedCount) { return AnySays(&Relic::TreatAsFirstRoll, usedCount); }

bool RelicInventory::AnyMarksLastRoll(int readyCount) { return AnySays(&Relic::TreatAsLastRoll, readyCount); }

bool RelicInventory::AnyMarksDieFirstRoll(int usedCount) { return AnySays(&Relic::ExtendsRolledTest, usedCount); }

bool RelicInventory::AnyMarksDieLastRoll(int readyCount) { return AnySays(&Relic::ExtendsReadyTest, readyCount); }

// Each relic filters what the one before it left, so the order of the held list can change the
// result.
List<int> RelicInventory::AdjustAllowedFaces(Ref<RollRecord> record, List<int> faces) {
  for (Ref<Relic> relic : held) faces = relic->FilterAllowedFaces(record, faces);
  return faces;
}

// The floor applies after the loop. From a cost of 2, a relic that takes 3 and a next one that
// adds 2 give 1, not 2.
int RelicInventory::AdjustOverLimitCostPreview(int cost) {
  for (Ref<Relic> relic : held) cost = relic->AdjustTurnCostPreview(cost);
  return std::max(cost, 0);
}

// Chains like the preview but asks another method of the relic, so a relic can tell a real payment
// from a shown one.
int RelicInventory::AdjustOverLimitCost(int cost) {
  for (Ref<Relic> relic : held) cost = relic->AdjustTurnCost(cost);
  return std::max(cost, 0);
}

void RelicInventory::RaiseEnabledAndPrimed(Ref<Relic> relic, bool enabled, bool primed) {
  relicEnabledChanged.Raise(relic, enabled);
  relicPrimed.Raise(relic, enabled && primed);
}

}  // namespace pebblor
