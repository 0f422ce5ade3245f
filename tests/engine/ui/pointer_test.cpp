#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/interface_fixture.h"
#include "engine/ui/pointer_events.h"

namespace pebblor {
namespace {

using Pointer = Interface;

/// Writes down what it hears.
class Listener final : public Component,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler {
 public:
  void OnPointerEnter(PointerEvent&) override { heard += "enter "; }
  void OnPointerExit(PointerEvent&) override { heard += "exit "; }
  void OnPointerDown(PointerEvent&) override { heard += "down "; }
  void OnPointerUp(PointerEvent&) override { heard += "up "; }
  void OnPointerClick(PointerEvent& event) override { heard += event.IsLeft() ? "click " : "other-click "; }

  std::string Take() { return std::exchange(heard, ""); }

 private:
  std::string heard;
};

TEST_F(Pointer, PressesClimbToTheNearestListenerAndClickOnlyWhereTheyBegan) {
  const auto card = Add<Listener>(canvas, {400, 400});
  const auto picture = Add(card, {50, 50}, {100, 100});
  Click(picture);
  Click(card, MouseButton::Right);
  EXPECT_EQ(card->Take(), "enter down up click down up other-click ");

  DragMouse(ScreenPointOf(card), {5, 5});
  EXPECT_EQ(card->Take(), "down exit up ");
}

TEST_F(Pointer, ATapWithinOneFrameClicks) {
  const auto card = Add<Listener>(canvas, {100, 100});
  Input::FeedMouseMove(ScreenPointOf(card));
  Input::FeedMouseButton(MouseButton::Left, true);
  Input::FeedMouseButton(MouseButton::Left, false);
  RunFrame();
  EXPECT_EQ(card->Take(), "enter down up click ");
}

TEST_F(Pointer, AnElementMayDieUnderAPress) {
  const auto card = Add<Listener>(canvas, {100, 100});
  Hover(card);
  HoldMouse();
  DestroyImmediate(card->GetGameObject());
  ReleaseMouse();
  EXPECT_FALSE(EventSystem::Hovered());
}

TEST_F(Pointer, AListenerHiddenOrSwitchedOffUnderThePointerHearsItLeave) {
  const auto card = Add<Listener>(canvas, {100, 100});
  const auto picture = Add(card, {50, 50});
  Hover(picture);
  EXPECT_EQ(card->Take(), "enter ");

  card->SetEnabled(false);
  RunFrame();
  EXPECT_EQ(card->Take(), "exit ");
  card->SetEnabled(true);
  RunFrame();
  EXPECT_EQ(card->Take(), "enter ");

  card->GetGameObject()->SetActive(false);
  RunFrame();
  EXPECT_EQ(card->Take(), "exit ");
  card->GetGameObject()->SetActive(true);
  RunFrame();
  EXPECT_EQ(card->Take(), "enter ");

  picture->GetGameObject()->SetActive(false);
  Hover(card);
  EXPECT_EQ(card->Take(), "");
}

TEST_F(Pointer, AnElementTakesThePointerOnlyWhileItHasAPictureOrAListener) {
  const Ref<RectTransform> element = RectTransform::Create("Element", canvas->GetTransform());
  element->SetSizeDelta({100, 100});
  EXPECT_FALSE(IsReachable(element));
  const auto image = element->GetGameObject()->AddComponent<Image>();
  EXPECT_TRUE(IsReachable(element));
  Destroy(image);
  RunFrame();
  EXPECT_FALSE(IsReachable(element));
  const auto listener = element->GetGameObject()->AddComponent<Listener>();
  EXPECT_TRUE(IsReachable(element));
  DestroyImmediate(listener);
  EXPECT_FALSE(IsReachable(element));
}

TEST_F(Pointer, TheTopmostVisibleElementWins) {
  const auto below = Add(canvas, {100, 100});
  const auto above = Add(canvas, {100, 100});
  const auto group = above->GetGameObject()->AddComponent<CanvasGroup>();
  EXPECT_TRUE(IsReachable(above));
  group->alpha = 0;
  EXPECT_TRUE(IsReachable(below));
  group->alpha = 1;
  group->blocksRaycasts = false;
  EXPECT_TRUE(IsReachable(below));
  group->blocksRaycasts = true;
  below->GetGameObject()->AddComponent<Canvas>()->sortingOrder = 1;
  EXPECT_TRUE(IsReachable(below));
  EXPECT_TRUE(IsReachable(Add(Canvas::CreateOnScreen("Menu", nullptr, 1), {10, 10})));
}

TEST_F(Pointer, HitsAgreeWithWhatIsPaintedAtEveryResolution) {
  const auto mask = Add<RectMask>(canvas, {300, 300}, {-300, -300});
  Frame(mask)->SetAnchors({1, 1});
  const auto image = Add(mask, {200, 100}, {150, 0});

  for (Vec2 screen : {Vec2(1280, 720), Vec2(1920, 1080), Vec2(2560, 1080)}) {
    Screen::ReportSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    RunFrame();
    const DrawBatch batch = canvas->GetDrawList().Batches().at(0);
    const Rect painted = batch.shapes.at(0).Intersection(batch.state.clip.value());
    const float scale = screen.y / 1080;
    EXPECT_THAT(painted, IsRect(screen.x / 2 + 710 * scale, screen.y - 350 * scale, 100 * scale, 100 * scale));
    for (Vec2 inwards : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
      const Vec2 edge = painted.Center() - inwards * painted.Size() / 2.0f;
      EXPECT_EQ(EventSystem::Pick(edge + inwards), image->GetGameObject());
      EXPECT_FALSE(EventSystem::Pick(edge - inwards));
    }
  }
}

TEST_F(Pointer, CollidersGetWhatTheInterfaceLeaves) {
  GameObject::Create("Camera")->AddComponent<Camera>();
  const auto die = GameObject::Create("Die")->AddComponent<Listener>();
  die->GetTransform()->SetPosition({0, 0, 5});
  GameObject::Create("Body", die->GetTransform())->AddComponent<BoxCollider>();
  Click(die);
  EXPECT_EQ(die->Take(), "enter down up click ");

  const auto sign = Canvas::CreateInWorld("Sign", nullptr, {100, 100}, 1);
  Add(sign, {100, 100});
  sign->GetTransform()->SetPosition({0, 0, 8});
  EXPECT_TRUE(IsReachable(die));
  sign->GetTransform()->SetPosition({0, 0, 2});
  EXPECT_TRUE(IsReachable(sign));

  const auto panel = Add(canvas, {100, 100});
  Click(die);
  EXPECT_EQ(die->Take(), "exit ");
  EXPECT_EQ(EventSystem::Hovered(), panel->GetGameObject());
}

}  // namespace
}  // namespace pebblor
