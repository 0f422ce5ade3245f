/*
 * Times a pass of the scheduler over 10,000 coroutines that never end, with a wait of an hour or
 * of one frame, against resuming as many by hand. It also counts the allocations made during the
 * measured passes.
 */
#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "engine/frame.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"

namespace pebblor {
namespace {

constexpr int kCoroutineCount = 10'000;
constexpr float kAnHour = 3600;

FloatCoroutine YieldForEver(float value) {
  while (true) co_yield value;
}

/// The yardstick: a pass of the scheduler should cost at most ten times this.
void BareResumes(benchmark::State& state) {
  List<FloatCoroutine> coroutines;
  for (int i = 0; i < kCoroutineCount; ++i) coroutines.Add(YieldForEver(0));
  for (auto _ : state) {
    for (int i = 0; i < kCoroutineCount; ++i) coroutines[i].Step();
  }
}
BENCHMARK(BareResumes);

void SchedulerPass(benchmark::State& state, float yielded) {
  for (int i = 0; i < kCoroutineCount; ++i) CoroutineScheduler::RunCoroutine(YieldForEver(yielded));
  // Work that falls to the first frame alone stays out of both the time and the count.
  RunFrame();
  const auto scheduler = CoroutineScheduler::Instance();
  const long allocationsBefore = AllocationCount();
  for (auto _ : state) scheduler->Update();
  const long allocations = AllocationCount() - allocationsBefore;
  state.counters["allocations"] = static_cast<double>(allocations);
  ResetEngine();
}
BENCHMARK_CAPTURE(SchedulerPass, Waiting, kAnHour);
BENCHMARK_CAPTURE(SchedulerPass, Due, CoroutineScheduler::kWaitForOneFrame);

}  // namespace

}  // namespace pebblor
