#include "runlogic/ui/framework/message_placement.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/ui/framework/world_marker.h"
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

}  // namespace
}  // namespace pebblor
