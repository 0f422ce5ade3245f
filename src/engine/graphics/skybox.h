#pragma once

#include "engine/core/ref.h"
#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace pebblor {

/// The sky shader's properties, beside property::kTint, which colours its nebulae.
namespace property {
inline constexpr char kRotation[] = "rotation";  ///< Degrees round the up axis; 0.
inline constexpr char kExposure[] = "exposure";  ///< 1.
}  // namespace property

/// Fills the background of the camera on the same object. It starts out as a night sky with stars.
class Skybox : public Component {
 public:
  Ref<Material> material = New<Material>(shaders::kSky);
};

}  // namespace pebblor
