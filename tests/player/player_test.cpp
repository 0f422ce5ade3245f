/*
 * Runs the built programs as real processes and judges them by exit code, output and the files
 * they leave in the data folder. Short runs go through a shell and a pipe, while games that must
 * be signalled or limited are forked and replaced by exec, so that the test knows their process
 * id. Several tests depend on who holds the data folder at a given moment, so they wait for a sign
 * of that before they go on, and they reap the processes they kill before they look at the result.
 */
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/folder_lock.h"
#include "engine/core/json.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

/// What the game's player main answers for a folder in use.
constexpr int kFolderInUse = 3;
/// A game started in the background has opened its folder within this long.
constexpr auto kMostStartTime = std::chrono::seconds(20);

// The exit code stays -1 when the program could not be started or was ended by a signal, which
// none of the expected codes matches.
struct Outcome {
  int exitCode = -1;
  std::string output;
};

/// Runs one of the built programs from the root folder, with no display, and takes what it prints.
Outcome RunProgram(std::string_view program, std::string_view arguments) {
  const std::string command =
      fmt::format("cd / && env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=/nowhere '{}/{}' {} 2>&1",
                  Files::ProgramFolder(), program, arguments);
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  Outcome outcome;
  // The character is an int so that EOF stays distinct from a byte of 0xFF. Reading to the end
  // before pclose also keeps the program from blocking on a full pipe or writing into a closed
  // one.
  for (int character; (character = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(character);
  const int status = pclose(pipe);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

// The folder goes first so that the tested arguments end the command line: "--seed" lacks its
// value just because nothing follows it.
std::string InDataFolder(std::string_view arguments) {
  return fmt::format("--data-dir '{}' {}", Files::DataFolder(), arguments);
}

/// Every file under the folder with its bytes.
std::map<std::string, std::string> Contents(const std::string& folder) {
  // Sorted by path, so two snapshots compare equal whatever order the folder is listed in.
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) contents[entry.path().string()] = Files::Read(entry.path().string());
  }
  return contents;
}

/// Another process that holds the data folder, as a running copy of the game does, until it is killed.
class FolderHolder {
 public:
  // Forks a child that takes the lock and sends one byte about it through a pipe. The constructor
  // returns after that byte or the child's end, so isHolding is settled before a test goes on.
  FolderHolder() {
    int ends[2];
    if (pipe(ends) != 0) return;
    process = fork();
    if (process == 0) {
      const FolderLock lock = FolderLock::Take(Files::DataFolder());
      const char held = lock.GetState() == FolderLock::State::Held ? 'y' : 'n';
      // Leaves by _exit so that the child does not run the exit handlers it inherited from the
      // test program.
      if (write(ends[1], &held, 1) != 1) _exit(EXIT_FAILURE);
      // The lock lives in this scope, so the child must stay here. The loop is needed because
      // pause returns after a handled signal.
      for (;;) pause();
    }
    // With the parent's copy of the writing end closed, the read below ends if the child dies
    // without answering, where it would otherwise wait forever.
    close(ends[1]);
    char held = 'n';
    isHolding = process > 0 && read(ends[0], &held, 1) == 1 && held == 'y';
    close(ends[0]);
  }
  ~FolderHolder() {
    if (process <= 0) return;
    // The child sleeps without end, so it is killed, and then waited for so that it is gone before
    // the next test uses the folder.
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
  }
  // A copy would kill and wait for the same process a second time.
  FolderHolder(const FolderHolder&) = delete;
  FolderHolder& operator=(const FolderHolder&) = delete;

  bool isHolding = false;

 private:
  pid_t process = -1;
};

TEST(Player, AnswersItsCommandLineFromAnyFolderWithoutADisplay) {
  // Code 2 stands for arguments that cannot be used and 1 for a start that fails for want of a
  // display. An empty text to find accepts any output, so that row checks the exit code alone.
  const struct {
    const char* arguments;
    int exitCode;
    const char* says;
  } cases[] = {
      {"--help", 0, "--data-dir"},
      {"--version", 0, "Pebblor "},
      {"--scene", 0, "planets\n"},
      {"--headless --scene planets --seed -5 --frames 5", 0, ""},
      {"--fly", 2, "unknown argument \"--fly\""},
      {"--seed", 2, "--seed needs"},
      {"--frames 0", 2, "--frames needs"},
      {"--window 100", 2, "--window needs"},
      {"--scene attic", 2, "no scene \"attic\""},
      {"--headless --screenshot shot.png", 2, "needs a window"},
      {"--scene planets", 1, "no display"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.arguments);
    const Outcome outcome = RunProgram("pebblor", InDataFolder(each.arguments));
    EXPECT_EQ(outcome.exitCode, each.exitCode);
    EXPECT_THAT(outcome.output, testing::HasSubstr(each.says));
    // A refusal takes exactly one line, so usage text or a second message after it would fail
    // here.
    if (each.exitCode != 0)
      EXPECT_EQ(std::count(outcome.output.begin(), outcome.output.end(), '\n'), 1) << outcome.output;
  }
}

TEST(Player, ACopyStartedOnAFolderInUseSaysWhyAndLeavesEveryFileAsItWas) {
  // One ordinary run fills the folder first, so the comparison below has real files to go by.
  ASSERT_EQ(RunProgram("pebblor", InDataFolder("--headless --frames 5")).exitCode, 0)
      << "a folder that has been played in";
  // Taken before the other process locks the folder, so taking the lock may not change a file
  // either.
  const auto before = Contents(Files::DataFolder());
  const FolderHolder runningCopy;
  ASSERT_TRUE(runningCopy.isHolding);
  const std::pair<const char*, std::string> cases[] = {
      {"pebblor", InDataFolder("--headless --frames 5")},
      // It would open a window, and shows the reason in one where there is a display.
      {"pebblor", InDataFolder("")},
      {"pebblor-autoplay", fmt::format("--seeds 7 --keep '{}'", Files::DataFolder())},
  };
  for (const auto& [program, arguments] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", program, arguments));
    const Outcome outcome = RunProgram(program, arguments);
    EXPECT_EQ(outcome.exitCode, kFolderInUse);
    EXPECT_THAT(outcome.output, testing::HasSubstr(fmt::format("Pebblor is already running with the data folder {};",
                                                               Files::DataFolder())));
    EXPECT_EQ(std::count(outcome.output.begin(), outcome.output.end(), '\n'), 1) << outcome.output;
    EXPECT_TRUE(Contents(Files::DataFolder()) == before) << "a file changed, or came or went";
  }
}

TEST(Player, AFolderWhoseGameWasKilledOpensAgainAtOnce) {
  const std::string logPath = Files::Combine(Files::DataFolder(), "pebblor.log");
  const std::string program = Files::Combine(Files::ProgramFolder(), "pebblor");
  const std::string folder = Files::DataFolder();
  const pid_t game = fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    execl(program.c_str(), program.c_str(), "--headless", "--data-dir", folder.c_str(), nullptr);
    // Reached just when execl fails. The log then does not appear, and the wait below runs out
    // after its 20 seconds.
    _exit(EXIT_FAILURE);
  }
  // The game holds its folder before it opens its log.
  for (const auto end = std::chrono::steady_clock::now() + kMostStartTime;
       !Files::Exists(logPath) && std::chrono::steady_clock::now() < end;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(RunProgram("pebblor", InDataFolder("--headless --frames 5")).exitCode, kFolderInUse)
      << "while the game runs";
  // SIGKILL leaves the game no chance to tidy up, so whatever it left in the folder must not keep
  // the next start out.
  kill(game, SIGKILL);
  // Waits until the process is really gone; a start before that could still find the folder held.
  waitpid(game, nullptr, 0);
  const Outcome again = RunProgram("pebblor", InDataFolder("--headless --frames 5"));
  EXPECT_EQ(again.exitCode, 0) << again.output;
  EXPECT_EQ(again.output, "");
}

/// Neither root nor anyone else on a machine.
constexpr uid_t kStranger = 54321;

std::string ProgramPath() { return Files::Combine(Files::ProgramFolder(), "pebblor"); }

TEST(Player, AUserThatTheSystemKnowsNoHomeForIsToldWhereTheSavesGo) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root can become a user without a home";
  // The test needs a user id without an account, as an account could supply a home folder.
  ASSERT_EQ(getpwuid(kStranger), nullptr);
  const std::string temporary = Files::Combine(Files::DataFolder(), "temporary");
  Files::CreateFolder(temporary);
  // Open to all with the sticky bit, as /tmp usually is, so the stranger can create a folder in
  // it.
  chmod(temporary.c_str(), 01777);
  const std::string command = fmt::format(
      "cd / && env -u HOME -u XDG_DATA_HOME TMPDIR='{}' setpriv --reuid={} --regid={} --clear-groups '{}' --headless "
      "--scene planets --frames 5 2>&1",
      temporary, kStranger, kStranger, ProgramPath());
  std::FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  for (int character; (character = std::fgetc(pipe)) != EOF;) output += static_cast<char>(character);
  // The raw status is 0 just for a normal exit with code 0, so an end by a signal fails here too.
  EXPECT_EQ(pclose(pipe), 0) << output;

  // The folder's name carries the user id, here "pebblor-54321", and the same sentence must appear
  // both in the output and in the log kept there.
  const std::string folder = Files::Combine(temporary, fmt::format("pebblor-{}/Pebblor", kStranger));
  const std::string told = fmt::format("no home folder for this user, so the game keeps its saves in {}", folder);
  EXPECT_THAT(output, testing::HasSubstr(told));
  EXPECT_THAT(Files::Read(Files::Combine(folder, "pebblor.log")), testing::HasSubstr(told));
}

