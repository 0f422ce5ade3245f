/*
 * Puts the save system through real files: slots, settings, options and the run snapshot are
 * written, damaged, blocked or swapped on disk and then loaded again through SaveManager. A save
 * may still be pending when its call returns, so FinishPendingWrites comes before a direct look at
 * a file that is expected to have settled, while a load straight after a save already shows what
 * was saved. Text that cannot be read is expected beside the original under names ending in
 * .damaged, .damaged2 and so on. Log output counts as a result too, through announced errors and a
 * listener that collects warnings.
 */
#include "runlogic/save/save_manager.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "runlogic/actions/commands/command_kinds.h"
#include "runlogic/data/game_data_root.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/platform/display_settings.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/game_options.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/die_wins.h"
#include "runlogic/save/sections/profile_values.h"
#include "runlogic/save/settings_data.h"
#include "scenes/audio/audio_setup.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

class Saves : public testing::Test {
 protected:
  // Runs before each case of this fixture. Cases that call ResetEngine partway have to load the
  // data again themselves.
  void SetUp() override { GameDataRoot::Instance()->LoadAll(); }

  // Builds a new record on each call, so everything but the win count is at its default and
  // nothing carries over from an earlier save of the slot. The slot number is passed on unchecked,
  // which lets a case hand in numbers that are no slot.
  static void SaveWithWins(int slot, int wins) {
    const auto save = New<SaveData>(slot);
    save->wins = wins;
    SaveManager::SaveToSlot(save, slot);
  }
};

TEST_F(Saves, ASaveComesBackAsItWasWritten) {
  const auto save = New<SaveData>(2);
  save->profile->Set("mood", "calm");
  save->savedRun = New<RunRecord>();
  // One filled and one empty set, so that an empty inner list has to survive the trip as well.
  save->savedRun->offerSets = {{"a", "b"}, {}};
  save->savedRun->sceneState = New<RecordSet>();
  save->savedRun->sceneState->record->entries.Set("path", Json::Array({1, "two"}));
  // The list of commands holds different kinds of command. The dice offered belong to one kind, so
  // reading them back below shows that the loaded command has its concrete type again and not just
  // the shared fields.
  const auto draft = Command::Create(CommandType::EncounterNode, 3, "node");
  draft->SetDiceOffered({"Pebble"});
  save->savedRun->commands.Add(draft);
  // LoadSlot takes no argument and reads the slot named here, so this has to match the slot that
  // is saved.
  SaveManager::currentSlot = 2;
  SaveManager::SaveToSlot(save, 2);

  const auto loaded = SaveManager::LoadSlot();
  EXPECT_EQ(Archive::ToJson(loaded->savedRun), Archive::ToJson(save->savedRun));
  EXPECT_EQ(loaded->savedRun->commands.First().As<DiceOfferCommand>()->diceOffered.First(), "Pebble");
  EXPECT_EQ(loaded->GetProfileValue("mood"), "calm");
}

TEST_F(Saves, WhatAFileLacksKeepsItsDefault) {
  // Three ways to differ from a full file: a null where a value belongs leaves the default, an
  // unknown key is passed over, and a key that is absent, such as the run number, stays at 1.
  Files::Write(SaveManager::SlotPath(1), R"({"Wins": 4, "Hints": null, "Unheard": 1})");
  const auto save = SaveManager::LoadAllSlots()[0];
  EXPECT_EQ(save->wins, 4);
  EXPECT_EQ(save->runNumber, 1);
  EXPECT_TRUE(save->hints);
}

TEST_F(Saves, OfTwoKeysThatReadAsOneNumberTheLaterHolds) {
  // Both "2" and "02" read as the number 2. Entries are taken in the order of the text, so the 5
  // replaces the 3, and the "1" between them is left alone.
  Files::Write(SaveManager::SlotPath(1), R"({"WinsByLevel": {"2": 3, "1": 1, "02": 5}})");
  const auto save = SaveManager::LoadAllSlots()[0];
  EXPECT_EQ(save->winsByLevel.Get(2), 5);
  EXPECT_EQ(save->winsByLevel.Get(1), 1);
}

