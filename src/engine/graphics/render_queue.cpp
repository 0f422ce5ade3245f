/*
 * Gathers what one camera draws and puts it in drawing order. Collect walks the active renderers
 * and surfaces, drops those on layers the camera does not see, and turns the rest into items: one
 * for each material a renderer has set, one for each world-space surface. Depth is taken once per
 * object, at its origin, so all items of a renderer share it. ScreenSurfaces lists just the
 * surfaces that Collect passes over.
 */
#include "engine/graphics/render_queue.h"

#include <algorithm>
#include <tuple>

#include "engine/graphics/active_list.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/game_object.h"

namespace pebblor {
namespace {

// The shift brings the layer's bit down to the lowest place: layer 3 passes a mask of 8 and fails
// a mask of 4.
bool Sees(const Camera& camera, const Component& component) {
  return (camera.cullingMask >> component.GetGameObject()->layer & 1) != 0;
}

float DepthOf(const Mat4& toWorld, const Mat4& view) { return (view * toWorld[3]).z; }

void AddRenderer(RenderQueue& queue, Renderer& renderer, const Geometry& geometry, float depth) {
  // A mesh without sub-meshes gives -1 here and adds nothing. With 2 sub-meshes and 3 materials,
  // the third material draws sub-mesh 1 again.
  const int lastSubMesh = static_cast<int>(geometry.mesh->SubMeshes().size()) - 1;
  for (int i = 0; i < renderer.sharedMaterials.Count() && lastSubMesh >= 0; ++i) {
    const Ref<Material> material = renderer.sharedMaterials[i];
    if (!material) continue;
    (material->renderQueue < Material::kFirstTransparentQueue ? queue.opaque : queue.transparent)
        .Add({.geometry = geometry,
              .subMesh = std::min(i, lastSubMesh),
              .material = material,
              .castsShadows = renderer.castsShadows && material->blendMode == BlendMode::Opaque,
              .receivesShadows = renderer.receivesShadows,
              .queue = material->renderQueue,
              .sortingOrder = renderer.sortingOrder,
              .depth = depth});
  }
}

}  // namespace

RenderQueue RenderQueue::Collect(const Camera& camera) {
  RenderQueue queue;
  const Mat4 view = camera.ViewMatrix();
  for (const Ref<Renderer> renderer : ActiveList<Renderer>::All()) {
    if (!Sees(camera, *renderer)) continue;
    const Geometry geometry = renderer->GetGeometry(camera);
    const float depth = DepthOf(geometry.toWorld, view);
    // A depth that is not a number would break the strict ordering that sorting relies on.
    if (geometry.mesh && std::isfinite(depth)) AddRenderer(queue, *renderer, geometry, depth);
  }
  for (const Ref<DrawSurface> surface : ActiveList<DrawSurface>::All()) {
    if (surface->IsScreenSpace() || !Sees(camera, *surface)) continue;
    const float depth = DepthOf(surface->ModelMatrix(), view);
    if (!std::isfinite(depth)) continue;
    // The item keeps the default transparent queue, so surfaces sort among blended materials of
    // that queue.
    queue.transparent.Add({.surface = surface, .sortingOrder = surface->SortingOrder(), .depth = depth});
  }
  queue.opaque.Sort(
      [](const RenderItem& a, const RenderItem& b) { return std::tie(a.queue, a.depth) < std::tie(b.queue, b.depth); });
  // Depths are compared crosswise to put the farther first: with equal queue and order, 9 comes
  // before 4.
  queue.transparent.Sort([](const RenderItem& a, const RenderItem& b) {
    return std::tie(a.queue, a.sortingOrder, b.depth) < std::tie(b.queue, b.sortingOrder, a.depth);
  });
  return queue;
}

List<Ref<DrawSurface>> ScreenSurfaces() {
  auto surfaces = ActiveList<DrawSurface>::All().Where([](Ref<DrawSurface> each) { return each->IsScreenSpace(); });
  surfaces.SortBy([](Ref<DrawSurface> surface) { return surface->SortingOrder(); });
  return surfaces;
}

}  // namespace pebblor
