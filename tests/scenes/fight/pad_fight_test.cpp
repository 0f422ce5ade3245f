#include "engine/core/text.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/map/view/run_map_view.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/map/run_map_screen.h"
#include "runlogic/ui/screens/pause/option_rows.h"
#include "runlogic/ui/screens/pause/pause_menu.h"
#include "runlogic/ui/screens/pause/pause_texts.h"
#include "scenes/board/board_art.h"
#include "scenes/input_bindings.h"
#include "scenes/menus/menu_fixture.h"
#include "support/lesson_layout.h"
#include "support/run_fixture.h"
#include "support/scripted_player.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

void Send(InputActionId id) {
  PressGamepad(*GamepadButtonOf(id));
  RunSeconds(0.3f);
}

/// The dice of the lineup whose focus mark shows.
List<Ref<DieActor>> Marked(Ref<DiceLineup> lineup) {
  return lineup->allDice.Where([](Ref<DieActor> actor) { return actor->toggleObject->ActiveInHierarchy(); });
}

/// Whether some part of the die's mark appears on the screen above the die's highest edge, where the die cannot
/// stand in front of it.
bool MarkStandsClearOfTheDie(Ref<DieActor> actor) {
  const Ref<Camera> camera = Camera::Main();
  const Vec3 base = actor->GetTransform()->Position();
  const float top = camera->WorldToScreenPoint(base + Vec3{0, kDieSize, kDieSize / 2}).y;
  return actor->toggleObject->GetComponentsInChildren<SpriteRenderer>().Any([&](Ref<SpriteRenderer> part) {
    return part->IsEnabled() && camera->WorldToScreenPoint(part->GetTransform()->Position()).y > top;
  });
}

class PadFight : public RunScene {};

TEST_F(PadFight, TheFocusedDieIsTheMarkedOneAndTheMarkMovesWithTheFocus) {
  StartFight({{}, {}, {}}, {"DieKind005", "DieKind006", "DieKind009"});
  const Ref<DiceLineup> lineup = screen->lineup;
  ASSERT_EQ(lineup->selection->Count(), 3);
  EXPECT_TRUE(Marked(lineup).IsEmpty());

  Send(InputActionId::FocusLineup);
  for (int move = 0; move < 3; ++move) {
    const Ref<DieActor> focused = lineup->selection->GetCurrent().As<DieActor>();
    ASSERT_TRUE(focused) << "after " << move << " moves";
    EXPECT_EQ(Marked(lineup), List<Ref<DieActor>>{focused}) << "after " << move << " moves";
    EXPECT_TRUE(MarkStandsClearOfTheDie(focused)) << "after " << move << " moves";
    Send(InputActionId::Right);
    EXPECT_NE(lineup->selection->GetCurrent().As<DieActor>(), focused) << "after " << move + 1 << " moves";
  }
}

// The prompts on the corners of the die sheet's book and close buttons hid their glyphs, and the larger prompts would
// have hidden them whole.
TEST_F(PadFight, ThePadsPromptsHideNoWordsAndNoGlyphOfTheFightOrOfTheFocusedDiesSheet) {
  StartFight({{}, {}, {}}, {"DieKind005", "DieKind006"});
  Send(InputActionId::FocusLineup);
  RunSeconds(1);
  ASSERT_TRUE(FindObjectOfType<DieInfoOverlay>()->IsOpen()) << "the focused die shows its sheet";
  for (const Vec2& size : {Vec2{1920, 1080}, Vec2{1280, 720}}) {
    Screen::ReportSize(size.x, size.y);
    RunFrames(2);
    EXPECT_EQ(Join(ScreenLayoutFaults(), "; "), "") << size.x << "x" << size.y;
  }
}

