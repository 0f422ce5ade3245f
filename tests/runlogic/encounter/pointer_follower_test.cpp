#include "runlogic/encounter/pointer_follower.h"

#include "engine/graphics/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runlogic/platform/display_settings.h"
#include "runlogic/presentation/camera/camera_rig.h"
#include "runlogic/run/run_manager.h"
#include "scenes/input_bindings.h"
#include "scenes/world/stage_set.h"
#include "support/engine_test.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

/// An eye ten units in front of a camera that looks straight ahead.
class Eye : public testing::Test {
 protected:
  Eye() {
    // The rig reports to these two. Started, they would apply settings and begin a run.
    DisplaySettings::Instance()->SetEnabled(false);
    RunManager::Instance()->SetEnabled(false);
    BuildInputManager();
    camera = BuildCameraRig()->camera;
    camera->GetTransform()->SetPosition({0, 0, -10});
    camera->GetTransform()->SetRotation(kIdentity);
    follower = GameObject::Create("Eye")->AddComponent<PointerFollower>();
    follower->pupil = GameObject::Create("Pupil")->GetTransform();
    RunFrame();
  }

  /// Puts the pointer where this point of the eye's plane appears.
  void PointAt(Vec3 point) {
    const Vec3 screen = camera->WorldToScreenPoint(point);
    MoveMouse({screen.x, screen.y});
  }

  Vec3 Pupil() const { return follower->pupil->Position(); }

  Ref<Camera> camera;
  Ref<PointerFollower> follower;
};

TEST_F(Eye, ThePupilLeansTowardThePointerButNoFurtherThanItsReach) {
  PointAt({5, 0, 0});
  RunFrame(1.0f);  // So slow a frame puts the pupil where it is going at once.
  EXPECT_LT(Distance(Pupil(), {0.035f, 0, 0}), 1e-4f);

  PointAt({0, 0.7f, 0});  // Half as far as it takes to reach the whole way.
  RunFrame(1.0f);
  EXPECT_LT(Distance(Pupil(), {0, 0.0175f, 0}), 1e-4f);

  PointAt({0, 0, 0});
  RunFrame(1.0f);
  EXPECT_LT(Distance(Pupil(), kZero), 1e-4f) << "a pointer over the eye gives no direction";
}

TEST_F(Eye, ThePupilGetsThereSmoothlyAndStaysPutWhileItDoesNotFollow) {
  PointAt({5, 0, 0});
  RunFrame(0.1f);
  EXPECT_GT(Pupil().x, 0.01f);
  EXPECT_LT(Pupil().x, 0.03f) << "a short frame covers only part of the way";

  follower->following = false;
  const Vec3 before = Pupil();
  PointAt({-5, 0, 0});
  RunFrames(10);
  EXPECT_EQ(Pupil(), before);
}

}  // namespace
}  // namespace pebblor
