/*
 * Replaces the records of single tables with a few handwritten ones, loads them and checks how
 * encounters, goals, challenges, effects and path steps are chosen or built from them. The tables,
 * the run's variables and the type cycle are reached through static members or a single instance,
 * so a test sets what it depends on before it asks. Tables that refer to others are loaded after
 * them, as with challenges after goals and effect entries.
 */
#include <set>

#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/list.h"
#include "engine/core/text.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/effect_entry_table.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/encounters/goal_table.h"
#include "runlogic/data/encounters/path_tables.h"
#include "runlogic/data/progress/unlock_keys.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/table_fixture.h"
#include "runlogic/framework/stage_tier_table.h"
#include "runlogic/rules/status_kind.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/type_cycle.h"

namespace pebblor {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum StatusKind;

std::string Fight(std::string_view id, float level, const List<std::string>& groups = {}) {
  const auto entries = groups.Map([](const std::string& group) { return Json::Object({{"id", group}}); });
  return fmt::format(
      R"({{"id":"{}","cols":{{"kind":{{"opt":{{"name":"Fight"}}}},"level":{{"num":{}}},"groups":{{"rel":{}}}}}}})", id,
      level, Json::ArrayOf(entries).Dump());
}

TEST(EncounterTable, OffersTheFightsThatFitAPlaceBest) {
  // Level 2.5 still counts as level 2, like 2.4, so a half is not rounded up here.
  ReplaceRecords("encounters", Join({Fight("plain", 2.4f), Fight("half", 2.5f), Fight("later", 3),
                                     Fight("one", 2, {"grazer"}), Fight("two", 2, {"grazer", "bramble"})},
                                    ","));
  UnlockTable::LoadGroups();
  EncounterTable::LoadEncounters();
  const auto grazer = UnlockTable::Get(unlock_key::kGrazer);
  const auto bramble = UnlockTable::Get(unlock_key::kBramble);

  EXPECT_THAT(IdsOf(EncounterTable::CandidatesForLevel(2, nullptr, {})), ElementsAre("plain", "half"));
  EXPECT_THAT(IdsOf(EncounterTable::CandidatesForLevel(2, grazer, {grazer})), ElementsAre("one"));
  // Both grouped fights would fit these two groups, and the one that matches more of them is
  // offered alone. With bramble alone there is none, since the fight that names it asks for grazer
  // too.
  EXPECT_THAT(IdsOf(EncounterTable::CandidatesForLevel(2, grazer, {bramble, grazer})), ElementsAre("two"));
  EXPECT_THAT(EncounterTable::CandidatesForLevel(2, bramble, {bramble}), IsEmpty());
  EXPECT_EQ(UnlockTable::FindPreferred({bramble, grazer}), grazer);

  // The tier is raised by asking for ever higher counts, and the bound of 20 keeps the loop finite
  // should that never happen. Once it is raised, the fight at level 2.5 drops out.
  for (int level = 0; !StageTierTable::TierRaised() && level < 20; ++level) StageTierTable::TierForCount(level);
  EXPECT_THAT(IdsOf(EncounterTable::CandidatesForLevel(2, nullptr, {})), ElementsAre("plain"));
}

TEST(EncounterTable, APlaceWithoutGroupsPlaysThoseOfTheDefaultPlace) {
  PlaceTable::Load();
  for (const int variant : {1, 2}) {
    const auto group = New<EncounterGroup>();
    group->place = PlaceTable::Get(PlaceTable::DefaultPlaceKey());
    group->variant = variant;
    EncounterTable::groups.Add(ToText(variant), group);
  }
  const auto other = PlaceTable::Get(PlaceTable::SecondPlaceKey());
  RunManager::Instance()->SetVariable(EncounterTable::kVariantVariable, "2");
  // The second place has no group of its own, so the default place's groups are searched for the
  // variant in the run's variable.
  EXPECT_EQ(EncounterTable::PickGroupForPlace(other)->variant, 2);

  RunManager::Instance()->SetVariable(EncounterTable::kVariantVariable, "3");
  // The expectation has to stand before the call that reports the error.
  ExpectError("has no encounter group 3");
  EXPECT_FALSE(EncounterTable::PickGroupForPlace(other));
  EXPECT_FALSE(EncounterTable::PickGroupForPlace(nullptr));
}

TEST(EncounterTable, AGroupWhoseVariantIsEmptyIsNumberedZero) {
  // The variant goes in as bare JSON, so one template serves both null and a number.
  constexpr const char* kGroup = R"({{"id":"{}","cols":{{"include":{{"is":true}},"encounters":{{"rel":[]}},
                                   "place":{{"rel":[]}},"variant":{{"num":{}}}}}}})";
  ReplaceRecords("encounter_groups", fmt::format(kGroup, "a", "null") + "," + fmt::format(kGroup, "b", 2));
  EncounterTable::LoadGroups();
  EXPECT_EQ(EncounterTable::groups.At("a")->variant, 0);
  EXPECT_EQ(EncounterTable::groups.At("b")->variant, 2);
}

