/*
 * Keeps either the reward panel or the placeholder in view and passes the other calls on to the
 * panel. `Init` has to run before a navigate-out handler is set, since it makes the group that
 * takes the handler.
 */
#include "runlogic/ui/screens/scene_adapters/encounter_reward_adapter.h"

#include "engine/scene/game_object.h"
#include "runlogic/board/die/die.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/screens/rewards/encounter_reward_panel.h"

namespace pebblor {

void EncounterRewardAdapter::Init() {
  panel->Init();
  group = NewSelectionGroup({.wrap = false});
  group->SetItems({panel});
  Reset();
}

void EncounterRewardAdapter::Show(Ref<EncounterRecord> record) {
  // The panel reports whether it had something to show, and the placeholder takes the opposite
  // state.
  if (panel) placeholder->SetActive(!panel->Show(record));
}

void EncounterRewardAdapter::Reset() {
  if (!panel) return;
  panel->Hide();
  ShowPlaceholder();
}

void EncounterRewardAdapter::ShowPlaceholder() {
  if (!panel) return;
  placeholder->SetActive(true);
  panel->SetActiveIfChanged(false);
}

void EncounterRewardAdapter::SetAllowedDice(const List<Ref<Die>>& dice) {
  if (panel) panel->SetAllowedDice(dice);
}

void EncounterRewardAdapter::ShowCount(int coins) {
  if (panel) panel->ShowCount(coins);
}

void EncounterRewardAdapter::ShowClaimedOffer(Ref<ChallengeDefinition> claimed) {
  if (panel) panel->ShowClaimedOffer(claimed);
}

void EncounterRewardAdapter::SetCarouselCallback(CarouselCallback callback) {
  if (panel) panel->SetCarouselCallback(callback);
}

// Asks about the whole hierarchy, so a panel under a hidden parent counts as inactive.
bool EncounterRewardAdapter::IsPanelActive() const { return panel && panel->CachedGameObject()->ActiveInHierarchy(); }

bool EncounterRewardAdapter::HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  // Without a panel the input is reported as not handled.
  return panel && panel->HandleInput(id, value, pressed, amount);
}

}  // namespace pebblor
