/*
 * Puts foes on the board, mostly on cell 0, sets them off with throws, effects or direct calls,
 * and checks what they roll, say and leave behind. Table tests begin each row with a fresh fight.
 * Throw plays a throw out before it returns, so results can be checked on the next line, while
 * BeginThrow leaves the queue running for a test that must watch it.
 */
#include <functional>

#include "engine/ui/text_label.h"
#include "runlogic/actions/effect_code.h"
#include "runlogic/content/dice/foes/charging_die.h"
#include "runlogic/content/dice/foes/staking_die.h"
#include "runlogic/content/dice/foes/strike_dice.h"
#include "runlogic/content/dice/stage_dice.h"
#include "runlogic/content/dice/stunnable_die.h"
#include "runlogic/data/texts/speech_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/ui/screens/dice/speech_bubble.h"
#include "support/fight.h"

namespace pebblor {
namespace {

using testing::ElementsAre;

class Foes : public Fight {
 protected:
  /// A foe whose faces do nothing but drop Moss, so that its rolls can be counted.
  Ref<Die> Harmless(std::string_view name, Ref<Cell> target) {
    const Ref<Die> foe = Spawn(name, target);
    foe->SetAllFaces(Face("PlainMoss"));
    return foe;
  }

  static int RollsOf(Ref<Die> die) {
    return Actions<RollAction>().CountIf(
        [die](Ref<RollAction> roll) { return roll->sourceDie == die && !roll->Cancelled(); });
  }
};

TEST_F(Foes, AnswerAThrow) {
  enum class Then { Stays, Hops, Leaves };
  using enum Then;
  // Cell 1 is beside the foe and cell 7 is not, so two rows can differ by target alone: DieKind011
  // rolls once for a throw at 1 and not at all for one at 7.
  struct Case {
    const char* foe;
    int target;
    int rolls;
    Then then;
  };
  // The foe stands on cell 0.
  const Case cases[] = {
      {"DieKind003", 7, 1, Hops},  {"DieKind011", 1, 1, Stays},  {"DieKind011", 7, 0, Stays},
      {"DieKind014", 7, 1, Hops},  {"DieKind015", 1, 1, Stays},  {"DieKind016", 1, 1, Hops},
      {"DieKind017", 1, 1, Hops},  {"DieKind017", 7, 0, Stays},  {"DieKind018", 1, 0, Leaves},
      {"DieKind019", 4, 1, Stays}, {"DieKind020", 4, 0, Leaves}, {"DieKind021", 1, 0, Stays},
      {"DieKind023", 7, 1, Hops},  {"DieKind024", 1, 1, Hops},   {"DieKind025", 7, 1, Stays},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.foe);
    Restart();
    const Ref<Die> foe = Harmless(each.foe, cell(0));
    Throw(DieShowing("PlainEmber"), cell(each.target));
    EXPECT_EQ(RollsOf(foe), each.rolls);
    EXPECT_EQ(cell(0)->IsEmpty(), each.then != Stays);
    // An empty cell 0 fits both a hop and a departure, so the special dice tell them apart: after
    // DieKind014 hops there is still one, after DieKind018 leaves there is none.
    EXPECT_EQ(board->SpecialDice().IsEmpty(), each.then == Leaves);
  }
}

// However a die leaves the board by its own rule, it says why, or the player sees it vanish for no reason. The
// boulder's body goes at once, so its line has to stay in sight without it.
TEST_F(Foes, SayWhyTheyLeaveTheBoard) {
  using Cause = std::function<void(Ref<Die>)>;
  const Cause ownThrow = [this](Ref<Die>) { BeginThrow(DieShowing("PlainEmber"), cell(1)); };
  // Cells 1 and 4 are all the neighbours cell 0 has, so a die on 4 and a throw at 1 leave nowhere
  // to hop.
  const Cause hemmedIn = [this](Ref<Die>) {
    Stand(DieShowing("PlainEmber"), cell(4));
    BeginThrow(DieShowing("PlainEmber"), cell(1));
  };
  const Cause sentBack = [](Ref<Die> foe) { foe->QueueDieValue(nullptr); };
  // As the keep's fights send their foes off at each one's end.
  const Cause sentOff = [](Ref<Die> foe) { foe.As<StrikeDie>()->Act(nullptr); };
  // Two Dews are played out first; the third is only queued, so that the line it brings out comes
  // up while the loop below is watching.
  const Cause dewBeside = [this](Ref<Die>) {
    Throw(DieShowing("PlainDew"), cell(1));
    Throw(DieShowing("PlainDew"), cell(4));
    board->QueueEffects(cell(1), Dew, 1, nullptr);
  };
  const Cause fullyCharged = [](Ref<Die> foe) {
    for (int i = 0; i < DieKind022::kChargesToLeave; ++i) foe.As<DieKind022>()->AddCharges(1, nullptr);
  };
  const Cause startledOnceTooOften = [this](Ref<Die> foe) {
    foe.As<DieKind024>()->rollCount = DieKind024::kThrowsToLeave - 1;
    BeginThrow(DieShowing("PlainEmber"), cell(1));
  };
  // The die on cell 1 stands right in the foe's way, so Fire strikes at once instead of advancing.
  const Cause shotSpent = [this](Ref<Die> foe) {
    Stand(DieShowing("PlainEmber"), cell(1));
    foe.As<DieKind058>()->direction = Side::Right;
    foe.As<DieKind058>()->Fire();
  };
  struct Case {
    const char* foe;
    std::string_view face;
    const Cause& cause;
    const char* line;
  };
  // The foe stands on cell 0; cells 1 and 4 are its neighbours.
  const Case cases[] = {
      {"DieKind019", "StrikeDieAct", ownThrow, "My watch is over, off I go!"},
      {"DieKind017", "HopToEmptyNeighbour", hemmedIn, "No room to hop, I am off!"},
      {"DieKind014", "PlainMoss", sentBack, "Sent off? Then I am going!"},
      {"DieKind058", "PlainMoss", sentBack, "Sent off? Then I am going!"},
      {"DieKind058", "PlainMoss", shotSpent, "My shot is spent, off I go!"},
      {"DieKind026", "CommandRandomAdjacent", hemmedIn, "I am off."},
      {"DieKind059", "", dewBeside, "beside me: I crumble!"},
      {"DieKind059", "", sentBack, "Pushed? I crumble to gravel!"},
      {"DieKind022", "PlainMoss", fullyCharged, "Fully charged! I am off."},
      {"DieKind024", "PlainMoss", startledOnceTooOften, "Startled once too often: I am off!"},
      {"DieKind078", "PlainMoss", sentBack, "Sent off? Then I am going!"},
      {"DieKind015", "PlainMoss", sentOff, "My watch is over, off I go!"},
      {"DieKind019", "PlainMoss", sentOff, "Enough of this fight: I flee!"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.foe << " " << each.line);
    Restart();
    SaveManager::currentSlot = 1;
    const Ref<Die> foe = Spawn(each.foe, cell(0));
    if (!each.face.empty()) foe->SetAllFaces(Face(each.face));
    each.cause(foe);
    List<std::string> said;
    // Bubbles are read while the queue runs, as they may be gone once it is idle. The text is read
    // before the queue is checked, so that the last step counts too.
    ASSERT_TRUE(RunUntil([&] {
      for (Ref<SpeechBubble> bubble : FindObjectsOfType<SpeechBubble>()) said.AddUnique(bubble->label->GetText());
      return !ActionQueue::Instance()->IsBusy();
    }));
    Settle();
    EXPECT_TRUE(cell(0)->IsEmpty());
    EXPECT_TRUE(said.Any([&](const std::string& text) { return text.find(each.line) != std::string::npos; }))
        << testing::PrintToString(said);
  }
}

// Frost that seals the face of every die on the board passes the rambler by, as its card says.
TEST_F(Foes, TheRamblerKeepsItsFaceWhenFrostSealsTheBoard) {
  const Ref<Die> rambler = Spawn("DieKind079", cell(0));
  // A control: its sealed face proves that the frost ran, without which the rambler's open face
  // would prove nothing.
  const Ref<Die> pebble = Stand(DieShowing("PlainEmber"), cell(2));
  RunEffect(EffectCode::CommandDiceOnCells);
  EXPECT_FALSE(rambler->HasSealedFaces());
  EXPECT_TRUE(pebble->HasSealedFaces());
}

TEST_F(Foes, AnswerBeingSurrounded) {
  struct Case {
    const char* foe;
    int rolls;
    bool leaves;
  };
  for (const Case& each : {Case{"DieKind012", 1, true}, {"DieKind013", 0, true}, {"DieKind026", 1, false}}) {
    SCOPED_TRACE(each.foe);
    Restart();
    const Ref<Die> foe = Harmless(each.foe, cell(0));
    Throw(DieShowing("PlainEmber"), cell(1));
    EXPECT_EQ(RollsOf(foe), 0);
    Throw(DieShowing("PlainEmber"), cell(4));
    EXPECT_EQ(RollsOf(foe), each.rolls);
    EXPECT_EQ(cell(0)->IsEmpty(), each.leaves);
  }
}

TEST_F(Foes, AnswerWhatStartledThemBesideTheirOwnStep) {
  // The roll that answers a throw or a Dew hangs under that throw or that Dew, after all that it brought.
  for (const char* name : {"DieKind012", "DieKind026"}) {
    SCOPED_TRACE(name);
    Restart();
    const Ref<Die> foe = Harmless(name, cell(0));
    Throw(DieShowing("PlainEmber"), cell(1));
    Throw(DieShowing("PlainEmber"), cell(4));
    const auto own = Actions<RollAction>().Where([foe](Ref<RollAction> roll) { return roll->sourceDie == foe; });
    ASSERT_FALSE(own.IsEmpty());
    EXPECT_TRUE(own.Last()->parent.Lock().Is<RollAction>());
  }
  Restart();
  const Ref<Die> charger = Harmless("DieKind022", cell(0));
  Throw(DieShowing("PlainDew"), cell(1));
  const auto own = Actions<RollAction>().Where([charger](Ref<RollAction> roll) { return roll->sourceDie == charger; });
  // Here it is a Dew that startles, so the parent must be an effect and not the thrown die's roll.
  ASSERT_FALSE(own.IsEmpty());
  EXPECT_TRUE(own.Last()->parent.Lock().Is<EffectAction>());
}

TEST_F(Foes, ACountingFoeSaysItsCountOnlyWhenItsLineIsWritten) {
  for (const bool written : {true, false}) {
    SCOPED_TRACE(written);
    Restart();
    // The written case runs first, while the entry still has its own key; the foe must then stay
    // silent rather than show a bare key.
    if (!written) SpeechTable::Get("Speech_Startled")->key = "unwritten";
    Harmless("DieKind024", cell(0));
    Throw(DieShowing("PlainEmber"), cell(1));
    EXPECT_EQ(FindObjectsOfType<SpeechBubble>().Count(), written ? 1 : 0);
  }
}

TEST_F(Foes, TheGilderSealsItsNeighbourAndGildsItsItem) {
  Harmless("DieKind013", cell(0));
  const Ref<Die> die = DieShowing("PlainEmber");
  Throw(die, cell(1));
  EXPECT_TRUE(die->IsCurrentFaceSealed());
  EXPECT_THAT(Items(cell(1)), ElementsAre(Spark));
}

TEST_F(Foes, TheBombardRollsAtTheSixthThrow) {
  const Ref<Die> bombard = Harmless("DieKind021", cell(0));
  for (int throws = 1; throws <= 7; ++throws) {
    Throw(DieShowing("PlainEmber"), cell(throws));
    // Integer division gives 0 for throws 1 to 5 and 1 for throws 6 and 7, so the seventh must not
    // set off a second roll.
    EXPECT_EQ(RollsOf(bombard), throws / 6);
  }
  EXPECT_EQ(bombard->ExtraDescription(), "Throws 1/6");
}

TEST_F(Foes, TheCutpurseHoldsOneStakeAndReturnsItAsItLeaves) {
  const auto thief = Spawn("DieKind003", cell(0)).As<DieKind003>();
  encounter->SetPendingCoins(16);
  thief->Stake(8);
  thief->Stake(4);
  // Only a second stake that replaces the first gives 16 - 4 = 12. Holding both would leave 4, and
  // keeping just the first would leave 8.
  EXPECT_EQ(encounter->pendingCoins, 12);
  thief->QueueCashOut(nullptr);
  Settle();
  EXPECT_EQ(encounter->pendingCoins, 16);
  EXPECT_TRUE(cell(0)->IsEmpty());
}

TEST_F(Foes, TheChrysalisKeepsChargesAndSealsAndHatchesAtEight) {
  const auto meet = [this] { return Spawn("DieKind022", cell(0)).As<DieKind022>(); };
  SaveManager::currentSlot = 1;
  // Each meeting adds four charges, yet the store grows by three from one meeting to the next: 0,
  // 3, 6. Every foe is spawned anew, so what it knows of earlier meetings has to come from the
  // save.
  for (int stored : {0, 3, 6}) {
    const Ref<DieKind022> foe = meet();
    EXPECT_EQ(foe->storedCharges, stored);
    EXPECT_FALSE(foe->transformed);
    // Seals face 3, 4 and 5 in turn, a different one at each meeting, so the final list shows that
    // each was kept.
    foe->sealedFaces.Add(stored / 3 + 3);
    for (int i = 0; i < 4; ++i) foe->AddCharges(1, nullptr);
    Settle();
    ASSERT_TRUE(cell(0)->IsEmpty());
    // The next meeting is in a later game, which reads the save afresh.
    SaveManager::Save();
    // The write has to be finished before LoadSlot, or the next meeting could read an older save.
    SaveManager::FinishPendingWrites();
    GameManager::Instance()->currentSave = SaveManager::LoadSlot();
  }
  const Ref<DieKind022> hatched = meet();
  EXPECT_TRUE(hatched->transformed);
  EXPECT_THAT(hatched->currentFaces, testing::Each(Face("CommandAllAdjacent")));
  EXPECT_THAT(hatched->sealedFaces, ElementsAre(3, 4, 5));
}

TEST_F(Foes, AStunnedTarpotDoesNotRollUntilTheRoundIsOver) {
  const auto tarpot = Harmless("DieKind023", cell(0)).As<DieKind023>();
  // Without the stun a throw at cell 7 makes this foe roll, as the table in AnswerAThrow has it.
  // The final count of 1 shows that the missed roll is not made up later.
  tarpot->Stun(1);
  Throw(DieShowing("PlainEmber"), cell(7));
  EXPECT_EQ(RollsOf(tarpot), 0);
  Throw(DieShowing("PlainEmber"), cell(3));
  EXPECT_EQ(RollsOf(tarpot), 1);
}

TEST_F(Foes, TheLancerAdvancesAndThenStrikesWhatStopsIt) {
  const auto lancer = Spawn("DieKind058", cell(0)).As<DieKind058>();
  const Ref<Die> victim = Stand(DieShowing("PlainEmber"), cell(2));
  lancer->direction = Side::Right;
  lancer->Fire();
  Settle();
  EXPECT_EQ(PlaceOf(lancer), 1);
  // The first shot moved the lancer from 0 to 1, right up against the victim on 2. This one cannot
  // advance, so it seals the victim's face and the lancer leaves.
  lancer->Fire();
  Settle();
  EXPECT_TRUE(victim->HasSealedFaces() && cell(1)->IsEmpty());
}

TEST_F(Foes, TheBoulderBreaksAtTheThirdDewBesideIt) {
  Spawn("DieKind059", cell(1));
  // Cells 0, 2 and 5 touch the boulder on cell 1, but 3 does not. These throws thus count as two
  // Dews, and the Moss on 5 adds none, so the boulder still stands until the Dew thrown at 5.
  for (int index : {0, 3, 2}) Throw(DieShowing("PlainDew"), cell(index));
  board->QueueEffects(cell(5), Moss, 1, nullptr);
  Settle();
  EXPECT_FALSE(cell(1)->IsEmpty());
  Throw(DieShowing("PlainDew"), cell(5));
  Throw(DieShowing("PlainEmber"), cell(1));
  EXPECT_THAT(Items(cell(1)), ElementsAre(Ember));
}

}  // namespace
}  // namespace pebblor
