/*
 * Generates shapes as grids of vertices, added row by row from the bottom up and then joined into
 * quads. Flat sheets and the sides of rounded boxes lay out their own grids. The round shapes
 * describe an outline of (radius, height) points, which Sweep repeats along a ring of spokes.
 * JoinGrid counts back from the newest vertex, so a grid must be complete, and nothing else added,
 * before it is joined.
 */
#include "engine/graphics/meshes.h"

namespace pebblor::meshes {
namespace {

constexpr int kCornerSteps = 8;
constexpr int kBevelSteps = 4;
constexpr int kTubeSteps = 12;

/// One position of an outline on its way round the Y axis.
struct Spoke {
  // Where the spoke starts: the axis for turned shapes, the centre of a corner's curve for slabs.
  Vec3 hub;
  Vec3 direction;
};

Vec2 OnCircle(float turns) { return {std::cos(turns * 2 * kPi), std::sin(turns * 2 * kPi)}; }

float Part(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

// A quarter turn leads from +X to +Z, which is left to right for a viewer outside the shape.
Vec3 Outwards(float turns) { return {OnCircle(turns).x, 0, OnCircle(turns).y}; }

/// Joins the newest vertices of a mesh, which were added in rows from the bottom up, each from left to right.
void JoinGrid(Mesh& mesh, int columns, int rows) {
  const int first = static_cast<int>(mesh.Vertices().size()) - columns * rows;
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      const int corner = first + row * columns + column;
      // Bottom left, top left, top right, bottom right: clockwise from the front. A lone 2 by 2
      // grid gives 0, 2, 3, 1.
      mesh.AddQuad(corner, corner + columns, corner + columns + 1, corner + 1);
    }
  }
}

Ref<Mesh> Sheet(Vec3 across, Vec3 upwards, Vec3 normal) {
  auto mesh = New<Mesh>();
  for (const float y : {0.0f, 1.0f}) {
    for (const float x : {0.0f, 1.0f})
      mesh->AddVertex({across * (x - 0.5f) + upwards * (y - 0.5f), normal, {x, 1 - y}});
  }
  JoinGrid(*mesh, 2, 2);
  return mesh;
}

// Averages the directions of the two neighbouring segments and turns the result a quarter to the
// right, which points outwards because outlines run upwards. At a doubled point one segment has no
// length, so each copy follows its other side: on a cylinder's lower rim the first copy faces down
// and the second outwards.
Vec2 OutlineNormal(const List<Vec2>& outline, int index) {
  const Vec2 before = outline[std::max(index - 1, 0)];
  const Vec2 after = outline[std::min(index + 1, outline.Count() - 1)];
  const Vec2 tangent = Normalized(Normalized(outline[index] - before) + Normalized(after - outline[index]));
  return {tangent.y, -tangent.x};
}

/// Points of the outline without a radius meet on the axis, which closes the shape.
Ref<Mesh> Sweep(const List<Vec2>& outline, const List<Spoke>& spokes) {
  auto mesh = New<Mesh>();
  for (int row = 0; row < outline.Count(); ++row) {
    const Vec2 point = outline[row];
    const Vec2 normal = OutlineNormal(outline, row);
    for (int column = 0; column < spokes.Count(); ++column) {
      const Spoke& spoke = spokes[column];
      // Points on the axis ignore the hub. Otherwise a slab's centre points would end at its four
      // corner hubs and leave a hole.
      mesh->AddVertex({(point.x > 0 ? spoke.hub + spoke.direction * point.x : kZero) + kUp * point.y,
                       spoke.direction * normal.x + kUp * normal.y,
                       {Part(column, spokes.Count() - 1), 1 - Part(row, outline.Count() - 1)}});
    }
  }
  JoinGrid(*mesh, spokes.Count(), outline.Count());
  return mesh;
}

/// Where a side of a rounded box is cut along one axis: evenly by angle in the curved parts, and not at all between.
List<float> RoundedCuts(float half, float radius, int steps) {
  List<float> cuts;
  // The tangent spaces the cuts by equal angles as seen from the curve's centre. With half 1,
  // radius 0.5 and 1 step the cuts are -1, -0.5, 0.5 and 1.
  for (int i = steps; i >= 0; --i) cuts.Add(radius - half - radius * std::tan(Part(i, steps) * kPi / 4));
  for (int i = steps; i >= 0; --i) cuts.Add(-cuts[i]);
  return cuts;
}

void AddRoundedSide(Mesh& mesh, Vec3 half, float radius, int steps, Vec3 normal, Vec3 upwards) {
  const Vec3 across = Cross(normal, upwards);
  const Vec2 sideHalf(Dot(glm::abs(across), half), Dot(glm::abs(upwards), half));
  const List<float> columns = RoundedCuts(sideHalf.x, radius, steps);
  const List<float> rows = RoundedCuts(sideHalf.y, radius, steps);
  for (const float y : rows) {
    for (const float x : columns) {
      const Vec3 onBox = normal * half + across * x + upwards * y;
      // The nearest point of the box shrunk by the radius. Pushing out from it by the radius gives
      // flat faces, round edges and round corners alike. The radius must not exceed any half size,
      // or the clamp's limits would cross.
      const Vec3 core = glm::clamp(onBox, radius - half, half - radius);
      // Without a radius the point and its core coincide and give no direction.
      const Vec3 outwards = radius > 0 ? Normalized(onBox - core) : normal;
      mesh.AddVertex({core + outwards * radius, outwards, Vec2(x, -y) / sideHalf * 0.5f + 0.5f});
    }
  }
  JoinGrid(mesh, columns.Count(), rows.Count());
}

}  // namespace

