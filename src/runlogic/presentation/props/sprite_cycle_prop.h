#pragma once

#include <string_view>

#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"

namespace pebblor {

class AudioClip;
class GamepadPrompt;
class Material;
class Sprite;
class SpriteRenderer;

/// A sign beside the board of a player who has unlocked everything. Poked, it fades out, turns to its next picture
/// with a sound, and fades back in; while it waits it blinks.
class SpriteCycleProp final : public CachedBehaviour, public IPointerClickHandler {
 public:
  /// How much of the picture shows: all of it at kShown, none at 0.
  static constexpr std::string_view kSpriteCycleFadeProperty = "sweepFade";
  static constexpr std::string_view kSpriteCycleBlinkProperty = "blink";
  static constexpr float kShown = 8;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kBlinkSeconds = 0.5f;
  static constexpr float kVolume = 0.5f;

  void Setup();
  void Begin();
  void SetSprite(int i);
  /// Does nothing while the prop is still turning.
  void Trigger();
  void OnPointerClick(PointerEvent& event) override;

  int Index() const { return index; }
  bool IsArmed() const { return armed; }
  Ref<Material> OwnMaterial() const { return material; }

  Ref<SpriteRenderer> spriteRenderer;
  List<Ref<Sprite>> sprites;
  /// The sound of a poke, then that of the change of picture.
  List<Ref<AudioClip>> clips;
  Ref<GamepadPrompt> prompt;

 private:
  FloatCoroutine Blink();
  void SetFade(float value);
  void PlayClip(int clip);
  void Rearm();

  Ref<Material> material;
  int index = 0;
  bool armed = true;
};

}  // namespace pebblor
