#include "engine/core/files.h"
#include "engine/frame.h"
#include "scenes/menus/menu_fixture.h"

namespace pebblor {
namespace {

std::string OptionsPath() { return SaveManager::FilePath(SaveManager::kOptionsFileName); }

TEST_F(Menus, ASlotWhoseTutorialIsDoneOffersTheSlotsWhateverTheOptionsSay) {
  OpenMenu();
  ASSERT_TRUE(Captioned("Begin"));
  // The end of the first play writes the slot, and then the options; the game is killed between the two.
  SaveManager::FinishPendingWrites();
  const std::string killedBefore = Files::Read(OptionsPath());
  Save()->tutorial->completed = true;
  SaveManager::Save();
  SaveManager::FinishPendingWrites();
  const std::string slot = Files::Read(SaveManager::SlotPath(1));

  const std::pair<const char*, std::string> cases[] = {
      {"killed before the options were written", killedBefore},
      {"never written", ""},
      {"a flipped bit in the key", R"({"FirstStart":false,"TuvorialDone":true,"LastSlot":1})"},
      {"another flipped bit", R"({"FirstStart":false,"TutorialDon%":true,"LastSlot":1})"},
      {"plain false", "false"},
  };
  for (const auto& [name, options] : cases) {
    ResetEngine();
    RegisterScenes();
    Scenes::Register(scene_names::kRun, [] {});
    Files::Write(SaveManager::SlotPath(1), slot);
    Files::Delete(OptionsPath());
    if (!options.empty()) Files::Write(OptionsPath(), options);
    OpenMenu();
    EXPECT_TRUE(Captioned("Save slots")) << name;
    EXPECT_TRUE(Captioned("New run")) << name;
    SaveManager::FinishPendingWrites();
    EXPECT_TRUE(SaveManager::LoadGameOptions()->tutorialDone) << name << ": the options are mended on the disk too";
  }
}

}  // namespace
}  // namespace pebblor
