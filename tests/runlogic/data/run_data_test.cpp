/*
 * Loads the tables afresh before each test and checks that their rows fit together well enough to
 * play a run through: the script's moves, encounters for every tier and place, goals that can be
 * met, effects whose targets exist, milestones, tips, offers and stories. No fight is played; the
 * tests only search the rows, and they name the offending one when a check fails inside a loop.
 */
#include "engine/core/enum_names.h"
#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "runlogic/actions/effect_code.h"
#include "runlogic/actions/effect_param.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/encounters/cell_effect_table.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/effect_entry_table.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/encounters/goal_table.h"
#include "runlogic/data/encounters/stage_table.h"
#include "runlogic/data/events/story_event_table.h"
#include "runlogic/data/events/tip_table.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/data/items/status_effect_table.h"
#include "runlogic/data/progress/milestone_table.h"
#include "runlogic/data/progress/perk_table.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/run/run_script_table.h"
#include "runlogic/data/table_fixture.h"
#include "runlogic/encounter/encounter_keys.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/save/sections/content_unlocks.h"
#include "runlogic/ui/screens/goals/goal_condition_section.h"
#include "runlogic/ui/screens/hub/hub_panel.h"
#include "runlogic/ui/screens/hub/relic_step_panel.h"
#include "runlogic/ui/screens/party/gear_assign_screen.h"

