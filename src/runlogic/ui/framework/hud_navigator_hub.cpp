#include "runlogic/actions/commands/command.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/framework/following.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/screens/hub/hub_requests.h"
#include "runlogic/ui/screens/hub/hub_screen.h"
#include "runlogic/ui/screens/inspect/inspect_screen.h"
#include "runlogic/ui/screens/relics/relic_bar_panel.h"
#include "runlogic/ui/screens/relics/relic_reward_screen.h"

namespace pebblor {

void HudNavigator::FollowHubRequests(bool follow) {
  const Ref<RunManager> run = RunManager::Instance();
  SetFollowing(run->hubRequested, follow, {this, &HudNavigator::OnHubRequested});
  SetFollowing(run->relicRewardRequested, follow, {this, &HudNavigator::OnRelicRewardRequested});
  SetFollowing(run->runEnded, follow, {this, &HudNavigator::OnRunEnded});
  SetFollowing(run->inspectRequested, follow, {this, &HudNavigator::OpenInspect});
}

void HudNavigator::InitRelicBar() {
  hubScreen.As<HubScreen>()->navigatorAction = {this, &HudNavigator::ToggleListPanel};
  listPanel->Init();
}

void HudNavigator::ToggleListPanel() { listPanel->Toggle(); }

void HudNavigator::OnHubRequested(Ref<Command> finished) {
  CloseCurrent();
  const auto request = New<HubCommandRequest>(finished, currentScreen);
  hubScreen.As<HubScreen>()->Reset();
  OpenBehindSidePanel(hubScreen, request);
}

void HudNavigator::OnRelicRewardRequested(Ref<RelicDefinition> relic) {
  CloseCurrent();
  OpenBehindSidePanel(relicRewardScreen, New<RelicRewardRequest>(relic, currentScreen));
}

void HudNavigator::OnRunEnded(bool won, bool wasRequested) {
  creditedRun = nullptr;
  if (wasRequested) return OpenInspect(won, wasRequested);
  CloseCurrent();
  const auto request = New<HubRequest>(won);
  // What the run earns the profile is credited as it ends, and written with the run's end, rather than as the
  // journey's end is left, so that a player who leaves there, or whose game is closed, loses none of it.
  if (!request->leadsToTitle) creditedRun = InspectRequest::CreditRun(won, false);
  OpenAtOnce(hubScreen, request);
  RunManager::Instance()->RaiseHudRequestShown(request);
}

void HudNavigator::OpenInspect(bool won, bool wasRequested) {
  CloseCurrent();
  // The run is credited once, however often its room is asked for.
  if (!creditedRun) creditedRun = InspectRequest::CreditRun(won, wasRequested);
  inspectScreen->Setup(creditedRun);
  SaveManager::Save();
  Show(inspectScreen);
}

}  // namespace pebblor
