#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/core/color.h"
#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/asset.h"

namespace pebblor {

class Texture;

/// The standard shaders. Any other name is a file of its own, assets/shaders/NAME.glsl.
namespace shaders {
inline constexpr char kLit[] = "lit";
inline constexpr char kUnlit[] = "unlit";
inline constexpr char kSky[] = "sky";
}  // namespace shaders

/// The properties of the lit and unlit shaders. One that a material does not set has the value given here.
namespace property {
inline constexpr char kColor[] = "color";                      ///< White.
inline constexpr char kTint[] = "tint";                        ///< A second colour factor; white.
inline constexpr char kMainTexture[] = "mainTexture";          ///< White.
inline constexpr char kPreviousTexture[] = "previousTexture";  ///< Shows through while the blend is below 1.
inline constexpr char kBlend[] = "blend";                      ///< 1.
inline constexpr char kBrightness[] = "brightness";            ///< 1.
inline constexpr char kOpacity[] = "opacity";                  ///< 1. Opaque materials fade by dithering.
inline constexpr char kGlow[] = "glow";                        ///< 1. Above that the surface shines in its own colour.
inline constexpr char kEmission[] = "emission";                ///< Light added to the surface; black.
inline constexpr char kGloss[] = "gloss";                      ///< Strength of the highlight when lit; 0.25.
inline constexpr char kRim[] = "rim";                          ///< Strength of the rim light when lit; 0.5.
}  // namespace property

enum class BlendMode { Opaque, Alpha, Additive };

/// How a surface is drawn: a shader, and values for its uniforms by name.
class Material : public Asset {
 public:
  using Value = std::variant<float, Vec4, Color, Ref<Texture>>;

  /// Lower queues are drawn first. From kFirstTransparentQueue on, objects are sorted from far to near.
  static constexpr int kOpaqueQueue = 2000;
  static constexpr int kFirstTransparentQueue = 2501;
  static constexpr int kTransparentQueue = 3000;

  explicit Material(std::string shader, BlendMode blendMode = BlendMode::Opaque);

  static Ref<Material> Lit(Color color, BlendMode blendMode = BlendMode::Opaque);
  static Ref<Material> Unlit(Color color, BlendMode blendMode = BlendMode::Alpha);

  /// A value for every material that does not set the property itself.
  static void SetGlobalFloat(std::string_view property, float value);
  static const Value* FindGlobal(std::string_view property);

  Ref<Material> Clone() const;

  void SetFloat(std::string_view property, float value) { Set(property, value); }
  void SetVector(std::string_view property, Vec4 value) { Set(property, value); }
  void SetColor(std::string_view property, Color value) { Set(property, value); }
  void SetTexture(std::string_view property, Ref<Texture> value) { Set(property, value); }

  /// A property that was never set reads as zero, white or none.
  float GetFloat(std::string_view property) const;
  Vec4 GetVector(std::string_view property) const;
  Color GetColor(std::string_view property) const;
  Ref<Texture> GetTexture(std::string_view property) const;
  bool HasProperty(std::string_view property) const { return Find(property) != nullptr; }
  const Value* Find(std::string_view property) const;

  Color MainColor() const { return GetColor(property::kColor); }
  void SetMainColor(Color color) { SetColor(property::kColor, color); }

  std::string shader;
  /// Macros that are defined when the shader is compiled.
  List<std::string> keywords;
  BlendMode blendMode;
  int renderQueue;
  /// Whether back faces are drawn too. Materials that blend start out so.
  bool twoSided;
  /// Without the depth test the surface shows through whatever was drawn before it.
  bool depthTest = true;
  /// Whether a blended surface hides what is drawn behind it later, as an opaque one always does.
  bool blendWritesDepth = false;

 private:
  struct Property {
    std::string name;
    Value value;
  };

  void Set(std::string_view property, Value value);

  List<Property> properties;
};

}  // namespace pebblor
