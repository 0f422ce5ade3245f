#pragma once

#include "runlogic/board/actor/die_actor.h"

namespace pebblor {

/// The body of the first run's dice: its plain faces wear the colour of their item, and it can point itself out until
/// the player picks it up.
class TintedDieActor : public DieActor {
 public:
  /// A die kind calls it when its faces have changed.
  void ApplyTints();
  void SetLifted(bool value) override;
  void SetVisible(bool visible) override;
  void SetHintVisible(bool visible);
  bool IsHintVisible() const;
  /// Called once, the next time that the body is picked up.
  void SetOnSelectedOnce(Callback<void()> callback) { onSelectedOnce = callback; }
  bool IsSelected() const { return selected; }
  /// Whether it still waits to be picked up for the first time since it was armed.
  bool IsArmed() const { return static_cast<bool>(onSelectedOnce); }

  /// For the events of the body's clips.
  void PlaySoundA();
  void PlaySoundB();
  void PlaySoundC();

  Ref<GameObject> hintObject;
  Ref<GameObject> extraVisualA;
  Ref<GameObject> extraVisualB;

 private:
  Callback<void()> onSelectedOnce;
};

}  // namespace pebblor
