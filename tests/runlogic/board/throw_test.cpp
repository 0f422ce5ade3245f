/*
 * Follows a die through a fight: it flies to a cell, shows a face and fires it as an item, and may
 * then be sealed, moved, sent back, knocked off or removed. BeginThrow leaves the queue running so
 * that a test can look at the middle of a throw, while Settle lets it finish; checks after Throw
 * see the finished result. Seals stay on a die across turns, but a forced or blocked face lasts
 * for one roll. The last tests cover motions, spawned dice and the pointer.
 */
#include "engine/core/text.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "runlogic/board/actor/renderer_group.h"
#include "runlogic/board/cell/cell_item_view.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/ui/screens/dice/die_badge_panel.h"
#include "runlogic/ui/screens/dice/face_choice_panel.h"
#include "scenes/board/die_panels.h"
#include "support/fight.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Six faces with four different rows: PlainEmber is on 1 and 5, PlainDew on 2 and 6, PlainMoss on
// 3 and PlainSpark on 4. Tests below rely on these numbers.
const List<std::string_view> kFourFaces = {"PlainEmber", "PlainDew",   "PlainMoss",
                                           "PlainSpark", "PlainEmber", "PlainDew"};

/// The number of the face whose picture points up.
int FaceOnTop(Ref<DieActor> actor) {
  // An upward part above 0.99 allows a tilt of about 8 degrees, so at most one face of a cube can
  // match. Adding 1 turns the index into a face number.
  return 1 + actor->faceQuads->controllers.FindIndex(
                 [](Ref<MaterialController> face) { return face->GetTransform()->Up().y > 0.99f; });
}

// Die, cell and actor keep separate links to one another, so all three must agree, and the body
// must really be at the cell's stand point.
bool StandsOn(Ref<Die> die, Ref<Cell> cell) {
  return die->cell == cell && cell->occupant == die->actor && die->actor->cell == cell &&
         Distance(die->actor->GetTransform()->Position(), cell->standPoint->Position()) < 0.001f;
}

TEST_F(Fight, AThrownDieFliesToItsCellShowsItsFaceAndFiresIt) {
  const Kinds expected = {Ember, Dew, Moss, Spark, Ember, Dew};
  for (int face : AllFaceNumbers()) {
    const Ref<Die> die = DieWithFaces(kFourFaces);
    BeginThrow(die, cell(face), face);
    // Interaction is locked while the throw is under way and must be given back once the queue has
    // settled.
    EXPECT_FALSE(GameManager::Instance()->CanInteract());
    Settle();

    EXPECT_TRUE(StandsOn(die, cell(face)));
    EXPECT_EQ(die->GetFaceNumber(), face);
    EXPECT_EQ(FaceOnTop(die->actor), face);
    EXPECT_THAT(Items(cell(face)), ElementsAre(expected[face - 1]));
    EXPECT_TRUE(GameManager::Instance()->CanInteract());
  }
  RunSeconds(1);
  EXPECT_LT(Distance(cell(1)->items[0]->view->GetTransform()->Position(), cell(1)->itemAnchors[0]->Position()), 0.001f);
}

TEST_F(Fight, WithFaceChoiceTheQueueWaitsAndOnlyThePickedFaceFires) {
  GameManager::Instance()->chooseThrownFaces = true;
  const Ref<Die> die = DieWithFaces(kFourFaces);
  BeginThrow(die, cell(5), 1);
  // Three seconds pass without a pick, and the queue must still be waiting with nothing fired. The
  // throw was set to face 1, but buttons count from 0, so buttons[2] picks face 3 and Moss is what
  // lands.
  RunSeconds(3);
  ASSERT_TRUE(ActionQueue::Instance()->IsBusy());
  EXPECT_THAT(Items(cell(5)), IsEmpty());

  Click(die->actor->rollPanel->buttons[2]);
  Settle();
  EXPECT_THAT(Items(cell(5)), ElementsAre(Moss));
  EXPECT_EQ(FaceOnTop(die->actor), 3);
  EXPECT_TRUE(StandsOn(die, cell(5)));
  EXPECT_FALSE(die->actor->rollPanel->IsActiveAndEnabled());
}

