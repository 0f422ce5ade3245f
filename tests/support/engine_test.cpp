/*
 * Registers a GoogleTest listener that gives each test its own data folder and a fixed seed, then
 * resets the engine and fails the test for unexpected errors or objects left in use. RecordError
 * keeps the logged errors until CheckErrors compares them with the texts that ExpectError
 * collected. Other helpers run frames by count or by time, and limit the size of files.
 * GuardEveryTest must run before the tests, as it connects both the recorder and the listener.
 */
#include "support/engine_test.h"

#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace pebblor {
namespace {

constexpr int kTestSeed = 1;
constexpr size_t kMostErrorsShown = 5;

std::mutex errorsMutex;
std::vector<std::string> loggedErrors;
std::vector<std::string> expectedErrors;

void RecordError(LogLevel level, std::string_view message) {
  if (level != LogLevel::Error) return;
  const std::scoped_lock lock(errorsMutex);
  loggedErrors.emplace_back(message);
}

// One expected text may cover many errors, and an error needs to contain just one of the texts.
// Both lists are emptied at the end, so nothing carries over to the next test.
void CheckErrors() {
  const std::scoped_lock lock(errorsMutex);
  const auto matches = [](const std::string& error, const std::string& text) {
    return error.find(text) != std::string::npos;
  };
  for (const std::string& text : expectedErrors) {
    if (std::ranges::none_of(loggedErrors, [&](const std::string& error) { return matches(error, text); })) {
      ADD_FAILURE() << "No error was logged that contains: " << text;
    }
  }
  size_t shown = 0;
  for (const std::string& error : loggedErrors) {
    if (std::ranges::any_of(expectedErrors, [&](const std::string& text) { return matches(error, text); })) continue;
    // Of seven unexpected errors the first five are reported.
    if (shown++ < kMostErrorsShown) ADD_FAILURE() << "Unexpected error: " << error;
  }
  loggedErrors.clear();
  expectedErrors.clear();
}

/// Resets the engine around each test, and holds the test to account for its errors and leaks.
class TestGuard final : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    dataFolder = Files::Combine(testing::TempDir(), "pebblor-test-" + std::to_string(std::random_device()()));
    Files::SetDataFolder(dataFolder);
    Random::InitState(kTestSeed);
    objectsBefore = DescribeObjectsInUse().size();
  }

  void OnTestEnd(const testing::TestInfo&) override {
    // The reset comes first, so that errors logged during it are checked too, and what it releases
    // does not count as leaked.
    ResetEngine();
    CheckErrors();
    CheckLeaks();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
  }

  void CheckLeaks() const {
    const std::vector<std::string> inUse = DescribeObjectsInUse();
    std::map<std::string, int> leaked;
    for (size_t i = objectsBefore; i < inUse.size(); ++i) ++leaked[inUse[i]];
    if (!leaked.empty()) ADD_FAILURE() << "Leaked (a cycle, or a static not reset): " << testing::PrintToString(leaked);
  }

  std::string dataFolder;
  size_t objectsBefore = 0;
};

}  // namespace

void ExpectError(std::string text) { expectedErrors.push_back(std::move(text)); }

void RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame();
}

void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / Time::kNominalFrame))); }

FileSizeLimit::FileSizeLimit(std::size_t bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  before = limit.rlim_cur;
  // The write is to fail as it does on a full disk, rather than end the process.
  signalBefore = std::signal(SIGXFSZ, SIG_IGN);
  // Lowering just the soft limit leaves the hard one in place, up to which the destructor may
  // raise it again.
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = before;
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, signalBefore);
}

void GuardEveryTest() {
  Log::SetTerminalLevel(LogLevel::Off);
  Log::AddListener(&RecordError);
  // GoogleTest takes ownership of the listener.
  testing::UnitTest::GetInstance()->listeners().Append(new TestGuard());
}

}  // namespace pebblor
