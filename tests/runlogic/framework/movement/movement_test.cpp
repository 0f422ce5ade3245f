/*
 * Lets objects move for a measured time and checks their place, their pace and how often they
 * report arrival. Spawn puts each component on an object of its own.
 */
#include "runlogic/framework/movement/movable_object.h"
#include "runlogic/framework/movement/path_line_dot.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

template <class T>
Ref<T> Spawn(Vec3 position = kZero) {
  const auto object = GameObject::Create("Thing");
  object->GetTransform()->SetPosition(position);
  return object->AddComponent<T>();
}

float X(Ref<Component> component) { return component->GetTransform()->Position().x; }

TEST(MovableObject, MovesAtAnEvenPaceByItselfOrByCoroutine) {
  const auto driven = Spawn<MovableObject>();
  const auto awaited = Spawn<MovableObject>();
  driven->BeginMove({4, 0, 0}, 1, /*alreadyArrived=*/false);
  CoroutineScheduler::RunCoroutine(awaited->MoveRoutine({4, 0, 0}, 1));
  RunSeconds(0.5f);
  // Four units in one second make two after half of it; the tolerance allows for the length of a
  // frame. At the end the position must match the target exactly, without overshoot.
  EXPECT_NEAR(X(driven), 2, 0.1f);
  EXPECT_NEAR(X(awaited), 2, 0.1f);
  RunSeconds(0.6f);
  EXPECT_EQ(X(driven), 4);
  EXPECT_EQ(X(awaited), 4);
  EXPECT_TRUE(driven->arrived);
}

TEST(MovableObject, ANewGlideReplacesTheOld) {
  const auto mover = Spawn<MovableObject>();
  mover->GlideTo(Spawn<Component>({9, 0, 0})->GetTransform(), 2);
  RunSeconds(0.5f);
  mover->GlideTo(Spawn<Component>({-1, 0, 0})->GetTransform(), 0.2f, 0.1f);
  // Outlasts the first glide as well, which would have ended at 9 had it gone on.
  RunSeconds(2);
  EXPECT_FLOAT_EQ(X(mover), -1);
}

TEST(PathLineDot, ArrivesOnceAfterTenSecondsAUnit) {
  // A way of no length must still report its arrival, and at once. A way of 0.1 takes one second.
  for (const float length : {0.0f, 0.1f}) {
    int arrivals = 0;
    const float launched = Time::Now();
    const auto dot = Spawn<PathLineDot>();
    dot->Launch(kZero, {length, 0, 0}, Unowned([&](Ref<PathLineDot>) { ++arrivals; }));
    ASSERT_TRUE(RunUntil([&] { return arrivals > 0; }));
    EXPECT_NEAR(Time::Now() - launched, length * 10, 0.05f);
    // Gives a second, unwanted arrival time to show itself.
    RunSeconds(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(X(dot), length);
  }
}

TEST(PathLineDot, TurnsItsUpAxisOntoItsWay) {
  // Down is the special case: it is a half turn from up, for which the two directions alone give
  // no axis.
  for (const Vec3& way : {kRight, kLeft, kDown, kUp, Normalized(Vec3(1, 1, 0))}) {
    const auto dot = Spawn<PathLineDot>();
    dot->Launch(kZero, way * 0.1f, Unowned([](Ref<PathLineDot>) {}));
    EXPECT_LT(Distance(dot->GetTransform()->Up(), way), 0.001f) << way.x << ", " << way.y;
  }
}

}  // namespace
}  // namespace pebblor
