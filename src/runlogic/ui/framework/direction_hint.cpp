/*
 * Points out a direction with lit arrow keys, or with a stick prompt when a gamepad is in use.
 * While enabled, the hint follows the input manager's control scheme and swaps the two displays.
 * Show stores the direction and prepares both, so a later change of scheme has what it needs. The
 * arrows and `kWays` are matched by index, so their order must agree and there may be no more
 * arrows than rows.
 */
#include "runlogic/ui/framework/direction_hint.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"

namespace pebblor {
namespace {

struct Way {
  NavDirection direction;
  /// The interface text of the arrow's key, and the key itself where the table has no such row.
  const char* textKey;
  const char* key;
  InputActionId stick;
  /// The words that say how to go that way.
  const char* captionKey;
};

/// In the order of the arrows.
constexpr Way kWays[] = {
    {NavDirection::Up, "UpArrowText", "W", InputActionId::StickUp, "DirectionHintUp"},
    {NavDirection::Left, "LeftArrowText", "A", InputActionId::StickLeft, "DirectionHintLeft"},
    {NavDirection::Down, "DownArrowText", "S", InputActionId::StickDown, "DirectionHintDown"},
    {NavDirection::Right, "RightArrowText", "D", InputActionId::StickRight, "DirectionHintRight"},
};

// The table's text wins; without a row for the left arrow, for instance, the label reads "A".
std::string ArrowText(const Way& way) {
  const auto row = UiTextTable::Get(way.textKey);
  return row ? row->text : way.key;
}

}  // namespace

void DirectionArrow::SetText(std::string text) { label->SetText(std::move(text)); }

void DirectionArrow::SetLit(bool lit) { animator->SetBool(kArrowLitFlag, lit); }

void DirectionHint::OnEnable() {
  if (!InputManager::HasInstance()) return;
  Log::Debug("{} follows the control scheme", Name());
  const auto input = InputManager::Instance();
  input->controlSchemeChanged.Add({this, &DirectionHint::OnControlSchemeChanged});
  // The exchange returns the old flag, so the current scheme is applied on the first enable only.
  // Later ones just subscribe again.
  if (!std::exchange(initialised, true)) OnControlSchemeChanged(input->CurrentScheme());
}

void DirectionHint::OnDisable() {
  if (!InputManager::HasInstance()) return;
  Log::Debug("{} stops following the control scheme", Name());
  // Takes off the same handler that OnEnable added, so that enabling again does not subscribe it
  // twice.
  InputManager::Instance()->controlSchemeChanged.Remove({this, &DirectionHint::OnControlSchemeChanged});
}

// Visits every arrow, so the one lit before goes dark. For Left, arrow 1 lights up, the prompt
// gets StickLeft and the caption the "DirectionHintLeft" text. A direction of None lights nothing
// and leaves prompt and caption as they were, as a missing text row does for the caption.
void DirectionHint::Show(NavDirection direction) {
  root->SetActive(true);
  currentDirection = direction;
  for (int i = 0; i < arrows.Count(); ++i) {
    const bool lit = kWays[i].direction == direction;
    arrows[i]->SetLit(lit);
    if (!lit) continue;
    prompt->SetAction(kWays[i].stick);
    if (const auto words = UiTextTable::Get(kWays[i].captionKey); words && caption) caption->SetText(words->text);
  }
}

void DirectionHint::SetArrowTexts() {
  for (int i = 0; i < arrows.Count(); ++i) arrows[i]->SetText(ArrowText(kWays[i]));
}

// Leaves `currentDirection` alone, so the next change to a scheme other than the gamepad lights
// that arrow again.
void DirectionHint::ClearArrows() {
  for (const auto& arrow : arrows) arrow->SetLit(false);
}

// Any scheme but the gamepad counts as keyboard. Only then is Show called, which also activates
// `root`; the prompt already has its action from the last Show.
void DirectionHint::OnControlSchemeChanged(ControlScheme scheme) {
  const bool gamepad = scheme == ControlScheme::Gamepad;
  keyboardObject->SetActive(!gamepad);
  prompt->SetShown(gamepad);
  if (!gamepad) Show(currentDirection);
}

}  // namespace pebblor
