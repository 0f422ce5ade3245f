#include "runlogic/ui/framework/message_placement.h"

#include <algorithm>
#include <limits>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/ui/framework/world_marker.h"
#include "scenes/board/pebble_model.h"
#include "scenes/widgets/widgets.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

using Place = MessagePlacement::Place;

/// A message that usually stands at the foot of the screen, or else at its top, over a button at the foot that an
/// arrow asks for.
class MessagePlacementTest : public testing::Test {
 protected:
  MessagePlacementTest() {
    Screen::ReportSize(1280, 720);
    placement->places = {Place{{0.5f, 0}, {0, 20}}, Place{{0.5f, 1}, {0, 20}}};
    marker->expectedElement = button.Frame()->GetGameObject();
  }

  bool AtTheTop() const { return RectTransform::Of(placement)->AnchorMin().y == 1; }

  const Ref<Canvas> canvas = Canvas::CreateOnScreen("Canvas");
  const ui::Widget<Image> button = ui::Panel(canvas, "Asked for").Size(300, 100).At(ui::Anchor::Bottom, {0, 40});
  const ui::Widget<Image> message = ui::Card(canvas, "Message").Size(500, 160).At(ui::Anchor::Bottom).Hidden();
  const Ref<MessagePlacement> placement = message.Add<MessagePlacement>();
  const Ref<WorldMarker> marker = GameObject::Create("Marker")->AddComponent<WorldMarker>();
};

// What the followed arrow set going, such as a thrown die running along the board, plays out under the message's
// other places: the message must not slide back over it.
TEST_F(MessagePlacementTest, AMessageStaysWhereItStoodForTheArrowOnceTheArrowIsFollowed) {
  GameManager::Instance()->tutorialTarget = marker;
  message.Frame()->GetGameObject()->SetActive(true);
  RunFrames(2);
  ASSERT_TRUE(AtTheTop()) << "clear of what the arrow asks for";
  GameManager::Instance()->tutorialTarget = nullptr;
  RunSeconds(2);
  EXPECT_TRUE(AtTheTop());
}

// A message that comes up again, or meets a new arrow, looks for its place afresh.
TEST_F(MessagePlacementTest, AMessageShownAgainWithoutAnArrowStandsAtItsUsualPlace) {
  GameManager::Instance()->tutorialTarget = marker;
  message.Frame()->GetGameObject()->SetActive(true);
  RunFrames(2);
  GameManager::Instance()->tutorialTarget = nullptr;
  message.Frame()->GetGameObject()->SetActive(false);
  message.Frame()->GetGameObject()->SetActive(true);
  RunFrames(2);
  EXPECT_FALSE(AtTheTop());
}

// A die waiting in the lineup is what the lesson goes on to use: a message hides a die's corner on the board rather
// than the top of one in the lineup, even where that covers less.
TEST(MessagePlacementAmongDice, AMessageLeavesTheLineupsDiceInSight) {
  Screen::ReportSize(1280, 720);
  const Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
  const auto dieAt = [&camera](std::string name, Vec2 point, Ref<Cell> cell) {
    const Ref<DieActor> body = GameObject::Create(name + " body")->AddComponent<DieActor>();
    body->die = GameObject::Create(name)->AddComponent<Die>();
    body->die->cell = cell;
    body->GetTransform()->SetPosition(camera->ScreenToWorldPoint(Vec3(point, 10)));
  };
  // The lineup's last die reaches a little into the foot of the screen; a die on the board reaches further into its
  // top.
  dieAt("Waiting", {780, 100}, nullptr);
  dieAt("Standing", {640, 640}, GameObject::Create("Cell")->AddComponent<Cell>());
  const Ref<Canvas> canvas = Canvas::CreateOnScreen("Canvas");
  const ui::Widget<Image> message = ui::Card(canvas, "Message").Size(500, 160).At(ui::Anchor::Bottom).Hidden();
  const Ref<MessagePlacement> placement = message.Add<MessagePlacement>();
  placement->places = {Place{{0.5f, 0}, {0, 20}}, Place{{0.5f, 1}, {0, 20}}};
  message.Frame()->GetGameObject()->SetActive(true);
  RunFrames(2);

  EXPECT_EQ(RectTransform::Of(placement)->AnchorMin().y, 1);
}

