/*
 * Checks when scheduled coroutines step, wait, pause and end, and what a kill takes with it. The
 * small coroutines at the top append to a shared list of strings; the tests advance the clock by
 * frames or seconds and compare the list with the expected order. The list is reference-counted,
 * as coroutines and callbacks hold on to it between frames.
 */
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

using Scheduler = CoroutineScheduler;
using Trace = Ref<SharedList<std::string>>;
using testing::ElementsAre;

Trace NewTrace() { return New<SharedList<std::string>>(); }

// The body goes on long after the call has returned, so the parameters are taken by value and live
// in the coroutine's own frame.
FloatCoroutine After(float seconds, Callback<void()> action) {
  co_yield Scheduler::WaitForSeconds(seconds);
  action();
}

FloatCoroutine NoteAfter(float seconds, Trace trace, std::string note) {
  return After(seconds, Unowned([trace, note] { trace->Add(note); }));
}

FloatCoroutine Await(CoroutineHandle awaited, Trace trace, std::string note) {
  co_yield Scheduler::WaitUntilDone(awaited);
  trace->Add(note);
}

FloatCoroutine Nest(int depth, Trace trace) {
  // The innermost level waits half a second, and the others start the next level down and wait for
  // it. Notes are written on the way back, so depth 0 comes first.
  co_yield depth == 0 ? Scheduler::WaitForSeconds(0.5f)
                      : Scheduler::WaitUntilDone(Scheduler::RunCoroutine(Nest(depth - 1, trace)));
  trace->Add(std::to_string(depth));
}

FloatCoroutine NoteEveryFrame(Trace trace) {
  while (true) {
    trace->Add("step");
    co_yield Scheduler::kWaitForOneFrame;
  }
}

FloatCoroutine Throw() {
  throw Error("at once");
  // Never reached, but it makes this function a coroutine. Without it the throw would happen in
  // the caller, before the scheduler had anything to run.
  co_return;
}

TEST(CoroutineScheduler, StepsAtOnceAndThenOnceAFrame) {
  const Trace trace = NewTrace();
  const CoroutineHandle handle = Scheduler::RunCoroutine(NoteEveryFrame(trace));
  // The first step runs inside RunCoroutine, before any frame. Three frames then bring the count
  // to 1 + 3 = 4.
  EXPECT_EQ(trace->Count(), 1);
  RunFrames(3);
  EXPECT_EQ(trace->Count(), 4);
  EXPECT_EQ(Scheduler::Kill(handle), 1);
  // Kill returns how many coroutines it ended, so a handle that is already dead gives 0.
  EXPECT_EQ(Scheduler::Kill(handle), 0);
  RunFrames(3);
  EXPECT_EQ(trace->Count(), 4);
}

TEST(CoroutineScheduler, AChainOfWaitersUnwindsWithinOnePass) {
  const Trace trace = NewTrace();
  Scheduler::RunCoroutine(Nest(3, trace));
  // Stops in the first frame with a note. All four must be there by then, so no level may cost its
  // waiter an extra frame.
  ASSERT_TRUE(RunUntil([&] { return !trace->IsEmpty(); }));
  EXPECT_THAT(*trace, ElementsAre("0", "1", "2", "3"));
}

TEST(CoroutineScheduler, KillingWithWhatItAwaitsEndsTheWholeChainButSparesAChildThatOthersWaitFor) {
  const Trace trace = NewTrace();
  // First steps run at once, so Nest(3) has already started the levels 2, 1 and 0 when this
  // returns: a chain of four.
  const CoroutineHandle chain = Scheduler::RunCoroutine(Nest(3, trace));
  const CoroutineHandle shared = Scheduler::RunCoroutine(After(1, [] {}));
  const CoroutineHandle waiter = Scheduler::RunCoroutine(Await(shared, trace, "shared ended"));
  Scheduler::RunCoroutine(Await(shared, trace, "other saw it end"));
  RunFrame();

  EXPECT_EQ(Scheduler::KillWithWhatItAwaits(chain), 4) << "the step and the three it waits for down the chain";
  EXPECT_EQ(Scheduler::KillWithWhatItAwaits(waiter), 1) << "the child that another waits for runs on";
  RunSeconds(2);
  EXPECT_THAT(*trace, ElementsAre("other saw it end"));
}