TEST(SettingsRecords, StartAtTheirDefaultsAndATextThatLacksAFieldKeepsIt) {
  const auto settings = New<SettingsData>();
  // Reads into an object that already exists, so fields the text does not name keep what the
  // constructor gave them. The stored option 1 is the value of kOptionOff, which is why the option
  // and the flag for VSync both end up off.
  Archive::FromJson(Json::Parse(R"({"MasterVolume": 0.5, "VSyncOn": false, "VSyncOption": 1})"), *settings);
  EXPECT_FLOAT_EQ(settings->masterVolume, 0.5f);
  EXPECT_FALSE(settings->vSyncOn);
  EXPECT_EQ(settings->vSyncOption, SettingsData::kOptionOff);
  EXPECT_FLOAT_EQ(settings->fieldOfView, 33.5f);
  EXPECT_EQ(settings->languageIndex, 0);
  for (float volume : {settings->musicVolume, settings->effectsVolume, settings->channel3Volume})
    EXPECT_FLOAT_EQ(volume, 1);
  EXPECT_EQ(settings->resolutionWidth + settings->resolutionHeight, 0);
  EXPECT_TRUE(settings->spareFlag && settings->screenEffectOn && settings->screenShakeOn);
  for (int option : {settings->fullScreenOption, settings->screenEffectOption, settings->screenShakeOption})
    EXPECT_EQ(option, SettingsData::kOptionOn);

  const auto options = New<GameOptions>();
  Archive::FromJson(Json::Parse(R"({"LastSlot": 2})"), *options);
  EXPECT_EQ(options->lastSlot, 2);
  EXPECT_TRUE(options->firstStart);
  EXPECT_FALSE(options->tutorialDone);
}

TEST_F(Saves, ADamagedSlotIsMovedAsideAndSparesTheOthers) {
  ExpectError("slot2");
  SaveWithWins(1, 10);
  SaveWithWins(3, 30);
  // Three kinds of damage: text that breaks off, valid JSON that is no object, and an object whose
  // list holds a null where a record belongs. Each one has to cost slot 2 alone, which then loads
  // as null.
  for (const char* damage : {"{\"Wins\": 2", "[]", "{\"RunHistory\": [null]}"}) {
    Files::Write(SaveManager::SlotPath(2), damage);
    const auto slots = SaveManager::LoadAllSlots();
    EXPECT_EQ(slots[0]->wins, 10);
    EXPECT_FALSE(slots[1]);
    EXPECT_EQ(slots[2]->slotNumber, 3);
  }
  // The second damaged text gets a numbered name and does not overwrite the first, so both can
  // still be recovered.
  EXPECT_EQ(Files::Read(SaveManager::SlotPath(2) + ".damaged"), "{\"Wins\": 2");
  EXPECT_EQ(Files::Read(SaveManager::SlotPath(2) + ".damaged2"), "[]");
}

TEST_F(Saves, AKillDuringASaveLeavesTheOldOrTheNewSlotWhole) {
  // Large enough that a write takes a while, so that the kill lands in the middle of some of them.
  const auto saveText = [](int wins) {
    const auto save = New<SaveData>(2);
    save->wins = wins;
    save->profile->Set("padding", std::string(4 << 20, 'x'));
    return Archive::ToJson(save).Dump();
  };
  const List<std::string> texts = {saveText(1), saveText(2)};
  // The parent stores the text with one win before any child runs. A slot with two wins can
  // therefore only come from a child that finished a write.
  Files::Write(SaveManager::SlotPath(2), texts[0]);
  int newer = 0;
  for (int attempt = 0; attempt < 12; ++attempt) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      // The child never leaves this loop, so it runs none of the checks and ends only by the kill.
      // It starts at 1 to write the text with two wins first, so one finished write is enough to
      // be noticed.
      for (int i = 1;; ++i) Files::Write(SaveManager::SlotPath(2), texts[i % 2]);
    }
    // The wait grows from 5 to 82 milliseconds over the twelve attempts, so that the kills fall at
    // different points of a write.
    std::this_thread::sleep_for(std::chrono::milliseconds(5 + 7 * attempt));
    kill(writer, SIGKILL);
    // Waits until the child is really gone. Otherwise it might still be replacing the file while
    // the parent reads it.
    waitpid(writer, nullptr, 0);
    const auto loaded = SaveManager::LoadAllSlots()[1];
    ASSERT_TRUE(loaded) << "attempt " << attempt;
    EXPECT_THAT(loaded->wins, testing::AnyOf(1, 2));
    // Compares the whole text, since a file could parse and hold a sensible win count and yet be a
    // mixture of both saves.
    EXPECT_THAT(Files::Read(SaveManager::SlotPath(2)), testing::AnyOfArray(texts));
    newer += loaded->wins == 2;
  }
  // Without this the case would also pass if every child died before its first write, as the text
  // stored at the start would still be whole.
  EXPECT_GT(newer, 0) << "the writer was killed before it ever saved";
}

