#pragma once

#include "engine/core/color.h"
#include "runlogic/presentation/motion/idle_motion.h"

namespace pebblor {

class Graphic;
class Material;
class Renderer;
class SpriteRenderer;

/// Fades a piece of the interface in and out. At rest it is opaque.
class GraphicPulse final : public IdleMotion {
 public:
  void OnEnable() override { Update(); }

  /// Unless set, the one on the same object.
  Ref<Graphic> graphic;

 private:
  void Initialise() override;
  void Step(float wave) override;
  void Rest() override;
};

/// Fades a sprite in and out. At rest it is invisible.
class SpritePulse final : public IdleMotion {
 public:
  /// Unless set, the one on the same object.
  Ref<SpriteRenderer> spriteRenderer;

 private:
  void Initialise() override;
  void Step(float wave) override;
  void Rest() override;
};

/// Dims and brightens a renderer's own material, its opacity included.
class MaterialColorPulse final : public CachedBehaviour {
 public:
  void Start() override;
  void Update() override;

  /// Unless set, the one on the same object.
  Ref<Renderer> renderer;

 private:
  Ref<Material> material;
  Color baseColor = Color::kWhite;
};

}  // namespace pebblor
