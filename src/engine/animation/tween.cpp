#include "engine/animation/tween.h"

#include "engine/core/math.h"

namespace pebblor {
namespace {

/// Frame times are summed, and the rounding must not cost a tween an extra frame.
constexpr float kTimeSlack = 1e-5f;

void RunAll(const List<Callback<void()>>& handlers) {
  for (const auto& handler : handlers) Guarded("A tween's callback", handler);
}

}  // namespace

Tween::Tween(float duration, Ease ease) : duration(duration > 0 ? duration : 0), ease(ease) {}

Ref<Tween> Tween::SetEase(Ease value) {
  ease = value;
  easeCurve = {};
  return this;
}

Ref<Tween> Tween::SetEase(const Curve& curve) {
  easeCurve = curve;
  return this;
}

Ref<Tween> Tween::SetDelay(float seconds) {
  delay = std::max(seconds, 0.0f);
  return this;
}

Ref<Tween> Tween::SetLoops(int count, LoopType type) {
  loops = count < 0 ? kForever : std::max(count, 1);
  loopType = type;
  return this;
}

Ref<Tween> Tween::SetUnscaled(bool value) {
  unscaled = value;
  return this;
}

Ref<Tween> Tween::SetTarget(Ref<Object> object) {
  if (!IsActive()) return this;
  target = object;
  hasTarget = true;
  return this;
}

Ref<Tween> Tween::OnComplete(Callback<void()> handler) {
  if (IsActive()) completionHandlers.Add(handler);
  return this;
}

Ref<Tween> Tween::OnUpdate(Callback<void()> handler) {
  if (IsActive()) updateHandlers.Add(handler);
  return this;
}

Ref<Tween> Tween::Pause() {
  paused = true;
  return this;
}

Ref<Tween> Tween::Play() {
  paused = false;
  return this;
}

void Tween::Kill(bool complete) {
  // At its end it is running its completion handlers, one of which has called this.
  if (atEnd && !nested) return;
  if (complete && !IsEndless()) Seek(delay + Duration(), Callbacks::Skip);
  End(Status::Killed);
}

float Tween::Duration(bool includeLoops) const {
  if (!includeLoops) return duration;
  return IsEndless() ? kInfinity : duration * static_cast<float>(loops);
}

bool Tween::HasLostTarget() const { return hasTarget && !target; }

void Tween::Advance(float seconds) {
  if (HasLostTarget()) return End(Status::Killed);
  if (paused || seconds <= 0) return;
  Seek(elapsed + seconds, Callbacks::Run);

  // An endless tween's clock is wound back, by a whole there-and-back, before it grows too coarse.
  if (IsEndless() && currentLoop >= 2) {
    const int wound = currentLoop - currentLoop % 2;
    elapsed -= duration * static_cast<float>(wound);
    currentLoop -= wound;
  }
}

void Tween::Seek(float time, Callbacks callbacks) {
  if (!IsActive()) return;
  if (HasLostTarget() || !Guarded("A tween", [&] { SeekUnguarded(time, callbacks); })) End(Status::Killed);
}

void Tween::SeekUnguarded(float time, Callbacks callbacks) {
  elapsed = time;
  const float played = time - delay;
  const bool reachesEnd = played >= Duration() - kTimeSlack;
  if ((reachesEnd && atEnd) || (!begun && played < -kTimeSlack)) return;
  if (!std::exchange(begun, true)) Begin();

  const float laps = duration > 0 ? std::max(played, 0.0f) / duration : 0;
  const int loop = reachesEnd ? loops - 1 : FloorToInt(laps);
  for (; currentLoop < loop && IsActive(); ++currentLoop) {
    ShowLoop(1, callbacks);
    if (loopType == LoopType::Restart) Rearm();
  }
  if (!IsActive()) return;
  currentLoop = loop;
  ShowLoop(reachesEnd ? 1 : laps - static_cast<float>(loop), callbacks);
  RunAll(updateHandlers);

  if (!IsActive()) return;
  atEnd = reachesEnd;
  if (atEnd) Finish();
}

void Tween::ShowLoop(float share, Callbacks callbacks) {
  if (loopType == LoopType::Yoyo && currentLoop % 2 == 1) share = 1 - share;
  Apply(easeCurve.IsEmpty() ? EvaluateEase(ease, share) : easeCurve.Evaluate(share * easeCurve.EndTime()), callbacks);
}

void Tween::Finish() {
  const List<Callback<void()>> handlers = completionHandlers;
  if (!nested) End(Status::Completed);
  RunAll(handlers);
}

void Tween::End(Status outcome) {
  if (!IsActive()) return;
  status = outcome;
  target = nullptr;
  completionHandlers.Clear();
  updateHandlers.Clear();
  Release();
}

Ref<Sequence> Sequence::Append(Ref<Tween> tween) {
  if (tween) lastAppendTime = duration;
  return Join(tween);
}

Ref<Sequence> Sequence::Join(Ref<Tween> tween) { return Insert(lastAppendTime, tween); }

Ref<Sequence> Sequence::Insert(float time, Ref<Tween> tween) {
  if (!tween || !tween->IsActive() || !IsActive()) return this;
  if (tween->nested || tween == this) throw Error("A tween can be part of one sequence only");
  if (tween->IsEndless()) throw Error("An endless tween cannot be part of a sequence");
  tween->nested = true;
  AddEntry({.time = time + std::exchange(tween->delay, 0), .tween = tween}, tween->Duration());
  return this;
}

Ref<Sequence> Sequence::AppendInterval(float seconds) {
  lastAppendTime = duration;
  duration += std::max(seconds, 0.0f);
  return this;
}

Ref<Sequence> Sequence::AppendCallback(Callback<void()> callback) {
  lastAppendTime = duration;
  return InsertCallback(duration, callback);
}

Ref<Sequence> Sequence::InsertCallback(float time, Callback<void()> callback) {
  if (callback && IsActive()) AddEntry({.time = time, .callback = callback}, 0);
  return this;
}

void Sequence::AddEntry(Entry entry, float length) {
  entry.time = std::max(entry.time, 0.0f);
  duration = std::max(duration, entry.time + length);
  const auto later = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.time > entry.time; });
  entries.insert(later, std::move(entry));
}

