/*
 * Runs the question of which relic to give up, from the request to the return to the hub. `Setup`
 * stores the request and opens the swap panel, whose answer comes back through `OnRelicChosen`.
 * The stored request doubles as the sign that the question is still open: it gates input and
 * showing, and `Finish` empties it.
 */
#include "runlogic/ui/screens/relics/relic_reward_screen.h"

#include <utility>

#include "runlogic/actions/commands/command_outcome.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/framework/screen_navigator.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/ui/screens/hub/hub_panel.h"
#include "runlogic/ui/screens/hub/hub_screen.h"
#include "runlogic/ui/screens/relics/relic_swap_panel.h"

namespace pebblor {

void RelicRewardScreen::Init() {
  panel->Init();
  panel->SetChosenHandler({this, &RelicRewardScreen::OnRelicChosen});
  Hide();
}

void RelicRewardScreen::Setup(Ref<ScreenRequest> newRequest) {
  const auto given = newRequest.As<RelicRewardRequest>();
  // A request of another type changes nothing, so a question already open stays.
  if (!given) return;
  request = given;
  panel->SetActiveIfChanged(true);
  panel->Open(request->newRelic);
}

void RelicRewardScreen::OnShown() {
  if (request) panel->SetActiveIfChanged(true);
}

void RelicRewardScreen::Hide() { panel->SetActiveIfChanged(false); }

bool RelicRewardScreen::OnInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  GoHomeOnBack(id, pressed);
  return request && panel->HandleInput(id, value, pressed, amount);
}

void RelicRewardScreen::OnRelicChosen(Ref<RelicDefinition> relic) {
  PlayEffect(sounds::kChoose);
  // The answer names the relic to go without. If it is a held one, it is removed before the new
  // one is added, since the run has no room for both.
  if (relic != request->newRelic) {
    RelicInventory::Instance()->RemoveById(relic->key);
    RelicInventory::Instance()->Add(request->newRelic->key);
  } else {
    // The found relic goes as one passed up at the offer does: the stop's summary lists it and says so.
    CommandQueue::LogRelicEvent(relic->id, OutcomeEventCode::Skipped);
  }
  Finish();
}

void RelicRewardScreen::Finish() {
  // Emptying the request first keeps `OnShown` and `OnInput` from reviving an answered question.
  // The old request lasts long enough here for its return screen to be read.
  const auto hub = std::exchange(request, nullptr)->returnScreen.As<HubScreen>();
  Hide();
  Deactivate();
  // If the relic was taken on a screen other than the hub, closing this one is all that happens.
  if (!hub) return;
  hub->MarkReturning();
  Navigator()->Show(hub);
}

}  // namespace pebblor
