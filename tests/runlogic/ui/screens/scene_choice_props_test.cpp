/*
 * Builds the choice props that a scene offers (dice, gear, consumables, classes, the party list,
 * free consumables, the die inspector) on on-screen canvases and drives them as a scene would.
 * Most tests hand a prop a script command through Show, which fills its items, and then call Pick
 * on an item. The last argument of Pick separates the two stages: false highlights and previews,
 * true confirms. What a confirmation did is then read from run-wide state, such as the encounter,
 * the command queue and the inventories, so tests compare with a count taken beforehand or clear a
 * field before acting.
 */
#include "runlogic/presentation/props/scene_choice_props.h"

#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/run/run_script_table.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/shop/offer_slots.h"
#include "scenes/shops/choice_props.h"
#include "support/fight.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

using SceneChoices = Fight;

// Builds the command a prop reads in Show. Dice and gear are named through ids, while the
// consumable tests leave ids empty and use value as the number of offers, so CommandFor({}, 2)
// asks for two.
Ref<ScriptCommand> CommandFor(List<std::string> ids, int value = 0) {
  const auto command = New<ScriptCommand>();
  command->ids = std::move(ids);
  command->value = value;
  return command;
}

// Centring counts just the first row.count items, but the items after them are still placed at the
// same spacing. The offset of item i is (i - (count - 1) / 2) * 0.4: with count 3, item 0 lands at
// -0.4 and item 3, outside the centred group, at 0.8.
TEST_F(SceneChoices, ARowIsCentredOnItsAnchor) {
  const Ref<Transform> anchor = GameObject::Create("Anchor")->GetTransform();
  anchor->SetPosition({1, 2, 3});
  List<Ref<ChoiceItem>> items;
  for (int i = 0; i < 4; ++i) items.Add(GameObject::Create("Item")->AddComponent<ChoiceItem>());
  const struct {
    int count;
    List<float> offsets;
  } cases[] = {{4, {-0.6f, -0.2f, 0.2f, 0.6f}}, {3, {-0.4f, 0, 0.4f, 0.8f}}, {1, {0, 0.4f, 0.8f, 1.2f}}};
  for (const auto& row : cases) {
    LayOutRow(items, anchor, 0.4f, row.count);
    // Runs over the four items whatever the count is, so a change that skips the surplus ones
    // shows up here. The anchor is away from the origin to prove that its position is added on the
    // three axes.
    for (int i = 0; i < items.Count(); ++i) {
      const Vec3 place = items[i]->GetTransform()->Position();
      EXPECT_NEAR(place.x, 1 + row.offsets[i], 1e-5f) << row.count << " " << i;
      EXPECT_FLOAT_EQ(place.y, 2);
      EXPECT_FLOAT_EQ(place.z, 3);
    }
  }
}

TEST_F(SceneChoices, PickingADieHighlightsItAndPreviewsItEachTime) {
  const Ref<ChoiceProp> prop = BuildDieChoiceProp(Canvas::CreateOnScreen("Dice"), 4);
  List<Ref<Object>> previewed;
  prop->Setup(Unowned([&](Ref<Object> value) { previewed.Add(value); }));
  // Three ids go to a prop with four slots: the first three items become active and the fourth is
  // switched off. The first and third ids are equal, so a repeated id must still give a die of its
  // own slot.
  prop->Show(CommandFor({"DieKind005", "DieKind065", "DieKind005"}));
  ASSERT_EQ(prop->Dice().Count(), 3);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(prop->items[i]->GetGameObject()->ActiveSelf(), i < 3) << i;

  const auto& dice = prop->Dice();
  // The same die is picked twice on purpose. The second pick neither toggles the highlight off nor
  // skips the preview, which is why dice[0] appears twice in the list compared below.
  prop->Pick(prop->items[0], dice[0], false);
  prop->Pick(prop->items[0], dice[0], false);
  EXPECT_TRUE(prop->items[0]->IsSelected());
  EXPECT_TRUE(prop->items[0]->animator->GetBool(ChoiceItem::kChoiceSelectedFlag));
  // Moving to another item must release the earlier one, since the prop tracks a single current
  // item.
  prop->Pick(prop->items[1], dice[1], false);
  EXPECT_FALSE(prop->items[0]->IsSelected());
  EXPECT_EQ(prop->Current(), prop->items[1]);
  EXPECT_EQ(previewed, (List<Ref<Object>>{dice[0], dice[0], dice[1]}));

  prop->Deselect();
  EXPECT_FALSE(prop->Current());
  EXPECT_FALSE(prop->items[1]->IsSelected());
}

