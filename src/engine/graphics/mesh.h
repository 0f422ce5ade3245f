#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/asset.h"

namespace pebblor {

struct MeshVertex {
  Vec3 position;
  Vec3 normal{0, 0, -1};
  Vec2 uv;
  Color color{1, 1, 1, 1};
};

/// Triangles in one or more sub-meshes, each drawn with a material of its own. A triangle's front is the side from
/// which its corners run clockwise.
class Mesh : public Asset {
 public:
  using Indices = std::vector<std::uint32_t>;

  void Clear();
  /// Gives the new vertex's index.
  int AddVertex(const MeshVertex& vertex);
  void AddTriangle(int a, int b, int c, int subMesh = 0);
  /// Two triangles over four corners in clockwise order.
  void AddQuad(int a, int b, int c, int d, int subMesh = 0);
  /// Copies another mesh into one sub-mesh of this one, moved by a matrix and tinted. Models are put together so.
  void Append(const Mesh& other, const Mat4& placement, Color tint = {1, 1, 1, 1}, int subMesh = 0);

  const std::vector<MeshVertex>& Vertices() const { return vertices; }
  /// The vertices, for changing them in place.
  std::vector<MeshVertex>& EditVertices();
  const std::vector<Indices>& SubMeshes() const { return subMeshes; }
  /// Grows with every change, which tells a backend to upload the mesh again.
  std::uint64_t Revision() const { return revision; }

 private:
  std::vector<MeshVertex> vertices;
  std::vector<Indices> subMeshes;
  std::uint64_t revision = 0;
};

}  // namespace pebblor
