#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/callback.h"
#include "engine/core/curve.h"
#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace pebblor {

enum class LoopType { Restart, Yoyo };

/// A change spread over time, made by Tweens (tweens.h). It plays from the next tween update unless it is paused or put
/// into a sequence, reads its starting value only when it starts, and ends silently if its target is destroyed. Once
/// it has ended every call on it is harmless. The setters give the tween back, for chaining.
class Tween : public Object {
 public:
  static constexpr int kForever = -1;

  /// Unless set: OutQuad, and Linear for a sequence, a shake or a punch.
  Ref<Tween> SetEase(Ease value);
  /// The curve's whole length is stretched over the duration. An empty curve changes nothing.
  Ref<Tween> SetEase(const Curve& curve);
  /// Set the delay and the loops before adding the tween to a sequence.
  Ref<Tween> SetDelay(float seconds);
  Ref<Tween> SetLoops(int count, LoopType type = LoopType::Restart);
  /// Runs on unscaled time, so also while the game is paused.
  Ref<Tween> SetUnscaled(bool value = true);
  /// What Tweens::Kill finds it by, and whose destruction ends it.
  Ref<Tween> SetTarget(Ref<Object> object);
  /// Adds a handler; they run in the order added.
  Ref<Tween> OnComplete(Callback<void()> handler);
  Ref<Tween> OnUpdate(Callback<void()> handler);

  Ref<Tween> Pause();
  Ref<Tween> Play();
  /// With complete, it first jumps to its end and runs its completion handlers and those of the tweens within; a
  /// sequence's own timed callbacks are skipped. An endless tween has no end to jump to.
  void Kill(bool complete = false);

  /// Neither completed nor killed.
  bool IsActive() const { return status == Status::Active; }
  bool IsPlaying() const { return IsActive() && !paused; }
  bool IsComplete() const { return status == Status::Completed; }
  /// Without the delay. With loops, infinite for an endless tween.
  float Duration(bool includeLoops = true) const;
  float Elapsed() const { return elapsed; }

 protected:
  enum class Callbacks { Run, Skip };

  Tween(float duration, Ease ease);

  /// Reads the starting values.
  virtual void Begin() {}
  /// Shows the state at an eased share of one loop.
  virtual void Apply(float progress, Callbacks callbacks) = 0;
  /// Prepares for another loop.
  virtual void Rearm() {}
  /// Lets go of whatever could keep others alive.
  virtual void Release() {}
  virtual bool HasLostTarget() const;

  bool IsEndless() const { return loops == kForever; }

  float duration;

 private:
  friend class Sequence;
  friend class Tweens;

  enum class Status { Active, Completed, Killed };

  void Advance(float seconds);
  void Seek(float time, Callbacks callbacks);
  void SeekUnguarded(float time, Callbacks callbacks);
  void ShowLoop(float share, Callbacks callbacks);
  void Finish();
  void End(Status outcome);

  Ease ease;
  Curve easeCurve;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ref<Object> target;
  bool hasTarget = false;
  List<Callback<void()>> completionHandlers;
  List<Callback<void()>> updateHandlers;

  Status status = Status::Active;
  bool paused = false;
  bool unscaled = false;
  bool nested = false;
  bool begun = false;
  /// Whether it rests at its end. A nested tween stays active there, as its sequence may loop.
  bool atEnd = false;
  int currentLoop = 0;
  /// Seconds played, the delay included.
  float elapsed = 0;
};

/// Tweens and callbacks on one time line, made by Tweens::NewSequence. A tween that is added belongs to the sequence
/// from then on; a null one is ignored.
class Sequence final : public Tween {
 public:
  Sequence() : Tween(0, Ease::Linear) {}

  /// Starts the tween where the sequence ends so far.
  Ref<Sequence> Append(Ref<Tween> tween);
  /// Starts the tween together with whatever was appended last.
  Ref<Sequence> Join(Ref<Tween> tween);
  Ref<Sequence> Insert(float time, Ref<Tween> tween);
  Ref<Sequence> AppendInterval(float seconds);
  Ref<Sequence> AppendCallback(Callback<void()> callback);
  Ref<Sequence> InsertCallback(float time, Callback<void()> callback);

 private:
  /// A tween or a callback.
  struct Entry {
    float time = 0;
    Ref<Tween> tween;
    Callback<void()> callback;
    bool reached = false;
  };

  void AddEntry(Entry entry, float length);
  void PlayForward(float time, Callbacks callbacks);
  void PlayBackward(float time);

  void Apply(float progress, Callbacks callbacks) override;
  void Rearm() override;
  void Release() override;
  bool HasLostTarget() const override;

  /// By rising time, and in the order added where that is equal.
  std::vector<Entry> entries;
  float lastAppendTime = 0;
  float position = 0;
};

}  // namespace pebblor