TEST_F(Saves, TheErrorForADamagedSlotNamesTheWayToTheBadValue) {
  // The expected errors spell out the path from the root of the file, with list positions counted
  // from zero: the bad seed is in the second stream, hence Streams[1]. For the key "three" only
  // the path is pinned down, not the wording after it.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {R"({"SavedRun": {"Random": {"Streams": [{"Seed": 1}, {"Seed": []}]}}})",
       "SavedRun.Random.Streams[1].Seed: The JSON value [] is not a number"},
      {R"({"WinsByLevel": {"3": 1, "three": 2}})", "WinsByLevel.three: "},
  };
  for (const auto& [text, error] : cases) {
    ExpectError(error);
    Files::Write(SaveManager::SlotPath(1), text);
    EXPECT_FALSE(SaveManager::LoadAllSlots().First()) << text;
  }
}

TEST_F(Saves, ANumberTooLargeForItsFieldSetsTheSlotAside) {
  // The values lie just outside the range of a 32-bit int: 2147483648 is one above the largest and
  // -2147483649 one below the smallest. 4294967296 is 2 to the power of 32 and would turn into 0
  // if its upper bits were dropped; it is stored as text to show that converted values are checked
  // too. 1e10 is reported written out in full.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {R"({"RunNumber": 2147483648})", "RunNumber: The number 2147483648 does not fit a 32-bit field"},
      {R"({"Wins": 9223372036854775807})", "Wins: The number 9223372036854775807 does not fit"},
      {R"({"MetaPoints": -2147483649})", "MetaPoints: The number -2147483649 does not fit"},
      {R"({"WinsByLevel": {"0": "4294967296"}})", "WinsByLevel.0: The number 4294967296 does not fit"},
      {R"({"SavedRun": {"Random": {"Streams": [{"Seed": 1e10}]}}})",
       "SavedRun.Random.Streams[0].Seed: The number 10000000000 does not fit"},
  };
  const std::string path = SaveManager::SlotPath(1);
  for (const auto& [text, error] : cases) {
    ExpectError(error);
    Files::Write(path, text);
    EXPECT_FALSE(SaveManager::LoadAllSlots().First()) << text;
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_EQ(Files::Read(path + ".damaged"), text);
    // Frees the name for the next round. If the file stayed, the next damaged text would go to
    // .damaged2 and the check above would read the old one.
    Files::Delete(path + ".damaged");
  }
  Files::Write(path, R"({"RunNumber": 2147483647, "Wins": -2147483648})");
  const auto atTheEdges = SaveManager::LoadAllSlots().First();
  ASSERT_TRUE(atTheEdges);
  EXPECT_EQ(atTheEdges->runNumber, 2'147'483'647);
  // Written as a difference because C++ has no negative literals: 2147483648 does not fit an int,
  // so the compiler would give it a wider type before applying the minus.
  EXPECT_EQ(atTheEdges->wins, -2'147'483'647 - 1);
}

TEST_F(Saves, AHugeFileIsReadWhole) {
  constexpr int kKeys = 200'000;
  const auto save = New<SaveData>(1);
  for (int i = 0; i < kKeys; ++i) save->dieWinCounts->counts.Set(fmt::format("Die{}", i), i);
  SaveManager::SaveToSlot(save, 1);
  const auto loaded = SaveManager::LoadAllSlots().First();
  ASSERT_TRUE(loaded);
  // Compared inside EXPECT_TRUE, so that a failure does not print two documents of 200,000 entries
  // each.
  EXPECT_TRUE(Archive::ToJson(loaded->dieWinCounts) == Archive::ToJson(save->dieWinCounts));

  std::string settings = R"({"MusicVolume": 0.25)";
  // The one known setting stands first, followed by 200,000 unknown keys that the reader has to
  // get through without losing it.
  for (int i = 0; i < kKeys; ++i) settings += fmt::format(R"(, "Unknown{}": {})", i, i);
  Files::Write(SaveManager::FilePath(SaveManager::kSettingsFileName), settings + "}");
  EXPECT_EQ(SaveManager::LoadSettings()->musicVolume, 0.25f);
}

// Filled by HearWarning, which is registered as a plain function and so has no captured state to
// write to. The list lives on between cases, so each check clears it first.
std::vector<std::string> warnings;

// Keeps warnings only, so expected errors do not disturb the counts. The text is copied, as the
// view need not outlive the call.
void HearWarning(LogLevel level, std::string_view message) {
  if (level == LogLevel::Warning) warnings.emplace_back(message);
}

TEST_F(Saves, ASettingOutOfItsRangeGoesBackToItsDefaultWithOneWarning) {
  const std::string path = SaveManager::FilePath(SaveManager::kSettingsFileName);
  const auto defaults = New<SettingsData>();
  // A bad language index goes back to the language of the system and not to the 0 of a new
  // SettingsData, so the expected values have to be adjusted.
  defaults->languageIndex = SettingsData::SystemLanguageIndex();
  const Json expected = Archive::ToJson(*defaults);
  // JSON has no numbers for nan and infinity, so these are stored as text. The other rows are
  // numbers beyond either end of their range, apart from the false, which is no number at all.
  const struct {
    const char* key;
    const char* stored;
  } cases[] = {
      {"MasterVolume", R"("nan")"},   {"MusicVolume", R"("inf")"},
      {"EffectsVolume", R"("-inf")"}, {"Channel3Volume", "5.0"},
      {"MasterVolume", "-1.0"},       {"MusicVolume", "1e308"},
      {"FieldOfView", R"("nan")"},    {"FieldOfView", "0"},
      {"FieldOfView", "-1e30"},       {"FieldOfView", "false"},
      {"LanguageIndex", "99"},        {"LanguageIndex", "-1"},
      {"LanguageIndex", "6"},         {"LanguageIndex", "2147483647"},
  };
  const int listener = Log::AddListener(&HearWarning);
  for (const auto& [key, stored] : cases) {
    warnings.clear();
    // Doubled braces are how fmt writes a single one, so a row gives, for example,
    // {"Channel3Volume": 5.0, "ResolutionWidth": 1600}. The valid width beside the bad value shows
    // that only the bad field is reset.
    Files::Write(path, fmt::format(R"({{"{}": {}, "ResolutionWidth": 1600}})", key, stored));
    const auto settings = SaveManager::LoadSettings();
    EXPECT_EQ(Archive::ToJson(*settings)[key].Dump(), expected[key].Dump()) << key << " " << stored;
    EXPECT_EQ(settings->resolutionWidth, 1600);
    // A false where a number belongs is also said to be of another type.
    const std::size_t expectedWarnings = std::string_view(stored) == "false" ? 2 : 1;
    ASSERT_EQ(warnings.size(), expectedWarnings) << key << " " << stored;
    for (const std::string& warning : warnings) {
      EXPECT_THAT(warning, testing::AllOf(testing::HasSubstr(key), testing::HasSubstr(path)));
    }
    SaveManager::FinishPendingWrites();
    // The list is not cleared before this second load, so an unchanged count means that it was
    // silent. That holds only if the mended settings have reached the disk, hence the wait just
    // before.
    SaveManager::LoadSettings();
    EXPECT_EQ(warnings.size(), expectedWarnings) << "the mended settings were not written back";
  }

  warnings.clear();
  // The volumes sit exactly on the ends of their range, 0 and 1, which have to be accepted without
  // a warning.
  Files::Write(path, R"({"MasterVolume": 0, "MusicVolume": 1, "FieldOfView": 90, "LanguageIndex": 4})");
  const auto inRange = SaveManager::LoadSettings();
  Log::RemoveListener(listener);
  EXPECT_THAT(warnings, testing::IsEmpty());
  EXPECT_EQ(inRange->masterVolume, 0);
  EXPECT_EQ(inRange->musicVolume, 1);
  EXPECT_EQ(inRange->fieldOfView, 90);
  EXPECT_EQ(inRange->languageIndex, 4);
}

TEST_F(Saves, AFieldStoredAsAnotherTypeIsReadAsItCanBeWithOneWarningThatNamesIt) {
  const std::string path = SaveManager::SlotPath(1);
  // Each row holds one value of the wrong type that can still be converted or replaced by a
  // default, so the slot has to load. A null for the whole RunHistory belongs here, unlike a null
  // inside that list, which makes the slot damaged.
  const struct {
    const char* stored;
    const char* field;
  } cases[] = {
      {R"({"Wins": true})", "Wins"},
      {R"({"Name": 42})", "Name"},
      {R"({"Name": null})", "Name"},
      {R"({"RunNumber": "7"})", "RunNumber"},
      {R"({"MetaPoints": 2.5})", "MetaPoints"},
      {R"({"Tutorial": {"Completed": 1}})", "Tutorial.Completed"},
      {R"({"RunHistory": [{}, {"Won": "true"}]})", "RunHistory[1].Won"},
      {R"({"WinsByLevel": {"2": false}})", "WinsByLevel.2"},
      {R"({"RunHistory": null})", "RunHistory"},
  };
  const int listener = Log::AddListener(&HearWarning);
  for (const auto& [stored, field] : cases) {
    warnings.clear();
    Files::Write(path, stored);
    const auto save = SaveManager::LoadAllSlots()[0];
    ASSERT_TRUE(save) << stored;
    ASSERT_EQ(warnings.size(), 1) << stored;
    EXPECT_THAT(warnings.front(), testing::StartsWith(fmt::format("{} in {} holds ", field, path)));
  }
  // The file of the last row is still in place, so this reads the null list once more and finds it
  // empty.
  EXPECT_EQ(SaveManager::LoadAllSlots()[0]->runHistory.Count(), 0);
  Files::Write(path, R"({"Wins": true, "Name": 42, "Tutorial": {"Completed": 1}})");
  const auto save = SaveManager::LoadAllSlots()[0];
  EXPECT_EQ(save->wins, 1);
  EXPECT_EQ(save->name, "42");
  EXPECT_TRUE(save->tutorial->completed);

  std::string manyWrong = R"({"Name": "Many", "WinsByLevel": {)";
  // Stores 500 win counts as text. The comma goes before every entry but the first, and the two
  // braces added on writing close the map and the whole object.
  for (int level = 0; level < 500; ++level) manyWrong += fmt::format(R"({}"{}": "1")", level ? "," : "", level);
  Files::Write(path, manyWrong + "}}");
  warnings.clear();
  EXPECT_EQ(SaveManager::LoadAllSlots()[0]->winsByLevel.Get(499), 1);
  // Only the first kMostKept conversions get a line of their own. One last line gives the number
  // of the rest, which is 500 less that limit.
  EXPECT_EQ(warnings.size(), Archive::Conversions::kMostKept + 1) << "many of them are counted in one more line";
  EXPECT_THAT(warnings.back(),
              testing::HasSubstr(fmt::format("{} more fields in {}", 500 - Archive::Conversions::kMostKept, path)));

  warnings.clear();
  // The listener is still on. Run records are put both in the history and as the saved run, so
  // that their fields are covered as well when the game reads its own output.
  const auto played = New<SaveData>(1);
  played->name = "As written";
  played->runHistory.Add(New<RunRecord>());
  played->savedRun = New<RunRecord>();
  SaveManager::SaveToSlot(played, 1);
  SaveManager::SaveSettings(New<SettingsData>());
  SaveManager::SaveGameOptions(New<GameOptions>());
  EXPECT_EQ(SaveManager::LoadAllSlots()[0]->name, "As written");
  SaveManager::LoadSettings();
  SaveManager::LoadGameOptions();
  Log::RemoveListener(listener);
  EXPECT_THAT(warnings, testing::IsEmpty()) << "what the game writes is read without a word";
}

TEST_F(Saves, SettingsThatCannotBeReadAreKeptBesideTheDefaults) {
  const std::string path = SaveManager::FilePath(SaveManager::kSettingsFileName);
  SaveManager::LoadSettings();
  SaveManager::FinishPendingWrites();
  EXPECT_FALSE(Files::Exists(path + ".damaged")) << "absent settings are nothing to keep";

  // One text breaks off inside a key, the other has an opening brace where the closing one
  // belongs. The 0.25 in front is intact in both, yet it is not rescued: the volume goes back to
  // its default.
  const std::string cut = R"({"MasterVolume": 0.25, "FieldOf)";
  const std::string flipped = R"({"MasterVolume": 0.25{)";
  for (const std::string& damaged : {cut, flipped}) {
    Files::Write(path, damaged);
    EXPECT_EQ(SaveManager::LoadSettings()->masterVolume, SettingsData::kFullVolume);
    // Loading writes the defaults back. Waiting here keeps that write from landing on top of the
    // next damaged text.
    SaveManager::FinishPendingWrites();
  }
  EXPECT_EQ(Files::Read(path + ".damaged"), cut);
  EXPECT_EQ(Files::Read(path + ".damaged2"), flipped);
  EXPECT_TRUE(Json::TryParse(Files::Read(path)));
}

