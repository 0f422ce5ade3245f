/*
 * Places colliders and a camera and checks rays, sphere overlaps and pointer picks against
 * distances worked out by hand.
 */
#include "engine/physics/physics.h"

#include "engine/graphics/camera.h"
#include "engine/scene/transform.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

template <class T>
Ref<T> Place(Vec3 position, int layer = 0) {
  const auto object = GameObject::Create("Test");
  object->layer = layer;
  object->GetTransform()->SetPosition(position);
  return object->AddComponent<T>();
}

TEST(Physics, ARayHitsTheNearestColliderWithinItsMaskAndReach) {
  const auto box = Place<BoxCollider>({0, 0, 4}, 13);
  const auto ball = Place<SphereCollider>({0, 0, 2}, 10);
  const Ray ray{kZero, kForward};
  EXPECT_EQ(Physics::Raycast(ray).value().collider, ball);
  // The ball's near side is at 2 - 0.5 = 1.5 and the box's at 4 - 0.5 = 3.5, so with the mask on
  // the box a reach of 5 hits and 3 falls short.
  EXPECT_FLOAT_EQ(Physics::Raycast(ray).value().distance, 1.5f);
  EXPECT_EQ(Physics::Raycast(ray, 5, 1 << 13).value().normal, kBack);
  EXPECT_FALSE(Physics::Raycast(ray, 3, 1 << 13));
  EXPECT_FALSE(Physics::Raycast({kZero, kBack}));
  EXPECT_FALSE(Physics::Raycast({{0, 0, 4}, kForward})) << "it starts inside";
  ball->SetEnabled(false);
  EXPECT_EQ(Physics::Raycast(ray).value().collider, box);
}

TEST(Physics, ABoxFollowsItsTransform) {
  const auto box = Place<BoxCollider>({0, 0, 5});
  box->GetTransform()->SetLocalScale({4, 1, 1});
  EXPECT_TRUE(Physics::Raycast({{1.9f, 0, 0}, kForward}));
  // The side of length 4 now lies along z, from 3 to 7, and x reaches only 0.5.
  box->GetTransform()->SetEulerAngles({0, 90, 0});
  EXPECT_FALSE(Physics::Raycast({{1.9f, 0, 0}, kForward}));
  EXPECT_NEAR(Physics::Raycast({kZero, kForward}).value().distance, 3, 1e-4f);
  EXPECT_EQ(Physics::OverlapSphere(kZero, 3.1f).Count(), 1);
  EXPECT_TRUE(Physics::OverlapSphere(kZero, 2.9f).IsEmpty());
}

TEST(Physics, ThePointerPicksOnlyWithinTheViewport) {
  const auto camera = Place<Camera>(kZero);
  camera->rect = {0.25f, 0, 0.5f, 1};
  // The box is wide enough to lie behind either point, so only the viewport, x from 480 to 1440,
  // can refuse the second.
  Place<BoxCollider>({0, 0, 2})->size = {100, 1, 1};
  EXPECT_TRUE(Physics::Pick({960, 540}));
  EXPECT_FALSE(Physics::Pick({100, 540}));
}

}  // namespace
}  // namespace pebblor