TEST(CoroutineScheduler, AWaiterGoesOnHoweverItsChildEndsAcrossASceneLoadAndACompaction) {
  ExpectError("too late");
  const Trace trace = NewTrace();
  Scheduler::RunCoroutine(After(0, [] {}));  // Leaves a gap for the compaction to close.
  const CoroutineHandle doomed = Scheduler::RunCoroutine(After(100, [] {}));
  Scheduler::RunCoroutine(Await(Scheduler::RunCoroutine(After(2, [] {})), trace, "ended"));
  // A child that fails logs its error and releases its waiter just as one that ends normally does.
  Scheduler::RunCoroutine(Await(Scheduler::RunCoroutine(After(3, [] { throw Error("too late"); })), trace, "threw"));
  Scheduler::RunCoroutine(Await(doomed, trace, "killed"));
  Scenes::Register("empty", [] {});
  Scenes::Load("empty");

  // At 1.9 seconds neither child has ended; at 3.9 both the one of two seconds and the one of
  // three have. The doomed one would wait for 100, so its waiter can be released only by the Kill
  // below.
  RunSeconds(1.9f);
  EXPECT_TRUE(trace->IsEmpty());
  RunSeconds(2);
  EXPECT_THAT(*trace, ElementsAre("ended", "threw"));
  Scheduler::Kill(doomed);
  RunFrames(1);
  EXPECT_EQ(trace->Last(), "killed");
}

TEST(CoroutineScheduler, AChildThatThrowsInItsFirstStepCountsAsEnded) {
  ExpectError("at once");
  const Trace trace = NewTrace();
  // The child is already over when Await receives its handle. Waiting for a finished coroutine
  // must let the waiter go on and not hold it forever.
  Scheduler::RunCoroutine(Await(Scheduler::RunCoroutine(Throw()), trace, "released"));
  RunFrames(1);
  EXPECT_THAT(*trace, ElementsAre("released"));
}

TEST(CoroutineScheduler, AStepMayKillItselfOrEverythingOrFillTheSlots) {
  const Trace trace = NewTrace();
  Scheduler::RunCoroutine(After(0, Unowned([trace] {
                                  // Killing the current coroutine does not cut its step short: the
                                  // loop and the note after it still run. The thousand starts make
                                  // the scheduler take on many new coroutines in the middle of a
                                  // step.
                                  Scheduler::Kill(Scheduler::CurrentCoroutine());
                                  for (int i = 0; i < 1000; ++i)
                                    Scheduler::RunCoroutine(NoteAfter(0, trace, "too late"));
                                  trace->Add("still running");
                                })));
  // The coroutines started by the step above are among those killed, which is why no "too late" is
  // ever written.
  Scheduler::RunCoroutine(After(0, [] { EXPECT_EQ(Scheduler::KillAll(), 1003); }));
  Scheduler::RunCoroutine(NoteAfter(0, trace, "killed"));
  RunFrames(3);
  EXPECT_THAT(*trace, ElementsAre("still running"));
}

TEST(CoroutineScheduler, APauseKeepsTheRestOfTheWait) {
  const Trace trace = NewTrace();
  Scheduler::RunCoroutineTagged(NoteAfter(2, trace, "done"), "tag");
  // Uses up 0.5 of the 2 seconds and leaves 1.5. The ten seconds of the pause do not count, so 1.4
  // more is still too short and a further 0.2 completes the wait.
  RunSeconds(0.5f);
  EXPECT_EQ(Scheduler::PauseTagged("tag"), 1);
  // What is paused already is not counted again.
  EXPECT_EQ(Scheduler::PauseAll(), 0);
  RunSeconds(10);
  EXPECT_EQ(Scheduler::ResumeAll(), 1);
  RunSeconds(1.4f);
  EXPECT_TRUE(trace->IsEmpty());
  RunSeconds(0.2f);
  EXPECT_THAT(*trace, ElementsAre("done"));
}

