/*
 * Turns a sign through its list of pictures, fading it out and in, and keeps it blinking as long
 * as its object lives. Setup has to run before Begin, because the fade and the blink are written
 * to the material copy that Setup makes. A poke disarms the prop and starts a sequence whose last
 * callback arms it again, so pokes in between are dropped.
 */
#include "runlogic/presentation/props/sprite_cycle_prop.h"

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite_renderer.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"

namespace pebblor {
namespace {

constexpr Vec4 kBlinkOn{0.1f, 0.1f, 0, 0};
constexpr Vec4 kBlinkOff{0.15f, 0.1f, 0, 0};
constexpr float kLowestPitch = 0.9f;
constexpr float kHighestPitch = 1.1f;

}  // namespace

void SpriteCycleProp::Setup() {
  // The renderer gets its own copy, so that fade and blink values don't reach other users of the
  // shared material.
  material = spriteRenderer->SharedMaterial()->Clone();
  spriteRenderer->SetMaterial(material);
  if (prompt) prompt->SetAction(InputActionId::PokeProp);
}

void SpriteCycleProp::Begin() {
  SetSprite(0);
  SetFade(kShown);
  // The blink ends with the prop.
  CoroutineScheduler::RunCoroutine(CoroutineScheduler::CancelWith(Blink(), GetGameObject()));
}

void SpriteCycleProp::SetSprite(int i) {
  // Only an index equal to the count wraps: with three sprites, 3 becomes 0. Callers may therefore
  // go one past the end, as Trigger does, but no further.
  index = i == sprites.Count() ? 0 : i;
  spriteRenderer->sprite = sprites[index];
}

void SpriteCycleProp::Trigger() {
  if (!armed) return;
  // Cleared before the sequence starts, so a second click during the second or so of fading can't
  // start an overlapping turn.
  armed = false;
  prompt->SetIconEnabled(false);
  PlayClip(0);
  const Ref<Sequence> turn = Tweens::NewSequence();
  turn->Append(
      Tweens::Float(material->GetFloat(kSpriteCycleFadeProperty), 0, kFadeSeconds, {this, &SpriteCycleProp::SetFade}));
  // The picture changes between the two fades, while the fade value is 0 and nothing of the sign
  // shows, so the swap itself isn't seen.
  turn->AppendCallback({this, [this] {
                          SetSprite(index + 1);
                          PlayClip(1);
                        }});
  turn->Append(Tweens::Float(0, kShown, kFadeSeconds, {this, &SpriteCycleProp::SetFade}));
  turn->AppendCallback({this, &SpriteCycleProp::Rearm});
}

// Only a gamepad button pokes the sign through the board's controller, so a click is the mouse's way to it.
void SpriteCycleProp::OnPointerClick(PointerEvent& event) {
  // A click that belongs to a drag doesn't count as a poke.
  if (event.IsLeft() && !event.dragging) Trigger();
}

FloatCoroutine SpriteCycleProp::Blink() {
  bool on = true;
  while (true) {
    // The wait comes first, so the first value is written half a second after Begin, and a full on
    // and off cycle takes one second. The loop has no end of its own and relies on the
    // cancellation that Begin ties to the object.
    co_yield CoroutineScheduler::WaitForSeconds(kBlinkSeconds);
    material->SetVector(kSpriteCycleBlinkProperty, on ? kBlinkOn : kBlinkOff);
    on = !on;
  }
}

void SpriteCycleProp::SetFade(float value) { material->SetFloat(kSpriteCycleFadeProperty, value); }

void SpriteCycleProp::PlayClip(int clip) {
  // A random pitch within a tenth of normal keeps repeated pokes from sounding identical.
  AudioManager::Instance()->PlaySound(AudioChannel::Effects, clips[clip], kVolume,
                                      Random::Range(kLowestPitch, kHighestPitch), SoundPriority::Normal, 0);
}

void SpriteCycleProp::Rearm() {
  armed = true;
  prompt->SetIconEnabled(true);
}

}  // namespace pebblor
