/*
 * Takes a draft card from its blank face, where a button marks it for a class, to a face that
 * shows a die. The owner calls Bind and then PlayFlipIn, which runs FillContent halfway through
 * the turn. The `blank` flag decides what focus, clicks and Submit do. The card never changes its
 * own `chosen` flag on a click: it reports to the owner, who answers through SetChosen.
 */
#include "runlogic/ui/screens/draft/die_card.h"

#include "engine/animation/tween.h"
#include "engine/animation/tweens.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/config/ui_configs.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/die_info/die_keywords.h"

namespace pebblor {

void DieCard::Init() {
  // The lambda reads `onButton` at the click, so the owner may assign it after Init.
  button->SetClickHandler({this, [this] { onButton(this); }});
  button->AddClickHandler([] { PlayEffect(sounds::kCard); });
}

void DieCard::ResetPrompt() {
  if (!prompt) return;
  prompt->SetAction(InputActionId::Submit);
  prompt->SetIconEnabled(false);
}

void DieCard::SetKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed) {
  for (const auto& list : {keywordsA, keywordsB, classKeywords}) list->SetHandlers(tooltip, changed);
}

// Only stores the die; the texts and pictures change later, in FillContent.
void DieCard::Bind(Ref<Die> shown, DieCardHandler chosenHandler) {
  die = shown;
  onChosen = chosenHandler;
  for (const auto& list : {keywordsA, keywordsB, classKeywords}) list->Refresh();
  pickHint->SetShown(false);
}

void DieCard::PlayFlipIn(float delay) {
  // Cleared before the delay, not at the turn: from here on focus and clicks are meant for the
  // die, though the blank face may still be seen.
  blank = false;
  canvasGroup->SetAlpha(1);
  SetFrontShown(true);

  // A flip still under way would go on scaling the card against the new one.
  StopFlip();
  const auto config = GameUtils::GetUiTweenConfig();
  // An x scale of 0 leaves the card no width, so the change of face between the two scalings goes
  // unseen.
  const Vec3 edgeOn{0, 1, 1};
  flip = Tweens::NewSequence();
  flip->SetTarget(this);
  flip->AppendInterval(delay);
  flip->AppendCallback([] { PlayEffect(sounds::kFlip); });
  flip->Append(Tweens::Scale(GetTransform(), edgeOn, config->cardFlipOutDuration)->SetEase(config->cardFlipOutCurve));
  flip->AppendCallback({this, &DieCard::FillContent});
  flip->Append(Tweens::Scale(GetTransform(), kOne, config->cardFlipInDuration)->SetEase(config->cardFlipInCurve));
}

void DieCard::StopFlip() {
  if (flip) flip->Kill();
  GetTransform()->SetLocalScale(kOne);
}

void DieCard::FillContent() {
  SetBlank(false);
  SetFrontShown(true);
  const auto definition = die->definition;
  nameText->SetText(definition->title);
  descriptionText->SetText(GameUtils::ReplaceTextTokens(definition->description));
  classIcon->sprite = PictureOf(definition->dieClass);
  classKeywords->SetKeywords({die_keywords::OfClass(definition->dieClass)});
  portrait->sprite = PictureOf(definition);
  specialKindMarker->SetActive(die->kind == DieClass::Geode && DiceInventory::Instance()->HasClass5());
  ShowIfPresent(gearMarker, static_cast<bool>(die->gear));
}

void DieCard::Clear() {
  // Must come before the die is dropped: a flip still pending would call FillContent, which reads
  // `die` without a test.
  StopFlip();
  die = nullptr;
  SetActiveIfChanged(false);
  specialKindMarker->SetActive(false);
  gearMarker->SetActive(false);
  SetButtonShown(false);
  SetHighlighted(false);
}

// Turning a card blank can bring its class button back, so a caller that wants it hidden must hide
// it afterwards. Turning it to the front leaves the button as it was.
void DieCard::SetBlank(bool isBlank) {
  blank = isBlank;
  blankFace->SetActive(blank);
  content->SetActive(!blank);
  if (blank) SetButtonShown(GameManager::Instance()->features.draftButtonUnlocked);
}

void DieCard::SetClass(DieClass offered) {
  if (offered == DieClass::None) return SetButtonShown(false);
  classChoiceIcon->sprite = classChoiceIconB->sprite = PictureOf(offered);
  // The excluded class keeps its button in view but cannot be marked.
  SetButtonLocked(offered == DiceInventory::Instance()->excludedOfferClass);
}

void DieCard::Choose() {
  if (blank || !MayUse(this)) return;
  PlayEffect(sounds::kCard);
  // Passes the state from before the click: false asks the owner to pick this card, true to let it
  // go.
  onChosen(this, die, chosen);
}

void DieCard::SetChosen(bool isChosen) {
  chosen = isChosen;
  SetBadgeVisible(chosen);
  pickHint->SetShown(!chosen);
}

void DieCard::SetHighlighted(bool on) {
  highlighted = on;
  plainFrame->SetEnabled(!on);
  classChoiceIcon->SetEnabled(on);
  const auto palette = GameUtils::GetColorPalette();
  const std::array normal{palette->dieCardNormalColor1, palette->dieCardNormalColor2, palette->dieCardNormalColor3,
                          palette->dieCardNormalColor4};
  const std::array lit{palette->dieCardHighlightColor1, palette->dieCardHighlightColor2,
                       palette->dieCardHighlightColor3, palette->dieCardHighlightColor4};
  // Group i takes colour i, so both arrays need kTintGroupCount entries.
  for (int i = 0; i < kTintGroupCount; ++i) {
    for (const auto& graphic : tintGroups[i]) TintKeepingAlpha(graphic, on ? lit[i] : normal[i]);
  }
}

void DieCard::SetBadgeVisible(bool visible) { badge->SetActive(visible); }

void DieCard::SetFrontShown(bool shown) { cardFront->SetActive(shown); }

void DieCard::SetExtraShown(bool shown) { extraObject->SetActive(shown); }

void DieCard::SetButtonShown(bool shown) { button->SetActiveIfChanged(shown); }

void DieCard::SetButtonLocked(bool locked) { button->SetInteractable(!locked); }

void DieCard::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Choose();
}

void DieCard::SetSelected(bool focused) {
  if (blank) {
    if (prompt) prompt->SetIconEnabled(focused);
    // On a card that shows a die, gaining the focus already chooses it, and losing the focus
    // changes nothing. That is why Submit only serves blank cards.
    onFocusBlank(this, die, focused);
  } else if (focused) {
    Choose();
  }
}

void DieCard::Submit(bool pressed) {
  if (blank && pressed) button->Click();
}

}  // namespace pebblor
