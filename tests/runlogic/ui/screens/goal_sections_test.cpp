#include "runlogic/ui/screens/goals/goal_sections.h"

#include "engine/core/text.h"
#include "engine/ui/canvas.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/goal_table.h"
#include "runlogic/data/items/status_effect_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/rules/statuses/status_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/screens/goals/goal_card.h"
#include "runlogic/ui/screens/goals/goal_condition_section.h"
#include "scenes/fight/challenge_prefabs.h"
#include "scenes/widgets/widgets.h"
#include "support/fight.h"

namespace pebblor {
namespace {

/// The goal sections of a card, on the real board of a fight.
class GoalSections : public Fight {
 protected:
  void SetUp() override {
    Fight::SetUp();
    card = ui::Card(Canvas::CreateOnScreen("Goals")).Add<GoalCard>();
    AddGoalSections(card, card);
  }

  static Ref<GoalDefinition> Goal(GoalKind kind, std::string_view key = {}, int target = 0) {
    const auto goal = New<GoalDefinition>();
    goal->kind = kind;
    goal->parameterKey = key;
    goal->target = target;
    return goal;
  }

  Ref<GoalCard> card;
  const Ref<ChallengeDefinition> challenge = New<ChallengeDefinition>();
};

struct PatternCase {
  /// E for an Ember, _ for any cell, a line a row.
  std::string_view pattern;
  List<int> cells;  ///< Each gets an Ember.
  bool met;
};

class PatternOnBoard : public GoalSections, public testing::WithParamInterface<PatternCase> {};

TEST_P(PatternOnBoard, IsFoundOnlyWhereItFitsUnturnedAndWithoutWrappingRoundARow) {
  for (int index : GetParam().cells) Give(cell(index), {Ember});
  const Ref<GoalDefinition> goal = Goal(GoalKind::Pattern);
  const std::string text = Replace(GetParam().pattern, "E", GoalTable::kEmberName);
  goal->pattern = New<GoalInstance>(text, text);
  card->patternSection->Setup(goal);
  EXPECT_EQ(card->patternSection->IsPatternOnBoard(), GetParam().met);
}

INSTANTIATE_TEST_SUITE_P(GoalSections, PatternOnBoard,
                         testing::Values(PatternCase{"EE", {2, 3}, true},
                                         // The end of the top row does not lead on to the bottom row.
                                         PatternCase{"EE", {3, 4}, false}, PatternCase{"E\nE", {1, 5}, true},
                                         // A column pattern is not turned to fit a row.
                                         PatternCase{"E\nE", {0, 1}, false},
                                         // Anything matches the wildcard, but it needs room on the board.
                                         PatternCase{"_E_\nE__", {2, 5}, true}, PatternCase{"_E_\nE__", {3, 6}, false},
                                         // Taller than the board, and larger than the section.
                                         PatternCase{"___\n___\n___", {}, false}));

TEST_F(GoalSections, AKeyedCounterStartsFromWhatEarlierFightsCountedAndStoresWhatItCounts) {
  const Ref<RunManager> run = RunManager::Instance();
  const std::string done = std::string(GoalCounterSection::kProgressPrefix) + "moths";
  challenge->extraFlag = true;
  run->SetVariable("moths", "5");
  run->SetVariable(done, "3");
  const Ref<GoalCounterSection> counter = card->counterSection;
  counter->SetupKeyed(challenge, Ember, U'-', "moths");
  EXPECT_EQ(counter->CurrentCount(), 0);
  EXPECT_FALSE(counter->Advance(Dew, false));
  EXPECT_FALSE(counter->Advance(Ember, false));
  EXPECT_TRUE(counter->Advance(Ember, false));
  EXPECT_TRUE(counter->Advance(Ember, false));
  EXPECT_EQ(run->GetVariable(done), "5");

  // A fight that comes after the whole target is counted still asks for one.
  counter->SetupKeyed(challenge, Ember, U'-', "moths");
  EXPECT_FALSE(counter->IsReached());
  EXPECT_TRUE(counter->Advance(Ember, false));
}

TEST_F(GoalSections, AFixedCounterAddsTheFightsBonusUnlessItsChallengeFixesTheTarget) {
  EncounterController::Instance()->total = 2;
  card->counterSection->SetupFixed(challenge, Ember, U'-', 1, false);
  EXPECT_FALSE(card->counterSection->Advance(Ember, false));
  EXPECT_FALSE(card->counterSection->Advance(Ember, false));
  EXPECT_TRUE(card->counterSection->Advance(Ember, false));

  challenge->extraFlag = true;
  card->counterSection->SetupFixed(challenge, Ember, U'-', 1, false);
  EXPECT_TRUE(card->counterSection->Advance(Ember, false));
}

// "Counting goals need 1 more." stood beside a card drawn before the total rose, whose count stayed as it was: the
// rise reaches the goals set up after it, and the words now say so.
TEST_F(GoalSections, AFightsRisingTotalReachesTheGoalsSetUpAfterItAsItsWordsSay) {
  card->counterSection->SetupFixed(challenge, Ember, U'-', 1, false);
  EncounterController::Instance()->AddToTotal(1);
  EXPECT_TRUE(card->counterSection->Advance(Ember, false)) << "a goal set up before the rise asks for more";
  card->counterSection->SetupFixed(challenge, Ember, U'-', 1, false);
  EXPECT_FALSE(card->counterSection->Advance(Ember, false));
  EXPECT_THAT(StatusEffectTable::Get(StatusKey::kEncounterTotal)->text, testing::HasSubstr("drawn from now on"));
}

TEST_F(GoalSections, ACountingConditionCountsItsOwnEventsAndThenStaysMet) {
  const Ref<GoalConditionSection> condition = card->conditionSection;
  condition->Setup(challenge, Goal(GoalKind::Condition, goal_events::kRollCounted, 3), 0);
  EXPECT_FALSE(condition->Evaluate(goal_events::kRollCounted));
  EXPECT_FALSE(condition->Evaluate(goal_events::kRoll));
  EXPECT_FALSE(condition->Evaluate(goal_events::kRollCounted));
  EXPECT_TRUE(condition->Evaluate(goal_events::kRollCounted));
  EXPECT_TRUE(condition->Evaluate({}));
  EXPECT_EQ(condition->CurrentCount(), 3);

  // A restored goal keeps what it met; a new one starts afresh.
  condition->Setup(challenge, Goal(GoalKind::Condition, goal_events::kRollCounted, 3), 3, true);
  EXPECT_TRUE(condition->Evaluate({}));
  condition->Setup(challenge, Goal(GoalKind::Condition, goal_events::kRollCounted, 3), 0);
  EXPECT_FALSE(condition->Evaluate({}));
}

TEST_F(GoalSections, OnlyTheCountingConditionsShowTheirCountAndOnlyAnOpenTargetTakesTheBonus) {
  const Ref<GoalConditionSection> condition = card->conditionSection;
  struct Case {
    std::string_view key;
    bool showsCount;
  };
  const Case cases[] = {{goal_events::kItemAdded, true}, {"VariableReachesTargetB", true},
                        {"RollOfClass3", true},          {"SceneCounterBelowLimit", false},
                        {"ReadyDiceEqualTarget", false}, {"CountedByNobody", false}};
  for (const Case& each : cases) {
    condition->Setup(challenge, Goal(GoalKind::Condition, each.key, 2), 0);
    EXPECT_EQ(condition->countDisplay->ActiveSelf(), each.showsCount) << each.key;
  }

  // The bonus may lift a target from nothing to one, but a fixed target stays as it is written.
  EncounterController::Instance()->total = -3;
  condition->Setup(challenge, Goal(GoalKind::Condition, goal_events::kItemAdded, 2), 0);
  EXPECT_EQ(condition->targetLabel->GetText(), "1");
  challenge->extraFlag = true;
  condition->Setup(challenge, Goal(GoalKind::Condition, goal_events::kItemAdded, 0), 0);
  EXPECT_EQ(condition->targetLabel->GetText(), "0");
}

TEST_F(GoalSections, ABoardConditionIsTestedAfreshEveryTime) {
  const Ref<GoalConditionSection> condition = card->conditionSection;
  condition->Setup(challenge, Goal(GoalKind::Condition, "AllEightCellsWithTwoItems"), 0);
  for (int index = 0; index < 7; ++index) Give(cell(index), {Ember, Dew});
  EXPECT_FALSE(condition->Evaluate({}));
  Give(cell(7), {Moss, Moss});
  EXPECT_TRUE(condition->Evaluate({}));

  condition->Setup(challenge, Goal(GoalKind::Condition, "NoKind2ItemOnBoard"), 0);
  EXPECT_FALSE(condition->Evaluate({}));
  for (int index = 0; index < 7; ++index) cell(index)->ClearItems();
  EXPECT_TRUE(condition->Evaluate({}));
}

}  // namespace
}  // namespace pebblor
