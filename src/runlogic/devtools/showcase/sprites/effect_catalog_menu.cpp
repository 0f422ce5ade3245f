/*
 * Builds a menu of sprite effects from the children of the effects root, and keeps the shown
 * object, its materials and two sliders in step with the choice. Select is the main path: it lists
 * the variants of a new category, activates the chosen object, gathers the renderers that the
 * sliders drive and reapplies the render mode. A mode swaps each material's shader for a
 * counterpart found by name, and a slider sets the shader properties whose names match its rule.
 * Awake has to find the effects root before Start lists its categories.
 */
#include "runlogic/devtools/showcase/sprites/effect_catalog_menu.h"

#include "engine/core/time.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/shader_variant.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "runlogic/devtools/showcase/sprites/menu_widgets.h"
#include "runlogic/devtools/showcase/sprites/sprite_shaders.h"

namespace pebblor {
namespace {

using namespace effect_catalog;
using namespace sprite_shaders;

constexpr float kCategoryIndent = 40;
constexpr float kCategoryPitch = 38;
constexpr float kCategoryDelay = 0.02f;
constexpr float kVariantDelay = 0.05f;
/// Between one entry's coming or going and the next's.
constexpr float kStagger = 0.012f;
constexpr float kHalfWay = 0.5f;

/// The shader that does the same in another mode. In the lit mode this also switches the effect on.
std::string ShaderForMode(Material& material, std::string_view mode) {
  const List<std::string> parts = Split(material.shader, '/');
  // An empty result means that the shader has no counterpart, because it is from another family or
  // its path has fewer than three parts.
  if (!material.shader.starts_with(kFamily) || parts.Count() < 3) return {};
  // The key is the last two parts of the path without spaces or the plain mark, so a path that
  // ends in "Fading/Soft Edge (plain)" gives "Fading/SoftEdge". Spaces go first, which leaves none
  // behind where the mark stood.
  const std::string key = Replace(Replace(parts[parts.Count() - 2] + "/" + parts.Last(), " ", ""), "(plain)", "");
  if (mode == kStandardMode)
    return key.starts_with(kMixed) ? std::string(kStandardMixed) : std::string(kStandardPrefix) + key;
  if (mode != kLitMode) return {};

  // All effects share one shader in the lit mode, so a toggle has to say which of them is on. An
  // effect called "WaveEffect" gets the toggle prefix followed by "Wave". Materials that are
  // already mixed keep the toggles they have, and the three names excluded here get none.
  const std::string effect = Split(key, '/')[1];
  if (!key.starts_with(kMixed) && effect != "Default" && effect != "Additive" && effect != "Multiply") {
    const std::string toggle = std::string(kTogglePrefix) + Replace(effect, "Effect", "");
    material.SetFloat(toggle, 1);
    material.keywords.AddUnique(KeywordOf(toggle));
  }
  return std::string(kLitMixed);
}

// Stretches a slider's 0 to 1 over the range that each fading effect needs: 0 to 5 for the Sweep
// variants, 5 to 23 for Spiral, -2 to 4 for the Radial ones, and unchanged for others. Half-way, a
// Radial variant gets 1.
float FadingRange(std::string_view variant, float x) {
  if (variant.starts_with("Sweep")) return 5 * x;
  if (variant == "Spiral") return 18 * x + 5;
  if (variant.starts_with("Radial")) return 6 * x - 2;
  return x;
}

// Gives the value that the first slider means for a property, or nothing if the slider leaves it
// alone. Toggles are kept out even when they end in "Fade", since their value switches an effect.
// At x = 0.25, slideOffset gets -0.25, contrast 1.5, squash 1.375 and visibility 0.75.
std::optional<float> PrimaryValue(std::string_view name, float x) {
  if (name.ends_with("Fade") && !name.starts_with(kTogglePrefix)) return x;
  if (name == "slideOffset") return x - 0.5f;
  if (name == "contrast") return 2 * x + 1;
  if (name == "squash") return 1.5f * x + 1;
  if (name == "visibility") return 1 - x;
  return std::nullopt;
}

bool IsSecondary(std::string_view name) {
  return (name.ends_with("Speed") || name.ends_with("Size") || name.ends_with("Width")) &&
         !name.starts_with(kTogglePrefix);
}

}  // namespace

void EffectCatalogMenu::Awake() {
  instance = this;
  lightingObject = GameObject::Find(kLighting);
  const auto root = GameObject::Find(kEffectsRoot);
  if (!root) return;
  effectsRoot = root->GetTransform();
  for (const auto& [sprite, texture] : textureEntries) textureBySprite.Add(sprite, texture);
}

void EffectCatalogMenu::Start() {
  for (const auto& child : GameObject::Find(kBackgroundRoot)->GetTransform()->Children()) {
    if (const auto renderer = child->GetComponent<SpriteRenderer>()) backgroundRenderers.Add(renderer);
  }
  ListCategories();
  // A choice has to be made before the mode is set, because SetRenderMode walks the renderers of
  // selectedObject.
  Select(kFirstCategory, kFirstVariant);
  SetRenderMode(std::string(kStandardMode));
}

Ref<MenuEntryButton> EffectCatalogMenu::AddEntry(Ref<Transform> list, const std::string& name, std::string caption,
                                                 Vec2 place, float delay) {
  const auto entry = Instantiate<MenuEntryButton>(entryTemplate, list);
  entry->GetGameObject()->name = name;
  entry->GetComponent<TextLabel>()->SetText(std::move(caption));
  RectTransform::Of(entry)->SetAnchoredPosition(place);
  entry->Invoke({entry, &MenuEntryButton::EndAppear}, delay);
  return entry;
}

void EffectCatalogMenu::ListCategories() {
  int total = 0;
  for (const auto& category : effectsRoot->Children()) {
    const std::string& name = category->Name();
    // Mixed effects get a row of their own but stay out of the total.
    if (name != kMixed) total += category->ChildCount();
    // Rows hang downwards in sibling order, so the third category lies at -76.
    const Vec2 place{kCategoryIndent, -kCategoryPitch * static_cast<float>(category->SiblingIndex())};
    AddEntry(categoryList, name, fmt::format("{} ({})", name, category->ChildCount()), place, kCategoryDelay)
        ->category = name;
  }
  totalLabel->SetText(fmt::format("{} effects", total));
}

void EffectCatalogMenu::ListVariants() {
  float delay = 0;
  // The old entries are collected before new ones join the same list, so only the old ones are
  // told to go. They leave in turn: the fourth starts after 0.036 seconds, and the fourth new one
  // finishes its wait after 0.086.
  for (const auto& entry : variantList->GetComponentsInChildren<MenuEntryButton>()) {
    entry->Invoke({entry, &MenuEntryButton::BeginRemoval}, delay);
    delay += kStagger;
  }
  for (const auto& variant : effectsRoot->Find(currentCategory)->Children()) {
    const std::string& name = variant->Name();
    const auto row = static_cast<float>(variant->SiblingIndex());
    AddEntry(variantList, name, name, {0, -ListAutoHeight::kRowHeight * row}, kVariantDelay + kStagger * row)->variant =
        name;
  }
}

void EffectCatalogMenu::Select(std::string_view category, std::string_view variant) {
  // Picking the current category again does not rebuild the list. A category without a variant
  // only refills it, and the effect on show stays until a variant is picked.
  if (!category.empty() && category != currentCategory) {
    currentCategory = category;
    ListVariants();
  }
  if (variant.empty()) return;
  currentVariant = variant;
  ShowVariant();
  // Fading effects open half-way through, where the fade can be seen; the others open at full
  // strength.
  const float primary = currentCategory == kFading ? kHalfWay : 1;
  // The values go to the materials directly, before the handles move, so that they do not depend
  // on a slider reporting a change.
  ApplyPrimarySlider(primary);
  ApplySecondarySlider(kHalfWay);
  secondSlider->SetValue(kHalfWay);
  firstSlider->SetValue(primary);
}

void EffectCatalogMenu::ShowVariant() {
  for (const auto& category : effectsRoot->Children())
    category->GetGameObject()->SetActive(category->Name() == currentCategory);
  const auto category = effectsRoot->Find(currentCategory);
  for (const auto& variant : category->Children())
    variant->GetGameObject()->SetActive(variant->Name() == currentVariant);
  selectedObject = category->Find(currentVariant);
  if (!selectedObject) return;
  selectedRenderers =
      selectedObject->GetComponentsInChildren<SpriteRenderer>().Where([&](Ref<SpriteRenderer> renderer) {
        // The sliders drive just the renderers whose shader path contains the variant's name or,
        // for a name that begins with the mix prefix, that of the mixed shaders. Other parts of
        // the object are shown but not driven.
        const std::string& shader = renderer->GetMaterial()->shader;
        return Contains(shader, currentVariant) || (currentVariant.starts_with(kMixPrefix) && Contains(shader, kMixed));
      });
  SetRenderMode(currentMode);
}

void EffectCatalogMenu::SetRenderMode(std::string mode) {
  // The mode comes in by value, so ShowVariant can pass currentMode itself: it is copied before
  // this move.
  currentMode = std::move(mode);
  for (const auto& renderer : backgroundRenderers) ApplyRenderMode(renderer);
  for (const auto& renderer : selectedObject->GetComponentsInChildren<SpriteRenderer>()) ApplyRenderMode(renderer);
  for (const auto& renderer : selectedObject->GetComponentsInChildren<ParticleSystem>()) ApplyRenderMode(renderer);
  lightingObject->SetActive(currentMode == kLitMode);
}

void EffectCatalogMenu::ApplyRenderMode(Ref<Renderer> renderer) {
  if (!renderer) return;
  const auto material = renderer->GetMaterial();
  const std::string shader = ShaderForMode(*material, currentMode);
  // A material without a counterpart in this mode keeps its shader and its settings.
  if (!ShaderVariant::Find(shader)) return;
  material->shader = shader;
  if (currentMode != kLitMode) return;
  material->SetFloat("normalStrength", kHalfWay);
  const auto sprites = renderer->GetComponent<SpriteRenderer>();
  // A renderer without a sprite, or a sprite without an entry, keeps the map that its material
  // has.
  if (const auto relief = sprites ? textureBySprite.Get(sprites->sprite) : nullptr)
    material->SetTexture("normalMap", relief);
}

template <class ValueFor>
void EffectCatalogMenu::Drive(Ref<Slider> slider, bool allowed, ValueFor valueFor) {
  bool affected = false;
  // A slider that is not allowed here gets an empty list, so nothing is set and its idle indicator
  // comes on.
  for (const auto& renderer : allowed ? selectedRenderers : List<Ref<SpriteRenderer>>()) {
    const auto material = renderer->GetMaterial();
    for (const auto& [name, kind] : ShaderVariant::PropertiesOf(material->shader)) {
      const std::optional<float> value = valueFor(name);
      if (!value || (kind != ShaderPropertyKind::Float && kind != ShaderPropertyKind::Range)) continue;
      material->SetFloat(name, *value);
      affected = true;
    }
  }
  slider->GetTransform()->Parent()->Find(kIdleIndicator)->GetGameObject()->SetActive(!affected);
}

void EffectCatalogMenu::ApplyPrimarySlider(float value) {
  const float x = currentCategory == kFading ? FadingRange(currentVariant, value) : value;
  Drive(firstSlider, currentCategory != kBasic, [x](std::string_view name) { return PrimaryValue(name, x); });
}

void EffectCatalogMenu::ApplySecondarySlider(float value) {
  // Wave runs from 2.5 to 6.8 and Stripes from 0.5 to 6, so the half-way start gives them 4.65 and
  // 3.25.
  const float x = currentVariant == "Wave"      ? 4.3f * value + 2.5f
                  : currentVariant == "Stripes" ? 5.5f * value + 0.5f
                                                : value;
  const bool allowed = currentCategory != kBasic && currentCategory != kFading && currentCategory != kMixed;
  Drive(secondSlider, allowed,
        [x](std::string_view name) { return IsSecondary(name) ? std::optional(x) : std::nullopt; });
}

void EffectCatalogMenu::AnimateModeButtons() {
  const float t = 5 * Time::DeltaTime();
  for (const auto& graphic : modeGraphics) {
    // The button of the current mode is told by its object's name, which therefore has to equal
    // the mode string exactly.
    const bool current = graphic->Name() == currentMode;
    EaseLook(*graphic, Vec3(current ? 1.07f : 1), t, current ? 1 : 0.3f, t);
  }
}

}  // namespace pebblor
