#pragma once

namespace pebblor {

/// The effect showcases, each a scene named "showcase-...".
void RegisterShowcaseScenes();

void BuildTurretShowcase();
void BuildLauncherShowcase();
void BuildCyclerShowcase();
void BuildSpawnerShowcase();

void BuildCastShowcase();

void BuildDashShowcase();
void BuildGunShowcase();
void BuildCreatureShowcase();

void DefineSpriteShaders();
void BuildCatalogShowcase();
void BuildMeadowShowcase();

}  // namespace pebblor
