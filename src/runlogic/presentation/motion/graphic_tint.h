#pragma once

#include "engine/core/color.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Graphic;

/// Multiplies the colours of a group of graphics by a tint. It works on their present colours, so tints compound.
class GraphicTint final : public UiPanel {
 public:
  void Awake() override { Apply(); }

  void Apply();
  void SetTint(Color color);

  Color tint = Color::kWhite;
  List<Ref<Graphic>> graphics;
};

}  // namespace pebblor
