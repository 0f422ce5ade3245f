#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "runlogic/framework/singleton.h"

namespace pebblor {

class ChallengeDefinition;
class Die;
class DieDefinition;
class DieRemark;
class EncounterDefinition;
class EncounterRecord;
class GearDefinition;
class PlaceDefinition;
class RunRecord;
class SaveData;
enum class AssetKind;
enum class DieClass;
enum class RemarkSituation;

struct AddDieOptions {
  bool force = false;      ///< Joins beyond the capacity, and beside a die of its own name.
  bool restored = false;   ///< Logged as coming from a saved run.
  bool quiet = false;      ///< Counted in no statistics.
  bool announced = false;  ///< Says that it joins in a guided run too, where no lesson introduces it.
};

/// Which of the party dice on the board a random pick may choose.
struct PlacedDieFilter {
  bool includeCompanion = false;
  bool respectOverlays = false;  ///< Leaves out a die whose cell's overlay shields it.
};

/// The dice of the run: the one place where they join and leave, where offers are drawn, and from which the party
/// hears of the run's and the encounter's moments.
class DiceInventory : public Singleton<DiceInventory> {
 public:
  static constexpr int kRunCapacity = 6;
  static constexpr int kCycleLengthCap = 6;
  static constexpr int kCycleStepRestoreCap = 4;
  /// What a full party gets in place of a die.
  static constexpr int kCoinsForRefusedDie = 8;
  /// A profile value under this prefix and a die's name bans the die while it is true.
  static constexpr std::string_view kBanKeyPrefix = "ban_";
  /// What a die that joins says, with its name.
  static constexpr std::string_view kJoinedSpeechKey = "Speech_Joined";

  void ResetForRun();
  void SetCapacity(int newCapacity);
  void IncreaseCapacity() { SetCapacity(capacity + 1); }
  void RefreshParty();
  void RefillPools();

  /// A bound die that has joined nothing. Its definition leaves the draw pool.
  Ref<Die> CreateDie(Ref<DieDefinition> definition);
  /// False when the party is full, which the run then announces.
  bool AddDie(Ref<Die> die, AddDieOptions options = {});
  /// None for an unknown name and for a die that the party has. A full party gets coins instead.
  Ref<Die> AddDieByName(std::string_view name, AddDieOptions options = {});
  void RemoveDie(Ref<Die> die);
  /// Removes, and logs, the first party die whose object has that name.
  void RemoveDieByName(std::string_view objectName);
  /// Knocks the die out of the party; it stays in the roster.
  void DismissDie(Ref<Die> die);
  void BenchDie(Ref<Die> die);
  void UnbenchDie(Ref<Die> die);
  void ClearAll();

  /// The encounter is entered.
  void NotifyAll(Ref<EncounterRecord> record);
  void OnRoundChanged(int round);
  void NotifyNextTurn(int turn);
  void NotifyEncounterFinished(Ref<EncounterDefinition> definition, Ref<ChallengeDefinition> result, int turn);
  void NotifyDieChosen(Ref<ChallengeDefinition> challenge);
  void NotifyDefinitionEffects();
  /// A challenge was completed.
  void NotifyMapEvent(Ref<ChallengeDefinition> challenge);
  /// The coins have fallen below 0.
  void NotifyCoinsSpent();
  /// The player leaves a shop.
  void NotifyChoiceConfirmed(int gearBought, int consumablesBought);
  void NotifyChoiceApplied(int gearBought, int consumablesBought);
  /// Passes a price through every party die.
  int AdjustOfferValue(int value);
  /// Returns the dice that had seals.
  List<Ref<Die>> UnsealAllFaces();
  /// The party's part in the cost of a turn past the limit.
  int ApplyDiceToTurnLimitValue(int base);
  /// Keeps the step within the cycle.
  void AdjustCycleStep(int delta);

  void RestoreFromRecord(Ref<RunRecord> record);
  List<std::string> RosterNames() const;
  List<std::string> DrawPoolNames() const;
  List<std::string> UnownedPoolNames() const;
  List<List<std::string>> OfferHistoryNames() const;
  void RememberOffer(const List<Ref<Die>>& offered);
  void CountPlaceForRoster(Ref<PlaceDefinition> place);
  void RecordRunWin();
  void SaveAcquisitionCounts(Ref<SaveData> save) const;
  void LoadAcquisitionCounts(Ref<SaveData> save);
  void UnlockDefinition(Ref<DieDefinition> definition);
  void BanDefinition(Ref<DieDefinition> definition);
  void UnbanDefinition(Ref<DieDefinition> definition);
  void OnSaveStringChanged(const std::string& key, const std::string& value);

