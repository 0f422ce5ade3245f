/*
 * Gates clicks on scene objects and hands the calls of the scene to the panels that draw them.
 * Apart from the click test, the adapters hold no state or logic here: each call goes straight to
 * `panel`, which must be set before the first one.
 */
#include "runlogic/ui/screens/scene_adapters/scene_panel_adapters.h"

#include "runlogic/framework/game_manager.h"
#include "runlogic/ui/screens/scene_adapters/step_checklist_adapter.h"
#include "runlogic/ui/screens/scene_panels/health_display.h"
#include "runlogic/ui/screens/scene_panels/keyed_list_panel.h"
#include "runlogic/ui/screens/scene_panels/meter_panel.h"
#include "runlogic/ui/screens/scene_panels/step_checklist_panel.h"

namespace pebblor {

void ClickableSceneAdapter::OnPointerClick(PointerEvent& event) {
  const Ref<GameManager> game = GameManager::Instance();
  if (!game->CanInteract() || !event.IsLeft()) return;
  // While the tutorial restricts input, only the object it points at passes. Outside it, any left
  // click that the game allows at that moment reaches the action.
  if (game->tutorialRestricted && !game->IsTutorialTarget(this)) return;
  clickAction();
}

void MeterPanelAdapter::ResetMeters() { panel->Reset(); }
void MeterPanelAdapter::ShowValues(const List<int>& values, bool animate) { panel->SetValues(values, animate); }
void MeterPanelAdapter::SetFirstMark(int value) { panel->SetFirstMark(value); }
void MeterPanelAdapter::SetFirstFill(int value) { panel->SetFirstFill(value); }
void MeterPanelAdapter::ShowValue() { panel->ShowValue(); }
void MeterPanelAdapter::SetTotal(int value) { panel->SetTotal(value); }
// The number is dropped, so the panel reacts the same way whatever value the caller sends.
void MeterPanelAdapter::Touch(int) { panel->Touch(); }
void MeterPanelAdapter::SetDelta(int value) { panel->SetDelta(value); }

void HealthDisplayAdapter::Reset() { panel->Reset(); }
// The maximum comes before the current value. Both are plain integers, so a swapped pair would
// compile unnoticed.
void HealthDisplayAdapter::SetValues(int maximum, int current) { panel->SetValues(maximum, current); }
void HealthDisplayAdapter::MoveGauge(int a, int b) { panel->MoveGauge(a, b); }
void HealthDisplayAdapter::ShowGauge() { panel->ShowGauge(); }

void KeyedListAdapter::Show() { panel->Show(); }
void KeyedListAdapter::ShowIntro() { panel->ShowIntro(); }
void KeyedListAdapter::ShowResult(bool success) { panel->ShowResult(success); }
void KeyedListAdapter::Refresh() { panel->Refresh(); }

void StepChecklistAdapter::Reset() { panel->Reset(); }
void StepChecklistAdapter::ShowMessage(Ref<UiText> text, int count) { panel->ShowMessage(text, count); }
// `order` picks the step and `count` is the amount, in that sequence. Neither is checked here
// before it reaches the panel.
void StepChecklistAdapter::SendTokens(int order, int count, bool toCounter) {
  panel->SendTokens(order, count, toCounter);
}
void StepChecklistAdapter::MarkDone(int order) { panel->MarkDone(order); }
void StepChecklistAdapter::MarkActive(int order) { panel->MarkActive(order); }
void StepChecklistAdapter::MarkPassed(int order) { panel->MarkPassed(order); }
void StepChecklistAdapter::ClearStep(int order) { panel->ClearStep(order); }
void StepChecklistAdapter::SetCount(int count) { panel->SetCount(count); }

}  // namespace pebblor
