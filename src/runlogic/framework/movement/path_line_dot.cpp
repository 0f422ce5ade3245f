#include "runlogic/framework/movement/path_line_dot.h"

#include "engine/core/time.h"
#include "engine/graphics/sprite_renderer.h"

namespace pebblor {
namespace {

constexpr float kUnitsPerSecond = 0.1f;

}  // namespace

void PathLineDot::Launch(Vec3 from, Vec3 to, Arrival onArrival) {
  arrival = onArrival;
  start = from;
  end = to;
  travelTime = Distance(start, end) / kUnitsPerSecond;
  if (travelTime == 0) {
    Log::Debug("A path dot has a travel time of {}", travelTime);
    Log::Debug("It starts at {}, {}, {}", start.x, start.y, start.z);
    Log::Debug("It ends at {}, {}, {}", end.x, end.y, end.z);
  }
  if (!turned) TurnOnto(Normalized(end - start));
  CoroutineScheduler::RunCoroutine(CoroutineScheduler::CancelWith(Travel(), CachedGameObject()));
}

void PathLineDot::SetColor(Color color) { spriteRenderer->color = color; }

void PathLineDot::SetVisible(bool visible) { spriteRenderer->SetEnabled(visible); }

void PathLineDot::TurnOnto(Vec3 direction) {
  const auto transform = CachedTransform();
  // The angle is measured about the dot's own forward axis, about which the turn goes too, so it takes the same sign:
  // turning by its opposite would point a dot that travels sideways backwards.
  transform->Rotate({0, 0, SignedAngle(transform->Up(), direction, transform->Forward())});
  turned = true;
}

FloatCoroutine PathLineDot::Travel() {
  for (float elapsed = 0;;) {
    CachedTransform()->SetPosition(Lerp(start, end, InverseLerp(0, travelTime, elapsed)));
    elapsed += Time::DeltaTime();
    if (elapsed >= travelTime) break;
    co_yield CoroutineScheduler::kWaitForOneFrame;
  }
  CachedTransform()->SetPosition(end);
  arrival(this);
}

}  // namespace pebblor
