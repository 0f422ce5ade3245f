/*
 * Decides the order of an upgrade: Setup plays the intro, which leads to the proposed die or to
 * the picker, and a chosen upgrade is applied, paid for and followed by Finish. The flow panel
 * reports each choice back here through the handlers set in Init. targetDie is the die being
 * upgraded and is null while the intro or the picker is showing; OnUpgradeChosen and Resume depend
 * on it.
 */
#include "runlogic/ui/screens/upgrade/die_upgrade_screen.h"

#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/framework/screen_navigator.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/upgrade/die_upgrade_flow_panel.h"

namespace pebblor {
namespace {

void ChargeUpgrade() {
  const auto run = RunManager::Instance();
  // Paid before the purchase is counted, so that counting it cannot change the price the player
  // was shown.
  run->SpendUpgradePoints(run->GetUpgradeCost());
  run->CountUpgradeBought();
}

}  // namespace

void DieUpgradeScreen::Init() {
  ChoiceScreen::Init();
  flowPanel->Init();
  flowPanel->SetHandlers({.onDieChosen = {this, &DieUpgradeScreen::ShowUpgradeFor},
                          .onUpgradeChosen = {this, &DieUpgradeScreen::OnUpgradeChosen},
                          .onUpgradeBack = {this, &DieUpgradeScreen::BackToPicker},
                          .onPickerClose = {this, &DieUpgradeScreen::OnPickerClosed}});
  flowPanel->SetActiveIfChanged(false);
}

void DieUpgradeScreen::Setup(Ref<ScreenRequest> given) {
  // Cleared even for a request of another kind, so Resume cannot reopen a die from an earlier
  // visit.
  targetDie = nullptr;
  if (!given.Is<DieUpgradeRequest>()) return;
  request = given.As<DieUpgradeRequest>();
  questionOpen = true;

  const Ref<Die> proposed = DiceInventory::Instance()->PickUpgradeCandidate();
  flowPanel->SetActiveIfChanged(true);
  flowPanel->ShowBackButtons();
  flowPanel->HideAll();
  // The candidate is picked once and captured, so the die that opens after the intro is the one
  // for which the intro was played.
  flowPanel->ShowIntro({this, [this, proposed] { proposed ? ShowUpgradeFor(proposed) : BackToPicker(); }},
                       static_cast<bool>(proposed));
}

void DieUpgradeScreen::Deactivate() {
  targetDie = nullptr;
  flowPanel->HideAll();
  flowPanel->SetActiveIfChanged(false);
}

Ref<UiPanel> DieUpgradeScreen::InputPanel() const { return flowPanel; }

void DieUpgradeScreen::Resume() {
  if (targetDie) ShowUpgradeFor(targetDie);
}

void DieUpgradeScreen::ShowUpgradeFor(Ref<Die> die) {
  targetDie = die;
  PreviewDie(die);
  flowPanel->ShowUpgradeFor(die);
}

void DieUpgradeScreen::BackToPicker() {
  // Forgets the die as well as hiding the panels, so Resume will not jump back to it. It also
  // switches the flow panel off, which is why the last line has to turn it on again.
  Deactivate();
  infoOverlay->Close();
  flowPanel->ShowPicker();
  flowPanel->SetActiveIfChanged(true);
}

void DieUpgradeScreen::HideBackButtons() { flowPanel->HideBackButtons(); }

void DieUpgradeScreen::FocusSlot(Ref<UpgradeDieSlot> slot) { flowPanel->FocusSlot(slot); }

void DieUpgradeScreen::OnUpgradeChosen(Ref<DieUpgradeDefinition> row) {
  // Without a target, a confirmation arriving after the return to the picker neither upgrades nor
  // charges anything.
  if (!targetDie) return;
  targetDie->ApplyUpgradeRow(row, /*silent=*/false);
  // A Geode's upgrade is free, in line with the dash that the upgrade panel sets as its cost.
  if (targetDie->kind != DieClass::Geode) ChargeUpgrade();
  Finish();
}

void DieUpgradeScreen::OnPickerClosed() {
  ChargeUpgrade();
  Finish();
}

void DieUpgradeScreen::FinishToReturn() { SettleAndReturn(request->returnScreen); }

void DieUpgradeScreen::Finish() {
  infoOverlay->Close();
  // Without a callback the screen returns to the request's returnScreen. With one, it only
  // settles, before the call, and what comes next is left to the callback.
  if (!request->onDone) return FinishToReturn();
  Settle();
  request->onDone();
}

}  // namespace pebblor