namespace pebblor {
namespace {

using Encounter = Ref<EncounterDefinition>;
using Challenges = List<Ref<ChallengeDefinition>>;

constexpr int kTopTier = 5;
// Also sets the range of levels that need a story, 1 to 20 for two maps.
constexpr int kMovesPerMap = 10;

/// What the shipped tables must hold for any run to reach its end.
class RunData : public testing::Test {
 protected:
  void SetUp() override { LoadTables(); }
};

Challenges AllChallenges(Encounter encounter) {
  Challenges all;
  for (const Challenges& queue : encounter->challengeSlots) all.AddRange(queue);
  return all;
}

/// Whether a party meets this goal sooner or later, whichever kinds of item its faces drop.
bool SuitsAnyParty(Ref<GoalDefinition> goal) {
  // A lone dot in a pattern names no kind of item, and the two event keys are not tied to a kind
  // either.
  return goal->kind == GoalKind::Progress || goal->patternText == "." ||
         goal->parameterKey == goal_events::kItemAdded || goal->parameterKey == goal_events::kRollCounted;
}

// Walks the queue in order and succeeds at the first challenge that gives an upgrade point,
// provided that it and all before it suit any party; what comes after it does not matter. A
// challenge that repeats or is marked completesTogether fails the queue even if it gives the
// point. A queue that is empty or never gives a point is not sure to win.
bool IsSureToWin(const Challenges& queue) {
  for (const auto& challenge : queue) {
    if (challenge->completesTogether || challenge->repeats) return false;
    if (!SuitsAnyParty(GoalTable::goals.At(challenge->goalId))) return false;
    if (challenge->givesUpgradePoint) return true;
  }
  return false;
}

TEST_F(RunData, TheScriptCrossesTwoMapsWithAParty) {
  using enum CommandType;
  List<CommandType> expected;
  for (int move = 0; move < 2 * kMovesPerMap; ++move) {
    // The notices come once, between the tenth and the eleventh move, so the list holds 20 pairs
    // and one notice, 41 commands.
    if (move == kMovesPerMap) expected.Add(UnlockNotices);
    expected.AddRange(List<CommandType>{MapStep, EnterNode});
  }
  const auto types = RunScriptTable::placeRunScript.Map([](const auto& command) { return command->type; });
  EXPECT_EQ(types.First(), AddDie);
  // Commands of other types may stand anywhere between these; only the order and number of the
  // expected ones count.
  EXPECT_THAT(types.Where([&](CommandType type) { return expected.Contains(type); }),
              testing::ElementsAreArray(expected));
}

TEST_F(RunData, EveryTierHasEncountersForEveryNodeAndPlanet) {
  // Encounters that are skipped once the tier is raised do not count, so the minimum also holds in
  // such a run.
  const auto isAlwaysDrawn = [](Encounter encounter) { return !encounter->skipWhenTierRaised; };
  for (int tier = 0; tier <= kTopTier; ++tier) {
    SCOPED_TRACE(tier);
    EXPECT_GE(EncounterTable::GetLevelListA(tier).CountIf(isAlwaysDrawn), 2);
    EXPECT_TRUE(EncounterTable::GetLevelListB(tier).Any(isAlwaysDrawn));
    EXPECT_TRUE(EncounterTable::GetLevelListC(tier).Any(isAlwaysDrawn));
    EXPECT_GE(EncounterTable::CandidatesForLevel(tier, nullptr, {}).CountIf(isAlwaysDrawn), 2);
    for (const auto key : UnlockTable::kPreferredGroupKeys) {
      const Ref<UnlockGroup> group = UnlockTable::Get(key);
      EXPECT_TRUE(EncounterTable::CandidatesForLevel(tier, group, {group}).Any(isAlwaysDrawn)) << key;
    }
  }
  for (const auto id : encounter_keys::kIntroFights) EXPECT_TRUE(EncounterTable::definitions.Contains(id)) << id;
  EXPECT_TRUE(DieCatalogue::GetByName(encounter_keys::kVisitorDie));
}

TEST_F(RunData, AnyPartyCanWinTheEncountersOfTheMap) {
  for (const auto& encounter : EncounterTable::definitions) {
    // This compares by the order of the enum, so a kind added before Chain falls under the check
    // and one added after it is skipped.
    if (encounter->kind > EncounterKind::Chain) continue;
    EXPECT_TRUE(encounter->challengeSlots.Any(IsSureToWin)) << encounter->id;
    if (encounter->kind != EncounterKind::DieOffer) continue;
    for (const auto& challenge : AllChallenges(encounter)) {
      const auto choice = challenge->GetEntryByCode(EffectCode::ChooseDieOffer);
      // The equality below works both ways: a choice within 1 to amount must give the point, and
      // any other challenge must not. With an amount of 3, offers 1 to 3 pick a die, while 4 or a
      // missing choice does not.
      const bool picksADie = choice && choice->offerNumber >= 1 && choice->offerNumber <= encounter->amount;
      EXPECT_EQ(challenge->givesUpgradePoint, picksADie) << encounter->id << " " << challenge->id;
    }
  }
}

TEST_F(RunData, EveryDestinationHasChainsThatPlayToTheirEnd) {
  for (const AssetKind kind : {AssetKind::Battle, AssetKind::SceneA, AssetKind::SceneB}) {
    // The name of the asset kind doubles as the key of the place.
    auto variants = EncounterTable::groups.AllWith(&EncounterGroup::place, PlaceTable::Get(EnumName(kind)))
                        .Map([](const auto& group) { return group->variant; });
    EXPECT_GE(variants.Count(), 2) << EnumName(kind);
    // Variants must run from 1 without a gap or a duplicate: 1 and 3 are two variants, so 2 is
    // looked for and missing.
    for (int variant = 1; variant <= variants.Count(); ++variant) EXPECT_TRUE(variants.Contains(variant));
  }
  // A win with coins pending would skip the rest of the chain.
  const auto leavesCoinsPending = [](Ref<EffectEntry> entry) {
    return entry->code == EffectCode::AddEncounterCoins || entry->code == EffectCode::SetEncounterCoins;
  };
  for (const auto& group : EncounterTable::groups) {
    for (const auto& encounter : group->encounters) {
      // Coins can come from the encounter itself as well as from its challenges, so both lists are
      // searched.
      List<Ref<EffectEntry>> entries = encounter->effectEntries;
      for (const auto& challenge : AllChallenges(encounter)) entries.AddRange(challenge->effects);
      EXPECT_FALSE(entries.Any(leavesCoinsPending)) << encounter->id;
    }
  }
}

TEST_F(RunData, EffectsNameStagesOverlaysAndStatusesThatExist) {
  for (const auto& entry : EffectEntryTable::entries) {
    SCOPED_TRACE(entry->id);
    const auto overlay = GameUtils::GetTaggedValue<std::string>(entry->parameterText, EffectParam::kOverlayKey);
    EXPECT_TRUE(overlay.empty() || CellEffectTable::Get(overlay));
    // This and the next line read as implications: the target is looked up only under the code
    // that needs it, and other entries pass.
    EXPECT_TRUE(entry->code != kStageEntryCode || StageTable::Get(entry->targetId));
    EXPECT_TRUE(entry->code != EffectCode::AddStatus || StatusEffectTable::Get(entry->targetId));
  }
}

TEST_F(RunData, MilestonesLeadToEveryLevelAndEveryUnsoldPerk) {
  const auto milestones = MilestoneTable::listed.Rows();
  // A requirement other than a win counts as reachable if some challenge has its key under
  // "profile" in its actions.
  const auto isEarned = [](std::string_view key) {
    return ChallengeTable::challenges.Rows().Any(
        [&](const auto& challenge) { return challenge->actions["profile"].Has(key); });
  };
  for (int level = 0; level <= ContentUnlocks::kMaxLevel; ++level) {
    const auto gate = milestones.Find([&](const auto& row) { return row->level == level && row->IsLevelCandidate(); });
    // The row is used below, so a missing one has to end the test here.
    ASSERT_TRUE(gate) << level;
    EXPECT_NE(gate->category, MilestoneCategory::Bonus) << level;
    EXPECT_TRUE(gate->NeedsWin() || isEarned(gate->requirementKey)) << level;
  }
  for (const auto& perk : PerkTable::perks) {
    const bool granted = milestones.Any([&](const auto& row) { return row->unlockedPerks.Contains(perk); });
    EXPECT_TRUE(granted || PerkTable::ListRows().Contains(perk)) << perk->id;
  }
}

// A line that stayed unmarked would be spoken again at once, for ever.
TEST_F(RunData, ASpokenTipIsAskedForAndThenMarkedShown) {
  // The map asks with no context; the screen that gives gear asks for the word said as a die is picked, and the
  // hub's relic offer for the word on relics.
  const auto at = [](std::string_view moment) {
    return TipDefinition::Context{{std::string(HubPanel::kTipMomentKey), std::string(moment)}};
  };
  const List<TipDefinition::Context> asked{{}, at(GearAssignScreen::kTipMoment), at(RelicStepPanel::kTipMoment)};
  for (const auto& tip : TipTable::tips) {
    if (!tip->tutorialText) continue;
    EXPECT_TRUE(asked.Any([&](const auto& context) { return tip->MatchesContext(context); })) << tip->id;
    EXPECT_TRUE(tip->shownByActions && !tip->actions.IsNull()) << tip->id;
  }
}

TEST_F(RunData, OffersAndShopsCanBeFilled) {
  constexpr int kOfferSize = 3;
  for (const DieClass dieClass :
       {DieClass::Flint, DieClass::Slate, DieClass::Quartz, DieClass::Amber, DieClass::Geode}) {
    const auto isOffered = [&](const auto& die) {
      // Only tiers 0 and 1 count, so each class must be able to fill an offer without its higher
      // tiers.
      return die->dieClass == dieClass && die->tier <= 1 && !die->isSpecial && !die->isHidden;
    };
    EXPECT_GE(DieCatalogue::definitions.Rows().CountIf(isOffered), kOfferSize) << EnumName(dieClass);
  }
  const auto relics = RelicTable::relics.AllWith(&RelicDefinition::excludedFromPool, false);
  for (const int tier : {1, 2, 3}) {
    EXPECT_GE(relics.CountIf([&](const auto& relic) { return relic->tier == tier; }), kOfferSize) << tier;
  }
  EXPECT_TRUE(relics.Any([](const auto& relic) { return relic->mixedOfferCandidate; }));
  // The comparison is strict for gear and consumables, so four is the least that passes, one more
  // than an offer holds.
  EXPECT_GT(GearTable::definitions.AllWith(&GearDefinition::category, GearCategory::None).Count(), kOfferSize);
  EXPECT_GT(ConsumableTable::consumables.Rows().Count(), kOfferSize);
}

TEST_F(RunData, EveryLevelHasAStoryWithoutConditions) {
  for (int level = 1; level <= 2 * kMovesPerMap; ++level) {
    // A story tied to a condition or an unlock group may be shut in some run, so it does not
    // count. Both ends of its level range are included.
    EXPECT_TRUE(StoryEventTable::pools.Rows().Any([&](const auto& story) {
      return !story->excluded && story->condition.IsNull() && story->unlockGroups.IsEmpty() &&
             story->minLevel <= level && level <= story->maxLevel;
    })) << level;
  }
}

}  // namespace
}  // namespace pebblor
