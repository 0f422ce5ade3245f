#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"

namespace pebblor {

class AsyncOperation;
class CoroutineTable;
class GameObject;
struct CoroutineSlot;

/// The update in which a coroutine is stepped. Each segment has a clock of its own.
enum class CoroutineSegment { Frame = 0, FixedStep = 1, LateFrame = 2, SlowTick = 3 };

/// Steps the game's timed routines. The static operations act on the main scheduler, which is made on first use and
/// survives scene loads, so a coroutine runs until it ends or is killed, whatever happens to whoever started it.
///
///   co_yield CoroutineScheduler::kWaitForOneFrame;
///   co_yield CoroutineScheduler::WaitForSeconds(0.5f);
///   co_yield CoroutineScheduler::WaitUntilDone(CoroutineScheduler::RunCoroutine(Child()));
///
/// A killed coroutine's frame is destroyed where it stands. Clean-up that must not run then belongs at the routine's
/// end or in a catch block, not in a destructor. A coroutine that throws is logged and counts as ended.
class CoroutineScheduler final : public Component {
 public:
  static constexpr float kWaitForOneFrame = -std::numeric_limits<float>::infinity();

  CoroutineScheduler();
  ~CoroutineScheduler() override;

  static Ref<CoroutineScheduler> Instance();
  static Ref<CoroutineScheduler> GetInstance(int id);
  static float LocalTime();
  static float DeltaTime();
  /// The coroutine that is being stepped, if any.
  static CoroutineHandle CurrentCoroutine();
  static Event<void()>& BeforeEachPass();

  /// Starts a coroutine and runs its first step before returning.
  static CoroutineHandle RunCoroutine(FloatCoroutine coroutine);
  static CoroutineHandle RunCoroutineTagged(FloatCoroutine coroutine, std::string_view tag);
  static CoroutineHandle RunCoroutineInSegment(FloatCoroutine coroutine, CoroutineSegment segment);
  static CoroutineHandle RunCoroutineInSegmentTagged(FloatCoroutine coroutine, CoroutineSegment segment,
                                                     std::string_view tag);

  /// These return how many coroutines they affected; KillAll counts every slot used since the last compaction.
  static int Kill(CoroutineHandle handle);
  /// Kills the coroutine and, down the chain, each coroutine that it alone waits for: what a routine started to wait
  /// on ends with it, where `Kill` leaves it to run on by itself.
  static int KillWithWhatItAwaits(CoroutineHandle handle);
  static int KillAll();
  static int KillTagged(std::string_view tag);
  static int Pause(CoroutineHandle handle);
  static int PauseAll();
  static int PauseTagged(std::string_view tag);
  static int Resume(CoroutineHandle handle);
  static int ResumeAll();
  static int ResumeTagged(std::string_view tag);

  /// Values to yield. They take effect only when the running coroutine yields them at once.
  [[nodiscard]] static float WaitForSeconds(float seconds);
  /// Goes on in the pass in which the other coroutine ends, or at the next pass if it has ended already.
  [[nodiscard]] static float WaitUntilDone(CoroutineHandle handle);
  [[nodiscard]] static float WaitUntilOperationDone(Ref<AsyncOperation> operation);
  [[nodiscard]] static float WaitUntilInstructionDone(Callback<bool()> keepWaiting);

  /// Wraps a coroutine so that it ends once any of the objects is destroyed or inactive.
  static FloatCoroutine CancelWith(FloatCoroutine coroutine, Ref<GameObject> object);
  static FloatCoroutine CancelWith(FloatCoroutine coroutine, Ref<GameObject> first, Ref<GameObject> second);
  static FloatCoroutine CancelWith(FloatCoroutine coroutine, Ref<GameObject> first, Ref<GameObject> second,
                                   Ref<GameObject> third);

  /// The call is dropped if `cancelWith` was given and has been destroyed meanwhile.
  static CoroutineHandle CallAfterDelay(float delay, Callback<void()> action, Ref<GameObject> cancelWith = nullptr,
                                        CoroutineSegment segment = CoroutineSegment::Frame);
  static CoroutineHandle CallRepeatedlyFor(float timeFrame, float period, Callback<void()> action,
                                           Callback<void()> onDone = {},
                                           CoroutineSegment segment = CoroutineSegment::Frame);
  static CoroutineHandle CallEachFrameFor(float timeFrame, Callback<void()> action, Callback<void()> onDone = {},
                                          CoroutineSegment segment = CoroutineSegment::Frame);

