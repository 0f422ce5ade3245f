// pebblor-save-kills: a child process saves the three slots, the settings and the options over and over through the
// game's own save path, and is killed at a random moment. Then every slot must load, as the save that was last
// written whole or as one that was on its way. With --full-disk the child's writes fail past a random size.
//
// On its way each child also ends a first play as the game does: it writes a slot whose tutorial is done, and then the
// options that say so. Half of the kills fall right between the two. After each kill the game starts to its menu,
// which must offer the save slots once a slot has its tutorial behind it, and must leave no draft of a write behind.
//
// Each child first takes the data folder as the game does. With --copies 2 two children start on the one folder at
// nearly the same moment, as from two shortcuts: one must save, and the other must say why it does not and leave the
// folder alone. Both are killed, and the folder must open again at once.
//
// With --run-ends each child ends a real run, as its last fight would, and is killed at one of the writes that follow
// or at a random moment soon after. The slot must then hold the run either as it stood before its end, still to be
// continued and not yet credited, or ended and filed with all that it earned the profile: never an ended run that
// earned nothing, nor a run to continue that has been credited already.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/folder_lock.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/frame.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/fonts.h"
#include "runlogic/data/game_data_root.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/scene_change/scene_names.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/map/view/run_map_view.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/game_options.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/save/sections/content_unlocks.h"
#include "runlogic/save/sections/die_records.h"
#include "runlogic/save/settings_data.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/inspect/inspect_panels.h"
#include "runlogic/ui/screens/inspect/inspect_screen.h"
#include "runlogic/ui/screens/map/run_map_screen.h"
#include "runlogic/ui/screens/title/main_menu.h"
#include "runlogic/ui/screens/title/menu_row.h"
#include "runlogic/ui/screens/title/title_navigator.h"
#include "scenes/scenes.h"
#include "scenes/theme.h"
#include "support/command_line.h"

