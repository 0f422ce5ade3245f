#pragma once

#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/scene/prefab.h"

namespace pebblor {

class Graphic;
class MenuEntryButton;
class Renderer;
class Slider;
class Sprite;
class SpriteRenderer;
class TextLabel;
class Texture;

/// The objects, modes and categories that the effect catalogue knows by name.
namespace effect_catalog {

inline constexpr std::string_view kEffectsRoot = "Effects";
inline constexpr std::string_view kBackgroundRoot = "Background";
inline constexpr std::string_view kLighting = "Lighting";
/// Beside each slider: shown while it drives nothing.
inline constexpr std::string_view kIdleIndicator = "Idle";

inline constexpr std::string_view kStandardMode = "Standard";
inline constexpr std::string_view kLitMode = "Lit";

/// No slider drives the first; the second has a range of its own for each effect.
inline constexpr std::string_view kBasic = "Basic";
inline constexpr std::string_view kFading = "Fading";
/// An effect whose name begins so is shown with a mixed shader.
inline constexpr std::string_view kMixPrefix = "Mix";
inline constexpr std::string_view kFirstCategory = "Color";
inline constexpr std::string_view kFirstVariant = "Stripes";

}  // namespace effect_catalog

/// The relief that a sprite gets when it is lit.
struct SpriteTextureEntry {
  Ref<Sprite> sprite;
  Ref<Texture> texture;
};

/// Lists the sprite effects by category, shows the one that is picked, drives its properties with two sliders, and
/// switches everything between unlit and lit. The effects root has a child for each category, and that one for each
/// effect.
class EffectCatalogMenu final : public Component {
 public:
  /// The menu that woke last.
  static Ref<EffectCatalogMenu> Instance() { return instance; }

  void Awake() override;
  void Start() override;
  void Update() override { AnimateModeButtons(); }

  /// An empty name leaves that choice as it is.
  void Select(std::string_view category, std::string_view variant);
  void SetRenderMode(std::string mode);
  void ApplyPrimarySlider(float value);
  void ApplySecondarySlider(float value);

  Ref<Prefab> entryTemplate;
  Ref<Transform> categoryList;
  Ref<Transform> variantList;
  Ref<TextLabel> totalLabel;
  Ref<Slider> firstSlider;
  Ref<Slider> secondSlider;
  /// Each on an object that is named for its mode.
  List<Ref<Graphic>> modeGraphics;
  List<SpriteTextureEntry> textureEntries;

  std::string currentCategory;
  std::string currentVariant;
  std::string currentMode;

 private:
  Ref<MenuEntryButton> AddEntry(Ref<Transform> list, const std::string& name, std::string caption, Vec2 place,
                                float delay);
  void ListCategories();
  void ListVariants();
  void ShowVariant();
  void ApplyRenderMode(Ref<Renderer> renderer);
  /// Sets each float property for which `valueFor` has a value, and marks the slider if there was none.
  template <class ValueFor>
  void Drive(Ref<Slider> slider, bool allowed, ValueFor valueFor);
  void AnimateModeButtons();

  static inline WeakRef<EffectCatalogMenu> instance;

  Ref<Transform> effectsRoot;
  Ref<GameObject> lightingObject;
  OrderedMap<Ref<Sprite>, Ref<Texture>> textureBySprite;
  List<Ref<SpriteRenderer>> backgroundRenderers;
  Ref<Transform> selectedObject;
  List<Ref<SpriteRenderer>> selectedRenderers;
};

}  // namespace pebblor
