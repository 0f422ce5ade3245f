/*
 * Opens the menu on a save folder whose files are missing, damaged, out of step with each other or
 * refused for writing, and checks both what the player is offered and what lies on the disk
 * afterwards. The tests of a new start let a healthy game write its slot, keep that text, then
 * reset the engine and lay out the files before the next menu. The tests of failed saves keep one
 * game running and watch its notice. Pending writes have to be finished before a file or the
 * notice is looked at.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/frame.h"
#include "engine/ui/text_label.h"
#include "runlogic/save/run_record.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/widgets/save_failure_notice.h"
#include "scenes/menus/menu_fixture.h"

namespace pebblor {
namespace {

/// No user of the machine.
constexpr uid_t kAnotherUser = 54321;

std::string OptionsPath() { return SaveManager::FilePath(SaveManager::kOptionsFileName); }

TEST_F(Menus, ASlotWhoseTutorialIsDoneOffersTheSlotsWhateverTheOptionsSay) {
  OpenMenu();
  ASSERT_TRUE(Captioned("Begin"));
  // The end of the first play writes the slot, and then the options; the game is killed between the two.
  SaveManager::FinishPendingWrites();
  // Read before the flag below is set: this is what the options file holds if the game dies after
  // the slot is written and before the options are.
  const std::string killedBefore = Files::Read(OptionsPath());
  Save()->tutorial->completed = true;
  SaveManager::Save();
  SaveManager::FinishPendingWrites();
  const std::string slot = Files::Read(SaveManager::SlotPath(1));

  // `std::nullopt` leaves no file at all, while the empty string makes a file of no bytes; a start
  // has to get over both.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"killed before the options were written", killedBefore},
      {"never written", std::nullopt},
      {"empty", ""},
      {"cut short", R"({"FirstStart":false,"Tut)"},
      {"a flipped bit in the key", R"({"FirstStart":false,"TuvorialDone":true,"LastSlot":1})"},
      {"another flipped bit", R"({"FirstStart":false,"TutorialDon%":true,"LastSlot":1})"},
      {"plain false", "false"},
      {"no slot chosen", R"({"FirstStart":true,"TutorialDone":true,"LastSlot":0})"},
  };
  for (const auto& [name, options] : cases) {
    // After the reset the scenes have to be registered again. The run scene gets a builder that
    // makes nothing, since the cases end at the menu.
    ResetEngine();
    RegisterScenes();
    Scenes::Register(scene_names::kRun, [] {});
    // A case ends with mended options on the disk, so without this "never written" would find the
    // file that the case before it left.
    for (const std::string& path : Files::ListFiles(SaveManager::FolderPath())) Files::Delete(path);
    Files::Write(SaveManager::SlotPath(1), slot);
    if (options) Files::Write(OptionsPath(), *options);
    OpenMenu();
    EXPECT_TRUE(Captioned("Save slots")) << name;
    EXPECT_TRUE(Captioned("New run")) << name;
    EXPECT_EQ(SaveManager::currentSlot, 1) << name;
    SaveManager::FinishPendingWrites();
    EXPECT_TRUE(SaveManager::LoadGameOptions()->tutorialDone) << name << ": the options are mended on the disk too";
    EXPECT_EQ(SaveManager::LoadGameOptions()->lastSlot, 1) << name;
    EXPECT_FALSE(Files::Exists(SaveManager::SlotPath(0))) << name << ": a blank slot that no menu lists";
  }
}

TEST_F(Menus, AStartWhoseOptionsAreLostBesideAnotherSlotThanTheFirstOffersTheSlots) {
  OpenMenuAsVeteran();
  SaveManager::FinishPendingWrites();
  const std::string slot = Files::Read(SaveManager::SlotPath(1));
  for (const bool tutorialDone : {true, false}) {
    ResetEngine();
    RegisterScenes();
    Scenes::Register(scene_names::kRun, [] {});
    for (const std::string& path : Files::ListFiles(SaveManager::FolderPath())) Files::Delete(path);
    Json played = Json::Parse(slot);
    // The second pass changes this one flag in a slot that is otherwise as the game wrote it; an
    // unfinished tutorial has to lead to the same menu.
    if (!tutorialDone) played.Find("Tutorial")->Set("Completed", false);
    Files::Write(SaveManager::SlotPath(2), played.Dump());
    OpenMenu();
    EXPECT_TRUE(Captioned("Save slots")) << tutorialDone;
    EXPECT_FALSE(SaveManager::HasCurrentSlot()) << tutorialDone << ": the player's slot is the player's to choose";
    SaveManager::FinishPendingWrites();
    EXPECT_FALSE(SaveManager::LoadGameOptions()->firstStart) << tutorialDone;
    EXPECT_FALSE(Files::Exists(SaveManager::SlotPath(1))) << tutorialDone;
  }
}

TEST_F(Menus, AFailedSaveIsToldOnceAndTheMenuGoesOnFromWhatItMeantToSave) {
  ExpectError("Could not save");
  OpenMenuAsVeteran();
  const auto notice = FindObjectOfType<SaveFailureNotice>();
  ASSERT_TRUE(notice);
  EXPECT_FALSE(notice->IsShowing());

  // From here the slot's writes fail, as on a full disk, and the file keeps what it holds.
  const FileSizeLimit diskFull(Files::Read(SaveManager::SlotPath(1)).size() / 2);
  // `diskFull` lasts to the end of the test, so the later save fails too. The limit is half of the
  // slot's present size, 2000 bytes for a file of 4000, so a slot of about the same length cannot
  // be written whole.
  Save()->savedRun = New<RunRecord>();
  Save()->savedRun->level = 4;
  SaveManager::Save();
  SaveManager::FinishPendingWrites();
  RunFrames(1);
  ASSERT_TRUE(notice->IsShowing());
  EXPECT_THAT(notice->label->text->GetText(), testing::HasSubstr("your last save stands"));
  EXPECT_THAT(notice->label->text->GetText(), testing::Not(testing::HasSubstr("disk"))) << "a folder is in the way";

  // The menu reads the slot again; it continues the run that it could not write, rather than the older one on the
  // disk, which would send the player back over the same stretch at every return.
  ReturnToMenu();
  EXPECT_TRUE(Captioned("Continue"));
  EXPECT_EQ(Save()->savedRun->level, 4);

  // While the disk stays full, the player has been told.
  RunSeconds(SaveFailureNotice::kShownSeconds);
  EXPECT_FALSE(notice->IsShowing());
  SaveManager::Save();
  SaveManager::FinishPendingWrites();
  RunFrames(1);
  EXPECT_FALSE(notice->IsShowing());
}

TEST_F(Menus, AFailedSaveSaysWhatTheSystemSaid) {
  ExpectError("Could not save");
  OpenMenuAsVeteran();
  // The menu's own writes end before the folder is closed, so that the save below is the one that
  // is refused.
  SaveManager::FinishPendingWrites();
  // The folder is another user's: the game may read it, but not write in it.
  const std::string folder = SaveManager::FolderPath();
  chmod(folder.c_str(), 0500);
  // Mode bits do not hold root back, so a test run by root saves as another effective user. Its
  // real user stays root, which lets it switch back afterwards.
  const bool asRoot = geteuid() == 0;
  if (asRoot) ASSERT_EQ(seteuid(kAnotherUser), 0);
  Save()->wins = 7;
  SaveManager::Save();
  SaveManager::FinishPendingWrites();
  if (asRoot) ASSERT_EQ(seteuid(0), 0);
  // The rights come back before the checks, because a failed assertion ends the test at once and
  // would leave the folder closed.
  chmod(folder.c_str(), 0700);
  RunFrames(1);
  const auto notice = FindObjectOfType<SaveFailureNotice>();
  ASSERT_TRUE(notice->IsShowing());
  EXPECT_THAT(notice->label->text->GetText(), testing::HasSubstr("does not let it write in its save folder"));
}

TEST_F(Menus, AStartWithUnreadableOptionsLeavesTheSlotAsItWas) {
  OpenMenuAsVeteran();
  SaveManager::FinishPendingWrites();
  const std::string slot = Files::Read(SaveManager::SlotPath(1));
  // A slot written again with the same text would pass the comparison of contents; the time of the
  // last change gives it away.
  const auto writtenAt = Files::LastChanged(SaveManager::SlotPath(1));
  for (const char* options : {"[not json", "", R"({"FirstStart":true,"TutorialDone":false,"LastSlot":0})"}) {
    ResetEngine();
    RegisterScenes();
    Scenes::Register(scene_names::kRun, [] {});
    // The folder is not emptied here: the slot stays in place through all passes and the options
    // alone are replaced.
    Files::Write(OptionsPath(), options);
    OpenMenu();
    EXPECT_TRUE(Captioned("New run")) << options;
    SaveManager::FinishPendingWrites();
    EXPECT_EQ(Files::LastChanged(SaveManager::SlotPath(1)), writtenAt) << options << ": the slot was written again";
    EXPECT_TRUE(Files::Read(SaveManager::SlotPath(1)) == slot) << options;
  }
}

}  // namespace
}  // namespace pebblor
