// pebblor-autoplay: plays whole runs with the scripted player, one for each seed, and sums them up.

#include <sys/resource.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <tuple>

#include "engine/core/files.h"
#include "engine/core/folder_lock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/frame.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/scene_change/scene_names.h"
#include "runlogic/save/game_options.h"
#include "runlogic/save/save_data.h"
#include "support/command_line.h"
#include "support/scene_drives.h"
#include "support/scripted_player.h"

namespace pebblor {
namespace {

constexpr size_t kMostErrorsShown = 3;
constexpr double kP99 = 0.99;
constexpr long kKilobytesInMegabyte = 1024;
constexpr long kBytesInMegabyte = 1024 * 1024;
constexpr double kMicrosecondsInMillisecond = 1000.0;
/// The exit code when another copy of the game plays in the kept folder.
constexpr int kFolderInUse = 3;
/// Frame times are counted in steps of a microsecond up to this many; longer frames share the last step.
constexpr size_t kFrameTimeSteps = 100'000;

constexpr const char* kUsage = R"(Usage: pebblor-autoplay [options]
Plays whole runs through the mouse or the gamepad, one for each seed, each in a data folder of its own.

  --seeds A-B     the seeds to play (default 1-1); a single number plays one
  --gamepad       play with the gamepad rather than the mouse
  --unlocked      start each run with every milestone reached, every die won that they open, a few runs played
                  before, so that the destination is drawn, and on two seeds in three about half of the perks
                  bought
  --partway       the same without perks, and with the milestones only up to a level drawn from the seed (2 to
                  21), so that the map's dwellers are met in the middle of their story
  --resume        quit to the menu at every map choice and at every stop of a place's track, and continue the
                  saved run
  --monkey        mix random presses and clicks into the play
  --fresh         start from an empty data folder, with the first play and its tutorial, and play on through the
                  first ordinary run
  --leave-at N    leave for the title menu when the tutorials show their Nth marker or message, then start the
                  game again on the same data folder and play on, as --fresh does, through an ordinary run
  --close-at N    the same, but close the game there
  --scene NAME    start the run in this scene, as the run set-up does
  --shots DIR     play in a window, and save a picture of each new screen and of each lesson of the tutorials
                  into DIR
  --shot-size WxH the window's size for the pictures (default 1920x1080)
  --keep DIR      play the one seed in DIR, which must be empty or not there yet, and leave it there at the end, so
                  that `pebblor --data-dir DIR` starts where the run left the player; with --fresh that is past the
                  guided run. Like the game, it holds DIR while it plays: a copy of either started on DIR meanwhile
                  says so and leaves it alone
  --help          show this

Prints one line for each run, with the place it headed for (destination) and the memory the process holds at its
end (rss_mb), and a summary last.
Exits with 1 if a run was stuck or logged an error, or a gamepad run needed a key or a click (keys_and_clicks), also
on what a tutorial points at (marker_clicks); with 3, having touched nothing, if the kept folder is in use.
)";

struct Arguments {
  int firstSeed = 1;
  int lastSeed = 1;
  PlayStyle style;
  bool showHelp = false;
  /// Where not empty, the data folder to play in and to leave behind.
  std::string keptFolder;
};

/// A kept folder is the player's to look into afterwards: one run goes into it, and nothing in it is played over or
/// deleted.
void CheckKeptFolder(const Arguments& arguments) {
  if (arguments.firstSeed != arguments.lastSeed) throw std::runtime_error("--keep plays one seed only");
}

/// Takes the folder to play in as the game does, so that another copy of the game or of this program started on it
/// leaves it alone, and this one leaves alone a folder that another has.
FolderLock HoldFolder(const std::string& folder) {
  FolderLock lock = FolderLock::Take(folder);
  if (lock.GetState() == FolderLock::State::InUse) {
    throw std::runtime_error(FolderLock::InUseText("Pebblor", std::filesystem::absolute(folder).string()));
  }
  return lock;
}

/// Whether a kept folder holds anything but its lock; asked once the lock is held, since a copy that had the folder
/// before would be saving into it.
bool HoldsAnything(const std::string& folder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().filename() != FolderLock::kFileName) return true;
  }
  return false;
}

