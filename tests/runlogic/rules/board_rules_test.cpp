/*
 * Plays fights and checks what statuses, stages, cell overlays and tutorial lessons do to dice,
 * cells, coins and points. A test imposes its rule through the run's status list, the encounter's
 * stage or a cell's overlay, then throws dice and lets the queued actions settle. Results are
 * often read from ItemMap, which writes the eight cells as two rows of four, with a dot for a cell
 * without items and otherwise one letter per item. Three sweeps take their keys from the
 * factories, so a newly registered kind is played without an edit here.
 */
#include "engine/frame.h"
#include "engine/scene/prefab.h"
#include "runlogic/actions/effect_code.h"
#include "runlogic/data/encounters/cell_effect_table.h"
#include "runlogic/data/encounters/stage_table.h"
#include "runlogic/data/items/status_effect_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/rules/objects/reactive_board_object.h"
#include "runlogic/rules/overlays/cell_overlay_factory.h"
#include "runlogic/rules/overlays/item_overlays.h"
#include "runlogic/rules/overlays/landing_overlays.h"
#include "runlogic/rules/overlays/overlay_keys.h"
#include "runlogic/rules/rule_prefabs.h"
#include "runlogic/rules/stages/marking_stages.h"
#include "runlogic/rules/stages/stage_factory.h"
#include "runlogic/rules/stages/stage_keys.h"
#include "runlogic/rules/statuses/status_effect_factory.h"
#include "runlogic/rules/statuses/status_keys.h"
#include "runlogic/rules/tutorial/cell_link_evaluator.h"
#include "runlogic/run/aux_event_hub.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_status_list.h"
#include "runlogic/ui/framework/scenes/quota_scene_controller.h"
#include "support/fight.h"

namespace pebblor {
namespace {

using testing::ElementsAre;

class BoardRules : public Fight {
 protected:
  // Replaces the target's overlay with a new one built from the table row of this key, and returns
  // the one the cell then holds, so that a test can go on to set its parameters.
  Ref<CellOverlay> Lay(std::string_view key, Ref<Cell> target) {
    target->SetOverlay(CellOverlayFactory::Create(CellEffectTable::Get(key)));
    return target->overlay;
  }
  // Settles before returning, so work that the stage queues as it begins is done before a test
  // throws its first die.
  Ref<Stage> SetStage(std::string_view key) {
    encounter->SetStage(StageTable::Get(key));
    Settle();
    return encounter->stage;
  }
  static int Points() { return RunManager::Instance()->GetIntVariable(SceneControllerA::kQuotaPointsVariable); }

