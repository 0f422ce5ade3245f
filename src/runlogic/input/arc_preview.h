#pragma once

#include "engine/scene/component.h"
#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class Prefab;
class Renderer;

/// A dotted arc from what the player is aiming to where it would land. It is red where the target accepts it.
class ArcPreview final : public CachedBehaviour {
 public:
  void Update() override { Refresh(); }
  void SetPoints(Vec3 from, Vec3 to);
  void Refresh() { Draw(); }
  void Draw();
  /// Shows exactly this many dots, making more if needed.
  void EnsureDots(int count);
  /// The opacity of a dot that is `a` past the start and `b` before the end.
  static float FadeAlpha(float a, float b, float length);

  /// How far the middle rises above the straight line.
  float height = 0.5f;
  float spacing = 0.5f;
  /// The dots have faded out this far before the end.
  float endGap = 0.35f;
  /// In spacings a second.
  float speed = 1;
  Ref<Prefab> markerPrefab;
  Ref<Prefab> dotPrefab;
  Vec3 start{};
  Vec3 end{};
  Vec3 up = kUp;
  bool valid = true;
  Ref<Renderer> marker;
  List<Ref<Renderer>> dots;
};

/// Aims an arc from its own position at the mouse.
class ArcMouseDriver final : public Component {
 public:
  void Update() override;
  void SetArc(Ref<ArcPreview> newArc);

  Ref<ArcPreview> arc;
  /// How far from the camera the mouse is taken to be.
  float depth = 5;
};

}  // namespace pebblor
