/*
 * Answers to what lessons ask: a missing overlay or input manager counts as a plain no, while the
 * die lookup needs the dice inventory to exist.
 */
#include "runlogic/tutorial/lesson_queries.h"

#include "runlogic/board/die/die.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"

namespace pebblor::lesson_queries {

Ref<Die> FindDie(std::string_view kind) { return DiceInventory::Instance()->FindByDefinitionName(kind); }

bool InfoOverlayOpen(Ref<DieInfoOverlay> overlay) { return overlay && overlay->IsOpen(); }

bool GamepadActive() { return InputManager::HasInstance() && InputManager::Instance()->GamepadMode(); }

}  // namespace pebblor::lesson_queries
