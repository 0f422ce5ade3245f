/*
 * Reads or writes the id under one key.
 */
#include "runlogic/save/player_identity.h"

#include "runlogic/save/archive.h"

namespace pebblor {

void PlayerIdentity::Serialize(Archive& archive) { archive.Field("Id", id); }

}  // namespace pebblor
