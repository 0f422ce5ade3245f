#include <benchmark/benchmark.h>

#include "engine/frame.h"
#include "engine/ui/text/fonts.h"
#include "scenes/theme.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

constexpr int kCards = 250;
constexpr std::size_t kMostDrawCalls = 50;

/// A thousand elements: cards that each hold an icon, a text and a line. The grid that holds them and the texts are
/// handed out, if asked for.
Ref<Canvas> BuildCrowdedScreen(Ref<RectTransform>* gridFrame = nullptr, List<Ref<TextLabel>>* texts = nullptr) {
  constexpr int kIconKinds = 24;
  Fonts::Use(theme::kFonts);
  const Ref<Canvas> canvas = Canvas::CreateOnScreen("Canvas");
  const auto grid = ui::Grid(ui::Panel(canvas).Fill(), 25).Gap(4);
  if (gridFrame) *gridFrame = grid.Frame();
  for (int i = 0; i < kCards; ++i) {
    const auto card = ui::Card(grid).Pad(6);
    ui::Icon(card, theme::kSmallIcon, static_cast<Glyph>(i % kIconKinds));
    const Ref<TextLabel> text = ui::Text(card, theme::kCaption, std::to_string(i));
    if (texts) texts->Add(text);
    ui::Divider(card);
  }
  RunFrame();
  return canvas;
}

/// A frame in which nothing has changed, with its triangles (argument 1) or without, as when there is no window.
void UnchangedInterface(benchmark::State& state) {
  {
    const Ref<Canvas> canvas = BuildCrowdedScreen();
    const std::size_t drawCalls = canvas->GetDrawList().Batches().size();
    const int layoutsBefore = Layout::PassCount();
    const int shapingsBefore = TextLayout::ShapingCount();
    for (auto _ : state) {
      RunFrame();
      if (state.range(0)) benchmark::DoNotOptimize(canvas->GetDrawList().Batches().size());
    }
    const int layouts = Layout::PassCount() - layoutsBefore;
    const int shapings = TextLayout::ShapingCount() - shapingsBefore;
    state.counters["layouts"] = layouts;
    state.counters["shapings"] = shapings;
    state.counters["draw calls"] = static_cast<double>(drawCalls);
    if (layouts > 0 || shapings > 0) state.SkipWithError("An unchanged interface was laid out again");
    if (drawCalls > kMostDrawCalls) state.SkipWithError("The interface takes too many draw calls");
  }
  ResetEngine();
}

BENCHMARK(UnchangedInterface)->ArgName("painted")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// The counts of layouts and of shapings for each frame of a benchmark.
void CountPerFrame(benchmark::State& state, int layoutsBefore, int shapingsBefore) {
  const auto perFrame = [&](int count) { return static_cast<double>(count) / static_cast<double>(state.iterations()); };
  state.counters["layouts"] = perFrame(Layout::PassCount() - layoutsBefore);
  state.counters["shapings"] = perFrame(TextLayout::ShapingCount() - shapingsBefore);
}

/// The same interface laid out anew as a whole, beside a frame in which one label in the middle changes its text:
/// the second should cost a small share of the first.
void FullLayout(benchmark::State& state) {
  {
    Ref<RectTransform> grid;
    BuildCrowdedScreen(&grid);
    const int layoutsBefore = Layout::PassCount();
    const int shapingsBefore = TextLayout::ShapingCount();
    for (auto _ : state) {
      Layout::Rebuild(grid);
      RunFrame();
    }
    CountPerFrame(state, layoutsBefore, shapingsBefore);
  }
  ResetEngine();
}
BENCHMARK(FullLayout)->Unit(benchmark::kMicrosecond);

void OneLabelChanged(benchmark::State& state) {
  {
    List<Ref<TextLabel>> texts;
    BuildCrowdedScreen(nullptr, &texts);
    const Ref<TextLabel> changing = texts[kCards / 2];
    const int layoutsBefore = Layout::PassCount();
    const int shapingsBefore = TextLayout::ShapingCount();
    int frame = 0;
    for (auto _ : state) {
      changing->SetText(++frame % 2 ? "a" : "b");
      RunFrame();
    }
    CountPerFrame(state, layoutsBefore, shapingsBefore);
  }
  ResetEngine();
}
BENCHMARK(OneLabelChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pebblor