TEST_F(Saves, OptionsThatCannotBeReadAreKeptBesideOnceAndLeftAsTheyWere) {
  const std::string path = SaveManager::FilePath(SaveManager::kOptionsFileName);
  EXPECT_TRUE(SaveManager::LoadGameOptions()->firstStart);
  EXPECT_FALSE(Files::Exists(path + ".damaged")) << "absent options are nothing to keep";

  const std::string cut = R"({"FirstStart":false,"Tut)";
  const std::string flipped = R"({"FirstStart":false,"TutorialDone":tr{e})";
  // The same damage comes twice in a row and is kept once, so the flipped text gets the second
  // name and not a third. Unlike the settings, the options are not written back when they are
  // read, so the damaged file also stays in place.
  for (const std::string& damaged : {cut, cut, flipped}) {
    Files::Write(path, damaged);
    const auto options = SaveManager::LoadGameOptions();
    EXPECT_TRUE(options->firstStart && !options->tutorialDone && options->lastSlot == 0);
    SaveManager::FinishPendingWrites();
    EXPECT_EQ(Files::Read(path), damaged) << "nothing writes the options as they are read";
  }
  EXPECT_EQ(Files::Read(path + ".damaged"), cut);
  EXPECT_EQ(Files::Read(path + ".damaged2"), flipped) << "the same damage read again is kept once";
  EXPECT_FALSE(Files::Exists(path + ".damaged3"));
}