  bool Contains(Ref<Die> die) const { return party.Contains(die); }
  bool OwnsDefinition(Ref<DieDefinition> definition) const;
  bool OwnsGearRow(Ref<GearDefinition> row) const;
  /// Searches the party, then the roster.
  Ref<Die> FindByDefinitionName(std::string_view name) const;
  Ref<Die> FindInRosterByName(std::string_view name) const;
  int CountOfClass(DieClass dieClass) const;
  bool HasClass5() const;
  int CountDiceWithPlainGear() const;
  /// The party dice that can be given a gear.
  int CountFlaggedDiceWithoutSpecialGear() const;
  /// The die has an open gear slot that no special gear holds.
  static bool CanTakeGear(Ref<Die> die);
  int CountRosterWithSealedFaces() const { return RosterWithSealedFaces().Count(); }
  List<Ref<Die>> RosterWithSealedFaces() const;
  List<Ref<Die>> PartyWithSealedFaces() const;
  void SetCategory3Upgrades(bool on);

  /// A seeded draw of distinct definitions; fewer than `count` when there are not enough.
  List<Ref<DieDefinition>> DrawDefinitionsOfClass(int count, DieClass dieClass, int level,
                                                  const List<Ref<DieDefinition>>& excluded = {}, bool refill = false);
  /// A seeded draw of one definition from each of `count` classes; fewer when there are not enough.
  List<Ref<DieDefinition>> DrawOfferDefinitions(int count, int level);
  void RemoveFromDrawPool(const List<Ref<Die>>& dice);

  /// The picks below are not seeded, and give none when nothing qualifies.
  Ref<DieDefinition> PickRandomDefinitionOfClass(DieClass dieClass) const;
  Ref<DieDefinition> PickPoolDefinition();
  Ref<Die> PickRandomDie() const;
  List<Ref<Die>> DrawRandomDice(int count, List<std::string> excludedNames = {}) const;
  Ref<Die> PickRandomBoardDie(const List<std::string>& excludedNames = {}) const;
  /// A party die that is not hidden and not the companion.
  Ref<Die> PickRandomUnhighlightedDie() const;
  /// A count of 0 takes every placed die.
  List<Ref<Die>> PickRandomPlacedDice(int count) const;
  Ref<Die> PickRandomDieFiltered(PlacedDieFilter filter = {}) const;
  Ref<Die> PickRandomPlacedDiePreferUntagged(PlacedDieFilter filter = {}) const;
  /// Who speaks a line. The selector is one of the `speaker_selectors`, a class name, or a negated class name.
  Ref<Die> PickDieBySelector(std::string_view selector, List<std::string> excludedNames = {}) const;
  /// The dice of this run that were also in the last run won at a place of that kind.
  List<Ref<Die>> DiceOfLastWinAtPlaceKind(AssetKind kind) const;

  /// What a die that joins could remark on, the most pressing first.
  List<RemarkSituation> RemarkSituations(Ref<Die> die) const;
  Ref<DieRemark> PickRemark(Ref<Die> die) const;

  /// Dice of class 5 are upgraded by coming in pairs: the first of them whose upgrade is due.
  Ref<Die> PickUpgradeCandidate();
  bool CanUpgradeSomething();
  void ResetUnpairedClass5();
  std::string Class5TitlesText() const;

  /// For developers: replaces dice, gear, relics and consumables by random ones.
  void RandomizeLoadout();

  List<Ref<Die>> party;
  List<Ref<Die>> roster;  ///< Every die that joined this run, dismissed and benched ones included.
  List<Ref<Die>> bench;
  Ref<Die> companion;
  int capacity = 2;

  /// A step for every round, while the party has a die of class 3. Each such die shortens the cycle.
  int cycleStep = 0;
  int cycleLength = 0;

  List<Ref<DieDefinition>> drawPool;
  List<Ref<DieDefinition>> unownedPool;  ///< Saved with the run, never drawn from.
  List<List<Ref<DieDefinition>>> offerHistory;
  OrderedMap<Ref<DieDefinition>, int> acquisitionCounts;  ///< Over all runs of the save.
  DieClass excludedOfferClass{};

  Event<void(Ref<Die>)> dieAdded;
  Event<void(Ref<Die>)> dieRemoved;
  /// Also follows every change of the party.
  Event<void()> capacityChanged;
  /// Requests to the die panels.
  Event<void(Ref<Object>)> showRequest;
  Event<void(Ref<Object>)> refreshRequest;
  Event<void()> closeRequest;

 protected:
  void OnEnable() override { FollowSavedStrings(); }
  void OnDisable() override;

 private:
  bool HasClass5Pair() const;
  void FollowSavedStrings();
  void CountAcquisition(Ref<Die> die, AddDieOptions options);
  void SayJoined(Ref<Die> die);
  void NotifyDieJoined(Ref<Die> joined);
  void RemoveFromPools(Ref<DieDefinition> definition);
  void RestoreDieStates(Ref<RunRecord> record);
  List<Ref<DieDefinition>> DrawOnePerClass(int count, int level);
  List<Ref<Die>> Without(List<Ref<Die>> dice, const List<std::string>& names) const;
  List<Ref<Die>> PlacedDice(PlacedDieFilter filter) const;
  Ref<Die> PickVeteran(const List<Ref<Die>>& candidates, bool won) const;
};

}  // namespace pebblor
