/*
 * Ties each showcase's name to the function that builds its scene.
 */
#include "scenes/showcase/showcase_scenes.h"

#include "engine/scene/scenes.h"

namespace pebblor {

void RegisterShowcaseScenes() {
  // Goes first because the catalogue and the meadow make materials by shader name, so the variants
  // must be defined before either scene is built.
  DefineSpriteShaders();
  Scenes::Register("showcase-turret", &BuildTurretShowcase);
  Scenes::Register("showcase-launcher", &BuildLauncherShowcase);
  Scenes::Register("showcase-cycler", &BuildCyclerShowcase);
  Scenes::Register("showcase-spawner", &BuildSpawnerShowcase);
  Scenes::Register("showcase-cast", &BuildCastShowcase);
  Scenes::Register("showcase-dash", &BuildDashShowcase);
  Scenes::Register("showcase-gun", &BuildGunShowcase);
  Scenes::Register("showcase-creature", &BuildCreatureShowcase);
  Scenes::Register("showcase-catalog", &BuildCatalogShowcase);
  Scenes::Register("showcase-meadow", &BuildMeadowShowcase);
}

}  // namespace pebblor