Arguments Parse(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    const auto value = [&] { return OptionValue(argc, argv, i); };
    if (option == "--seeds") {
      std::tie(arguments.firstSeed, arguments.lastSeed) = ParseRange(option, value());
    } else if (option == "--gamepad") {
      arguments.style.gamepad = true;
    } else if (option == "--unlocked") {
      arguments.style.unlocked = true;
    } else if (option == "--partway") {
      arguments.style.partway = true;
    } else if (option == "--resume") {
      arguments.style.resume = true;
    } else if (option == "--monkey") {
      arguments.style.monkey = true;
    } else if (option == "--fresh") {
      arguments.style.fresh = true;
    } else if (option == "--leave-at" || option == "--close-at") {
      const auto lesson = TryParseInt(value());
      if (!lesson || *lesson < 1) throw std::runtime_error(option + " needs a number from 1");
      arguments.style.leaveAtLesson = *lesson;
      arguments.style.leaveByClosing = option == "--close-at";
    } else if (option == "--scene") {
      arguments.style.scene = value();
    } else if (option == "--shots") {
      arguments.style.shotsFolder = value();
    } else if (option == "--shot-size") {
      const std::string size = value();
      const auto cross = size.find('x');
      const auto width = TryParseInt(size.substr(0, cross));
      const auto height = cross == std::string::npos ? std::nullopt : TryParseInt(size.substr(cross + 1));
      if (!width || !height || *width < 1 || *height < 1) throw std::runtime_error("--shot-size needs WIDTHxHEIGHT");
      arguments.style.shotWidth = *width;
      arguments.style.shotHeight = *height;
    } else if (option == "--keep") {
      arguments.keptFolder = value();
    } else if (option == "--help") {
      arguments.showHelp = true;
    } else {
      throw std::runtime_error("unknown option " + option);
    }
  }
  if (!arguments.keptFolder.empty()) CheckKeptFolder(arguments);
  return arguments;
}

std::mutex errorsMutex;
List<std::string> errors;
/// The scene that the runs start in, if one was chosen.
std::string startScene;

void RecordError(LogLevel level, std::string_view message) {
  if (level != LogLevel::Error || IsShownOnPurpose(startScene, message)) return;
  const std::scoped_lock lock(errorsMutex);
  errors.Add(std::string(message));
}

int PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<int>(usage.ru_maxrss / kKilobytesInMegabyte);
}

/// The memory the process holds now, as the system counts it: what a leak between runs makes grow.
int ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long totalPages = 0, residentPages = 0;
  if (!(statm >> totalPages >> residentPages)) return 0;
  return static_cast<int>(residentPages * sysconf(_SC_PAGESIZE) / kBytesInMegabyte);
}

/// Counts frame times by the microsecond, so that the player's own memory does not grow with the runs it plays.
class FrameTimeCounts {
 public:
  void AddRange(const List<float>& milliseconds) {
    for (const float time : milliseconds) {
      const double steps = std::max(0.0, time * kMicrosecondsInMillisecond);
      ++counts[std::min(static_cast<size_t>(steps), kFrameTimeSteps - 1)];
      ++total;
    }
  }

  /// The time that the given share of the frames took at most, in milliseconds.
  double Percentile(double share) const {
    if (total == 0) return 0;
    const auto rank = static_cast<long>(share * static_cast<double>(total - 1));
    long seen = 0;
    for (size_t step = 0; step < kFrameTimeSteps; ++step) {
      seen += counts[step];
      if (seen > rank) return static_cast<double>(step) / kMicrosecondsInMillisecond;
    }
    return static_cast<double>(kFrameTimeSteps - 1) / kMicrosecondsInMillisecond;
  }

 private:
  std::array<long, kFrameTimeSteps> counts{};
  long total = 0;
};

const char* ResultName(RunReport::Result result) {
  switch (result) {
    case RunReport::Result::Won: return "won";
    case RunReport::Result::Lost: return "lost";
    case RunReport::Result::Stuck: return "stuck";
  }
  return "stuck";
}

/// A tutorial that was played to its end has marked the tutorial done: the scene tutorial, the tutorial fight with the
/// tutorial run it leads on to, and the first play that went on into an ordinary run, after which the menu offers new
/// games too.
void ExpectTheTutorialDone(const PlayStyle& style, const RunReport& report) {
  const bool sceneTutorial = style.scene == scene_names::kSceneTutorial || style.scene == scene_names::kTutorialFight;
  const bool playedThrough = style.fresh ? report.result != RunReport::Result::Stuck
                                         : sceneTutorial && report.result == RunReport::Result::Won;
  if (!playedThrough || report.left) return;
  const auto game = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
  const std::string played = style.fresh ? "The first play" : style.scene;
  if (!game || !game->currentSave || !game->currentSave->tutorial->completed) {
    Log::Error("{} was played through, but the tutorial is not marked done", played);
  } else if (style.fresh && !game->options->tutorialDone) {
    Log::Error("{} was played through, but the menu offers no new game", played);
  }
}

/// Plays once on the chosen data folder, and resets the engine afterwards.
RunReport PlayOnce(const PlayStyle& style, int seed, FrameTimeCounts& frameTimes) {
  RunReport report;
  {
    ScriptedPlayer player(style, seed);
    report = player.Play();
    frameTimes.AddRange(player.FrameTimes());
    ExpectTheTutorialDone(style, report);
  }
  ResetEngine();
  return report;
}

/// After leaving at a lesson, the game starts again on the same data folder and is played on from there.
RunReport PlayOnAfterLeaving(const PlayStyle& style, const std::string& folder, int seed, RunReport left,
                             FrameTimeCounts& frameTimes) {
  if (!left.left) {
    Log::Error("The tutorials showed {} lessons, not the {} to leave at", left.lessons, style.leaveAtLesson);
    return left;
  }
  PlayStyle again = style;
  again.leaveAtLesson = 0;
  again.scene.clear();
  again.fresh = true;
  Files::SetDataFolder(folder);
  Random::InitState(seed);
  RunReport report = PlayOnce(again, seed, frameTimes);
  report.frames += left.frames;
  report.otherDeviceInputs += left.otherDeviceInputs;
  report.markerClicks += left.markerClicks;
  report.digest ^= left.digest;
  return report;
}

