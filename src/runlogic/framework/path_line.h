#pragma once

#include "engine/core/color.h"
#include "engine/core/list.h"
#include "engine/core/math.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"

namespace pebblor {

class LineRenderer;
class Material;
class PathLineDot;
class Prefab;

/// A straight line between two points, with dots that travel along it. The run map draws its routes with it.
class PathLine final : public CachedBehaviour {
 public:
  Ref<Material> GetMaterial() const;
  void SetPoints(Vec3 from, Vec3 to);
  void SetColor(Color newColor);
  /// Shows or hides the dots. The line itself stays drawn.
  void SetVisible(bool shown);
  void Hide() { SetVisible(false); }
  void ClearDots();
  void RemoveDot(Ref<PathLineDot> dot);

  Ref<LineRenderer> line;
  /// A line without one has no dots.
  Ref<Prefab> dotTemplate;
  /// Whether the line gets a point every `spacing` units.
  bool subdivide = false;
  float spacing = 1;

 private:
  void RestartDots();
  FloatCoroutine DotRoutine(Vec3 from, Vec3 to);

  List<Ref<PathLineDot>> dots;
  Color color{1, 1, 1, 1};
  bool dotsShown = false;
  CoroutineHandle dotCoroutine;
  Vec3 start{};
  Vec3 end{};
  bool pointsSet = false;
};

}  // namespace pebblor
