#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace pebblor {

/// Something that must hold for an animator to change its state.
struct When {
  enum class Test { Trigger, Equal, NotEqual, Greater, Less, ClipEnded };

  /// Taking the transition uses the trigger up.
  static When Trigger(std::string_view name) { return {Test::Trigger, std::string(name)}; }
  static When Bool(std::string_view name, bool value) { return {Test::Equal, std::string(name), value ? 1.0f : 0.0f}; }
  static When Equal(std::string_view name, int value) {
    return {Test::Equal, std::string(name), static_cast<float>(value)};
  }
  static When NotEqual(std::string_view name, int value) {
    return {Test::NotEqual, std::string(name), static_cast<float>(value)};
  }
  static When Greater(std::string_view name, float value) { return {Test::Greater, std::string(name), value}; }
  static When Less(std::string_view name, float value) { return {Test::Less, std::string(name), value}; }
  /// The clip has played through at least once, and fired its events.
  static When ClipEnded() { return {Test::ClipEnded, {}}; }

  Test test = Test::ClipEnded;
  std::string parameter;
  float value = 0;
};

struct AnimatorState {
  std::string name;
  AnimationClip clip;
  float speed = 1;
  /// A float parameter that multiplies the speed once it has been set.
  std::string speedParameter;
};

/// A state machine that plays one clip at a time. Parameters need no declaring, and read as zero until set. A trigger
/// stays set until a transition uses it, which is at the next animator update at the earliest. However long a frame is,
/// each event of a clip fires, in order, with the pose of its time.
///
/// Deactivating the object takes the animator back to its first state and its default parameters; merely disabling the
/// component pauses it. A clip that has ended stops writing to its objects.
class Animator : public Component {
 public:
  /// As the origin of a transition: every state. Only a trigger restarts the state that is already playing.
  static constexpr std::string_view kAnyState = "*";

  float speed = 1;
  bool unscaledTime = false;

  /// The first state added is the one it starts in.
  AnimatorState& AddState(std::string_view name, AnimationClip clip = {});
  /// Those from any state are tried first, then the rest, each in the order added. Add the states before.
  void AddTransition(std::string_view from, std::string_view to, std::vector<When> conditions);
  void AddTransition(std::string_view from, std::string_view to, When condition);
  /// A state that the trigger of the same name starts from anywhere, and that then gives way to the next, if named.
  AnimatorState& AddTriggeredState(std::string_view name, AnimationClip clip, std::string_view next = {});
  void SetDefault(std::string_view parameter, float value);

  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  float GetFloat(std::string_view name, float fallback = 0) const;

  /// Enters the state at once, at a share of its length. The pose, and the events from that very time on, follow at the
  /// next animator update. An unknown name is logged as a warning.
  void Play(std::string_view stateName, float normalizedTime);
  /// From the start, unless the state is the one playing.
  void Play(std::string_view stateName);

  bool HasState(std::string_view stateName) const { return IndexOf(stateName) >= 0; }
  bool IsInState(std::string_view stateName) const { return CurrentStateName() == stateName; }
  std::string_view CurrentStateName() const;
  /// Of the clip, in seconds.
  float CurrentStateLength() const;
  /// How many times the clip has played through.
  float NormalizedTime() const;

  /// Moves this animator on by itself.
  void Advance(float seconds);
  /// Moves every enabled animator on by the frame's time.
  static void UpdateAll();

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Parameter {
    std::string name;
    float value = 0;
  };
  struct Transition {
    /// Negative for any state.
    int from = 0;
    int to = 0;
    std::vector<When> conditions;
  };

  int IndexOf(std::string_view stateName) const;
  int RequireState(std::string_view stateName) const;
  bool Holds(const When& condition) const;
  bool CanTake(const Transition& transition) const;
  bool TakeTransition();
  void Enter(int state, float startTime);
  float PlayClip(float seconds);
  bool PlayUntil(float clipTime);

  std::deque<AnimatorState> states;
  std::vector<Transition> transitions;
  std::vector<Parameter> parameters;
  std::vector<Parameter> defaults;

  int current = 0;
  /// Seconds into the present pass of the clip.
  float time = 0;
  int passes = 0;
  std::size_t nextEvent = 0;
  /// Counts every entry into a state, so that an update notices when an event has changed it.
  int entries = 0;
  /// No transition could be taken at the last try, and neither the state, nor its passes, nor a parameter has changed
  /// since, so none can be taken now. Every animator tries in every frame.
  bool settled = false;
  bool running = false;
};

}  // namespace pebblor
