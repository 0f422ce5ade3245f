#pragma once

#include <optional>

#include "runlogic/actions/commands/command.h"
#include "runlogic/actions/commands/encounter_log.h"

namespace pebblor {

/// A step with at most one encounter. A second one replaces the log of the first.
class SingleLogCommand : public Command {
 public:
  using Command::Command;

  void RefreshSummary() override;
  void OnRunLost() override;
  void OnEncounterStarted(Ref<EncounterDefinition> definition) override;
  void AddChallengeEntry(const List<Ref<ChallengeDefinition>>& challenges, int turn, int round) override;
  bool HasResult() const override { return log.has_value(); }
  bool Succeeded() const override { return log && log->succeeded; }

  std::optional<EncounterLog> log;

 protected:
  void Serialize(Archive& archive) override;
};

/// An ordinary fight.
class EncounterCommand final : public SingleLogCommand {
 public:
  using SingleLogCommand::SingleLogCommand;
};

/// A choice among dice, which may be fought for.
class DiceOfferCommand final : public SingleLogCommand {
 public:
  using SingleLogCommand::SingleLogCommand;

  void SetDiceOffered(const Ids& names) override { diceOffered = names; }

  Ids diceOffered;

 private:
  void Serialize(Archive& archive) override;
};

/// An event with choices, of which each that the player takes is kept.
class ChoiceCommand : public SingleLogCommand {
 public:
  using SingleLogCommand::SingleLogCommand;

  std::string eventId;
  Ids choices;
  Ids chosen;

 protected:
  void SetChoices(const std::string& id, const Ids& choiceIds);
  void Serialize(Archive& archive) override;
};

class RunEventCommand final : public ChoiceCommand {
 public:
  using ChoiceCommand::ChoiceCommand;

  void SetRunEventChoices(const std::string& id, const Ids& choiceIds) override { SetChoices(id, choiceIds); }
  void OnRunEventChosen(const std::string& id) override { chosen.Add(id); }
};

class StoryEventCommand final : public ChoiceCommand {
 public:
  using ChoiceCommand::ChoiceCommand;

  void SetStoryEventChoices(const std::string& id, const Ids& choiceIds) override { SetChoices(id, choiceIds); }
  void OnStoryEventChosen(const std::string& id) override { chosen.Add(id); }
};

/// A visit from a dealer.
class DialogueCommand final : public SingleLogCommand {
 public:
  using SingleLogCommand::SingleLogCommand;

  void SetDealsOffered(const std::string& sourceId, const std::string& key, const Ids& dealIds) override;
  void OnDealChosen(const std::string& id) override { dealsChosen.Add(id); }

  std::string dealSourceId;
  std::string dealKey;
  Ids dealsOffered;
  Ids dealsChosen;

 private:
  void Serialize(Archive& archive) override;
};

/// The shop.
class SupplyOfferCommand final : public Command {
 public:
  using Command::Command;

  void SetGearOffered(const Ids& ids) override { gearOffered = ids; }
  void SetConsumablesOffered(const Ids& ids) override { consumablesOffered = ids; }

  Ids gearOffered;
  Ids consumablesOffered;

 private:
  void Serialize(Archive& archive) override;
};

/// A node that has nothing to record beyond its outcome.
class PlainNodeCommand final : public Command {
 public:
  using Command::Command;
};

/// An offer of modifiers.
class IdListCommand final : public Command {
 public:
  using Command::Command;

  void SetModifiersOffered(const Ids& offered) override { ids = offered; }

  Ids ids;

 private:
  void Serialize(Archive& archive) override;
};

/// A step of several encounters, with a log for each.
class BattleCommand : public Command {
 public:
  using Command::Command;

  void OnRunLost() override;
  void OnEncounterStarted(Ref<EncounterDefinition> definition) override;
  void AddChallengeEntry(const List<Ref<ChallengeDefinition>>& challenges, int turn, int round) override;
  void OnEncounterSetup(const std::string& name, int setup) override;
  /// Counts the turns of every encounter of the step once, however often it is called, so that the run's tally
  /// of turns holds the fights of the step, the destination's among them, and none of them twice. The second
  /// figure is left as it was.
  void RefreshSummary() override;

  /// The log of the latest encounter, or null.
  EncounterLog* CurrentLog() { return logs.IsEmpty() ? nullptr : &logs.Last(); }

  std::string setupName;
  int setupValue = 0;
  List<EncounterLog> logs;

 protected:
  void Serialize(Archive& archive) override;
};

/// The place scene at the end of the run.
class SetupBattleCommand final : public BattleCommand {
 public:
  using BattleCommand::BattleCommand;
};

/// The chain of encounters at the end of the first map.
class PlaceBattleCommand final : public BattleCommand {
 public:
  using BattleCommand::BattleCommand;

  bool HasResult() const override { return !logs.IsEmpty(); }
  bool Succeeded() const override;
};

}  // namespace pebblor