/// Plays one seed in a fresh data folder: a folder of its own, deleted afterwards, or the kept one.
RunReport PlaySeed(const PlayStyle& style, int seed, const std::string& keptFolder, FrameTimeCounts& frameTimes) {
  const bool kept = !keptFolder.empty();
  const std::string folder = kept ? keptFolder
                                  : Files::Combine(std::filesystem::temp_directory_path().string(),
                                                   fmt::format("pebblor-autoplay-{}-{}", getpid(), seed));
  if (!kept) std::filesystem::remove_all(folder);
  // The kept folder is held for the whole program.
  FolderLock lock = kept ? FolderLock() : HoldFolder(folder);
  Files::SetDataFolder(folder);
  Random::InitState(seed);
  RunReport report = PlayOnce(style, seed, frameTimes);
  if (style.leaveAtLesson > 0) report = PlayOnAfterLeaving(style, folder, seed, report, frameTimes);
  std::error_code ignored;
  lock.Release();
  if (!kept) std::filesystem::remove_all(folder, ignored);
  return report;
}

int Main(int argc, char** argv) {
  Arguments arguments;
  if (const auto exitCode = ReadCommandLine("pebblor-autoplay", kUsage, &Parse, argc, argv, arguments))
    return *exitCode;
  FolderLock keptLock;
  if (!arguments.keptFolder.empty()) {
    try {
      keptLock = HoldFolder(arguments.keptFolder);
    } catch (const std::exception& inUse) {
      fmt::print(stderr, "pebblor-autoplay: {}\n", inUse.what());
      return kFolderInUse;
    }
    if (HoldsAnything(arguments.keptFolder)) {
      fmt::print(stderr, "pebblor-autoplay: --keep needs an empty folder or a new one, and {} is neither; see --help\n",
                 arguments.keptFolder);
      return kBadArgument;
    }
  }
  startScene = arguments.style.scene;
  Log::SetTerminalLevel(LogLevel::Off);
  Log::AddListener(&RecordError);

  const auto start = std::chrono::steady_clock::now();
  int runs = 0, wins = 0, losses = 0, stuck = 0, errorCount = 0, keysAndClicks = 0, markerClicks = 0;
  long frames = 0;
  auto frameTimes = std::make_unique<FrameTimeCounts>();
  for (int seed = arguments.firstSeed; seed <= arguments.lastSeed; ++seed) {
    const RunReport report = PlaySeed(arguments.style, seed, arguments.keptFolder, *frameTimes);
    List<std::string> runErrors;
    {
      const std::scoped_lock lock(errorsMutex);
      runErrors = std::exchange(errors, {});
    }
    ++runs;
    frames += report.frames;
    errorCount += runErrors.Count();
    keysAndClicks += report.otherDeviceInputs;
    markerClicks += report.markerClicks;
    wins += report.result == RunReport::Result::Won;
    losses += report.result == RunReport::Result::Lost;
    stuck += report.result == RunReport::Result::Stuck;
    fmt::print("seed={} result={} level={} digest={:016x}", seed, ResultName(report.result), report.level,
               report.digest);
    if (!report.destination.empty()) fmt::print(" destination={}", report.destination);
    if (!report.where.empty()) fmt::print(" where=\"{}\"", report.where);
    if (arguments.style.fresh || arguments.style.leaveAtLesson > 0 || !arguments.style.scene.empty())
      fmt::print(" lessons={}", report.lessons);
    if (!runErrors.IsEmpty()) fmt::print(" errors={}", runErrors.Count());
    // Gamepad play says what it needed of the other devices, even when that is nothing.
    if (arguments.style.gamepad || report.markerClicks > 0) fmt::print(" marker_clicks={}", report.markerClicks);
    if (arguments.style.gamepad || report.otherDeviceInputs > 0)
      fmt::print(" keys_and_clicks={}", report.otherDeviceInputs);
    fmt::print(" rss_mb={}\n", ResidentMegabytes());
    for (size_t i = 0; i < std::min(kMostErrorsShown, static_cast<size_t>(runErrors.Count())); ++i) {
      fmt::print(stderr, "  seed {}: {}\n", seed, runErrors[static_cast<int>(i)]);
    }
    std::fflush(stdout);
  }

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double p99 = frameTimes->Percentile(kP99);
  fmt::print("runs={} won={} lost={} stuck={} errors={} frames={} seconds={:.1f} p99_frame_ms={:.3f} peak_mb={}\n",
             runs, wins, losses, stuck, errorCount, frames, seconds, p99, PeakMegabytes());
  return stuck > 0 || errorCount > 0 || keysAndClicks > 0 || markerClicks > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace pebblor

int main(int argc, char** argv) { return pebblor::Main(argc, argv); }
