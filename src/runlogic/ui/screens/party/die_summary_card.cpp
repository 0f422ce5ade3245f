/*
 * Draws a party die as a small card with its class, gear, seals and upgrade pips. Show and Clear
 * set the same parts, so a card can be reused for another die without leftovers; the badge belongs
 * to neither and changes through SetBadgeShown. Presses reach one handler by two ways, told apart
 * by fromCard: those on the card pass the checks in Activate, those on a pip the check in
 * UpgradePip::Click.
 */
#include "runlogic/ui/screens/party/die_summary_card.h"

#include <algorithm>

#include "engine/core/coroutine.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/gear.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/screens/die_info/die_keywords.h"

namespace pebblor {

void UpgradePip::Show(Ref<DieDefinition> definition, int level, bool current) {
  if (!definition) return Hide();
  SetActiveIfChanged(true);
  image->sprite = AssetLibrary::Instance()->GetSpriteForNumber(level);
  const auto palette = GameUtils::GetColorPalette();
  // The sign of the level matters for the current pip alone: a current -1 gets the special colour,
  // a current 2 the usual one, and a pip that is not current the other colour, whatever its level.
  TintKeepingAlpha(image, !current    ? palette->pipOtherColor
                          : level < 0 ? palette->pipCurrentSpecialColor
                                      : palette->pipCurrentColor);
}

void UpgradePip::Click() {
  if (MayUse(this)) onClick();
}

void UpgradePip::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Click();
}

void UpgradePipRow::SetHandlers(Callback<void()> onClick) {
  for (const auto& pip : pips) pip->onClick = onClick;
}

void UpgradePipRow::ShowUpgrades(Ref<Die> die) {
  HideAll();
  // A die that can't be upgraded still shows its pips if it has taken an upgrade: at level 2 they
  // appear, at level 0 the row stays hidden.
  if (!die || (!die->CanBeUpgraded() && die->level <= 0)) return;
  const auto& upgrades = die->definition->upgrades;
  // Levels count from one and the list from zero, so level 2 marks upgrades[1] and level 0 marks
  // none. With three upgrades and two pips, the third upgrade is not shown.
  for (int i = 0; i < std::min(upgrades.Count(), pips.Count()); ++i) {
    pips[i]->Show(die->definition, ShownUpgradeNumber(die->definition, upgrades[i]), die->level == i + 1);
  }
}

void UpgradePipRow::HideAll() {
  for (const auto& pip : pips) pip->Hide();
}

void DieSummaryCard::Show(Ref<Die> shown) {
  die = shown;
  nameText->SetText(die->definition->title);
  ShowPicture(portrait, PictureOf(die->definition));
  definitionClassMarker->SetEnabled(ShowsInheritedClass(die));
  ShowPicture(classIcon, PictureOf(ShownClassOf(die)));
  sealedMarker->SetActive(die->HasSealedFaces());
  pips->ShowUpgrades(die);
  flagMarker->SetActive(!die->flags.gearSlotOpen);
  ShowGear(die->gear);
}

void DieSummaryCard::ShowGear(Ref<Gear> gear) {
  // Both icons go off first, so that a die without gear, or a gear without a category, doesn't
  // keep an icon of the die shown before.
  gearIcon->SetEnabled(false);
  gearCategoryIcon->SetEnabled(false);
  if (!gear) return;
  ShowPicture(gearIcon, PictureOf(gear->definition));
  if (gear->definition->category != GearCategory::None) ShowGearCategory(gearCategoryIcon, gear->definition->category);
}

void DieSummaryCard::Clear() {
  die = nullptr;
  nameText->SetText({});
  classIcon->SetEnabled(false);
  portrait->SetEnabled(false);
  definitionClassMarker->SetEnabled(false);
  ShowGear(nullptr);
  flagMarker->SetActive(false);
  sealedMarker->SetActive(false);
  pips->HideAll();
}

void DieSummaryCard::SetHandler(DieSummaryHandler handler) {
  onActivated = handler;
  pips->SetHandlers({this, [this] { onActivated(this, /*fromCard=*/false, false); }});
}

void DieSummaryCard::SetBadgeShown(bool shown) { badge->SetActive(shown); }

void DieSummaryCard::Activate(bool value, bool force) {
  const auto game = GameManager::Instance();
  // Force replaces the tutorial check only; while the game takes no interaction, a forced call
  // does nothing either.
  if (game->CanInteract() && (game->IsTutorialTarget(this) || force)) onActivated(this, /*fromCard=*/true, value);
}

void DieSummaryCard::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Activate(false, /*force=*/false);
}

}  // namespace pebblor