TEST(GoalTable, PatternsAreReadByCharacterAndFollowTheCycle) {
  // The Korean characters take three bytes each in UTF-8, yet each fills one column. The first row
  // sets the width: a shorter second row is filled up with None, a longer one is an error.
  const GoalInstance pattern("현.*\n터야", "현.*\n터야");
  EXPECT_THAT(pattern.kinds, ElementsAre(ElementsAre(Ember, None, Spark), ElementsAre(Dew, Moss, None)));
  EXPECT_THROW(GoalInstance("현\n터야", "현\n터야"), Error);

  const auto goal = New<GoalDefinition>();
  goal->patternText = fmt::format("{}{}", TypeCycle::kCycleTokens[0], TypeCycle::kCycleTokens[1]);
  TypeCycle::ResetCycle();
  TypeCycle::RotateForward();
  GoalTable::PrepareGoal(goal);
  EXPECT_THAT(goal->pattern->kinds, ElementsAre(ElementsAre(Moss, Ember)));
  // The cycle changes the kinds alone; the glyphs still spell the text as it was written.
  EXPECT_EQ(EncodeUtf8({goal->pattern->glyphs[0].Data(), 2}), goal->patternText);
}

TEST(ChallengeTable, ARepeatingChallengeAlternatesBetweenPlainGoals) {
  ReplaceRecords("goals", R"(
      {"id":"derived","cols":{"kind":{"opt":{"name":"Pattern"}},"pattern":{"text":[{"s":"XY"}]},"drawValue":{"num":1}}},
      {"id":"pattern","cols":{"kind":{"opt":{"name":"Pattern"}},"pattern":{"text":[{"s":"현"}]},"drawValue":{"num":1}}},
      {"id":"sparks","cols":{"kind":{"opt":{"name":"Counter"}},"item":{"opt":{"name":"*"}},"drawValue":{"num":1}}},
      {"id":"counter","cols":{"kind":{"opt":{"name":"Counter"}},"item":{"opt":{"name":"터"}},"drawValue":{"num":1}}})");
  ReplaceRecords(
      "effect_entries",
      R"({"id":"gift","cols":{"effect":{"rel":[{"id":"AddRandomCoins"}]},"params":{"text":[{"s":"min:4,max:4"}]}}})");
  ReplaceRecords("challenges", R"({"id":"a","cols":{"goal":{"rel":[{"id":"pattern"}]},"wins":{"is":true},
      "effects":{"rel":[{"id":"gift"}]},"description":{"text":[{"s":"Gain {0}."}]}}})");
  GoalTable::Load();
  EffectEntryTable::Load();
  ChallengeTable::Load();

  auto challenge = ChallengeTable::challenges.At("a");
  for (int round = 0; round < 10; ++round) {
    // Each copy is made from the one before, so the goal swings from pattern to counter and back;
    // the goals with the text XY and the item * must never be drawn.
    challenge = ChallengeDefinition::Instantiate(challenge);
    EXPECT_EQ(challenge->goalId, round % 2 == 0 ? "counter" : "pattern");
  }
  // A range from 4 to 4 leaves no chance in the amount.
  EXPECT_EQ(challenge->description, "Gain 4.");
  EXPECT_TRUE(challenge->repeats && !challenge->givesUpgradePoint);
}

