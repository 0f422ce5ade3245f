/*
 * Exercises the board as a scene: copied dice, the three reactive objects, gamepad selection, and
 * the guided variant with its tinted bodies. The Fight fixture supplies the board, lineup and
 * cells, and its Settle, RunFrames and RunSeconds let queued work and animation pass before a
 * check. SwitchToVariant replaces the board of a running fight, and both guided cases call it
 * before they make a die.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/transform.h"
#include "runlogic/board/actor/animator_bridge.h"
#include "runlogic/board/board_variant.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/rules/objects/reactive_board_object.h"
#include "runlogic/rules/tutorial/tinted_die_actor.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "scenes/board/board_prefabs.h"
#include "support/fight.h"

namespace pebblor {
namespace {

using testing::ElementsAre;

TEST_F(Fight, ACopyOfADieKeepsItsSealsAndItsChangedFaces) {
  const Ref<Die> source = Stand(Join("DieKind005"), cell(0));
  source->SetAllCurrentFaces(Face("PlainSpark"));
  source->sealedFaces = {6};
  // The only cell on offer holds the source itself, so no copy is made and the result is null.
  EXPECT_FALSE(board->SpawnDieCopy({cell(0)}, nullptr, source));

  // Makes the copy land on face 1, which is not sealed. The spark that it leaves on cell 5 shows
  // that the changed faces were copied too.
  NextFaces({1});
  const Ref<Die> copy = board->SpawnDieCopy({cell(0), cell(5)}, nullptr, source);
  Settle();
  EXPECT_EQ(PlaceOf(copy), 5);
  EXPECT_THAT(copy->sealedFaces, ElementsAre(6));
  EXPECT_THAT(Items(cell(5)), ElementsAre(Spark));
}

TEST_F(Fight, TheBoardKeepsThreeObjectsAndTakesThemBackForEachEncounter) {
  for (Ref<ConsumablePoolEntry> entry : ConsumablePoolTable::entries)
    ConsumableInventory::Instance()->AddPoolEntry(entry);
  ASSERT_EQ(board->reactiveObjects.Count(), Board::kMaxReactiveObjects);
  const Ref<Transform> second = board->reactiveObjects[1]->GetTransform();
  // Moved away on purpose, so that only the new encounter can have put it back at its anchor.
  second->SetPosition(kZero);
  StartEncounter();
  EXPECT_TRUE(Approximately(second->Position(), board->reactiveAnchors[1]->Position()));

  board->ClearObjects();
  // The objects are gone only after a frame has run.
  RunFrames(1);
  EXPECT_FALSE(second);
}

TEST_F(Fight, TheGamepadFocusStartsOnTheFirstEmptyCellAndSubmitsIt) {
  // With cell 0 taken, the focus starts on cell 1, and Down leads to cell 5 below it.
  Stand(DieShowing("PlainDew"), cell(0));
  const auto clicked = New<SharedList<int>>();
  board->SetCellCallback(Unowned([clicked](Ref<Cell> target) { clicked->Add(target->index); }));
  board->SelectFirstEmptyCell();
  board->cellSelection->Navigate(NavDirection::Down);
  // Press and release together make one click, so the list holds 5 once.
  board->cellSelection->Submit(true);
  board->cellSelection->Submit(false);
  EXPECT_TRUE(board->currentCell == cell(5));
  EXPECT_THAT(*clicked, ElementsAre(5));
}

/// The guided scene's board, with its tinted bodies, in place of the fight's.
Ref<BoardVariant> SwitchToVariant(Fight& fight) {
  GameManager::Instance()->presentationMode = true;
  // Without this the old board would go on reacting to the fight beside the new one.
  fight.board->Unsubscribe();
  const Ref<BoardVariant> variant = BuildBoardVariant();
  // The fixture, the lineup and the encounter each hold a reference to the board; one left
  // unchanged would keep using the old board.
  fight.board = fight.lineup->board = variant;
  variant->lineup = fight.lineup;
  fight.encounter->SetBoard(variant);
  return variant;
}

TEST_F(Fight, AGuidedSceneThrowsTintedBodiesOnABoardThatFadesAway) {
  const Ref<BoardVariant> variant = SwitchToVariant(*this);

  const Ref<Die> die = DieShowing("PlainDew");
  EXPECT_TRUE(die->actor.Is<TintedDieActor>());
  Throw(die, cell(2));
  EXPECT_THAT(Items(cell(2)), ElementsAre(Dew));

  variant->FadeOutAndHide();
  // Clicks stop at once, while the object is switched off only when the fade has ended.
  EXPECT_FALSE(cell(0)->clickable);
  RunSeconds(1.2f);
  EXPECT_FALSE(variant->GetGameObject()->ActiveSelf());
}

TEST_F(Fight, ATintedBodyHopsAudiblyAsItComesUp) {
  SwitchToVariant(*this);
  const Ref<DieActor> body = Stand(DieShowing("PlainDew"), cell(1))->actor;
  ASSERT_TRUE(body.Is<TintedDieActor>());

  // Compares the end of the clip's name, so a prefix before it does not matter.
  const auto hopping = [] {
    return FindObjectsOfType<AudioSource>().Any([](Ref<AudioSource> source) {
      return source->IsPlaying() && source->clip && source->clip->name.ends_with(sounds::kHop);
    });
  };
  // Lets the sounds of placing the die run out, so that a hop heard later comes from the emerge
  // state.
  RunSeconds(1);
  ASSERT_FALSE(hopping());
  body->GetAnimator()->Play(body_animator::kEmergeState, 0);
  RunFrames(3);
  EXPECT_TRUE(hopping());
}

}  // namespace
}  // namespace pebblor
