/*
 * Compares loading all tables with merely reading and parsing their files. Both are timed in each
 * iteration, so that other work on the machine weighs on them alike, and their sums give the ratio
 * that decides whether the run fails.
 */
#include <benchmark/benchmark.h>
#include <chrono>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/list.h"
#include "engine/core/log.h"
#include "engine/frame.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/data/game_data_root.h"

namespace pebblor {

namespace {

constexpr double kMostLoadToParse = 3;

template <class Work>
double SecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Loading the shipped tables should cost little more than reading and parsing their files.
void LoadTables(benchmark::State& state) {
  Log::SetTerminalLevel(LogLevel::Warning);
  const List<std::string> files = Files::ListFiles(Files::AssetPath(TableFile::kFolder), ".json");
  double parsing = 0;
  double loading = 0;
  for (auto _ : state) {
    parsing += SecondsOf([&] {
      for (const std::string& file : files) benchmark::DoNotOptimize(Json::Parse(Files::Read(file)));
    });
    const double seconds = SecondsOf([] { GameDataRoot::Instance()->LoadAll(); });
    // The reported time is that of the load; parsing shows only in the ratio.
    state.SetIterationTime(seconds);
    loading += seconds;
    ResetEngine();
  }
  state.counters["load/parse"] = loading / parsing;
  // After 2 s of parsing in all, 6 s of loading still passes and 6.1 s does not.
  if (loading > kMostLoadToParse * parsing) state.SkipWithError("Loading takes over three times as long as parsing");
}
BENCHMARK(LoadTables)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace pebblor
