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

}  // namespace
}  // namespace pebblor
