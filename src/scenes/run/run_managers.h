#pragma once

#include "engine/core/ref.h"

namespace pebblor {

class MusicCrossFader;
class RunManager;
class Transform;

/// Builds the managers of a run and of its fights, so that they end with the scene. Call it before building anything
/// that subscribes to them. The caller gives the run its navigator and its map view.
Ref<RunManager> BuildRunManagers(Ref<Transform> parent = nullptr);

/// The music that follows the run's phase, and the sounds of the night behind it. Needs the run's managers.
void BuildRunSounds(Ref<Transform> parent = nullptr);

/// The home screen's layer of music. It plays from the start, silent until the screen raises it.
Ref<MusicCrossFader> BuildHomeMusic(Ref<Transform> parent = nullptr);

}  // namespace pebblor
