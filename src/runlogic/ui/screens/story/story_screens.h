#pragma once

#include "runlogic/ui/framework/scene_navigator.h"

namespace pebblor {

class CutsceneOverlay;
class PanelSwitch;

/// A screen that is one story, to which it passes every press.
class StoryScreen : public UiScreen {
 public:
  void Hide() override;
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<PanelSwitch> panelSwitch;
};

/// The opening, which leads into the first run.
class TutorialStartScreen final : public StoryScreen {
 public:
  void Prepare() override;
  static void StartTutorialRun();
};

/// The ending, which leads through the cutscene back to the title.
class CutsceneExitScreen final : public StoryScreen {
 public:
  void Prepare() override;
  void ShowCutscene();
  static void ReturnToTitle();

  Ref<Transform> overlayParent;

 private:
  Ref<CutsceneOverlay> cutscene;
};

/// Shows the opening or the ending, whichever the scene was requested for.
class TransitionNavigator final : public SceneNavigator {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void PrepareRefresh() override { Chosen()->Prepare(); }
  void ShowHome() override { ShowChosen(); }
  void ShowChosen();
  Ref<StoryScreen> Chosen() const;

  Ref<TutorialStartScreen> openingScreen;
  Ref<CutsceneExitScreen> endingScreen;
};

}  // namespace pebblor
