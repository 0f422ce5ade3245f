#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace pebblor {

class Material;
class Texture;

struct DrawVertex {
  Vec2 position;
  Vec2 uv;
  /// Multiplies the texture; straight alpha.
  Color color;
  /// For glyphs: how far the outline moves outwards from the distance value 0.5. About 0.06 looks bold.
  float weight = 0;
};

enum class DrawMode {
  Image,  ///< The texture times the vertex colour; without a texture, the colour alone.
  Glyph,  ///< The texture is a distance field with the outline at 0.5 and greater values inside.
};

/// What the triangles of one draw call have in common.
struct DrawState {
  Ref<Texture> texture;
  DrawMode mode = DrawMode::Image;
  /// Nothing is drawn outside this rectangle, which is in the space of the vertices.
  std::optional<Rect> clip;
  /// Replaces the standard shader and supplies its properties.
  Ref<Material> material;
};

struct DrawBatch {
  DrawState state;
  std::vector<DrawVertex> vertices;
  std::vector<std::uint32_t> indices;
  /// The rectangle around each shape that was added.
  std::vector<Rect> shapes;
};

/// Flat triangles, painted in the order in which they were added. A shape joins an earlier batch of the same state when
/// nothing painted since then lies under it, so a grid of labelled cards takes a few draw calls and not two a card.
class DrawList {
 public:
  /// Adds one shape; the indices count from its first vertex. Either winding is drawn.
  void Add(const DrawState& state, std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices);
  /// Adds one shape made of quads, each four vertices in order round its edge: an image, or a whole text.
  void AddQuads(const DrawState& state, std::span<const DrawVertex> corners);
  void Clear() { batches.clear(); }

  const std::vector<DrawBatch>& Batches() const { return batches; }

 private:
  DrawBatch* BatchFor(const DrawState& state, std::span<const DrawVertex> vertices);

  std::vector<DrawBatch> batches;
};

/// A component that paints a draw list, over the screen or on a plane in the world. The backend draws every one that is
/// active and enabled. A subclass that overrides OnEnable or OnDisable must call this class's.
class DrawSurface : public Component {
 public:
  /// The triangles of this frame. Asked only when the frame is really drawn.
  virtual const DrawList& GetDrawList() = 0;
  /// On the screen, vertices are pixels from the window's bottom left corner, and are drawn over the world.
  virtual bool IsScreenSpace() const = 0;
  /// Takes the vertices of a surface in the world, which lie at z = 0, to world space.
  virtual Mat4 ModelMatrix() const = 0;
  /// Surfaces with a greater order are painted later.
  virtual int SortingOrder() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pebblor
