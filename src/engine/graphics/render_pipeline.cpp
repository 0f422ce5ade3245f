/*
 * Keeps the chosen quality level and the pipeline in use. A pipeline that was set explicitly wins;
 * otherwise the level picks one of three standard ones, which are built together on first use.
 * Volumes enter a list of active ones when enabled and leave it when disabled.
 */
#include "engine/graphics/render_pipeline.h"

#include "engine/core/reset.h"
#include "engine/graphics/active_list.h"

namespace pebblor {
namespace {

struct Quality {
  const char* name;
  int antiAliasing;
  int shadowMapSize;
};

constexpr Quality kQualities[] = {{"Low quality", 1, 1024}, {"Medium quality", 2, 2048}, {"High quality", 4, 2048}};
// Must stay the index of the last entry above, since levels are clamped to it.
constexpr int kHighestLevel = 2;

struct PipelineState {
  int qualityLevel = kHighestLevel;
  Ref<RenderPipeline> current;
  List<Ref<RenderPipeline>> standard;
};

Resettable<PipelineState> state;

List<Ref<RenderPipeline>> BuildStandardPipelines() {
  // The pipelines refer to the same two objects, so switching an effect in one quality level
  // switches it in the others.
  const List<Ref<RendererData>> renderers{New<RendererData>(), New<RendererData>()};
  renderers[0]->features.Add({kVignetteFeature});
  List<Ref<RenderPipeline>> pipelines;
  for (const Quality& quality : kQualities) {
    auto pipeline = New<RenderPipeline>();
    pipeline->name = quality.name;
    pipeline->antiAliasing = quality.antiAliasing;
    pipeline->shadowMapSize = quality.shadowMapSize;
    pipeline->renderers = renderers;
    pipelines.Add(pipeline);
  }
  return pipelines;
}

}  // namespace

bool RendererData::IsActive(std::string_view feature) const {
  // An effect that is not listed counts as switched off.
  return features.Any([&](const RendererFeature& each) { return each.active && each.name == feature; });
}

Ref<RenderPipeline> RenderPipeline::Current() { return state->current ? state->current : Standard(QualityLevel()); }

// Setting null returns to the standard pipeline of the quality level.
void RenderPipeline::SetCurrent(Ref<RenderPipeline> pipeline) { state->current = pipeline; }

Ref<RenderPipeline> RenderPipeline::Standard(int qualityLevel) {
  if (state->standard.IsEmpty()) state->standard = BuildStandardPipelines();
  // The level is used directly as an index, so callers must pass 0 to 2.
  return state->standard[qualityLevel];
}

int RenderPipeline::QualityLevel() { return state->qualityLevel; }

// Out-of-range levels move to the nearest end: 5 becomes 2. A pipeline that was set explicitly
// stays in use.
void RenderPipeline::SetQualityLevel(int level) { state->qualityLevel = Clamp(level, 0, kHighestLevel); }

void PostProcessVolume::OnEnable() { ActiveList<PostProcessVolume>::Add(this); }

void PostProcessVolume::OnDisable() { ActiveList<PostProcessVolume>::Remove(this); }

}  // namespace pebblor
