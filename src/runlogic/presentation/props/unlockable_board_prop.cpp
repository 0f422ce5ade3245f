/*
 * Plays an idle animation at a fixed interval and a livelier one with a sound when poked. The poke
 * feedback's playing state is the only lock: while it runs, both further pokes and idle fidgets
 * are skipped.
 */
#include "runlogic/presentation/props/unlockable_board_prop.h"

#include "engine/animation/feedback_player.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"

namespace pebblor {
namespace {

constexpr float kFidgetSeconds = 6;

}  // namespace

void UnlockableBoardProp::Setup() { prompt->SetAction(InputActionId::PokeProp); }

void UnlockableBoardProp::Begin() {
  // The interval is also the first delay, so the prop stays still for six seconds after Begin.
  InvokeRepeating({this, &UnlockableBoardProp::Fidget}, kFidgetSeconds, kFidgetSeconds);
}

void UnlockableBoardProp::Fidget() {
  if (!pokeFeedback->IsPlaying()) idleFeedback->Play();
}

void UnlockableBoardProp::React() {
  if (pokeFeedback->IsPlaying()) return;
  // The button icon goes away with the first poke that is accepted, and nothing here brings it
  // back.
  prompt->SetIconEnabled(false);
  PlayVariedEffect(sounds::kHop);
  pokeFeedback->Play();
}

void UnlockableBoardProp::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) React();
}

}  // namespace pebblor
