/*
 * Follows the map's focus marker as the player leaves for the home screen and comes back. Input
 * goes to the input manager as actions, and the result is read by counting the markers whose focus
 * object is active.
 */
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/framework/ui_screen.h"
#include "runlogic/map/view/map_marker.h"
#include "runlogic/map/view/run_map_view.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/screens/home/hud_home_screen.h"
#include "runlogic/ui/screens/map/run_map_screen.h"
#include "support/engine_test.h"
#include "support/run_fixture.h"

namespace pebblor {
namespace {

class MapFocus : public RunScene {
 protected:
  // Sends the press and then its release, and runs three frames so that the screens can respond
  // before the caller looks.
  void Press(InputActionId id) {
    for (const bool pressed : {true, false}) InputManager::Instance()->Dispatch(id, {0, 0}, pressed, 0);
    RunFrames(3);
  }

  // Being the current screen is not enough: the map and the game manager must both allow
  // interaction too.
  bool MapIsOpen() const {
    return hud->CurrentScreen() == Ref<UiScreen>(hud->runMapScreen) && hud->runMapScreen->mapView->interactionEnabled &&
           GameManager::Instance()->CanInteract();
  }

  // A focus object that is switched on under a hidden parent does not count.
  static int DrawnFocusMarkers() {
    return FindObjectsOfType<ClickableMapMarker>()
        .Where([](Ref<ClickableMapMarker> marker) { return marker->focusObject->ActiveInHierarchy(); })
        .Count();
  }
};

TEST_F(MapFocus, GoesWithTheMapWhenAnotherScreenOpens) {
  Start(RunMode::AtPlace);
  ASSERT_TRUE(RunUntil([&] { return MapIsOpen(); }));
  Settle();
  Press(InputActionId::Down);
  // Without this one, the zero below would prove nothing.
  ASSERT_EQ(DrawnFocusMarkers(), 1);

  Press(InputActionId::ScreenLeft);
  ASSERT_EQ(hud->CurrentScreen(), Ref<UiScreen>(hud->homeScreen));
  EXPECT_EQ(DrawnFocusMarkers(), 0);

  // Back on the map, the focus starts afresh: one planet has it, not the one left behind as well.
  Press(InputActionId::ScreenRight);
  ASSERT_TRUE(RunUntil([&] { return MapIsOpen(); }));
  Press(InputActionId::Down);
  Press(InputActionId::Right);
  EXPECT_EQ(DrawnFocusMarkers(), 1);
}

}  // namespace
}  // namespace pebblor
