/*
 * Turns clicks on several kinds of buttons, toggles and icons into callbacks to their owners.
 * Widgets that handle the pointer themselves react to the left button only, while the confirm
 * button and the relay listen to an engine button. Where a widget holds a state, it changes that
 * state first and then reports the new one.
 */
#include "runlogic/ui/screens/shared/button_panels.h"

#include <utility>

#include "engine/graphics/material.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/widgets/localized_label.h"

namespace pebblor {
namespace {

constexpr Color kDisabledBackground{0.25f, 0.25f, 0.25f, 0.5f};
constexpr std::string_view kDieSeparator = " ";

}  // namespace

// The special mode wins over a die and needs none. The ordinary mode puts the die's title after
// the action's text, and without a die the button is disabled.
void ActionButtonPanel::Show(bool special, Ref<Die> die) {
  if (special || die) {
    const ActionButtonColours& colours = special ? specialColours : normalColours;
    label->text->color = GameUtils::ParseHtmlColor(colours.label);
    TintKeepingAlpha(fill, GameUtils::ParseHtmlColor(colours.fill));
    TintKeepingAlpha(glow, GameUtils::ParseHtmlColor(colours.glow));
    const std::string action = UiTextTable::Get(special ? kSpecialKey : kDieActionKey)->text;
    label->SetText(special ? action : action + std::string(kDieSeparator) + die->definition->title);
    label->text->SetEnabled(true);
    fill->SetEnabled(true);
    glow->GetGameObject()->SetActive(true);
    Enable();
  } else {
    Disable();
  }
  // Runs in both cases, after the texts and objects that can change the layout have been set.
  RebuildLayout(glow->GetRectTransform());
}

// Lights the background only. The label, fill and glow that Disable switches off come back through
// Show.
void ActionButtonPanel::Enable() { SetLit(true); }

void ActionButtonPanel::Disable() {
  SetLit(false);
  glow->GetGameObject()->SetActive(false);
  label->text->SetEnabled(false);
  fill->SetEnabled(false);
}

void ActionButtonPanel::SetLit(bool lit) {
  background->color = lit ? Color::kWhite : kDisabledBackground;
  if (background->material) background->material->SetFloat(kLitProperty, lit ? 1 : 0);
}

void ActionButtonPanel::Click() {
  // Enable and Disable do not touch this flag, so the look alone does not decide whether a click
  // counts.
  if (!interactable || !GameManager::Instance()->IsTutorialTarget(this)) return;
  PlayEffect(sounds::kClick);
  onClick();
}

void ActionButtonPanel::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Click();
}

void ConfirmButtonPanel::Show(Callback<void()> confirmed) {
  // The exchange sets the flag and returns its old value. A second Show while waiting therefore
  // neither replaces the handler nor adds a second listener, which would run the handler twice.
  if (!std::exchange(listening, true)) {
    handler = confirmed;
    button->onClick.Add({this, &ConfirmButtonPanel::OnClick});
  }
  SetActiveIfChanged(true);
}

void ConfirmButtonPanel::Hide() {
  // Clears all of the button's listeners, including those that others have added.
  button->onClick.Clear();
  SetActiveIfChanged(false);
  listening = false;
}

void ConfirmButtonPanel::OnClick() {
  // The handler runs before Hide, so a Show called from inside it has no lasting effect: the flag
  // is still set, and Hide follows.
  handler();
  Hide();
}

void ButtonRelay::Init() {
  button->onClick.Add({this, [this] { onClick(); }});
}

void ToggleArea::OnPointerClick(PointerEvent& event) {
  if (!event.IsLeft()) return;
  value = !value;
  handler(value);
}

void ColourToggleWidget::SetDie(Ref<Die> die) {
  // A die without a definition leaves the previous name in place.
  if (die->definition) nameText->SetText(die->definition->title);
}

void ColourToggleWidget::SetDark(bool dark) { nameText->color = dark ? Color::kBlack : Color::kWhite; }

void ColourToggleWidget::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) onClick();
}

void TwoStateIcon::SetKind(Kind newKind) {
  kind = newKind;
  // Off and On share the first look, and the two fixed kinds get the second. None keeps the look
  // that is there.
  if (kind != Kind::None) ShowLook(IsSwitchable());
}

void TwoStateIcon::ShowLook(bool first) {
  firstObject->SetActive(first);
  secondObject->SetActive(!first);
}

void TwoStateIcon::OnPointerClick(PointerEvent& event) {
  if (!event.IsLeft()) return;
  if (IsSwitchable()) {
    PlayEffect(kind == Kind::Off ? sounds::kToggle : sounds::kBack);
    SetKind(kind == Kind::Off ? Kind::On : Kind::Off);
  }
  // Reports each left click, even when the kind is fixed or None and has not changed.
  onKindChanged(kind);
}

}  // namespace pebblor
