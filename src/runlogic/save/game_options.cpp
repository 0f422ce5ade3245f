#include "runlogic/save/game_options.h"

#include "engine/core/log.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/save_data.h"

namespace pebblor {

void GameOptions::Serialize(Archive& archive) {
  archive.Field("FirstStart", firstStart);
  archive.Field("TutorialDone", tutorialDone);
  archive.Field("LastSlot", lastSlot);
}

bool GameOptions::CatchUpWith(const List<Ref<SaveData>>& slots) {
  if (tutorialDone) return false;
  const auto played = slots.Find([](const Ref<SaveData>& save) { return save && save->tutorial->completed; });
  if (!played) return false;
  Log::Info("The options did not know that the tutorial was done, which slot {} shows", played->slotNumber);
  tutorialDone = true;
  return true;
}

}  // namespace pebblor
