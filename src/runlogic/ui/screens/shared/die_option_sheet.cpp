/*
 * Fills the rows that describe a die's options and picks the class icon that goes with them. Each
 * way of showing a row passes through ShowOption for its colours, picture and words, and adds what
 * sets it apart: extra text, pips or a button. Rows are reused, so each call also has to undo what
 * an earlier one left behind. Init must run before a row is shown, because SetTint goes back to
 * the colours captured there.
 */
#include "runlogic/ui/screens/shared/die_option_sheet.h"

#include "engine/core/text.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/die/die.h"
#include "runlogic/board/die/die_categories.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/widgets/ui_button.h"

namespace pebblor {
namespace {

constexpr std::string_view kSpecialExtraText = "<icon=infinity>";
constexpr std::string_view kNumberedTitleFormat = "{0} ({1})";

}  // namespace

// Both lists run parallel to their graphics by index. This must happen before the first special
// tint, or the tint itself would be remembered as the plain colour.
void DieOptionRow::CaptureColours() {
  tintColours = tintGraphics.Map([](Ref<Graphic> graphic) { return graphic->color; });
  pipColours = pips.Map([](Ref<Image> pip) { return pip->color; });
}

void DieOptionRow::SetButtonText() { button->SetLabelKey(kButtonKey); }

void DieOptionRow::SetTooltipHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed) {
  descriptionLabel->SetHandlers(tooltip, changed);
}

void DieOptionRow::HidePips() {
  for (const auto& pip : pips) pip->SetEnabled(false);
}

// Lights the first `lit` pips and dims the others: with five pips and `lit` 2, indices 0 and 1 are
// lit. Zero dims them all, and a number above the pip count lights them all.
void DieOptionRow::ShowPips(int lit) {
  const auto palette = GameUtils::GetColorPalette();
  for (int i = 0; i < pips.Count(); ++i) {
    pips[i]->SetEnabled(true);
    TintKeepingAlpha(pips[i], i < lit ? palette->optionSpecialTint : palette->optionPipOffColor);
  }
}

void DieOptionRow::Clear() {
  icon->SetEnabled(false);
  titleText->SetText({});
  descriptionLabel->SetTextEnabled(false);
  if (button) button->SetActiveIfChanged(false);
  HidePips();
  die = nullptr;
}

// The plain branch reads `tintColours` by the index of the graphic, so a graphic added after
// CaptureColours would have no colour to return to.
void DieOptionRow::SetTint(bool special) {
  for (int i = 0; i < tintGraphics.Count(); ++i) {
    if (special) {
      TintKeepingAlpha(tintGraphics[i], GameUtils::GetColorPalette()->optionSpecialTint);
    } else {
      tintGraphics[i]->color = tintColours[i];
    }
  }
}

void DieOptionRow::ShowOption(Ref<DieDefinition> pictured, const DieOption& option, bool special) {
  const auto palette = GameUtils::GetColorPalette();
  TintKeepingAlpha(titleText, special ? palette->optionTitleSpecialColor : palette->optionTitleColor);
  TintKeepingAlpha(icon, special ? palette->optionIconSpecialColor : palette->optionIconColor);
  SetTint(special);
  icon->sprite = AssetLibrary::Instance()->GetSpriteH(pictured->name, option.variant);
  // Without a sprite for this name and variant the image is switched off. Setting it on each call
  // also brings the icon back after Clear.
  icon->SetEnabled(static_cast<bool>(icon->sprite));
  titleText->SetText(option.title);
  descriptionLabel->SetTextEnabled(true);
  descriptionLabel->SetText(option.description);
}

// `shown` may be null, as the three variants below pass it; the definition then supplies the
// picture.
void DieOptionRow::ShowWithDie(Ref<Die> shown, Ref<DieDefinition> definition, const DieOption& option, bool special) {
  ShowOption(shown ? shown->definition : definition, option, special);
  // Wipes what an earlier use of the row left. Callers that want extra text or pips must therefore
  // set them after this call.
  extraText->SetText({});
  HidePips();
}

