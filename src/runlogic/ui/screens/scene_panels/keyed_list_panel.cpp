/*
 * Paints a legend's swatch rows in the cycle's colours and shows its intro, success or failure
 * object, one at a time. Rows are painted only in Refresh, so a changed cycle shows after the next
 * Refresh or Show. A separate small panel turns a flag into a hold button's press or release.
 */
#include "runlogic/ui/screens/scene_panels/keyed_list_panel.h"

#include "engine/ui/graphic.h"
#include "runlogic/run/type_cycle.h"
#include "runlogic/ui/framework/widgets/hold_button.h"

namespace pebblor {

void ColorSwatchRow::SetColors(const List<Color>& colors) {
  // The list needs at least one colour per graphic; further colours go unused.
  for (int i = 0; i < graphics.Count(); ++i) graphics[i]->color = colors[i];
}

void KeyedListPanel::Show() {
  Refresh();
  ShowIntro();
}

void KeyedListPanel::Refresh() {
  rowA->SetColors(TypeCycle::CycleColors());
  rowB->SetColors(TypeCycle::CycleColors());
  rowD->SetColors(TypeCycle::CycleColors());
  rowC->SetColors(TypeCycle::CycleColorsFromThird());
  rowE->SetColors(TypeCycle::CycleColorsFromSecond());
}

void KeyedListPanel::ShowIntro() {
  introObject->SetActive(true);
  successObject->SetActive(false);
  failureObject->SetActive(false);
}

void KeyedListPanel::ShowResult(bool success) {
  introObject->SetActive(false);
  successObject->SetActive(success);
  failureObject->SetActive(!success);
}

void HoldButtonPanel::SetHeld(bool held) { held ? holdButton->Press() : holdButton->Release(); }

}  // namespace pebblor