  /// An empty tag means none.
  CoroutineHandle RunCoroutineOnInstance(FloatCoroutine coroutine, CoroutineSegment segment = CoroutineSegment::Frame,
                                         std::string_view tag = {});
  int KillOnInstance(CoroutineHandle handle);
  int KillWithWhatItAwaitsOnInstance(CoroutineHandle handle);
  int KillAllOnInstance();
  int KillTaggedOnInstance(std::string_view tag);
  int PauseOnInstance(CoroutineHandle handle);
  int PauseAllOnInstance();
  int PauseTaggedOnInstance(std::string_view tag);
  int ResumeOnInstance(CoroutineHandle handle);
  int ResumeAllOnInstance();
  int ResumeTaggedOnInstance(std::string_view tag);
  [[nodiscard]] float WaitForSecondsOnInstance(float seconds) const;
  CoroutineHandle CallAfterDelayOnInstance(float delay, Callback<void()> action, Ref<GameObject> cancelWith = nullptr,
                                           CoroutineSegment segment = CoroutineSegment::Frame);
  CoroutineHandle CallRepeatedlyForOnInstance(float timeFrame, float period, Callback<void()> action,
                                              Callback<void()> onDone = {},
                                              CoroutineSegment segment = CoroutineSegment::Frame);
  CoroutineHandle CallEachFrameForOnInstance(float timeFrame, Callback<void()> action, Callback<void()> onDone = {},
                                             CoroutineSegment segment = CoroutineSegment::Frame);

  /// Keeps a coroutine from being stepped until it is released from the key, a handle made with scheduler id 0.
  bool HoldUnderKey(CoroutineHandle handle, CoroutineHandle key);
  bool ReleaseFromKey(CoroutineHandle handle, CoroutineHandle key);

  /// The time that a segment has, or will have, in the current frame.
  float EstimateSegmentTime(CoroutineSegment segment) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  /// Real seconds between two passes over the SlowTick segment.
  float slowTickPeriod = 1.0f / 7.0f;

 private:
  /// Yielding this has the slot looked at again in the same pass.
  static constexpr float kActAtOnce = std::numeric_limits<float>::quiet_NaN();

  /// A segment's time, and the frame in which it last advanced.
  struct Clock {
    float time = 0;
    int frame = -1;
  };

  void RegisterInstanceId();
  bool UpdateSegmentTime(CoroutineSegment segment);
  void AdvanceSegment(CoroutineSegment segment);
  CoroutineHandle StartProcess(FloatCoroutine coroutine, CoroutineSegment segment, std::string_view tag);
  void RunPass(CoroutineSegment segment);
  bool StepSlot(CoroutineSlot slot);
  bool SetSlotPaused(CoroutineSlot slot, bool paused);
  bool SetSlotHeld(CoroutineSlot slot, bool held);
  void KeepRemainingWait(CoroutineSlot slot);
  int SetAllPaused(bool paused);
  int SetTaggedPaused(std::string_view tag, bool paused);
  float HoldCurrentUntilDone(CoroutineHandle awaited);
  void OrderAfter(CoroutineHandle first, CoroutineHandle last);
  static float ReplaceCurrentWith(FloatCoroutine replacement);
  static FloatCoroutine InstructionWatchRoutine(Callback<bool()> keepWaiting, FloatCoroutine waiting);
  FloatCoroutine ResumeDelayRoutine(float remaining, FloatCoroutine wrapped);
  FloatCoroutine CompletionWatchRoutine(CoroutineHandle awaited, FloatCoroutine wrapped);

  std::unique_ptr<CoroutineTable> table;
  Clock frameClock;
  Clock lateClock;
  Clock slowTickClock;
  float lastFixedTime = 0;
  float slowTickDelta = 0;
  float localTime = 0;
  float deltaTime = 0;
  CoroutineHandle currentCoroutine;
  int framesSinceMaintenance = 0;
  int instanceId = 0;
};

}  // namespace pebblor
