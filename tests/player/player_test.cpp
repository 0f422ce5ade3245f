#include <sys/wait.h>

#include <cstdio>

#include "engine/core/files.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

TEST(Player, AnswersItsCommandLineFromAnyFolderWithoutADisplay) {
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
    const std::string command = fmt::format(
        "cd / && env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=/nowhere '{}/pebblor' --data-dir '{}' {} 2>&1",
        Files::ProgramFolder(), Files::DataFolder(), each.arguments);
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    for (int character; (character = std::fgetc(pipe)) != EOF;) output += static_cast<char>(character);
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), each.exitCode);
    EXPECT_THAT(output, testing::HasSubstr(each.says));
    if (each.exitCode != 0) EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
  }
}

}  // namespace
}  // namespace pebblor
