/*
 * Stores the menu's few flags and corrects them from the save slots. Each correction goes one way
 * only, setting `tutorialDone` or clearing `firstStart`, and reports whether it changed anything.
 * An empty slot is a null entry in the list.
 */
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
  // Both run before their results are joined; calling them within the `||` would skip the second
  // whenever the first changed something.
  const bool tutorialMended = CatchUpWithTutorial(slots);
  const bool startMended = CatchUpWithFirstStart(slots);
  return tutorialMended || startMended;
}

bool GameOptions::CatchUpWithTutorial(const List<Ref<SaveData>>& slots) {
  if (tutorialDone) return false;
  const auto played = slots.Find([](const Ref<SaveData>& save) { return save && save->tutorial->completed; });
  if (!played) return false;
  Log::Info("The options did not know that the tutorial was done, which slot {} shows", played->slotNumber);
  tutorialDone = true;
  return true;
}

bool GameOptions::CatchUpWithFirstStart(const List<Ref<SaveData>>& slots) {
  // With the first slot stored, the first start goes on with it and clears the flag itself.
  if (!firstStart || slots.IsEmpty() || slots.First()) return false;
  // Reached only with an empty first slot: with slots {none, save}, the second one clears the
  // flag.
  const auto stored = slots.Find([](const Ref<SaveData>& save) { return save.Exists(); });
  if (!stored) return false;
  Log::Info("The options took this for the first start, but slot {} holds a save", stored->slotNumber);
  firstStart = false;
  return true;
}

}  // namespace pebblor
