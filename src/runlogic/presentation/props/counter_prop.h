#pragma once

#include "engine/ui/pointer_events.h"
#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class Animator;
class CounterFadeAdapter;
class EncounterCounterPanel;
class GamepadPrompt;
class ParticleSystem;

/// The prop that shows the turn, warns when ending it costs coins, and ends it when pressed.
class CounterProp : public CachedBehaviour, public IPointerClickHandler {
 public:
  static constexpr std::string_view kWarningParameter = "Warning";
  static constexpr std::string_view kPressTrigger = "Press";
  static constexpr std::string_view kWarningPressTrigger = "WarningPress";

  void Init();
  void SetCount(int turn);
  /// While on, the next turn ends the encounter.
  void SetWarning(bool on);
  void ShowNormal();
  void ShowWarning();
  void IncreaseCounter(int value);
  void DecreaseCounter(int value);
  void RefreshTurnPanel();
  void SetLocked(bool value) { locked = value; }
  void SetPromptIconEnabled(bool enable);
  /// Ends the turn, unless the player may not. Returns whether it did.
  bool Press();
  void StartCooldown();
  void ClearCooldown() { cooling = false; }
  void OnPointerClick(PointerEvent& event) override;

  Ref<CounterFadeAdapter> counter;
  Ref<EncounterCounterPanel> turnPanel;
  Ref<Animator> warningAnimator;
  Ref<Animator> pressAnimator;
  Ref<GamepadPrompt> prompt;
  /// Set by the screen that owns the prop.
  bool pressEnabled = false;

 protected:
  virtual void PlayPressSound();

 private:
  void UpdateWarning(bool force);

  bool warning = false;
  bool locked = false;
  bool cooling = false;
};

/// The end-turn prop of the tutorial, which can call for attention.
class HighlightEffect final : public CounterProp {
 public:
  static constexpr std::string_view kAttentionParameter = "Attention";

  void StartHighlight();
  /// The particles in the air are left to finish.
  void StopHighlight();
  void Pulse();

  Ref<Animator> attentionAnimator;
  Ref<ParticleSystem> attentionParticles;

 protected:
  void PlayPressSound() override;
};

}  // namespace pebblor
