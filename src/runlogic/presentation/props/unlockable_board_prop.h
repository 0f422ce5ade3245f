#pragma once

#include "engine/ui/pointer_events.h"
#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class FeedbackPlayer;
class GamepadPrompt;

/// A keepsake beside the board of a player who has unlocked everything. It fidgets, and squeaks when poked.
class UnlockableBoardProp final : public CachedBehaviour, public IPointerClickHandler {
 public:
  void Setup();
  /// Starts the fidgeting.
  void Begin();
  void React();
  void OnPointerClick(PointerEvent& event) override;

  Ref<FeedbackPlayer> idleFeedback;
  Ref<FeedbackPlayer> pokeFeedback;
  Ref<GamepadPrompt> prompt;

 private:
  void Fidget();
};

}  // namespace pebblor
