#pragma once

#include "engine/core/math.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Material;

/// Tells a material the size of its panel, for shaders that draw in the panel's own units.
/// None of our shaders draws in a panel's units, so no panel carries one.
class RectSizeToMaterial : public UiPanel {
 public:
  static constexpr char kWidthProperty[] = "panelWidth";
  static constexpr char kHeightProperty[] = "panelHeight";

  void Start() override { Apply(); }
  void LateUpdate() override { Apply(); }
  /// Does nothing while the panel keeps its size.
  void Apply();

  /// Unless set, that of the object's image or text.
  Ref<Material> material;
  bool useText = false;

 private:
  Vec2 lastSize{0, 0};
};

}  // namespace pebblor
