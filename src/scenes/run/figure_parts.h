#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

// The simple solids from which the run's figures are put together. A figure looks along -Z.

namespace pebblor {
class Transform;
}

namespace pebblor::figure {

using Part = Ref<Transform>;

Part Joint(Part parent, Vec3 position = kZero);
/// A sphere, stretched to a size.
Part Blob(Part parent, Vec3 position, Vec3 size, Color color);
/// The same, shining in its own colour.
Part Glow(Part parent, Vec3 position, Vec3 size, Color color);
Part Block(Part parent, Vec3 position, Vec3 size, Color color);
/// These three stand along the Y axis, with their middle at `position`.
Part Rod(Part parent, Vec3 position, float radius, float height, Color color);
Part Spike(Part parent, Vec3 position, float radius, float height, Color color);
Part Hoop(Part parent, Vec3 position, float radius, float thickness, Color color);
Part Tilted(Part part, Vec3 degrees);

struct Eye {
  Part socket;  ///< Squash it to blink.
  Part pupil;
};
Eye AddEye(Part parent, Vec3 position, float size);
/// Two eyes, mirrored about the middle, that blink together now and then.
void AddEyes(Part parent, Vec3 rightPosition, float size);
void AddSmile(Part parent, Vec3 position, float width);

}  // namespace pebblor::figure
