/*
 * Eases the look of the catalogue's buttons frame by frame and hands their clicks to the one
 * EffectCatalogMenu. The buttons keep no selection of their own: they compare their names or mode
 * with the menu's current ones whenever they need to know. CatalogButton::Start has to run before
 * the first Update, because the easing writes through the graphic found there.
 */
#include "runlogic/devtools/showcase/sprites/menu_widgets.h"

#include "engine/core/time.h"
#include "engine/ui/graphic.h"

namespace pebblor {
namespace {

constexpr Vec3 kPressedModeScale{1.1f, 1.2f, 1};

Vec3 Tall(float height) { return {1, height, 1}; }

}  // namespace

void EaseLook(Graphic& graphic, Vec3 scale, float scaleShare, float alpha, float colorShare) {
  const auto transform = graphic.GetTransform();
  transform->SetLocalScale(Lerp(transform->LocalScale(), scale, scaleShare));
  graphic.color = Lerp(graphic.color, Color::kWhite.WithAlpha(alpha), colorShare);
}

void CatalogButton::Start() {
  graphic = GetComponent<Graphic>();
  hovered = false;
}

void MenuEntryButton::Start() {
  CatalogButton::Start();
  graphic->color = Color::kWhite.WithAlpha(0);
}

void MenuEntryButton::Update() {
  if (removing) return SlideAway();
  // An entry still waiting to appear is held stretched and, since Start made it transparent,
  // unseen; after EndAppear it eases from this height to its normal one.
  if (waiting) return GetTransform()->SetLocalScale(Tall(1.3f));
  const float height = IsSelected() ? 1.05f : hovered ? 1.12f : 1;
  const float alpha = IsSelected() ? 1 : hovered ? 0.6f : 0.2f;
  EaseLook(*graphic, Tall(height), 14 * Time::DeltaTime(), alpha, 7 * Time::DeltaTime());
}

void MenuEntryButton::SlideAway() {
  constexpr float kUnitsPerSecond = 100;
  constexpr float kInvisible = 0.0001f;
  const auto rect = graphic->GetRectTransform();
  rect->SetAnchoredPosition(rect->AnchoredPosition() - Vec2(0, kUnitsPerSecond * Time::DeltaTime()));
  float& alpha = graphic->color.a;
  // The target lies below zero so that the fade really reaches zero instead of only nearing it.
  // The share shrinks with alpha, so the fade starts fast and ends slowly.
  alpha = std::max(Lerp(alpha, -0.1f, (alpha + 0.05f) * 35 * Time::DeltaTime()), 0.0f);
  if (alpha <= kInvisible) Destroy(GetGameObject());
}

void MenuEntryButton::OnPointerClick(PointerEvent&) {
  if (removing || IsSelected()) return;
  EffectCatalogMenu::Instance()->Select(category, variant);
  GetTransform()->SetLocalScale(Tall(1.5f));
}

bool MenuEntryButton::IsSelected() const {
  const auto menu = EffectCatalogMenu::Instance();
  // An empty name matches anything, so a category's entry stays selected whichever of its variants
  // is current.
  return (category.empty() || category == menu->currentCategory) &&
         (variant.empty() || variant == menu->currentVariant);
}

void ModeButton::Update() {
  if (!hovered || EffectCatalogMenu::Instance()->currentMode == mode) return;
  EaseLook(*graphic, kPressedModeScale, 7 * Time::DeltaTime(), 1, 2 * Time::DeltaTime());
}

void ModeButton::OnPointerClick(PointerEvent&) {
  if (EffectCatalogMenu::Instance()->currentMode == mode) return;
  EffectCatalogMenu::Instance()->SetRenderMode(mode);
  GetTransform()->SetLocalScale(kPressedModeScale);
}

void ListAutoHeight::Update() {
  if (!content) return;
  const auto rect = RectTransform::Of(this);
  // Rows lie at falling y: a last entry at -54 asks for a height of 27 + 54 = 81.
  const float wanted = kRowHeight - content->Children().Last().As<RectTransform>()->AnchoredPosition().y;
  rect->SetSizeDelta({rect->SizeDelta().x, Lerp(rect->SizeDelta().y, wanted, 10 * Time::DeltaTime())});
}

}  // namespace pebblor
