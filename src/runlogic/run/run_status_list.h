#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/list.h"
#include "runlogic/framework/singleton.h"

namespace pebblor {

class ChallengeDefinition;
class EncounterRecord;
class IActionReactor;
class StatusEffect;
class StatusEffectDefinition;

/// The statuses that act on the whole fight, one per key: adding a key again stacks it. The list is emptied when an
/// encounter starts and when it finishes. While a throw is being resolved, its notices wait for the next flush.
class RunStatusList : public Singleton<RunStatusList> {
 public:
  void Setup() { SubscribeToEncounter(); }
  void SubscribeToEncounter();
  void UnsubscribeFromEncounter();

  /// The status must have its definition. A unique status that is present refuses a second.
  void Add(Ref<StatusEffect> status) { AddWithSource(status, nullptr); }
  /// The source goes to the status that ends up in the list.
  void AddWithSource(Ref<StatusEffect> status, Ref<IActionReactor> source);
  /// Nothing for a row that makes no status.
  void AddFromRow(Ref<StatusEffectDefinition> row);
  void Remove(Ref<StatusEffect> status);
  void RemoveById(std::string_view key);
  /// Sends no notice.
  void ClearAll();
  /// Sends the notice now, and forgets the changed rows.
  void FlushRefresh();

  Ref<StatusEffect> FindByKey(std::string_view key) const;
  bool ContainsKey(Ref<StatusEffectDefinition> row) const;

  List<Ref<StatusEffect>> statuses;
  List<Ref<StatusEffectDefinition>> changedRows;  ///< One for every add since the last flush.
  bool refreshPending = false;

  Event<void(const List<Ref<StatusEffectDefinition>>& changedRows)> changed;

 protected:
  void OnDestroy() override { UnsubscribeFromEncounter(); }

 private:
  void OnEncounterStarting(Ref<EncounterRecord>) { ClearAll(); }
  void OnEncounterEntered(Ref<EncounterRecord>) { FlushRefresh(); }
  void OnEncounterFinished(Ref<ChallengeDefinition>) { ClearAll(); }
  void OnTurnStarted(int turn);
  void OnRoundChanged(int round);
  /// True when the notice has to wait.
  bool PostponeIfBusy();
};

}  // namespace pebblor
