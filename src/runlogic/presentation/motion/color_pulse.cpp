/*
 * Turns the wave from IdleMotion into opacity or brightness. The two fading classes leave the
 * timing to their base, while MaterialColorPulse updates itself at the default speed and scales
 * the colour read in Start, so its changes do not compound.
 */
#include "runlogic/presentation/motion/color_pulse.h"

#include "engine/graphics/material.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/graphic.h"

namespace pebblor {
namespace {

constexpr float kFaintestAlpha = 0.05f;
constexpr float kDimmest = 0.1f;
constexpr float kMeanBrightness = 0.45f;

// Waves of -1, 0 and 1 give 0.05, 0.5 and 1.
float AlphaAt(float wave) { return Clamp((wave + 1) / 2, kFaintestAlpha, 1.0f); }

}  // namespace

void GraphicPulse::Initialise() {
  if (!graphic) graphic = GetComponent<Graphic>();
}

void GraphicPulse::Step(float wave) { graphic->color.a = AlphaAt(wave); }

void GraphicPulse::Rest() { graphic->color.a = 1; }

void SpritePulse::Initialise() {
  if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
}

void SpritePulse::Step(float wave) { spriteRenderer->color.a = AlphaAt(wave); }

void SpritePulse::Rest() { spriteRenderer->color.a = 0; }

void MaterialColorPulse::Start() {
  if (!renderer) renderer = GetComponent<Renderer>();
  material = renderer->GetMaterial();
  baseColor = material->MainColor();
}

void MaterialColorPulse::Update() {
  const float wave = IdleMotion::Wave(IdleMotion::kDefaultSpeed);
  // Waves of -1, 0 and 1 give 0.1, 0.45 and 0.9, so the full base colour is not reached.
  material->SetMainColor(baseColor * Clamp((wave + 1) * kMeanBrightness, kDimmest, 1.0f));
}

}  // namespace pebblor
