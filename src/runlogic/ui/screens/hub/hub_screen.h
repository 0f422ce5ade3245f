#pragma once

#include "runlogic/actions/commands/command_outcome.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/hud_screen.h"

namespace pebblor {

class Die;
class DieDefinition;
class DieInfoOverlay;
class GearDefinition;
class HubPage;
class HubPanel;
class HubRequest;
class RelicDefinition;
class RunResultAdapter;
class SceneExitPanel;
class ScreenRequest;
class StoryPopupPanel;

/// Where the run pauses between its steps. A `HubCommandRequest` hands out a finished command's rewards; a `HubRequest`
/// tells how the run ended.
class HubScreen : public HudScreen {
 public:
  void Init() override;
  void Setup(Ref<ScreenRequest> newRequest) override;
  /// Takes an interrupted visit up again.
  void Prepare() override;
  void OnShown() override;
  void Hide() override;
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  /// Forgets the last visit. The navigator calls it before it shows the screen for a new command.
  void Reset();
  /// A screen that the hub opened has done its work, so the hub goes on to its next step when it is shown.
  void MarkReturning() override { returning = true; }
  /// Leaves the run's result.
  void Continue();
  void OpenExitPanel();
  void GoToTitle();

  Ref<HubPanel> hubPanel;
  Ref<RunResultAdapter> rewardPanel;
  Ref<StoryPopupPanel> resultPanel;
  Ref<SceneExitPanel> exitPanel;
  /// Opens the relic bar. The navigator sets it.
  Callback<void()> navigatorAction;

 private:
  void ShowStory(Ref<HubRequest> ending);
  void ShowResult();
  void OnHoverDie(Ref<Die> die);
  void OnDieEntry(Ref<DieDefinition> entry, bool showFirstTab);
  void OnPairChosen(Ref<GearDefinition> gear, Ref<DieDefinition> wearer);
  void OnResult(Ref<RelicDefinition> relic, OutcomeEventCode code);
  void ForwardToNavigator() { navigatorAction(); }

  Ref<DieInfoOverlay> infoOverlay;
  Ref<ScreenRequest> request;
  Ref<HubPage> activePanel;
  /// The story popup is playing.
  bool resultShowing = false;
  bool returning = false;
  /// The screen was hidden in the middle of a visit.
  bool interrupted = false;
};

}  // namespace pebblor
