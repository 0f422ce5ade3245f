#pragma once

#include <string>

#include "engine/core/ref.h"
#include "runlogic/actions/commands/command_outcome.h"

namespace pebblor {

class ChallengeDefinition;
class EncounterDefinition;
class Json;
enum class CommandType;

/// Two counters that dice raise through the `CommandQueue`.
struct CommandProgress {
  void Serialize(Archive& archive);

  int first = 0;
  int second = 0;
};

/// The record of one step of the run: what was offered, chosen, fought, gained and lost in it. The `CommandQueue`
/// calls the hooks of the current command, and each kind overrides those that matter for its step; by default they do
/// nothing. Finished commands are saved with the run and sent with its report.
class Command : public Object {
 public:
  using Ids = List<std::string>;

  Command(CommandType type, int value, std::string target, bool flag);

  /// A new command of the kind that `type` calls for; empty for a type that has none.
  static Ref<Command> Create(CommandType type, int value, const std::string& target);
  /// A blank command of the kind that the stored one was.
  static Ref<Command> CreateForLoad(const Json& stored);
  /// A kind adds its own fields after the base's.
  virtual void Serialize(Archive& archive);

  /// Brings the outcome's turn counts up to date. By default they become 0.
  virtual void RefreshSummary();
  virtual void OnEncounterClosed() {}
  virtual void OnRunLost() {}
  virtual void SetDiceOffered(const Ids& names) {}
  virtual void SetGearOffered(const Ids& ids) {}
  virtual void SetConsumablesOffered(const Ids& ids) {}
  virtual void SetModifiersOffered(const Ids& ids) {}
  virtual void SetStoryEventChoices(const std::string& id, const Ids& choiceIds) {}
  virtual void OnStoryEventChosen(const std::string& id) {}
  virtual void SetRunEventChoices(const std::string& id, const Ids& choiceIds) {}
  virtual void OnRunEventChosen(const std::string& id) {}
  virtual void SetDealsOffered(const std::string& sourceId, const std::string& key, const Ids& dealIds) {}
  virtual void OnDealChosen(const std::string& id) {}
  virtual void OnEncounterStarted(Ref<EncounterDefinition> definition) {}
  virtual void AddChallengeEntry(const List<Ref<ChallengeDefinition>>& challenges, int turn, int round) {}
  virtual void OnEncounterSetup(const std::string& name, int setup) {}
  /// Whether the step had a fight to report on, and whether the run came through it.
  virtual bool HasResult() const { return false; }
  virtual bool Succeeded() const { return false; }

  void LogDieEvent(const std::string& dieId, OutcomeEventCode code);
  void LogItemEvent(const std::string& itemId, const std::string& dieId, OutcomeEventCode code);
  void LogProgressEvent(const std::string& rowId, OutcomeEventCode code);
  void LogRelicEvent(const std::string& relicId, OutcomeEventCode code);
  void LogConsumableGained(const std::string& id);
  void LogConsumableUsed(const std::string& id);
  void AddGainTotal(int amount) { outcome->gainTotal += amount; }
  void AddCoinsGained(int amount) { outcome->coinsGained += amount; }
  void AddCoinsSpent(int amount) { outcome->coinsSpent += amount; }
  void AddTurnCoinsSpent(int amount) { outcome->turnCoinsSpent += amount; }
  void AddMetaPointsGained(int amount) { outcome->metaPointsGained += amount; }
  void AddMetaPointsLost(int amount) { outcome->metaPointsLost += amount; }
  void AddUpgradePointsGained(int amount) { outcome->upgradePointsGained += amount; }
  void AddUpgradePointsSpent(int amount) { outcome->upgradePointsSpent += amount; }

  /// The run's level at the time.
  int value = 0;
  /// The id of the node's row, or empty.
  std::string target;
  std::string typeName;
  /// A scripted step, for which the hub shows no report.
  bool flag = false;
  CommandType type{};
  CommandProgress progress;
  Ref<CommandOutcome> outcome;
};

}  // namespace pebblor
