#include "engine/core/files.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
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
  EXPECT_THAT(Files::ListFiles(DataPath("slots")), testing::ElementsAre(path));

  {
    const FileSizeLimit nearlyFull(std::string_view("short").size());
    EXPECT_THROW(Files::Write(path, "longer, and lost"), Error);
  }
  EXPECT_EQ(Files::Read(path), "short");
  EXPECT_THAT(Files::ListFiles(DataPath("slots")), testing::ElementsAre(path)) << "the draft went with the failure";
  EXPECT_THROW(Files::Read(DataPath("slots")), Error);
}

/// Writes one file over and over from two threads, and ends the process with whether every write went well.
[[noreturn]] void WriteOverAndOver(const std::string& path, char firstLetter, int writes, std::size_t size) {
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
  write(static_cast<char>(firstLetter + 1));
  other.join();
  _exit(failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
}

TEST(Files, WritersOfOneFileInTwoProcessesNeverShareADraft) {
  constexpr int kWrites = 60;
  constexpr std::size_t kSize = 32 * 1024;
  const std::string path = DataPath("slot1.json");
  Files::Write(path, std::string(kSize, 'a'));
  List<pid_t> writers;
  for (const char firstLetter : {'b', 'd'}) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) WriteOverAndOver(path, firstLetter, kWrites, kSize);
    writers.Add(writer);
  }
  // Meanwhile every read finds one write whole.
  int torn = 0;
  for (int running = writers.Count(); running > 0;) {
    const std::string text = Files::TryRead(path).value_or("");
    torn += text.size() != kSize || text.find_first_not_of(text.front()) != std::string::npos;
    for (const pid_t writer : writers) {
      int status = 0;
      if (waitpid(writer, &status, WNOHANG) != writer) continue;
      --running;
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "a write failed";
    }
  }
  EXPECT_EQ(torn, 0);
  EXPECT_THAT(Files::ListFiles(Files::DataFolder()), testing::ElementsAre(path)) << "each draft went into the file";
}

TEST(Preferences, OutliveARestartAndADamagedFile) {
  Files::Write(DataPath("preferences.json"), "[not json");
  Preferences::SetFloat("size", 2);
  ResetEngine();
  EXPECT_EQ(Preferences::GetFloat("size"), 2);
  EXPECT_EQ(Preferences::GetInt("size", -1), -1);
}

TEST(Log, TheFileStaysWithinItsLimitAndKeepsTheNewest) {
  const std::string path = DataPath("log.txt");
  ASSERT_TRUE(Log::OpenFile(path, 100));
  for (int line = 0; line < 50; ++line) Log::Debug("line {}", line);
  Log::CloseFile();
  EXPECT_LE(Files::Read(path).size(), 100u);
  EXPECT_THAT(Files::Read(path + ".old") + Files::Read(path), testing::HasSubstr("line 40\nline 41\n"));
}

TEST(NativeLibrary, BindsByNameAndSurvivesAbsence) {
  const NativeLibrary missing("NoSuchLibrary");
  EXPECT_EQ(missing.Find<void()>("Start"), nullptr);
  EXPECT_NE(missing.LoadError(), "");
  EXPECT_TRUE(NativeLibrary("Engine").IsLoaded());
}

}  // namespace
}  // namespace pebblor
