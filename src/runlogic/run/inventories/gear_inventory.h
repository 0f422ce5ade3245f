#pragma once

#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "runlogic/framework/singleton.h"

namespace pebblor {

class Die;
class Gear;
class GearDefinition;
class RunRecord;

/// Which gear rows an offer may hold besides the ordinary ones.
struct GearOfferFilter {
  bool allowRestricted = false;
  bool allowBonus = false;
  List<Ref<GearDefinition>> excluded;
};

/// The run's supply of gear: the rows that may still be offered, the gear made from them, and one text per row that
/// the save keeps across runs. A draw that finds too few rows refills the pool once, and then gives what there is.
class GearInventory : public Singleton<GearInventory> {
 public:
  static constexpr std::string_view kStoredValueKeyPrefix = "gear";
  /// Stands for the stored value in a description.
  static constexpr std::string_view kStoredValueToken = "{stored}";

  void ResetForRun() { RefillPool(); }
  void ResetAfterRun();
  /// Brings back every unlocked row, even those that were gained.
  void RefillPool();
  List<std::string> PoolKeys() const;
  void RestorePool(Ref<RunRecord> record);
  void RemoveFromPool(const List<Ref<GearDefinition>>& rows);

  /// A seeded draw of distinct rows, which leave the pool.
  List<Ref<GearDefinition>> DrawOffers(int count, const GearOfferFilter& filter = {});
  /// A seeded draw of bonus rows, without a refill. They leave the pool only if another bonus row stays in it.
  List<Ref<GearDefinition>> DrawBonusOffers(int count);
  /// A seeded pick among the unlocked restricted rows of the whole table.
  Ref<GearDefinition> PickRestrictedRow();
  /// These four are not seeded, and leave the row in the pool. A row's tier is its listed price.
  Ref<GearDefinition> PickRandomRow(int minTier, bool allowBonus);
  Ref<GearDefinition> PickRowTierAtMost(int maxTier);
  Ref<GearDefinition> PickRowTierAbove(int minTier);
  Ref<GearDefinition> PickAnyPoolRow();

  /// Creates a gear that no die carries yet.
  Ref<Gear> AddGear(Ref<GearDefinition> row);
  /// None for an unknown key.
  Ref<Gear> AddGearById(std::string_view key);
  void AddGearToDie(std::string_view key, Ref<Die> die, bool silent = false);
  /// The party dice that carry a special gear.
  int CountAttachedGear() const;

  std::string GetStoredValue(Ref<GearDefinition> row) const;
  void SetStoredValue(Ref<GearDefinition> row, std::string_view value, bool onlyIfMissing = false);
  /// Fills the row's stored value, if it has one, into a description.
  std::string ApplyStoredValue(Ref<GearDefinition> row, std::string_view text) const;
  void EnsureDefaultStoredValue();

  List<Ref<Gear>> owned;
  List<Ref<GearDefinition>> pool;
  List<Ref<GearDefinition>> eligibleRows;  ///< The pool as the last refill left it.
  List<Ref<GearDefinition>> seenRows;      ///< Every row that was gained, once.
  Ref<Gear> lastGained;

 private:
  template <class Test>
  Ref<GearDefinition> PickWhere(Test fits);
};

}  // namespace pebblor