  /// Plays two turns under whatever `impose` sets up, and expects the next encounter to be free of it.
  template <class Impose>
  void ExpectToPlayAndLeaveNothing(Impose impose) {
    Restart();
    const List<Ref<Die>> dice = {DieShowing("PlainEmber"), DieShowing("PlainDew")};
    StartEncounter();
    // Counted once the fight has begun but before the rule is imposed. The same count after the
    // next start shows that the rule left no reactor registered.
    const int reactors = ActionQueue::Instance()->Reactors().Count();

    impose();
    for (int turn = 0; turn < 2; ++turn) {
      for (const Ref<Die> die : dice) {
        // Looked up anew for each die, because the throw before it may have filled, emptied or
        // changed cells. Zones other than zero are left out.
        const auto open = board->GetZoneZeroCells().Where([](Ref<Cell> each) { return each->IsEmpty(); });
        // A rule may have taken the die's actor away or made it unresponsive; such a die sits out
        // the turn.
        if (die->actor && die->actor->stateFlags.IsInteractive()) Throw(die, open.First());
      }
      EndTurn();
    }
    // Starting the next encounter is what ends the old one, so the checks below look at a board
    // that has already been handed over.
    StartEncounter();

    EXPECT_EQ(ActionQueue::Instance()->Reactors().Count(), reactors);
    EXPECT_TRUE(RunStatusList::Instance()->statuses.IsEmpty());
    for (const Ref<Cell> each : board->cells) {
      EXPECT_TRUE(each->zone == 0 && !each->overlay && each->IsEmpty()) << "cell " << each->index;
    }
  }
};

TEST(Stages, FollowAnEncounterControllerOnlyIfThereIsOne) {
  // A controller left by an earlier test would make the checks meaningless, so the engine is reset
  // first, and again at the end for the tests that follow.
  ResetEngine();
  const auto definition = New<StageDefinition>();
  definition->name = std::string(StageKey::kFirstRowAsh);
  const Ref<Stage> stage = StageFactory::Create(definition);
  ASSERT_TRUE(stage);
  stage->definition = definition;
  stage->Begin();
  // HasInstance asks without creating a controller. Going through Instance() here would bring
  // about the very thing the test rules out.
  EXPECT_FALSE(EncounterController::HasInstance()) << "beginning made a controller to follow";
  stage->Dispose();
  EXPECT_FALSE(EncounterController::HasInstance());
  ResetEngine();
}

TEST_F(BoardRules, EveryStatusPlaysAndLeavesNothing) {
  for (const std::string& key : StatusEffectFactory::Kinds().Keys()) {
    SCOPED_TRACE(key);
    ExpectToPlayAndLeaveNothing([&] {
      // True when the table has no row under the factory's key. Such a status is made for a kind,
      // here Dew, while the others are built from their row.
      const bool hasKind = !StatusEffectTable::Get(key);
      const auto status =
          hasKind ? StatusEffectFactory::CreateForKind(key, Dew) : StatusEffectFactory::CreateWithRow(key);
      // A failed assertion leaves just this lambda, so the two turns are still played without the
      // status.
      ASSERT_TRUE(status && status->definition);
      RunStatusList::Instance()->Add(status);
    });
  }
}

TEST_F(BoardRules, EveryStagePlaysAndLeavesNothing) {
  for (const std::string& key : StageFactory::Kinds().Keys()) {
    SCOPED_TRACE(key);
    ExpectToPlayAndLeaveNothing([&] { EXPECT_TRUE(SetStage(key)); });
  }
}

TEST_F(BoardRules, EveryOverlayPlaysAndLeavesNothing) {
  for (const std::string& key : CellOverlayFactory::Kinds().Keys()) {
    SCOPED_TRACE(key);
    ExpectToPlayAndLeaveNothing([&] { EXPECT_TRUE(Lay(key, cell(0))->definition); });
  }
}

TEST_F(BoardRules, StatusesChangeTheThrowsTheyAreMeantFor) {
  // Each case starts afresh, runs its effect `stacks` times and throws a plain Dew die at cells 0
  // and 1. In the fifth case three stacks add three Dew to the first throw, giving DDDD, and the
  // second throw drops its own single D. The sixth adds one Dew to both throws, the third drops
  // its extra Dew on cell 4, and the fourth turns the first throw's Dew into an Ember.
  const struct {
    EffectCode code;
    int stacks;
    std::string items;
  } cases[] = {
      {EffectCode::AddFixedStatus42, 1, "DD D . . / . . . ."},
      {EffectCode::AddFixedStatus76, 1, "DD DD . . / . . . ."},
      {EffectCode::AddFixedStatus127, 1, "D D . . / D . . ."},
      {EffectCode::AddFixedStatus141, 1, "E D . . / . . . ."},
      {EffectCode::AddKindStatusFirst, 3, "DDDD D . . / . . . ."},
      {EffectCode::AddKindStatusSecond, 1, "DD DD . . / . . . ."},
  };
  for (const auto& each : cases) {
    Restart();
    for (int i = 0; i < each.stacks; ++i) RunEffect(each.code, R"(kinds:["Dew"])");
    Throw(DieShowing("PlainDew"), cell(0));
    Throw(DieShowing("PlainDew"), cell(1));
    EXPECT_EQ(ItemMap(), each.items) << "code " << static_cast<int>(each.code);
  }
}

TEST_F(BoardRules, StacksForTheNextThrowFallOnceEvenWhenThatThrowThrowsAnother) {
  for (int i = 0; i < 3; ++i) RunEffect(EffectCode::AddKindStatusFirst, R"(kinds:["Moss"])");
  const Ref<Die> caller = DieShowing("RollTwoReadyDice");
  caller->level = 1;
  const Ref<Die> called = DieShowing("PlainDew");
  Throw(caller, cell(0));
  // The calling die drops nothing of its own, so the three Moss are exactly the three stacks.
  EXPECT_THAT(Items(cell(0)), ElementsAre(Moss, Moss, Moss)) << ItemMap();
  ASSERT_TRUE(called->cell) << "the throw threw the waiting die";
  EXPECT_THAT(Items(called->cell), ElementsAre(Dew)) << "it has no share in the stacks";
  // The called die landed on a cell the test did not choose, so the last throw asks the board for
  // one that is still free.
  const Ref<Cell> open = board->GetRandomEmptyCell();
  Throw(DieShowing("PlainDew"), open);
  EXPECT_THAT(Items(open), ElementsAre(Dew));
}

TEST_F(BoardRules, OnlyTheSeventhThrowOfATurnIsFined) {
  AddStatus(StatusKey::kRollLimit);
  // Six throws cost nothing. Of the two that follow, the seventh costs 4 coins and the eighth
  // nothing, so a fine on both would show as 8.
  for (int i = 0; i < 6; ++i) Throw(DieShowing("PlainDew"), cell(i));
  EXPECT_EQ(Coins(), kCoins);
  Throw(DieShowing("PlainDew"), cell(6));
  Throw(DieShowing("PlainDew"), cell(7));
  EXPECT_EQ(Coins(), kCoins - 4);
}

TEST_F(BoardRules, TheRollCounterPaysASparkForEachThrow) {
  AddStatus(StatusKey::kRollCounter);
  for (int i = 0; i < 3; ++i) Throw(DieShowing("PlainDew"), cell(i));
  EndTurn();
  // S is the letter of a Spark in the map, and PlainDew dice drop none themselves, so the three
  // come from the counter when the turn ends.
  EXPECT_EQ(std::ranges::count(ItemMap(), 'S'), 3);
}

// A fight may take the upgrades of one category of dice; each die must have its own upgrade back once it is over.
TEST_F(BoardRules, AnUpgradeTakenForAFightComesBackAfterIt) {
  const Ref<Die> upgraded = Join("DieKind035", 2);
  StartEncounter();
  AddStatus(StatusKey::kUpgradeSuppression);
  Settle();
  // The status takes level 2 down to 0 during the fight, and the level is back as soon as the next
  // encounter has started.
  EXPECT_EQ(upgraded->level, 0);
  StartEncounter();
  EXPECT_EQ(upgraded->level, 2);
}

// The bell of a fight answers a signal that nothing in play raises, which its card says; once the fight is over it must
// not answer even that.
TEST_F(BoardRules, TheSilentBellListensOnlyWhileItsFightLasts) {
  StartEncounter();
  const Ref<Die> die = Stand(DieShowing("PlainEmber"), cell(0));
  AddStatus(StatusKey::kAuxSignalCommand);
  Settle();
  const auto ring = [this] {
    AuxEventHub::Instance()->signal4.Raise();
    Settle();
  };
  ring();
  EXPECT_FALSE(die->HasSealedFaces()) << "the first signal only arms it";
  ring();
  EXPECT_TRUE(die->HasSealedFaces());

  // A new fight needs two rings as well: the first could do no more than arm a bell that was still
  // listening, so one ring would prove nothing.
  StartEncounter();
  const Ref<Die> later = Stand(DieShowing("PlainEmber"), cell(0));
  ring();
  ring();
  EXPECT_FALSE(later->HasSealedFaces());
}

TEST_F(BoardRules, ARovingWellDropsWhatItsParametersSayAndComesBackSoAfterEachThrow) {
  StartEncounter();
  RunEffect(EffectCode::AddConfiguredStatus, R"(id:"ConfiguredOverlay",applyKind:"Dew",amount:2,overlayKey:"DewWell")");
  Settle();
  // Searches the whole board, since the status chooses the cell. The answer is null when no well
  // lies anywhere.
  const auto well = [this]() -> Ref<CellOverlayKind12> {
    for (const Ref<Cell> each : board->cells) {
      if (const auto found = each->overlay.As<CellOverlayKind12>()) return found;
    }
    return nullptr;
  };
  // The second pass checks the well that came back after the first throw, which must carry the
  // same kind, amount and key as the one it replaced.
  for (int throwNumber = 0; throwNumber < 2; ++throwNumber) {
    ASSERT_TRUE(well());
    EXPECT_EQ(well()->effectKind, Dew);
    EXPECT_EQ(well()->count, 2);
    EXPECT_EQ(well()->definition->key, OverlayKey::kDewWell);
    const Ref<Cell> under = well()->cell;
    const Ref<CellOverlayKind12> before = well();
    // As a throw by the player does.
    lineup->RequestRoundAdvance();
    Throw(DieShowing("PlainMoss"), under);
    // The Moss die drops no Dew, so both Dew on the cell come from the well.
    EXPECT_EQ(std::ranges::count(Items(under), Dew), 2) << "throw " << throwNumber;
    EXPECT_NE(well(), before) << "a new well stands on a cell of its own";
  }
}

TEST_F(BoardRules, OverlaysChangeWhatADieDrops) {
  Lay(OverlayKey::kSpring, cell(0));
  Lay(OverlayKey::kForge, cell(1));
  Lay(OverlayKey::kTarSeep, cell(2)).As<CellOverlayKind10>()->itemKind = Dew;
  Lay(OverlayKey::kHourglass, cell(3));
  Lay(OverlayKey::kDewWell, cell(4)).As<CellOverlayKind12>()->SetEffect(Dew, 2);
  for (int i = 0; i < 5; ++i) Throw(DieShowing("PlainDew"), cell(i));

  // Read cell by cell: the spring doubles the Dew, the forge makes it a Spark, the tar leaves a T,
  // the hourglass keeps the Dew but marks it as timed, and the well adds its two to the die's one.
  // Cell 4 is the first of the second row.
  EXPECT_EQ(ItemMap(), "DD S T D / DDD . . .");
  EXPECT_TRUE(cell(3)->items.First()->timed);
  EXPECT_FALSE(cell(2)->overlay || cell(3)->overlay) << "Both work once";
}

TEST_F(BoardRules, OverlaysActOnTheDieThatLands) {
  Lay(OverlayKey::kIce, cell(0));
  Lay(OverlayKey::kPit, cell(2));
  Lay(OverlayKey::kSnare, cell(3));
  Lay(OverlayKey::kBullseye, cell(7));
  List<Ref<Die>> dice;
  // The dice are kept in the order thrown, so dice[2] is the one thrown at cell 3. Cells 1 and 4
  // stay free for the die that slides off the ice on cell 0.
  for (const int index : {0, 2, 3, 7}) {
    dice.Add(DieShowing("PlainDew"));
    Throw(dice.Last(), cell(index));
  }

  EXPECT_THAT(PlaceOf(dice[0]), testing::AnyOf(1, 4));
  EXPECT_TRUE(cell(2)->IsEmpty());
  EXPECT_TRUE(cell(3)->IsEmpty());
  EXPECT_TRUE(dice[2]->HasSealedFaces());
  EXPECT_EQ(Points(), CellOverlayKind08::kPoints);
}

TEST_F(BoardRules, AMarkedCellScoresOnTopOfTheCostOfAThrow) {
  const Ref<Cell> marked = SetStage(StageKey::kMarkedCellsCostly).As<MarkedCellsStage>()->markedCells.First();
  // Set after the stage has begun. From 10 points the throw takes 1 and the mark adds 4, which
  // leaves 13.
  RunManager::Instance()->SetIntVariable(SceneControllerA::kQuotaPointsVariable, 10);
  Throw(DieShowing("PlainDew"), marked);
  EXPECT_EQ(Points(), 10 - 1 + 4);
}

TEST_F(BoardRules, TheRingStageMovesEveryDieOnAfterAThrow) {
  SetStage(StageKey::kRingVolley);
  const Ref<Die> first = DieShowing("PlainDew");
  const Ref<Die> second = DieShowing("PlainDew");
  Throw(first, cell(2));
  Throw(second, cell(2));
  // The ring runs along the upper row and back through the lower one. The first die lands on 2 and
  // moves to 3, which frees 2 for the second. That throw moves both again, the first from 3 to 7
  // and the second from 2 to 3.
  EXPECT_THAT((List<int>{PlaceOf(first), PlaceOf(second)}), ElementsAre(7, 3));
}

// Makes the two queueing methods of the base class public so that the test can call them directly.
class Contraption final : public ReactiveBoardObject {
 public:
  using ReactiveBoardObject::QueueEffect;
  using ReactiveBoardObject::QueueMultiTarget;
};

TEST_F(BoardRules, AContraptionTakesItemsNewestFirstAndCannotOverfillACell) {
  const auto object = GameObject::Create("Contraption")->AddComponent<Contraption>();
  ActionQueue::Instance()->RegisterReactor(object);
  Give(cell(0), {Ember, Dew});
  Give(cell(1), {Moss, Moss, Moss});

  Kinds taken;
  // Takes the items of cell 0 and hands their kinds to the callback; Ember was given first and Dew
  // last, so Dew heads the list.
  object->QueueMultiTarget(cell(0), {object, [&](Ref<MultiTargetAction>, Kinds kinds) { taken = kinds; }}, nullptr);
  // Cell 1 already holds three Moss. The Spark is the fourth item and fits; the Dew would be a
  // fifth, so its action is cancelled.
  object->QueueEffect(cell(1), nullptr, Spark);
  object->QueueEffect(cell(1), nullptr, Dew);
  Settle();

  EXPECT_THAT(taken, ElementsAre(Dew, Ember));
  EXPECT_EQ(ItemMap(), ". MMMS . . / . . . .");
  EXPECT_TRUE(Actions<EffectAction>().Last()->Cancelled());
}

TEST_F(BoardRules, ABurstPlaysOutAndThenRemovesItself) {
  const Ref<GameObject> burst = Instantiate(AssetLibrary::Instance()->GetPrefabD(rule_prefabs::kEmberBurst));
  RunSeconds(0.5f);
  EXPECT_TRUE(burst) << "Its particles are still in the air";
  RunSeconds(1);
  // A Ref tests false once its object is destroyed, so this holds if the burst removed itself
  // within the second and a half.
  EXPECT_FALSE(burst);
}

TEST_F(BoardRules, TheLessonPointsAtWhatIsMissingFromThePair) {
  const auto lesson = Instantiate<CellLinkEvaluator>(AssetLibrary::Instance()->GetPrefabD(rule_prefabs::kCellLinks));
  lesson->AlignToBoard();
  lesson->EvaluateRowForward();
  // A row of four cells has three neighbouring pairs. Two rows make six places, and each place
  // takes two links, one for each item of the pair.
  EXPECT_EQ(lesson->links.Count(), 12) << "Six places for the pair";
  RunFrames(30);

  // Here the Ember belongs just left of the Dew. With a Dew on cell 2 the single link left points
  // at cell 1 and shows an Ember.
  Give(cell(2), {Dew});
  lesson->EvaluateRowForward();
  // Asserted rather than expected, because the lines below read the first link.
  ASSERT_EQ(lesson->links.Count(), 1);
  EXPECT_TRUE(lesson->links[0].emitter == lesson->emitters[1]);
  EXPECT_EQ(lesson->links[0].kind, Ember);

  Give(cell(1), {Ember});
  lesson->EvaluateRowForward();
  EXPECT_TRUE(lesson->links.IsEmpty());
  RunFrames(30);

  // A Moss where the Dew belongs is no pair: the card still waits, and the hint shows where the pair may lie.
  for (const Ref<CellItem> item : List(cell(2)->items)) cell(2)->RemoveItemQuietly(item);
  Give(cell(2), {Moss});
  lesson->EvaluateRowForward();
  EXPECT_EQ(lesson->links.Count(), 12);
  RunFrames(30);
}

// The other three lessons: where each pair may lie, where a lone item's partner belongs, and a pair that is complete.
TEST_F(BoardRules, EachLessonKnowsWhereItsPairLies) {
  using Burst = std::tuple<int, StatusKind, float>;
  // One row per lesson. A burst is the emitter's index, which matches the cell's, the kind it
  // shows and its delay. The pairs lie as Dew left of Ember in six places, Ember above Dew in four
  // columns, and Dew with Ember one row down and one column right in three places.
  const struct {
    void (CellLinkEvaluator::*evaluate)();
    List<Burst> pattern;
    List<std::pair<int, StatusKind>> lone;  ///< A lone item, and the burst that points at its partner's cell.
    // Entry i answers lone item i. Pointers have a delay of 1 even where the same kind has 0 in
    // the pattern.
    List<Burst> pointers;
    List<std::pair<int, StatusKind>> pair;
  } lessons[] = {
      {&CellLinkEvaluator::EvaluateRowBackward,
       {{0, Dew, 0},
        {1, Ember, 1},
        {1, Dew, 0},
        {2, Ember, 1},
        {2, Dew, 0},
        {3, Ember, 1},
        {4, Dew, 0},
        {5, Ember, 1},
        {5, Dew, 0},
        {6, Ember, 1},
        {6, Dew, 0},
        {7, Ember, 1}},
       {{2, Ember}, {2, Dew}},
       {{1, Dew, 1}, {3, Ember, 1}},
       {{1, Dew}, {2, Ember}}},
      {&CellLinkEvaluator::EvaluateAcross,
       {{0, Ember, 0}, {4, Dew, 1}, {1, Ember, 0}, {5, Dew, 1}, {2, Ember, 0}, {6, Dew, 1}, {3, Ember, 0}, {7, Dew, 1}},
       {{1, Ember}, {6, Dew}},
       {{5, Dew, 1}, {2, Ember, 1}},
       {{2, Ember}, {6, Dew}}},
      {&CellLinkEvaluator::EvaluateDiagonal,
       {{0, Dew, 0}, {5, Ember, 1}, {1, Dew, 0}, {6, Ember, 1}, {2, Dew, 0}, {7, Ember, 1}},
       {{5, Ember}, {1, Dew}},
       {{0, Dew, 1}, {6, Ember, 1}},
       {{0, Dew}, {5, Ember}}},
  };
  const auto lesson = Instantiate<CellLinkEvaluator>(AssetLibrary::Instance()->GetPrefabD(rule_prefabs::kCellLinks));
  lesson->AlignToBoard();
  // Turns the links into plain tuples that can be compared with the table. Lists compare in order,
  // so the order of the links counts too.
  const auto bursts = [&] {
    return lesson->links.Map(
        [&](const CellLink& link) { return Burst{lesson->emitters.IndexOf(link.emitter), link.kind, link.delay}; });
  };
  const auto clear = [this] {
    for (const Ref<Cell> each : board->cells) {
      // Walks a copy of the list, because each removal changes the cell's own.
      for (const Ref<CellItem> item : List(each->items)) each->RemoveItemQuietly(item);
    }
  };

  // All lessons share one evaluator and one board, so the board is cleared before each layout; an
  // item left over would be read as half of a pair.
  for (const auto& [evaluate, pattern, lone, pointers, pair] : lessons) {
    clear();
    ((*lesson).*evaluate)();
    EXPECT_EQ(bursts(), pattern);
    for (int i = 0; i < lone.Count(); ++i) {
      clear();
      Give(cell(lone[i].first), {lone[i].second});
      ((*lesson).*evaluate)();
      EXPECT_EQ(bursts(), List<Burst>{pointers[i]}) << "a lone item on cell " << lone[i].first;
    }
    clear();
    for (const auto& [index, kind] : pair) Give(cell(index), {kind});
    ((*lesson).*evaluate)();
    EXPECT_TRUE(lesson->links.IsEmpty()) << "a complete pair";
    RunFrames(30);
  }
}

}  // namespace
}  // namespace pebblor
