/*
 * Follows a goal prop from being shown a modifier to raising its activation callback. The fixture
 * puts the prop in a slot and counts activations, and the tests lay embers on the board, since the
 * goal reads the cells only when CheckPattern is called. A test therefore lays the pair first,
 * then checks, then clicks or counts.
 */
#include "runlogic/ui/screens/goals/goal_props.h"
#include "engine/ui/canvas.h"
#include "runlogic/data/items/modifier_table.h"
#include "runlogic/rules/modifier.h"
#include "runlogic/rules/modifier_factory.h"
#include "runlogic/ui/screens/goals/goal_card.h"
#include "scenes/hub/offer_cards.h"
#include "support/fight.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

using enum StatusKind;

/// A prop whose goal is a pair of embers side by side.
class GoalProps : public Fight {
 protected:
  Ref<GoalProp> ShowPair(bool activatesByItself) {
    // A copy, so that flagA changes no shared table row.
    const auto definition = New<ModifierDefinition>(*ModifierTable::definitions.At("static"));
    definition->flagA = activatesByItself;
    slot = BuildGoalProp(Canvas::CreateOnScreen("Props"));
    slot->Show(ModifierFactory::Create(definition));
    // The callback holds a bare pointer to the fixture, which has to outlive every activation.
    slot->prop->SetCallbacks(Unowned([this](Ref<Modifier>, Ref<Transform>) { ++activations; }), nullptr);
    RunFrames(2);
    return slot->prop;
  }

  void LayPair() {
    Give(cell(0), {Ember});
    Give(cell(1), {Ember});
  }

  Ref<GoalPropB> slot;
  int activations = 0;
};

// The pair already lies on the board, yet counter, progress and condition events leave the goal
// unmet.
TEST_F(GoalProps, APatternGoalHearsOnlyThePatternCheck) {
  const Ref<GoalProp> prop = ShowPair(true);
  LayPair();
  prop->AdvanceCounter(Ember);
  prop->AdvanceProgress(1);
  prop->CheckCondition("Roll");
  EXPECT_FALSE(prop->IsMet());
  prop->CheckPattern();
  EXPECT_TRUE(prop->IsMet());
}

TEST_F(GoalProps, AGoalThatActivatesByItselfDoesSoOnce) {
  const Ref<GoalProp> prop = ShowPair(true);
  LayPair();
  prop->CheckPattern();
  prop->CheckPattern();
  EXPECT_EQ(activations, 1);
  // A new goal arms it again.
  slot->Show(prop->Holder());
  prop->CheckPattern();
  EXPECT_EQ(activations, 2);
}

// Clicks count only once the goal is met, only with the left button, and only once: of four clicks
// here, one activates.
TEST_F(GoalProps, AMetGoalWaitsForALeftClickAndALostOneForNothing) {
  const Ref<GoalProp> prop = ShowPair(false);
  Click(prop->card);
  EXPECT_EQ(activations, 0);
  LayPair();
  prop->CheckPattern();
  EXPECT_EQ(activations, 0);
  Click(prop->card, MouseButton::Right);
  EXPECT_EQ(activations, 0);
  Click(prop->card);
  Click(prop->card);
  EXPECT_EQ(activations, 1);
}

TEST_F(GoalProps, AHolderWithoutAGoalStillShowsItsMark) {
  const auto definition = New<ModifierDefinition>(*ModifierTable::definitions.At("static"));
  definition->goal = nullptr;
  definition->flagB = true;
  slot = BuildGoalProp(Canvas::CreateOnScreen("Props"));
  slot->Show(ModifierFactory::Create(definition));
  EXPECT_TRUE(slot->prop->card->markerObject->ActiveSelf());
  EXPECT_EQ(slot->prop->card->titleLabel->GetText(), definition->title);
}

TEST_F(GoalProps, AnEmptySlotHidesItsProp) {
  const Ref<GoalProp> prop = ShowPair(false);
  // Showing null also clears the holder, not just the picture.
  slot->Show(nullptr);
  EXPECT_FALSE(prop->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(prop->Holder());
}

}  // namespace
}  // namespace pebblor
