#pragma once

#include <array>
#include <string>

#include "engine/graphics/material.h"
#include "engine/graphics/shader_variant.h"
#include "engine/scene/transform.h"

namespace pebblor {

class Graphic;
class Renderer;

/// The value of one property of a material.
struct MaterialPropertyRecord {
  /// Reads it, and tells whether it has changed.
  bool Capture(const Material& material, const ShaderProperty& property);
  /// Writes it. A float that is a switch also sets its keyword.
  void Apply(Material& material) const;

  ShaderPropertyKind kind = ShaderPropertyKind::Color;
  std::string name;
  Color color;
  Vec4 vector{};
  float floatValue = 0;
  Ref<Texture> texture;
};

/// Gives the renderer or graphic beside it a material of its own, whose properties it keeps as records.
class MaterialPropertyOverrides final : public Component {
 public:
  void Start() override { Refresh(); }

  void Refresh();
  void Init();
  /// Brings the records up to the material, and tells whether they changed.
  bool Sync();
  /// Makes the material anew from the records.
  void Rebuild();
  void RestoreAndRemove();

  bool HasTarget() const { return renderer || graphic; }
  Ref<Material> GetSourceMaterial() const;
  void SetTargetMaterial(Ref<Material> material);

  List<MaterialPropertyRecord> records;
  std::string shader;

 private:
  bool EnsureTarget();
  void Adopt(Ref<Material> copy);

  Ref<Renderer> renderer;
  Ref<Graphic> graphic;
  Ref<Material> materialCopy;
  Ref<Material> restoreMaterial;
};

/// Tells all shaders how the wind blows, whenever that changes.
class GlobalShaderFloats final : public Component {
 public:
  struct Setting {
    void PushIfChanged();

    const char* property;
    float value;
    float pushed = 0;
  };

  void Update() override;

  std::array<Setting, 4> settings{{{"windSpread", 0.1f}, {"windSpeed", 2}, {"windLeast", -0.5f}, {"windMost", 0.5f}}};
};

/// Tells its material where the object began, so that plants do not all sway in step.
class PositionToMaterial final : public Component {
 public:
  void Start() override { startX = GetTransform()->Position().x; }
  void Update() override;

 private:
  float startX = 0;
};

/// Gives the renderer or graphic beside it a copy of its material.
class MaterialInstancer final : public Component {
 public:
  void Start() override;
};

}  // namespace pebblor