TEST(CoroutineScheduler, KillingByTagSparesTheOthersAndAKeyOutlastsAWait) {
  const Trace trace = NewTrace();
  const CoroutineHandle first = Scheduler::RunCoroutineTagged(NoteAfter(1, trace, "first"), "tag");
  const CoroutineHandle second = Scheduler::RunCoroutineTagged(NoteAfter(1, trace, "second"), "tag");
  const CoroutineHandle waiter = Scheduler::RunCoroutine(Await(second, trace, "waiter"));
  const CoroutineHandle key = CoroutineHandle::Create(0);
  // The waiter is now held twice, by the coroutine it awaits and by the key. Killing the awaited
  // one lifts the first hold only, so nothing is written until the key is released.
  ASSERT_TRUE(Scheduler::Instance()->HoldUnderKey(waiter, key));
  Scheduler::Kill(first);
  EXPECT_EQ(Scheduler::KillTagged("tag"), 1);
  RunSeconds(2);
  EXPECT_TRUE(trace->IsEmpty());
  Scheduler::Instance()->ReleaseFromKey(waiter, key);
  RunFrames(1);
  EXPECT_THAT(*trace, ElementsAre("waiter"));
}

FloatCoroutine WaitForNote(Trace trace) {
  // The callback returns true for as long as the wait must go on, so this resumes once the list
  // has its first entry.
  co_yield Scheduler::WaitUntilInstructionDone(Unowned([trace] { return trace->IsEmpty(); }));
  trace->Add("seen");
}

TEST(CoroutineScheduler, EverySegmentRunsAndAnInstructionHandsItsSlotBack) {
  for (const auto segment : {CoroutineSegment::Frame, CoroutineSegment::FixedStep, CoroutineSegment::LateFrame,
                             CoroutineSegment::SlowTick}) {
    const Trace trace = NewTrace();
    Scheduler::RunCoroutineInSegment(NoteAfter(0.5f, trace, "note"), segment);
    Scheduler::RunCoroutineInSegment(WaitForNote(trace), segment);
    // The note is due at 0.5 seconds. Looking at 0.4 and 0.8 leaves room for segments that do not
    // step in every frame.
    RunSeconds(0.4f);
    EXPECT_TRUE(trace->IsEmpty());
    RunSeconds(0.4f);
    EXPECT_THAT(*trace, ElementsAre("note", "seen"));
  }
}

TEST(CoroutineScheduler, HelpersFollowTheirObjectsAndTheirTimeFrame) {
  const Trace trace = NewTrace();
  const auto note = [&](std::string text) { return Callback<void()>(Unowned([trace, text] { trace->Add(text); })); };
  const auto hidden = GameObject::Create("Hidden");
  const auto destroyed = GameObject::Create("Destroyed");
  Scheduler::RunCoroutine(Scheduler::CancelWith(NoteAfter(0.1f, trace, "cancelled"), hidden));
  Scheduler::CallAfterDelay(0.1f, note("cancelled"), destroyed);
  Scheduler::CallAfterDelay(0.1f, note("delayed"), hidden);
  Scheduler::CallRepeatedlyFor(1, 0.3f, note("tick"), note("done"));
  // CancelWith ends its coroutine when the object is merely inactive, while CallAfterDelay still
  // calls for a hidden object and drops the call only for the destroyed one.
  hidden->SetActive(false);
  Destroy(destroyed);
  RunSeconds(2);
  // "delayed" comes before the first tick, so the repetition waits before it calls. One second at
  // intervals of 0.3 gives four ticks, not three, and "done" follows the last.
  EXPECT_THAT(*trace, ElementsAre("delayed", "tick", "tick", "tick", "tick", "done"));
}

/// Goes on using its object after its scene has gone.
class Straggler : public Component {
 public:
  FloatCoroutine Linger() {
    co_yield Scheduler::WaitForSeconds(1);
    // The object is asked for after the wait, when the scene that held it has been replaced.
    GetGameObject()->SetActive(false);
  }
};

// Loading a scene does not end the coroutine. It wakes after one second, fails on its lost object,
// and the scheduler must turn that into a logged error that does not stop the frames.
TEST(CoroutineScheduler, ACoroutineThatOutlivesItsSceneOnlyLogsAnError) {
  ExpectError("coroutine");
  Scheduler::RunCoroutine(GameObject::Create("Straggler")->AddComponent<Straggler>()->Linger());
  Scenes::Register("empty", [] {});
  Scenes::Load("empty");
  RunSeconds(2);
}

}  // namespace

}  // namespace pebblor
