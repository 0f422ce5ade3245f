#pragma once

#include <string_view>

#include "runlogic/framework/singleton.h"

namespace pebblor {

class PlaceDefinition;
class ProgressionConfig;
class SaveRecord;
class UnlockGroup;
class UnlockRule;

/// Keeps the dwellers of the star map: the rules that work on at their places from run to run. It makes them when
/// milestones open, restores and saves them, passes the run's hooks on to them, and drops those that have ended.
class UnlockManager final : public Singleton<UnlockManager> {
 public:
  using Rules = List<Ref<UnlockRule>>;

  /// The perks that change the dwellers.
  static constexpr std::string_view kLanternsPerk = "LanternsLit";
  static constexpr std::string_view kCreepersGonePerk = "CreepersGone";
  static constexpr std::string_view kBeekeepersReturnPerk = "BeekeepersReturn";
  static constexpr std::string_view kWanderersGonePerk = "WanderersGone";
  static constexpr std::string_view kStokersReturnPerk = "StokersReturn";
  static constexpr std::string_view kStokersGonePerk = "StokersGone";
  /// Where the first creeper appears.
  static constexpr std::string_view kCreeperStartPlaceId = "thornwell";

  /// Records the group of that key at the place and returns it; nothing without a place or such a group.
  static Ref<UnlockGroup> Unlock(std::string_view key, Ref<PlaceDefinition> place);

  /// Unlocks the key at the place and makes its rule there. Nothing for a key without a rule.
  Ref<UnlockRule> CreateRuleForKey(std::string_view key, std::string_view placeId);
  /// Makes the rule of `key` if that is the row's. A rule that spawns another from a hook makes it `pending`.
  void CreateRule(std::string_view key, Ref<UnlockGroup> row, Ref<PlaceDefinition> place, bool pending);

  /// Restores the rules from the save, then runs `CheckAll`.
  void CheckUnlocks();
  /// Acts on the milestones and perks that have opened, and saves.
  void CheckAll();
  void SaveRules();

  void TickRules();
  void NotifyRunStarted();
  void NotifyCommand();

  void CompleteAll();
  void OnRuleCompleted(Ref<UnlockRule> rule) { finishedRules.Add(rule); }
  void RemoveRuleFor(Ref<UnlockGroup> row, Ref<PlaceDefinition> place);
  void PurgeFinished();
  void ActivatePending();

  /// These three find only rules that have a place.
  Ref<UnlockRule> FindRuleForRow(Ref<UnlockGroup> row) const;
  Rules RulesForRow(Ref<UnlockGroup> row) const;
  Ref<UnlockRule> FindRule(Ref<UnlockGroup> row, Ref<PlaceDefinition> place) const;

  template <class Kind>
  Ref<Kind> FindRuleOfKind() const {
    return activeRules.Find([](const Ref<UnlockRule>& rule) { return rule.Is<Kind>(); }).template As<Kind>();
  }

  Ref<ProgressionConfig> GetConfig();

  // The checks of `CheckAll`, in its order; the developers' tools also run them one at a time.
  void StartCreepers();
  void SpreadBeekeepers();
  void KeepGrazer();
  void StartStokers();
  void StartGardeners();
  void LightLanterns();
  void EndCreepers();
  void SpreadWanderers();
  void ReturnBeekeepers();
  void EndWanderers();
  void SpreadDiggers();
  void KeepDiggerNest();
  void ReturnStokers();
  void EndStokers();

  Rules activeRules;

 private:
  void RestoreRule(Ref<SaveRecord> record);
  Rules RulesForKey(std::string_view key) const;
  void CompleteRules(std::string_view key);
  bool Settle(std::string_view key, Ref<PlaceDefinition> place);
  bool SettleAtOpenPlaces(std::string_view key, int count);

  void SpreadOnce(std::string_view key, int count);

  Rules finishedRules;
  Rules pendingRules;
  Ref<ProgressionConfig> config;
};

}  // namespace pebblor