// With the Offer kind, confirming one die puts the whole row up as the prize of the fight that the
// command targets, instead of handing over the picked die.
TEST_F(SceneChoices, ConfirmingADieOfferStartsTheCommandsFightWithTheDiceAsItsPrize) {
  const Ref<ChoiceProp> prop = BuildDieChoiceProp(Canvas::CreateOnScreen("Dice"), 3);
  const auto command = CommandFor({"DieKind005", "DieKind065", "DieKind005"});
  const Ref<EncounterDefinition> fight = EncounterTable::definitions.Rows()[0];
  // The target has to be on the command before the confirming pick, because that is how the prop
  // learns which encounter to start.
  command->target = fight->id;
  prop->Show(command);
  const auto& dice = prop->Dice();
  prop->pickKind = DiePickKind::Offer;
  prop->Pick(prop->items[1], dice[1], true);
  // Item 1 was picked, yet offer 2 is filled too: the offers keep the order of the row and do not
  // depend on the pick.
  EXPECT_EQ(encounter->GetOffer(2), dice[2]);
  // Stops the test here when no fight began, since the next lines read through the record.
  ASSERT_TRUE(encounter->currentRecord);
  EXPECT_EQ(encounter->currentRecord->definition, fight);
  EXPECT_EQ(encounter->currentRecord->offers, dice);
}

// Leaves pickKind at its default, under which a confirmed die becomes the offered die of the
// command queue and its neighbours are destroyed. No highlighting pick is needed first, unlike for
// gear.
TEST_F(SceneChoices, TakingADieOffersItAndDoesAwayWithTheOthers) {
  const Ref<ChoiceProp> prop = BuildDieChoiceProp(Canvas::CreateOnScreen("Dice"), 3);
  prop->Show(CommandFor({"DieKind005", "DieKind065", "DieKind005"}));
  // Held in a list of the test's own, so that the dice can still be examined whatever the pick
  // does to the prop's list.
  const List<Ref<Die>> dice = prop->Dice();
  prop->Pick(prop->items[1], dice[1], true);
  RunFrames(1);
  EXPECT_EQ(CommandQueue::offeredDie, dice[1]);
  EXPECT_TRUE(dice[1]);
  // The list still holds a reference in this place, so a false value means that the object behind
  // it is gone. The frame run above gives the destruction time to take effect.
  EXPECT_FALSE(dice[0]);
  EXPECT_FALSE(dice[2]);
}

