#include "runlogic/save/game_options.h"

#include "runlogic/save/archive.h"

namespace pebblor {

void GameOptions::Serialize(Archive& archive) {
  archive.Field("FirstStart", firstStart);
  archive.Field("TutorialDone", tutorialDone);
  archive.Field("LastSlot", lastSlot);
}

}  // namespace pebblor