TEST_F(Saves, ASnapshotNeverReplacesALaterSave) {
  const auto game = GameManager::Instance();
  game->loadingOverlay = GameObject::Create("Overlay");
  game->currentSave = New<SaveData>(1);
  SaveManager::currentSlot = 1;
  // The snapshot is taken while the run is still there, then the run is cleared and saved with no
  // frame in between. If the snapshot reached the slot after the later save, the finished run
  // would come back to life.
  SaveManager::SaveRunSnapshot();
  SaveManager::ClearSavedRun();
  SaveManager::Save();
  EXPECT_TRUE(game->loadingOverlay->ActiveSelf());
  // Gives the overlay that the save switched on a few frames to go away again.
  RunFrames(3);
  EXPECT_FALSE(game->loadingOverlay->ActiveSelf());
  EXPECT_FALSE(SaveManager::LoadSlot()->savedRun);
  EXPECT_TRUE(Json::Parse(Files::Read(SaveManager::FilePath(SaveManager::kRunFileName))).Has("$type"));
}

TEST_F(Saves, DraftsThatAKillLeftAreNeverReadAndGoAtTheStart) {
  SaveWithWins(1, 3);
  SaveManager::FinishPendingWrites();
  // Named as a write of another process names its draft.
  const auto draftOf = [](const std::string& path) { return path + ".4242-7" + std::string(Files::kDraftEnding); };
  // A whole draft of a later save, an empty one of a slot never written, and a partial one.
  Files::Write(draftOf(SaveManager::SlotPath(1)), R"({"Wins": 9})");
  Files::Write(draftOf(SaveManager::SlotPath(2)), "");
  Files::Write(draftOf(SaveManager::FilePath(SaveManager::kSettingsFileName)), R"({"MasterVolu)");
  // The draft for slot 1 is whole and newer, yet the load has to give 3 wins and not 9. Slot 2 has
  // nothing but a draft and counts as never written.
  const auto slots = SaveManager::LoadAllSlots();
  EXPECT_EQ(slots[0]->wins, 3);
  EXPECT_FALSE(slots[1]);

  // The game starts again, and its manager wakes.
  ResetEngine();
  GameDataRoot::Instance()->LoadAll();
  GameManager::Instance();
  EXPECT_THAT(Files::ListFiles(SaveManager::FolderPath()).Map(Files::NameOf), testing::ElementsAre("slot1.json"));
  EXPECT_EQ(SaveManager::LoadAllSlots()[0]->wins, 3);
}

