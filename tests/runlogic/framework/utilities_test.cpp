/*
 * Pins exact results of small helpers: tagged text, prices, seeded draws, weighted lists, CSV and
 * JSON tables, stage tiers and the dotted path line. Most cases compare a literal input with a
 * literal result. The table tests first register a text asset under the path that the loader
 * reads, and the language, the game mode and the tier state are shared, so the order of calls
 * within a test matters.
 */
#include "engine/core/json.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/resources.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/framework/json_lookup_table.h"
#include "runlogic/framework/movement/path_line_dot.h"
#include "runlogic/framework/path_line.h"
#include "runlogic/framework/stage_tier_table.h"
#include "runlogic/framework/utilities/csv_reader.h"
#include "runlogic/framework/utilities/seeded_permutation.h"
#include "runlogic/framework/utilities/weighted_random_list.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(GameUtils, ReadsTaggedValuesAndLists) {
  const std::string_view text = "{count:2, id:\"Acorn\",\ncells:[1, 2,3],chance:0.5,keep:true,single:[7]}";
  EXPECT_EQ(GameUtils::GetTaggedValue<int>(text, "count"), 2);
  EXPECT_EQ(GameUtils::GetTaggedValue<std::string>(text, "id"), "Acorn");
  // Read as a single value, a list gives its first element.
  EXPECT_EQ(GameUtils::GetTaggedValue<std::string>(text, "cells"), "1");
  EXPECT_EQ(GameUtils::GetTaggedValue<float>(text, "chance"), 0.5f);
  EXPECT_TRUE(GameUtils::GetTaggedValue<bool>(text, "keep"));
  EXPECT_EQ(GameUtils::GetTaggedValue<int>(text, "absent"), 0);
  EXPECT_THAT(GameUtils::GetTaggedList<int>(text, "cells"), ElementsAre(1, 2, 3));
  EXPECT_THAT(GameUtils::GetTaggedList<int>(text, "single"), ElementsAre(7));
  EXPECT_THAT(GameUtils::GetTaggedList<int>(text, "absent"), IsEmpty());
  // A tag that is present but does not parse throws, whereas an absent one gives the type's
  // default.
  EXPECT_THROW(GameUtils::GetTaggedValue<int>(text, "id"), Error);
}

TEST(GameUtils, ReplacesTokens) {
  EXPECT_EQ(GameUtils::ReplaceTextTokens("[dew][dew] [gold]x[/]"), "<icon=dew><icon=dew> <color=#C98A12>x</color>");
  EXPECT_EQ(GameUtils::ReplaceTextTokensAlt("[blue]"), GameUtils::ReplaceTextTokens("[gold]"));
  EXPECT_EQ(GameUtils::GetTypeTag(StatusKind::None), GameUtils::ReplaceTextTokens("[item]"));
  EXPECT_EQ(GameUtils::GetTypeTag(StatusKind::Spark), "<icon=spark>");
  EXPECT_EQ(GameUtils::GetTypeTag(StatusKind::Ash), "");
}

TEST(GameUtils, DiscountsRoundInTheirOwnDirections) {
  // A quarter off 10 leaves 7.5, which is rounded down.
  EXPECT_EQ(GameUtils::ApplyDiscount(10, 0.25f), 7);
  EXPECT_EQ(GameUtils::ApplyDiscount(10, 0), 10);
  // A negative discount is a surcharge: 10 * 1.5 is exactly 15, and the expected price is one
  // above it.
  EXPECT_EQ(GameUtils::ApplyDiscount(10, -0.5f), 16);
}

TEST(GameUtils, SeededDrawsNeverChange) {
  // Saved runs go on from their seeds, so these values are part of the file format.
  EXPECT_NEAR(GameUtils::SeededValue(0), 0.7262432699679598, 1e-15);
  EXPECT_NEAR(GameUtils::SeededValue(42), 0.6681064659115423, 1e-15);
  // The draw for seed 0 is about 0.726, which over the total weight of 10 lands at 7.26: past the
  // first 7, within the next 1, hence index 1.
  EXPECT_EQ(GameUtils::WeightedPickSeeded({7, 1, 2}, 0), 1);
  EXPECT_EQ(GameUtils::WeightedPickSeeded({}, 0), -1);
  EXPECT_THAT(SeededPermutation(1, 4).Order(), ElementsAre(1, 0, 2, 3));
}

TEST(WeightedRandomList, PicksByPositionAndRefillsTheLastGap) {
  WeightedRandomList<char> list(1);
  list.AddRange({{'a', 1}, {'b', 2}, {'c', 1}});
  // The weights lay out a over 0 to 1, b over 1 to 3 and c over 3 to 4. A boundary belongs to the
  // item that starts there, and positions outside the range go to the nearest end.
  for (const auto [position, item] : {std::pair(-1.0, 'a'), {0.99, 'a'}, {1, 'b'}, {3, 'c'}, {9, 'c'}}) {
    EXPECT_EQ(list.PickAt(position), item);
  }
  list.Remove('a');
  list.Add('d', 5);
  // The new item takes the place that 'a' left at the front, and the weights now add up to 5 + 2 +
  // 1 = 8, which gives 'b' 2 / 8.
  EXPECT_EQ(list.PickAt(0), 'd');
  EXPECT_EQ(list.GetProbability('b'), 0.25);
  EXPECT_THROW(list.Add('b', 1), Error);
  EXPECT_THROW(list.SetWeight('b', 0), Error);
  EXPECT_THROW(WeightedRandomList<int>().Next(), Error);
}