TEST(Player, ACopyIsKeptOutAlsoByALockFileThatItCanOnlyRead) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root can become another user";
  // The folder is open to all, and its lock file is root's, as after one start of the game by an administrator.
  chmod(Files::DataFolder().c_str(), 0777);
  // Created while this process is root, so the holder locks the folder as root and the copy below
  // comes as another user.
  const FolderHolder runningCopy;
  ASSERT_TRUE(runningCopy.isHolding);
  const std::string command =
      fmt::format("cd / && env -u DISPLAY setpriv --reuid={} --regid={} --clear-groups '{}' {} 2>&1", kStranger,
                  kStranger, ProgramPath(), InDataFolder("--headless --frames 5"));
  std::FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  for (int character; (character = std::fgetc(pipe)) != EOF;) output += static_cast<char>(character);
  // The code must be the one for a folder in use: failing to open the lock file for writing may
  // neither let the copy in nor end it with another error.
  const int status = pclose(pipe);
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, kFolderInUse) << output;
}

/// Whether every write that the log says was begun also ended, well or not.
bool EveryWriteEnded(const std::string& log) {
  // Counts how often a text occurs, stepping on by one character after each find.
  const auto count = [&log](std::string_view start) {
    int found = 0;
    for (std::size_t at = log.find(start); at != std::string::npos; at = log.find(start, at + 1)) ++found;
    return found;
  };
  // The leading line break ties two of the texts to the start of a line. Three writes begun, for
  // example, must match two written and one that could not be saved.
  return count("\nWriting ") == count("\nWrote ") + count("Could not save ");
}

