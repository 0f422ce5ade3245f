/*
 * Sends a mover toward a target over time, then finishes it and checks its report and its removal.
 */
#include "runlogic/rules/tutorial/tutorial_motions.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

TEST(TargetMover, SetsOffAsItStartsAndReportsOnceWhenFinished) {
  const auto goal = GameObject::Create("Goal");
  goal->GetTransform()->SetPosition({4, 0, 0});
  const auto mover = GameObject::Create("Mover")->AddComponent<TargetMover>();
  mover->target = goal->GetTransform();
  int reports = 0;
  mover->SetOnFinished(Unowned([&] { ++reports; }));

  RunSeconds(0.5f);
  // Half of the distance of 4 is covered in half a second; after 1.1 seconds the mover rests
  // exactly on the goal.
  EXPECT_NEAR(mover->GetTransform()->Position().x, 2, 0.2f);
  RunSeconds(0.6f);
  EXPECT_EQ(mover->GetTransform()->Position().x, 4);

  mover->Finish();
  mover->Finish();
  RunFrames(1);
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(mover);
}

}  // namespace
}  // namespace pebblor
