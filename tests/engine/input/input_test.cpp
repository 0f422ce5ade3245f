#include "engine/input/input.h"

#include "engine/input/player_input.h"
#include "engine/scene/prefab.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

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
  for (const bool down : {true, true, false, true, false}) Input::FeedKey(Key::Space, down);
  RunFrame();
  EXPECT_EQ(heard, "v^v^");
  EXPECT_TRUE(Input::GetKeyDown(Key::Space) && Input::GetKeyUp(Key::Space) && !Input::GetKey(Key::Space));
  RunFrame();
  EXPECT_FALSE(Input::GetKeyDown(Key::Space));
}

TEST_F(Actions, TheFirstPressOnAnotherDeviceCountsAndUnpluggingReleasesIt) {
  Input::FeedGamepadConnected(true);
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
  Input::SetTextEntry(false);
  RunFrame();
  EXPECT_EQ(heard, "");
}

TEST(InputBinding, RefusesAnUnknownControl) {
  for (const char* path : {"", "Keyboard", "Keyboard/Nope", "Mouse/LeftStick", "Pedal/Left"}) {
    EXPECT_THROW(InputBinding{path}, Error) << path;
  }
}

}  // namespace
}  // namespace pebblor
