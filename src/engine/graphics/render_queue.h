#pragma once

#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/renderer.h"

namespace pebblor {

/// One thing to draw in the world: a sub-mesh with its material, or else a whole draw surface.
struct RenderItem {
  Geometry geometry;
  int subMesh = 0;
  Ref<Material> material;
  Ref<DrawSurface> surface;
  bool castsShadows = false;
  bool receivesShadows = false;
  int queue = Material::kTransparentQueue;
  int sortingOrder = 0;
  /// How far in front of the camera its origin lies.
  float depth = 0;
};

/// What a camera sees, in the order of drawing.
struct RenderQueue {
  static RenderQueue Collect(const Camera& camera);

  /// From near to far, so that hidden pixels are not shaded.
  List<RenderItem> opaque;
  /// From far to near.
  List<RenderItem> transparent;
};

/// The surfaces that lie over the screen, in the order of painting.
List<Ref<DrawSurface>> ScreenSurfaces();

}  // namespace pebblor
