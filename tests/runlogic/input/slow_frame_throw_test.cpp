#include "engine/core/time.h"
#include "engine/input/input.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/map/challenges/entry_view_list.h"
#include "runlogic/presentation/challenges/entry_event_view.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "support/run_fixture.h"
#include "support/user_input.h"

// Throws made on a loaded machine, where the game draws about five frames a second and a player's click can come in
// the last moment of the fight's working out, or two clicks within one frame.
namespace pebblor {
namespace {

constexpr float kSlowFrame = 0.2f;

class SlowFrameThrow : public RunScene {
 protected:
  void Begin() { StartEncounter("talent-show-1", {"DieKind103", "DieKind080", "DieKind005", "DieKind064"}); }
  Ref<Cell> CellAt(int index) const { return screen->board->cells[index]; }
  Ref<DieActor> DieAt(int index) const { return screen->lineup->allDice[index]; }
  bool NoteInSight() const { return screen->waitNote->GetGameObject()->ActiveInHierarchy(); }

  static void RunSlowSeconds(float seconds) {
    for (float spent = 0; spent < seconds; spent += kSlowFrame) RunFrame(kSlowFrame);
  }

  /// The mouse goes there and clicks within the next frame, as it does where frames come slowly.
  static void FeedClick(Vec2 point) {
    Input::FeedMouseMove(point);
    Input::FeedMouseButton(MouseButton::Left, true);
    Input::FeedMouseButton(MouseButton::Left, false);
  }

  static void SlowClick(SceneTarget target) {
    FeedClick(ScreenPointOf(target));
    RunFrame(kSlowFrame);
  }
};

// A click on a free cell just before the fight was done with the last throw was refused by sound alone: the note
// went as the cells lit up, in the same frame, before it was ever drawn, and the die stayed in hand under a red aim.
TEST_F(SlowFrameThrow, AThrowRefusedInTheLastFrameOfTheAftermathIsSeenOrCarriedOut) {
  // How long the refusal must stay in sight where the throw is not carried out, in seconds.
  constexpr float kLeastSight = 1;
  bool met = false;
  for (float delay = 3.0f; delay < 4.7f && !met; delay += kSlowFrame) {
    Begin();
    SlowClick(DieAt(0));
    RunSlowSeconds(0.6f);
    SlowClick(CellAt(1));
    RunSlowSeconds(delay - 0.8f);
    SlowClick(DieAt(1));
    RunSlowSeconds(0.6f);
    ASSERT_EQ(screen->heldDie, DieAt(1));
    if (GameManager::Instance()->CanInteract()) break;
    SlowClick(CellAt(5));
    // Only the click that the fight held back in its last frame of working out shows the fault.
    met = GameManager::Instance()->CanInteract();
    if (!met) continue;
    float inSight = 0;
    for (float spent = 0; spent < 2; spent += kSlowFrame) {
      if (NoteInSight()) inSight += kSlowFrame;
      RunFrame(kSlowFrame);
    }
    EXPECT_TRUE(CellAt(5)->occupant == DieAt(1) || inSight >= kLeastSight)
        << "the refused throw was neither carried out nor shown (the note stood " << inSight << " s)";
  }
  ASSERT_TRUE(met) << "no click fell in the aftermath's last frame";
}

// Glint's Shadow Puppet sends a copy across that lands, rolls and leaves: the fight works all that out for longer than
// a player waits for the next throw, and every throw made meanwhile was lost.
TEST_F(SlowFrameThrow, AThrowMadeWhileACopyComesAndGoesIsCarriedOutOnceTheBoardIsFree) {
  // When the walkers' next throws came after the copy's die was thrown, in seconds.
  constexpr float kNextThrowAfter = 6.8f;
  for (const bool putDown : {false, true}) {
    Begin();
    GearInventory::Instance()->AddGearToDie("MirrorDie", DieAt(0)->die);
    Settle();
    SlowClick(DieAt(0));
    RunSlowSeconds(0.6f);
    SlowClick(CellAt(1));
    RunSlowSeconds(kNextThrowAfter - 0.8f);
    SlowClick(DieAt(1));
    RunSlowSeconds(0.6f);
    ASSERT_EQ(screen->heldDie, DieAt(1));
    ASSERT_FALSE(GameManager::Instance()->CanInteract()) << "the copy's work was over before the next throw";
    SlowClick(CellAt(6));
    EXPECT_TRUE(NoteInSight()) << "the throw's wait was not shown";
    if (putDown) {
      Input::FeedMouseButton(MouseButton::Right, true);
      Input::FeedMouseButton(MouseButton::Right, false);
      RunFrame(kSlowFrame);
    }
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->CanInteract(); }));
    RunSlowSeconds(2);
    EXPECT_EQ(CellAt(6)->occupant == DieAt(1), !putDown) << (putDown ? "a die put down was thrown" : "throw lost");
  }
}

// Where a frame outlasts the time between the click on a die and the one on a cell, both came within one frame: only
// the last was seen, the pick-up was lost, the cell's click found nothing in hand, and nothing answered either.
TEST_F(SlowFrameThrow, APickUpAndAThrowWithinOneFrameThrowTheDie) {
  Begin();
  FeedClick(ScreenPointOf(DieAt(2)));
  FeedClick(ScreenPointOf(CellAt(5)));
  RunFrame(kSlowFrame);
  RunSlowSeconds(1);
  EXPECT_EQ(CellAt(5)->occupant, DieAt(2)) << (screen->heldDie == DieAt(2) ? "the die stayed in hand" : "nothing held");
}

// In the frozen pond, the hail that four throws bring held the board for its work, set it free for one frame, then
// held it again while the next card came in: a click in that frame was heard and the one after it refused.
TEST_F(SlowFrameThrow, TheBoardStaysHeldFromACardsWorkUntilTheNextCardIsIn) {
  StartEncounter("frozen-pond-1", {"DieKind103", "DieKind080", "DieKind005", "DieKind064"});
  const Ref<EntryEventView> hail = screen->entryList->views.Last();
  const Ref<ChallengeDefinition> first = hail->Current();
  int thrown = 0;
  for (int cell = 0; thrown < 4; ++cell) {
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->CanInteract(); }));
    if (!CellAt(cell)->IsEmpty()) continue;
    SlowClick(DieAt(thrown++));
    RunSlowSeconds(0.6f);
    SlowClick(CellAt(cell));
  }
  bool freed = false;
  for (float spent = 0; spent < 30 && hail->Current() == first; spent += kSlowFrame) {
    RunFrame(kSlowFrame);
    freed |= GameManager::Instance()->CanInteract();
  }
  ASSERT_NE(hail->Current(), first) << "the card never moved on";
  EXPECT_FALSE(freed) << "the board was free before the next card came in";
}

}  // namespace
}  // namespace pebblor
