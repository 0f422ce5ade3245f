#pragma once

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"

namespace pebblor {

class SpriteRenderer;

/// The small sprite that travels along a path line at a fixed speed and reports its arrival.
class PathLineDot : public CachedBehaviour {
 public:
  using Arrival = Callback<void(Ref<PathLineDot>)>;

  void Launch(Vec3 from, Vec3 to, Arrival onArrival);
  void SetColor(Color color);
  void SetVisible(bool visible);

  Ref<SpriteRenderer> spriteRenderer;

 private:
  void TurnOnto(Vec3 direction);
  FloatCoroutine Travel();

  Vec3 start = kZero;
  Vec3 end = kZero;
  float travelTime = 0;
  bool turned = false;
  Arrival arrival;
};

}  // namespace pebblor
