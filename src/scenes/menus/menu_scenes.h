#pragma once

#include <string_view>

#include "engine/core/ref.h"

// The scenes outside a run.
namespace pebblor {

class Component;

/// Registers the scenes below, and the prefabs that they share with the run.
void RegisterMenuScenes();

/// Whether the scene counts on the scene loader's preparations.
bool IsReachedByLoading(std::string_view scene);
/// Goes there straight from the boot scene, with the save that was used last.
void EnterByLoading(std::string_view scene);

/// The managers and menus that outlive every scene, and the start-up card. It must be loaded only once.
void BuildBootScene();
void BuildLoadingScene();
void BuildTitleScene();
void BuildStoryScene();
void BuildPerkShopScene();
void RegisterPerkIcons();
void BuildRunSetupScene();
/// The run set-up enters the run scene without a mode, which starts nothing. This covers such a scene with a panel
/// that starts the run. `gameplay` is the scene's navigator.
void CoverRunWithoutMode(Ref<Component> gameplay);

}  // namespace pebblor