namespace pebblor {
namespace {

/// The child keeps saves of this many sizes at hand, from none to this many past runs.
constexpr int kSaveSizes = 5;
constexpr int kPastRunsPerSize = 3;
/// The kill comes after up to so many saves have begun, and then within this long.
constexpr int kMostSavesBeforeKill = 6;
/// One start in so many has options that name no slot.
constexpr int kOptionsWithoutASlot = 3;
constexpr std::chrono::microseconds kKillWindow{15'000};
/// With --full-disk, a file may grow to at most this many bytes, drawn for each child.
constexpr rlim_t kLargestFileAllowed = 120'000;
/// The game shows its menu within so many frames of its start.
constexpr int kMostMenuFrames = 1200;
constexpr std::string_view kFirstPlayEnded = "played";
constexpr std::string_view kRefused = "refused";
/// The second child starts within this long of the first.
constexpr std::chrono::microseconds kSecondCopyWindow{20'000};
/// With two children, the kill waits for the one that has no folder to say so, but no longer than so many saves past
/// the kill's own count.
constexpr int kSavesAwaitingARefusal = 20;
/// Each child numbers its saves from a range of its own.
constexpr int kGenerationsPerCopy = 1'000'000;
/// The game's exit code for a folder in use.
constexpr int kFolderInUse = 3;

constexpr const char* kUsage = R"(Usage: pebblor-save-kills [options]
Saves over and over in a child process, kills it at a random moment, and loads every slot afterwards.

  --kills N        how many times to kill the child (default 20)
  --copies N       start so many children at once on the one folder, 1 or 2 (default 1)
  --seed N         the seed of the moments and of what is saved (default 1)
  --full-disk      let the child's files grow only to a random size, so that some writes fail
  --run-ends       have each child end a run, and kill it at a write that follows or soon after
  --folder DIR     save there rather than in a new temporary folder, such as on a small file system
  --help           show this

Prints each slot that failed, and a summary last. Exits with 1 if a slot did not load or lost its last save, if the
menu hid the save slots once a slot had its tutorial done, or if a draft or a slot 0 was left after the game had
started; with two children, also if both saved, if the one that did not save failed to say why, or if the folder
stayed locked after the kill; with --run-ends, if the slot kept an ended run without its credit, or a run to
continue with the credit of its end.
)";

struct Arguments {
  int kills = 20;
  int copies = 1;
  std::uint64_t seed = 1;
  bool fullDisk = false;
  bool runEnds = false;
  std::string folder;
  bool showHelp = false;
};

Arguments Parse(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    const auto value = [&] { return OptionValue(argc, argv, i); };
    if (option == "--kills" || option == "--seed") {
      const auto number = TryParseInt(value());
      if (!number || *number < 0) throw std::runtime_error(option + " needs a number");
      if (option == "--kills") arguments.kills = *number;
      if (option == "--seed") arguments.seed = static_cast<std::uint64_t>(*number);
    } else if (option == "--copies") {
      const auto number = TryParseInt(value());
      if (!number || *number < 1 || *number > 2) throw std::runtime_error("--copies needs 1 or 2");
      arguments.copies = *number;
    } else if (option == "--full-disk") {
      arguments.fullDisk = true;
    } else if (option == "--run-ends") {
      arguments.runEnds = true;
    } else if (option == "--folder") {
      arguments.folder = value();
    } else if (option == "--help") {
      arguments.showHelp = true;
    } else {
      throw std::runtime_error("unknown option " + option);
    }
  }
  return arguments;
}

std::mutex heardMutex;
List<std::string> heardProblems;

void Listen(LogLevel level, std::string_view message) {
  if (level < LogLevel::Warning) return;
  const std::scoped_lock lock(heardMutex);
  heardProblems.Add(std::string(message));
}

List<std::string> TakeHeard() {
  const std::scoped_lock lock(heardMutex);
  return std::exchange(heardProblems, {});
}

/// The sample save with so many past runs; its win count tells its generation.
Ref<SaveData> MakeSave(const Json& sample, int pastRuns) {
  const auto save = New<SaveData>(1);
  Archive::FromJson(sample, *save);
  for (; pastRuns > 0; --pastRuns) {
    const auto past = New<RunRecord>();
    Archive::FromJson(Archive::ToJson(save->savedRun), *past);
    save->runHistory.Add(past);
  }
  return save;
}

Ref<SaveData> Stamped(Ref<SaveData> save, int slot, int generation) {
  save->slotNumber = slot;
  save->wins = generation;
  return save;
}

/// What a child tells the parent, one line a message after the child's number: a save begun, and a save ended, well
/// or not; or that it has no folder.
void Tell(int pipe, int copy, std::string_view line) {
  const std::string text = fmt::format("{} {}\n", copy, line);
  if (write(pipe, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(EXIT_FAILURE);
}

/// Where a child ends the first play: at which of its saves, and in which slot.
struct FirstPlay {
  int slot = 1;
  int atSave = 0;
};

/// As the game ends its first play: the slot with its tutorial done is written whole, and only then the options.
void EndFirstPlay(int pipe, int copy, Ref<GameOptions> options) {
  SaveManager::FinishPendingWrites();
  Tell(pipe, copy, kFirstPlayEnded);
  options->tutorialDone = true;
  SaveManager::SaveGameOptions(options);
}

/// The child's loop, which never ends by itself. Saves follow each other within a frame or two, so that writes of one
/// file overlap as they do in the game.
[[noreturn]] void SaveForever(int pipe, int copy, const Json& sample, int firstGeneration, std::uint64_t seed,
                              FirstPlay firstPlay) {
  std::mt19937_64 random(seed);
  List<Ref<SaveData>> sizes;
  for (int size = 0; size < kSaveSizes; ++size) sizes.Add(MakeSave(sample, size * kPastRunsPerSize));
  const auto options = New<GameOptions>();
  options->lastSlot = firstPlay.slot;
  for (int generation = firstGeneration, count = 0;; ++generation, ++count) {
    const bool endsFirstPlay = count == firstPlay.atSave;
    const int slot = endsFirstPlay ? firstPlay.slot : 1 + static_cast<int>(random() % SaveManager::kSlotCount);
    const auto save = Stamped(sizes[static_cast<int>(random() % kSaveSizes)], slot, generation);
    save->tutorial->completed = count >= firstPlay.atSave && slot == firstPlay.slot;
    Tell(pipe, copy, fmt::format("start {} {}", slot, generation));
    SaveManager::SaveToSlot(save, slot);
    if (endsFirstPlay) EndFirstPlay(pipe, copy, options);
    if (random() % 4 == 0) {
      const auto settings = New<SettingsData>();
      settings->masterVolume = static_cast<float>(generation % 100) / 100;
      SaveManager::SaveSettings(settings);
      options->lastSlot = slot;
      SaveManager::SaveGameOptions(options);
    }
    for (auto frames = random() % 3; frames > 0; --frames) RunFrame();
    if (random() % 2 == 0) continue;
    SaveManager::FinishPendingWrites();
    const bool failed = TakeHeard().Any([](const std::string& message) { return Contains(message, "Could not save"); });
    // The parent needs not know which file failed: it only stops counting these saves as written whole.
    Tell(pipe, copy, fmt::format("{} {}", failed ? "unsure" : "done", generation));
  }
}

/// A child starts as the game does: it takes the data folder before anything else, or says why it leaves it alone and
/// ends.
[[noreturn]] void StartAsTheGame(int pipe, int copy, const Json& sample, int firstGeneration, std::uint64_t seed,
                                 FirstPlay firstPlay) {
  const FolderLock lock = FolderLock::Take(Files::DataFolder());
  if (lock.GetState() == FolderLock::State::InUse) {
    Tell(pipe, copy, fmt::format("{} {}", kRefused, FolderLock::InUseText("Pebblor", Files::DataFolder())));
    _exit(kFolderInUse);
  }
  SaveForever(pipe, copy, sample, firstGeneration, seed, firstPlay);
}

/// What the parent knows of each slot from the child's messages.
struct SlotHistory {
  int lastWhole = 0;
  std::set<int> begun;
};

struct Tally {
  int kills = 0;
  int savesBegun = 0;
  int unreadable = 0;
  int lost = 0;
  int old = 0;
  int fresh = 0;
  int draftsLeft = 0;
  int failedBatches = 0;
  int firstPlaysEnded = 0;
  int optionsBehind = 0;
  int slotsHidden = 0;
  int draftsAfterStart = 0;
  int slotZeroWritten = 0;
  int secondCopies = 0;
  int refusedInWords = 0;
  /// Pairs in which both children saved, or the one that did not refused in other words or with another code.
  int notRefused = 0;
  int lockedAfterKill = 0;
};

/// Applies the child's messages: a generation is whole once a later "done" has come, and unsure if the writes around
/// it failed.
void Learn(const std::string& messages, std::map<int, SlotHistory>& slots, std::map<int, int>& slotOf, Tally& tally) {
  std::map<int, List<int>> pendingOf;
  for (const std::string& line : Split(messages, '\n', EmptyPieces::Drop)) {
    const List<std::string> words = Split(line, ' ');
    List<int>& pending = pendingOf[ParseInt(words.First())];
    const std::string& kind = words[1];
    if (kind == "start") {
      const int slot = ParseInt(words[2]);
      const int generation = ParseInt(words[3]);
      slotOf[generation] = slot;
      slots[slot].begun.insert(generation);
      pending.Add(generation);
      ++tally.savesBegun;
      continue;
    }
    if (kind != "done" && kind != "unsure") continue;
    const bool whole = kind == "done";
    tally.failedBatches += !whole;
    for (const int generation : pending) {
      SlotHistory& slot = slots[slotOf[generation]];
      if (whole) slot.lastWhole = std::max(slot.lastWhole, generation);
    }
    pending.Clear();
  }
}

/// The words after each child's number on the lines of this kind.
List<std::string> LinesOf(const std::string& messages, std::string_view kind) {
  List<std::string> found;
  for (const std::string& line : Split(messages, '\n', EmptyPieces::Drop)) {
    const size_t afterCopy = line.find(' ') + 1;
    if (std::string_view(line).substr(afterCopy).starts_with(kind)) found.Add(line.substr(afterCopy + kind.size()));
  }
  return found;
}

std::string ReadAll(int pipe) {
  std::string text;
  char buffer[4096];
  for (ssize_t count; (count = read(pipe, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(count));
  return text;
}

/// Waits for so many of the children's messages that begin a save, so that the kill falls while one saves and not
/// while it starts; or, aimed at the first play, for the message that its slot has been written. With two children it
/// also waits for the one that has no folder to say so, for a while.
std::string ReadSaveStarts(int pipe, int count, bool untilFirstPlayEnds, int copies) {
  std::string text;
  size_t lineStart = 0;
  int starts = 0;
  bool firstPlayEnded = false;
  bool refused = copies == 1;
  const auto enough = [&] {
    const bool saving = untilFirstPlayEnds ? firstPlayEnded : starts >= count;
    return saving && (refused || starts >= count + kSavesAwaitingARefusal);
  };
  for (char character = 0; !enough() && read(pipe, &character, 1) == 1;) {
    text += character;
    if (character != '\n') continue;
    std::string_view line = std::string_view(text).substr(lineStart);
    line.remove_prefix(line.find(' ') + 1);
    firstPlayEnded = firstPlayEnded || line.starts_with(kFirstPlayEnded);
    starts += line.starts_with("start");
    refused = refused || line.starts_with(kRefused);
    lineStart = text.size();
  }
  return text;
}

/// Loads the slots as the game does, and holds each to what the child last wrote whole. Returns whether a slot has
/// its tutorial done.
bool CheckSlots(std::map<int, SlotHistory>& slots, Tally& tally, int kill) {
  (void)TakeHeard();
  const List<Ref<SaveData>> loaded = SaveManager::LoadAllSlots();
  (void)SaveManager::LoadSettings();
  (void)SaveManager::LoadGameOptions();
  for (const std::string& problem : TakeHeard()) {
    fmt::print("kill {}: {}\n", kill, problem);
    ++tally.unreadable;
  }
  bool played = false;
  for (int slot = 1; slot <= SaveManager::kSlotCount; ++slot) {
    const SlotHistory& history = slots[slot];
    const Ref<SaveData>& save = loaded[slot - 1];
    played = played || (save && save->tutorial->completed);
    if (!save) {
      fmt::print("kill {}: slot {} does not load\n", kill, slot);
      ++tally.unreadable;
      continue;
    }
    const int generation = save->wins;
    const bool later = generation > history.lastWhole && history.begun.contains(generation);
    if (generation != history.lastWhole && !later) {
      fmt::print("kill {}: slot {} holds save {}, but {} was written whole\n", kill, slot, generation,
                 history.lastWhole);
      ++tally.lost;
      continue;
    }
    ++(later ? tally.fresh : tally.old);
    // What is on the disk now is the slot's last whole save.
    slots[slot].lastWhole = generation;
    std::erase_if(slots[slot].begun, [&](int begun) { return begun <= generation; });
  }
  return played;
}

/// One child is to refuse the folder in the game's words, with the game's exit code, and to save nothing.
void CheckRefusal(const std::string& messages, const List<int>& statuses, Tally& tally, int kill) {
  const List<std::string> refusals = LinesOf(messages, kRefused);
  const int refusedWithTheCode =
      statuses.Where([](int status) { return WIFEXITED(status) && WEXITSTATUS(status) == kFolderInUse; }).Count();
  const std::string words = fmt::format("already running with the data folder {};", Files::DataFolder());
  ++tally.secondCopies;
  if (refusals.Count() == 1 && refusedWithTheCode == 1 && Contains(refusals.First(), words)) {
    ++tally.refusedInWords;
    return;
  }
  fmt::print("kill {}: {} children refused the folder, {} with the game's code, in the words{}\n", kill,
             refusals.Count(), refusedWithTheCode, refusals.IsEmpty() ? std::string(" (none)") : refusals.First());
  ++tally.notRefused;
}

/// A folder whose owners were killed is free at once: the system has let go of their lock.
void TakeTheFolderBack(FolderLock& lock, Tally& tally, int kill) {
  lock = FolderLock::Take(Files::DataFolder());
  if (lock.GetState() == FolderLock::State::Held) return;
  fmt::print("kill {}: the folder is still locked after its owner was killed\n", kill);
  ++tally.lockedAfterKill;
}

int CountDrafts() { return Files::ListFiles(SaveManager::FolderPath()).Where(Files::IsDraft).Count(); }

bool MenuShown() {
  const auto navigator = FindObjectOfType<TitleNavigator>();
  return navigator && navigator->CurrentScreen() == navigator->mainMenu;
}

bool MenuOffersSlots() {
  return FindObjectOfType<MainMenu>()->modeRows.Any([](const Ref<MenuRowButton>& row) {
    return row->GetGameObject()->ActiveInHierarchy() && row->button->label->key == MainMenu::kSaveSlotsKey;
  });
}

/// Starts the game to its menu on what the kill left, as the player would.
void CheckMenu(bool played, Tally& tally, int kill) {
  SaveManager::FinishPendingWrites();
  tally.optionsBehind += played && !SaveManager::LoadGameOptions()->tutorialDone;
  // The managers that the saves in this process made go, so that the game starts as a new process would; it loads
  // the tables itself.
  ResetEngine();
  RegisterScenes();
  LoadFirstScene(scene_names::kMainMenu);
  for (int frame = 0; frame < kMostMenuFrames && !MenuShown(); ++frame) RunFrame();
  // The menu's own writes end before the drafts are counted.
  SaveManager::FinishPendingWrites();
  if (!MenuShown()) {
    fmt::print("kill {}: the game did not show its menu\n", kill);
    ++tally.slotsHidden;
  } else if (played && !MenuOffersSlots()) {
    fmt::print("kill {}: a slot has its tutorial done, but the menu does not offer the save slots\n", kill);
    ++tally.slotsHidden;
  }
  if (const int drafts = CountDrafts(); drafts > 0) {
    fmt::print("kill {}: {} drafts are left after the game has started\n", kill, drafts);
    ++tally.draftsAfterStart;
  }
  if (Files::Exists(SaveManager::SlotPath(0))) {
    fmt::print("kill {}: the start wrote a slot 0, which no menu lists\n", kill);
    ++tally.slotZeroWritten;
    Files::Delete(SaveManager::SlotPath(0));
  }
  // The next child saves in the game as it stands at its menu.
  (void)TakeHeard();
}

/// Before each child the slots have their first play still ahead, and the options say so, as during a first play.
/// Options that know no slot are those of a start that found none chosen, or lost its options.
void StartFirstPlay(int slot, bool optionsKnowTheSlot) {
  for (const Ref<SaveData>& save : SaveManager::LoadAllSlots()) {
    if (!save || !save->tutorial->completed) continue;
    save->tutorial->completed = false;
    SaveManager::SaveToSlot(save, save->slotNumber);
  }
  const auto options = New<GameOptions>();
  options->lastSlot = optionsKnowTheSlot ? slot : 0;
  SaveManager::SaveGameOptions(options);
  SaveManager::FinishPendingWrites();
}

/// Starts a child that saves over and over in the game's folder, as copy number `copy`.
pid_t StartChild(const Arguments& arguments, const Json& sample, int copy, int firstGeneration, std::uint64_t seed,
                 FirstPlay firstPlay, rlim_t fileLimit, const int ends[2]) {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error(fmt::format("cannot fork: {}", std::strerror(errno)));
  if (child != 0) return child;
  close(ends[0]);
  if (arguments.fullDisk) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{fileLimit, fileLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  StartAsTheGame(ends[1], copy, sample, firstGeneration, seed, firstPlay);
}

/// The parent holds the folder while it checks what a kill left, and lets go of it for the children.
void KillOnce(const Arguments& arguments, const Json& sample, int kill, int& nextGeneration,
              std::map<int, SlotHistory>& slots, Tally& tally, std::mt19937_64& random, FolderLock& lock) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error(fmt::format("cannot make a pipe: {}", std::strerror(errno)));
  const std::uint64_t childSeed = random();
  const rlim_t fileLimit = static_cast<rlim_t>(random() % kLargestFileAllowed);
  const FirstPlay firstPlay{.slot = 1 + static_cast<int>(random() % SaveManager::kSlotCount),
                            .atSave = static_cast<int>(random() % kMostSavesBeforeKill)};
  const bool atFirstPlay = random() % 2 == 0;
  const int savesBeforeKill = 1 + static_cast<int>(random() % kMostSavesBeforeKill);
  const auto killWindow = std::chrono::microseconds(random() % kKillWindow.count());
  const auto secondCopyDelay = std::chrono::microseconds(random() % kSecondCopyWindow.count());
  StartFirstPlay(firstPlay.slot, random() % kOptionsWithoutASlot != 0);
  lock.Release();
  List<pid_t> children;
  for (int copy = 0; copy < arguments.copies; ++copy) {
    if (copy > 0) std::this_thread::sleep_for(secondCopyDelay);
    children.Add(StartChild(arguments, sample, copy, nextGeneration + copy * kGenerationsPerCopy, childSeed + copy,
                            firstPlay, fileLimit, ends));
  }
  close(ends[1]);
  std::string messages = ReadSaveStarts(ends[0], atFirstPlay ? 1 : savesBeforeKill, atFirstPlay, arguments.copies);
  if (!atFirstPlay) std::this_thread::sleep_for(killWindow);
  for (const pid_t child : children) ::kill(child, SIGKILL);
  messages += ReadAll(ends[0]);
  close(ends[0]);
  List<int> statuses;
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    statuses.Add(status);
  }
  ++tally.kills;
  TakeTheFolderBack(lock, tally, kill);
  if (arguments.copies > 1) CheckRefusal(messages, statuses, tally, kill);

  std::map<int, int> slotOf;
  Learn(messages, slots, slotOf, tally);
  if (!slotOf.empty()) nextGeneration = slotOf.rbegin()->first + 1;
  tally.draftsLeft += CountDrafts() > 0;
  tally.firstPlaysEnded += Contains(messages, kFirstPlayEnded);
  const bool played = CheckSlots(slots, tally, kill);
  CheckMenu(played, tally, kill);
}

// With --run-ends.

/// The game reaches its menu, or a run's map, within so many frames.
constexpr int kMostFramesToARun = 3600;
/// The writes that follow a run's end are tried up to this many: the child is killed once so many have ended, from
/// none, as the end is queued, to what the end and the journey's end that it opens write.
constexpr int kWritesTried = 4;
/// Otherwise the kill comes within this long of the run's end.
constexpr std::chrono::microseconds kRunEndKillWindow{40'000};
/// A child that is not killed at a write lets the game go on for so many frames before it says it has settled.
constexpr int kFramesAfterTheEnd = 30;
constexpr std::string_view kRunEnding = "ending";
constexpr std::string_view kSettled = "settled";

template <class Condition>
bool RunFramesUntil(Condition condition) {
  for (int frame = 0; frame < kMostFramesToARun; ++frame) {
    if (condition()) return true;
    RunFrame();
  }
  return condition();
}

/// On a profile past its first play, a new run as far as its map's first choice, whose run is on the disk by then.
bool EnterARun() {
  RegisterScenes();
  LoadFirstScene(scene_names::kMainMenu);
  if (!RunFramesUntil(MenuShown)) return false;
  const auto game = GameManager::Instance();
  game->currentSave->tutorial->completed = true;
  SaveManager::Save();
  game->options->tutorialDone = true;
  game->SaveGameOptions();
  game->ResetFeatureFlags();
  SceneTransition::Go({.sceneName = std::string(scene_names::kRun), .runMode = RunMode::NewRun});
  const auto atTheMap = [] {
    const auto hud = FindObjectOfType<HudNavigator>();
    return hud && SaveManager::HasSavedRun() && hud->runMapScreen->mapView->interactionEnabled &&
           GameManager::Instance()->CanInteract();
  };
  if (!RunFramesUntil(atTheMap)) return false;
  SaveManager::FinishPendingWrites();
  return true;
}

/// What a run's end changes in the slot.
struct RunEndState {
  bool runToContinue = false;
  int pastRuns = 0;
  int highestLevel = 0;
  int unlockedDice = 0;
  bool operator==(const RunEndState&) const = default;
};

RunEndState StateOnDisk(int slot) {
  const auto save = New<SaveData>(slot);
  Archive::FromJson(Json::Parse(Files::Read(SaveManager::SlotPath(slot))), *save);
  int dice = 0;
  for (const auto& [name, unlocked] : save->dieRecords->unlocked) dice += unlocked;
  return {static_cast<bool>(save->savedRun), save->runHistory.Count(), save->contentUnlocks->HighestLevel(), dice};
}

std::string Describe(const RunEndState& state) {
  return fmt::format("{} run to continue, {} past runs, level {}, {} dice unlocked", state.runToContinue ? "a" : "no",
                     state.pastRuns, state.highestLevel, state.unlockedDice);
}

/// How many of the writes a child still lets end before it kills itself, while it counts them.
int writesLeft = 0;

void KillAtTheWrite(LogLevel, std::string_view message) {
  if (message.starts_with("Wrote ") && --writesLeft == 0) std::raise(SIGKILL);
}

/// Ends the run as its last fight would, with enough levels for its credit to open new dice too; killed by itself
/// once so many writes have ended after the end, or by the parent.
[[noreturn]] void EndTheRun(int pipe, std::optional<int> killAtWrite) {
  const auto run = RunManager::Instance();
  run->level = InspectProgress::kGoal - GameManager::Instance()->currentSave->carryPoints;
  run->destination = PlaceTable::Get("Battle");
  if (killAtWrite) {
    writesLeft = *killAtWrite;
    Log::AddListener(&KillAtTheWrite);
  }
  Tell(pipe, 0, kRunEnding);
  run->EndRun(true);
  if (killAtWrite == 0) std::raise(SIGKILL);
  for (int frame = 0; frame < kFramesAfterTheEnd; ++frame) RunFrame();
  SaveManager::FinishPendingWrites();
  Tell(pipe, 0, kSettled);
  for (;;) pause();
}

/// Reads the child's messages up to the line that starts with `kind`, or to their end.
std::string ReadUpTo(int pipe, std::string_view kind) {
  std::string text;
  for (char character = 0; read(pipe, &character, 1) == 1;) {
    text += character;
    if (character == '\n' && !LinesOf(text, kind).IsEmpty()) break;
  }
  return text;
}

struct RunEndTally {
  int kills = 0;
  int atAWrite = 0;
  int keptBefore = 0;
  int endedWhole = 0;
  int unreadable = 0;
  /// An ended run that earned the profile nothing.
  int creditLost = 0;
  /// A run still to continue whose end has been credited already, so that it would be credited again.
  int creditedEarly = 0;
  int otherwise = 0;
};

void Judge(const RunEndState& before, int kill, RunEndTally& tally) {
  RunEndState after;
  try {
    after = StateOnDisk(1);
  } catch (const std::exception& failure) {
    fmt::print("kill {}: the slot cannot be read: {}\n", kill, failure.what());
    ++tally.unreadable;
    return;
  }
  const bool credited = after.highestLevel > before.highestLevel;
  if (after == before) {
    ++tally.keptBefore;
  } else if (!after.runToContinue && credited && after.pastRuns == before.pastRuns + 1 &&
             after.unlockedDice == before.unlockedDice + InspectRequest::kNewDiceCount) {
    ++tally.endedWhole;
  } else if (!after.runToContinue && !credited) {
    fmt::print("kill {}: the run is over but earned nothing: {}\n", kill, Describe(after));
    ++tally.creditLost;
  } else if (after.runToContinue && credited) {
    fmt::print("kill {}: the run is still to continue, though its end was credited: {}\n", kill, Describe(after));
    ++tally.creditedEarly;
  } else {
    fmt::print("kill {}: the slot holds {}, from {}\n", kill, Describe(after), Describe(before));
    ++tally.otherwise;
  }
}

/// Every child ends the same run, which the parent holds at its map, from the same slot.
void KillAtARunsEnd(int kill, const std::string& slotBefore, const RunEndState& before, std::mt19937_64& random,
                    RunEndTally& tally) {
  Files::Write(SaveManager::SlotPath(1), slotBefore);
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error(fmt::format("cannot make a pipe: {}", std::strerror(errno)));
  // Every other kill at each write in turn, so that each moment between two of them is met.
  const std::optional<int> killAtWrite = kill % 2 == 1 ? std::optional((kill / 2) % kWritesTried) : std::nullopt;
  const auto delay = std::chrono::microseconds(random() % kRunEndKillWindow.count());
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error(fmt::format("cannot fork: {}", std::strerror(errno)));
  if (child == 0) {
    close(ends[0]);
    EndTheRun(ends[1], killAtWrite);
  }
  close(ends[1]);
  (void)ReadUpTo(ends[0], kRunEnding);
  if (killAtWrite) {
    (void)ReadUpTo(ends[0], kSettled);
  } else {
    std::this_thread::sleep_for(delay);
  }
  ::kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  (void)ReadAll(ends[0]);
  close(ends[0]);
  ++tally.kills;
  tally.atAWrite += killAtWrite.has_value();
  Judge(before, kill, tally);
  SaveManager::RemoveDrafts();
}

int RunEndKills(const Arguments& arguments) {
  if (!EnterARun()) {
    fmt::print("the game did not reach a run's map\n");
    return EXIT_FAILURE;
  }
  const std::string slotBefore = Files::Read(SaveManager::SlotPath(1));
  const RunEndState before = StateOnDisk(1);
  if (!before.runToContinue) {
    fmt::print("the slot holds no run to continue before its end\n");
    return EXIT_FAILURE;
  }
  std::mt19937_64 random(arguments.seed);
  RunEndTally tally;
  const auto start = std::chrono::steady_clock::now();
  for (int kill = 1; kill <= arguments.kills; ++kill) KillAtARunsEnd(kill, slotBefore, before, random, tally);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  fmt::print(
      "kills={} at_a_write={} kept_before_the_end={} ended_whole={} unreadable={} credit_lost={} credited_early={} "
      "otherwise={} seconds={:.1f}\n",
      tally.kills, tally.atAWrite, tally.keptBefore, tally.endedWhole, tally.unreadable, tally.creditLost,
      tally.creditedEarly, tally.otherwise, seconds);
  return tally.unreadable + tally.creditLost + tally.creditedEarly + tally.otherwise > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

int Main(int argc, char** argv) {
  Arguments arguments;
  if (const auto exitCode = ReadCommandLine("pebblor-save-kills", kUsage, &Parse, argc, argv, arguments))
    return *exitCode;
  Log::SetTerminalLevel(LogLevel::Off);
  Log::AddListener(&Listen);
  Fonts::Use(theme::kFonts);
  const bool ownFolder = arguments.folder.empty();
  const std::string folder = ownFolder ? Files::Combine(std::filesystem::temp_directory_path().string(),
                                                        fmt::format("pebblor-kills-{}", getpid()))
                                       : arguments.folder;
  Files::SetDataFolder(folder);
  FolderLock lock = FolderLock::Take(folder);
  GameDataRoot::Instance()->LoadAll();
  if (arguments.runEnds) {
    const int exitCode = RunEndKills(arguments);
    ResetEngine();
    std::error_code ignored;
    if (ownFolder && exitCode == EXIT_SUCCESS) std::filesystem::remove_all(folder, ignored);
    return exitCode;
  }
  const Json sample = Json::Parse(Files::Read(PEBBLOR_SAMPLE_SAVE));

  // Every slot starts with a whole save of generation 0.
  std::mt19937_64 random(arguments.seed);
  for (int slot = 1; slot <= SaveManager::kSlotCount; ++slot)
    SaveManager::SaveToSlot(Stamped(MakeSave(sample, 0), slot, 0), slot);
  SaveManager::SaveSettings(New<SettingsData>());
  SaveManager::SaveGameOptions(New<GameOptions>());
  SaveManager::FinishPendingWrites();
  (void)TakeHeard();

  const auto start = std::chrono::steady_clock::now();
  std::map<int, SlotHistory> slots;
  Tally tally;
  int nextGeneration = 1;
  for (int kill = 1; kill <= arguments.kills; ++kill)
    KillOnce(arguments, sample, kill, nextGeneration, slots, tally, random, lock);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  fmt::print(
      "kills={} saves={} slots_old={} slots_new={} unreadable={} lost={} kills_amid_a_write={} "
      "batches_with_failed_writes={} first_plays_ended={} options_behind_the_slot={} menus_without_slots={} "
      "drafts_after_start={} slot_0_written={} second_copies={} refused_in_words={} not_refused={} "
      "locked_after_kill={} seconds={:.1f}\n",
      tally.kills, tally.savesBegun, tally.old, tally.fresh, tally.unreadable, tally.lost, tally.draftsLeft,
      tally.failedBatches, tally.firstPlaysEnded, tally.optionsBehind, tally.slotsHidden, tally.draftsAfterStart,
      tally.slotZeroWritten, tally.secondCopies, tally.refusedInWords, tally.notRefused, tally.lockedAfterKill,
      seconds);
  ResetEngine();
  const bool failed = tally.unreadable + tally.lost + tally.slotsHidden + tally.draftsAfterStart +
                          tally.slotZeroWritten + tally.notRefused + tally.lockedAfterKill >
                      0;
  std::error_code ignored;
  if (ownFolder && !failed) std::filesystem::remove_all(folder, ignored);
  return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace pebblor

int main(int argc, char** argv) { return pebblor::Main(argc, argv); }
