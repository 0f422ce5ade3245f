#pragma once

#include <string_view>

// The scenes outside a run.
namespace pebblor {

/// Registers the scenes below, and the prefabs that they share with the run.
void RegisterMenuScenes();

/// Whether it is one of these scenes, and counts on the scene loader's preparations.
bool IsReachedByLoading(std::string_view scene);
/// Goes there straight from the boot scene, with the save that was used last.
void EnterByLoading(std::string_view scene);

/// The managers and menus that outlive every scene, and the start-up card. It must be loaded only once.
void BuildBootScene();
void BuildLoadingScene();
void BuildTitleScene();
void BuildStoryScene();

}  // namespace pebblor
