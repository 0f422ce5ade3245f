#pragma once

#include "engine/core/ref.h"

namespace pebblor {

class CompendiumMenu;

/// The compendium with all its tabs, closed. It outlives the scene.
Ref<CompendiumMenu> BuildCompendiumMenu();
/// Files the pictures that only the compendium shows: the badges of the relics' rarities.
void RegisterCompendiumAssets();
/// The developer's scenes `compendium-1` to `compendium-9`, which open the book on that tab.
void RegisterCompendiumScenes();

}  // namespace pebblor
