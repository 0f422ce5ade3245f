/*
 * Checks rotations, rounding, damping, curves, colours and random numbers, mostly at the points
 * where the plain formula breaks down. Rotations are compared by what they do to a direction or by
 * the angle between them, since different numbers can describe the same turn. Results that go
 * through float arithmetic get a tolerance, usually kClose.
 */
#include "engine/core/math.h"

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

constexpr float kClose = 1e-4f;

TEST(Rotations, AreLeftHandedAndTurnAboutZThenXThenY) {
  EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), kClose);
  EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, kDown), kClose);
  // Z takes right to up, X takes that to forward, and Y takes that to right.
  EXPECT_LT(Distance(Euler(90, 90, 90) * kRight, kRight), kClose);
  EXPECT_LT(Distance(LookRotation(kLeft) * kForward, kLeft), kClose);
  EXPECT_LT(Distance(LookRotation(kUp) * kForward, kUp), kClose);
  // Opposite directions have no single axis to turn about, so one has to be chosen.
  EXPECT_LT(Distance(FromToRotation(kUp, kDown) * kUp, kDown), kClose);
}

TEST(Rotations, SurviveEulerAnglesEvenWhenLookingStraightUpOrDown) {
  for (const Vec3& angles : {Vec3(10, 200, 330), Vec3(90, 30, 70), Vec3(-90, 90, 180), Vec3(180, 0, 90)}) {
    // At a pitch of 90 or -90 the Y and Z turns share an axis and many angles give the same
    // rotation, so the rotations are compared and not the angles.
    EXPECT_LT(Angle(Euler(EulerAngles(Euler(angles))), Euler(angles)), 0.01f) << angles.x;
  }
  // Angles come back from 0 up to 360, so -10 reads as 350.
  EXPECT_LT(Distance(EulerAngles(Euler(-10, -20, 0)), Vec3(350, 340, 0)), 0.001f);
}

TEST(Math, IsDefinedAtTheEdges) {
  // Halves go to the even neighbour.
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
  EXPECT_EQ(RoundToInt(kInfinity), std::numeric_limits<int>::max());
  EXPECT_EQ(FloorToInt(std::nanf("")), 0);
  EXPECT_EQ(Normalized(kZero), kZero);
  // The short way round across 360, not -340.
  EXPECT_EQ(DeltaAngle(350, 10), 20);
}

TEST(Math, SmoothDampArrivesWithoutOvershooting) {
  float value = 0;
  // A start this fast towards a target only 1 away would shoot past it if nothing held it back.
  float velocity = 100;
  for (int frame = 0; frame < 120; ++frame) {
    value = SmoothDamp(value, 1, velocity, 0.3f, Time::kNominalFrame);
    ASSERT_LE(value, 1);
  }
  EXPECT_NEAR(value, 1, kClose);
}

TEST(Curve, FollowsItsTangentsAndIsLevelOutside) {
  EXPECT_NEAR(Curve::Linear(1, 0, 3, 4).Evaluate(1.5f), 1, kClose);
  // The keys come in falling time order. Halfway, each tangent adds 4 / 8, which makes 1.
  const Curve arch{{1, 0, -4, -4}, {0, 0, 4, 4}};
  EXPECT_NEAR(arch.Evaluate(0.5f), 1, kClose);
  EXPECT_EQ(arch.Evaluate(7), 0);
}

TEST(Color, GoesThroughHtmlAndHsvAndBack) {
  const Hsv hsv = Color::FromHtml("#3A7BD5")->ToHsv();
  EXPECT_EQ(Color::FromHsv(hsv.hue, hsv.saturation, hsv.value).ToHtmlRgb(), "3A7BD5");
  // Short forms double each digit: f, 0, 0, 8 become FF, 00, 00, 88.
  EXPECT_EQ(Color::FromHtml("#f008")->ToHtmlRgba(), "FF000088");
  for (const char* bad : {"", "#", "#12345", "#GG0000", "#-10000", "FF0000"}) EXPECT_FALSE(Color::FromHtml(bad)) << bad;
}

TEST(Random, ConsecutiveSeedsGiveEvenAndUnrelatedFirstDraws) {
  int pairs[6][6] = {};
  // 36000 pairs over 36 cells make 1000 expected in each; neighbouring seeds that resembled each
  // other would crowd some cells.
  for (int seed = 0; seed < 36000; ++seed)
    ++pairs[RandomGenerator(seed).Range(0, 6)][RandomGenerator(seed + 1).Range(0, 6)];
  for (const auto& row : pairs) {
    for (const int count : row) EXPECT_NEAR(count, 1000, 130);
  }
}

TEST(Random, CopesWithEmptyAndHugeRanges) {
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(4, 5), 4);
  // The width of this range does not fit an int, so computing it as one would overflow.
  EXPECT_LT(Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
            std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace pebblor
