/*
 * Multiplies in place and keeps no original colours: a 0.5 tint applied twice leaves a quarter.
 */
#include "runlogic/presentation/motion/graphic_tint.h"

#include "engine/ui/graphic.h"

namespace pebblor {

void GraphicTint::Apply() {
  for (const Ref<Graphic>& graphic : graphics) graphic->color = graphic->color * tint;
}

void GraphicTint::SetTint(Color color) {
  tint = color;
  Apply();
}

}  // namespace pebblor
