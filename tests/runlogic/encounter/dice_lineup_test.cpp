/*
 * Plays small parties of dice through throws, turn ends, resets and removals, and checks what the
 * lineup and the dice record of them. The fixture builds the parties and turns the recorded group
 * actions into short strings, while the fight helpers queue the work and let it finish. Where a
 * die stands is read from several places that have to agree: the ready and used lists, its cell,
 * and the position or slot of its actor. Two tests cut in while something is still under way, a
 * jostle and an open face choice, and check that nothing of it lingers.
 */
#include "engine/animation/tweens.h"
#include "engine/scene/transform.h"
#include "runlogic/actions/roll_actions.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/input_listener.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/ui/screens/dice/face_choice_panel.h"
#include "support/fight.h"

namespace pebblor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Lineup : public Fight {
 protected:
  List<Ref<Die>> Party(int size) {
    List<Ref<Die>> dice;
    while (dice.Count() < size) dice.Add(DieShowing("PlainEmber"));
    return dice;
  }

  /// Each throw so far: F and L for first and last, < and > for leftmost and rightmost, then the round.
  static List<std::string> Throws() {
    // A group without marks leaves just its round, so a first throw from the middle of three slots
    // reads "F1".
    return Actions<RollGroupAction>().Map([](Ref<RollGroupAction> group) {
      return fmt::format("{}{}{}{}{}", group->isFirstThrow ? "F" : "", group->isLastThrow ? "L" : "",
                         group->isLeftmost ? "<" : "", group->isRightmost ? ">" : "", group->round);
    });
  }
};

TEST_F(Lineup, KeepsTheBooksOfATurnAndStartsThemAfresh) {
  const auto dice = Party(3);
  Throw(dice[1], cell(0));
  Throw(dice[0], cell(1));
  Throw(dice[2], cell(2));
  EXPECT_THAT(lineup->readyDice, IsEmpty());
  EXPECT_EQ(encounter->round, 4);

  EndTurn();
  EXPECT_EQ(lineup->CountUnrolledDice(), 3);
  EXPECT_EQ(dice[2]->actor->GetTransform()->Position(), lineup->slotTransforms[2]->Position());
  Throw(dice[2], cell(2));
  // Leftmost and rightmost are judged among the dice not yet thrown. Die 1 has a neighbour on both
  // sides, die 0 is left of die 2, and die 2 is then alone and gets both marks. The new turn puts
  // the round back to 1 and makes die 2 the first throw and the rightmost of three.
  EXPECT_THAT(Throws(), ElementsAre("F1", "<2", "L<>3", "F>1"));
}

TEST_F(Lineup, AStatusMarksOnlyTheNextThrow) {
  const auto dice = Party(4);
  Throw(dice[0], cell(0));
  lineup->AddFirstRollStatus();
  lineup->AddLastRollStatus();
  // Rerolling a die that is on the board adds no group to the list and leaves both statuses
  // waiting for the next throw.
  dice[0]->QueueRoll(nullptr);
  Settle();
  Throw(dice[1], cell(1));
  Throw(dice[2], cell(2));
  // The second of four throws is neither first nor last by count, so its F and L come from the
  // statuses. The third throw shows that they are used up.
  EXPECT_THAT(Throws(), ElementsAre("F<1", "FL<2", "<3"));
  EXPECT_TRUE(dice[1]->lastRoll->isFirstRoll && dice[1]->lastRoll->isLastRoll);
}

TEST_F(Lineup, AThrowWithoutAFreeCellIsCancelledAndTheDieStaysReady) {
  const auto dice = Party(2);
  Throw(dice[0], cell(0));
  cell(1)->SetZone(Cell::kBarredZone);
  // Cell 0 is taken and cell 1 is empty but barred, so neither the single target nor the candidate
  // list leaves a place to land.
  for (const ThrowOptions& options :
       {ThrowOptions{.target = cell(0)}, ThrowOptions{.candidates = {cell(0), cell(1)}}}) {
    const auto group = lineup->QueueRollGroup(dice[1]->actor, dice[1], options);
    Settle();
    EXPECT_TRUE(group->Cancelled());
    EXPECT_THAT(lineup->readyDice, ElementsAre(dice[1]->actor));
  }
  EXPECT_EQ(encounter->round, 2) << "only the player's throws end a round";
}

TEST_F(Lineup, ADieThatIsSentBackCanBeThrownAgain) {
  const Ref<Die> die = Party(1).First();
  Throw(die, cell(0));
  die->QueueDieValue(nullptr);
  Settle();
  EXPECT_TRUE(cell(0)->IsEmpty());
  EXPECT_THAT(lineup->usedDice, IsEmpty());
  Throw(die, cell(5));
  EXPECT_EQ(PlaceOf(die), 5);
}

