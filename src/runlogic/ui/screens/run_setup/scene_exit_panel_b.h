#pragma once

#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

/// Leaves the scene for the title, like SceneExitPanel, but never takes input. A scene binds its button to `Leave`.
class SceneExitPanelB final : public UiPanel {
 public:
  void Show() { SetActiveIfChanged(true); }
  void Hide() { SetActiveIfChanged(false); }

  void Leave() {
    SceneTransition::Go({.sceneName = std::string(scene_names::kMainMenu), .flag = SceneTransition::Pending().flag});
    Hide();
  }
};

}  // namespace pebblor
