#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace pebblor {

class Material;
class Painter;

/// Something that paints its element's rectangle while it is enabled. An element has at most one.
class Graphic : public Component {
 public:
  Ref<RectTransform> GetRectTransform() const { return RectTransform::Of(this); }
  virtual void Paint(Painter& painter, const Rect& rect) = 0;

  Color color = Color::kWhite;
  /// Multiplies the colour. Controls show their state with it, which leaves `color` to the game.
  Color tint = Color::kWhite;
  /// Whether it stops the pointer.
  bool GetRaycastTarget() const { return raycastTarget; }
  void SetRaycastTarget(bool stops);

  /// Replaces the standard shader.
  Ref<Material> material;

 protected:
  // The canvas keeps the list of what stops the pointer, so a change must tell it.
  bool raycastTarget = false;
};

}  // namespace pebblor
