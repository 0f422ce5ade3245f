/*
 * Writes the panel's size to two float properties of a material when it differs from the last size
 * seen.
 */
#include "runlogic/presentation/effects/rect_size_to_material.h"

#include "engine/graphics/material.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"

namespace pebblor {

void RectSizeToMaterial::Apply() {
  const Vec2 size = GetRectTransform()->GetRect().Size();
  if (size == lastSize) return;
  // Stored even if no material is found, so the search is repeated only after another change of
  // size.
  lastSize = size;
  if (!material) material = useText ? GetComponent<TextLabel>()->material : GetComponent<Image>()->material;
  if (!material) return;
  material->SetFloat(kWidthProperty, size.x);
  material->SetFloat(kHeightProperty, size.y);
}

}  // namespace pebblor
