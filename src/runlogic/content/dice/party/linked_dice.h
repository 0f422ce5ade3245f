#pragma once

#include "runlogic/content/dice/reacting_die.h"

namespace pebblor {

/// Stands in for a benched die. Once thrown it leaves the party, and that die takes its place on the board.
class DieKind074 final : public ReactingDie<DieCategory1> {
 public:
  static constexpr std::string_view kName = "DieKind074";

  void SetLinkedDie(Ref<Die> die) { linkedDie = die; }

  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll); }
  std::string FormatDescription(const std::string& text) override;
  std::string ExtraDescription() override;

  Ref<Die> linkedDie;

 private:
  void AnswerRoll(Ref<GameAction> step, Ref<RollAction> roll) override;
};

/// Follows the die that joined before it, and at level 1 the one after it too: it rolls when they roll, and goes back
/// to the lineup when they do.
class DieKind086 final : public ReactingDie<DieCategory2> {
 public:
  Ref<Die> GetPreviousInRoster() { return RosterNeighbour(-1); }
  Ref<Die> GetNextInRoster() { return RosterNeighbour(1); }

  void OnAdded() override { previousDie = GetPreviousInRoster(); }
  void OnPartyChanged() override;
  /// At level 1, links the die after it in the roster once, and answers whether there was one.
  bool AskGearFlag() override;
  void LogCommandEvent(Ref<DieUpgradeDefinition> row, bool silent) override;
  bool AcceptsPost(Ref<GameAction> action) override;
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return Follows(roll, roll->sourceDie); }
  std::string ExtraDescription() override;
  Ref<SaveRecord> ToSaveRecord() override;
  void LoadSaveRecord(Ref<SaveRecord> record, bool gearOnly) override;

  Ref<Die> previousDie;
  Ref<Die> nextDie;
  bool nextLinked = false;

 private:
  Ref<Die> RosterNeighbour(int offset);
  void LinkNext();
  bool Follows(Ref<GameAction> action, Ref<Die> leader);
  bool FollowsBack(Ref<GameAction> action);
  void AnswerRoll(Ref<GameAction> step, Ref<RollAction> roll) override;
  void AfterOther(Ref<GameAction> recall) override;
};

/// Befriends a random die of the party, or two at level 1. When it is thrown, its friends on the board roll again; at
/// level 2 they go back to the lineup instead.
class DieKind114 final : public ReactingDie<DieCategory4> {
 public:
  /// Where its friends stand.
  List<Ref<Cell>> GetLinkedCells() const;

  void Init() override;
  void OnPartyChanged() override;
  void LogCommandEvent(Ref<DieUpgradeDefinition> row, bool silent) override;
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll) && !linkedDice.IsEmpty(); }
  List<Ref<Cell>> GetAimCellsAlt(Ref<Cell> target) override;
  std::string ExtraDescription() override;
  Ref<SaveRecord> ToSaveRecord() override;
  void LoadSaveRecord(Ref<SaveRecord> record, bool gearOnly) override;

  bool linksBuilt = false;
  List<Ref<Die>> linkedDice;

 private:
  void BuildLinks();
  void AnswerRoll(Ref<GameAction> step, Ref<RollAction> roll) override;
};

}  // namespace pebblor