/// The lowest and highest corners of a box on the screen.
struct Box {
  Vec2 low{std::numeric_limits<float>::max()};
  Vec2 high{std::numeric_limits<float>::lowest()};

  float Overlap(const Box& other) const {
    const Vec2 size = glm::max(Vec2(0), glm::min(high, other.high) - glm::max(low, other.low));
    return size.x * size.y;
  }
};

Box DrawnBox(const Camera& camera, Renderer& body) {
  const Geometry shape = body.GetGeometry(camera);
  Box box;
  for (const MeshVertex& vertex : shape.mesh->Vertices()) {
    const Vec2 point(camera.WorldToScreenPoint(Vec3(shape.toWorld * Vec4(vertex.position, 1))));
    box = {glm::min(box.low, point), glm::max(box.high, point)};
  }
  return box;
}

Box FrameBox(Ref<RectTransform> frame) {
  const Rect rect = frame->GetRect();
  const Vec2 corner = frame->LocalToScreen(rect.Min());
  const Vec2 opposite = frame->LocalToScreen(rect.Max());
  return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

// While throwing it would pay, a die in the lineup fidgets where it stands, hopping and stretching above its body at
// rest: a message whose usual place lies just clear of that body, and of the room round the die's foot, stands where
// the die never reaches it.
TEST(MessagePlacementAmongDice, AMessageStaysClearOfALineupDieAsItFidgets) {
  Screen::ReportSize(1280, 720);
  constexpr float kDepth = 1;
  // Two pixels of the screen, between the message's foot and the highest that the die reaches at rest.
  constexpr float kJustClear = 2;
  // The room that the placement weighs round a die's foot, on this screen.
  constexpr float kAroundTheFoot = 70;
  const Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 0.4f;
  const Ref<Canvas> canvas = Canvas::CreateOnScreen("Canvas");
  const ui::Widget<Image> message = ui::Card(canvas, "Message").Size(500, 160).At(ui::Anchor::Bottom).Hidden();
  const Ref<MessagePlacement> placement = message.Add<MessagePlacement>();
  placement->places = {Place{{0.5f, 0}, {0, 240}}, Place{{0.5f, 1}, {0, 20}}};
  const Ref<RectTransform> frame = message.Frame();
  frame->GetGameObject()->SetActive(true);
  RunFrames(1);
  const float messageFoot = FrameBox(frame).low.y;
  frame->GetGameObject()->SetActive(false);

  const Ref<DieActor> actor = GameObject::Create("Waiting body")->AddComponent<DieActor>();
  actor->die = GameObject::Create("Waiting")->AddComponent<Die>();
  FitPebbleModel(actor);
  const auto standAt = [&](float footY) {
    actor->GetTransform()->SetPosition(camera->ScreenToWorldPoint(Vec3(640, footY, kDepth)));
  };
  standAt(0);
  RunFrames(1);
  const float reach = std::max(DrawnBox(*camera, *actor->bodyRenderer).high.y, kAroundTheFoot);
  standAt(messageFoot - kJustClear - reach);
  RunFrames(1);
  ASSERT_EQ(FrameBox(frame).Overlap(DrawnBox(*camera, *actor->bodyRenderer)), 0) << "clear of the die at rest";

  actor->SetAnimatorFlag(true);
  frame->GetGameObject()->SetActive(true);
  float mostHidden = 0;
  for (int frameNumber = 0; frameNumber < 120; ++frameNumber) {
    RunFrames(1);
    mostHidden = std::max(mostHidden, FrameBox(frame).Overlap(DrawnBox(*camera, *actor->bodyRenderer)));
  }
  EXPECT_EQ(mostHidden, 0);
}

}  // namespace
}  // namespace pebblor