TEST_F(Saves, TheStartRemovesDraftsOfEveryFormAndNoFileOfThePlayers) {
  SaveWithWins(1, 3);
  SaveManager::FinishPendingWrites();
  // A draft as earlier versions of the game named it, and a file that a player put there.
  Files::Write(SaveManager::SlotPath(2) + std::string(Files::kDraftEnding), "{}");
  // Has to survive the start although the game did not write it, so the clean-up may not simply
  // remove every file it does not know.
  const std::string playersOwn = Files::Combine(SaveManager::FolderPath(), "notes.tmp");
  Files::Write(playersOwn, "the boss at the fourth planet");

  ResetEngine();
  GameDataRoot::Instance()->LoadAll();
  GameManager::Instance();
  EXPECT_THAT(Files::ListFiles(SaveManager::FolderPath()).Map(Files::NameOf),
              testing::ElementsAre("notes.tmp", "slot1.json"));
}

TEST_F(Saves, ASaveThatCouldNotBeWrittenIsReadAsItWasMeantAndToldOnce) {
  ExpectError("Could not save");
  SaveWithWins(1, 1);
  SaveManager::FinishPendingWrites();
  const std::string stored = Files::Read(SaveManager::SlotPath(1));
  // Its draft cannot be written whole, as on a full disk.
  std::optional<FileSizeLimit> diskFull;
  // Half the size of a stored save is too little for any save written here, so each write fails
  // partway through its draft.
  const auto block = [&] { diskFull.emplace(stored.size() / 2); };
  block();
  SaveWithWins(1, 2);
  SaveWithWins(1, 3);
  // Both saves failed, so the 3 can only come from what SaveManager remembers. The file still
  // holds the save with 1 win.
  EXPECT_EQ(SaveManager::LoadAllSlots()[0]->wins, 3);
  EXPECT_TRUE(Files::Read(SaveManager::SlotPath(1)) == stored) << "the last save that was written stands";
  EXPECT_TRUE(SaveManager::TakeFailedSave());
  EXPECT_FALSE(SaveManager::TakeFailedSave()) << "the player is told once, not at every save";

  diskFull.reset();
  SaveWithWins(1, 4);
  EXPECT_EQ(SaveManager::LoadAllSlots()[0]->wins, 4);
  block();
  SaveWithWins(1, 5);
  SaveManager::FinishPendingWrites();
  EXPECT_TRUE(SaveManager::TakeFailedSave()) << "a failure after a save that went well is told again";
  SaveManager::DeleteSlot(1);
  EXPECT_FALSE(SaveManager::LoadAllSlots()[0]) << "a deleted slot forgets what it could not write";

  // The limit set before the deletion is still in force, so this save too exists only in memory.
  SaveWithWins(1, 6);
  EXPECT_EQ(SaveManager::LoadAllSlots()[0]->wins, 6);
  const auto other = New<SaveData>(1);
  other->wins = 7;
  diskFull.reset();
  // Written past SaveManager, as another program would do it. The remembered save with 6 wins has
  // to give way to the 7 found on disk.
  Files::Write(SaveManager::SlotPath(1), Archive::ToJson(other).Dump());
  EXPECT_EQ(SaveManager::LoadAllSlots()[0]->wins, 7) << "what another copy of the game wrote since is newer";
}