void DieOptionRow::ShowWithRemaining(Ref<DieDefinition> definition, const DieOption& option, bool special) {
  ShowWithDie(nullptr, definition, option, special);
  const auto dice = DiceInventory::Instance();
  // With a cycle length of 5 and a step of 2 the row reads 3. A special option shows the infinity
  // icon instead of a number.
  extraText->SetText(special ? std::string(kSpecialExtraText) : ToText(dice->cycleLength - dice->cycleStep));
  // Replaces the plain title that ShowOption has just set, so it has to come last. A title "Roll"
  // and the number 4 give "Roll (4)".
  titleText->SetText(FormatText(kNumberedTitleFormat, option.title, definition->number));
}

void DieOptionRow::ShowWithPips(Ref<DieDefinition> definition, const DieOption& option, bool special) {
  ShowWithDie(nullptr, definition, option, special);
  ShowPips(0);
}

// The count is of Geode dice whatever class `definition` has, and a count beyond the number of
// pips just lights them all.
void DieOptionRow::ShowWithKindCount(Ref<DieDefinition> definition, const DieOption& option, bool special) {
  ShowWithDie(nullptr, definition, option, special);
  ShowPips(DiceInventory::Instance()->CountOfClass(DieClass::Geode));
}

// Unlike ShowWithDie, this takes the picture from `definition` even when a die is given. The die
// only decides whether the button appears.
void DieOptionRow::ShowWithButton(int newValue, Ref<Die> shown, Ref<DieDefinition> definition, const DieOption& option,
                                  bool special) {
  value = newValue;
  die = shown;
  // The null test comes before the inventory lookup, so a row without a die simply has no button.
  // A special option has none either, even for a die that is held.
  button->SetActiveIfChanged(!special && die && DiceInventory::Instance()->Contains(die));
  button->SetInteractable(value != 1);
  // The extra text stays as the owner set it: a row with a button may carry its count there.
  ShowOption(definition, option, special);
  HidePips();
}

void DieOptionSheet::Init() {
  // Class rows are not given a button caption, so they need no button here.
  for (const auto& row : classRows) row->CaptureColours();
  for (const auto& row : rows) {
    row->CaptureColours();
    row->SetButtonText();
  }
}

void DieOptionSheet::SetOwner(Ref<Object> owner) {
  for (const auto& row : rows) row->owner = owner;
}

void DieOptionSheet::SetTooltipHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed) {
  for (const auto& row : rows) row->SetTooltipHandlers(tooltip, changed);
  for (const auto& row : classRows) row->SetTooltipHandlers(tooltip, changed);
}

// Switches off each icon that does not match, so at most one stays on. A class without an entry,
// such as None when the map lacks it, leaves them all off.
void DieOptionSheet::ShowIcon(DieClass shown) {
  for (const auto& [dieClass, classIcon] : classIcons) classIcon->SetActive(dieClass == shown);
}

void DieOptionSheet::ShowClassIcon(Ref<DieDefinition> definition) { ShowIcon(definition->dieClass); }

void DieOptionSheet::ShowClassIconOf(Ref<Die> die) {
  // A die of none of the five categories would otherwise keep the icon of the die shown before.
  // Should a die match several, the last match stays, since each ShowIcon call switches the other
  // icons off.
  HideClassIcons();
  if (die.Is<DieCategory1>()) ShowIcon(DieClass::Slate);
  if (die.Is<DieCategory2>()) ShowIcon(DieClass::Amber);
  if (die.Is<DieCategory3>()) ShowIcon(DieClass::Geode);
  if (die.Is<DieCategory4>()) ShowIcon(DieClass::Quartz);
  if (die.Is<DieCategory5>()) ShowIcon(DieClass::Flint);
}

}  // namespace pebblor