Ref<Mesh> Quad(Vec2 size) { return Sheet(kRight * size.x, kUp * size.y, kBack); }

Ref<Mesh> Plane(Vec2 size) { return Sheet(kRight * size.x, kForward * size.y, kUp); }

// Builds six separate grids. Neighbouring sides work out the same positions and normals along
// their common edge, so no seam shows in the shading. With 5 steps a side has 12 by 12 vertices.
Ref<Mesh> RoundedBox(Vec3 size, float radius, int roundSteps) {
  const Vec3 half = size / 2.0f;
  radius = Clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
  roundSteps = std::max(roundSteps, 1);
  auto mesh = New<Mesh>();
  for (const Vec3& normal : {kBack, kRight, kForward, kLeft})
    AddRoundedSide(*mesh, half, radius, roundSteps, normal, kUp);
  // These two need another upward direction, since the cross product of parallel vectors is zero.
  for (const Vec3& normal : {kUp, kDown}) AddRoundedSide(*mesh, half, radius, roundSteps, normal, kForward);
  return mesh;
}

Ref<Mesh> Sphere(float radius, int segments) {
  const int rings = std::max(segments / 2, 2);
  List<Vec2> outline;
  // Runs from a quarter turn below the horizontal to a quarter turn above it, pole to pole.
  for (int i = 0; i <= rings; ++i) outline.Add(OnCircle(Part(i, rings) / 2 - 0.25f) * radius);
  auto mesh = Lathe(outline, segments);
  // Outline normals lean at the poles, where there is a segment on one side only. On a sphere
  // about the origin the position itself gives the exact direction.
  for (MeshVertex& vertex : mesh->EditVertices()) vertex.normal = Normalized(vertex.position);
  return mesh;
}

Ref<Mesh> Cylinder(float radius, float height, int segments) {
  const float top = height / 2;
  return Lathe({{0, -top}, {radius, -top}, {radius, -top}, {radius, top}, {radius, top}, {0, top}}, segments);
}

Ref<Mesh> Cone(float radius, float height, int segments) {
  const float top = height / 2;
  return Lathe({{0, -top}, {radius, -top}, {radius, -top}, {0, top}}, segments);
}

Ref<Mesh> Torus(float radius, float thickness, int segments) {
  List<Vec2> outline;
  // The seam is on the inside, where it shows least.
  for (int i = 0; i <= kTubeSteps; ++i) outline.Add(Vec2(radius, 0) - OnCircle(Part(i, kTubeSteps)) * (thickness / 2));
  return Lathe(outline, segments);
}

Ref<Mesh> Lathe(const List<Vec2>& outline, int segments) {
  List<Spoke> spokes;
  // One spoke more than there are segments: the last repeats the first direction, so that the
  // picture can end at 1 there instead of running back to 0.
  for (int i = 0; i <= segments; ++i) spokes.Add({kZero, Outwards(Part(i, segments))});
  return Sweep(outline, spokes);
}

Ref<Mesh> RoundedSlab(Vec3 size, float cornerRadius, float bevel) {
  const Vec3 half = size / 2.0f;
  // The radius stays above zero, and the bevel below it, because Sweep would pull rim points
  // without a radius to the axis.
  const float radius = Clamp(cornerRadius, std::min(half.x, half.z) / 100, std::min(half.x, half.z));
  bevel = Clamp(bevel, 0.0f, std::min(radius * 0.95f, size.y));

  List<Vec2> outline{{0, -half.y}, {radius, -half.y}, {radius, -half.y}};
  const Vec2 bevelCenter(radius - bevel, half.y - bevel);
  // A quarter circle from the upright side to the flat top.
  for (int i = 0; i <= kBevelSteps; ++i) outline.Add(bevelCenter + OnCircle(Part(i, kBevelSteps) / 4) * bevel);
  outline.Add({radius - bevel, half.y});
  outline.Add({0, half.y});

  List<Spoke> spokes;
  for (int corner = 0; corner < 4; ++corner) {
    // Odd eighths of a turn point into the quadrants, so the signs pick a corner: 1/8 gives +X and
    // +Z. The height stays 0.
    const Vec3 hub = glm::sign(Outwards(Part(2 * corner + 1, 8))) * (half - radius);
    // Each corner ends in the direction in which the next begins, but from another hub, and the
    // gap between them becomes a straight side.
    for (int i = 0; i <= kCornerSteps; ++i)
      spokes.Add({hub, Outwards(Part(corner * kCornerSteps + i, 4 * kCornerSteps))});
  }
  // Closes the ring, as the 37th spoke.
  spokes.Add(Spoke(spokes[0]));

  auto mesh = Sweep(outline, spokes);
  for (MeshVertex& vertex : mesh->EditVertices()) {
    // Lays the picture flat over the slab as seen from above, with its top towards +Z. The upright
    // sides repeat the colours at the rim.
    vertex.uv = Vec2(vertex.position.x / size.x, -vertex.position.z / size.z) + 0.5f;
  }
  return mesh;
}

}  // namespace pebblor::meshes
