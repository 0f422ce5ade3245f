/*
 * Exercises files, preferences, the log and native libraries against the real operating system.
 * File writes are checked for being whole or not happening at all, also under two competing
 * processes and on disks that refuse them. Steps that a process cannot take back, such as giving
 * up root or mounting a disk, run in a forked child through InChild, and the result comes back as
 * the exit status. Paths under the data folder come from DataPath. Some tests need root and skip
 * themselves without it.
 */
#include "engine/core/files.h"

#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/native_library.h"
#include "engine/core/preferences.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

std::string DataPath(std::string_view name) { return Files::Combine(Files::DataFolder(), name); }

TEST(Files, AWriteReplacesTheWholeFileOrThrowsAndLeavesIt) {
  const std::string path = DataPath("slots/one.json");
  Files::Write(path, "a long first version");
  Files::Write(path, "short");
  // The listing must hold the one file alone, so a draft left behind by either write would fail
  // here.
  EXPECT_THAT(Files::ListFiles(DataPath("slots")), testing::ElementsAre(path));

  {
    // The limit is 5 bytes and the new text has 16, so the write breaks off partway. The inner
    // block ends the limit before the file is read again.
    const FileSizeLimit nearlyFull(std::string_view("short").size());
    EXPECT_THROW(Files::Write(path, "longer, and lost"), Error);
  }
  EXPECT_EQ(Files::Read(path), "short");
  EXPECT_THAT(Files::ListFiles(DataPath("slots")), testing::ElementsAre(path)) << "the draft went with the failure";
  EXPECT_THROW(Files::Read(DataPath("slots")), Error);
}

/// Writes one file over and over from two threads, and ends the process with whether every write went well.
[[noreturn]] void WriteOverAndOver(const std::string& path, char firstLetter, int writes, std::size_t size) {
  // Both threads count into this, hence the atomic.
  std::atomic<int> failures = 0;
  const auto write = [&](char letter) {
    for (int i = 0; i < writes; ++i) {
      try {
        Files::Write(path, std::string(size, letter));
      } catch (const Error&) {
        ++failures;
      }
    }
  };
  std::thread other(write, firstLetter);
  // The two processes start at b and d, so the four threads write b, c, d and e, and a mixture of
  // two writes shows up as mixed letters.
  write(static_cast<char>(firstLetter + 1));
  other.join();
  // The child is a copy of the test program, so it leaves by _exit, which skips the exit handlers
  // and buffered output inherited from the parent.
  _exit(failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
}

TEST(Files, WritersOfOneFileInTwoProcessesNeverShareADraft) {
  constexpr int kWrites = 60;
  constexpr std::size_t kSize = 32 * 1024;
  const std::string path = DataPath("slot1.json");
  // The file exists before the first fork, so even the earliest read has a whole text to find.
  Files::Write(path, std::string(kSize, 'a'));
  List<pid_t> writers;
  for (const char firstLetter : {'b', 'd'}) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // This call does not return, so the child never goes on to fork writers or to read along with
    // the parent.
    if (writer == 0) WriteOverAndOver(path, firstLetter, kWrites, kSize);
    writers.Add(writer);
  }
  // Meanwhile every read finds one write whole.
  int torn = 0;
  for (int running = writers.Count(); running > 0;) {
    const std::string text = Files::TryRead(path).value_or("");
    // A failed read counts as torn too: it gives an empty text, whose size already differs, so
    // front() is not reached on an empty string.
    torn += text.size() != kSize || text.find_first_not_of(text.front()) != std::string::npos;
    for (const pid_t writer : writers) {
      int status = 0;
      // With WNOHANG, waitpid gives 0 for a child still running and -1 for one already collected,
      // so each child lowers the count once.
      if (waitpid(writer, &status, WNOHANG) != writer) continue;
      --running;
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "a write failed";
    }
  }
  EXPECT_EQ(torn, 0);
  EXPECT_THAT(Files::ListFiles(Files::DataFolder()), testing::ElementsAre(path)) << "each draft went into the file";
}

/// Runs the work in a child process, where it may change who the process is and what it sees of the disk, and gives
/// the number that it ends with.
int InChild(const std::function<int()>& work) {
  const pid_t child = fork();
  if (child == 0) _exit(work());
  int status = 0;
  waitpid(child, &status, 0);
  // An exit status holds one byte, 0 to 255, so -1 for a child that was killed cannot be mistaken
  // for a number the work returned.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Neither root nor anyone else on a machine.
constexpr uid_t kStranger = 54321;
// These two travel in the same exit status as the FileFailure numbers, so they must differ from
// those and stay below 256.
constexpr int kNoThrow = 100;
constexpr int kNoStage = 101;

/// A folder that the child sees as a new file system of its own, with these mount options.
bool MountAlone(const std::string& folder, unsigned long flags, const char* options) {
  Files::CreateFolder(folder);
  // unshare gives the child its own table of mounts, and making everything under the root private
  // keeps the new mount from spreading back to the parent. Both must come before the tmpfs mount,
  // and the folder must exist to be mounted on.
  return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount("none", folder.c_str(), "tmpfs", flags, options) == 0;
}

TEST(Files, AWriteThatTheDiskRefusesSaysWhy) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root can stage a read-only or a full disk, or become another user";
  const struct {
    const char* disk;
    std::function<bool(const std::string& folder)> stage;
    FileFailure failure;
  } cases[] = {
      {"read-only", [](const std::string& folder) { return MountAlone(folder, MS_RDONLY, nullptr); },
       FileFailure::ReadOnly},
      {"full", [](const std::string& folder) { return MountAlone(folder, 0, "size=16k"); }, FileFailure::NoRoom},
      {"another user's",
       [](const std::string& folder) {
         // Made while the child is still root, so the folder belongs to root when the child turns
         // into kStranger.
         Files::CreateFolder(folder);
         return setuid(kStranger) == 0;
       },
       FileFailure::NoPermission},
      {"in the way",
       [](const std::string& folder) {
         // A folder that is not empty stands under the very name the file needs, so no file can be
         // renamed over it.
         Files::CreateFolder(Files::Combine(folder, "slot.json/a folder"));
         return true;
       },
       FileFailure::Other},
  };
  for (const auto& each : cases) {
    const std::string folder = DataPath(each.disk);
    // Each case gets a child of its own, because setuid and the mounts would otherwise carry over
    // into the next case and the rest of the tests.
    const int outcome = InChild([&] {
      if (!each.stage(folder)) return kNoStage;
      try {
        // The text is 1 MiB, far beyond the 16 KiB of the full disk.
        Files::Write(Files::Combine(folder, "slot.json"), std::string(1 << 20, 'x'));
      } catch (const FileError& refused) {
        return static_cast<int>(refused.Kind());
      }
      return kNoThrow;
    });
    // A machine that lets no process see a disk of its own cannot stage that disk; the rest still count.
    if (outcome == kNoStage) {
      std::fprintf(stderr, "The %s disk could not be staged here\n", each.disk);
      continue;
    }
    EXPECT_EQ(outcome, static_cast<int>(each.failure)) << each.disk;
  }
}

