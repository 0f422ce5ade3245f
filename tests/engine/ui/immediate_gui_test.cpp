/*
 * Draws ImGui controls from GuiBehaviours, clicks on them through simulated input and counts what
 * arrives. Controls exist only once OnGUI has drawn them, so the tests run a frame before they
 * click. They check that a failing behaviour leaves the others working, that a disabled one is out
 * of reach, and that a press on a control does not also go to the interface below.
 */
#include <imgui.h>

#include "engine/core/error.h"
#include "engine/graphics/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

/// A button at (100, 100) of the screen, 80 by 40, measured from the top left.
class PressCounter final : public GuiBehaviour {
 public:
  void OnGUI() override {
    ImGui::SetCursorPos({100, 100});
    if (ImGui::Button("Press", {80, 40})) ++presses;
  }

  int presses = 0;
};

/// Opens a pane and pushes an id, then fails.
class Failing final : public GuiBehaviour {
 public:
  void OnGUI() override {
    ImGui::BeginChild("Pane", {50, 50});
    ImGui::PushID("Inner");
    // Leaves the child window and the id open, so the others only work if the engine closes both
    // after the failure.
    throw Error("the pane broke");
  }
};

// The middle is 100 + 20 = 120 below the top, while the pointer counts y up from the bottom.
Vec2 ButtonMiddle() { return {140, static_cast<float>(Screen::Height()) - 120}; }

TEST(ImmediateGui, AClickReachesTheButtonOfEveryBehaviourAndAFailureLeavesTheOthersWorking) {
  ExpectError("the pane broke");
  const auto counter = GameObject::Create("Counter")->AddComponent<PressCounter>();
  GameObject::Create("Failing")->AddComponent<Failing>();
  RunFrames(2);
  ClickAt(ButtonMiddle());
  ClickAt(ButtonMiddle());
  EXPECT_EQ(counter->presses, 2);
  ClickAt({500, 500});
  EXPECT_EQ(counter->presses, 2);
}

TEST(ImmediateGui, ADisabledBehaviourDrawsNothingAndTakesNoClicks) {
  const auto counter = GameObject::Create("Counter")->AddComponent<PressCounter>();
  // Draws the button once, so that the click right after disabling aims at a control that was
  // there a frame ago.
  RunFrame();
  counter->SetEnabled(false);
  ClickAt(ButtonMiddle());
  EXPECT_EQ(counter->presses, 0);
  counter->SetEnabled(true);
  RunFrame();
  ClickAt(ButtonMiddle());
  EXPECT_EQ(counter->presses, 1);
}

/// Counts the presses of the interface under it.
class PressHandler final : public Component, public IPointerDownHandler {
 public:
  void OnPointerDown(PointerEvent&) override { ++presses; }
  int presses = 0;
};

TEST(ImmediateGui, APressOnAControlDoesNotReachTheInterfaceUnderIt) {
  const auto canvas = Canvas::CreateOnScreen("Under");
  const auto under = RectTransform::Create("Under", canvas->GetTransform());
  under->SetAnchors({0, 0}, {1, 1});
  under->SetSizeDelta({0, 0});
  // Fills the screen and takes raycasts, so the handler hears a click wherever no control covers
  // it.
  under->GetGameObject()->AddComponent<Image>()->SetRaycastTarget(true);
  const auto handler = under->GetGameObject()->AddComponent<PressHandler>();
  const auto counter = GameObject::Create("Counter")->AddComponent<PressCounter>();
  RunFrames(2);
  ClickAt({500, 500});
  EXPECT_EQ(handler->presses, 1);
  ClickAt(ButtonMiddle());
  EXPECT_EQ(counter->presses, 1);
  EXPECT_EQ(handler->presses, 1);
}

TEST(ImmediateGui, ConvertsBetweenTheScreensCornersTopAndBottom) {
  const float height = static_cast<float>(Screen::Height());
  EXPECT_EQ(ImmediateGui::FromScreen(Vec2{10, 0}), (Vec2{10, height}));
  const Rect converted = ImmediateGui::FromScreen(Rect{0, 0, 100, 20});
  // The rectangle's own height counts too: its top edge, at 20 from the bottom, becomes its y.
  EXPECT_EQ(converted.y, height - 20);
}

}  // namespace
}  // namespace pebblor