TEST_F(Saves, ASlotIsWrittenOnlyWhenWhatItHoldsHasChanged) {
  const std::string path = SaveManager::SlotPath(1);
  const auto save = New<SaveData>(1);
  SaveManager::SaveToSlot(save, 1);
  SaveManager::FinishPendingWrites();
  // Taken after the pending write is done, so that any later change of the time means another
  // write.
  const auto writtenAt = Files::LastChanged(path);

  const auto unchanged = [&](std::string_view how) {
    SaveManager::FinishPendingWrites();
    EXPECT_EQ(Files::LastChanged(path), writtenAt) << how;
  };
  SaveManager::SaveToSlot(save, 1);
  unchanged("saved again as it is");
  const auto loaded = SaveManager::LoadAllSlots()[0];
  SaveManager::SaveToSlot(loaded, 1);
  unchanged("read and saved again");
  // The time of saving is part of what a slot holds. It has to stay as it was when nothing else
  // changed, or every save would count as a change.
  EXPECT_EQ(loaded->lastSaved, save->lastSaved);

  loaded->wins = 2;
  SaveManager::SaveToSlot(loaded, 1);
  SaveManager::SaveToSlot(loaded, 1);
  SaveManager::FinishPendingWrites();
  EXPECT_NE(Files::LastChanged(path), writtenAt);
  EXPECT_EQ(SaveManager::LoadAllSlots()[0]->wins, 2);

  // The record equals what the game last wrote, but the file no longer does. Comparing with the
  // remembered text alone would skip the write and leave the slot damaged.
  Files::Write(path, "[]");
  SaveManager::SaveToSlot(loaded, 1);
  SaveManager::FinishPendingWrites();
  EXPECT_EQ(Archive::ToJson(SaveManager::LoadAllSlots()[0]).Dump(), Archive::ToJson(loaded).Dump())
      << "a file that was changed on the disk since is written again";
}

/// Puts another save in the slot's place as a copy that keeps its times does, with the time of the file it replaces.
void ReplaceKeepingTheTime(const std::string& path, int wins) {
  const auto other = New<SaveData>(1);
  other->wins = wins;
  const std::string copy = path + ".copy";
  Files::Write(copy, Archive::ToJson(other).Dump());
  // Copies the time before the move, while the file to be replaced still exists to be asked for
  // it.
  std::filesystem::last_write_time(copy, std::filesystem::last_write_time(path));
  Files::Move(copy, path);
}