TEST(Files, WithoutAHomeInTheEnvironmentTheDataGoesWhereTheUserDatabaseSays) {
  const int outcome = InChild([] {
    // Unset in the child alone, so the test process keeps its environment.
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    const passwd* user = getpwuid(getuid());
    return user && !Files::HasNoUserDataPlace() &&
                   Files::UserDataFolder("Game") == Files::Combine(user->pw_dir, ".local/share/Game")
               ? 0
               : 1;
  });
  EXPECT_EQ(outcome, 0);
}

TEST(Files, AUserThatTheSystemKnowsNoHomeForKeepsDataInAFolderOfItsOwn) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root can become a user without a home";
  // The test rests on this number having no entry in the user database; with one, a home would be
  // found there.
  ASSERT_EQ(getpwuid(kStranger), nullptr);
  const std::string temporary = DataPath("temporary");
  Files::CreateFolder(temporary);
  // Root made this folder, so it is opened to everyone for the stranger to create something in it.
  // The leading 1 is the sticky bit: users may remove only what is their own, as in the usual
  // temporary folder.
  chmod(temporary.c_str(), 01777);
  const auto standIn = [&] {
    setenv("TMPDIR", temporary.c_str(), 1);
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    if (setuid(kStranger) != 0) return kNoStage;
    try {
      const std::string folder = Files::FolderOf(Files::UserDataFolder("Game"));
      // lstat does not follow links, so a link to a folder fails the S_ISDIR check. The folder
      // must also belong to the stranger, with mode 0700, closed to everyone else.
      struct stat found{};
      const bool own = lstat(folder.c_str(), &found) == 0 && S_ISDIR(found.st_mode) && found.st_uid == kStranger &&
                       (found.st_mode & 0777) == 0700;
      return own && Files::HasNoUserDataPlace() && Files::FolderOf(folder) == temporary ? 0 : 1;
    } catch (const Error&) {
      // In this lambda the number reports a caught Error, which is what the second run below
      // expects.
      return kNoThrow;
    }
  };
  EXPECT_EQ(InChild(standIn), 0);
  const List<std::string> made = Files::ListFolders(temporary);
  // The one folder also tells the name that the engine picks, which the next step needs.
  ASSERT_EQ(made.Count(), 1);

  // A folder of that name that another user made first, to read what is put there, is never used.
  std::filesystem::remove(made[0]);
  Files::CreateFolder(made[0]);
  // Root owns it now, yet anyone may write there. The stranger must therefore refuse it for its
  // owner or its mode, not for want of access.
  chmod(made[0].c_str(), 0777);
  EXPECT_EQ(InChild(standIn), kNoThrow);
}

TEST(Preferences, OutliveARestartAndADamagedFile) {
  // The damaged file is in place before the first use, so SetFloat has to get past it and still
  // save a file that can be read after the reset.
  Files::Write(DataPath("preferences.json"), "[not json");
  Preferences::SetFloat("size", 2);
  ResetEngine();
  EXPECT_EQ(Preferences::GetFloat("size"), 2);
  // The value was stored as a float, so asking for an int gives the fallback.
  EXPECT_EQ(Preferences::GetInt("size", -1), -1);
}

TEST(Log, TheFileStaysWithinItsLimitAndKeepsTheNewest) {
  const std::string path = DataPath("log.txt");
  ASSERT_TRUE(Log::OpenFile(path, 100));
  for (int line = 0; line < 50; ++line) Log::Debug("line {}", line);
  Log::CloseFile();
  EXPECT_LE(Files::Read(path).size(), 100u);
  // The two files are joined oldest first, so the neighbouring lines are found even if the switch
  // to a new file fell between them.
  EXPECT_THAT(Files::Read(path + ".old") + Files::Read(path), testing::HasSubstr("line 40\nline 41\n"));
}

TEST(NativeLibrary, BindsByNameAndSurvivesAbsence) {
  const NativeLibrary missing("NoSuchLibrary");
  // Looking up a name in a library that did not load gives null rather than throwing, so callers
  // can test for it.
  EXPECT_EQ(missing.Find<void()>("Start"), nullptr);
  EXPECT_NE(missing.LoadError(), "");
  EXPECT_TRUE(NativeLibrary("Engine").IsLoaded());
}

}  // namespace
}  // namespace pebblor
