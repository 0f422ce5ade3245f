#include <benchmark/benchmark.h>

#include "engine/frame.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/flow_actions.h"

namespace pebblor {
namespace {

constexpr int kReactors = 12;
constexpr int kActionsPerThrow = 5;
/// Few enough to leave the encounter at about the length that is being measured.
constexpr int kMeasuredThrows = 10;

/// Answers each root action with children, as a die answers its throw.
class Thrower : public Object, public IActionReactor {
 public:
  int Priority() override { return kEarlyPriority; }
  bool Accepts(Ref<GameAction> action) override { return !action->parent; }
  FloatCoroutine React(Ref<GameAction> action) override {
    for (int i = 1; i < kActionsPerThrow; ++i) action->EnqueueChild(New<TurnAction>());
    co_return;
  }
};

class Bystander : public Object, public IActionReactor {
 public:
  int Priority() override { return kLatePriority; }
};

void PlayThrows(int count) {
  const Ref<ActionQueue> queue = ActionQueue::Instance();
  for (int i = 0; i < count; ++i) {
    queue->Enqueue(New<TurnAction>());
    while (queue->IsBusy()) RunFrame();
  }
}

/// The cost of actions after so many have run in the same encounter. It must not grow with their number.
void ActionsLateInAnEncounter(benchmark::State& state) {
  {
    const Ref<ActionQueue> queue = ActionQueue::Instance();
    queue->RegisterReactor(New<Thrower>());
    for (int i = 1; i < kReactors; ++i) queue->RegisterReactor(New<Bystander>());
    for (auto _ : state) {
      state.PauseTiming();
      queue->Clear();
      PlayThrows(static_cast<int>(state.range(0)) / kActionsPerThrow);
      state.ResumeTiming();
      PlayThrows(kMeasuredThrows);
    }
    state.SetItemsProcessed(state.iterations() * kMeasuredThrows * kActionsPerThrow);
  }
  ResetEngine();
}
BENCHMARK(ActionsLateInAnEncounter)->Arg(50)->Arg(5000)->Iterations(10)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pebblor
