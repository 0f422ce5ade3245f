/*
 * Follows the screen test scene from loading to use: the content stays hidden until the data is
 * there, then a click on its first button opens the die overlay, and Tab switches between the two
 * pages.
 */
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "runlogic/devtools/screen_test/screen_test_navigator.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "scenes/scenes.h"
#include "support/engine_test.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

TEST(ScreenTestScene, RevealsItsScreenOnceLoadedAndTabTurnsTheDieCardOnePage) {
  RegisterScenes();
  LoadFirstScene("screen-test");
  RunFrame();
  const auto navigator = FindObjectOfType<ScreenTestNavigator>();
  ASSERT_TRUE(navigator);
  EXPECT_FALSE(navigator->content->ActiveSelf()) << "The content waits for the data";
  ASSERT_TRUE(RunUntil([&] { return navigator->content->ActiveSelf(); }));
  // Twice the reveal time, so that the reveal is over before the screen is compared and clicked.
  RunSeconds(ScreenTestNavigator::kRevealSeconds * 2);
  EXPECT_EQ(navigator->CurrentScreen(), navigator->screen);

  const auto overlay = navigator->dieOverlay;
  ASSERT_FALSE(overlay->IsOpen());
  Click(navigator->content->GetComponentInChildren<Button>()->GetGameObject());
  ASSERT_TRUE(overlay->IsOpen());
  ASSERT_TRUE(overlay->firstPage->ActiveSelf());
  // One press and its release turn one page.
  PressKey(Key::Tab);
  // A Tab counted at both press and release would turn two pages and show the first again.
  EXPECT_TRUE(overlay->secondPage->ActiveSelf());
  PressKey(Key::Tab);
  EXPECT_TRUE(overlay->firstPage->ActiveSelf());
}

}  // namespace
}  // namespace pebblor
