/*
 * Handles the requests that offer dice, gear, consumables, upgrades and repairs, each by filling a
 * request object and opening the matching screen. Most die choices go through NewChoice or
 * NewStock and end on the one die choice screen, which is told apart by the request's mode and the
 * fields that are filled. OpenDieChoice sets that screen up at once, while encounter nodes and
 * shops wait behind the side panel. Screens that lead back are given currentScreen, which has to
 * be read before the new screen is shown. The navigation arrows are wired up here too.
 */
#include <string>
#include <string_view>

#include "engine/core/coroutine.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/progress/unlock_keys.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/run/command_template_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/data/texts/codex_table.h"
#include "runlogic/framework/following.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/nav_direction.h"
#include "runlogic/framework/ui_screen.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/rules/gear.h"
#include "runlogic/run/hud_screen_id.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/hud_screen.h"
#include "runlogic/ui/framework/widgets/nav_arrows.h"
#include "runlogic/ui/screens/draft/die_choice_request.h"
#include "runlogic/ui/screens/party/gear_assign_screen.h"
#include "runlogic/ui/screens/party/party_full_screen.h"
#include "runlogic/ui/screens/repair/kit_overview_request.h"
#include "runlogic/ui/screens/shared/item_card_screen.h"
#include "runlogic/ui/screens/upgrade/die_upgrade_screen.h"

