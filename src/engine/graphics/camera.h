#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace pebblor {

/// Looks along its transform's forward axis. Screen points are pixels from the window's bottom left corner; viewport
/// points run from 0 to 1 across the camera's own rectangle. The z of both is the distance in front of the camera.
class Camera : public Component {
 public:
  /// The oldest camera that is active and enabled, or none. It is the one that is drawn.
  static Ref<Camera> Main();

  /// The viewport in pixels.
  Rect PixelRect() const;
  float Aspect() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

  Vec3 WorldToViewportPoint(Vec3 point) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  Vec3 ScreenToViewportPoint(Vec3 point) const;
  /// The ray through a screen point, starting on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;

  /// The vertical angle of view, in degrees.
  float fieldOfView = 60;
  bool orthographic = false;
  /// Half the height that an orthographic camera sees.
  float orthographicSize = 5;
  float nearClip = 0.1f;
  float farClip = 1000;
  /// The part of the screen that is drawn to, from 0 to 1.
  Rect rect{0, 0, 1, 1};
  /// Shown where there is no Skybox on the camera's object.
  Color backgroundColor{0.05f, 0.06f, 0.16f, 1};
  /// The layers that are drawn, a bit for each.
  int cullingMask = ~0;
  /// Which of the render pipeline's renderers supplies the screen effects.
  int rendererIndex = 0;
  /// Whether screen effects and depth of field are applied at all.
  bool postProcessing = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 HalfExtentAt(float distance) const;
};

}  // namespace pebblor
