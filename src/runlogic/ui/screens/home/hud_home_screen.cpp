/*
 * Runs a screen with three focus groups, dice, relics and carried items, and sends input to the
 * one panel held in focusedPanel. When a group reports a move past its edge, the matching
 * navigate-out handler clears that group and focuses its neighbour; the relics lie between the
 * dice and the items. Setup fills the panels and starts the focus on the dice, and Hide undoes the
 * pick, the music and the focus. A picked card wears a badge while its die is on the info overlay,
 * and pickedCard ties the two together.
 */
#include "runlogic/ui/screens/home/hud_home_screen.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "runlogic/framework/following.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/screen_navigator.h"
#include "runlogic/presentation/audio/music_cross_fader.h"
#include "runlogic/presentation/props/panel_adapters.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/home/consumable_use_panel.h"
#include "runlogic/ui/screens/home/party_lineup_panel.h"
#include "runlogic/ui/screens/map/run_map_screen.h"
#include "runlogic/ui/screens/party/die_summary_card.h"
#include "runlogic/ui/screens/relics/relic_row_panel.h"

namespace pebblor {
namespace {

/// The last index of the dice grid's first row.
constexpr int kRowEnd = PartyLineupPanel::kColumns - 1;

}  // namespace

// The flag has to be set before OnEnable is called by hand, because OnEnable does nothing until
// then. The dice panel's Init creates its selection group, so it has to run before the
// navigate-out handler is set. Without a HUD the method stops early, which leaves infoOverlay null
// and the groups without these handlers.
void HudHomeScreen::Init() {
  content->SetActive(false);
  initialised = true;
  OnEnable();
  itemPanel->Build();
  if (musicFader) musicFader->Silence();
  dicePanel->Init();
  relicPanel->Init();
  const Ref<HudNavigator> hud = Hud();
  if (!hud) return;
  infoOverlay = hud->infoOverlay;
  dicePanel->SetNavigateOutHandler({this, &HudHomeScreen::OnDiceNavigateOut});
  relicPanel->SetNavigateOutHandler({this, &HudHomeScreen::OnRelicNavigateOut});
  itemPanel->Selection()->ReplaceHandlers({this, &HudHomeScreen::OnItemsNavigateOut}, nullptr);
}

void HudHomeScreen::OnEnable() {
  if (initialised && DiceInventory::HasInstance()) {
    SetFollowing(DiceInventory::Instance()->capacityChanged, true, {this, &HudHomeScreen::RefreshDice});
  }
}

void HudHomeScreen::OnDisable() {
  if (DiceInventory::HasInstance()) {
    SetFollowing(DiceInventory::Instance()->capacityChanged, false, {this, &HudHomeScreen::RefreshDice});
  }
}

void HudHomeScreen::Setup(Ref<ScreenRequest> request) {
  pickedCard = nullptr;
  // Any other kind of request leaves the earlier previous screen and pick handler in place.
  if (const auto home = request.As<HudHomeRequest>()) {
    dicePanel->SetSlotPickedHandler({this, &HudHomeScreen::OnDieCardPicked});
    previousScreen = home->previousScreen;
  }
  content->SetActive(true);
  RefreshDice();
  itemPanel->Refresh();
  relicPanel->Refresh();
  focusedPanel = dicePanel;
}

void HudHomeScreen::RefreshDice() { dicePanel->Refresh(); }

void HudHomeScreen::OnShown() {
  content->SetActive(true);
  if (musicFader) musicFader->FadeToHalf();
}

void HudHomeScreen::Hide() {
  ClearPick();
  content->SetActive(false);
  if (musicFader) musicFader->FadeOut();
  // Only the group of the focused panel is passed on. focusedPanel itself is kept, and the next
  // Setup points it at the dice again.
  if (focusedPanel == Ref<CachedBehaviour>(dicePanel)) DropFocus(dicePanel->Selection());
  if (focusedPanel == Ref<CachedBehaviour>(relicPanel)) DropFocus(relicPanel->selection);
  if (focusedPanel == Ref<CachedBehaviour>(itemPanel)) DropFocus(itemPanel->Selection());
}

void HudHomeScreen::Deactivate() {
  // Unlike ClearPick, this drops the badge and the pick but leaves the overlay as it is.
  if (!pickedCard) return;
  pickedCard->SetBadgeShown(false);
  pickedCard = nullptr;
}

void HudHomeScreen::SetRelicPanelAction(Callback<void()> action) { relicPanel->onActivated = action; }

void HudHomeScreen::OnDieCardPicked(Ref<Die> die, Ref<DieSummaryCard> card, bool keepTab, bool clear) {
  // A second pick of the same card works as a toggle and closes the sheet.
  if (clear || card == pickedCard) {
    pickedCard = nullptr;
    card->SetBadgeShown(false);
    infoOverlay->Close();
    return;
  }
  // The old badge goes before pickedCard is overwritten, since nothing else here remembers which
  // card wore it.
  if (pickedCard) pickedCard->SetBadgeShown(false);
  card->SetBadgeShown(true);
  // The sheet stands over the arrow back to the screen before, so it has a cross of its own to be put away by.
  infoOverlay->Open(/*showCloseButton=*/true);
  infoOverlay->ShowDie(die);
  if (!keepTab) infoOverlay->ShowTab2();
  pickedCard = card;
}

// Polling keeps pickedCard in step with the overlay. If the pick outlived the sheet,
// OnDieCardPicked would take the next click on that card for the second half of a toggle and close
// a sheet that is already closed.
void HudHomeScreen::Update() {
  // A sheet put away by its cross or by Back takes the card's mark with it, and the next pick of that card opens it.
  if (pickedCard && infoOverlay && !infoOverlay->IsOpen()) {
    pickedCard->SetBadgeShown(false);
    pickedCard = nullptr;
  }
}

void HudHomeScreen::ClearPick() {
  if (pickedCard) pickedCard->SetBadgeShown(false);
  pickedCard = nullptr;
  if (infoOverlay) infoOverlay->Close();
}

// The HUD must exist, as it is used unchecked. Places that the HUD leaves empty are skipped, so a
// null screen matches none of them.
bool HudHomeScreen::IsReturnTarget(Ref<UiScreen> screen) const {
  const Ref<HudNavigator> hud = Hud();
  const List<Ref<UiScreen>> targets = {Ref<UiScreen>(hud->runMapScreen),      Ref<UiScreen>(hud->offerScreen),
                                       Ref<UiScreen>(hud->eventScreen),       Ref<UiScreen>(hud->hubScreen),
                                       Ref<UiScreen>(hud->kitOverviewScreen), Ref<UiScreen>(hud->dieChoiceScreen),
                                       Ref<UiScreen>(hud->gearAssignScreen),  Ref<UiScreen>(hud->partyFullScreen),
                                       Ref<UiScreen>(hud->dieUpgradeScreen),  Ref<UiScreen>(hud->relicRewardScreen)};
  return targets.Any([&](Ref<UiScreen> target) { return target && target == screen; });
}

bool HudHomeScreen::ReturnToPrevious() {
  // The HUD is tested first because IsReturnTarget relies on it. A false result lets OnInput offer
  // the same input to the focused panel.
  if (!Hud() || !previousScreen || !IsReturnTarget(previousScreen)) return false;
  Navigator()->Show(previousScreen);
  return true;
}

void HudHomeScreen::OnArrow(NavDirection direction) {
  if (direction == NavDirection::Right && AllowsArrow(direction)) ReturnToPrevious();
}

bool HudHomeScreen::OnInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  using enum InputActionId;
  if (!GameManager::Instance()->CanInteract()) return false;
  if (pressed && id == Cancel) {
    // Cancel counts as handled even when no card was picked, so it does not travel on to the
    // focused panel.
    dicePanel->ForgetSelection();
    ClearPick();
    return true;
  }
  // The buttons count on their press, while the swipe counts on an event that is not a press.
  // Swiping left therefore leads the same way as pressing right.
  const bool back = pressed ? id == ScreenRight || id == StickRight : id == SwipeLeft;
  if (back && ReturnToPrevious()) return true;
  if (!focusedPanel) focusedPanel = dicePanel;
  return focusedPanel->HandleInput(id, value, pressed, amount);
}

