/*
 * Passes the four hint flags to the archive, each under its own field name.
 */
#include "runlogic/save/sections/hint_flags.h"

#include "runlogic/save/archive.h"

namespace pebblor {

void HintFlags::Serialize(Archive& archive) {
  archive.Field("Hint1", hint1);
  archive.Field("Hint2", hint2);
  archive.Field("Hint3", hint3);
  archive.Field("Hint4", hint4);
}

}  // namespace pebblor