// A consumable's prompt lay over the consumable at the slot's lower right corner.
TEST_F(PadFight, TheHomeScreensPromptsHideNoConsumableAndNoLock) {
  StartFight({{}, {}, {}}, {"DieKind005", "DieKind006"});
  ASSERT_TRUE(ConsumableInventory::Instance()->AddRandom());
  // A press of the pad shows the prompts.
  Send(InputActionId::FocusLineup);
  FindObjectOfType<HudNavigator>()->OpenHome();
  RunSeconds(1);
  for (const Vec2& size : {Vec2{1920, 1080}, Vec2{1280, 720}}) {
    Screen::ReportSize(size.x, size.y);
    RunFrames(2);
    EXPECT_EQ(Join(ScreenLayoutFaults(), "; "), "") << size.x << "x" << size.y;
  }
}

/// With the real run scene, which the pointer enters and the pad alone plays on from there.
class PadQuit : public Menus {
 protected:
  void SetUp() override { RegisterScenes(); }

  static bool InFightWithADieThrown() {
    if (Scenes::ActiveName() != scene_names::kRun || !RunManager::HasInstance()) return false;
    if (RunManager::Instance()->encounterState != EncounterState::Running) return false;
    const auto board = FindObjectOfType<BoardPointerController>();
    return board && board->board->cells.Any([](Ref<Cell> cell) { return !cell->IsEmpty(); }) &&
           GameManager::Instance()->CanInteract();
  }
};

TEST_F(PadQuit, AFightIsLeftByThePauseMenuAndContinuedAndPlayedOnByPad) {
  OpenMenuAsVeteran();
  Click(Captioned("New run"));
  ASSERT_TRUE(Reaches(scene_names::kRun));
  ASSERT_TRUE(RunUntil(SaveManager::HasSavedRun, 20));
  {
    ScriptedPlayer player({.gamepad = true}, 1);
    ASSERT_TRUE(player.PlayOn(InFightWithADieThrown));
    EXPECT_EQ(player.Report().otherDeviceInputs, 0) << "keys and clicks on the way into the fight";
  }
  // The map still stands where the fight's stop was chosen.
  const auto hud = FindObjectOfType<HudNavigator>();
  const std::string start = hud->runMapScreen->mapView->PositionNode()->place->id;

  Send(InputActionId::Pause);
  const auto pause = FindObjectOfType<PauseMenu>();
  ASSERT_TRUE(pause->root->ActiveSelf());
  // A visit came on the way to this fight, after the choice that the run was written at.
  EXPECT_EQ(pause->mainPage->keptNote->key, pause_texts::kKeptBeforeVisitAndFight);
  const Ref<UiButton> quit = pause->mainPage->quitToMainMenuButton->button;
  const auto onQuit = [&] { return quit->selectedMarker->ActiveSelf(); };
  for (int move = 0; move < 10 && !onQuit(); ++move) Send(InputActionId::Down);
  ASSERT_TRUE(onQuit()) << "the pad reaches the button that leads to the main menu";
  Send(InputActionId::Submit);
  AwaitMenu();

  // The menu comes back with Continue focused, and Continue brings the map back before the fight.
  const auto continued = [] { return Scenes::ActiveName() != scene_names::kMainMenu; };
  for (int press = 0; press < 3 && !continued(); ++press) Send(InputActionId::Submit);
  ASSERT_TRUE(Reaches(scene_names::kRun));
  const auto again = FindObjectOfType<HudNavigator>()->runMapScreen->mapView;
  ASSERT_TRUE(RunUntil([&] { return again->interactionEnabled && GameManager::Instance()->CanInteract(); }));
  EXPECT_EQ(again->PositionNode()->place->id, start);
  EXPECT_NE(RunManager::Instance()->encounterState, EncounterState::Running);

  ScriptedPlayer player({.gamepad = true}, 2);
  EXPECT_TRUE(player.PlayOn(InFightWithADieThrown)) << "the run goes on into a fight, and a die is thrown there";
  EXPECT_EQ(player.Report().otherDeviceInputs, 0) << "keys and clicks after Continue";
}

}  // namespace
}  // namespace pebblor