TEST(EffectEntryTable, AnAmountOfARangeIsDrawnFromBothEndsAndAgainForEachCopy) {
  ReplaceRecords(
      "effect_entries",
      R"({"id":"gift","cols":{"effect":{"rel":[{"id":"AddRandomCoins"}]},"params":{"text":[{"s":"min:2,max:3"}]}}})");
  EffectEntryTable::Load();
  const Ref<EffectEntry> entry = EffectEntryTable::entries.At("gift");
  std::set<int> drawn = {entry->amount};
  // If both amounts are equally likely, 41 draws miss one of them once in 2^40 runs.
  for (int copy = 0; copy < 40; ++copy) drawn.insert(EffectEntry::CopyFrom(entry, entry->parameterText)->amount);
  EXPECT_THAT(drawn, ElementsAre(2, 3));
}

TEST(PathTables, RulesFollowTheRunsVariables) {
  ReplaceRecords("path2_levels", R"({"id":"one","cols":{"number":{"num":1},"contents":{"rel":[]}}},
                                    {"id":"two","cols":{"number":{"num":2},"contents":{"rel":[]}}})");
  // The two pieces of the title join to 12, which becomes the order once the blanks are off. The
  // second level rule holds its condition as a text of JSON, which is read like an object.
  ReplaceRecords("path2_steps", R"({"id":"a","cols":{"title":{"title":[{"s":" 1"},{"s":"2 "}]},
      "contents":{"rel":[{"id":"one"},{"id":"two"}]},
      "levelRule":{"text":[{"s":{"levels":[{"if":{"var":"lit","op":"greater","value":1},"then":[9]},
                                           {"if":"{\"and\":[]}","then":[2]}]}}]},
      "redirectRule":{"text":[{"s":{"title":[{"if":{"var":"lit","op":"equals","value":2},"then":5}]}}]}}})");
  PathTable2::LoadLevels();
  PathTable2::LoadSteps();
  const auto step = PathTable2::Rows().steps.At("a");

  EXPECT_EQ(step->order, 12);
  EXPECT_EQ(step->PickLevel()->number, 2);
  EXPECT_EQ(step->ResolveRedirect(), 0);
  RunManager::Instance()->SetVariable("lit", "2");
  // The first rule that holds decides: it now names level 9, which the step does not have, and the
  // second rule is not tried.
  EXPECT_FALSE(step->PickLevel());
  EXPECT_EQ(step->ResolveRedirect(), 5);
}

TEST(PathTables, RulesWithoutTheirListChooseNothingAndRulesThatAreNoObjectFail) {
  ReplaceRecords("path2_levels", R"({"id":"one","cols":{"number":{"num":1},"contents":{"rel":[]}}})");
  // Each rule of the first step holds the other's list, so neither finds its own: the step falls
  // back to its level 1, and the redirect stays 0.
  ReplaceRecords("path2_steps", R"({"id":"other","cols":{"title":{"title":[{"s":"1"}]},
      "contents":{"rel":[{"id":"one"}]}, "levelRule":{"text":[{"s":{"title":[]}}]},
      "redirectRule":{"text":[{"s":{"levels":[{"if":{"and":[]},"then":5}]}}]}}},
    {"id":"plain","cols":{"title":{"title":[{"s":"2"}]},"contents":{"rel":[{"id":"one"}]},
      "levelRule":{"text":[{"s":"7"}]},"redirectRule":{"text":[{"s":"[3]"}]}}})");
  PathTable2::LoadLevels();
  PathTable2::LoadSteps();

  const auto other = PathTable2::Rows().steps.At("other");
  ASSERT_TRUE(other->PickLevel());
  EXPECT_EQ(other->PickLevel()->number, 1);
  EXPECT_EQ(other->ResolveRedirect(), 0);
  // A rule that is no object at all is a fault of the data, not a rule that chooses nothing.
  const auto plain = PathTable2::Rows().steps.At("plain");
  EXPECT_THROW(plain->PickLevel(), Error);
  EXPECT_THROW(plain->ResolveRedirect(), Error);
}

}  // namespace

}  // namespace pebblor
