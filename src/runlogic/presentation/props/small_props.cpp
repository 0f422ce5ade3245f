/*
 * Keeps the state of a two-picture toggle and of a dial, and forwards the calls of three thin
 * adapters to the panels they hold. A left click passes through Toggle to SetState and ends in the
 * changed handler, while a direct SetState changes the pictures without telling the handler. The
 * dial stores a target rotation when its values change, and Update turns the needle towards it
 * frame by frame. The die detail adapter switches one of its two panels off whenever it shows the
 * other.
 */
#include "runlogic/presentation/props/small_props.h"

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/ui/screens/home/consumable_use_panel.h"
#include "runlogic/ui/screens/scene_panels/health_display.h"
#include "runlogic/ui/screens/shared/info_panels.h"

namespace pebblor {

// Any state but First and Second hides both pictures, which is how Reset blanks the prop.
void TwoStateToggle::SetState(ToggleState shown) {
  state = shown;
  firstIcon->SetActive(state == ToggleState::First);
  secondIcon->SetActive(state == ToggleState::Second);
}

// From None there is nothing to flip, yet the handler still runs and receives the unchanged state.
void TwoStateToggle::Toggle() {
  if (state == ToggleState::First) {
    SetState(ToggleState::Second);
  } else if (state == ToggleState::Second) {
    SetState(ToggleState::First);
  }
  onChanged(state);
}

void TwoStateToggle::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Toggle();
}

// The needle's rotation in the scene becomes the zero mark. Values set before this runs are lost,
// because both the panel and the target are reset here.
void DialProp::Start() {
  restRotation = needle->LocalRotation();
  pairPanel->SetValues(0, 0);
  targetRotation = restRotation;
}

void DialProp::SetValues(int total, int value) {
  pairPanel->SetValues(total, value);
  // kHalfTurn is a float and is multiplied first, so no integer division cuts the share: 5 of 20
  // gives 180 * 5 / 20 = 45 degrees. A total of 0 rests the needle instead of dividing by it.
  targetRotation = total != 0 ? restRotation * AngleAxis(kHalfTurn * value / total, kUp) : restRotation;
}

void DialProp::Update() {
  // Eases out, and never overshoots.
  needle->SetLocalRotation(Lerp(needle->LocalRotation(), targetRotation, kEasing * Time::DeltaTime()));
}

void NumberPropAdapter::SetNumber(int value) { panel->SetText(ToText(value)); }

Ref<SelectionGroup> ConsumableBarAdapter::Selection() const { return panel->Selection(); }
void ConsumableBarAdapter::Build() { panel->Init(); }
void ConsumableBarAdapter::Refresh() { panel->Refresh(); }
bool ConsumableBarAdapter::HasItems() const { return panel->HasItems(); }

bool ConsumableBarAdapter::HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  return panel->HandleInput(id, value, pressed, amount);
}

void DieDetailAdapter::Clear() { detailPanel->Clear(); }

void DieDetailAdapter::ShowDie(Ref<Die> die) {
  detailPanel->SetActiveIfChanged(true);
  // A meter panel is optional for showing a die, whereas ShowMeter needs one.
  if (meterPanel) meterPanel->SetActiveIfChanged(false);
  detailPanel->Show(die);
}

void DieDetailAdapter::SetDetail(int value) { detailPanel->SetValue(value); }

void DieDetailAdapter::ShowMeter(int value) {
  detailPanel->SetActiveIfChanged(false);
  meterPanel->SetActiveIfChanged(true);
  meterPanel->Show(value);
}

}  // namespace pebblor