namespace pebblor {

namespace {

constexpr int kConsumableOffers = 3;
constexpr int kConsumablePrice = 4;

// Fills what all die choices share; the handlers add dice, prices or texts to the result before
// opening the screen.
Ref<DieChoiceRequest> NewChoice(CommandType mode, int count, bool pick) {
  const auto request = New<DieChoiceRequest>();
  request->mode = mode;
  request->count = count;
  request->pick = pick;
  return request;
}

/// A node's lists name its dice, its gear and its consumables, in that order.
Ref<DieChoiceRequest> NewStock(int count, bool pick, int price, Ref<CommandTemplate> content) {
  // The plain count stays 0, because the number on sale goes into stockCount instead.
  const auto request = NewChoice(CommandType::None, 0, pick);
  request->stockCount = count;
  // Without a template the mode stays None and the price is not passed on: a count of 3 at price 5
  // gives a stockCount of 3 and nothing more.
  if (!content) return request;
  request->mode = content->type;
  request->stockValue = price;
  request->text = content->target;
  request->source = content->amount;
  // The template holds names, which are looked up in the gear table here, so the screen receives
  // the gear itself.
  request->gear = content->listB.Map(&GearTable::Get);
  return request;
}

// True when the run has a current place and progress there for at least one of the listed keys.
// The place is tested first, so no progress is looked up without one.
bool PlaceKeepsSpecialShop() {
  const auto run = RunManager::Instance();
  const List<std::string_view> keepers = {unlock_key::kPedlar, unlock_key::kBeekeeper, unlock_key::kWanderer,
                                          unlock_key::kLantern};
  return run->CurrentPlace() &&
         keepers.Any([&](std::string_view key) { return run->HasPlaceProgress(UnlockTable::Get(key)); });
}

}  // namespace

// Works as Follow does, with one list for subscribing and unsubscribing. Shops arrive as request
// 24 and gear nodes as request 22.
void HudNavigator::FollowShopRequests(bool follow) {
  const Ref<RunManager> run = RunManager::Instance();
  SetFollowing(run->encounterRequested, follow, {this, &HudNavigator::OnEncounterRequested});
  SetFollowing(run->dieOfferRequested, follow, {this, &HudNavigator::OnDieOfferRequested});
  SetFollowing(run->dieSelectionRequested, follow, {this, &HudNavigator::OnDieSelectionRequested});
  SetFollowing(run->dieChoiceRequested18, follow, {this, &HudNavigator::OnDieChoiceRequested18});
  SetFollowing(run->dieChoiceRequested17, follow, {this, &HudNavigator::OnDieChoiceRequested17});
  SetFollowing(run->dieChoiceRequested19, follow, {this, &HudNavigator::OnDieChoiceRequested19});
  SetFollowing(run->dieChoiceRequested24, follow, {this, &HudNavigator::OnShopRequested});
  SetFollowing(run->dieChoiceRequested22, follow, {this, &HudNavigator::OnGearNodeRequested});
  SetFollowing(run->hudScreen12Requested, follow, {this, &HudNavigator::OnGearAssignRequested});
  SetFollowing(run->dieUpgradeRequested, follow, {this, &HudNavigator::OnDieUpgradeRequested});
  SetFollowing(run->partyFull, follow, {this, &HudNavigator::OnPartyFull});
  SetFollowing(run->hudScreen10Requested, follow, {this, &HudNavigator::OnCodexCardRequested});
  SetFollowing(run->hudScreen14Requested, follow, {this, &HudNavigator::OnRepairRequested});
}

void HudNavigator::InitArrows() {
  navArrows->Init();
  // Set once for all screens: the current screen is looked up when an arrow is pressed, not when
  // the callback is made.
  navArrows->onArrow = {this, [this](NavDirection direction) {
                          if (currentScreen) currentScreen->OnArrow(direction);
                        }};
}

void HudNavigator::SetAllowedDirections(const List<NavDirection>& directions) { navArrows->Show(directions); }

// Skips the wait for the side panel although the die choice's look is `Extended`. The panel still
// opens, but the screen already has its request by then.
void HudNavigator::OpenDieChoice(Ref<ScreenRequest> request) {
  CloseCurrent();
  OpenAtOnce(dieChoiceScreen, request);
}

// The dice named by the template are resolved to definitions here. Without a template the screen
// gets the count, the encounter and the single flag, but no list of dice.
void HudNavigator::OnEncounterRequested(int count, bool pick, Ref<CommandTemplate> content,
                                        Ref<EncounterDefinition> encounter, bool single) {
  CloseCurrent();
  const auto request = NewChoice(CommandType::EncounterNode, count, pick);
  request->encounter = encounter;
  request->single = single;
  if (content) {
    request->text = content->target;
    request->source = content->amount;
    request->definitions = content->listA.Map(&DieCatalogue::GetByName);
  }
  OpenBehindSidePanel(dieChoiceScreen, request);
}

// The candidates are given outright, so the count stays 0.
void HudNavigator::OnDieOfferRequested(const List<Ref<DieDefinition>>& candidates, bool pick) {
  const auto request = NewChoice(CommandType::EncounterNode, 0, pick);
  request->definitions = candidates;
  OpenDieChoice(request);
}

// Passes actual dice in the dice field, where OnDieOfferRequested passes definitions to choose
// from.
void HudNavigator::OnDieSelectionRequested(const List<Ref<Die>>& dice) {
  const auto request = NewChoice(CommandType::EncounterNode, 0, /*pick=*/true);
  request->dice = dice;
  OpenDieChoice(request);
}

void HudNavigator::OnDieChoiceRequested17(int count, bool pick) {
  OpenDieChoice(NewChoice(CommandType::Kind17, count, pick));
}

void HudNavigator::OnDieChoiceRequested18(int count, bool pick) {
  OpenDieChoice(NewChoice(CommandType::Kind18, count, pick));
}

void HudNavigator::OnDieChoiceRequested19(int count, bool pick, int price) {
  const auto request = NewChoice(CommandType::Kind19, count, pick);
  // The price travels in the same field that NewStock uses.
  request->stockValue = price;
  OpenDieChoice(request);
}

void HudNavigator::OnGearNodeRequested(int count, bool pick, int price, Ref<CommandTemplate> content) {
  OpenDieChoice(NewStock(count, pick, price, content));
}

void HudNavigator::OnShopRequested(int count, bool pick, int price, Ref<CommandTemplate> content) {
  CloseCurrent();
  // The extraPick feature puts one more item on sale, so a count of 3 becomes 4. It is added
  // before NewStock and therefore applies without a template as well.
  const auto request = NewStock(count + (GameManager::Instance()->features.extraPick ? 1 : 0), pick, price, content);
  // Consumables belong to shops only, and need the template for their names. OnGearNodeRequested
  // uses the same stock without this part.
  if (content) {
    request->stockRows = kConsumableOffers;
    request->stockColumns = kConsumablePrice;
    request->placeReached = PlaceKeepsSpecialShop();
    request->consumables = content->listC.Map(&ConsumableTable::Get);
  }
  OpenBehindSidePanel(dieChoiceScreen, request);
}

// Opens over the current screen without closing it. That screen is stored as returnScreen before
// OpenAtOnce, after which currentScreen would name the gear screen itself.
void HudNavigator::OnGearAssignRequested(Ref<Object> gear) {
  const auto request = New<GearAssignRequest>();
  request->gear = gear.As<Gear>();
  request->returnScreen = currentScreen;
  OpenAtOnce(gearAssignScreen, request);
  RunManager::Instance()->RaiseHudRequestShown(request);
}

// Closes the current screen only if it is the board; others stay open beneath the upgrade. The
// pendingRequest test below covers the time in which the upgrade screen is shown but the side
// panel has not yet delivered its request. A call turned away there neither runs nor keeps its
// callback.
void HudNavigator::OnDieUpgradeRequested(Callback<void()> afterwards) {
  if (IsCurrent(boardScreen)) CloseCurrent();
  // Only an upgrade under way is left alone: a finished one is still the current screen when its caller asks for
  // the next.
  if (IsCurrent(dieUpgradeScreen) && (dieUpgradeScreen.As<ChoiceScreen>()->IsAsking() || pendingRequest)) return;
  const auto request = New<DieUpgradeRequest>();
  request->returnScreen = currentScreen;
  request->onDone = afterwards;
  OpenBehindSidePanel(dieUpgradeScreen, request);
  RunManager::Instance()->RaiseHudRequestShown(request);
}

void HudNavigator::OnPartyFull(Ref<Die> die) {
  CloseCurrent();
  const auto request = New<PartyFullRequest>();
  request->newDie = die;
  // Names the screen that was just closed, since CloseCurrent does not reassign currentScreen.
  request->returnScreen = currentScreen;
  OpenBehindSidePanel(partyFullScreen, request);
}

void HudNavigator::OnCodexCardRequested(Ref<CodexEntry> entry, const std::string& target) {
  CloseCurrent();
  const auto request = New<ItemCardRequest>();
  request->card = entry;
  // The script's target picks the label by comparison with two fixed keys; with any other target
  // both flags are false.
  request->primaryLabel = target == script_keys::kBriefingTarget;
  request->altLabel = target == script_keys::kFinaleTarget;
  OpenBehindSidePanel(itemCardScreen, request);
}

void HudNavigator::OnRepairRequested() {
  // Announced before the old screen closes and before any die is changed, so listeners still find
  // the dice as they were.
  RunManager::Instance()->RaiseHudScreenOpening(HudScreenId::Unseal);
  CloseCurrent();
  const auto request = New<KitOverviewRequest>();
  // The unsealing happens now, not when the side panel has opened. The dice it returns are both
  // the screen's content and the list logged below, so it must be called just once per request.
  request->dice = DiceInventory::Instance()->UnsealAllFaces();
  // The summary of the stop names each die that came away clean: it showed nothing of the mending.
  for (const Ref<Die>& die : request->dice) CommandQueue::LogDieEvent(die->definition, OutcomeEventCode::Mended);
  OpenBehindSidePanel(kitOverviewScreen, request);
}

}  // namespace pebblor
