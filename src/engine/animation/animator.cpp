/*
 * Plays the clips of a state machine, one state at a time. At an update, a running animator first
 * takes a transition whose conditions hold, then plays its clip up to the time reached, firing
 * events on the way, and hands the seconds left at the clip's end to the next pass or state.
 * Callbacks may enter another state in the middle of this, so the count of entries is compared
 * before and after them. A flag spares the search through the transitions until something they
 * depend on changes.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/active_list.h"

namespace pebblor {
namespace {

/// Frame times are summed, and the rounding must not cost a clip an extra frame.
constexpr float kTimeSlack = 1e-5f;
/// Ends an update that states without length would keep going round.
constexpr int kMostStepsPerUpdate = 64;

template <class Parameters>
auto FindByName(Parameters& parameters, std::string_view name) {
  return std::find_if(parameters.begin(), parameters.end(), [&](const auto& entry) { return entry.name == name; });
}

template <class Parameters>
void Store(Parameters& parameters, std::string_view name, float value) {
  if (const auto found = FindByName(parameters, name); found != parameters.end()) {
    found->value = value;
  } else {
    parameters.push_back({std::string(name), value});
  }
}

bool IsTrigger(const When& condition) { return condition.test == When::Test::Trigger; }

}  // namespace

AnimatorState& Animator::AddState(std::string_view name, AnimationClip clip) {
  if (HasState(name)) throw Error(fmt::format("The animator has a state \"{}\" already", name));
  states.push_back({.name = std::string(name), .clip = std::move(clip)});
  return states.back();
}

// Both states must have been added already. Transitions from any state go before those from a
// single state and so are tried first: any to B, added to [any to A, Idle to Run], lands between
// the two.
void Animator::AddTransition(std::string_view from, std::string_view to, std::vector<When> conditions) {
  Transition transition{from == kAnyState ? -1 : RequireState(from), RequireState(to), std::move(conditions)};
  const auto place = std::find_if(transitions.begin(), transitions.end(),
                                  [&](const Transition& other) { return transition.from < 0 && other.from >= 0; });
  transitions.insert(place, std::move(transition));
  settled = false;
}

void Animator::AddTransition(std::string_view from, std::string_view to, When condition) {
  AddTransition(from, to, std::vector{std::move(condition)});
}

// The trigger bears the state's own name, and setting it while in the state starts the state
// again. A `next` that is given must have been added before, or be the state itself.
AnimatorState& Animator::AddTriggeredState(std::string_view name, AnimationClip clip, std::string_view next) {
  AnimatorState& state = AddState(name, std::move(clip));
  AddTransition(kAnyState, name, When::Trigger(name));
  if (!next.empty()) AddTransition(name, next, When::ClipEnded());
  return state;
}

void Animator::SetDefault(std::string_view parameter, float value) {
  Store(defaults, parameter, value);
  SetFloat(parameter, value);
}

void Animator::SetFloat(std::string_view name, float value) {
  const auto found = FindByName(parameters, name);
  // An unchanged value cannot open a transition, so setting it in every frame does not bring back
  // the search.
  if (found != parameters.end() && found->value == value) return;
  Store(parameters, name, value);
  settled = false;
}

float Animator::GetFloat(std::string_view name, float fallback) const {
  const auto found = FindByName(parameters, name);
  return found != parameters.end() ? found->value : fallback;
}

// Half of a clip of 2 s starts at 1 s: events before that are skipped, and one at 1 s still fires.
void Animator::Play(std::string_view stateName, float normalizedTime) {
  const int state = IndexOf(stateName);
  if (state < 0) return Log::Warning("The animator of {} has no state \"{}\"", Name(), stateName);
  Enter(state, Clamp01(normalizedTime) * states[state].clip.Length());
}

void Animator::Play(std::string_view stateName) {
  if (!IsInState(stateName)) Play(stateName, 0);
}

std::string_view Animator::CurrentStateName() const {
  return states.empty() ? std::string_view() : states[current].name;
}

float Animator::CurrentStateLength() const { return states.empty() ? 0 : states[current].clip.Length(); }

// Halfway through its third pass a loop stands at 2.5, and a clip that has ended without looping
// at 1. The comparison also avoids a division by a length of zero.
float Animator::NormalizedTime() const {
  const float length = CurrentStateLength();
  return static_cast<float>(passes) + (time < length ? time / length : 0);
}

void Animator::Advance(float seconds) {
  if (states.empty()) return;
  TakeTransition();
  for (int step = 0; step < kMostStepsPerUpdate; ++step) {
    const int entry = entries;
    seconds = PlayClip(seconds);
    // A state that an event has entered starts at the next update.
    if (entries != entry) return;
    // The new state is posed in this same update, at its start if no seconds are left over.
    if (passes > 0 && TakeTransition()) continue;
    if (seconds <= 0 || !states[current].clip.IsLooping() || CurrentStateLength() <= 0) return;
  }
}

void Animator::UpdateAll() {
  // Events run in this loop may disable or destroy other animators, so each is tested again when
  // its turn comes.
  const List<Ref<Animator>> animators = ActiveList<Animator>::All();
  for (const Ref<Animator>& animator : animators) {
    if (!animator || !animator->running) continue;
    const float seconds = animator->unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    Guarded("An animator", [&] { animator->Advance(seconds); });
  }
}

void Animator::OnEnable() {
  running = true;
  ActiveList<Animator>::Add(this);
}

void Animator::OnDisable() {
  running = false;
  ActiveList<Animator>::Remove(this);
  // Only while IsEnabled still holds does the animator go back to its defaults and its first
  // state; otherwise it keeps its parameters and its place. Going back drops parameters that have
  // no default.
  if (!IsEnabled()) return;
  parameters = defaults;
  settled = false;
  if (!states.empty()) Enter(0, 0);
}

int Animator::IndexOf(std::string_view stateName) const {
  const auto found = FindByName(states, stateName);
  return found != states.end() ? static_cast<int>(found - states.begin()) : -1;
}

int Animator::RequireState(std::string_view stateName) const {
  if (!HasState(stateName)) throw Error(fmt::format("The animator has no state \"{}\"", stateName));
  return IndexOf(stateName);
}

bool Animator::Holds(const When& condition) const {
  // Every animator asks this of its transitions in every frame, so the end of a clip is answered without a lookup.
  if (condition.test == When::Test::ClipEnded) return passes > 0;
  const float value = GetFloat(condition.parameter);
  switch (condition.test) {
    case When::Test::Trigger: return value != 0;
    case When::Test::Equal: return value == condition.value;
    case When::Test::NotEqual: return value != condition.value;
    case When::Test::Greater: return value > condition.value;
    case When::Test::Less: return value < condition.value;
    case When::Test::ClipEnded: return passes > 0;
  }
  return false;
}

bool Animator::CanTake(const Transition& transition) const {
  const auto& [from, to, conditions] = transition;
  if (from >= 0 && from != current) return false;
  // Without a trigger to use up, a transition from any state into the present one would hold again
  // at once and restart the clip over and over.
  if (from < 0 && to == current && std::none_of(conditions.begin(), conditions.end(), IsTrigger)) return false;
  return std::all_of(conditions.begin(), conditions.end(), [this](const When& condition) { return Holds(condition); });
}

// What a transition depends on is the present state, the parameters and whether a pass has ended.
// Code that changes one of these must clear `settled`, or the change goes unnoticed.
bool Animator::TakeTransition() {
  if (settled) return false;
  for (const Transition& transition : transitions) {
    if (!CanTake(transition)) continue;
    // Only the triggers of the transition taken are used up; others stay set until a transition of
    // theirs can be taken.
    for (const When& condition : transition.conditions) {
      if (IsTrigger(condition)) ResetTrigger(condition.parameter);
    }
    Enter(transition.to, 0);
    return true;
  }
  settled = true;
  return false;
}

// The count of entries rises even when a state is entered again from itself, which a comparison of
// `current` would miss.
void Animator::Enter(int state, float startTime) {
  const auto& events = states[state].clip.Events();
  current = state;
  time = startTime;
  passes = 0;
  settled = false;
  nextEvent = std::count_if(events.begin(), events.end(), [&](const auto& event) { return event.time < startTime; });
  ++entries;
}

/// Plays at most to the end of the present pass, and gives back the seconds that are left over.
float Animator::PlayClip(float seconds) {
  const AnimatorState& state = states[current];
  const float length = state.clip.Length();
  const bool loops = state.clip.IsLooping() && length > 0;
  // A clip that has ended without looping is not posed again, so other code may move its objects
  // while the state rests.
  if (passes > 0 && !loops) return 0;

  const float byParameter = state.speedParameter.empty() ? 1 : GetFloat(state.speedParameter, 1);
  // A negative speed holds the clip still instead of playing it backwards.
  const float rate = std::max(speed * state.speed * byParameter, 0.0f);
  const float reached = time + seconds * rate;
  const bool ends = reached >= length - kTimeSlack;
  if (!PlayUntil(ends ? length : reached) || !ends) return 0;

  ++passes;
  settled = false;
  if (loops) {
    time = 0;
    nextEvent = 0;
  }
  // The rest is turned back into seconds before the rate, since the next state may have another:
  // from 0.25 in a clip of 0.3, 0.1 s at rate 2 reaches 0.45, and 0.15 / 2 leaves 0.075 s.
  return rate > 0 ? std::max(reached - length, 0.0f) / rate : 0;
}

/// False when a track or an event has taken the animator out of the state.
bool Animator::PlayUntil(float clipTime) {
  const int entry = entries;
  const AnimationClip& clip = states[current].clip;
  const auto pose = [&](float at) {
    // The time is set before sampling, so that a track which asks for NormalizedTime sees the
    // moment being posed.
    time = at;
    clip.Sample(at);
    return entries == entry;
  };

  // Event times are never negative, so the first event always poses the clip.
  float posedAt = -1;
  while (nextEvent < clip.Events().size() && clip.Events()[nextEvent].time <= clipTime) {
    // The index moves on before the call, because an event that enters a state sets it anew.
    const AnimationClip::TimedEvent event = clip.Events()[nextEvent++];
    // Events that share a time are posed for once: with events at 0.1, 0.1 and 0.2 and a clip time
    // of 0.25, the poses are at 0.1, 0.2 and 0.25.
    if (std::exchange(posedAt, event.time) != event.time && !pose(event.time)) return false;
    Guarded("An animation event", event.callback);
    if (entries != entry) return false;
  }
  // Posing the same moment again would undo what its events have just done.
  return posedAt == clipTime || pose(clipTime);
}

}  // namespace pebblor
