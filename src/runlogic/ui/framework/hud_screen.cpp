/*
 * Left arrow, back input and right swipe all end in the navigator's ShowHome; only the arrow must
 * first pass AllowsArrow.
 */
#include "runlogic/ui/framework/hud_screen.h"

#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/nav_direction.h"
#include "runlogic/ui/framework/hud_navigator.h"

namespace pebblor {

void HudScreen::OnArrow(NavDirection direction) {
  if (direction != NavDirection::Left || !AllowsArrow(direction)) return;
  if (const auto hud = Hud()) hud->ShowHome();
}

Ref<HudNavigator> HudScreen::Hud() const { return Navigator().As<HudNavigator>(); }

bool HudScreen::GoHomeOnBack(InputActionId id, bool pressed) {
  using enum InputActionId;
  // ScreenLeft and StickLeft count on the press, SwipeRight on the release, so letting go of
  // ScreenLeft returns false.
  const bool isBack = pressed ? id == ScreenLeft || id == StickLeft : id == SwipeRight;
  if (const auto hud = Hud(); hud && isBack) hud->ShowHome();
  return isBack;
}

bool HudScreen::AllowsArrow(NavDirection direction) {
  // Tutorial steps allow an arrow by the number of its direction.
  const Ref<GameManager> game = GameManager::Instance();
  // The cast ties the two enums together: renumbering NavDirection changes which input id is
  // checked.
  return game->CanInteract() && game->IsInputIdAllowed(static_cast<InputActionId>(direction));
}

}  // namespace pebblor
