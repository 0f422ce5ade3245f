#pragma once

#include <string_view>

#include "engine/core/ref.h"

namespace pebblor {

class SaveData;

/// The save that is being played.
Ref<SaveData> CurrentSave();

/// False also for a key that names no perk.
bool IsPerkHeld(std::string_view key);

}  // namespace pebblor