void HudHomeScreen::FocusRelics() {
  focusedPanel = relicPanel;
  relicPanel->selection->Focus();
}

void HudHomeScreen::FocusDice(int index) {
  focusedPanel = dicePanel;
  // The relic handlers pass the die count minus one, which is -1 for an empty party, so the index
  // is raised to 0.
  dicePanel->Selection()->Select(std::max(index, 0));
}

// With four columns the first row holds indexes 0 to 3 and the second starts at 4. Right from 3
// runs on to 4 if there is a second row, and Left from 4 returns to 3. Other moves to the right
// leave for the relics.
void HudHomeScreen::OnDiceNavigateOut(Ref<SelectionGroup> group, NavDirection direction) {
  const int index = group->GetCurrentIndex();
  const int count = group->Count();
  const bool twoRows = count > PartyLineupPanel::kColumns;
  const auto leave = [&] {
    group->ClearSelection();
    FocusRelics();
  };
  switch (direction) {
    case NavDirection::Down:
      // The end of the first row leads to the relics even when a second row exists. From the
      // second row, Down does nothing. With six dice, Down from index 2 selects min(6, 8) - 1 = 5.
      if (index == kRowEnd || !twoRows) {
        leave();
      } else if (index < PartyLineupPanel::kColumns) {
        // The second row is short: take its last die.
        group->Select(std::min(count, 2 * PartyLineupPanel::kColumns) - 1);
      }
      break;
    case NavDirection::Right:
      if (twoRows && index == kRowEnd) {
        group->Select(kRowEnd + 1);
      } else {
        leave();
      }
      break;
    case NavDirection::Left:
      if (count > kRowEnd && index == kRowEnd + 1) group->Select(kRowEnd);
      break;
    default: break;
  }
}

void HudHomeScreen::OnRelicNavigateOut(Ref<SelectionGroup> group, NavDirection direction) {
  const int dice = dicePanel->ShownCount();
  switch (direction) {
    case NavDirection::Left:
      group->ClearSelection();
      FocusDice(dice - 1);
      break;
    case NavDirection::Up:
      group->ClearSelection();
      // Up aims at the end of the first row and Left at the last die. With six dice, Up gives
      // index 3 and Left gives 5; with two dice, both give 1.
      FocusDice(dice > kRowEnd ? kRowEnd : dice - 1);
      break;
    case NavDirection::Down:
      // This test comes before the selection is cleared, so that the relics keep the focus when
      // there are no items to go to.
      if (!itemPanel->HasItems()) break;
      group->ClearSelection();
      focusedPanel = itemPanel;
      itemPanel->Selection()->Select(0);
      break;
    default: break;
  }
}

void HudHomeScreen::OnItemsNavigateOut(Ref<SelectionGroup> group, NavDirection direction) {
  if (direction != NavDirection::Up) return;
  group->ClearSelection();
  FocusRelics();
}

}  // namespace pebblor
