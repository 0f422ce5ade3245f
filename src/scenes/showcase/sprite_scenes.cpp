/*
 * Builds two flat showcases, a catalogue of sprite effects and a small meadow, and defines the
 * shader variants for the effects. One table drives the catalogue: DefineSpriteShaders turns each
 * row into a variant and BuildCatalogWorld makes a sprite for the same row, both naming the shader
 * through SpriteEffect::Shader, so the two agree. The catalogue's menu is then given its widgets,
 * and its sliders call back into it. The meadow has no menu; its walker, plants and fireflies
 * carry their behaviour as components.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "runlogic/devtools/showcase/sprites/material_components.h"
#include "runlogic/devtools/showcase/sprites/menu_widgets.h"
#include "runlogic/devtools/showcase/sprites/sprite_actors.h"
#include "scenes/showcase/showcase_kit.h"
#include "scenes/showcase/showcase_scenes.h"
#include "scenes/widgets/widgets.h"
#include "scenes/world/stage_set.h"

namespace pebblor {
namespace {

using namespace showcase;
using namespace theme;
using namespace effect_catalog;

constexpr char kEffectsFile[] = "sprite_effects";
constexpr float kListWidth = 300;

struct SpriteEffect {
  // A view and not a copy, so it must point at text that outlives the table, as literals and
  // constants do.
  std::string_view category;
  std::string name;
  List<std::string> properties;

  // For "Tint" in "Color" this is the standard prefix followed by "Color/Tint".
  std::string Shader() const { return fmt::format("{}{}/{}", sprite_shaders::kStandardPrefix, category, name); }
};

// A new row gets its variant and its catalogue sprite without further code. The plain row stays
// first, because the backdrop takes its shader from there.
List<SpriteEffect> SpriteEffects() {
  return {
      {kBasic, "Default", {}},
      {"Color", "Stripes", {"stripesFade", "stripesSpeed"}},
      {"Color", "Tint", {"tintFade"}},
      {"Color", "Contrast", {"contrast"}},
      {"Color", "Ghost", {"visibility"}},
      {"Motion", "Wave", {"waveFade", "waveSpeed"}},
      {"Motion", "Squash", {"squash"}},
      {"Motion", "Slide", {"slideOffset"}},
      {"Motion", "Pixelate", {"pixelateFade", "pixelateSize"}},
      {"Motion", "Bend", {"bend"}},
      {kFading, "Dissolve", {"dissolveFade"}},
      {kFading, "Sweep", {"sweepFade"}},
      {kFading, "Spiral", {"spiralFade"}},
      {kFading, "Radial", {"radialFade"}},
  };
}

Ref<Sprite> Picture(Glyph glyph, Color color, Plate plate = Plate::Square) {
  return ComposeIcon(GlyphName(glyph), {plate, color, {glyph}});
}

Ref<SpriteRenderer> Show(std::string name, Ref<Transform> parent, Ref<Sprite> sprite, float size,
                         std::string_view shader) {
  const auto renderer = SpriteRenderer::Create(std::move(name), parent, sprite, Vec2(size));
  // A new material for each sprite, so that properties set on one do not reach the others with the
  // same shader.
  renderer->SetMaterial(New<Material>(std::string(shader), BlendMode::Alpha));
  return renderer;
}

void BuildFlatCamera() {
  const auto camera = BuildCamera();
  camera->orthographic = true;
  // The distance does not change the size of anything in an orthographic view; it only puts the
  // sprites in front of the camera.
  camera->GetTransform()->SetPosition(kBack * 10.0f);
  Beside<GlobalShaderFloats>(camera);
}

/// An effect made of several, which are switched on by the records of its material.
void BuildMix(Ref<Transform> category, Ref<Sprite> sprite) {
  const auto overrides =
      Beside<MaterialPropertyOverrides>(Show("MixHaunted", category, sprite, 5, sprite_shaders::kStandardMixed));
  // The mixed shader is defined with no effect's keyword, so these floats are what picks the
  // effects that take part.
  for (const char* name : {"enableWave", "enableStripes", "enableTint"}) {
    overrides->records.Add({.kind = ShaderPropertyKind::Float, .name = name, .floatValue = 1});
  }
  overrides->startOrder = -1;
}

void BuildCatalogWorld(Ref<Sprite> sprite) {
  const auto root = Point(std::string(kEffectsRoot), nullptr, kRight * 2.0f);
  for (const SpriteEffect& effect : SpriteEffects()) {
    auto category = root->Find(effect.category);
    // The first row of a category makes its node and later rows reuse it: "Stripes" creates
    // "Color", and "Tint" then finds it. All nodes sit at the root's origin, so the effects
    // overlap wherever more than one is visible.
    if (!category) category = Point(std::string(effect.category), root, kZero);
    Beside<MaterialInstancer>(Show(effect.name, category, sprite, 5, effect.Shader()));
  }
  BuildMix(Point(std::string(sprite_shaders::kMixed), root, kZero), sprite);

  // One unit further from the camera than the effects, so that the backdrop lies behind them.
  const auto background = Point(std::string(kBackgroundRoot), nullptr, root->Position() + kForward);
  Show("Backdrop", background, Picture(Glyph::Dot, kDusk, Plate::Circle), 8, SpriteEffects().First().Shader());
  const auto lamp = Part<Light>(std::string(kLighting), nullptr, {0, 2, -1});
  lamp->type = LightType::Point;
  lamp->range = 8;
}

Ref<MenuEntryButton> BuildEntry(Ref<Transform> list) {
  const auto text = ui::Text(list, kCaption).Size(kListWidth, ListAutoHeight::kRowHeight).At(ui::Anchor::TopLeft);
  return text.Add<MenuEntryButton>();
}

Ref<Slider> BuildDial(ui::Parent parent) {
  const auto row = ui::Column(parent, "Dial").Gap(0);
  const auto slider = ui::SliderBar(row);
  ui::Text(row, kCaption, "Drives nothing here").Named(std::string(kIdleIndicator));
  return slider;
}

void BuildWalker() {
  const auto walker = Part<SpriteCharacterController>("Walker", nullptr, {-6, -2.4f, 0});
  Beside<Rigidbody>(walker)->planar = true;
  Beside<SphereCollider>(walker);
  // The frames differ only in colour, so the walker's animation shows as a change of tint.
  const auto frame = [](Color color) { return Picture(Glyph::Pebble, color, Plate::None); };
  walker->idleFrames = {frame(kCream)};
  walker->runFrames = {frame(kCream), frame(kPaper), frame(kSand), frame(kPaper)};
  walker->jumpFrames = {frame(kSand), frame(kGold)};
  walker->landFrames = {frame(kEmber), frame(kSand)};
  // The child carries the name that the controller's own constant gives. It starts on the first
  // idle frame, so that list must be filled before this and may not be empty.
  SpriteRenderer::Create(std::string(SpriteCharacterController::kSpriteChild), walker->GetTransform(),
                         walker->idleFrames[0], Vec2(1.1f));
}

void BuildPlant(Ref<Sprite> sprite, float x) {
  const auto plant = Show("Plant", nullptr, sprite, 2, sprite_shaders::kBend);
  plant->GetTransform()->SetPosition({x, -2.1f, 0});
  plant->GetGameObject()->layer = Physics::kIgnoreRaycastLayer;
  ContactBendSprite::ConfigureTrigger(*Beside<BoxCollider>(plant));
  // Shows both settings side by side: of the meadow's plants, those at -3 and -1 snap and those at
  // 2 and 5 do not.
  Beside<ContactBendSprite>(plant)->snapToContact = x < 0;
  Beside<PositionToMaterial>(plant);
}

void BuildFirefly(float phase) {
  const auto firefly =
      SpriteRenderer::Create("Firefly", nullptr, Picture(Glyph::Sparkle, kSpark, Plate::None), Vec2(3));
  // Half the picture's size of 3, so the collider is the largest circle that fits in it.
  Beside<SphereCollider>(firefly)->radius = 1.5f;
  const auto drift = Beside<HoverDragSprite>(firefly);
  drift->pointA = {-6, 4, 0};
  drift->pointB = {6, 4, 0};
  drift->speed = 0.4f;
  drift->phase = phase;
}

}  // namespace

void DefineSpriteShaders() {
  List<ShaderProperty> all;
  for (const SpriteEffect& effect : SpriteEffects()) {
    const auto properties = effect.properties.Map([](const std::string& name) { return ShaderProperty{name}; });
    // The toggle's name is built from the effect's name, so renaming a row changes its keyword as
    // well as its shader.
    const std::string keyword = sprite_shaders::KeywordOf(std::string(sprite_shaders::kTogglePrefix) + effect.name);
    ShaderVariant::Define(effect.Shader(), kEffectsFile, {keyword}, properties);
    // Gathered for the mixed shaders, which can show any effect and so need every property.
    // Nothing removes duplicates, so property names have to stay distinct between rows.
    all.AddRange(properties);
  }
  ShaderVariant::Define(sprite_shaders::kStandardMixed, kEffectsFile, {}, all);
  ShaderVariant::Define(sprite_shaders::kLitMixed, kEffectsFile, {"LIT"}, all);
}

void BuildCatalogShowcase() {
  BuildFlatCamera();
  const auto sprite = Picture(Glyph::Pebble, kGold);
  BuildCatalogWorld(sprite);

  const auto layer = ui::Layer(Canvas::CreateOnScreen("Catalogue"), "Menu");
  const auto menu = layer.Add<EffectCatalogMenu>();
  menu->textureEntries = {{sprite, GlyphSprite(Glyph::Pebble)->texture}};
  menu->entryTemplate = MakePrefab("Entry", BuildEntry);
  menu->totalLabel = ui::Text(layer, kTitle).At(ui::Anchor::TopLeft, Vec2(kMargin));
  menu->categoryList = ui::Empty(layer, "Categories").Size(kListWidth, 200).At(ui::Anchor::TopLeft, {kMargin, 140});
  // The second column starts at 380: the margin of 40, the first list's width of 300, and another
  // 40 between them. It has to move if the width changes.
  const auto variants = ui::Empty(layer, "Variants").Size(kListWidth, 200).At(ui::Anchor::TopLeft, {380, 140});
  menu->variantList = variants;
  variants.Add<ListAutoHeight>()->content = variants;

  const auto controls = ui::DarkPanel(layer).Width(500).At(ui::Anchor::BottomLeft, Vec2(kMargin));
  menu->firstSlider = BuildDial(controls);
  menu->firstSlider->onValueChanged.Add({menu, &EffectCatalogMenu::ApplyPrimarySlider});
  menu->secondSlider = BuildDial(controls);
  menu->secondSlider->onValueChanged.Add({menu, &EffectCatalogMenu::ApplySecondarySlider});
  const auto modes = ui::Row(controls).Gap(kLargeGap);
  // The mode's string serves as label, object name and value alike. The graphics are added in this
  // order, standard before lit.
  for (const std::string_view mode : {kStandardMode, kLitMode}) {
    const auto button = ui::Text(modes, kHeading, std::string(mode)).Named(std::string(mode));
    button.Add<ModeButton>()->mode = mode;
    menu->modeGraphics.Add(button);
  }
}

void BuildMeadowShowcase() {
  constexpr Vec3 kGroundSize{20, 2, 2};
  BuildFlatCamera();
  Captions("Meadow", "A, D: run    W: jump    Drag the fireflies with the mouse");
  // The collider takes the same size as the drawn block. Its top is at -4 + 2 / 2 = -3, and the
  // walker starts with its centre 0.6 above that.
  Beside<BoxCollider>(Block("Ground", nullptr, kDown * 4.0f, kGroundSize, kTwilight))->size = kGroundSize;
  BuildWalker();
  const auto sprout = Picture(Glyph::Sprout, kMoss, Plate::None);
  for (const float x : {-3, -1, 2, 5}) BuildPlant(sprout, x);
  // The fireflies share one path and speed, so only their phases keep them apart.
  for (const float phase : {0, 2, 4}) BuildFirefly(phase);
}

}  // namespace pebblor