// Blocking PlainDew takes out faces 2 and 6 and leaves 1, 3, 4 and 5. Forcing a row that the die
// does not carry narrows nothing, so all six faces stay allowed.
TEST_F(Fight, BlockedAndForcedFacesNarrowOneRoll) {
  struct Case {
    std::string_view forced;
    std::string_view blocked;
    List<int> allowed;
  };
  const Case cases[] = {
      {"", "PlainDew", {1, 3, 4, 5}},
      {"PlainEmber", "", {1, 5}},
      {"PlainEmber", "PlainDew", {1, 5}},          // A forced row wins over another that is blocked,
      {"PlainEmber", "PlainEmber", {2, 3, 4, 6}},  // but yields to its own.
      {"Unshown", "", {1, 2, 3, 4, 5, 6}},
  };
  const Ref<Die> die = DieWithFaces(kFourFaces);
  for (const Case& c : cases) {
    if (!c.forced.empty()) die->SetForcedFace(Face(c.forced));
    if (!c.blocked.empty()) die->SetBlockedFace(Face(c.blocked));
    Throw(die, cell(0));
    EXPECT_EQ(die->lastRoll->allowedFaces, c.allowed) << c.forced << " / " << c.blocked;
    EXPECT_THAT(c.allowed, testing::Contains(die->GetFaceNumber()));
    // The roll uses up both settings. That is why one die can serve all the cases without the last
    // one leaking into the next.
    EXPECT_FALSE(die->forcedFace || die->blockedFace);
    EndTurn();
  }
}

// A cell holds four items. The thrown die's Dew and the board's Spark are both cancelled and
// detached, and two seconds later the views of the original four are all that remain.
TEST_F(Fight, AFifthItemBouncesOff) {
  Give(cell(1), {Ember, Ember, Dew, Moss});
  Throw(DieShowing("PlainDew"), cell(1));
  board->QueueEffects(cell(1), Spark, 1, nullptr);
  Settle();

  EXPECT_THAT(Items(cell(1)), ElementsAre(Ember, Ember, Dew, Moss));
  ASSERT_EQ(Actions<EffectAction>().Count(), 2);
  for (Ref<EffectAction> effect : Actions<EffectAction>()) EXPECT_TRUE(effect->Cancelled() && effect->detached);
  RunSeconds(2);
  EXPECT_EQ(FindObjectsOfType<CellItemView>().Count(), 4);
}

TEST_F(Fight, TarFromADieOrFromTheBoardSealsTheFaceUnderIt) {
  const Ref<Die> thrower = Stand(DieShowing("PlainEmber"), cell(1));
  const Ref<Die> first = DieWithFaces(kFourFaces);
  const Ref<Die> second = DieWithFaces(kFourFaces);
  Throw(first, cell(0), 2);
  Throw(second, cell(2), 3);
  thrower->QueueEffects(cell(0), Tar, 1, nullptr);
  board->QueueEffects(cell(2), Tar, 1, nullptr);
  Settle();
  EXPECT_THAT(first->sealedFaces, ElementsAre(2));
  EXPECT_THAT(second->sealedFaces, ElementsAre(3));
}

// The words call a sealed face one with a ⊗: the face buttons and the die's badge show that mark, not a padlock.
TEST_F(Fight, TheMarksOfASealedFaceAreTheSealThatTheWordsShow) {
  const std::string tag = GameUtils::ReplaceTextTokens("[seal]");
  const auto showsTheTag = [&](Ref<GameObject> mark) {
    const Ref<Image> image = mark ? mark->GetComponent<Image>() : nullptr;
    // The equals sign and the bracket enclose the name, so a sprite whose name is just a part of
    // the tag's does not pass.
    return image && image->sprite && Contains(tag, "=" + image->sprite->name + ">");
  };
  const Ref<Transform> die = DieWithFaces(kFourFaces)->GetTransform();
  EXPECT_TRUE(showsTheTag(BuildDieBadge(die)->sealedIndicator));
  const Ref<FaceChoicePanel> choice = BuildFaceChoicePanel(die);
  ASSERT_FALSE(choice->buttons.IsEmpty());
  for (const auto& button : choice->buttons) EXPECT_TRUE(showsTheTag(button->sealedMarker));
}

