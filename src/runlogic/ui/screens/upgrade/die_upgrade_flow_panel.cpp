/*
 * Switches between the intro, the die picker and the upgrade panel, and sends input to whichever
 * of the last two is current. Init has to run before anything is shown, and SetHandlers before the
 * player can choose. A picked die is checked here before it is reported, while the other handlers
 * are given straight to the child panels. inputTarget is the shared state that each step sets.
 */
#include "runlogic/ui/screens/upgrade/die_upgrade_flow_panel.h"

#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "runlogic/board/die/die.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/upgrade/die_upgrade_panel.h"
#include "runlogic/ui/screens/upgrade/upgrade_die_picker.h"

namespace pebblor {

void UpgradeIntroPanel::Play(bool hasCandidate, Callback<void()> onFinished) {
  candidateObject->SetActive(hasCandidate);
  noCandidateObject->SetActive(!hasCandidate);
  // Set before the animator parameter, so that the clip it leads to ends in this callback and not
  // in one left from an earlier play.
  relay->SetCallback(onFinished);
  relay->animator->SetBool(kHasCandidateParameter, hasCandidate);
}

void UpgradeIntroPanel::HideBoth() {
  candidateObject->SetActive(false);
  noCandidateObject->SetActive(false);
}

void DieUpgradeFlowPanel::Init() {
  picker->Init();
  upgradePanel->Init();
  picker->onDieChosen = {this, &DieUpgradeFlowPanel::OnDiePicked};
  upgradePanel->SetTooltipStack(tooltips);
  HideAll();
}

void DieUpgradeFlowPanel::SetHandlers(const UpgradeFlowHandlers& handlers) {
  // Kept here because OnDiePicked filters the picker's choice first; the three below need no check
  // and go directly to the panels.
  onDieChosen = handlers.onDieChosen;
  upgradePanel->onUpgradeConfirmed = handlers.onUpgradeChosen;
  upgradePanel->onBack = handlers.onUpgradeBack;
  picker->onClose = handlers.onPickerClose;
}

void DieUpgradeFlowPanel::ShowIntro(Callback<void()> onFinished, bool hasCandidate) {
  intro->SetActiveIfChanged(true);
  // With no target, HandleInput returns false, so the pad cannot act on a picker or upgrade panel
  // while the intro plays.
  inputTarget = nullptr;
  hasCandidate ? intro->PlayWithCandidate(onFinished) : intro->PlayWithoutCandidate(onFinished);
}

void DieUpgradeFlowPanel::ShowPicker() {
  tooltips->Reset();
  inputTarget = picker;
  picker->SetActiveIfChanged(true);
  picker->Refresh();
  intro->SetActiveIfChanged(false);
}

void DieUpgradeFlowPanel::ShowUpgradeFor(Ref<Die> die) {
  intro->SetActiveIfChanged(false);
  inputTarget = upgradePanel;
  picker->SetActiveIfChanged(false);
  upgradePanel->SetActiveIfChanged(true);
  upgradePanel->ShowForDie(die);
}

void DieUpgradeFlowPanel::HideAll() {
  // The tooltips are shared with the upgrade panel and are closed along with it. The intro is not
  // touched: ShowPicker and ShowUpgradeFor hide it themselves.
  tooltips->Reset();
  picker->SetActiveIfChanged(false);
  upgradePanel->SetActiveIfChanged(false);
}

void DieUpgradeFlowPanel::SetBackButtonsShown(bool shown) {
  picker->closeButton->SetActiveIfChanged(shown);
  upgradePanel->backButton->SetActiveIfChanged(shown);
}

void DieUpgradeFlowPanel::FocusSlot(Ref<UpgradeDieSlot> slot) { picker->FocusSlot(slot); }

void DieUpgradeFlowPanel::OnDiePicked(Ref<Die> die) {
  // A die that cannot be upgraded is ignored without a report, and the picker stays open for
  // another choice.
  if (die && die->CanBeUpgraded()) onDieChosen(die);
}

bool DieUpgradeFlowPanel::HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  return inputTarget && inputTarget->HandleInput(id, value, pressed, amount);
}

}  // namespace pebblor
