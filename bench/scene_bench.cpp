#include <benchmark/benchmark.h>

#include "engine/frame.h"
#include "engine/scene/game_object.h"

namespace pebblor {
namespace {

/// A frame should cost the same however many components without frame messages there are.
void FrameWithIdleComponents(benchmark::State& state) {
  for (int i = 0; i < state.range(); ++i) GameObject::Create("Idle")->AddComponent<Component>();
  RunFrame();
  for (auto _ : state) RunFrame();
  ResetEngine();
}
BENCHMARK(FrameWithIdleComponents)->Arg(0)->Arg(10'000);

constexpr int kIdleComponents = 10'000;
constexpr int kDeathFrames = 10'000;

/// A frame in which one of 10,000 idle components is destroyed (argument 1) should cost little more than one in which
/// none is (argument 0). The doomed are made beforehand, beside the idle ones, so that the frames pay only for the
/// deaths; enough of them go for the empty places of the list of all components to be closed up on the way. They stay
/// referred to after their deaths, as game code often leaves them.
void FrameWithOneDeath(benchmark::State& state) {
  {
    List<Ref<Component>> doomed;
    for (int i = 0; i < kIdleComponents; ++i) {
      const Ref<GameObject> idle = GameObject::Create("Idle");
      idle->AddComponent<Component>();
      doomed.Add(idle->AddComponent<Component>());
    }
    RunFrame();
    int next = 0;
    for (auto _ : state) {
      if (state.range(0)) Destroy(doomed[next++]);
      RunFrame();
    }
  }
  ResetEngine();
}
BENCHMARK(FrameWithOneDeath)->ArgName("deaths")->Arg(0)->Arg(1)->Iterations(kDeathFrames);

}  // namespace
}  // namespace pebblor