TEST_F(Fight, TarUnderADieSealsItsFaceWhichThenFiresNothing) {
  const Ref<Die> victim = DieWithFaces(kFourFaces);
  Throw(victim, cell(0), 2);
  Stand(DieShowing("PlainEmber"), cell(1))->QueueEffects(cell(0), Tar, 1, nullptr);
  Settle();
  EXPECT_THAT(victim->sealedFaces, ElementsAre(2));
  EXPECT_TRUE(victim->actor->sealedMarkers->objects[1]->ActiveSelf());

  EndTurn();
  // The seal on face 2 outlasts the turn, so this throw leaves cell 7 empty. The later roll shows
  // the same face with ignoreSeal and fires Dew although the seal is still there.
  Throw(victim, cell(7), 2);
  EXPECT_THAT(Items(cell(7)), IsEmpty());
  EXPECT_TRUE(victim->lastRoll->faceSealed);

  NextFaces({2});
  victim->QueueRoll(nullptr, {.ignoreSeal = true});
  Settle();
  EXPECT_THAT(Items(cell(7)), ElementsAre(Dew));
}

// The face fires before the tar seals it, so Moss still lands. The tar is not used up and stays
// first in the cell.
TEST_F(Fight, ADieThrownOntoTarFiresAndIsThenSealed) {
  board->QueueEffects(cell(3), Tar, 1, nullptr);
  const Ref<Die> die = DieWithFaces(kFourFaces);
  Throw(die, cell(3), 3);
  EXPECT_THAT(Items(cell(3)), ElementsAre(Tar, Moss));
  EXPECT_THAT(die->sealedFaces, ElementsAre(3));
}

TEST_F(Fight, SealsTakeTheFacesAskedForUnlessTheDieIsUnavailable) {
  const Ref<Die> die = Stand(DieWithFaces(kFourFaces), cell(0));
  const auto seal = [&](const SealOptions& options) {
    die->QueueDieCommand(nullptr, options);
    Settle();
    return Actions<DieRowAction>().Last()->sealedCount;
  };
  die->flags.removed = true;
  EXPECT_EQ(seal({.allFaces = true}), 0);
  die->flags.removed = false;
  EXPECT_EQ(seal({.count = 2}), 2);
  // Two faces are already sealed, so a request for nine gets the four that are left. With all six
  // sealed, SealRandomFace has nothing to take and returns false.
  EXPECT_EQ(seal({.count = 9}), 4);
  EXPECT_FALSE(die->SealRandomFace());
  EXPECT_TRUE(die->UnsealCurrentFace());
  EXPECT_EQ(die->sealedFaces.Count(), 5);
  EXPECT_TRUE(die->UnsealAllFaces());
  EXPECT_FALSE(die->UnsealAllFaces());
  EXPECT_FALSE(die->actor->alertMarker->ActiveSelf());
}

TEST_F(Fight, AnEventsSealTakesOnlyFacesThatCanBeSealedAndAlwaysShowsIt) {
  // The three rows repeat, which puts the unsealable one on faces 3 and 6 and leaves 1, 2, 4 and 5
  // to take. The limit of six keeps the loop below finite even if SealRandomFace kept returning
  // true.
  const Ref<Die> die = DieWithFaces({"Inert", "Inert", "UnsealableKind022"});
  Throw(die, cell(0), 3);
  int sealed = 0;
  while (sealed < 6 && die->SealRandomFace()) ++sealed;
  EXPECT_EQ(sealed, 4);
  EXPECT_THAT(die->sealedFaces, testing::UnorderedElementsAre(1, 2, 4, 5));
  // The face up cannot be sealed, and the marks show the others all the same.
  for (int number : {1, 2, 4, 5}) EXPECT_TRUE(die->actor->sealedMarkers->objects[number - 1]->ActiveSelf()) << number;
}

