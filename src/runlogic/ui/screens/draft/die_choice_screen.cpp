#include "runlogic/ui/screens/draft/die_choice_screen.h"

#include "runlogic/board/actor/die_actor.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/screen_navigator.h"
#include "runlogic/framework/ui_screen.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_phase.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/draft/die_choice_request.h"
#include "runlogic/ui/screens/draft/die_draft_panel.h"
#include "runlogic/ui/screens/draft/focus_sharing_panel.h"
#include "runlogic/ui/screens/home/hud_home_screen.h"
#include "runlogic/ui/screens/shop/consumable_bar.h"
#include "runlogic/ui/screens/shop/stock_panel.h"

namespace pebblor {
namespace {

constexpr float kCursorSeconds = 0.15f;

bool OpensDraft(CommandType mode) {
  using enum CommandType;
  return mode == DiceOffer || mode == CharacterStop || mode == EncounterNode || mode == Kind19;
}

}  // namespace

void DieChoiceScreen::Init() {
  ChoiceScreen::Init();
  for (const auto& shop : {stockPanel, stockPanelAlt}) {
    shop->Init();
    shop->onNavigateOut = {this, &DieChoiceScreen::OnPanelNavigateOut};
  }
  HidePanels();
}

void DieChoiceScreen::Setup(Ref<ScreenRequest> given) {
  BorrowLineup();
  const auto choice = given.As<DieChoiceRequest>();
  RememberShownOver(!choice);
  if (!choice) return;
  request = choice;
  questionOpen = true;
  // A choice without a panel must not bring back the panel of the choice before it, which `Resume` would show again.
  activePanel = nullptr;
  if (OpensDraft(request->mode)) ShowDraft();
  if (request->mode == CommandType::SupplyNode) ShowShop();
}

// The home screen leads back to an empty choice, which would be a dead end without a way on to the screen beneath it.
void DieChoiceScreen::RememberShownOver(bool emptyChoice) {
  const Ref<UiScreen> current = Navigator()->CurrentScreen();
  if (!emptyChoice) {
    shownOver = nullptr;
  } else if (current != Ref<UiScreen>(this)) {
    const auto hud = Hud();
    shownOver = hud && hud->homeScreen && hud->homeScreen->IsReturnTarget(current) ? current : nullptr;
  }
}

// A choice shown while its request waits behind the side panel is not empty.
bool DieChoiceScreen::LeadsBack() const {
  const auto hud = Hud();
  return !questionOpen && shownOver && !(hud && hud->HasPendingRequest());
}

bool DieChoiceScreen::GoBack() {
  if (!LeadsBack() || !GameManager::Instance()->CanInteract()) return false;
  Navigator()->Show(shownOver);
  return true;
}

void DieChoiceScreen::OnArrow(NavDirection direction) {
  if (direction == NavDirection::Right && AllowsArrow(direction)) {
    GoBack();
  } else {
    ChoiceScreen::OnArrow(direction);
  }
}

void DieChoiceScreen::BorrowLineup() {
  lineup->selection->ForgetSelection();
  lineup->Rebuild();
  infoOverlay->Close();
  lineup->SetPromptIconEnabled(false);
  lineup->SetHandlers({this, &DieChoiceScreen::OnLineupDieChosen}, {this, &DieChoiceScreen::OnLineupDieHovered},
                      {this, &DieChoiceScreen::OnLineupNavigateOut});
  lineup->GetTransform()->SetParent(lineupAnchor, /*keepWorldPose=*/false);
  lineup->SetParent(lineupAnchor, /*asChild=*/false);
}

void DieChoiceScreen::ShowDraft() {
  activePanel = draftPanel;
  ReopenDraft();
  request->HasGivenDice() ? draftPanel->ShowGiven(request) : draftPanel->ShowDraft(request);
}

void DieChoiceScreen::ReopenDraft(bool reopen) {
  if (!reopen) return;
  draftPanel->SetActiveIfChanged(true);
  draftPanel->Init({this, &DieChoiceScreen::OnDiePicked}, {this, &DieChoiceScreen::OnDieUnpicked});
  draftPanel->selection->SetHandlers({this, &DieChoiceScreen::OnPanelNavigateOut}, nullptr);
}

void DieChoiceScreen::ShowShop() {
  const bool special = GameManager::Instance()->features.specialShop && request->placeReached;
  const Ref<StockPanel> shop = special ? stockPanelAlt : stockPanel;
  activePanel = shop;
  shop->SetActiveIfChanged(true);
  shop->Show(request, /*afterReroll=*/false);
  // The shop takes purchases only once it is activated, and the screen that opens it is the one to do that and to
  // report the visit.
  AnnounceShop(shop);
  shop->RaiseVisited();
}

void DieChoiceScreen::AnnounceShop(Ref<StockPanel> shop) {
  shop->Activate();
  RunManager::Instance()->RaiseRunPhaseChanged(shop == stockPanelAlt ? RunPhase::RareShop : RunPhase::Shop);
}

void DieChoiceScreen::Resume() {
  if (!activePanel || activePanel->GetGameObject()->ActiveSelf()) return;
  BorrowLineup();
  activePanel->SetActiveIfChanged(true);
  if (const auto shop = activePanel.As<StockPanel>()) {
    shop->consumableBar->Refresh();
    shop->UpdateConsumableAvailability();
    AnnounceShop(shop);
  }
}

void DieChoiceScreen::Hide() {
  RunManager::Instance()->RaiseRunPhaseChanged(RunPhase::Travel);
  HidePanels();
  infoOverlay->Close();
}

void DieChoiceScreen::HidePanels() {
  draftPanel->SetActiveIfChanged(false);
  for (const auto& shop : {stockPanel, stockPanelAlt}) {
    shop->Deactivate();
    shop->SetActiveIfChanged(false);
  }
}

void DieChoiceScreen::Deactivate() {
  questionOpen = false;
  infoOverlay->Close();
  lineupFocused = false;
  if (activePanel) activePanel->Unfocus();
  DropFocus(lineup->selection);
}

Ref<UiPanel> DieChoiceScreen::InputPanel() const { return activePanel; }

void DieChoiceScreen::RefreshStockPanels() {
  stockPanel->UpdateConsumableAvailability();
  stockPanelAlt->UpdateConsumableAvailability();
}

void DieChoiceScreen::FocusPanelCursor() { Navigator()->MoveCursor(FocusTarget(), kCursorSeconds); }

void DieChoiceScreen::FocusPickedCursor() { Navigator()->MoveCursor(pickedFocusTarget, kCursorSeconds); }

bool DieChoiceScreen::IsCurrent() { return Navigator()->CurrentScreen() == Ref<UiScreen>(this); }

void DieChoiceScreen::LookAt(Ref<Die> die) {
  // The lineup goes on reporting here until another screen borrows it.
  if (!IsCurrent()) return;
  die ? FocusPickedCursor() : FocusPanelCursor();
  PreviewDie(die);
}

void DieChoiceScreen::OnDiePicked(Ref<Die> die) {
  lineup->ReleaseHeld();
  LookAt(die);
}

void DieChoiceScreen::OnDieUnpicked() { LookAt(nullptr); }

void DieChoiceScreen::OnLineupDieChosen(Ref<Die> die, Ref<DieActor>) {
  // Only a draft on the screen gives way to a lifted party die: a hidden one may still hold the card taken at an
  // earlier stop, whose letting go would close the sheet that is opening.
  if (die && activePanel == draftPanel) {
    draftPanel->Deselect();
    draftPanel->SetPickHints(false);
  }
  LookAt(die);
}

// A look at a party die leaves the draft's pick as it is.
void DieChoiceScreen::OnLineupDieHovered(Ref<Die> die, Ref<DieActor>) {
  if (die && IsCurrent()) lineup->ReleaseHeld();
  LookAt(die);
}

void DieChoiceScreen::OnLineupNavigateOut(Ref<SelectionGroup>, NavDirection direction) {
  if (direction != NavDirection::Up) return;
  lineup->selection->ClearSelection();
  lineupFocused = false;
  LookAt(nullptr);
  if (activePanel) activePanel->Focus();
}

void DieChoiceScreen::OnPanelNavigateOut(Ref<SelectionGroup>, NavDirection direction) {
  if (direction != NavDirection::Down) return;
  activePanel->Unfocus();
  lineupFocused = true;
  lineup->selection->Focus();
  LookAtFocusedDie();
}

void DieChoiceScreen::SteerLineup(InputActionId id) {
  id == InputActionId::Submit ? lineup->selection->Focus() : lineup->selection->Navigate(DirectionOf(id));
  LookAtFocusedDie();
}

// A body reports a tap to the lineup, but not the gamepad's focus, which only looks at the die.
void DieChoiceScreen::LookAtFocusedDie() {
  if (const auto actor = lineup->selection->GetCurrent().As<DieActor>()) OnLineupDieHovered(actor->die, actor);
}

bool DieChoiceScreen::OnInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  using enum InputActionId;
  const bool onward = pressed ? id == ScreenRight || id == StickRight : id == SwipeLeft;
  if (onward && GoBack()) return true;
  if (GoHomeOnBack(id, pressed) || !pressed) return false;
  const bool steers = DirectionOf(id) != NavDirection::None || id == Submit;
  // Down stays with the lineup too while it has the focus: handed to the panel, it would light a card there as well.
  if (steers && lineupFocused) {
    SteerLineup(id);
    return true;
  }
  return (steers || id == Alternate || id == Confirm) && ChoiceScreen::OnInput(id, value, pressed, amount);
}

}  // namespace pebblor
