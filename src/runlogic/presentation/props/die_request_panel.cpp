/*
 * Shows, fills and hides a die panel on three events of the dice inventory. Showing puts the die
 * in the main panel and clears the class label, which stays hidden until the fill event brings a
 * die.
 */
#include "runlogic/presentation/props/die_request_panel.h"

#include "runlogic/board/die/die.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/ui/screens/shared/badges.h"
#include "runlogic/ui/screens/shared/info_panels.h"

namespace pebblor {

void DieRequestExtraPanel::Reset() { classLabel->SetActiveIfChanged(false); }

void DieRequestExtraPanel::Fill(Ref<Object> shown) {
  const Ref<Die> die = shown.As<Die>();
  // Null and objects that are not dice both end here and hide the label.
  if (!die) return Reset();
  classLabel->SetClass(die->kind);
  classLabel->SetActiveIfChanged(true);
}

void DieRequestPanel::Start() { SetShown(false); }

void DieRequestPanel::SetShown(bool shown) { body->SetShown(shown); }

bool DieRequestPanel::IsShown() const { return body->IsShown(); }

void DieRequestPanel::OnEnable() {
  // With no inventory at this moment nothing is subscribed, and the next enable tries again.
  if (!DiceInventory::HasInstance()) return;
  const auto dice = DiceInventory::Instance();
  // Removing first keeps a second enable from subscribing twice.
  OnDisable();
  dice->showRequest.Add({this, &DieRequestPanel::OnShowRequested});
  dice->refreshRequest.Add({this, &DieRequestPanel::OnFillRequested});
  dice->closeRequest.Add({this, &DieRequestPanel::OnCloseRequested});
}

void DieRequestPanel::OnDisable() {
  if (!DiceInventory::HasInstance()) return;
  const auto dice = DiceInventory::Instance();
  dice->showRequest.Remove({this, &DieRequestPanel::OnShowRequested});
  dice->refreshRequest.Remove({this, &DieRequestPanel::OnFillRequested});
  dice->closeRequest.Remove({this, &DieRequestPanel::OnCloseRequested});
}

void DieRequestPanel::OnShowRequested(Ref<Object> shown) {
  diePanel->Show(shown.As<Die>());
  // Clears the class of the die shown before, so that it does not appear beside the new one.
  extraPanel->Reset();
  SetShown(true);
}

void DieRequestPanel::OnFillRequested(Ref<Object> shown) { extraPanel->Fill(shown); }

void DieRequestPanel::OnCloseRequested() { SetShown(false); }

}  // namespace pebblor
