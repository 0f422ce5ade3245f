/*
 * Steps coroutines in four segments, each with its own clock: frame, fixed step, late frame and
 * slow tick. The value a coroutine yields is the local time from which it may step again, and a
 * pass steps the entries whose time has come. Starting a coroutine steps it at once, before its
 * handle is returned. Calls that take a handle find its scheduler by the id inside it, while the
 * static calls by tag or for all coroutines act on the main scheduler alone. The local time, the
 * delta and the current handle are set before a step so that the coroutine can read them.
 */
#include "runlogic/framework/coroutines/coroutine_scheduler.h"

#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/reset.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "runlogic/framework/coroutines/coroutine_table.h"

namespace pebblor {
namespace {

constexpr char kObjectName[] = "Coroutine scheduler";
constexpr int kFramesBetweenMaintenance = 64;
constexpr float kFixedStepTolerance = 0.0001f;
// Indexed by the segment's value, so the order must match CoroutineSegment.
constexpr std::array<std::string_view, CoroutineTable::kSegmentCount> kStepPlaces{
    "a frame coroutine", "a fixed step coroutine", "a late frame coroutine", "a slow tick coroutine"};

struct SharedState {
  /// By instance id; entry 0 is never used.
  std::array<Ref<CoroutineScheduler>, CoroutineHandle::kIdCount> activeSchedulers;
  Ref<CoroutineScheduler> main;
  /// Takes the slot of the coroutine that is about to yield NaN.
  FloatCoroutine pendingReplacement;
  // Raised by every scheduler's Update, FixedUpdate and LateUpdate, even when it has no
  // coroutines. The slow tick and the frame pass share one raise.
  Event<void()> beforeEachPass;
};

Resettable<SharedState> shared;

bool IsValid(CoroutineSegment segment) {
  return segment >= CoroutineSegment::Frame && segment <= CoroutineSegment::SlowTick;
}

}  // namespace

CoroutineScheduler::CoroutineScheduler() : table(std::make_unique<CoroutineTable>()) {}

CoroutineScheduler::~CoroutineScheduler() = default;

Ref<CoroutineScheduler> CoroutineScheduler::Instance() {
  if (shared->main) return shared->main;
  // An object of this name that already exists is adopted, and gets the component if it has none.
  Ref<GameObject> host = GameObject::Find(kObjectName);
  if (!host) {
    host = GameObject::Create(kObjectName);
    KeepAcrossScenes(host);
  }
  Ref<CoroutineScheduler> scheduler = host->GetComponent<CoroutineScheduler>();
  if (!scheduler) scheduler = host->AddComponent<CoroutineScheduler>();
  shared->main = scheduler;
  // Does nothing if OnEnable has already registered it. The id must be set before the first start,
  // since an id of 0 would make key handles that name no coroutine.
  scheduler->RegisterInstanceId();
  return scheduler;
}

// Gives null for id 0 as well, whose entry stays empty. Calls with an empty handle therefore end
// here and return 0.
Ref<CoroutineScheduler> CoroutineScheduler::GetInstance(int id) {
  return id >= 0 && id < CoroutineHandle::kIdCount ? shared->activeSchedulers[id] : nullptr;
}

float CoroutineScheduler::LocalTime() { return Instance()->localTime; }

float CoroutineScheduler::DeltaTime() { return Instance()->deltaTime; }

// Empty outside a step, because RunPass clears the handle at its end and StartProcess puts back
// its caller's.
CoroutineHandle CoroutineScheduler::CurrentCoroutine() {
  for (const Ref<CoroutineScheduler>& scheduler : shared->activeSchedulers) {
    if (scheduler && scheduler->currentCoroutine.IsValid()) return scheduler->currentCoroutine;
  }
  return {};
}

Event<void()>& CoroutineScheduler::BeforeEachPass() { return shared->beforeEachPass; }

CoroutineHandle CoroutineScheduler::RunCoroutine(FloatCoroutine coroutine) {
  return RunCoroutineInSegmentTagged(coroutine, CoroutineSegment::Frame, {});
}

CoroutineHandle CoroutineScheduler::RunCoroutineTagged(FloatCoroutine coroutine, std::string_view tag) {
  return RunCoroutineInSegmentTagged(coroutine, CoroutineSegment::Frame, tag);
}

CoroutineHandle CoroutineScheduler::RunCoroutineInSegment(FloatCoroutine coroutine, CoroutineSegment segment) {
  return RunCoroutineInSegmentTagged(coroutine, segment, {});
}

CoroutineHandle CoroutineScheduler::RunCoroutineInSegmentTagged(FloatCoroutine coroutine, CoroutineSegment segment,
                                                                std::string_view tag) {
  // An empty coroutine is turned away before Instance, so it does not bring a scheduler into
  // being.
  return coroutine ? Instance()->RunCoroutineOnInstance(coroutine, segment, tag) : CoroutineHandle();
}

CoroutineHandle CoroutineScheduler::RunCoroutineOnInstance(FloatCoroutine coroutine, CoroutineSegment segment,
                                                           std::string_view tag) {
  return coroutine && IsValid(segment) ? StartProcess(coroutine, segment, tag) : CoroutineHandle();
}

int CoroutineScheduler::Kill(CoroutineHandle handle) {
  const auto scheduler = GetInstance(handle.InstanceId());
  return scheduler ? scheduler->KillOnInstance(handle) : 0;
}

int CoroutineScheduler::KillWithWhatItAwaits(CoroutineHandle handle) {
  const auto scheduler = GetInstance(handle.InstanceId());
  return scheduler ? scheduler->KillWithWhatItAwaitsOnInstance(handle) : 0;
}

// Reads the main scheduler directly, since Instance would create one just to stop nothing.
int CoroutineScheduler::KillAll() { return shared->main ? shared->main->KillAllOnInstance() : 0; }

int CoroutineScheduler::KillTagged(std::string_view tag) {
  return shared->main ? shared->main->KillTaggedOnInstance(tag) : 0;
}

int CoroutineScheduler::Pause(CoroutineHandle handle) {
  const auto scheduler = GetInstance(handle.InstanceId());
  return scheduler ? scheduler->PauseOnInstance(handle) : 0;
}

int CoroutineScheduler::PauseAll() { return shared->main ? shared->main->PauseAllOnInstance() : 0; }

int CoroutineScheduler::PauseTagged(std::string_view tag) {
  return shared->main ? shared->main->PauseTaggedOnInstance(tag) : 0;
}

int CoroutineScheduler::Resume(CoroutineHandle handle) {
  const auto scheduler = GetInstance(handle.InstanceId());
  return scheduler ? scheduler->ResumeOnInstance(handle) : 0;
}

int CoroutineScheduler::ResumeAll() { return shared->main ? shared->main->ResumeAllOnInstance() : 0; }

int CoroutineScheduler::ResumeTagged(std::string_view tag) {
  return shared->main ? shared->main->ResumeTaggedOnInstance(tag) : 0;
}

int CoroutineScheduler::KillOnInstance(CoroutineHandle handle) { return table->Stop(handle) ? 1 : 0; }

// Returns how many were stopped. If A awaits B and C, and D awaits C too, killing A stops B and A
// and returns 2, while C goes on for D.
int CoroutineScheduler::KillWithWhatItAwaitsOnInstance(CoroutineHandle handle) {
  int killed = 0;
  for (const CoroutineHandle awaited : table->AwaitedBy(handle)) {
    // Another waiter still needs it.
    if (table->WaitersOf(awaited).Count() == 1) killed += KillWithWhatItAwaitsOnInstance(awaited);
  }
  return killed + KillOnInstance(handle);
}

int CoroutineScheduler::KillAllOnInstance() { return table->Clear(); }

int CoroutineScheduler::KillTaggedOnInstance(std::string_view tag) { return table->StopTagged(tag); }

void CoroutineScheduler::OnEnable() { RegisterInstanceId(); }

void CoroutineScheduler::OnDisable() {
  // The test keeps this from clearing a place that another scheduler has taken. While the place is
  // empty, calls by handle do not reach this scheduler.
  if (GetInstance(instanceId) == this) shared->activeSchedulers[instanceId] = nullptr;
}

void CoroutineScheduler::OnDestroy() {
  if (shared->main == this) shared->main = nullptr;
  // Nothing can step these coroutines any more, so their frames are let go at once rather than with the object.
  table->Clear();
}

void CoroutineScheduler::RegisterInstanceId() {
  if (GetInstance(instanceId) == this) return;
  // The search starts at the old id, so a scheduler that is enabled again takes its former place
  // if that is free, and its earlier handles work again.
  for (int id = std::max(instanceId, 1); id < CoroutineHandle::kIdCount; ++id) {
    if (shared->activeSchedulers[id]) continue;
    shared->activeSchedulers[id] = this;
    instanceId = id;
    return;
  }
  Destroy(GetGameObject());
  throw Error("No more than 15 coroutine schedulers can run at once");
}

void CoroutineScheduler::Update() {
  shared->beforeEachPass.Raise();
  // An empty segment leaves its clock alone. Starting a slow tick coroutine moves the clock, so
  // its first pass comes a full period later.
  if (Time::RealNow() > slowTickClock.time + slowTickPeriod) RunPass(CoroutineSegment::SlowTick);
  RunPass(CoroutineSegment::Frame);
  if (++framesSinceMaintenance > kFramesBetweenMaintenance) {
    framesSinceMaintenance = 0;
    table->Compact();
  }
}

void CoroutineScheduler::FixedUpdate() {
  shared->beforeEachPass.Raise();
  RunPass(CoroutineSegment::FixedStep);
}

void CoroutineScheduler::LateUpdate() {
  shared->beforeEachPass.Raise();
  RunPass(CoroutineSegment::LateFrame);
}

/// Sets the local time and the delta to the segment's, and tells whether its clock moved on.
bool CoroutineScheduler::UpdateSegmentTime(CoroutineSegment segment) {
  if (segment == CoroutineSegment::FixedStep) {
    deltaTime = Time::kFixedStep;
    localTime = Time::FixedNow();
    if (lastFixedTime + kFixedStepTolerance >= localTime) return false;
    lastFixedTime = localTime;
    return true;
  }

  const bool isSlowTick = segment == CoroutineSegment::SlowTick;
  Clock& clock = isSlowTick ? slowTickClock : segment == CoroutineSegment::Frame ? frameClock : lateClock;
  const bool isNewFrame = clock.frame != Time::FrameCount();
  if (isNewFrame) {
    // Must come before the clock is overwritten. It is kept in a field because later calls in the
    // same frame need the same delta.
    if (isSlowTick) slowTickDelta = Time::RealNow() - clock.time;
    clock = {.time = EstimateSegmentTime(segment), .frame = Time::FrameCount()};
  }
  localTime = clock.time;
  deltaTime = isSlowTick ? slowTickDelta : Time::DeltaTime();
  return isNewFrame;
}

// Gives the same answer before and after the clock moves. With a frame clock at 5.0 and a delta of
// 0.02, it returns 5.02 early in the next frame, and still 5.02 once the clock has moved. The
// frame and late clocks stand still while their segments are empty, so they are not a measure of
// game time.
float CoroutineScheduler::EstimateSegmentTime(CoroutineSegment segment) const {
  const auto inThisFrame = [](Clock clock) {
    return clock.frame == Time::FrameCount() ? clock.time : clock.time + Time::DeltaTime();
  };
  switch (segment) {
    case CoroutineSegment::Frame: return inThisFrame(frameClock);
    case CoroutineSegment::LateFrame: return inThisFrame(lateClock);
    case CoroutineSegment::FixedStep: return Time::FixedNow();
    case CoroutineSegment::SlowTick: return Time::RealNow();
  }
  return 0;
}

void CoroutineScheduler::AdvanceSegment(CoroutineSegment segment) {
  // The bound is taken only when the clock moves, so a pass in a frame whose clock a start has
  // already moved keeps the earlier bound.
  if (UpdateSegmentTime(segment)) (*table)[segment].passBound = (*table)[segment].Count();
}

CoroutineHandle CoroutineScheduler::StartProcess(FloatCoroutine coroutine, CoroutineSegment segment,
                                                 std::string_view tag) {
  // A running coroutine may start another, whose steps overwrite these three, so they are put back
  // before control returns to it.
  const auto callerState = std::tuple(localTime, deltaTime, currentCoroutine);
  const CoroutineHandle handle = CoroutineHandle::Create(static_cast<uint8_t>(instanceId));
  // Comes before Add so that the new entry, which gets its first step below, is not also counted
  // into this pass.
  AdvanceSegment(segment);
  std::optional slot = table->Add(coroutine, segment, handle, tag);
  while (StepSlot(*slot)) {
    // The step may have moved, stopped or paused the entry, so it is looked up again by its
    // handle.
    slot = table->SlotOf(handle);
    if (!slot || !(*table)[*slot].IsRunnable()) break;
  }
  std::tie(localTime, deltaTime, currentCoroutine) = callerState;
  return handle;
}

void CoroutineScheduler::RunPass(CoroutineSegment segment) {
  const CoroutineTable::Segment& slots = (*table)[segment];
  if (slots.entries.empty()) return;
  AdvanceSegment(segment);
  // A step may stop everything, which leaves the bound beyond the end.
  for (int i = 0; i < slots.passBound && i < slots.Count();) {
    const CoroutineTable::Entry& entry = slots.entries[i];
    // Written as a negated comparison so that NaN counts as due. At local time 5.0, yields of 4.9,
    // 5.0 and NaN are due and 5.1 is not.
    const bool isDue = entry.IsRunnable() && !(localTime < entry.coroutine.Current());
    if (!isDue || !StepSlot({segment, i})) ++i;
  }
  currentCoroutine = {};
}

/// Returns whether the coroutine yielded NaN, which asks for its slot to be looked at again at once.
bool CoroutineScheduler::StepSlot(CoroutineSlot slot) {
  // A copy, because the step may start or stop coroutines and so move or drop the entry while its
  // coroutine is still running.
  const CoroutineTable::Entry stepped = (*table)[slot];
  currentCoroutine = stepped.handle;
  bool goesOn = false;
  if (!Guarded(kStepPlaces[static_cast<int>(slot.segment)], [&] { goesOn = stepped.coroutine.Step(); })) return false;
  if (!goesOn) {
    table->Stop(stepped.handle);
    return false;
  }
  if (!std::isnan(stepped.coroutine.Current())) return false;

  // Taken out as it is read, so it serves one NaN only. The entry keeps its handle, and with it a
  // caller's hold on the coroutine, while the routine inside changes.
  const FloatCoroutine replacement = std::exchange(shared->pendingReplacement, nullptr);
  const auto now = table->SlotOf(stepped.handle);
  if (replacement && now && (*table)[*now].coroutine) (*table)[*now].coroutine = replacement;
  return true;
}

/// The value to yield for the replacement to take over the running coroutine's slot, and its handle.
float CoroutineScheduler::ReplaceCurrentWith(FloatCoroutine replacement) {
  // The running coroutine must yield the returned value in this same step. There is one pending
  // place for all schedulers, and a second call before the yield overwrites the first.
  shared->pendingReplacement = replacement;
  return kActAtOnce;
}

}  // namespace pebblor