void Sequence::Apply(float progress, Callbacks callbacks) {
  const float time = Clamp01(progress) * duration;
  if (time < std::exchange(position, time)) return PlayBackward(time);

  // It stops at each entry on the way, so that the entry finds the others as they are at its time, however long the
  // frame. Callbacks may kill the sequence, which empties the list.
  for (std::size_t i = 0; i < entries.size() && entries[i].time <= time + kTimeSlack; ++i) {
    if (std::exchange(entries[i].reached, true)) continue;
    const Entry entry = entries[i];
    PlayForward(entry.time, callbacks);
    if (callbacks == Callbacks::Run && IsActive()) Guarded("A sequence's callback", entry.callback);
  }
  PlayForward(time, callbacks);
}

void Sequence::PlayForward(float time, Callbacks callbacks) {
  for (std::size_t i = 0; i < entries.size() && entries[i].reached; ++i) {
    const Ref<Tween> tween = entries[i].tween;
    if (!tween || tween->atEnd) continue;
    const float played = std::max(time - entries[i].time, 0.0f);
    tween->Seek(time >= duration ? tween->Duration() : played, callbacks);
  }
}

void Sequence::PlayBackward(float time) {
  for (std::size_t i = entries.size(); i-- > 0 && i < entries.size();) {
    const Entry entry = entries[i];
    if (!entry.reached) continue;
    entries[i].reached = entry.time < time;
    if (entry.tween) entry.tween->Seek(std::max(time - entry.time, 0.0f), Callbacks::Skip);
  }
}

void Sequence::Rearm() {
  PlayBackward(0);
  position = 0;
  for (const Entry& entry : entries) {
    if (entry.tween) entry.tween->atEnd = false;
  }
}

void Sequence::Release() {
  for (const Entry& entry : std::exchange(entries, {})) {
    if (entry.tween) entry.tween->End(IsComplete() || entry.tween->atEnd ? Status::Completed : Status::Killed);
  }
}

bool Sequence::HasLostTarget() const {
  if (Tween::HasLostTarget()) return true;
  if (!IsEndless()) return false;

  // With nothing left to move, an endless sequence would idle for ever.
  const auto isTween = [](const Entry& entry) { return entry.tween.Exists(); };
  const auto isLiving = [](const Entry& entry) {
    return entry.tween && entry.tween->IsActive() && !entry.tween->HasLostTarget();
  };
  return std::any_of(entries.begin(), entries.end(), isTween) && std::none_of(entries.begin(), entries.end(), isLiving);
}

}  // namespace pebblor
