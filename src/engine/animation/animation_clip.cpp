/*
 * Builds clips as lists of functions of time. A keyed track wraps its keys and a setter in one
 * such function, which works out the value for a moment and hands it on; sampling calls them all.
 * Events are kept sorted by time, for a player that steps through them with an index.
 */
#include "engine/animation/animation_clip.h"

#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace pebblor {
namespace {

// Blends the keys on either side of the time by the ease of the later one: with keys at 0 and 0.3,
// time 0.1 is a third of the way before easing. A key counts as reached at its very time, so a
// bool switches then, and of two keys at one time the second holds. The keys must not be empty.
template <class T>
T ValueAt(const AnimationKeys<T>& keys, float time) {
  const auto to = std::find_if(keys.begin(), keys.end(), [&](const auto& key) { return key.time > time; });
  if (to == keys.begin()) return to->value;
  const AnimationKey<T>& from = to[-1];
  if constexpr (!std::is_same_v<T, bool>) {
    if (to != keys.end()) {
      return LerpUnclamped(from.value, to->value, EvaluateEase(to->ease, InverseLerp(from.time, to->time, time)));
    }
  }
  return from.value;
}

/// A track that hands its value to `set`.
template <class T, class Set>
Callback<void(float)> KeyedTrack(AnimationKeys<T> keys, Set set) {
  if (keys.empty()) throw Error("A track needs a key");
  return Unowned([keys = std::move(keys), set](float time) { set(ValueAt(keys, time)); });
}

/// A track that hands its object and its value to `set`, for as long as the object lives.
template <class Target, class T, class Set>
Callback<void(float)> KeyedTrack(Ref<Target> target, AnimationKeys<T> keys, Set set) {
  // Refused here, so that an empty reference met while sampling means an object destroyed since.
  if (!target) throw Error("A track needs an object");
  return KeyedTrack(std::move(keys), [target, set](T value) {
    if (target) set(*target, value);
  });
}

}  // namespace

AnimationClip& AnimationClip::Loop() {
  looping = true;
  return *this;
}

AnimationClip& AnimationClip::Position(Ref<Transform> transform, AnimationKeys<Vec3> keys) {
  return Track(KeyedTrack(transform, std::move(keys), [](Transform& t, Vec3 value) { t.SetLocalPosition(value); }));
}

AnimationClip& AnimationClip::Rotation(Ref<Transform> transform, AnimationKeys<Vec3> keys) {
  return Track(KeyedTrack(transform, std::move(keys), [](Transform& t, Vec3 value) { t.SetLocalEulerAngles(value); }));
}

AnimationClip& AnimationClip::Scale(Ref<Transform> transform, AnimationKeys<float> keys) {
  return Track(KeyedTrack(transform, std::move(keys), [](Transform& t, float value) { t.SetLocalScale(Vec3(value)); }));
}

AnimationClip& AnimationClip::Stretch(Ref<Transform> transform, AnimationKeys<Vec3> keys) {
  return Track(KeyedTrack(transform, std::move(keys), [](Transform& t, Vec3 value) { t.SetLocalScale(value); }));
}

AnimationClip& AnimationClip::AnchoredPosition(Ref<RectTransform> rect, AnimationKeys<Vec2> keys) {
  return Track(KeyedTrack(rect, std::move(keys), [](RectTransform& r, Vec2 value) { r.SetAnchoredPosition(value); }));
}

AnimationClip& AnimationClip::Alpha(Ref<CanvasGroup> group, AnimationKeys<float> keys) {
  return Track(KeyedTrack(group, std::move(keys), [](CanvasGroup& g, float value) { g.SetAlpha(value); }));
}

AnimationClip& AnimationClip::Active(Ref<GameObject> object, AnimationKeys<bool> keys) {
  return Track(KeyedTrack(object, std::move(keys), [](GameObject& o, bool value) { o.SetActive(value); }));
}

AnimationClip& AnimationClip::Float(Callback<void(float)> set, AnimationKeys<float> keys) {
  return Track(KeyedTrack(std::move(keys), set));
}

AnimationClip& AnimationClip::Tint(Callback<void(Color)> set, AnimationKeys<Color> keys) {
  return Track(KeyedTrack(std::move(keys), set));
}

AnimationClip& AnimationClip::Track(Callback<void(float)> sample) {
  tracks.push_back(sample);
  return *this;
}

AnimationClip& AnimationClip::At(float time, Callback<void()> callback) {
  // Playing stops at the clip's length, so an event at 5 s in a clip of 0.3 s is moved to 0.3 s.
  time = Clamp(time, 0.0f, length);
  // The search stops at a strictly later event, so one added at 0.2 goes behind those already at
  // 0.2.
  const auto later = std::find_if(events.begin(), events.end(), [&](const TimedEvent& e) { return e.time > time; });
  events.insert(later, {time, callback});
  return *this;
}

// Tracks run in the order added, so of two that set the same property the later one wins.
void AnimationClip::Sample(float time) const {
  for (const auto& track : tracks) track(time);
}

}  // namespace pebblor
