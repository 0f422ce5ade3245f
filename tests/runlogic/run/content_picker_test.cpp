/*
 * Checks two lookups of the content picker against tables: the node type a category leads to, and
 * the categories offered at a level.
 */
#include "runlogic/run/content_picker.h"
#include "runlogic/data/run/command_type.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

using enum ContentCategory;

TEST(ContentPicker, EveryCategoryLeadsToItsKindOfNode) {
  const struct {
    ContentCategory category;
    int nodeType;
  } cases[] = {
      {None, 21},       {DieOffer, 16},
      {Fight, 21},      {Shop, 24},
      {Unused4, 0},     {Repair, 23},
      {PlaceChain, 28}, {Finale, 29},
      {Gear, 22},       {Event, 30},
      {Story, 31},      {Empty, 36},
      {Unused12, 0},    {static_cast<ContentCategory>(-1), 0},
  };
  // The unused categories, and a value outside the enum such as -1, give node type 0 instead of
  // failing.
  for (const auto& [category, nodeType] : cases) {
    EXPECT_EQ(static_cast<int>(ContentPicker::NodeTypeForCategory(category)), nodeType)
        << "category " << static_cast<int>(category);
  }
}

TEST(ContentPicker, TheChoicesOfALevelFollowItsNumber) {
  // The order of the choices counts, and a category may come twice, as at level 1. Levels 5, 15
  // and 25 share one list, as do 6 and 16, 3 and 17, and 4 and 18, while 10 and 20 each hold a
  // single choice.
  const struct {
    int level;
    List<ContentCategory> choices;
  } cases[] = {
      {0, {Shop, Repair, DieOffer}},
      {1, {DieOffer, DieOffer}},
      {2, {Fight, DieOffer, DieOffer}},
      {3, {Shop, Fight, DieOffer}},
      {4, {DieOffer, Fight, Shop}},
      {5, {Shop, Repair, DieOffer}},
      {6, {DieOffer, Gear, Shop}},
      {10, {PlaceChain}},
      {15, {Shop, Repair, DieOffer}},
      {16, {DieOffer, Gear, Shop}},
      {17, {Shop, Fight, DieOffer}},
      {18, {DieOffer, Fight, Shop}},
      {20, {Finale}},
      {25, {Shop, Repair, DieOffer}},
  };
  for (const auto& [level, choices] : cases) {
    EXPECT_EQ(ContentPicker::CategoriesForLevel(level), choices) << "level " << level;
  }
}

}  // namespace
}  // namespace pebblor
