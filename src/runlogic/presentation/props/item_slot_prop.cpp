/*
 * Shows one relic on the stand of its tier and turns pointer events into a glow, an icon alpha and
 * a click callback. Bind stores the relic, and the calls that take a target compare it with the
 * stored one, so an owner can pass a relic on without first checking what is on show. After Clear
 * no relic is stored, so those calls and clicks do nothing until the next Bind.
 */
#include "runlogic/presentation/props/item_slot_prop.h"

#include "engine/animation/animator.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/relic.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/screens/shared/info_panels.h"

namespace pebblor {

void ItemSlotProp::Colorize() {
  infoPanel->Clear();
  glow->SetEnabled(false);
  const Ref<ColorPalette> palette = GameUtils::GetColorPalette();
  for (int i = 0; i < tierObjects.Count(); ++i) {
    const Ref<Image> stand = tierObjects[i]->GetComponent<Image>();
    // The palette is asked by tier counted from one: the stand at index 0 takes colour 1.
    stand->color = palette->GetIndexColorA(i + 1);
    if (stand->shape) stand->shape->rimColor = palette->GetIndexColorB(i + 1);
  }
}

void ItemSlotProp::Clear() {
  item = nullptr;
  // No index equals -1, so this switches every stand off.
  ShowTier(-1);
  infoPanel->Clear();
  icon->SetEnabled(false);
  descriptionRoot->SetActive(false);
  descriptionText->SetText({});
  glow->SetEnabled(false);
  SetIconAlpha(1);
}

void ItemSlotProp::Bind(Ref<Relic> shown) {
  item = shown;
  infoPanel->Show(shown);
  // Tiers count from one and stands from zero, so a tier 3 relic shows the stand at index 2. A
  // tier beyond the list shows none.
  ShowTier(shown->definition->tier - 1);
  ShowPicture(icon, AssetLibrary::Instance()->GetSpriteM(shown->definition->key));
  ShowDescription();
}

void ItemSlotProp::PlayTrigger(Ref<Relic> target) {
  if (target && target == item) animator->SetTrigger(kSlotTrigger);
}

void ItemSlotProp::SetAvailable(Ref<Relic> target, bool value) {
  if (!target || target != item) return;
  available = value;
  if (!available) glow->SetEnabled(false);
  SetIconAlpha(available ? 1 : kUnavailableAlpha);
}

void ItemSlotProp::SetHovered(Ref<Relic> target, bool value) {
  if (!target || target != item) return;
  hovered = value;
  // While the relic is unavailable the hover is only remembered, so the glow stays off and the
  // icon stays faint.
  if (!available) return;
  glow->SetEnabled(hovered);
  if (!hovered) SetIconAlpha(1);
}

void ItemSlotProp::RefreshText(Ref<Relic> target) {
  if (!target || target != item) return;
  infoPanel->Refresh(target);
  ShowDescription();
}

void ItemSlotProp::OnPointerClick(PointerEvent& event) {
  if (event.dragging || !MayPress(this) || !item) return;
  onClick();
}

void ItemSlotProp::ShowTier(int tier) {
  for (int i = 0; i < tierObjects.Count(); ++i) tierObjects[i]->SetActive(i == tier);
}

void ItemSlotProp::SetIconAlpha(float alpha) { icon->color.a = alpha; }

void ItemSlotProp::ShowDescription() {
  const std::string& description = item->definition->description;
  descriptionRoot->SetActive(!description.empty());
  descriptionText->SetText(description);
}

}  // namespace pebblor