TEST_F(Fight, ASealOnADieWhoseBodyHasGoneStillSealsAndEnds) {
  const Ref<Die> die = Stand(DieWithFaces(kFourFaces), cell(0));
  die->actor = nullptr;
  bool ended = false;
  // The completion must run even without a body to animate. It writes to a local by reference, so
  // it has to be called before this test returns.
  die->QueueDieCommand(nullptr, {.count = 2, .completion = Unowned([&](Ref<DieRowAction>) { ended = true; })});
  Settle();
  EXPECT_TRUE(ended);
  EXPECT_EQ(die->sealedFaces.Count(), 2);
}

/// Rolls again after its throw.
class Restless : public Die {
  bool AcceptsPost(Ref<GameAction> action) override { return PassesTypedPostTest(action); }
  // Asking for a throw ends the chain: the extra roll queued by PostReact is no throw, so the die
  // does not answer it with another. Throws by other dice are ignored.
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return roll->sourceDie == this && roll->isThrow; }
  FloatCoroutine PostReact(Ref<GameAction> action) override {
    QueueRoll(action, {.redirectCell = cell->facingCell});
    co_return;
  }
};

TEST_F(Fight, ARollQueuedFromTheDiesOwnRollRunsBesideItAndMayBeRedirected) {
  // The throw takes face 1 and the extra roll face 3. Ember lands in cell 2, and Moss goes to cell
  // 6, which faces it in the other row.
  NextFaces({1, 3});
  Throw(JoinAs<Restless>(kFourFaces), cell(2));
  EXPECT_EQ(ItemMap(), ". . E . / . . M .");
  EXPECT_EQ(Actions<RollGroupAction>().First()->children.Count(), 2);
}

TEST_F(Fight, ADieMovesToAnEmptyNeighbourAndBumpsOtherwise) {
  const Ref<Die> die = Stand(DieShowing("PlainEmber"), cell(0));
  Stand(DieShowing("PlainEmber"), cell(2));
  cell(5)->SetZone(Cell::kBarredZone);
  const auto move = [&](int to) {
    const Ref<ProjectileAction> action = die->actor->QueueProjectile(cell(to), 0.3f, nullptr);
    Settle();
    // A blocked move is cancelled and gets one child, the bump. Cell 2 blocks because it is
    // occupied, cell 5 because of its zone.
    EXPECT_EQ(action->children.Count(), action->Cancelled() ? 1 : 0) << "a bump for each blocked move";
    return !action->Cancelled();
  };
  EXPECT_TRUE(move(1));
  EXPECT_FALSE(move(2));
  EXPECT_FALSE(move(5));
  EXPECT_TRUE(StandsOn(die, cell(1)));
  EXPECT_TRUE(cell(0)->IsEmpty());
}

TEST_F(Fight, DiceMovedTogetherFollowEachOtherEvenWithoutPaths) {
  const Ref<Die> first = Stand(DieShowing("PlainEmber"), cell(0));
  const Ref<Die> second = Stand(DieShowing("PlainEmber"), cell(1));
  const auto group = New<GroupSignalAction>();
  // The first die heads for a cell that the second is just leaving. Alone that move would be
  // blocked, so the group has to count both departures before it judges the targets.
  group->projectiles = {first->actor->CreateProjectile(cell(1), 0), second->actor->CreateProjectile(cell(2), 0)};
  QueueUnder(nullptr, group);
  Settle();
  EXPECT_TRUE(StandsOn(first, cell(1)));
  EXPECT_TRUE(StandsOn(second, cell(2)));
  EXPECT_TRUE(cell(0)->IsEmpty());
}

