/*
 * Builds figures out of primitive meshes hung in a tree of transforms, so that moving, turning or
 * squashing one part carries its children along. The solids go through Solid, while Joint gives a
 * bare pivot; the eyes combine both.
 */
#include "scenes/run/figure_parts.h"

#include "engine/animation/animator.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/meshes.h"
#include "engine/scene/transform.h"
#include "scenes/theme.h"

namespace pebblor::figure {
namespace {

// Spheres get their size from `scale`, which their children would inherit. The other shapes have
// it in their mesh and keep a scale of 1.
Part Solid(Part parent, Vec3 position, Ref<Mesh> mesh, Ref<Material> material, Vec3 scale = Vec3(1)) {
  const Part part = MeshRenderer::Create("Part", parent, mesh, material, position)->GetTransform();
  part->SetLocalScale(scale);
  return part;
}

}  // namespace

Part Joint(Part parent, Vec3 position) {
  const Part joint = GameObject::Create("Joint", parent)->GetTransform();
  joint->SetLocalPosition(position);
  return joint;
}

Part Blob(Part parent, Vec3 position, Vec3 size, Color color) {
  return Solid(parent, position, meshes::Sphere(), Material::Lit(color), size);
}

Part Glow(Part parent, Vec3 position, Vec3 size, Color color) {
  return Solid(parent, position, meshes::Sphere(), Material::Unlit(color, BlendMode::Opaque), size);
}

Part Block(Part parent, Vec3 position, Vec3 size, Color color) {
  // The rounding follows the shortest side: a block of 1 by 0.4 by 2 gets a radius of 0.1.
  return Solid(parent, position, meshes::RoundedBox(size, 0.25f * std::min({size.x, size.y, size.z})),
               Material::Lit(color));
}

Part Rod(Part parent, Vec3 position, float radius, float height, Color color) {
  return Solid(parent, position, meshes::Cylinder(radius, height), Material::Lit(color));
}

Part Spike(Part parent, Vec3 position, float radius, float height, Color color) {
  return Solid(parent, position, meshes::Cone(radius, height), Material::Lit(color));
}

Part Hoop(Part parent, Vec3 position, float radius, float thickness, Color color) {
  return Solid(parent, position, meshes::Torus(radius, thickness), Material::Lit(color));
}

Part Tilted(Part part, Vec3 degrees) {
  part->SetLocalEulerAngles(degrees);
  return part;
}

Eye AddEye(Part parent, Vec3 position, float size) {
  const Part socket = Joint(parent, position);
  Glow(socket, kZero, {size, 1.1f * size, 0.3f * size}, theme::kPaper);
  const Part pupil = Joint(socket);
  // The pupil must stand out in front of the white. At size 1 the white ends at z = -0.15 and the
  // pupil at -0.21, where the glint is centred.
  Glow(pupil, {0, 0, -0.14f * size}, Vec3(0.56f, 0.64f, 0.14f) * size, theme::kInk);
  Glow(pupil, Vec3(-0.1f, 0.13f, -0.21f) * size, Vec3(0.18f * size), theme::kPaper);
  return {socket, pupil};
}

void AddEyes(Part parent, Vec3 rightPosition, float size) {
  // The pair's joint sits at eye height, so a blink squashes the eyes in place instead of pulling
  // them towards the parent's origin.
  const Part pair = Joint(parent, {0, rightPosition.y, rightPosition.z});
  AddEye(pair, kRight * rightPosition.x, size);
  AddEye(pair, kRight * -rightPosition.x, size);
  // The last key matches the first, so the loop restarts without a jump.
  pair->GetGameObject()->AddComponent<Animator>()->AddState(
      "Blinking", AnimationClip(3.4f).Loop().Stretch(pair, {{3.2f, Vec3(1)}, {3.3f, {1, 0.1f, 1}}, {3.4f, Vec3(1)}}));
}

void AddSmile(Part parent, Vec3 position, float width) {
  // A leaning hoop, whose upper half sinks into the face.
  Tilted(Hoop(parent, position, width / 2, 0.1f * width, theme::kInk), {-50, 0, 0});
}

}  // namespace pebblor::figure