TEST_F(Saves, AFileReplacedOnTheDiskWithTheOldTimeIsStillTakenForAnother) {
  ExpectError("Could not save");
  const std::string path = SaveManager::SlotPath(1);
  SaveWithWins(1, 5);
  const auto loaded = SaveManager::LoadAllSlots()[0];
  // The file now holds 9 wins under the old time. The record saved next is unchanged, so a check
  // that went by the time alone would skip the write and the 9 would remain.
  ReplaceKeepingTheTime(path, 9);
  SaveManager::SaveToSlot(loaded, 1);
  EXPECT_EQ(SaveManager::LoadAllSlots()[0]->wins, 5) << "the game wrote its save again, in place of the other";

  {
    const FileSizeLimit diskFull(Files::Read(path).size() / 2);
    SaveWithWins(1, 6);
    // Waits inside the block, so that the write is tried and fails while the limit still holds.
    SaveManager::FinishPendingWrites();
  }
  (void)SaveManager::TakeFailedSave();
  ReplaceKeepingTheTime(path, 7);
  EXPECT_EQ(SaveManager::LoadAllSlots()[0]->wins, 7) << "what was put there since is newer than the unwritten save";
}

TEST_F(Saves, AFreshSaveForASlotWithNoFileIsNamedForThatSlot) {
  for (const int slot : {1, 2, 3}) {
    SaveManager::currentSlot = slot;
    // LoadSlot hands out a new save where there is no file, whereas LoadAllSlots gives null for
    // such a slot.
    EXPECT_EQ(SaveManager::LoadSlot()->name, fmt::format("Slot {}", slot));
  }
}

TEST_F(Saves, NothingIsSavedOutsideTheThreeSlots) {
  // Tries both ways in: first SaveToSlot with numbers below and above the valid ones, then Save
  // with the current slot set to 0. The folder has to stay empty.
  for (const int slot : {0, -1, SaveManager::kSlotCount + 1}) SaveWithWins(slot, 1);
  SaveManager::currentSlot = 0;
  GameManager::Instance()->currentSave = New<SaveData>(0);
  SaveManager::Save();
  SaveManager::FinishPendingWrites();
  EXPECT_TRUE(Files::ListFiles(SaveManager::FolderPath()).IsEmpty());
}

TEST_F(Saves, ErasingWaitsForPendingWritesAndKeepsOnlyTheSettings) {
  const std::string testFolder = Files::DataFolder();
  Files::SetDataFolder(Files::Combine(testFolder, "my settings"));
  SaveManager::LoadSettings();
  Files::Write(SaveManager::FilePath(SaveManager::kSettingsFileName) + std::string(Files::kDraftEnding), "{");
  // Deliberately not waited for. If erasing did not wait for this write, the slot could appear
  // after its deletion, and the wait that follows the erasing would bring that to light.
  SaveWithWins(1, 1);
  SaveManager::SaveGameOptions(New<GameOptions>());
  SaveManager::DeleteFilesExceptSettings();
  SaveManager::FinishPendingWrites();
  EXPECT_THAT(Files::ListFiles(SaveManager::FolderPath()).Map(Files::NameOf), testing::ElementsAre("settings.json"));
}

TEST_F(Saves, AFolderThatCannotBeWrittenIsLoggedAndTheGameGoesOn) {
  ExpectError("Could not save");
  // With a plain file under the folder's name, nothing can be created beneath it, so every write
  // fails.
  Files::Write(SaveManager::FolderPath(), "a file in the folder's place");
  SaveWithWins(1, 1);
  EXPECT_EQ(SaveManager::LoadSlot()->wins, 0);
  EXPECT_EQ(SaveManager::LoadSettings()->masterVolume, 1);
}

TEST(DisplaySettings, OffersDistinctSizesAndKeepsAChangeThroughAnImmediateQuit) {
  // Of these five, 1280 by 1024 is the one that is not 16:9 and is left out, and the two entries
  // of 1920 by 1080 become one. The rest are expected from the largest down, so index 1 below
  // means 1600 by 900.
  Screen::ReportResolutions({{1280, 720}, {1280, 1024}, {1600, 900}, {1920, 1080}, {1920, 1080, 144}});
  BuildAudioManager();
  const auto display = DisplaySettings::Instance();
  display->Apply();
  EXPECT_EQ(display->resolutions, (List<Resolution>{{1920, 1080}, {1600, 900}, {1280, 720}}));
  EXPECT_TRUE(Screen::IsFullScreen());
  display->SetResolution(1);
  display->SetMusicVolume(0.25f);
  display->SetScreenShake(SettingsData::kOptionOff);
  display->SaveSettings();
  // Resets straight after saving, with no wait for pending writes, so the change must not get lost
  // in between.
  ResetEngine();

  const auto stored = SaveManager::LoadSettings();
  EXPECT_EQ(stored->resolutionWidth, 1600);
  EXPECT_EQ(stored->musicVolume, 0.25f);
  EXPECT_FALSE(stored->screenShakeOn);
}

}  // namespace

}  // namespace pebblor