TEST_F(Fight, EveryMotionPlaysToItsEndAndThoseInPlaceComeBack) {
  using enum ActorMotion;
  const Ref<Die> die = Stand(DieShowing("PlainEmber"), cell(1));
  // The target is the die's own cell, so motions that travel must also end where they began,
  // upright to within about 3 degrees.
  for (ActorMotion motion : {Strike, Bump, Hit, Shake, SpinHop, Hop, Recoil, Lean, Rise, LeapIn}) {
    die->actor->QueueAnimatedSignal(motion, nullptr, {.side = Side::Right, .targetCell = cell(1)});
    Settle();
    EXPECT_TRUE(StandsOn(die, cell(1))) << static_cast<int>(motion);
    EXPECT_GT(die->actor->GetTransform()->Up().y, 0.999f) << static_cast<int>(motion);
  }
  EXPECT_FALSE(die->actor->BuildActionTween(static_cast<ActorMotion>(5)));
}

TEST_F(Fight, ADieSentBackCanBeThrownAgainInTheSameTurn) {
  const Ref<Die> die = DieShowing("PlainDew");
  Throw(die, cell(0));
  die->QueueDieValue(nullptr);
  Settle();
  EXPECT_TRUE(cell(0)->IsEmpty());
  EXPECT_LT(Distance(die->actor->GetTransform()->Position(), lineup->slotTransforms[0]->Position()), 0.001f);
  Throw(die, cell(0));
  EXPECT_THAT(Items(cell(0)), ElementsAre(Dew, Dew));
}

TEST_F(Fight, AKnockedOffDieIsHiddenUntilTheNextTurn) {
  const Ref<Die> die = Stand(DieShowing("PlainDew"), cell(0));
  die->QueueDieToDieAction(cell(0), nullptr, {.releaseMode = ReleaseMode::UntilNextTurn, .playHit = true});
  Settle();
  EXPECT_TRUE(cell(0)->IsEmpty());
  EXPECT_FALSE(die->actor->modelRoot->ActiveSelf());
  EndTurn();
  EXPECT_TRUE(die->actor->modelRoot->ActiveSelf());
  Throw(die, cell(0));
}

TEST_F(Fight, SpawnedDiceComeUpOnEmptyCellsAndLeaveByTheirExit) {
  Stand(DieShowing("PlainDew"), cell(0));
  EXPECT_THAT(board->SpawnDice("DieKind005", 1, {cell(0)}, nullptr), IsEmpty());
  // Cell 0 is taken, so the die goes to cell 6. With cell 0 as the sole choice, the call above
  // returns an empty list.
  const Ref<Die> thrown = board->SpawnDice("DieKind005", 1, {cell(0), cell(6)}, nullptr).First();
  const Ref<Die> stood = Spawn("DieKind005", cell(3));
  EXPECT_TRUE(StandsOn(thrown, cell(6)));
  EXPECT_TRUE(StandsOn(stood, cell(3)));
  EXPECT_EQ(FaceOnTop(stood->actor), 1);

  board->RemoveDiceNamed("DieKind005");
  Settle();
  EXPECT_TRUE(cell(6)->IsEmpty() && cell(3)->IsEmpty());
  EXPECT_FALSE(thrown || stood);
}

TEST_F(Fight, ThePointerPicksADieUpAndClicksACellEvenThroughItsItemsButOnlyWithTheLeftButton) {
  const Ref<Die> die = DieShowing("PlainDew");
  const Ref<CellItem> item = Give(cell(2), {Ember}).First();
  // The callback holds its own reference to the list, so the list lives as long as the callback
  // does.
  const auto clicked = New<SharedList<int>>();
  board->SetCellCallback(Unowned([clicked](Ref<Cell> target) { clicked->Add(target->index); }));

  Click(die->actor->defaultAnchor, MouseButton::Right);
  EXPECT_FALSE(lineup->heldActor);
  Click(die->actor->defaultAnchor);
  EXPECT_TRUE(lineup->heldActor == die->actor);
  Click(cell(5));
  // A click on an item counts for the cell beneath it, which adds 2 after the 5. The right click
  // on cell 3 adds nothing.
  Click(item->view);
  Click(cell(3), MouseButton::Right);
  EXPECT_THAT(*clicked, ElementsAre(5, 2));
}

}  // namespace
}  // namespace pebblor
