/*
 * Checks the consumable picker without loading a scene: a panel is put together by hand, shown
 * with two consumables and then clicked. A first click on an entry only moves the selection to it,
 * and a second click on the same entry hands its row to the encounter controller.
 */
#include "engine/scene/game_object.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/ui/screens/shop/consumable_pick_panel.h"
#include "support/fight.h"

namespace pebblor {
namespace {

/// A panel of three entries, as the scene would hold it.
Ref<ConsumablePickPanel> NewPanel() {
  const auto panel = GameObject::Create("Pick")->AddComponent<ConsumablePickPanel>();
  for (int i = 0; i < 3; ++i) {
    const auto entry = GameObject::Create("Entry", panel->GetTransform())->AddComponent<ConsumablePickEntry>();
    entry->titleText = GameObject::Create("Title", entry->GetTransform())->AddComponent<TextLabel>();
    entry->descriptionText = GameObject::Create("Text", entry->GetTransform())->AddComponent<TextLabel>();
    entry->marker = GameObject::Create("Marker", entry->GetTransform());
    panel->entries.Add(entry);
  }
  return panel;
}

using ConsumablePick = Fight;

TEST_F(ConsumablePick, ASecondClickOnTheSelectedRowTakesItIntoTheFight) {
  ConsumableInventory::Instance()->poolEntries = ConsumablePoolTable::entries.Rows();
  const Ref<ConsumablePickPanel> panel = NewPanel();
  // Two are asked for and three entries exist, so indices 0 and 1 are up and index 2 stays hidden.
  panel->Show({.count = 2});
  EXPECT_TRUE(panel->entries[1]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(panel->entries[2]->GetGameObject()->ActiveSelf());

  // Cleared first, so that the null check after two single clicks and the match after the third
  // speak of these clicks alone.
  EncounterController::Instance()->pendingConsumable = nullptr;
  panel->entries[0]->Click();
  panel->entries[1]->Click();
  EXPECT_FALSE(panel->entries[0]->Selected());
  EXPECT_TRUE(panel->entries[1]->marker->ActiveSelf());
  EXPECT_FALSE(EncounterController::Instance()->pendingConsumable);
  panel->entries[1]->Click();
  EXPECT_EQ(EncounterController::Instance()->pendingConsumable, panel->entries[1]->Row());
}

}  // namespace
}  // namespace pebblor