TEST_F(Lineup, ALineupResetBringsTheThrownDiceBackButLeavesADieThatHoldsItsCell) {
  const auto dice = Party(3);
  Throw(dice[0], cell(0));
  Throw(dice[1], cell(1));
  // This flag makes the die keep its cell through a reset or a turn end. It stays in the used
  // list, while die 0 goes back to the ready ones.
  dice[1]->flags.removed = true;
  dice[2]->QueueLineupReset(nullptr);
  Settle();
  EXPECT_TRUE(cell(0)->IsEmpty());
  EXPECT_FALSE(dice[0]->cell);
  EXPECT_EQ(PlaceOf(dice[1]), 1);
  EXPECT_THAT(lineup->usedDice, ElementsAre(dice[1]->actor));
  EXPECT_THAT(lineup->readyDice, testing::UnorderedElementsAre(dice[0]->actor, dice[2]->actor));
  Throw(dice[0], cell(5));
  EXPECT_EQ(PlaceOf(dice[0]), 5);
}

TEST_F(Lineup, ADieHeldOnItsCellSitsOutTheNextTurnAndRollsWhereItStands) {
  const auto dice = Party(2);
  Throw(dice[0], cell(2));
  dice[0]->flags.removed = true;
  EndTurn();
  EXPECT_EQ(PlaceOf(dice[0]), 2);
  EXPECT_THAT(lineup->usedDice, ElementsAre(dice[0]->actor));
  EXPECT_THAT(lineup->readyDice, ElementsAre(dice[1]->actor));

  dice[0]->QueueRoll(nullptr);
  Settle();
  // The roll names no cell, so the die's own cell has to come out as its target.
  EXPECT_EQ(dice[0]->lastRoll->targetCell, cell(2));
  EXPECT_EQ(PlaceOf(dice[0]), 2);
}

TEST_F(Lineup, ADieJostledJustBeforeTheTurnEndsStandsInItsSlotForTheNext) {
  // The stomper jostles the die beside it, which has no room to be shoved into, and the turn ends before it is still.
  const Ref<Die> neighbour = DieShowing("PlainEmber");
  Throw(neighbour, cell(0));
  Throw(Join("DieKind158"), cell(1));
  const Ref<DieActor> body = neighbour->actor;
  // Unless a jostle is under way at this point, the checks below would pass without testing
  // anything.
  ASSERT_TRUE(Tweens::IsTweening(body->CachedTransform()));
  EndTurn();
  constexpr float kLongerThanTheJostle = 1;
  // The wait outlasts the tween, so one that went on after the turn end would show up as a body
  // away from its slot.
  RunSeconds(kLongerThanTheJostle);
  EXPECT_FALSE(body->cell);
  EXPECT_TRUE(lineup->selectableDice.Contains(body));
  EXPECT_LT(Distance(body->CachedTransform()->Position(), body->payload->Position()), 0.001f);
}

TEST_F(Lineup, ClosesUpAfterARemovalButParksADismissedDie) {
  const auto dice = Party(3);
  FinishEncounter();
  DiceInventory::Instance()->RemoveDie(dice[0]);
  RunFrames(1);
  EXPECT_FALSE(dice[0]);
  // Die 2 moves up from slot 2 to slot 1, since the removed die no longer takes up a place.
  EXPECT_EQ(dice[2]->actor->payload, lineup->slotTransforms[1]);

  StartEncounter();
  // A dismissed die leaves the ready list and stands at the anchor, yet it still counts in the
  // roster, which now holds it and die 2.
  DiceInventory::Instance()->DismissDie(dice[1]);
  EndTurn();
  EXPECT_THAT(lineup->readyDice, ElementsAre(dice[2]->actor));
  EXPECT_EQ(dice[1]->actor->GetTransform()->Position(), lineup->dismissAnchor->Position());
  EXPECT_EQ(DiceInventory::Instance()->roster.Count(), 2);
}

TEST_F(Lineup, AnEncounterThatEndsDuringAFaceChoiceGivesTheKeysBack) {
  /// Stands for the screens that were listening before the throw.
  struct Screen : Object, IInputListener {
    bool IsBlocking() const override { return false; }
    bool OnInput(InputActionId id, Vec2, bool pressed, float) override {
      if (pressed) heard.Add(id);
      return true;
    }
    List<InputActionId> heard;
  };
  const auto screen = New<Screen>();
  InputManager::Instance()->AddListener(screen);
  GameManager::Instance()->chooseThrownFaces = true;
  const Ref<Die> die = DieShowing("PlainEmber");
  // The throw is begun but not settled, because it stays open until a face is chosen.
  BeginThrow(die, cell(5));
  RunSeconds(3);
  ASSERT_TRUE(die->actor->rollPanel->IsActiveAndEnabled());

  encounter->FinishEncounter(nullptr);
  // The unfinished throw is dropped from the queue, so the panel has to close without a choice
  // being made.
  ActionQueue::Instance()->Clear();
  EXPECT_FALSE(die->actor->rollPanel->IsActiveAndEnabled());
  InputManager::Instance()->Dispatch(InputActionId::Submit, {}, true, 1);
  EXPECT_THAT(screen->heard, ElementsAre(InputActionId::Submit)) << "the closed panel must not swallow the keys";
  InputManager::Instance()->RemoveListener(screen);
}

}  // namespace
}  // namespace pebblor
