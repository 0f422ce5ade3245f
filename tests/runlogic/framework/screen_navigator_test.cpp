/*
 * Shows two screens one after the other and checks the order of the callbacks and the moment at
 * which the cursor moves. The screens write into the list of their navigator, so both sides share
 * one sequence.
 */
#include "runlogic/framework/screen_navigator.h"
#include "engine/scene/transform.h"
#include "runlogic/framework/movement/movable_object.h"
#include "support/engine_test.h"

namespace pebblor {
namespace {

class NotingNavigator : public ScreenNavigator {
 public:
  bool IsBlocking() const override { return false; }
  void ShowHome() override {}
  void OnScreenChanged(Ref<UiScreen> screen) override { notes.Add("changed to " + screen->Name()); }

  List<std::string> notes;
};

class NotingScreen : public UiScreen {
 public:
  // The cast relies on the screen belonging to a NotingNavigator, so SetNavigator has to come
  // before Show.
  void Hide() override { Navigator().As<NotingNavigator>()->notes.Add("hid " + Name()); }
  void OnShown() override { Navigator().As<NotingNavigator>()->notes.Add("showed " + Name()); }
  bool DelaysCursor() const override { return Name() == "dialogue"; }
};

TEST(ScreenNavigator, HidesThenShowsAndLetsTheCursorFollow) {
  const auto navigator = GameObject::Create("Navigator")->AddComponent<NotingNavigator>();
  navigator->cursorMover = GameObject::Create("Cursor")->AddComponent<MovableObject>();
  const auto show = [&](std::string name, Vec3 position) {
    const auto screen = GameObject::Create(name)->AddComponent<NotingScreen>();
    screen->SetNavigator(navigator);
    screen->focusTarget = screen->GetTransform();
    screen->focusTarget->SetPosition(position);
    navigator->Show(screen);
    RunSeconds(0.2f);
  };
  const auto cursor = navigator->cursorMover->GetTransform();

  show("home", kRight);
  EXPECT_EQ(cursor->Position(), kRight);
  show("dialogue", kUp);
  // A screen that delays the cursor leaves it at its old place after 0.2 seconds. It has arrived
  // by 0.5, whereas "home" had it within 0.2.
  EXPECT_EQ(cursor->Position(), kRight);
  RunSeconds(0.3f);
  EXPECT_EQ(cursor->Position(), kUp);
  // The first screen has nothing to hide. For the second, the old screen is hidden before the
  // change is announced, and the new one is shown last.
  EXPECT_THAT(navigator->notes, testing::ElementsAre("changed to home", "showed home", "hid home",
                                                     "changed to dialogue", "showed dialogue"));
}

}  // namespace

}  // namespace pebblor
