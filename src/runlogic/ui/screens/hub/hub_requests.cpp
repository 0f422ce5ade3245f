/*
 * Gathers what the hub needs into request objects at the moment they are created. Later steps work
 * from these copies of the queue's and the run's state, not from the live values.
 */
#include "runlogic/ui/screens/hub/hub_requests.h"

#include "runlogic/actions/commands/command.h"
#include "runlogic/actions/commands/command_kinds.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/content_unlocks.h"

namespace pebblor {

Ref<HubCommandDetails> HubCommandDetails::Collect(Ref<Command> finished) {
  const auto details = New<HubCommandDetails>();
  // The type is tested first, so success is asked only of a battle. Any other command opens
  // without the choice.
  details->choiceFirst = finished.Is<PlaceBattleCommand>() && finished->Succeeded();
  details->newDie = CommandQueue::offeredDie;
  details->gear = CommandQueue::offeredGear;
  details->singleRelics = CommandQueue::relicOffers.relics;
  details->relicGroup = CommandQueue::relicOffers.drawn;
  return details;
}

HubCommandRequest::HubCommandRequest(Ref<Command> command, Ref<UiScreen> previousScreen)
    : command(command), details(HubCommandDetails::Collect(command)), previousScreen(previousScreen) {}

// A lost run reports 0 coins whatever was held. A highest level of 0 is already enough for
// `leadsToTitle`, provided the run is a tutorial.
HubRequest::HubRequest(bool won)
    : won(won),
      place(RunManager::Instance()->CurrentPlace()),
      dieEntries(CommandQueue::dieEntries),
      coins(won ? RunManager::Instance()->coins : 0),
      leadsToTitle(RunManager::Instance()->isTutorial && CurrentSave()->contentUnlocks->HighestLevel() >= 0) {}

}  // namespace pebblor
