/*
 * Sends keys, mouse drags and stick positions through the input manager and records which
 * listeners hear which action. Listeners are asked from the newest to the oldest, unless one was
 * put on top, and one that both blocks and handles an action keeps it from the rest. The tests
 * build the input manager before they add listeners or send input.
 */
#include "runlogic/framework/input_manager.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "scenes/input_bindings.h"
#include "support/engine_test.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Id = InputActionId;

class Listener : public Object, public IInputListener {
 public:
  static Ref<Listener> Add(bool handles = false, bool blocks = false) {
    const auto listener = New<Listener>();
    listener->handles = handles;
    listener->blocks = blocks;
    InputManager::Instance()->AddListener(listener);
    return listener;
  }

  bool IsBlocking() const override { return blocks; }
  // Presses and everything else are kept apart. A key that goes down and up leaves one entry in
  // each list.
  bool OnInput(Id id, Vec2, bool pressed, float) override {
    (pressed ? presses : others).Add(id);
    onInput();
    return handles;
  }

  bool handles = false;
  bool blocks = false;
  List<Id> presses;
  List<Id> others;
  Callback<void()> onInput;
};

TEST(InputManager, AKeyStopsOnlyAtABlockingListenerThatHandlesIt) {
  BuildInputManager();
  const auto oldest = Listener::Add();
  const auto stopper = Listener::Add(true, true);
  const auto onlyBlocks = Listener::Add(false, true);
  const auto onlyHandles = Listener::Add(true, false);
  PressKey(Key::Escape);
  // The three newest hear the key in this order. Blocking alone or handling alone lets it pass;
  // the stopper does both, so the oldest hears nothing.
  for (const auto& listener : {onlyHandles, onlyBlocks, stopper}) {
    EXPECT_THAT(listener->presses, ElementsAre(Id::Back));
    EXPECT_THAT(listener->others, ElementsAre(Id::Back));
  }
  EXPECT_THAT(oldest->presses, IsEmpty());
}

TEST(InputManager, AListenerOnTopHearsFirstUntilItIsRemovedThoughOthersComeAfterIt) {
  BuildInputManager();
  const auto menu = New<Listener>();
  menu->handles = menu->blocks = true;
  InputManager::Instance()->AddListenerOnTop(menu);
  const auto message = Listener::Add(true, true);
  PressKey(Key::Escape);
  EXPECT_THAT(menu->presses, ElementsAre(Id::Back));
  EXPECT_THAT(message->presses, IsEmpty()) << "what comes up beneath the menu waits for it";

  InputManager::Instance()->RemoveListener(menu);
  // The message also blocks and handles, yet it stays silent throughout: the menu was above it at
  // the first press and this newer listener at the second.
  const auto later = Listener::Add(true, true);
  PressKey(Key::Escape);
  EXPECT_THAT(later->presses, ElementsAre(Id::Back)) << "once it has gone, the newest hears first again";
  EXPECT_THAT(message->presses, IsEmpty());
}

TEST(InputManager, AListenerMayClearTheListDuringADispatch) {
  BuildInputManager();
  const auto older = Listener::Add();
  // The list is emptied while it is being gone through. The older listener was still to come in
  // this dispatch and must not be called any more.
  Listener::Add()->onInput = [] { InputManager::Instance()->ClearListeners(); };
  PressKey(Key::Escape);
  EXPECT_THAT(older->presses, IsEmpty());
}

TEST(InputManager, OnlyAQuickLongStraightDragIsASwipe) {
  struct Case {
    Vec2 movement;
    float seconds;
    List<Id> swipes;
  };
  BuildInputManager();
  // A drag of 150 within 0.5 seconds counts, and one of 149 is too short however quick. At 0.8
  // seconds it is too slow, and an even diagonal has no main direction.
  for (const Case& drag : {Case{{150, 0}, 0.5f, {Id::SwipeRight}}, Case{{0, -300}, 0.1f, {Id::SwipeDown}},
                           Case{{149, 0}, 0.1f, {}}, Case{{300, 0}, 0.8f, {}}, Case{{300, 300}, 0.1f, {}}}) {
    const auto listener = Listener::Add();
    MoveMouse({500, 500});
    HoldMouse();
    RunSeconds(drag.seconds);
    MoveMouse(Vec2(500, 500) + drag.movement);
    ReleaseMouse();
    EXPECT_TRUE(listener->presses.Contains(Id::ContactStart));
    // Swipes arrive as actions that are not presses. The click that the same drag may cause is
    // left out of the comparison.
    EXPECT_EQ(listener->others.Where([](Id id) { return id != Id::Click; }), drag.swipes);
  }
}

TEST(InputManager, AGamepadTakesOverAndItsStickStepsOncePerPushFromTheFirst) {
  const auto input = BuildInputManager();
  Input::FeedGamepadConnected(true);
  PressGamepad(GamepadButton::South);
  EXPECT_EQ(input->CurrentScheme(), ControlScheme::Gamepad);
  EXPECT_FALSE(Cursor::IsVisible());

  const auto listener = Listener::Add();
  // The stick steps right, returns to the centre and steps right again. The diagonal gives
  // nothing, and the push to the left gives nothing either, as the stick has not been back to the
  // centre since. After the next centre it steps down.
  for (const Vec2& stick :
       {Vec2(0.9f, 0), Vec2(0, 0), Vec2(0.85f, 0), Vec2(0.9f, 0.9f), Vec2(-1, 0), Vec2(0, 0), Vec2(0, -1)}) {
    input->OnStickDirection(stick);
  }
  EXPECT_THAT(listener->presses, ElementsAre(Id::StickRight, Id::StickRight, Id::StickDown));
}

}  // namespace

}  // namespace pebblor
