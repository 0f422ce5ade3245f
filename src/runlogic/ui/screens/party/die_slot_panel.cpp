/*
 * Draws one party slot, whether filled, empty or on sale, and passes presses and highlights to its
 * owner through callbacks. SetDie fills the slot, Clear empties it and ends a sale, and ShowPrice
 * starts one, after which TryPay leaves the payment to the price tag. The resting colours follow
 * from the marked flag, and SetHighlighted covers them for as long as the highlight lasts. Mouse
 * clicks and submits meet in Click.
 */
#include "runlogic/ui/screens/party/die_slot_panel.h"

#include "engine/animation/feedback_player.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/screens/die_info/die_keywords.h"
#include "runlogic/ui/screens/shop/price_tag.h"

namespace pebblor {

// The die must not be null, as its definition is read at once. The sale state and the price stay
// as they were; Clear is what ends a sale. The flag is stored before TintAtRest, which reads it.
void DieSlotPanel::SetDie(Ref<Die> shown, bool isMarked) {
  die = shown;
  marked = isMarked;
  SetDieShown(true);
  icon->sprite = PictureOf(die->definition);
  classIcon->sprite = PictureOf(die->definition->dieClass);
  classMismatch->SetEnabled(ShowsInheritedClass(die));
  nameText->SetText(die->definition->title);
  if (descriptionText) descriptionText->SetText(die->definition->subtitle);
  TintAtRest();
}

void DieSlotPanel::Clear() {
  SetActiveIfChanged(true);
  die = nullptr;
  marked = false;
  forSale = false;
  SetDieShown(false);
  classMismatch->SetEnabled(false);
  SetSelectionFrameShown(false);
  SetSwapMarkerShown(false);
  TintAtRest();
  // A slot may have no price object; its price tag is then left alone too.
  if (!priceObject) return;
  priceObject->SetActive(false);
  priceTag->ShowPrice(0);
}

void DieSlotPanel::SetDieShown(bool shown) {
  for (const auto& frame : frames) frame->SetEnabled(shown);
  icon->SetEnabled(shown);
  classIcon->SetEnabled(shown);
  nameText->SetEnabled(shown);
  if (descriptionText) descriptionText->SetEnabled(shown);
}

void DieSlotPanel::ShowPrice(int amount) {
  priceObject->SetActive(true);
  priceTag->ShowPrice(amount);
  priceTag->UpdateColour(/*unavailable=*/false);
  forSale = true;
}

bool DieSlotPanel::TryPay() { return priceTag->TryPay(); }

void DieSlotPanel::SetHighlighted(bool on) {
  const Color highlight = GameUtils::GetColorPalette()->dieSlotHighlightColor;
  // Nothing has to remember the earlier tint: the resting colours are worked out anew from the
  // flags, even if these changed while the highlight was on.
  on ? Tint(highlight, highlight) : TintAtRest();
  onHighlight(this, on);
}

void DieSlotPanel::TintAtRest() {
  const auto palette = GameUtils::GetColorPalette();
  if (marked || alwaysPair2) {
    Tint(palette->dieSlotGraphicColor2, palette->dieSlotTextColor2);
  } else {
    Tint(palette->dieSlotGraphicColor1, palette->dieSlotTextColor1);
  }
}

void DieSlotPanel::Tint(Color graphicColor, Color textColor) {
  for (const auto& graphic : tintedGraphics) TintKeepingAlpha(graphic, graphicColor);
  for (const auto& text : tintedTexts) TintKeepingAlpha(text, textColor);
}

void DieSlotPanel::SetExtraShown(bool shown) {
  ShowIfPresent(extraObject, shown);
  PlayEffect(sounds::kCard);
}

void DieSlotPanel::PlayDenyFeedback() { denyFeedback->Play(); }

void DieSlotPanel::Click() {
  onClick(this);
  PlayEffect(sounds::kCard);
}

void DieSlotPanel::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Click();
}

void DieSlotPanel::Submit(bool pressed) {
  // The release is ignored, so that one push of the button makes one click.
  if (pressed) Click();
}

}  // namespace pebblor
