/*
 * Shows the run's relics as cards in a pop-up and moves a focus along them. Opening fills the
 * cards from the held relics, gives those in use to the selection group and registers the panel
 * for input; closing hides everything and takes the registration back. `isOpen` decides what a
 * toggle does, and `isNavigating` what Cancel does. `Init` has to come first, as it makes the
 * group that the other methods use.
 */
#include "runlogic/ui/screens/relics/relic_bar_panel.h"

#include "engine/scene/game_object.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/framework/nav_direction.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/hub/hub_page.h"
#include "runlogic/ui/screens/path_track/path_track.h"
#include "runlogic/ui/screens/relics/relic_card.h"

namespace pebblor {

void RelicBarPanel::Init() {
  selection = NewSelectionGroup({});
  // Must follow the creation of the group, because closing drops that group's focus.
  Close();
  closeButton->SetClickHandler({this, &RelicBarPanel::OnButton});
  tooltipStack->Init();
  for (const Ref<RelicOfferCard> card : cards) {
    card->Reset();
    ExplainKeywordsIn(tooltipStack, card->description);
  }
  if (prompt) prompt->SetAction(InputActionId::Cancel);
}

void RelicBarPanel::Toggle() {
  if (isOpen) return Close();
  Open();
  PlayEffect(sounds::kOpen);
}

void RelicBarPanel::Open() {
  isOpen = true;
  SetActiveIfChanged(true);
  tooltipStack->Refresh();
  selection->ClearSelection();
  const List<Ref<RelicDefinition>> held = HeldRelicRows();
  // Only cards that got a relic become items, so the focus can't land on a hidden one.
  selection->SetItems(ShowRelicsOn(cards, held));
  if (emptyNote) emptyNote->SetActive(held.IsEmpty());
  InputManager::Instance()->AddListener(this);
}

void RelicBarPanel::Close() {
  HideSlots();
  isOpen = false;
  SetActiveIfChanged(false);
  StopNavigating();
  InputManager::Instance()->RemoveListener(this);
}

void RelicBarPanel::HideSlots() {
  for (const Ref<RelicOfferCard> card : cards) card->SetActiveIfChanged(false);
}

void RelicBarPanel::OnButton() {
  if (!TutorialAllowsPress(closeButton)) return;
  tooltipStack->Refresh();
  Close();
}

void RelicBarPanel::StopNavigating() {
  isNavigating = false;
  DropFocus(selection);
}

bool RelicBarPanel::OnInput(InputActionId id, Vec2, bool pressed, float) {
  using enum InputActionId;
  // Releases count as handled too, so nothing gets past the open bar.
  if (!pressed) return true;
  if (id == Left || id == Right) {
    isNavigating = true;
    selection->Navigate(DirectionOf(id));
  } else if (id == Cancel && isNavigating) {
    // After a move left or right, the first Cancel only ends navigation and the second closes the
    // bar. Back and ToggleRelics close it at once.
    StopNavigating();
  } else if (id == Cancel || id == Back || id == ToggleRelics) {
    Toggle();
  }
  return true;
}

}  // namespace pebblor
