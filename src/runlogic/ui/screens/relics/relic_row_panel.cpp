/*
 * Shows the held relics as a row of icons that acts as a single button. Clicking it, or submitting
 * it by gamepad, goes through `Activate`, which asks whether the row may be used before it calls
 * the owner's callback.
 */
#include "runlogic/ui/screens/relics/relic_row_panel.h"

#include "engine/scene/game_object.h"
#include "runlogic/rules/relic.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/screens/relics/relic_icon.h"

namespace pebblor {

void RelicRowPanel::Init() {
  for (const auto& icon : icons) icon->HideExtras();
  SetHighlightShown(false);
  selection = NewSelectionGroup({.wrap = false});
  // The row is the group's only item, so focus lights the whole row and never a single icon.
  selection->Add(this);
  if (prompt) prompt->SetAction(InputActionId::Submit);
}

void RelicRowPanel::Refresh() {
  // Icons past the last held relic stay hidden from this step. `icons` needs at least one entry
  // for each held relic, as they share an index.
  HideAll();
  const auto& held = RelicInventory::Instance()->held;
  for (int i = 0; i < held.Count(); ++i) {
    icons[i]->SetActiveIfChanged(true);
    icons[i]->Show(held[i]->definition);
  }
}

void RelicRowPanel::HideAll() {
  for (const auto& icon : icons) {
    icon->Hide();
    icon->SetActiveIfChanged(false);
  }
}

void RelicRowPanel::SetHighlightShown(bool shown) { highlight->SetActive(shown); }

bool RelicRowPanel::Activate() {
  if (!MayUse(this)) return false;
  onActivated();
  return true;
}

void RelicRowPanel::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Activate();
}

bool RelicRowPanel::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  return pressed && id != InputActionId::Right && SteerFocus(selection, id);
}

}  // namespace pebblor
