/*
 * Lets a viewer leaf through the tunnel's presets and fly about in it. The cycler drives the
 * shared renderer, which has to exist when Start runs; the camera works independently of it and
 * changes only its own transform.
 */
#include "runlogic/presentation/planet/planet_showcase.h"

#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/presentation/planet/planet_renderer.h"

namespace pebblor {
namespace {

constexpr float kFadeInRate = 0.2f;
/// What one pixel of mouse movement counts for.
constexpr float kMouseAxisPerPixel = 0.1f;
constexpr float kSteepestPitch = 90;

}  // namespace

void PlanetPresetCycler::Start() {
  Show(PlanetPreset::Aurora);
  if (fadeIn) PlanetRenderer::Instance()->SetFade(0);
}

void PlanetPresetCycler::Update() {
  if (fadeIn) {
    const float fade = Time::Now() * kFadeInRate;
    // The flag falls in the frame that passes 1, and that same frame still sets the fade to
    // exactly 1. At a rate of 0.2 this happens once the clock is past 5 seconds.
    fadeIn = fade <= 1;
    PlanetRenderer::Instance()->SetFade(std::min(fade, 1.0f));
  }
  if (Input::GetKeyDown(Key::Space) || Input::GetMouseButtonDown(MouseButton::Left)) {
    // The number after the last preset finds no entry, which leads back to Aurora and skips
    // Custom.
    const auto next = static_cast<PlanetPreset>(static_cast<int>(currentPreset) + 1);
    Show(FindPlanetPreset(next) ? next : PlanetPreset::Aurora);
  }
}

void PlanetPresetCycler::Show(PlanetPreset preset) {
  currentPreset = preset;
  PlanetRenderer::Instance()->SetPreset(preset);
  label->SetText(fmt::format("Preset: {} (click or press Space for the next)", FindPlanetPreset(preset)->name));
}

void PlanetOrbitCamera::Start() { startRotation = GetTransform()->Rotation(); }

void PlanetOrbitCamera::Update() {
  if (!Rect::FromMinMax({0, 0}, Screen::Size()).Contains(Input::MousePosition())) return;
  Turn();
  Fly();
}

void PlanetOrbitCamera::Turn() {
  const Vec2 turn = Input::MouseDelta() * (kMouseAxisPerPixel * lookSpeed * Time::DeltaTime());
  yaw += turn.x;
  pitch = Clamp(pitch + turn.y, -kSteepestPitch, kSteepestPitch);
  // Rebuilt from the start rotation and the two totals, so small turns cannot add up to a roll.
  GetTransform()->SetLocalRotation(startRotation * AngleAxis(yaw, kUp) * AngleAxis(pitch, kLeft));
}

void PlanetOrbitCamera::Fly() {
  float speed = moveSpeed;
  // Shift wins when Control is held too: 20 becomes 60, not 5. Climbing keeps its own speed either
  // way.
  if (Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift)) {
    speed *= fastFactor;
  } else if (Input::GetKey(Key::LeftControl) || Input::GetKey(Key::RightControl)) {
    speed *= slowFactor;
  }
  const Vec2 axes = Input::MoveAxes() * speed;
  const float climb = (Input::GetKey(Key::E) ? climbSpeed : 0) - (Input::GetKey(Key::Q) ? climbSpeed : 0);
  const Ref<Transform> transform = GetTransform();
  transform->SetPosition(transform->Position() +
                         transform->Rotation() * Vec3(axes.x, climb, axes.y) * Time::DeltaTime());
}

}  // namespace pebblor
