/*
 * Fills small badges and icons with pictures and labels that belong to dice and gear. The number
 * badge's public overloads all reduce their arguments to a number and a die class, and one private
 * method then picks the sprite. The gear and class widgets look up their pictures from the
 * definition, class or category that they are given.
 */
#include "runlogic/ui/screens/shared/badges.h"

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/rules/gear.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/screens/die_info/die_keywords.h"

namespace pebblor {

void NumberBadgePanel::ShowNumber(int number, Ref<Die> die) { ShowFor(number, die->kind); }

void NumberBadgePanel::ShowNumber(int number, Ref<DieDefinition> definition) { ShowFor(number, definition->dieClass); }

void NumberBadgePanel::ShowNumber(Ref<DieUpgradeDefinition> upgrade, Ref<DieDefinition> definition) {
  ShowNumber(upgrade->number, definition);
}

// The class matters only for a Geode, whose fixed picture number replaces the given one; for other
// classes the number itself picks the sprite.
void NumberBadgePanel::ShowFor(int number, DieClass dieClass) {
  ShowIfPresent(emptyObject, false);
  numberObject->SetActive(true);
  badge->sprite =
      AssetLibrary::Instance()->GetSpriteForNumber(dieClass == DieClass::Geode ? kGeodeUpgradeNumber : number);
}

void NumberBadgePanel::Hide() {
  ShowIfPresent(emptyObject, false);
  numberObject->SetActive(false);
}

void GearIcon::SetGear(Ref<Gear> shown) {
  // Returning here keeps the definition below from being read through a null gear.
  if (!shown) return icon->SetEnabled(false);
  gear = shown;
  ShowPicture(icon, PictureOf(gear->definition));
}

// Needs a gear, as its definition is read without a check; an empty slot is shown with Hide.
void GearSlotIcon::Show(Ref<Gear> gear) {
  frame->SetActive(true);
  icon->sprite = PictureOf(gear->definition);
}

void GearSlotIcon::Hide() { frame->SetActive(false); }

void DieClassLabel::SetClass(DieClass dieClass) {
  label->SetText(DieCatalogue::GetClassLabel(dieClass));
  icon->sprite = PictureOf(dieClass);
}

void DieClassLabel::SetCategory(DieCategory category) {
  label->SetText(DieCatalogue::GetCategoryLabel(category));
  // The icon is looked up by the enumerator's name, so renaming a category also changes which icon
  // is asked for.
  icon->sprite = AssetLibrary::Instance()->GetDieCategoryIcon(EnumName(category));
}

}  // namespace pebblor
