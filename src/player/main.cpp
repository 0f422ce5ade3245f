/*
 * Runs the game from its command line and turns the outcome into an exit code. Main parses the
 * arguments and answers help and version at once; Start checks the scene and claims the data
 * folder; Play sets up a desktop or headless run and stays in it until the application ends.
 * Errors travel back as exit codes or exceptions, and once Start has been entered, both ways lead
 * through the same engine reset.
 */
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/application.h"
#include "engine/backend/desktop/desktop_backend.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/core/files.h"
#include "engine/core/folder_lock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/frame.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/fonts.h"
#include "player/options.h"
#include "scenes/scenes.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

constexpr int kBadArgument = 2;
constexpr int kFolderInUse = 3;
/// The window's title, and the name of the data folder in the system's place for it.
constexpr char kGameName[] = "Pebblor";

// Hands the exit code back, so that a caller can report and leave in one statement.
int Complain(std::string_view reason, int exitCode) {
  fmt::print(stderr, "pebblor: {}\n", reason);
  return exitCode;
}

/// A window is for a player who is there to read it, not for a scripted start.
bool IsWatched(const Options& options) {
  return !options.headless && options.screenshot.empty() && options.frames <= 0;
}

/// Takes the folder for this copy before anything in it is read or written, the log included. Returns false, with the
/// folder left as it was, when another copy has it.
bool OpenDataFolder(const Options& options, FolderLock& lock) {
  // The folder must be set first, since the lock, the log and the refusal message all ask Files
  // for it.
  Files::SetDataFolder(options.dataFolder.empty() ? Files::UserDataFolder(kGameName) : options.dataFolder);
  lock = FolderLock::Take(Files::DataFolder());
  if (lock.GetState() == FolderLock::State::InUse) return false;
  Log::OpenFile(Files::Combine(Files::DataFolder(), "pebblor.log"));
  if (!options.developer) Log::SetTerminalLevel(LogLevel::Warning);
  // A lock that cannot be made is no refusal: the game goes on with a warning. Only a folder in
  // use stops it.
  if (lock.GetState() == FolderLock::State::Failed) {
    Log::Warning("Cannot lock {}, so a second copy of the game started on it would not be kept out: {}",
                 Files::DataFolder(), lock.Failure());
  }
  if (options.dataFolder.empty() && Files::HasNoUserDataPlace()) {
    Log::Warning(
        "The system knows no home folder for this user, so the game keeps its saves in {}, which is the "
        "user's own but may be cleared when the machine starts again; --data-dir chooses another",
        Files::DataFolder());
  }
  return true;
}

int RefuseTheFolder(const Options& options) {
  // The log has not been opened at this point, so the reason goes to the terminal and, for a
  // watched start, to a window.
  const std::string reason = FolderLock::InUseText(kGameName, Files::DataFolder());
  Complain(reason, kFolderInUse);
  if (IsWatched(options)) DesktopBackend::ShowError(fmt::format("{} is already running", kGameName), reason);
  return kFolderInUse;
}

void Play(const Options& options) {
  std::optional<DesktopBackend> desktop;
  if (!options.headless) {
    desktop.emplace(DesktopOptions{kGameName, options.windowSize, !options.screenshot.empty()});
    Application::SetBackend(&*desktop);
  } else {
    HeadlessBackend::QuitOnSignals();
    // There is no window to report a size here, so a requested one is passed to Screen by hand.
    if (options.windowSize) {
      Screen::ReportResolutions({*options.windowSize});
      Screen::ReportSize(options.windowSize->width, options.windowSize->height);
    }
  }
  Application::SetDeveloper(options.developer);
  // Seeded before the first scene loads, so that a given seed also covers what the scene draws
  // while loading.
  Random::InitState(options.seed.value_or(Random::FreshSeed()));
  LoadFirstScene(options.scene);
  Application::Run(options.frames);
  if (!options.screenshot.empty()) desktop->SaveScreenshot(options.screenshot);
}

int Start(const Options& options, FolderLock& lock) {
  Fonts::Use(theme::kFonts);
  // Both the listing and the check of the scene's name below need the scenes to be registered.
  RegisterScenes();
  // Answered before the folder is taken, so listing works while another copy is running.
  if (options.listScenes) {
    for (const std::string& name : Scenes::Names()) fmt::print("{}\n", name);
    return EXIT_SUCCESS;
  }
  if (!options.scene.empty() && !Scenes::Has(options.scene)) {
    return Complain(fmt::format("there is no scene \"{}\"; --scene alone lists them", options.scene), kBadArgument);
  }
  if (!OpenDataFolder(options, lock)) return RefuseTheFolder(options);
  Play(options);

  // A run can also end with a failure that was recorded rather than thrown, so a normal return
  // from Play is not yet a success.
  const std::string& failure = Application::FailureReason();
  if (failure.empty()) return EXIT_SUCCESS;
  Complain(failure, EXIT_FAILURE);
  if (IsWatched(options)) DesktopBackend::ShowError("Pebblor cannot go on", failure);
  return EXIT_FAILURE;
}

int Main(const List<std::string>& arguments) {
  Options options;
  try {
    // Has a handler of its own because a bad argument gets its own exit code, and nothing has been
    // started that would need a reset.
    options = Options::Parse(arguments);
  } catch (const std::exception& error) {
    return Complain(fmt::format("{}; see --help", error.what()), kBadArgument);
  }
  if (options.showHelp || options.showVersion) {
    fmt::print("{}", options.showHelp ? Options::Usage() : "Pebblor " + Application::Version() + "\n");
    return EXIT_SUCCESS;
  }

  Application::SetArguments(arguments);
  Files::FailWritesPastTheSizeLimit();
  int exitCode = EXIT_SUCCESS;
  // Held until the engine's reset below has written its last.
  FolderLock folderLock;
  try {
    exitCode = Start(options, folderLock);
  } catch (const std::exception& error) {
    // The exception ends here, so the reset below still runs after a failed start.
    exitCode = Complain(error.what(), EXIT_FAILURE);
  }
  // The desktop backend lived inside Play and is gone by now, so the engine must let go of it
  // before the reset.
  Application::SetBackend(nullptr);
  ResetEngine();
  return exitCode;
}

}  // namespace
}  // namespace pebblor

int main(int argc, char** argv) {
  pebblor::List<std::string> arguments;
  // Starts at 1 because the first entry is by convention the program's own name.
  for (int i = 1; i < argc; ++i) arguments.Add(argv[i]);
  return pebblor::Main(arguments);
}
