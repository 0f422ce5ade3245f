/*
 * Drives the goal card, the goal popup and the modifier choice page as separate widgets, each
 * built on a canvas of its own without a navigator. A test feeds its widget a definition or
 * modifier from the shared table, then calls or clicks it and reads back which objects are active.
 * The popup and the page get Init before use, and two frames run before the first click on either.
 */
#include "runlogic/ui/screens/goals/goal_list.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/items/modifier_table.h"
#include "runlogic/rules/modifier.h"
#include "runlogic/rules/modifier_factory.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/goals/goal_card.h"
#include "runlogic/ui/screens/goals/goal_condition_section.h"
#include "runlogic/ui/screens/goals/goal_sections.h"
#include "runlogic/ui/screens/shop/shop_slot.h"
#include "scenes/shops/spare_panels.h"
#include "support/fight.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

using GoalList = Fight;

TEST_F(GoalList, APlainCardShowsTheSectionOfItsGoalOrNone) {
  const Ref<GoalCardBase> card = BuildGoalCardBase(Canvas::CreateOnScreen("Cards"));
  card->ShowDefinition(ModifierTable::definitions.At("static"));
  EXPECT_TRUE(card->patternSection->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(card->counterSection->GetGameObject()->ActiveSelf());

  // The goal is cleared on a copy, because the table row is shared with the other tests.
  const auto plain = ModifierDefinition::CopyFrom(ModifierTable::definitions.At("static"), "No goal");
  plain->goal = nullptr;
  card->ShowDefinition(plain);
  EXPECT_FALSE(card->patternSection->GetGameObject()->ActiveSelf());
  EXPECT_EQ(card->title->GetText(), plain->title);
}

TEST_F(GoalList, ThePopupTogglesAndItsCardsFitTheirWidth) {
  const Ref<GoalListPopup> popup = BuildGoalListPopup(Canvas::CreateOnScreen("Popup"));
  popup->Init();
  popup->Toggle();
  EXPECT_TRUE(popup->IsOpen());
  popup->Toggle();
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());

  popup->Open();
  RunFrames(2);
  Click(popup->CloseButton());
  EXPECT_FALSE(popup->IsOpen());

  const Ref<ScaledGoalCard> item = popup->list->items[0];
  // The scale follows the item's width: 682 must give exactly 2, so a card at scale 1 fills 341.
  item->GetRectTransform()->SetSizeDelta({682, 200});
  item->FitWidth();
  EXPECT_FLOAT_EQ(item->Card()->GetTransform()->LocalScale().x, 2);
}

TEST_F(GoalList, AChoiceIsPickedByOneClickAndDroppedByAnother) {
  const Ref<ModifierChoicePage> page = BuildModifierChoicePage(Canvas::CreateOnScreen("Choice"));
  page->Init();
  for (const auto& card : page->cards) card->Setup(ModifierFactory::Create(ModifierTable::definitions.At("static")));
  RunFrames(2);
  Click(page->cards[0]->card);
  EXPECT_EQ(page->Picked(), page->cards[0]);
  EXPECT_TRUE(page->cards[1]->dimOverlay->ActiveSelf());
  // The same card again: the pick is cleared, and the dimming of the others goes with it.
  Click(page->cards[0]->card);
  EXPECT_FALSE(page->Picked());
  EXPECT_FALSE(page->cards[1]->dimOverlay->ActiveSelf());
}

}  // namespace
}  // namespace pebblor
