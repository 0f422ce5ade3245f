#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fmt/format.h>
#include <chrono>
#include <filesystem>

#include <string>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/frame.h"
#include "runlogic/data/game_data_root.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/save/sections/die_wins.h"
#include "runlogic/save/settings_data.h"

namespace pebblor {

namespace {

constexpr int kManyKeys = 200'000;
constexpr int kFewerKeys = 50'000;
/// Four times the keys should cost four times as much, and the square sixteen. A quarter of the keys sits better in the
/// processor's caches, which puts the ratio somewhat above four; this lies halfway between, as a product.
constexpr double kMostGrowth = 8;

template <class Work>
double SecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A data folder of its own, with the tables loaded, gone again at the end.
class SaveFolder {
 public:
  SaveFolder() {
    Log::SetTerminalLevel(LogLevel::Warning);
    Files::SetDataFolder(path);
    GameDataRoot::Instance()->LoadAll();
  }
  ~SaveFolder() {
    ResetEngine();
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;

 private:
  std::string path = Files::Combine(std::filesystem::temp_directory_path().string(),
                                    "pebblor-bench-saves-" + std::to_string(getpid()));
};

/// The text of a slot whose win counts hold so many dice.
std::string SlotWithCounts(int keys) {
  const auto save = New<SaveData>(1);
  for (int i = 0; i < keys; ++i) save->dieWinCounts->counts.Set(fmt::format("DieKind{:07}", i), i);
  return Archive::ToJson(save).Dump();
}

double SecondsToRead(const std::string& slotText) {
  Files::Write(SaveManager::SlotPath(1), slotText);
  return SecondsOf([] { benchmark::DoNotOptimize(SaveManager::LoadAllSlots()); });
}

/// The slots as the menu reads them, the first a valid one of 200,000 win counts (4.6 MB). The time is that of the
/// large slot; beside it, how much longer it takes than a slot of a quarter of the keys.
void ReadLargeSlot(benchmark::State& state) {
  const SaveFolder folder;
  const std::string many = SlotWithCounts(kManyKeys);
  const std::string fewer = SlotWithCounts(kFewerKeys);
  double manySeconds = 0;
  double fewerSeconds = 0;
  for (auto _ : state) {
    const double seconds = SecondsToRead(many);
    state.SetIterationTime(seconds);
    manySeconds += seconds;
    fewerSeconds += SecondsToRead(fewer);
  }
  const double growth = manySeconds / fewerSeconds;
  state.counters["200k/50k"] = growth;
  state.counters["50k ms"] = 1000 * fewerSeconds / static_cast<double>(state.iterations());
  state.counters["MB"] = static_cast<double>(many.size()) / 1e6;
  if (growth > kMostGrowth) state.SkipWithError("Reading grows faster than the slot");
}
BENCHMARK(ReadLargeSlot)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

/// Settings among 200,000 keys that the game does not know.
void ReadSettingsAmongUnknownKeys(benchmark::State& state) {
  const SaveFolder folder;
  std::string text = Archive::ToJson(*New<SettingsData>()).Dump();
  text.pop_back();
  for (int i = 0; i < kManyKeys; ++i) text += ",\"Unknown" + std::to_string(i) + "\":" + std::to_string(i);
  Files::Write(SaveManager::FilePath(SaveManager::kSettingsFileName), text + "}");
  for (auto _ : state) benchmark::DoNotOptimize(SaveManager::LoadSettings());
}
BENCHMARK(ReadSettingsAmongUnknownKeys)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace pebblor
