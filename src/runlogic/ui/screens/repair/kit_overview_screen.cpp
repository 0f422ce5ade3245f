/*
 * Runs the repair stop as one step of the command queue. Setup draws the three offers into the
 * request and passes it to the flow panel, whose leave handler comes back to Continue. Continue
 * settles the choice first and then advances the queue.
 */
#include "runlogic/ui/screens/repair/kit_overview_screen.h"

#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/inventories/item_keys.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/ui/screens/repair/shop_flow_panel.h"

namespace pebblor {

void KitOverviewScreen::Init() {
  ChoiceScreen::Init();
  panel->Init();
  panel->SetLeaveHandler({this, &KitOverviewScreen::Continue});
  Hide();
}

void KitOverviewScreen::Setup(Ref<ScreenRequest> given) {
  const auto request = given.As<KitOverviewRequest>();
  // A request of another kind is ignored, and the panel stays as it was.
  if (!request) return;
  questionOpen = true;
  request->gear = GearInventory::Instance()->PickRestrictedRow();
  request->relic = RelicInventory::Instance()->DrawSpecialRow();
  request->consumable = ConsumableTable::Get(item_keys::kGiftConsumable);
  panel->SetActiveIfChanged(true);
  panel->Show(request);
}

void KitOverviewScreen::Hide() {
  panel->HidePages();
  panel->SetActiveIfChanged(false);
}

Ref<UiPanel> KitOverviewScreen::InputPanel() const { return panel; }

void KitOverviewScreen::Resume() {
  panel->SetActiveIfChanged(true);
  panel->RestorePage();
}

void KitOverviewScreen::Continue() {
  Settle();
  CommandQueue::Advance();
}

}  // namespace pebblor
