/*
 * Feeds raw key, mouse, scroll and gamepad input and checks which actions come out at the other
 * end. The Bindings tests queue input, then let Heard run one frame and hand back what the
 * recorder noted, so feeding must come before Heard. The last test leaves the manager out and
 * counts callbacks on GameControls directly.
 */
#include "scenes/input_bindings.h"

#include "engine/core/enum_names.h"
#include "engine/graphics/sprite.h"
#include "engine/input/input.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/input/game_controls.h"
#include "scenes/art/pad_prompts.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

using enum InputActionId;
using testing::ElementsAre;
using testing::Pair;

struct Recorder final : Object, IInputListener {
  bool IsBlocking() const override { return false; }
  // Keeps only the action and its pressed flag; value and amount are dropped, so the tests can't
  // tell how far a stick or pointer moved.
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override {
    events.Add({id, pressed});
    return false;
  }

  List<std::pair<InputActionId, bool>> events;
};

class Bindings : public testing::Test {
 protected:
  // Both members are already built here, since their initializers run before the constructor body.
  Bindings() { manager->AddListener(recorder); }

  List<std::pair<InputActionId, bool>> Heard() {
    RunFrame();
    // Taking the list leaves an empty one behind, so each call returns only what came since the
    // last.
    return std::exchange(recorder->events, {});
  }

  Ref<InputManager> manager = BuildInputManager();
  Ref<Recorder> recorder = New<Recorder>();
};

TEST_F(Bindings, KeysClicksAndSwipesReachAListener) {
  Input::FeedKey(Key::Escape, true);
  Input::FeedKey(Key::Escape, false);
  EXPECT_THAT(Heard(), ElementsAre(Pair(Back, true), Pair(Back, false)));

  Input::FeedMouseMove({100, 100});
  Input::FeedMouseButton(MouseButton::Left, true);
  Input::FeedMouseMove({400, 100});
  Input::FeedMouseButton(MouseButton::Left, false);
  // ElementsAre fixes order and count: a drag 300 to the right still ends its click before the
  // swipe is reported.
  EXPECT_THAT(Heard(),
              ElementsAre(Pair(Click, true), Pair(ContactStart, true), Pair(Click, false), Pair(SwipeRight, false)));
}

TEST_F(Bindings, EveryPromptNamesAButtonThatSendsItsEventFromTheFirstPress) {
  RegisterPadPrompts();
  const auto library = AssetLibrary::Instance();
  library->BeginLoading();
  ASSERT_TRUE(RunUntil([&] { return library->IsLoaded(); }));

  for (const InputActionId id :
       {Up, Down, Left, Right, Submit, Cancel, PadSwitchTab, Alternate, FocusSection, FocusLineup, Inspect, Confirm,
        FocusScene, PokeProp, ToggleCodex, Pause, Continue, ShowDetails, ToggleRelics}) {
    EXPECT_TRUE(library->GetPromptSprite("Pad" + EnumName(id)));
    // Scrolling puts the scheme back to mouse and keyboard, so every button is tried as the first
    // pad press after a switch.
    Input::FeedScroll({0, 1});
    RunFrame();
    ASSERT_EQ(manager->CurrentScheme(), ControlScheme::MouseKeyboard);
    Input::FeedGamepadButton(GamepadButtonOf(id).value(), true);
    Input::FeedGamepadButton(GamepadButtonOf(id).value(), false);
    // A superset is enough, as one button may send other actions too.
    EXPECT_THAT(Heard(), testing::IsSupersetOf({Pair(id, true), Pair(id, false)}));
  }
}

TEST_F(Bindings, AFlickOfARestedStickIsOneStep) {
  // All five values arrive before a single frame; the dip to 0.1 and the climb from 0.6 to 1.0
  // must not add further steps.
  for (const float x : {0.6f, 0.1f, 0.6f, 0.95f, 1.0f}) Input::FeedGamepadAxis(GamepadAxis::LeftX, x);
  EXPECT_THAT(Heard(), ElementsAre(Pair(StickRight, true), Pair(PrimaryStick, false)));
}

struct ClickCounter final : Object, IUIActions {
  void OnUiPointerPosition(InputContext) override {}
  void OnUiClick(InputContext) override { ++phases; }
  void OnUiScroll(InputContext) override {}

  int phases = 0;
};

TEST(GameControls, AReceiverHearsEachPhaseOnceWhileItIsRegistered) {
  const auto controls = New<GameControls>();
  const auto first = New<ClickCounter>();
  const auto second = New<ClickCounter>();
  const auto click = [] {
    for (const bool down : {true, false}) Input::FeedMouseButton(MouseButton::Left, down);
    RunFrame();
  };

  controls->UI().AddCallbacks(first);
  controls->UI().AddCallbacks(first);
  click();
  controls->UI().Enable();
  EXPECT_FALSE(New<GameControls>()->UI().IsEnabled());
  click();
  controls->UI().SetCallbacks(second);
  click();
  controls->UI().RemoveCallbacks(second);
  click();
  // Only the second click counts for the first receiver: the one before Enable goes unheard, and
  // SetCallbacks then replaces it. One press and release makes three phases, so 6 here would mean
  // that the double AddCallbacks registered it twice.
  EXPECT_EQ(first->phases, 3);
  EXPECT_EQ(second->phases, 3);

  EXPECT_EQ(controls->Actions().Count(), 70);
  EXPECT_EQ(controls->GamePad().PadAxisB()->name, "PadAxisB");
  EXPECT_THAT(controls->GamepadScheme().devices, ElementsAre(InputDevice::Gamepad));
}

}  // namespace
}  // namespace pebblor
