/*
 * Pins down how long objects live: references, callbacks, events and coroutines each hold or watch
 * a Counter. Dropping the last reference does not destroy an object at once;
 * FreeUnreferencedObjects does, so the tests call it wherever a frame would have ended. Counter
 * serves as the common subject, with a running total that shows which calls reached it.
 */
#include "engine/core/coroutine.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

using testing::ElementsAre;

struct INamed {
  virtual ~INamed() = default;
  virtual std::string Label() const = 0;
};

struct Counter : Object, INamed {
  // Takes and drops a reference before New has one of its own to give out. The count falls back to
  // zero here, and the object must outlive that.
  Counter() { Ref<Counter> handedOutEarly = this; }
  std::string Label() const override { return "counter"; }
  int Add(int amount) { return total += amount; }
  int Subtract(int amount) { return total -= amount; }

  Coroutine<int> CountTo(int last) {
    while (total < last) co_yield ++total;
  }

  int total = 0;
  // A callback kept inside the object it may call, which is how an object could come to hold
  // itself.
  Callback<int(int)> stored;
};

struct Other : Object {};

TEST(Ref, KeepsItsObjectUntilTheFrameAfterTheLastOneGoes) {
  Ref<INamed> named = New<Counter>();
  const WeakRef<INamed> watcher = named;
  FreeUnreferencedObjects();
  EXPECT_EQ(named->Label(), "counter");

  named = nullptr;
  // No reference is left, but the object stays until the next call frees it.
  EXPECT_TRUE(watcher);
  FreeUnreferencedObjects();
  EXPECT_FALSE(watcher);
  EXPECT_THROW(watcher->Label(), Error);
}

TEST(Ref, ComparesAndCastsByObjectWhateverTheType) {
  const auto counter = New<Counter>();
  // INamed is the second base of Counter, so its address inside the object can differ from the
  // Counter's; equality has to go by the object.
  const Ref<INamed> named = counter;
  EXPECT_TRUE(named == counter);
  EXPECT_TRUE(named == counter.Get());
  EXPECT_TRUE(named.As<Counter>() == counter);
  EXPECT_FALSE(named.As<Other>());
  EXPECT_THROW(named.As<Other>()->IsAlive(), Error);
}

TEST(Callback, KeepsItsOwnerUnlessBoundWeakly) {
  auto counter = New<Counter>();
  // Bound strongly, this would be a cycle: the counter would hold the callback that holds the
  // counter, and would never be freed.
  counter->stored = {Weakly(counter.Get()), &Counter::Add};
  const Callback<int(int)> weak = counter->stored;
  Callback<int(int)> strong{counter, &Counter::Add};
  counter = nullptr;
  FreeUnreferencedObjects();
  EXPECT_EQ(weak(2), 2);

  strong = nullptr;
  FreeUnreferencedObjects();
  // With the owner gone the call does nothing and gives the default int; a live counter would have
  // answered 4.
  EXPECT_EQ(weak(2), 0);
}

TEST(Callback, RefusesACapturingLambdaWithoutAnOwner) {
  int captured = 0;
  const auto lambda = [&captured] { ++captured; };
  // The lambda holds a reference to a local, which a stored callback could outlive. Unowned is the
  // explicit way to accept that.
  static_assert(!std::is_convertible_v<decltype(lambda), Callback<void()>>);
  const Callback<void()> vouchedFor = Unowned(lambda);
  vouchedFor();
  EXPECT_EQ(captured, 1);
}

TEST(Event, RemovesOneHandlerByOwnerAndMethodAndGivesTheLastResult) {
  const auto first = New<Counter>();
  const auto second = New<Counter>();
  Event<int(int)> event;
  event.Add({first, &Counter::Add});
  event.Add({first, &Counter::Add});
  event.Add({second, &Counter::Subtract});
  // Takes away one of the two equal handlers. The next Remove matches the owner but not the
  // method, so it changes nothing.
  event.Remove({first, &Counter::Add});
  event.Remove({first, &Counter::Subtract});
  // Add runs once and gives 5, then Subtract gives -5, and the last result is the one returned.
  EXPECT_EQ(event.Raise(5), -5);
  EXPECT_EQ(first->total, 5);
}

TEST(Event, IsRaisedOnASnapshot) {
  Event<void()> event;
  std::vector<int> calls;
  Event<void()>::Handler token;
  event.Add(Unowned([&] {
    calls.push_back(1);
    // The lambda captures token by reference, so it sees the value assigned after this handler was
    // added. The first raise still reaches the second handler, already removed by then; the second
    // raise does not.
    event.Remove(token);
  }));
  token = event.Add(Unowned([&] { calls.push_back(2); }));
  event.Raise();
  event.Raise();
  EXPECT_THAT(calls, ElementsAre(1, 2, 1));
}

TEST(Coroutine, StartsSuspendedAndPinsItsObject) {
  // The reference from New is gone at the end of this statement, so only the suspended coroutine
  // keeps the counter alive through the call below.
  const auto counting = New<Counter>()->CountTo(2);
  FreeUnreferencedObjects();
  EXPECT_EQ(counting.Current(), 0);
  std::vector<int> yielded;
  while (counting.Step()) yielded.push_back(counting.Current());
  EXPECT_THAT(yielded, ElementsAre(1, 2));
}

Coroutine<int> DropHolder(Coroutine<int>* holder, std::string kept) {
  *holder = nullptr;
  co_yield static_cast<int>(kept.size());
}

Coroutine<int> ReadTotal(Ref<Counter> counter) { co_yield counter->total; }

TEST(Coroutine, MayDropItselfInTheMiddleOfAStep) {
  Coroutine<int> self;
  // The assignment gives self the coroutine, and its first step clears self while the body is
  // running. The frame must last until the step ends, since kept is read after that; a long text
  // has its characters on the heap, where a freed copy is easier to notice.
  self = DropHolder(&self, "a text that is too long to be stored in place");
  EXPECT_TRUE(self.Step());
  EXPECT_TRUE(self.IsDone());
}

TEST(Coroutine, HasEndedOnceItHasThrown) {
  // Creating it runs none of the body, so the null reference throws at the first Step.
  const auto failing = ReadTotal(nullptr);
  EXPECT_THROW(failing.Step(), Error);
  EXPECT_FALSE(failing.Step());
}

static_assert(detail::kAreSafeParameters<Counter&, std::string, Ref<Counter>>);
// A coroutine can outlive the call that made it, so a reference or view to the caller's text could
// dangle; text must come by value.
static_assert(!detail::kAreSafeParameters<Counter&, const std::string&>);
static_assert(!detail::kAreSafeParameters<std::string_view>);

}  // namespace
}  // namespace pebblor
