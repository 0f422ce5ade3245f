/*
 * Reads the played save from the game manager afresh on each call, and looks up a perk's unlock
 * value in it once the key has matched a perk.
 */
#include "runlogic/run/current_save.h"

#include "runlogic/data/progress/perk_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/unlock_records.h"

namespace pebblor {

Ref<SaveData> CurrentSave() { return GameManager::Instance()->currentSave; }

bool IsPerkHeld(std::string_view key) {
  const Ref<PerkDefinition> perk = PerkTable::Get(key);
  return perk && CurrentSave()->unlockRecords->GetValue(perk);
}

}  // namespace pebblor
