#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/backend/desktop/frame_uniforms.h"
#include "engine/backend/desktop/gl_assets.h"
#include "engine/graphics/render_queue.h"

namespace pebblor {

class DepthOfField;

/// Draws the main camera's world, and the screen's surfaces over it, into a picture of the screen's size.
class GlRenderer {
 public:
  /// Needs a current OpenGL 3.3 context for as long as it lives.
  GlRenderer();

  void DrawFrame();
  /// Scales the picture into a rectangle of the window.
  void Present(const Rect& place) const;
  /// The picture as RGB bytes, from the top row down.
  std::vector<std::uint8_t> ReadPicture() const;

  static std::string DeviceName();
  /// Whether the processor does the drawing, for want of a graphics card.
  static bool IsSoftware();

 private:
  void DrawWorld(const Camera& camera);
  void DrawShadows(const List<RenderItem>& items, int mapSize);
  void DrawOpaque(const List<RenderItem>& items, const Camera& camera);
  void DrawBackground(const Camera& camera);
  void DrawTransparent(const List<RenderItem>& items, const Camera& camera);
  void BlurBackground(const DepthOfField& depthOfField, const Camera& camera);
  void DrawItem(const RenderItem& item);
  void DrawSurfaceList(DrawSurface& surface, bool inWorld);
  const GlProgram* UseEffect(const char* shader);
  void SetFrame(const FrameUniforms& frame);

  GlAssets assets;
  GlObject frameBuffer{GlObject::Kind::Buffer};
  GlTarget picture;
  GlTarget world;
  GlTarget shadowMap;
  GlTarget blurSource;
  Ref<Mesh> screenQuad;
  Ref<Mesh> skyGrid;
  int maxSamples = 1;
};

}  // namespace pebblor
