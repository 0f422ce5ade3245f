/*
 * Builds indexed triangle geometry, with one index list for each sub-mesh. New corners pass
 * through AddTriangle, which checks them before it stores anything, so a rejected triangle leaves
 * the mesh as it was. Each change also raises the revision.
 */
#include "engine/graphics/mesh.h"

#include <glm/matrix.hpp>

#include "engine/core/error.h"

namespace pebblor {

void Mesh::Clear() {
  vertices.clear();
  // The lists are emptied but not removed, so the number of sub-meshes survives.
  for (Indices& indices : subMeshes) indices.clear();
  ++revision;
}

int Mesh::AddVertex(const MeshVertex& vertex) {
  vertices.push_back(vertex);
  ++revision;
  return static_cast<int>(vertices.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c, int subMesh) {
  if (std::min({a, b, c, subMesh}) < 0 || std::max({a, b, c}) >= std::ssize(vertices)) {
    throw Error("A triangle names a vertex or sub-mesh that the mesh cannot have");
  }
  // Skipped sub-meshes come into being empty: naming 2 in a new mesh makes 0 and 1 too.
  if (subMesh >= std::ssize(subMeshes)) subMeshes.resize(subMesh + 1);
  for (const int corner : {a, b, c}) subMeshes[subMesh].push_back(corner);
  ++revision;
}

void Mesh::AddQuad(int a, int b, int c, int d, int subMesh) {
  AddTriangle(a, b, c, subMesh);
  AddTriangle(a, c, d, subMesh);
}

void Mesh::Append(const Mesh& other, const Mat4& placement, Color tint, int subMesh) {
  if (&other == this) throw Error("A mesh cannot be appended to itself");
  const int first = static_cast<int>(vertices.size());
  // The inverse transpose keeps normals perpendicular to surfaces that the placement scales
  // unevenly.
  const Mat4 normalMatrix = glm::transpose(Inverse(placement));
  for (const MeshVertex& vertex : other.vertices) {
    AddVertex({MultiplyPoint(placement, vertex.position), Normalized(MultiplyVector(normalMatrix, vertex.normal)),
               vertex.uv, vertex.color * tint});
  }
  for (const Indices& indices : other.subMeshes) {
    // Indices move past the vertices already here: with 4 of them, index 2 becomes 6.
    const auto corner = [&](std::size_t i) { return first + static_cast<int>(indices[i]); };
    for (std::size_t i = 0; i < indices.size(); i += 3) AddTriangle(corner(i), corner(i + 1), corner(i + 2), subMesh);
  }
}

std::vector<MeshVertex>& Mesh::EditVertices() {
  // Counted once, here, so later writes through a kept reference raise nothing.
  ++revision;
  return vertices;
}

}  // namespace pebblor
