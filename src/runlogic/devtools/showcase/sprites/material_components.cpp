/*
 * Keeps a material's property values in records, so that a renderer or an interface graphic can
 * show a copy of its own that can be made again later. Sync reads the copy into the records;
 * Rebuild goes the other way and fills a new material from them. Init finds the target, remembers
 * its original material, and then either clones the source or rebuilds. The smaller components
 * here push global shader floats, set one material value or give an object its own material.
 */
#include "runlogic/devtools/showcase/sprites/material_components.h"

#include "engine/graphics/renderer.h"
#include "engine/ui/graphic.h"
#include "runlogic/devtools/showcase/sprites/sprite_shaders.h"

namespace pebblor {
namespace {

constexpr std::string_view kCopyName = "Overridden material";
/// A float that chooses one of these by its nearest whole number.
constexpr std::string_view kSpaceProperty = "shaderSpace";
constexpr std::string_view kSpaceKeywords[] = {"SPACE_UV",    "SPACE_RAW_UV",    "SPACE_OBJECT", "SPACE_SCALED",
                                               "SPACE_WORLD", "SPACE_INTERFACE", "SPACE_SCREEN"};

// A range holds a plain float, so both are stored as one kind. Sync compares through this as well;
// otherwise a range would look changed on every pass.
ShaderPropertyKind StoredKind(ShaderPropertyKind kind) {
  return kind == ShaderPropertyKind::Range ? ShaderPropertyKind::Float : kind;
}

// The dot product is the squared distance, so vectors closer than 0.00001 count as equal.
bool Differ(Vec4 a, Vec4 b) { return glm::dot(a - b, a - b) >= 1e-10f; }
Vec4 AsVector(Color color) { return {color.r, color.g, color.b, color.a}; }

template <class T>
bool StoreIf(bool changed, T& stored, const T& value) {
  if (changed) stored = value;
  return changed;
}

void SetKeywords(Material& material, const std::string& name, float value) {
  // A float above 0.5 counts as on; anything else adds no keyword.
  if (value <= 0.5f) return;
  if (name.starts_with(sprite_shaders::kTogglePrefix)) material.keywords.AddUnique(sprite_shaders::KeywordOf(name));
  if (name != kSpaceProperty) return;
  material.keywords.Remove(kSpaceKeywords[0]);
  // Rounds to the nearest entry: 3.4 gives 3, which is SPACE_SCALED. The test above keeps the
  // choice at 1 or more, and 7 or more lies past the table and adds nothing.
  const int choice = FloorToInt(value + 0.5f);
  if (choice < std::ssize(kSpaceKeywords)) material.keywords.AddUnique(std::string(kSpaceKeywords[choice]));
}

}  // namespace

bool MaterialPropertyRecord::Capture(const Material& material, const ShaderProperty& property) {
  name = property.name;
  kind = StoredKind(property.kind);
  switch (kind) {
    case ShaderPropertyKind::Color:
      return StoreIf(Differ(AsVector(color), AsVector(material.GetColor(name))), color, material.GetColor(name));
    case ShaderPropertyKind::Vector:
      return StoreIf(Differ(vector, material.GetVector(name)), vector, material.GetVector(name));
    case ShaderPropertyKind::Float:
      return StoreIf(floatValue != material.GetFloat(name), floatValue, material.GetFloat(name));
    case ShaderPropertyKind::Texture:
      return StoreIf(texture != material.GetTexture(name), texture, material.GetTexture(name));
    default: return false;
  }
}

void MaterialPropertyRecord::Apply(Material& material) const {
  if (kind == ShaderPropertyKind::Color) material.SetColor(name, color);
  if (kind == ShaderPropertyKind::Vector) material.SetVector(name, vector);
  if (kind == ShaderPropertyKind::Texture) material.SetTexture(name, texture);
  if (kind != ShaderPropertyKind::Float) return;
  SetKeywords(material, name, floatValue);
  material.SetFloat(name, floatValue);
}

void MaterialPropertyOverrides::Refresh() {
  // Without records there is nothing to rebuild from, so they are first filled from the material.
  if (records.IsEmpty()) {
    Sync();
  } else {
    Rebuild();
  }
}

void MaterialPropertyOverrides::Init() {
  renderer = GetComponent<Renderer>();
  graphic = GetComponent<Graphic>();
  if (!HasTarget()) return;
  // Remembered only once, because by a later Init the target may already carry this component's
  // copy.
  if (!restoreMaterial) restoreMaterial = GetSourceMaterial();
  if (shader.empty()) shader = restoreMaterial->shader;
  records.IsEmpty() ? Adopt(GetSourceMaterial()->Clone()) : Rebuild();
}

bool MaterialPropertyOverrides::Sync() {
  if (!EnsureTarget()) return false;
  shader = materialCopy->shader;
  const List<ShaderProperty> properties = ShaderVariant::PropertiesOf(shader);
  bool changed = records.IsEmpty() || records.Count() != properties.Count();
  // A new list of the right length lets the loop pair records and properties by index.
  if (changed) records = List<MaterialPropertyRecord>::Filled(properties.Count());
  for (int i = 0; i < properties.Count(); ++i) {
    // Compared before Capture, which overwrites the name and kind. The |= form also matters: a
    // short-circuiting || would skip Capture for the records after the first change.
    changed |= records[i].name != properties[i].name || records[i].kind != StoredKind(properties[i].kind);
    changed |= records[i].Capture(*materialCopy, properties[i]);
  }
  return changed;
}

void MaterialPropertyOverrides::Rebuild() {
  // With no records, the new material would replace the copy without any of its values.
  if (!EnsureTarget() || records.IsEmpty()) return;
  const auto material = New<Material>(shader, restoreMaterial->blendMode);
  for (const MaterialPropertyRecord& record : records) record.Apply(*material);
  Adopt(material);
}

void MaterialPropertyOverrides::RestoreAndRemove() {
  if (EnsureTarget() && restoreMaterial) SetTargetMaterial(restoreMaterial);
  // Comes last, since the target and the original material are read from this component.
  DestroyImmediate(this);
}

// The renderer takes precedence where an object has both, here and in SetTargetMaterial.
Ref<Material> MaterialPropertyOverrides::GetSourceMaterial() const {
  return renderer ? renderer->SharedMaterial() : graphic->material;
}

void MaterialPropertyOverrides::SetTargetMaterial(Ref<Material> material) {
  if (renderer) {
    renderer->SetMaterial(material);
  } else {
    graphic->material = material;
  }
}

bool MaterialPropertyOverrides::EnsureTarget() {
  if (!HasTarget()) Init();
  return HasTarget();
}

void MaterialPropertyOverrides::Adopt(Ref<Material> copy) {
  materialCopy = copy;
  materialCopy->name = kCopyName;
  SetTargetMaterial(materialCopy);
}

void GlobalShaderFloats::Setting::PushIfChanged() {
  // The last value sent is kept in pushed, so the global float is written only when the setting
  // differs from it.
  if (std::exchange(pushed, value) != value) Material::SetGlobalFloat(property, value);
}

void GlobalShaderFloats::Update() {
  for (Setting& setting : settings) setting.PushIfChanged();
}

void PositionToMaterial::Update() { GetComponent<Renderer>()->GetMaterial()->SetFloat("startX", startX); }

void MaterialInstancer::Start() {
  if (const auto renderer = GetComponent<Renderer>()) {
    renderer->GetMaterial();
  } else if (const auto graphic = GetComponent<Graphic>(); graphic->material) {
    // The graphic gets a clone, so later changes do not reach others that use the same material.
    // One without a material is left alone.
    graphic->material = graphic->material->Clone();
  }
}

}  // namespace pebblor
