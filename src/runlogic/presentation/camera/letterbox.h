#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace pebblor {

/// Keeps the camera on its object at 16:9, in scenes that have no camera rig. The bars need no clearing of their own:
/// every frame starts from a screen that is black all over.
class Letterbox : public Component {
 public:
  /// The largest centred 16:9 viewport on a screen of that size.
  static Rect ViewportFor(Vec2 screenSize);

  void Start() override { Apply(); }
  void Update() override { Apply(); }
  /// Does nothing while the screen keeps its size.
  void Apply();

 private:
  int lastScreenWidth = 0;
  int lastScreenHeight = 0;
};

}  // namespace pebblor
