#include "runlogic/ui/screens/shared/tutorial_card_screen.h"

#include "runlogic/framework/game_manager.h"

namespace pebblor {

bool HudScreen16::OnInput(InputActionId id, Vec2, bool pressed, float) {
  // While the game is busy the screen keeps every input to itself.
  if (!GameManager::Instance()->CanInteract()) return true;
  GoHomeOnBack(id, pressed);
  return false;
}

}  // namespace pebblor
