#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fmt/format.h>
#include <chrono>
#include <filesystem>
#include <limits>
#include <utility>

#include <string>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/frame.h"
#include "engine/scene/asset.h"
#include "engine/scene/resources.h"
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
/// processor's caches, which puts the ratio somewhat above four where a read jumps about in memory; the indexes of
/// large objects and maps are filled in order for that reason.
constexpr double kMostGrowth = 5;
/// The settings and the table are read in a few milliseconds less the rest of their load, so the other work on the
/// machine sways their ratio more; this still tells a read that grows with the square, which gives sixteen.
constexpr double kMostSwayedGrowth = 8;
constexpr int kRepeats = 5;
constexpr std::string_view kKeywordsAsset = "tables/keywords.json";
/// A row of the table is some 60 times the size of a win count, and each load reads every table.
constexpr int kManyRows = 50'000;
constexpr int kTableRepeats = 3;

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

/// The least times of a few reads of each slot, taken in turn so that both meet the same load: the other work on a
/// shared machine only ever adds to a read.
std::pair<double, double> LeastSecondsToRead(const std::string& many, const std::string& fewer) {
  double leastMany = std::numeric_limits<double>::infinity();
  double leastFewer = leastMany;
  for (int repeat = 0; repeat < kRepeats; ++repeat) {
    leastMany = std::min(leastMany, SecondsToRead(many));
    leastFewer = std::min(leastFewer, SecondsToRead(fewer));
  }
  return {leastMany, leastFewer};
}

/// The slots as the menu reads them, the first a valid one of 200,000 win counts (4.7 MB). The time is that of the
/// large slot; beside it, how much longer it takes than a slot of a quarter of the keys, by the least time of each.
void ReadLargeSlot(benchmark::State& state) {
  const SaveFolder folder;
  const std::string many = SlotWithCounts(kManyKeys);
  const std::string fewer = SlotWithCounts(kFewerKeys);
  double leastMany = std::numeric_limits<double>::infinity();
  double leastFewer = leastMany;
  for (auto _ : state) {
    const auto [manySeconds, fewerSeconds] = LeastSecondsToRead(many, fewer);
    state.SetIterationTime(manySeconds);
    leastMany = std::min(leastMany, manySeconds);
    leastFewer = std::min(leastFewer, fewerSeconds);
  }
  const double growth = leastMany / leastFewer;
  state.counters["200k/50k"] = growth;
  state.counters["50k ms"] = 1000 * leastFewer;
  state.counters["MB"] = static_cast<double>(many.size()) / 1e6;
  if (growth > kMostGrowth) state.SkipWithError("Reading grows faster than the slot");
}
BENCHMARK(ReadLargeSlot)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

/// Settings among so many keys that the game does not know.
std::string SettingsAmongUnknownKeys(int keys) {
  std::string text = Archive::ToJson(*New<SettingsData>()).Dump();
  text.pop_back();
  for (int i = 0; i < keys; ++i) text += ",\"Unknown" + std::to_string(i) + "\":" + std::to_string(i);
  return text + "}";
}

double SecondsToReadSettings(const std::string& text) {
  Files::Write(SaveManager::FilePath(SaveManager::kSettingsFileName), text);
  return SecondsOf([] { benchmark::DoNotOptimize(SaveManager::LoadSettings()); });
}

/// The settings among 200,000 unknown keys, and beside it how much longer than among a quarter of them.
void ReadSettingsAmongUnknownKeys(benchmark::State& state) {
  const SaveFolder folder;
  const std::string many = SettingsAmongUnknownKeys(kManyKeys);
  const std::string fewer = SettingsAmongUnknownKeys(kFewerKeys);
  double leastMany = std::numeric_limits<double>::infinity();
  double leastFewer = leastMany;
  for (auto _ : state) {
    const double seconds = SecondsToReadSettings(many);
    state.SetIterationTime(seconds);
    leastMany = std::min(leastMany, seconds);
    leastFewer = std::min(leastFewer, SecondsToReadSettings(fewer));
  }
  const double growth = leastMany / leastFewer;
  state.counters["200k/50k"] = growth;
  if (growth > kMostSwayedGrowth) state.SkipWithError("Reading grows faster than the settings");
}
BENCHMARK(ReadSettingsAmongUnknownKeys)->UseManualTime()->Iterations(3 * kRepeats)->Unit(benchmark::kMillisecond);

/// The keywords' table with so many rows more, copies of its first under ids of their own.
std::string KeywordsWithRows(const std::string& shipped, int rows) {
  const Json table = Json::Parse(shipped);
  Json grown = table;
  for (int i = 0; i < rows; ++i) {
    Json row = table[0];
    row.Set("id", fmt::format("{}{:07}", row["id"].AsText(), i));
    grown.Add(std::move(row));
  }
  return grown.Dump();
}

double SecondsToLoadTables(const std::string& keywords) {
  Resources::Register(kKeywordsAsset, Unowned([keywords]() -> Ref<Asset> {
                        return New<TextAsset>(std::string(kKeywordsAsset), keywords);
                      }));
  const double seconds = SecondsOf([] { GameDataRoot::Instance()->LoadAll(); });
  ResetEngine();
  return seconds;
}

/// Every table, the keywords' with 50,000 rows more (15 MB). Beside it, how much longer the rows take than a quarter
/// of them, each less the load of the shipped tables.
void LoadTableOfManyRows(benchmark::State& state) {
  Log::SetTerminalLevel(LogLevel::Warning);
  const std::string shipped = Files::Read(Files::AssetPath(kKeywordsAsset));
  const std::string many = KeywordsWithRows(shipped, kManyRows);
  const std::string fewer = KeywordsWithRows(shipped, kManyRows / 4);
  double leastShipped = std::numeric_limits<double>::infinity();
  double leastMany = leastShipped;
  double leastFewer = leastShipped;
  for (auto _ : state) {
    const double seconds = SecondsToLoadTables(many);
    state.SetIterationTime(seconds);
    leastMany = std::min(leastMany, seconds);
    leastFewer = std::min(leastFewer, SecondsToLoadTables(fewer));
    leastShipped = std::min(leastShipped, SecondsToLoadTables(shipped));
  }
  const double growth = (leastMany - leastShipped) / (leastFewer - leastShipped);
  state.counters["50k/12.5k"] = growth;
  if (growth > kMostSwayedGrowth) state.SkipWithError("Loading grows faster than the table");
}
BENCHMARK(LoadTableOfManyRows)->UseManualTime()->Iterations(kTableRepeats)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace pebblor