TEST_F(SceneChoices, BuyingAGearTakesItAndClosesTheOtherOffers) {
  const Ref<GearChoiceProp> prop = BuildGearChoiceProp(Canvas::CreateOnScreen("Gear"), 3);
  const auto& rows = GearTable::definitions.Rows();
  prop->Show(CommandFor({rows[0]->key, rows[1]->key, rows[2]->key}));
  const Ref<GearChoiceItem> bought = prop->items[1];
  // The gear owned before the pick is counted rather than taken to be zero, so the checks hold for
  // a run that starts with gear.
  const int gearBefore = GearInventory::Instance()->owned.Count();
  // Unselected, it cannot be bought.
  prop->Pick(bought, bought->row, true);
  EXPECT_EQ(GearInventory::Instance()->owned.Count(), gearBefore);

  // Coins come before the two picks that make up a purchase: the first selects the item, the
  // second buys it.
  RunManager::Instance()->AddCoins(1000);
  prop->Pick(bought, bought->row, false);
  prop->Pick(bought, bought->row, true);
  EXPECT_EQ(GearInventory::Instance()->owned.Count(), gearBefore + 1);
  EXPECT_EQ(GearInventory::Instance()->owned.Last()->definition, rows[1]);
  EXPECT_FALSE(bought->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(prop->Current());
  // One purchase ends the choice: the bought item disappears, nothing stays current, and the
  // remaining two can no longer be selected.
  EXPECT_FALSE(prop->items[0]->IsSelectable());
  EXPECT_FALSE(prop->items[2]->IsSelectable());
}

TEST_F(SceneChoices, AConsumableIsHighlightedFirstAndTakenIntoTheNextFightOnConfirmation) {
  // The pool has to be filled before Show, which draws its offers from it.
  ConsumableInventory::Instance()->poolEntries = ConsumablePoolTable::entries.Rows();
  const Ref<ConsumableChoiceProp> prop = BuildConsumableChoiceProp(Canvas::CreateOnScreen("Consumables"), 3);
  prop->Show(CommandFor({}, 2));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(prop->items[i]->GetGameObject()->ActiveSelf(), i < 2) << i;
  // Both rows must exist before the comparison and the read of kind below. The two drawn
  // consumables must also differ, so a draw may not repeat a row.
  ASSERT_TRUE(prop->items[0]->row && prop->items[1]->row);
  EXPECT_NE(prop->items[0]->row, prop->items[1]->row);
  EXPECT_EQ(prop->items[0]->row->kind, ConsumableKind::Common);

  // The clicks come through the pointer, as a scene wires them.
  for (const Ref<ConsumableChoiceItem>& item : prop->items)
    item->onClicked = Unowned([prop, item] { prop->Pick(item, item->row, false); });
  const Ref<ConsumableChoiceItem> taken = prop->items[1];
  // Cleared so that a consumable found here later can only have come from the confirming pick; the
  // highlighting clicks must leave it empty.
  encounter->pendingConsumable = nullptr;
  RunFrames(2);
  Click(prop->items[0]);
  Click(taken);
  EXPECT_FALSE(prop->items[0]->IsSelected());
  EXPECT_TRUE(taken->animator->GetBool(ChoiceItem::kChoiceSelectedFlag));
  EXPECT_FALSE(encounter->pendingConsumable);

  // With the record emptied, a non-null value afterwards proves that the confirmation itself
  // started a fight.
  encounter->currentRecord = nullptr;
  prop->Pick(taken, taken->row, true);
  EXPECT_EQ(encounter->pendingConsumable, taken->row);
  EXPECT_TRUE(encounter->currentRecord);
}

// An item carries either a class or a category, with None in the other field. Each roll overwrites
// the items, so the later of the two calls decides which half is shown and reported.
TEST_F(SceneChoices, TheClassPickShowsWhatWasDrawnAndReportsOneOfTheTwo) {
  const Ref<ClassPickProp> prop = BuildClassPickProp(Canvas::CreateOnScreen("Classes"));
  List<std::pair<DieClass, DieCategory>> picked;
  prop->SetPickedHandler(Unowned([&](DieClass dieClass, DieCategory category) { picked.Add({dieClass, category}); }));
  RunFrames(1);
  prop->RollCategories();
  prop->RollClasses();
  List<DieClass> shown;
  for (const auto& item : prop->items) {
    EXPECT_NE(item->dieClass, DieClass::None);
    EXPECT_EQ(item->dieCategory, DieCategory::None);
    EXPECT_FALSE(shown.Contains(item->dieClass));
    shown.Add(item->dieClass);
  }
  // The class is reported from what the item holds now. The expected value comes from shown,
  // because the next roll resets the item's class to None.
  prop->items[2]->Pick();
  prop->RollCategories();
  EXPECT_EQ(prop->items[0]->dieClass, DieClass::None);
  prop->items[0]->Pick();
  ASSERT_EQ(picked.Count(), 2);
  EXPECT_EQ(picked[0], std::make_pair(shown[2], DieCategory::None));
  EXPECT_EQ(picked[1], std::make_pair(DieClass::None, prop->items[0]->dieCategory));
}

TEST_F(SceneChoices, ThePartyListHighlightsOnlyThePickedDie) {
  const Ref<PartyDieList> list = BuildPartyDieList(Canvas::CreateOnScreen("Party"), 8);
  RunFrames(1);
  Join("DieKind005");
  Join("DieKind065");
  const int party = DiceInventory::Instance()->party.Count();
  // Refresh comes after both dice have joined, as it fills the rows from the party and returns how
  // many it used. Rows past that number are switched off.
  EXPECT_EQ(list->Refresh(), party);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(list->items[i]->GetGameObject()->ActiveSelf(), i < party) << i;
  List<Ref<Die>> heard;
  list->onPicked = Unowned([&](Ref<PartyDieItem>, Ref<Die> die) { heard.Add(die); });
  // Picking the second row must take the highlight off the first, while the handler hears both
  // picks in order.
  list->items[0]->Pick();
  list->items[1]->Pick();
  EXPECT_FALSE(list->items[0]->animator->GetBool(PartyDieItem::kListHighlightFlag));
  EXPECT_TRUE(list->items[1]->animator->GetBool(PartyDieItem::kListHighlightFlag));
  EXPECT_EQ(heard, (List<Ref<Die>>{DiceInventory::Instance()->party[0], DiceInventory::Instance()->party[1]}));
}

TEST_F(SceneChoices, AFreeConsumableIsTakenOnlyWhileThereIsRoom) {
  const Ref<FreeConsumableRow> row = BuildFreeConsumableRow(Canvas::CreateOnScreen("Free"), 2);
  const Ref<ConsumableInventory> carried = ConsumableInventory::Instance();
  row->Show(CommandFor({}, 2));
  ASSERT_TRUE(row->items[0]->row);
  EXPECT_TRUE(row->items[0]->GetGameObject()->ActiveSelf());
  const int before = carried->Count();
  row->items[0]->Take();
  EXPECT_EQ(carried->Count(), before + 1);
  EXPECT_FALSE(row->items[0]->GetGameObject()->ActiveSelf());
  while (!carried->IsFull()) carried->AddById(row->items[1]->row->key, true);
  // The loop above filled the inventory with copies of this very consumable, so duplicates are
  // accepted and space is the sole obstacle. A refused item stays visible, ready to be taken once
  // there is room.
  row->items[1]->Take();
  EXPECT_TRUE(row->items[1]->GetGameObject()->ActiveSelf());
}

TEST_F(SceneChoices, TheInspectorOpensADieBesideThePartyAndSwitchesToAnotherFromTheList) {
  const Ref<DieInspectorLauncher> launcher = BuildDieInspector(Canvas::CreateOnScreen("Inspector"));
  Join("DieKind005");
  Join("DieKind065");
  RunFrames(2);
  const Ref<DieInspector> inspector = launcher->inspector;
  // Launcher and inspector both rest inactive after start-up, so opening has to work on inactive
  // objects.
  EXPECT_FALSE(launcher->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(inspector->GetGameObject()->ActiveSelf());

  const auto& party = DiceInventory::Instance()->party;
  // Opens on the second die, not the first, to show that the list highlights the requested die
  // rather than a default row.
  launcher->ShowDieWithList(party[1]);
  EXPECT_TRUE(inspector->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(inspector->sideOverlay->IsOpen());
  EXPECT_EQ(inspector->sideOverlay->CurrentDie(), party[1]);
  EXPECT_TRUE(inspector->list->items[1]->animator->GetBool(PartyDieItem::kListHighlightFlag));
  EXPECT_FALSE(inspector->list->items[0]->animator->GetBool(PartyDieItem::kListHighlightFlag));
  // A pick in the list reaches the overlay directly, without closing and reopening the inspector.
  inspector->list->items[0]->Pick();
  EXPECT_EQ(inspector->sideOverlay->CurrentDie(), party[0]);

  RunFrames(2);
  Click(inspector->closePanel->closeButton);
  EXPECT_FALSE(inspector->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace pebblor
