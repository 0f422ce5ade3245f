#pragma once

#include "engine/core/ref.h"

namespace pebblor {

class PlanetSettings;
class Transform;

/// Registers the pictures of the tunnel's presets.
void RegisterTunnelTextures();

/// The planet view with its tunnel of starlight, which runs along the parent's forward axis and lets the sky through.
/// It starts out hidden; SetFade brings it in.
Ref<PlanetSettings> BuildTravelTunnel(Ref<Transform> parent);

/// A flight through each of the tunnel's presets in turn.
void BuildTunnelShowcase();

/// A few tiny planets under the night sky.
void BuildPlanetShowcase();

}  // namespace pebblor