TEST(CsvReader, ReadsTheCurrentLanguagesTable) {
  Resources::Register("texts/English/test",
                      New<TextAsset>("test",
                                     "id,text\r\n007,\"One, \\\"two\\\" three\"\nb,2.50,extra\nb,second\n"
                                     "d,Above\\nbelow\nc\n"));
  // The table is registered for English only, so nothing is found until that language is set.
  EXPECT_THAT(CsvReader::Load("test"), IsEmpty());
  GameManager::Instance()->languageIndex = static_cast<int>(GameLanguage::English);
  const CsvTable table = CsvReader::Load("test");
  // The second "b" row adds no key, and the line break that ends the text leaves a last row with
  // an empty key.
  EXPECT_THAT(table.Keys(), ElementsAre("007", "b", "d", "c", ""));
  // Keys keep their text, but a cell that reads as a number loses its leading and trailing zeros.
  EXPECT_EQ(table.At("007").At("id").ToString(), "7");
  EXPECT_EQ(table.At("007").At("text").ToString(), "One, \"two\" three");
  EXPECT_EQ(table.At("b").At("text").ToString(), "2.5");
  EXPECT_EQ(table.At("d").At("text").ToString(), "Above\nbelow");
  EXPECT_FALSE(table.At("c").Contains("text"));
}

TEST(PathLine, SpacesItsPointsAndKeepsOneStreamOfDots) {
  const auto route = GameObject::Create("Route")->AddComponent<PathLine>();
  route->line = route->GetGameObject()->AddComponent<LineRenderer>();
  route->dotTemplate = MakePrefab("Dot", [](Ref<Transform> parent) {
    const auto dot = GameObject::Create("Dot", parent)->AddComponent<PathLineDot>();
    dot->spriteRenderer = dot->GetGameObject()->AddComponent<SpriteRenderer>();
    return dot;
  });
  const auto dots = [route] { return route->GetTransform()->ChildCount(); };
  route->SetVisible(true);
  EXPECT_EQ(dots(), 0) << "a line without points sends no dots";
  // Hidden again so that the zero dots counted after SetPoints come from a line that is not shown.
  route->SetVisible(false);

  route->subdivide = true;
  route->spacing = 1;
  route->SetPoints(kZero, {5, 0, 0});
  // The last gap is twice the others.
  EXPECT_THAT(route->line->positions.Map([](Vec3 point) { return point.x; }), ElementsAre(0, 1, 2, 3, 5));
  // A length of 1.5 has no room for an inner point at this spacing, so only the two ends remain.
  route->SetPoints(kZero, {1.5f, 0, 0});
  EXPECT_EQ(route->line->PositionCount(), 2);
  EXPECT_EQ(dots(), 0);

  route->SetVisible(true);
  EXPECT_EQ(dots(), 1);
  RunSeconds(1.2f);
  EXPECT_EQ(dots(), 2);
  route->SetVisible(true);
  // Showing sends a dot at once, even when the line is already visible.
  EXPECT_EQ(dots(), 3);
  RunSeconds(0.9f);
  EXPECT_EQ(dots(), 3) << "showing the dots again replaces their stream";
  route->SetVisible(false);
  RunFrames(1);
  EXPECT_EQ(dots(), 0);
  EXPECT_EQ(route->line->PositionCount(), 2);
}

TEST(StageTierTable, HardModeRaisesEachTierOneLevelEarlier) {
  const List<int> counts{2, 3, 4, 5, 7, 8, 13, 14, 99};
  EXPECT_THAT(counts.Map(StageTierTable::TierForCount), ElementsAre(0, 1, 1, 2, 2, 3, 4, 5, 5));
  GameManager::Instance()->gameMode = GameMode::Hard;
  // Counts 4, 7 and 13 come out one tier higher than above; 2 and 3 keep theirs.
  EXPECT_THAT(counts.Map(StageTierTable::TierForCount), ElementsAre(0, 1, 2, 2, 3, 3, 5, 5, 5));
  EXPECT_THROW(StageTierTable::TierAt(StageTierTable::kValueCount), Error);
}

TEST(StageTierTable, ARaisedTierOutlastsTheFirstLevelsAndUpgradesGetDearAtTheEnd) {
  // These calls are made for the state they leave, not their results: 5 reaches tier 2, 2 falls
  // back to tier 0 without clearing the raise, and 4, in tier 1, clears it.
  StageTierTable::TierForCount(5);
  StageTierTable::TierForCount(2);
  EXPECT_TRUE(StageTierTable::TierRaised());
  StageTierTable::TierForCount(4);
  EXPECT_FALSE(StageTierTable::TierRaised());
  const List<int> upgrades{0, 8, 9, 17, 18, 19};
  // The steps stay small up to index 17, then jump from 5 to 19.
  EXPECT_THAT(upgrades.Map(StageTierTable::TierAt), ElementsAre(2, 4, 5, 5, 19, 20));
}

TEST(JsonLookupTable, KeepsTheFirstCurveOfANameAndHonoursWeights) {
  Resources::Register(JsonLookupTable::kResourcePath, New<TextAsset>("curves", R"({"curves": [
      {"name": "Late", "keys": [{"time": 0, "value": 0, "weightedMode": 2, "outWeight": 1},
                                {"time": 1, "value": 1, "weightedMode": 1, "inWeight": 0}]},
      {"name": "Late", "keys": []}]})"));
  const auto curves = JsonLookupTable::Instance();
  curves->Load();
  // An out weight of 1 and an in weight of 0 put both inner control points at time 1. Halfway
  // along the curve the time is 0.375 + 0.375 + 0.125 = 0.875 and the value 0.375 + 0.125 = 0.5;
  // with the weights ignored it would be about 0.96.
  EXPECT_NEAR(curves->Get("Late")->Evaluate(0.875f), 0.5f, 1e-3f);
  EXPECT_FALSE(curves->Get("Unknown"));
}

}  // namespace

}  // namespace pebblor