TEST(Player, WithoutAWindowASignalToStopQuitsAsTheCloseOfAWindowDoesWithTheSavesWritten) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    // Each signal gets its own folder; otherwise the save of the first round would end the wait of
    // the second before its game had begun to write.
    const std::string folder = Files::Combine(Files::DataFolder(), strsignal(signal));
    const std::string slot = Files::Combine(folder, "saves/slot1.json");
    const pid_t game = fork();
    if (game == 0) {
      std::freopen("/dev/null", "w", stderr);
      execl(ProgramPath().c_str(), "pebblor", "--headless", "--scene", "run", "--data-dir", folder.c_str(), nullptr);
      // An exit code that the checks below do not take for success, in case the game could not be
      // started.
      _exit(127);
    }
    // It stops as soon as it has begun to save the run, while those writes may still be going.
    for (int wait = 0; wait < 6000 && !Files::Exists(slot); ++wait) usleep(10000);
    ASSERT_TRUE(Files::Exists(slot));
    kill(game, signal);
    int status = 0;
    waitpid(game, &status, 0);
    // A game that left the signal to its default action would be ended by it and not exit, which
    // WIFEXITED tells apart.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    for (const std::string& path : Files::ListFiles(Files::Combine(folder, "saves"))) {
      // A draft left behind would mean that the game quit in the middle of a write, and a file
      // that does not parse that a half-written save took its final name.
      EXPECT_FALSE(Files::IsDraft(path)) << path;
      EXPECT_TRUE(Json::TryParse(Files::Read(path))) << path;
    }
    EXPECT_TRUE(EveryWriteEnded(Files::Read(Files::Combine(folder, "pebblor.log"))));
  }
}

/// Room for the settings and the first lines of the log, but not for a run's save.
constexpr rlim_t kFileSizeLimit = 16 * 1024;

TEST(Player, UnderALimitOnFileSizesASaveFailsAsOnAFullDiskAndTheGamePlaysOn) {
  const std::string folder = Files::Combine(Files::DataFolder(), "limited");
  const pid_t game = fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    std::freopen("/dev/null", "w", stderr);
    const rlimit limit{kFileSizeLimit, kFileSizeLimit};
    // Set between fork and exec: the limit passes on to the game but does not bind the test
    // program. It is 16384 bytes for any one file.
    setrlimit(RLIMIT_FSIZE, &limit);
    execl(ProgramPath().c_str(), "pebblor", "--headless", "--scene", "run", "--frames", "300", "--data-dir",
          folder.c_str(), nullptr);
    _exit(127);
  }
  int status = 0;
  waitpid(game, &status, 0);
  // Writing past the limit raises SIGXFSZ, which ends a process by default, so a normal exit shows
  // that the game outlived the failed write.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by " << strsignal(WTERMSIG(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_THAT(Files::Read(Files::Combine(folder, "pebblor.log")),
              testing::HasSubstr(fmt::format("Could not save {}", Files::Combine(folder, "saves/slot1.json"))));
  // The failed save may leave neither a draft nor a cut-off file, so whatever is in the folder
  // must still parse.
  for (const std::string& path : Files::ListFiles(Files::Combine(folder, "saves"))) {
    EXPECT_FALSE(Files::IsDraft(path)) << path;
    EXPECT_TRUE(Json::TryParse(Files::Read(path))) << path;
  }
}

}  // namespace
}  // namespace pebblor
