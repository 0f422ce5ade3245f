/*
 * Draws a line between two points and, if it has a dot template, sends dots along it at a steady
 * interval. SetPoints and SetVisible start the coroutine that creates the dots, and each dot
 * removes itself through RemoveDot when it arrives.
 */
#include "runlogic/framework/path_line.h"

#include <algorithm>

#include "engine/graphics/line_renderer.h"
#include "engine/graphics/material.h"
#include "engine/scene/prefab.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/movement/path_line_dot.h"

namespace pebblor {
namespace {

// In seconds. Dots travel 0.1 units per second, so they follow each other 0.1 units apart.
constexpr float kDotInterval = 1;
constexpr int kFewestPoints = 2;

}  // namespace

Ref<Material> PathLine::GetMaterial() const { return line->GetMaterial(); }

void PathLine::SetPoints(Vec3 from, Vec3 to) {
  start = from;
  end = to;
  // A spacing of 0 would ask for endlessly many points, so such a line keeps its two ends.
  const int count =
      subdivide && spacing > 0 ? std::max(FloorToInt(Distance(from, to) / spacing), kFewestPoints) : kFewestPoints;
  line->SetPositionCount(count);
  for (int i = 0; i < count - 1; ++i)
    line->SetPosition(i, Lerp(from, to, static_cast<float>(i) / static_cast<float>(count)));
  line->SetPosition(count - 1, to);
  pointsSet = true;
  if (dotTemplate && dotsShown) RestartDots();
}

void PathLine::SetColor(Color newColor) {
  const auto material = GetMaterial();
  if (!material) return;
  material->SetColor(property::kColor, newColor);
  // Kept for the dots that DotRoutine creates later.
  color = newColor;
  for (const auto& dot : dots) {
    if (dot) dot->SetColor(color);
  }
}

void PathLine::SetVisible(bool shown) {
  dotsShown = shown;
  if (!shown) {
    // Stopped before clearing, or the routine would go on adding dots to a hidden line.
    CoroutineScheduler::Kill(dotCoroutine);
    ClearDots();
  } else if (pointsSet && dotTemplate) {
    RestartDots();
  }
}

void PathLine::ClearDots() {
  while (!dots.IsEmpty()) RemoveDot(dots.Last());
}

void PathLine::RemoveDot(Ref<PathLineDot> dot) {
  dots.Remove(dot);
  if (dot) Destroy(dot->GetGameObject());
}

void PathLine::RestartDots() {
  // Keeps a single routine running. Dots already under way carry on to their old end.
  CoroutineScheduler::Kill(dotCoroutine);
  dotCoroutine =
      CoroutineScheduler::RunCoroutine(CoroutineScheduler::CancelWith(DotRoutine(start, end), GetGameObject()));
}

FloatCoroutine PathLine::DotRoutine(Vec3 from, Vec3 to) {
  while (true) {
    const auto dot = Instantiate<PathLineDot>(dotTemplate, GetTransform());
    dot->SetActiveIfChanged(true);
    // Listed first: a dot with no way to go arrives within Launch.
    dots.Add(dot);
    dot->Launch(from, to, {Weakly(this), &PathLine::RemoveDot});
    dot->SetColor(color);
    co_yield CoroutineScheduler::WaitForSeconds(kDotInterval);
  }
}

}  // namespace pebblor
