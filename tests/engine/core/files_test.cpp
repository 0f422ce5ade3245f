#include "engine/core/files.h"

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

  Files::CreateFolder(path + ".tmp/in the way");
  EXPECT_THROW(Files::Write(path, "lost"), Error);
  EXPECT_EQ(Files::Read(path), "short");
  EXPECT_THROW(Files::Read(DataPath("slots")), Error);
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
