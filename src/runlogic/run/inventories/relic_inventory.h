#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/list.h"
#include "runlogic/framework/singleton.h"

namespace pebblor {

class BoardSpriteAction;
class ChallengeDefinition;
class Die;
class EncounterRecord;
class Relic;
class RelicDefinition;
class RollRecord;
class SaveRecord;

/// The relics that the run holds, and the rows that may still be offered. Relics hear of the game only through the
/// notifications here. Every draw is seeded; one that finds nothing refills the pool once, then gives what there is.
class RelicInventory : public Singleton<RelicInventory> {
 public:
  static constexpr int kCapacity = 3;
  static constexpr int kHighestTier = 3;
  /// Asks `PickRandomRow` to draw the tier too.
  static constexpr int kAnyTier = 0;

  void ResetForRun() { RefillPool(); }
  void RefillPool();

  /// None when the inventory is full or the key unknown. A silent add is not logged.
  Ref<Relic> Add(std::string_view key, bool silent = false);
  void RemoveById(std::string_view key);
  void RemoveAll();
  Ref<Relic> FindHeld(std::string_view key) const;
  bool IsFull() const { return held.Count() >= kCapacity; }
  List<Ref<SaveRecord>> SaveRecords() const;
  void RestoreFromRecords(const List<Ref<SaveRecord>>& records);

  List<Ref<RelicDefinition>> PoolRowsOfTier(int tier) const;
  int DrawTier();
  /// Tier 2 or 3.
  int DrawHighTier();
  /// Distinct rows of tier 1, which leave the pool.
  List<Ref<RelicDefinition>> DrawOffers(int count);
  /// Distinct rows, each of a newly drawn tier, which leave the pool.
  List<Ref<RelicDefinition>> DrawWeightedOffers(int count, bool high);
  /// A special row, which leaves the pool.
  Ref<RelicDefinition> DrawSpecialRow();
  /// These four leave the row in the pool.
  Ref<RelicDefinition> PickRandomRow(int tier = kAnyTier);
  Ref<RelicDefinition> PickRowUpToTier(int maxTier) { return PickRowOfTiers(1, maxTier); }
  Ref<RelicDefinition> PickRowFromTier(int minTier) { return PickRowOfTiers(minTier, kHighestTier); }
  Ref<RelicDefinition> PickRowOfTier(int tier) { return PickRowOfTiers(tier, tier); }
  /// Whether a finished command offers an extra relic. A miss raises the next chance, and a hit lowers it.
  bool RollRelicChance();
  static int PriceOf(Ref<RelicDefinition> row);

  void RefreshAll();
  void ResetForEncounter();
  void NotifyEncounterStart(Ref<EncounterRecord> record);
  void NotifyBoardReady(Ref<EncounterRecord> record);
  void NotifyTurnStart(int nextTurn);
  void NotifyTurnClosing();
  void NotifyRoundChanged(int round);
  void NotifyEncounterFinished(bool won);
  void NotifyEncounterWon(int turn);
  /// A challenge was completed.
  void NotifyMapEvent(Ref<ChallengeDefinition> challenge, bool wins);
  /// A board object is about to strike the die.
  void NotifyDieValue(Ref<Die> die, Ref<BoardSpriteAction> strike);

  /// Every relic is asked, even after one has said yes.
  bool AnyMarksFirstRoll(int usedCount);
  bool AnyMarksLastRoll(int readyCount);
  bool AnyMarksDieFirstRoll(int usedCount);
  bool AnyMarksDieLastRoll(int readyCount);
  List<int> AdjustAllowedFaces(Ref<RollRecord> record, List<int> faces);
  /// Only the last relic's result is kept from falling below 0.
  int AdjustOverLimitCostPreview(int cost);
  int AdjustOverLimitCost(int cost);

  void RaiseRelicUpdated(Ref<Relic> relic) { relicUpdated.Raise(relic); }
  void RaisePrimed(Ref<Relic> relic, bool primed) { relicPrimed.Raise(relic, primed); }
  void RaiseEnabledChanged(Ref<Relic> relic, bool enabled) { relicEnabledChanged.Raise(relic, enabled); }
  /// A relic that is not enabled is not primed either.
  void RaiseEnabledAndPrimed(Ref<Relic> relic, bool enabled, bool primed);
  void RaiseFired(Ref<Relic> relic) { relicFired.Raise(relic); }

  List<Ref<Relic>> held;
  List<Ref<RelicDefinition>> pool;
  float chanceBias = 0.0f;

  Event<void()> changed;
  /// Its counter text changed.
  Event<void(Ref<Relic>)> relicUpdated;
  /// It is, or is no longer, one step from firing.
  Event<void(Ref<Relic>, bool primed)> relicPrimed;
  Event<void(Ref<Relic>, bool enabled)> relicEnabledChanged;
  Event<void(Ref<Relic>)> relicFired;

 private:
  template <class Gather>
  Ref<RelicDefinition> PickFrom(Gather gather);
  Ref<RelicDefinition> PickRowOfTiers(int minTier, int maxTier);
  void DrawOfferOfTier(int tier, List<Ref<RelicDefinition>>& offers);
  bool AnySays(bool (Relic::*test)(int), int count);
};

}  // namespace pebblor
