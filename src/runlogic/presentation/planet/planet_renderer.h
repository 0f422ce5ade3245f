#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "runlogic/presentation/planet/planet_presets.h"

namespace pebblor {

class Material;
class Texture;

/// The properties of the tunnel's shaders, as assets/shaders/tunnel.glsl explains them.
struct PlanetShaderIds {
  static constexpr char kFadeStart[] = "fadeStart";
  static constexpr char kTwist[] = "twist";
  static constexpr char kLayerWeights[] = "layerWeights";
  static constexpr char kLayout[] = "wallLayout";
  static constexpr char kBend[] = "bend";
  static constexpr char kLayerTint[] = "layerTint";
  static constexpr char kFarColor[] = "farColor";
  static constexpr char kSeeThrough[] = "seeThrough";
  static constexpr const char* kLayerTextures[kPlanetLayers] = {"picture0", "picture1", "picture2", "picture3"};
  static constexpr const char* kLayerVectors[kPlanetLayers] = {"layer0", "layer1", "layer2", "layer3"};
};

/// Everything that decides how the tunnel looks.
struct PlanetLook {
  static constexpr int kNormalQueue = 2080;

  PlanetPreset preset = PlanetPreset::Aurora;
  PlanetLayers layers = kDriftingLayers;
  std::array<Ref<Texture>, kPlanetLayers> textures;
  int layerCount = kPlanetLayers;
  int renderQueue = kNormalQueue;
  bool wobble = false;
  float wobbleAmount = 0.15f;
  /// How much speed stretches the pictures along the tunnel.
  float speedFade = 0;
  /// Whether the dark parts of the pictures are transparent.
  bool seeThrough = false;
  /// 0 hides the tunnel.
  float fade = 1;
  /// The glow at the tunnel's ends.
  Color farColor = Color::kWhite;
  Color layerTint = Color::kWhite;
  bool caps = true;
  /// Where the walls have faded into the far colour, as a part of the tunnel's reach.
  float depth = 0.702f;
  /// Where that fading begins.
  float length = 0;
  /// How far the pictures wind round the tunnel.
  float twist = 0;
  int repeatsAround = 1;
  /// Otherwise the layers are added.
  bool multiplyLayers = false;
  float globalSpeed = 1;
  /// Sides round the tunnel.
  int segments = 16;
  /// Pieces along it.
  int sections = 1;
  /// An overlay is blended over the sky; otherwise the tunnel is solid.
  bool overlayMode = true;
  bool curvedMode = false;
  /// How quickly a curved tunnel winds.
  float bendRate = 0.02f;
  float repeatsAlong = 1;
  float bendX = 0.15f;
  float bendY = 0.15f;
};

/// Draws the tunnel of light in which the party travels between planets: a tube along the object's z axis with up to
/// four scrolling pictures. Any number of changes in a frame cost one write to the materials in the next.
class PlanetRenderer : public Component {
 public:
  /// The first one in the scene, or none.
  static Ref<PlanetRenderer> Instance();
  static Ref<PlanetRenderer> Create(Vec3 position);

  void OnEnable() override { CreateMaterial(); }
  void OnDisable() override { DestroyMaterial(); }
  void Update() override { UpdateLayers(); }

  void UpdateLayers();
  void ApplyProperties();
  void BuildRing();
  /// Cached, also when it is missing.
  Ref<Texture> GetTexture(std::string_view name);
  void MarkDirty() { dirty = true; }

  const PlanetLook& Look() const { return look; }
  /// A preset is applied again at every write. A real change of anything but the fade, the sections, the overlay mode
  /// or the see-through switch therefore ends it.
  void SetPreset(PlanetPreset value) { Change(look.preset, value); }
  void SetLayerCount(int value) { Customize(look.layerCount, value); }
  void SetRenderQueue(int value) { Customize(look.renderQueue, value); }
  void SetWobble(bool value) { Customize(look.wobble, value); }
  void SetWobbleAmount(float value) { Customize(look.wobbleAmount, value); }
  void SetSpeedFade(float value) { Customize(look.speedFade, value); }
  void SetSeeThrough(bool value) { Change(look.seeThrough, value); }
  void SetFade(float value) { Change(look.fade, value); }
  void SetFarColor(Color value) { Customize(look.farColor, value); }
  void SetLayerTint(Color value) { Customize(look.layerTint, value); }
  void SetCaps(bool value) { Customize(look.caps, value); }
  void SetDepth(float value) { Customize(look.depth, value); }
  void SetLength(float value) { Customize(look.length, value); }
  void SetTwist(float value) { Customize(look.twist, value); }
  void SetRepeatsAround(int value) { Customize(look.repeatsAround, value); }
  void SetMultiplyLayers(bool value) { Customize(look.multiplyLayers, value); }
  void SetGlobalSpeed(float value) { Customize(look.globalSpeed, value); }
  void SetSegments(int value);
  void SetSections(int value);
  void SetOverlayMode(bool value);
  void SetCurvedMode(bool value) { Customize(look.curvedMode, value); }
  void SetBendRate(float value) { Customize(look.bendRate, value); }
  void SetRepeatsAlong(float value) { Customize(look.repeatsAlong, value); }
  void SetBendX(float value) { Customize(look.bendX, value); }
  void SetBendY(float value) { Customize(look.bendY, value); }
  void SetLayerSpeedX(int layer, float value) { Customize(look.layers.at(layer).speedX, value); }
  void SetLayerSpeedY(int layer, float value) { Customize(look.layers.at(layer).speedY, value); }
  void SetLayerScale(int layer, float value) { Customize(look.layers.at(layer).scale, value); }
  void SetLayerSharpness(int layer, float value) { Customize(look.layers.at(layer).sharpness, value); }
  void SetLayerWeight(int layer, float value) { Customize(look.layers.at(layer).weight, value); }
  void SetLayerTexture(int layer, Ref<Texture> value) { Customize(look.textures.at(layer), value); }

  /// Set by every write to the materials.
  bool applied = false;

 private:
  struct Shape {
    int segments = 0;
    int sections = 0;
    bool caps = false;

    bool operator==(const Shape&) const = default;
  };

  template <class T>
  static bool Same(const T& a, const T& b) {
    return a == b;
  }
  static bool Same(Color a, Color b);

  template <class T>
  bool Change(T& field, const T& value) {
    if (Same(field, value)) return false;
    field = value;
    MarkDirty();
    return true;
  }

  template <class T>
  void Customize(T& field, const T& value) {
    if (Change(field, value)) look.preset = PlanetPreset::Custom;
  }

  void CreateMaterial();
  void DestroyMaterial();
  bool ChooseMaterials();
  void ApplyPreset(const PlanetPresetValues& preset);
  void WriteLayers();
  void WriteValues();
  void WriteKeywords();
  void Wobble();
  Shape WantedShape() const { return {look.segments, look.sections, look.caps}; }

  PlanetLook look;
  Shape builtShape;
  /// The walls have the main material, and the two caps the second.
  Ref<Material> mainMaterial;
  Ref<Material> secondMaterial;
  Ref<Material> overlayMain;
  Ref<Material> curvedOverlayMain;
  Ref<Material> normalMain;
  Ref<Material> overlaySecond;
  Ref<Material> normalSecond;
  OrderedMap<std::string, Ref<Texture>> textureCache;
  /// The scroll offset, then the scale and the sharpness as the shader wants them.
  std::array<Vec4, kPlanetLayers> layerVectors;
  float wobbleClock = 0;
  bool rebuildMesh = false;
  bool dirty = false;
};

}  // namespace pebblor
