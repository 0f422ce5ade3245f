/*
 * Feeds raw key, mouse and gamepad events into Input, runs frames, and checks what a PlayerInput
 * bound to the JSON actions reports. The fixture writes the Fire action into one string, "v" for a
 * press and "^" for a release, so a test compares the whole order of events at once. Events that
 * are fed show up in a later RunFrame, so the tests feed first, run a frame and then look.
 */
#include "engine/input/input.h"

#include "engine/input/player_input.h"
#include "engine/scene/prefab.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

// Each map has the same name as a control scheme, because the fixture finds the map to switch to
// by the scheme's name.
constexpr std::string_view kActions = R"({
  "maps": [
    {"name": "Desk", "actions": [{"name": "Fire", "bindings": ["Keyboard/Space", "Mouse/Left"]}]},
    {"name": "Couch", "actions": [
      {"name": "Fire", "bindings": ["Gamepad/RightTrigger"]},
      {"name": "Aim", "type": "Value", "bindings": ["Gamepad/LeftStick"]}]}],
  "controlSchemes": [{"name": "Desk", "devices": ["Keyboard", "Mouse"]}, {"name": "Couch", "devices": ["Gamepad"]}]
})";

class Actions : public testing::Test {
 protected:
  Actions() {
    // The asset is set while the object is being built, so that the component already has its
    // actions when it wakes.
    BuildThenWake(Unowned([this] {
      input = GameObject::Create("Player")->AddComponent<PlayerInput>();
      input->actions = InputActionAsset::FromJson(kActions);
    }));
    input->Bind("Fire", Unowned([this](InputContext context) { heard += context.ReadButton() ? "v" : "^"; }));
    input->controlsChanged.Add(
        Unowned([this] { input->SetCurrentActionMap(input->actions->FindActionMap(input->CurrentControlScheme())); }));
  }

  Ref<PlayerInput> input;
  std::string heard;
};

TEST_F(Actions, TapsWithinOneFrameAllArriveButRepeatsDoNot) {
  // The second true is a key repeat and adds nothing; the other four are changes and give v^v^.
  for (const bool down : {true, true, false, true, false}) Input::FeedKey(Key::Space, down);
  RunFrame();
  EXPECT_EQ(heard, "v^v^");
  EXPECT_TRUE(Input::GetKeyDown(Key::Space) && Input::GetKeyUp(Key::Space) && !Input::GetKey(Key::Space));
  RunFrame();
  EXPECT_FALSE(Input::GetKeyDown(Key::Space));
}

TEST_F(Actions, TheFirstPressOnAnotherDeviceCountsAndUnpluggingReleasesIt) {
  Input::FeedGamepadConnected(true);
  // The pull of 0.45 must not count as a release after the press at 0.6, or 0.9 would be a second
  // press and the string would end as v^v^.
  for (const float pull : {0.6f, 0.45f, 0.9f}) Input::FeedGamepadAxis(GamepadAxis::RightTrigger, pull);
  RunFrame();
  EXPECT_EQ(input->CurrentControlScheme(), "Couch");
  Input::FeedGamepadConnected(false);
  RunFrame();
  EXPECT_EQ(heard, "v^");
}

TEST_F(Actions, ADriftingStickNeitherAimsNorTakesOver) {
  Input::FeedGamepadAxis(GamepadAxis::LeftX, 0.1f);
  RunFrame();
  EXPECT_EQ(input->CurrentControlScheme(), "Desk");
  EXPECT_EQ(Input::LeftStick(), Vec2(0, 0));
  Input::FeedGamepadAxis(GamepadAxis::LeftX, 1);
  RunFrame();
  EXPECT_EQ(input->actions->FindAction("Aim")->ReadVector(), Vec2(1, 0));
}

TEST_F(Actions, TypingStartsNoActionEvenIfTheKeyIsStillHeldAfterwards) {
  Input::SetTextEntry(true);
  Input::FeedKey(Key::Space, true);
  RunFrame();
  // The key is still down here, so a press found by comparing states after typing would be heard
  // now.
  Input::SetTextEntry(false);
  RunFrame();
  EXPECT_EQ(heard, "");
}

void FeedClick(Vec2 at) {
  Input::FeedMouseMove(at);
  Input::FeedMouseButton(MouseButton::Left, true);
  Input::FeedMouseButton(MouseButton::Left, false);
}

// A frame sees the mouse in one place, so where two clicks came within one frame the first was heard at the second's
// place and the second not at all.
TEST_F(Actions, EachClickWithinOneFrameIsSeenInItsOwnFrameWhereItWasMade) {
  const Vec2 first(10, 20);
  const Vec2 second(300, 200);
  FeedClick(first);
  FeedClick(second);
  Input::FeedKey(Key::Space, true);
  // The second click is held back for the next frame, and the key fed after it waits as well. Both
  // the left button and Space fire, so the string is two clicks and one open press.
  for (const Vec2& at : {first, second}) {
    RunFrame();
    EXPECT_EQ(Input::MousePosition(), at);
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left) && Input::GetMouseButtonUp(MouseButton::Left));
  }
  EXPECT_TRUE(Input::GetKey(Key::Space)) << "what came after the clicks kept its order";
  RunFrame();
  EXPECT_FALSE(Input::GetMouseButtonDown(MouseButton::Left));
  EXPECT_EQ(heard, "v^v^v");

  // A press held over a frame's end is let go where it was made, before the next click.
  Input::FeedMouseMove(first);
  Input::FeedMouseButton(MouseButton::Left, true);
  RunFrame();
  Input::FeedMouseButton(MouseButton::Left, false);
  FeedClick(second);
  RunFrame();
  EXPECT_EQ(Input::MousePosition(), first);
  EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left) && !Input::GetMouseButtonDown(MouseButton::Left));
  RunFrame();
  EXPECT_EQ(Input::MousePosition(), second);
  EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left) && Input::GetMouseButtonUp(MouseButton::Left));

  // Let go of the key, or the engine's reset after the test lets it go to a listener whose fixture has gone.
  Input::FeedKey(Key::Space, false);
  RunFrame();
}

TEST(InputBinding, RefusesAnUnknownControl) {
  for (const char* path : {"", "Keyboard", "Keyboard/Nope", "Mouse/LeftStick", "Pedal/Left"}) {
    EXPECT_THROW(InputBinding{path}, Error) << path;
  }
}

}  // namespace
}  // namespace pebblor
