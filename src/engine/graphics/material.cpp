/*
 * Holds a shader's name, its drawing options and a list of named property values. The typed
 * getters go through Find and fall back to a default, while Set replaces or adds a value. Global
 * values live in a separate resettable map, which the getters don't consult.
 */
#include "engine/graphics/material.h"

#include "engine/graphics/texture.h"

#include "engine/core/ordered_map.h"
#include "engine/core/reset.h"

namespace pebblor {
namespace {

Resettable<OrderedMap<std::string, Material::Value>> globals;

// std::get_if gives null both for a null pointer and for a value of another type, so a missing
// property and one of the wrong type both yield the fallback.
template <class T>
T ValueOr(const Material::Value* value, T fallback) {
  const T* stored = std::get_if<T>(value);
  return stored ? *stored : fallback;
}

Ref<Material> Colored(const char* shader, Color color, BlendMode blendMode) {
  auto material = New<Material>(shader, blendMode);
  material->SetMainColor(color);
  return material;
}

}  // namespace

// The blend mode settles the first queue and sidedness: opaque materials are one-sided in the
// opaque queue, others two-sided in the transparent one.
Material::Material(std::string shader, BlendMode blendMode)
    : shader(std::move(shader)),
      blendMode(blendMode),
      renderQueue(blendMode == BlendMode::Opaque ? kOpaqueQueue : kTransparentQueue),
      twoSided(blendMode != BlendMode::Opaque) {
  // The parameter has been moved from by now, so the name must come from the member.
  name = this->shader;
}

Ref<Material> Material::Lit(Color color, BlendMode blendMode) { return Colored(shaders::kLit, color, blendMode); }

Ref<Material> Material::Unlit(Color color, BlendMode blendMode) { return Colored(shaders::kUnlit, color, blendMode); }

void Material::SetGlobalFloat(std::string_view property, float value) { globals->Set(property, value); }

const Material::Value* Material::FindGlobal(std::string_view property) { return globals->Find(property); }

Ref<Material> Material::Clone() const {
  // The constructor derives name, queue and sidedness afresh, so the lines below must put back
  // what was changed since. A new field needs a line here too, or clones will lose it.
  auto copy = New<Material>(shader, blendMode);
  copy->name = name;
  copy->keywords = keywords;
  copy->renderQueue = renderQueue;
  copy->twoSided = twoSided;
  copy->depthTest = depthTest;
  copy->blendWritesDepth = blendWritesDepth;
  copy->properties = properties;
  return copy;
}

float Material::GetFloat(std::string_view property) const { return ValueOr(Find(property), 0.0f); }

Vec4 Material::GetVector(std::string_view property) const { return ValueOr(Find(property), Vec4(0)); }

Color Material::GetColor(std::string_view property) const { return ValueOr(Find(property), Color::kWhite); }

Ref<Texture> Material::GetTexture(std::string_view property) const { return ValueOr(Find(property), Ref<Texture>()); }

// The result points into the property list, so don't hold on to it across a Set, which may add to
// the list or replace the value.
const Material::Value* Material::Find(std::string_view property) const {
  for (int i = 0; i < properties.Count(); ++i) {
    if (properties[i].name == property) return &properties[i].value;
  }
  return nullptr;
}

void Material::Set(std::string_view property, Value value) {
  // Looking for the name first keeps names unique. Find stops at the first match, so a second
  // entry would go unseen.
  const int index = properties.FindIndex([&](const Property& each) { return each.name == property; });
  if (index < 0) {
    properties.Add({std::string(property), std::move(value)});
  } else {
    properties[index].value = std::move(value);
  }
}

}  // namespace pebblor
