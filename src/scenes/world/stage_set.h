#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pebblor {

class Camera;
class CameraRig;
class Light;
class Transform;

/// A 16:9 camera under the night sky, for scenes without a run. It looks along its parent's forward axis.
Ref<Camera> BuildCamera(Ref<Transform> parent = nullptr);

/// The camera of a run, with its shake, its close-up and its background blur. Move the rig, not the camera.
Ref<CameraRig> BuildCameraRig(Ref<Transform> parent = nullptr);

/// Warm light from above, behind the player's left shoulder. Shadows fall within the range round the centre.
Ref<Light> BuildSun(Vec3 center = kZero, float shadowRange = 1.5f);

}  // namespace pebblor
