/*
 * Runs one upgrade card: it draws the upgrade, turns a completed hold into a confirmation and
 * decides which keyword notes are asked for. The owner has to call Init, SetHandlers and
 * SetTooltipStack before the card takes focus, pointer or hold, because the callbacks and the
 * tooltip stack are mostly used unchecked. Show then fills and reveals the card, and Reset hides
 * it and lets go of the hold. Flags for the pointer on the card, on a line and on the tag settle
 * whether the card's own notes or narrower ones appear.
 */
#include "runlogic/ui/screens/upgrade/upgrade_option_panel.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/hold_button.h"
#include "runlogic/ui/framework/widgets/hover_caption.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/screens/die_info/die_keywords.h"
#include "runlogic/ui/screens/die_info/die_sheet_panel.h"
#include "runlogic/ui/screens/shared/badges.h"

namespace pebblor {

void UpgradeOptionPanel::Init() {
  // Runs before the hold callbacks are set, so that its Release cannot reach OnHoldCancelled while
  // the owner's handlers are still unset.
  Reset();
  holdButton->SetCompletedCallback({this, &UpgradeOptionPanel::OnHoldCompleted});
  holdButton->SetHoldDuration(kHoldSeconds);
  holdButton->SetCallbacks({this, &UpgradeOptionPanel::OnHoldStarted}, {this, &UpgradeOptionPanel::OnHoldCancelled});
  detail->Init();
  if (const Ref<HoverCaption> note = detail->header->sameTraitNote) {
    note->pointed = {this, &UpgradeOptionPanel::OnTagNotePointed};
  }
  innerSelection = NewSelectionGroup({.horizontal = false, .secondFlag = false, .wrap = false});
}

void UpgradeOptionPanel::SetHandlers(Callback<void(Ref<DieUpgradeDefinition>)> confirmed, Handler pressStarted,
                                     Handler pressCancelled) {
  onConfirmed = confirmed;
  onPressStarted = pressStarted;
  onPressCancelled = pressCancelled;
}

// The stack must not be null. Line notes are routed through OnLineTooltip instead of straight to
// the stack, which lets the card's own notes return when a line is left.
void UpgradeOptionPanel::SetTooltipStack(Ref<KeywordTooltipStack> stack) {
  tooltips = stack;
  detail->BindKeywordHandlers({this, &UpgradeOptionPanel::OnLineTooltip}, stack->ChangedHandler());
}

void UpgradeOptionPanel::Show(Ref<DieDefinition> shown, Ref<DieUpgradeDefinition> upgrade) {
  definition = shown;
  row = upgrade;
  // The sheet hands back the items for the inner focus as it draws, so they are replaced with each
  // upgrade shown.
  innerSelection->SetItems(detail->ShowUpgrade(definition, row));
  SetActiveIfChanged(true);

  const bool geode = IsGeode(definition);
  arrow->GetTransform()->SetLocalEulerAngles({0, 0, geode ? 180 : 0});
  for (const auto& object : normalObjects) object->SetActive(!geode);
  normalBadge->SetActiveIfChanged(!geode);
  specialBadge->SetActiveIfChanged(geode);
  (geode ? specialBadge : normalBadge)->ShowNumber(row, definition);
}

void UpgradeOptionPanel::Reset() {
  definition = nullptr;
  SetActiveIfChanged(false);
  holdButton->Release();
  SetDimmed(false);
  SetActiveState(false);
  SetHintShown(true);
}

void UpgradeOptionPanel::SetActiveState(bool on) {
  arrow->GetGameObject()->SetActive(on);
  // PressedColor is asked only when the option lights up, which lets Reset call this after it has
  // cleared the definition.
  const Color color = on ? PressedColor() : GameUtils::GetColorPalette()->upgradeIdleColor;
  for (const auto& graphic : tintGraphics) TintKeepingAlpha(graphic, color);
}

Color UpgradeOptionPanel::PressedColor() const {
  const auto palette = GameUtils::GetColorPalette();
  return IsGeode(definition) ? palette->upgradePressedSpecialColor : palette->upgradePressedColor;
}

void UpgradeOptionPanel::SetHintShown(bool shown) { hintObject->SetActive(shown); }

void UpgradeOptionPanel::SetDimmed(bool dimmed) { dimObject->SetActive(dimmed); }

// Answers true to every input, used or not. Only a press of Up or Down moves the inner focus;
// releases and other actions do nothing.
bool UpgradeOptionPanel::HandleInput(InputActionId id, Vec2, bool pressed, float) {
  if (!pressed || (id != InputActionId::Up && id != InputActionId::Down)) return true;
  SteerFocus(innerSelection, id);
  // A face that the focus reaches below the card's edge is scrolled into sight.
  if (const auto focused = innerSelection->GetCurrent().As<Component>(); focused && facesView)
    facesView->ScrollTo(RectTransform::Of(focused));
  return true;
}

void UpgradeOptionPanel::SetSelected(bool focused) {
  // Losing the focus lets go of the button, so that a hold begun here does not run on to confirm
  // an option the player has left.
  if (!focused) holdButton->Release();
  ExplainCard(focused);
  tooltipObject->SetActive(focused);
}

void UpgradeOptionPanel::OnPointerEnter(PointerEvent&) {
  pointedAt = true;
  // The tag under the pointer hears it first, and its words stay alone.
  ExplainCard(!tagNoteShown);
}

void UpgradeOptionPanel::OnPointerExit(PointerEvent&) {
  pointedAt = false;
  ExplainCard(false);
}

void UpgradeOptionPanel::OnLineTooltip(KeywordRows rows, bool show) {
  // Off a line but still on the card, the card's own words come back.
  linePointed = show;
  // linePointed is already false here, and ExplainCard reads it: that is what moves the stack back
  // beside the card. Without the pointer on the card, the request to hide goes on to the stack as
  // it came.
  if (!show && pointedAt) return ExplainCard(true);
  tooltips->OnKeywordTooltip(rows, show);
}

void UpgradeOptionPanel::OnTagNotePointed(bool shown) {
  tagNoteShown = shown;
  // Init wires this callback without the stack, which SetTooltipStack brings separately, so it may
  // still be null. The flag is stored first and so is right even then.
  if (!tooltips) return;
  // The tag's note and the card's notes take turns: one showing hides the other, and the card's
  // return only if the pointer is still on the card.
  ExplainCard(!shown && pointedAt);
}

void UpgradeOptionPanel::ExplainCard(bool shown) {
  tooltips->OnKeywordTooltip(detail->CollectKeywords(), shown);
  // On a line, the notes stand beside it, which has already taken them there.
  if (shown && !linePointed) tooltips->StandBeside(GetRectTransform());
}

// A press only starts the hold, so a short tap confirms nothing; the choice is made in
// OnHoldCompleted, after kHoldSeconds.
void UpgradeOptionPanel::Submit(bool pressed) { pressed ? holdButton->Press() : holdButton->Release(); }

void UpgradeOptionPanel::OnHoldStarted() {
  onPressStarted(this);
  PlayEffect(sounds::kPick);
}

void UpgradeOptionPanel::OnHoldCancelled() {
  onPressCancelled(this);
  PlayEffect(sounds::kBack);
}

void UpgradeOptionPanel::OnHoldCompleted() {
  // Hands over the row of the last Show. The owner may reset the card within this call, since the
  // sound that follows reads nothing from it.
  onConfirmed(row);
  PlayEffect(sounds::kUpgrade);
}

}  // namespace pebblor
