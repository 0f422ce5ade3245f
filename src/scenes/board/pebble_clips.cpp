/*
 * Builds the keyframed clips that move a pebble's body and wires them into an Animator as states
 * joined by transitions. The clip builders take the pebble's hop and tumble points and key height,
 * stretch and spin on them; events and float tracks inside the clips report to the model, the
 * bridge or the relay as the motion plays. AddPebbleAnimator is the entry point: it adds the
 * components, puts the bridge on the model, then registers idle, ready, throws, roll, flourish,
 * exit and emerge. The bridge has to be in place before any roll clip is built, since the clip
 * captures it.
 */
#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "runlogic/board/actor/animator_bridge.h"
#include "runlogic/board/actor/character_model.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "runlogic/rules/tutorial/tinted_die_actor.h"
#include "scenes/board/board_art.h"
#include "scenes/board/pebble_model.h"

namespace pebblor {
namespace {

using namespace body_animator;

constexpr std::string_view kIdleState = AnimatorCallbackRelay::kIdleState;
constexpr std::string_view kReadyState = "Ready";
constexpr Vec3 kSquashed{1.16f, 0.76f, 1.16f};
constexpr Vec3 kStretched{0.92f, 1.14f, 0.92f};
// Shared by the flattest key, the stomp event and the tinted die's sound, so moving it moves the
// three together.
constexpr float kFlourishPeak = 0.08f;
constexpr float kExitGone = 0.38f;  ///< When an exiting body is under the ground.

/// One way to roll.
struct Flight {
  // Time from the start to touchdown; the clip runs 0.18 s longer for the squash and its tail, so
  // 0.34 s here makes a clip of 0.52 s.
  float seconds = 0;
  float height = 0;
  Vec3 spin{};  ///< Whole turns, in degrees.
  float swerve = 0;
};

constexpr Flight kRollInPlace{0.34f, 0.11f, {-360, 0, 0}, 0};
// A throw's place in this table, counted from 1, is the kVariation value that picks it, so
// reordering the rows changes which throw a number plays.
constexpr Flight kThrows[] = {
    {0.42f, 0.2f, {360, 0, -360}, 0.5f}, {0.44f, 0.24f, {720, 0, 0}, -0.4f}, {0.4f, 0.17f, {360, 360, 0}, 0.9f}};

/// Every clip writes the whole pose, so that it can break in on any other.
AnimationClip Pose(const PebbleModel& pebble, float length, AnimationKeys<float> height, AnimationKeys<Vec3> stretch,
                   AnimationKeys<Vec3> spin = {{0, kZero}}) {
  AnimationKeys<Vec3> positions;
  for (const auto& key : height) positions.push_back({key.time, kUp * key.value, key.ease});
  // The stretch sits on the outer point and the spin on the inner one, so the body squashes along
  // the upright axis however far it has turned.
  return AnimationClip(length)
      .Position(pebble.hop, positions)
      .Stretch(pebble.hop, stretch)
      .Rotation(pebble.tumble, spin);
}

AnimationClip IdleClip(const PebbleModel& pebble) {
  return Pose(pebble, 2.6f, {{0, 0}}, {{0, kOne}, {1.3f, {1.015f, 0.975f, 1.015f}}, {2.6f, kOne}}).Loop();
}

/// The tutorial's messages keep clear of how high this hop and stretch take a die in the lineup.
AnimationClip ReadyClip(const PebbleModel& pebble) {
  return Pose(pebble, 0.8f, {{0.12f, 0}, {0.28f, 0.025f, Ease::OutQuad}, {0.44f, 0, Ease::InQuad}},
              {{0, kOne}, {0.12f, kSquashed}, {0.24f, kStretched}, {0.44f, kOne}, {0.52f, kSquashed}, {0.66f, kOne}})
      .Loop();
}

AnimationClip FlourishClip(const PebbleModel& pebble, Ref<AnimatorBridge> bridge) {
  return Pose(pebble, 0.3f, {{0, 0}},
              {{0, kOne}, {kFlourishPeak, {1.35f, 0.6f, 1.35f}}, {0.2f, kStretched}, {0.3f, kOne}})
      .At(kFlourishPeak, {bridge, [bridge] { bridge->OnNamedEvent(kStompEvent); }});
}

AnimationClip EmergeClip(const PebbleModel& pebble) {
  return Pose(pebble, 0.35f, {{0, 0}}, {{0, kOne * 0.3f}, {0.35f, kOne, Ease::InQuad}});
}

// While the pebble flies, the bridge is fed three values: progress runs from 0 to 1, sideOffset
// goes out to the swerve and back, and tiltBlend peaks at half the swerve's size. For the first
// throw, tilt reaches 0.25 at 0.21 s and is back at 0 by 0.336 s, before touchdown at 0.42 s.
AnimationClip RollClip(Ref<CharacterModel> model, const PebbleModel& pebble, const Flight& flight) {
  const Ref<AnimatorBridge> bridge = model->animatorBridge;
  const float landing = flight.seconds;
  const float top = landing / 2;
  const float rest = landing + 0.16f;
  // The clip outlasts its last event, so that showing its last frame fires nothing.
  const float length = rest + 0.02f;

  // The spin starts a full amount behind and ends at zero, so the body lands unturned after any
  // flight. It has to be whole turns, or the body would jump as the clip starts. A flight also has
  // to last over 0.12 s to keep the stretch key at 0.06 s ahead of the one at the top.
  return Pose(
             pebble, length, {{0, 0}, {top, flight.height, Ease::OutQuad}, {landing, 0, Ease::InQuad}},
             {{0, kOne}, {0.06f, kStretched}, {top, kOne}, {landing, kOne}, {landing + 0.05f, kSquashed}, {rest, kOne}},
             {{0, -flight.spin}, {landing, kZero, Ease::OutSine}})
      .Float({bridge, [bridge](float value) { bridge->progress = value; }}, {{0, 0}, {landing, 1, Ease::OutSine}})
      .Float({bridge, [bridge](float value) { bridge->sideOffset = value; }},
             {{0, 0}, {top, flight.swerve}, {landing, 0}})
      .Float({bridge, [bridge](float value) { bridge->tiltBlend = value; }},
             {{0, 0}, {top, std::abs(flight.swerve) / 2}, {landing * 0.8f, 0}})
      .At(0.01f, {model, &CharacterModel::PlaySoundCueB})
      .At(0.01f, {bridge, &AnimatorBridge::OnCue3})
      .At(landing * 0.3f, {bridge, &AnimatorBridge::OnCue4})
      .At(landing, {bridge, &AnimatorBridge::OnCue2})
      .At(rest, {bridge, &AnimatorBridge::OnThrowEnded});
}

/// Dives into the ground and reports it. A body that is still there a moment later comes up again.
AnimationClip ExitClip(const PebbleModel& pebble, Ref<AnimatorCallbackRelay> relay) {
  constexpr float kBackAt = 0.65f;
  constexpr float kLength = 0.9f;
  // Sinking by a whole die while shrinking to 0.3 about the foot leaves the body's top 0.7 of a
  // die below the ground.
  return Pose(pebble, kLength,
              {{0, 0},
               {0.14f, 0.04f, Ease::OutQuad},
               {kExitGone, -kDieSize, Ease::InQuad},
               {kBackAt, -kDieSize},
               {kLength, 0, Ease::OutBack}},
              {{0, kOne},
               {0.14f, kStretched},
               {kExitGone, kOne * 0.3f, Ease::InQuad},
               {kBackAt, kOne * 0.3f},
               {kLength, kOne}})
      .At(kExitGone, {relay, &AnimatorCallbackRelay::OnAnimationFinished});
}

/// The first run's bodies give their own sounds to the clips that the plain roll leaves silent.
void AddTintedSounds(Ref<TintedDieActor> tinted, AnimationClip& flourish, AnimationClip& emerge, AnimationClip& exit) {
  constexpr float kEmergeHop = 0.02f;
  flourish.At(kFlourishPeak, {tinted, &TintedDieActor::PlaySoundC});
  emerge.At(kEmergeHop, {tinted, &TintedDieActor::PlaySoundA});
  exit.At(kExitGone, {tinted, &TintedDieActor::PlaySoundB});
}

void AddThrowStates(Ref<Animator> animator, Ref<CharacterModel> model, const PebbleModel& pebble) {
  for (int i = 0; i < std::ssize(kThrows); ++i) {
    for (const char* side : {kLeftTrigger, kRightTrigger}) {
      Flight flight = kThrows[i];
      // The table holds the right side's turns; the left side negates Y and Z, so {360, 0, -360}
      // becomes {360, 0, 360}. The string_view makes this compare text rather than pointers.
      if (std::string_view(side) == kLeftTrigger) flight.spin *= Vec3(1, -1, -1);
      const std::string state = fmt::format("Throw {} {}", i + 1, side);
      animator->AddState(state, RollClip(model, pebble, flight));
      // A variation outside 1 to 3 matches no throw, which leaves the roll trigger to the plain
      // roll.
      animator->AddTransition(Animator::kAnyState, state,
                              {When::Trigger(kRollTrigger), When::Trigger(kThrowTrigger), When::Trigger(side),
                               When::Equal(kVariation, i + 1)});
      animator->AddTransition(state, kIdleState, When::ClipEnded());
    }
  }
}

}  // namespace

void AddPebbleAnimator(Ref<CharacterModel> model, Ref<PebbleModel> pebble) {
  const Ref<GameObject> object = model->GetGameObject();
  const Ref<Animator> animator = object->AddComponent<Animator>();
  const Ref<AnimatorCallbackRelay> relay = object->AddComponent<AnimatorCallbackRelay>();
  relay->animator = animator;
  model->animatorBridge = object->AddComponent<AnimatorBridge>();
  model->animatorBridge->animator = animator;

  animator->AddState(kIdleState, IdleClip(*pebble));
  animator->AddState(kReadyState, ReadyClip(*pebble));
  animator->AddTransition(kIdleState, kReadyState, When::Bool(kReadyFlag, true));
  animator->AddTransition(kReadyState, kIdleState, When::Bool(kReadyFlag, false));
  // The throws come first: the plain roll takes the roll trigger whenever none of them has.
  AddThrowStates(animator, model, *pebble);
  animator->AddTriggeredState(kRollState, RollClip(model, *pebble, kRollInPlace), kIdleState).speedParameter =
      kRollSpeed;
  AnimationClip flourish = FlourishClip(*pebble, model->animatorBridge);
  AnimationClip emerge = EmergeClip(*pebble);
  AnimationClip exit = ExitClip(*pebble, relay);
  // The sounds have to be added before the clips are handed to the animator below.
  if (const auto tinted = model.As<TintedDieActor>()) AddTintedSounds(tinted, flourish, emerge, exit);
  animator->AddState(kFlourishTrigger, flourish);
  animator->AddTransition(kIdleState, kFlourishTrigger, When::Trigger(kFlourishTrigger));
  animator->AddTransition(kFlourishTrigger, kIdleState, When::ClipEnded());
  animator->AddTriggeredState(kExitTrigger, exit, kIdleState);
  animator->AddState(kEmergeState, emerge);
  animator->AddTransition(kEmergeState, kIdleState, When::ClipEnded());
}

}  // namespace pebblor
