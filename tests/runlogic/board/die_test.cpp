/*
 * Checks dice within a running fight: how they are made, how their faces change and are matched,
 * how gear and a rolling character respond to throws, what a save keeps, and how speech bubbles
 * show. Tests on the Fight fixture share its board, action queue and turn. They typically prepare
 * a die, throw it or queue an action, let the queue settle, then read the items in the cells or
 * the recorded actions. Bubble tests advance frames and seconds instead, and the crest test reads
 * model vertices without the fixture.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/actor/battle_character.h"
#include "runlogic/board/actor/renderer_group.h"
#include "runlogic/board/die/die_factory.h"
#include "runlogic/board/die/strike_die.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/rules/ability.h"
#include "runlogic/rules/die_attachment.h"
#include "runlogic/rules/gear.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/save_record.h"
#include "runlogic/ui/screens/dice/speech_bubble.h"
#include "scenes/board/die_look.h"
#include "scenes/board/pebble_model.h"
#include "scenes/theme.h"
#include "support/fight.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An unmatched name still yields a reference for which Exists() holds, yet the reference tests
// false. Callers have to test the reference itself to learn whether a die was made.
TEST_F(Fight, TheFactoryMakesAKindOnlyForItsExactName) {
  const auto definition = New<DieDefinition>();
  definition->name = "DieKind008";
  const Ref<Die> known = DieFactory::Create(definition);
  ASSERT_TRUE(known);
  EXPECT_EQ(known->Name(), "DieKind008");
  definition->name = "diekind008";
  const Ref<Die> unknown = DieFactory::Create(definition);
  EXPECT_TRUE(unknown.Exists() && !unknown);
}

// The two rows repeat around the die, so odd faces start as PlainEmber and even ones as PlainDew.
// SetFacesTo changes face 1 for good, while ReplaceFaces swaps the row on faces 2, 4 and 6 until
// the turn ends.
TEST_F(Fight, PassingFaceChangesEndWithTheTurnAndLastingOnesStay) {
  const Ref<Die> die = DieWithFaces({"PlainEmber", "PlainDew"});
  die->SetFacesTo({1}, Face("PlainSpark"));
  die->ReplaceFaces(Face("PlainDew"), Face("PlainMoss"));
  die->MarkFaceReplaced();
  EXPECT_THAT(die->FacesShowing(Face("PlainMoss")), ElementsAre(2, 4, 6));
  // Controllers count from 0 and faces from 1, so index 1 holds the picture of face 2.
  EXPECT_EQ(die->actor->faceQuads->controllers[1]->GetFaceTexture()->name, "moss");
  Throw(die, cell(0), 2);
  EXPECT_THAT(Items(cell(0)), ElementsAre(Moss));

  EndTurn();
  EXPECT_THAT(die->FacesShowing(Face("PlainDew")), ElementsAre(2, 4, 6));
  Throw(die, cell(0), 1);
  EXPECT_THAT(Items(cell(0)), ElementsAre(Spark));
}

// Both rows carry the same ability key, so comparing keys would match faces 1, 3 and 5. Finding
// and replacing have to compare rows, which leaves those faces untouched here.
TEST_F(Fight, FacesAreMatchedByTheirRowNotByTheAbilityTheyShare) {
  const Ref<DieFace> rumble = DieFaceTable::faces.Find("battle-face-1");
  ASSERT_TRUE(rumble);
  ASSERT_EQ(rumble->abilityKey, Face("PlainEmber")->abilityKey);
  const Ref<Die> die = DieWithFaces({"PlainEmber", "PlainDew"});

  EXPECT_THAT(die->FacesShowing(rumble), IsEmpty());
  die->ReplaceFaces(rumble, Face("PlainMoss"));
  EXPECT_THAT(die->FacesShowing(Face("PlainEmber")), ElementsAre(1, 3, 5));
  EXPECT_THAT(die->FacesWithAbilityRow(rumble, true), IsEmpty());
}

// Face 1 gives an error and no item, yet the queue goes on: the other die's Spark lands in cell 1,
// and the first die's next roll, set to face 2, puts Dew in cell 0.
TEST_F(Fight, AFaceWithoutAnAbilityIsReportedAndLeavesTheOthersInPlace) {
  ExpectError("no ability");
  const Ref<Die> die = DieWithFaces({"PlainEmber", "PlainDew", "PlainMoss"});
  die->SetFace(Face("Unknown"), 1);
  Throw(die, cell(0), 1);
  Throw(DieShowing("PlainSpark"), cell(1));
  NextFaces({2});
  die->QueueRoll(nullptr);
  Settle();
  EXPECT_EQ(ItemMap(), "D S . . / . . . .");
}

/// Takes an interest in every effect, and counts them.
class NosyGear : public Gear {
 public:
  bool Accepts(Ref<GameAction> action) override { return action.Is<EffectAction>(); }
  FloatCoroutine React(Ref<GameAction> action) override {
    effectsSeen += Accepts(action);
    co_return;
  }
  void OnBreaking() override { broken = true; }

  int effectsSeen = 0;
  bool broken = false;
};

Ref<NosyGear> AttachNosyGear(Ref<Die> die) {
  const Ref<NosyGear> gear = GameObject::Create("Gear")->AddComponent<NosyGear>();
  gear->definition = New<GearDefinition>();
  gear->AttachTo(die, true);
  return gear;
}

// Stand puts the watcher in cell 0 without firing its face, so the Dew in cell 1 is the one effect
// to count. An Ember in cell 0 would mean that the watcher had repeated the other die's action.
TEST_F(Fight, GearSeesOtherDicesActionsWithoutItsDieRepeatingThemAndNewGearBreaksIt) {
  const Ref<Die> watcher = Stand(DieShowing("PlainEmber"), cell(0));
  const Ref<NosyGear> gear = AttachNosyGear(watcher);
  Throw(DieShowing("PlainDew"), cell(1));
  EXPECT_EQ(gear->effectsSeen, 1);
  EXPECT_EQ(ItemMap(), ". D . . / . . . .");

  // A die holds one gear: attaching a second calls OnBreaking on the first and takes its place.
  const Ref<NosyGear> next = AttachNosyGear(watcher);
  EXPECT_TRUE(gear->broken);
  EXPECT_TRUE(watcher->gear == next);
}

TEST_F(Fight, SealsAndLevelSurviveASaveAndDamagedSealsAreDropped) {
  const Ref<Die> die = DieShowing("PlainEmber");
  const auto upgrade = New<DieUpgradeDefinition>();
  upgrade->number = 1;
  upgrade->faces = List<Ref<DieFace>>::Filled(kFaceCount, Face("PlainSpark"));
  die->definition->upgrades = {upgrade};
  // With one upgrade on offer the random pick is certain: the level becomes 1 and nothing is left
  // to upgrade to.
  die->UpgradeRandomly();
  // A six-sided die has no face 9, so loading drops it and keeps 5 and 2 in their order. Face 1
  // stays unsealed, which lets the throw at the end fire.
  die->sealedFaces = {5, 2, 9};
  Equip(die, "OnceValue");
  EXPECT_FALSE(die->CanBeUpgraded());
  // As the save file holds it.
  Ref<SaveRecord> stored;
  Archive::FromJson(Json::Parse(Archive::ToJson(die->ToSaveRecord()).Dump()), stored);

  const Ref<Die> loaded = DieShowing("PlainEmber");
  loaded->definition = die->definition;
  // With true the saved level is left out and stays 0; the same record loaded with false brings it
  // to 1.
  loaded->LoadSaveRecord(stored, true);
  EXPECT_EQ(loaded->level, 0);
  loaded->LoadSaveRecord(stored, false);
  EXPECT_EQ(loaded->level, 1);
  EXPECT_THAT(loaded->sealedFaces, ElementsAre(5, 2));
  ASSERT_TRUE(loaded->gear);
  EXPECT_EQ(loaded->gear->definition, die->gear->definition);
  Throw(loaded, cell(0), 1);
  EXPECT_THAT(Items(cell(0)), ElementsAre(Spark));
}

// Sending a strike die back frees its cell and destroys the die, so the reference tests false
// afterwards, and the action itself ends as cancelled.
TEST_F(Fight, AStrikeDieLeavesForGoodWhenItIsSentBack) {
  const Ref<Die> foe = Stand(JoinAs<StrikeDie>(), cell(2));
  foe->QueueDieValue(nullptr);
  Settle();
  EXPECT_TRUE(Actions<DieValueAction>().First()->Cancelled());
  EXPECT_TRUE(cell(2)->IsEmpty());
  EXPECT_FALSE(foe);
}

/// Keeps the events that its own actions hand it.
class ListeningStrikeDie final : public StrikeDie {
 public:
  // The sign records the flag: 7 with true is kept as 7, with false as -7, so one number checks
  // both arguments.
  void OnActorEvent(bool flag, int value) override { heard.Add(flag ? value : -value); }
  List<int> heard;
};

TEST_F(Fight, AStrikeDieWithItsFlagSetHandsTheValueToItsOwnHookAndStays) {
  const Ref<ListeningStrikeDie> foe = JoinAs<ListeningStrikeDie>();
  Stand(foe, cell(2));
  foe->Act(nullptr, true, 7);
  Settle();
  EXPECT_THAT(foe->heard, testing::ElementsAre(7));
  EXPECT_EQ(PlaceOf(foe), 2);
}

TEST_F(Fight, ABubbleShowsALineAndGoes) {
  const Ref<Die> die = DieShowing("PlainEmber");
  EXPECT_FALSE(die->Say("unwritten"));
  die->SayText("Hello!");
  die->SayText2("Hello!");
  RunFrames(2);
  EXPECT_EQ(FindObjectsOfType<SpeechBubble>().Count(), 1);
  RunSeconds(3);
  EXPECT_EQ(FindObjectsOfType<SpeechBubble>().Count(), 0);
}

TEST_F(Fight, ADieThatJoinsInPlaySaysSoFromTheTrayButARestoredOneDoesNot) {
  const auto bubbles = [] {
    RunFrames(2);
    return FindObjectsOfType<SpeechBubble>().Map([](Ref<SpeechBubble> bubble) { return bubble->label->GetText(); });
  };
  // Three seconds let a bubble that is already up run out, so the lists below hold just what the
  // joins add.
  RunSeconds(3);
  ASSERT_TRUE(DiceInventory::Instance()->AddDieByName("DieKind034"));
  EXPECT_THAT(bubbles(), testing::ElementsAre("Scout joins you!"));
  RunSeconds(3);
  ASSERT_TRUE(DiceInventory::Instance()->AddDieByName("DieKind052", {.restored = true}));
  EXPECT_THAT(bubbles(), testing::IsEmpty());
}

// The bubbles of a party that joined at once lay on top of each other, over the board.
TEST_F(Fight, TheBubblesOfDiceThatJoinTogetherStandApart) {
  RunSeconds(3);
  for (const std::string_view name : {"DieKind034", "DieKind052", "DieKind065"}) {
    ASSERT_TRUE(DiceInventory::Instance()->AddDieByName(name));
  }
  RunSeconds(0.5f);
  const List<Rect> plates = FindObjectsOfType<SpeechBubble>().Map([](Ref<SpeechBubble> bubble) {
    const auto plate = bubble->label->GetTransform()->Parent().As<RectTransform>();
    const Rect rect = plate->GetRect();
    const Vec2 corner = plate->LocalToScreen(rect.Min());
    const Vec2 opposite = plate->LocalToScreen(rect.Max());
    // Converting to screen space may swap which corner is the smaller, so the two are sorted
    // before they make a rectangle.
    return Rect::FromMinMax(glm::min(corner, opposite), glm::max(corner, opposite));
  });
  // Without this count the loops would pass with no bubbles at all. Three plates give the pairs
  // 0-1, 0-2 and 1-2.
  ASSERT_EQ(plates.Count(), 3);
  for (int i = 0; i < plates.Count(); ++i) {
    for (int j = i + 1; j < plates.Count(); ++j) EXPECT_FALSE(plates[i].Overlaps(plates[j])) << i << " and " << j;
  }
}

TEST_F(Fight, ABubbleIsDrawnOverTheInterfaceAboveItsDie) {
  // In the world, the challenge cards over the board's far row hid a bubble.
  constexpr float kNear = 120;
  const Ref<Die> die = DieShowing("PlainEmber");
  Stand(die, cell(1));
  die->SayText("Sprout!");
  RunSeconds(0.5f);
  const Ref<SpeechBubble> bubble = FindObjectOfType<SpeechBubble>();
  ASSERT_TRUE(bubble);
  const Ref<Canvas> layer = Canvas::RootOf(bubble->label->GetTransform());
  ASSERT_TRUE(layer->IsScreenSpace());
  for (const Ref<Canvas>& each : FindObjectsOfType<Canvas>()) {
    // Canvases above the HUD order may lie over a bubble and are left out. The bubble's own layer
    // has to be above that order too, or it would be compared with itself here and fail.
    if (each->IsScreenSpace() && each->SortingOrder() <= theme::kHudOrder) {
      EXPECT_GT(layer->SortingOrder(), each->SortingOrder()) << each->Name();
    }
  }
  const Vec2 anchor(Camera::Main()->WorldToScreenPoint(die->actor->speechAnchor->Position()));
  EXPECT_LT(glm::length(ScreenPointOf(bubble->label->GetTransform()) - anchor), kNear);
  bubble->Dismiss();
  RunFrames(2);
  EXPECT_FALSE(layer) << "the layer outlives its bubble";
}

// The board is seen from the front and above, so a crest that reaches far behind its die is drawn over the cell
// behind, where it reads as another die's.
TEST(DieLooks, EveryCrestStaysOverItsOwnDie) {
  constexpr float kBackFace = 0.5f;
  constexpr float kFurthestBehind = kBackFace + 0.2f;
  // The range runs from the value after None up to Halo, so a crest added beyond Halo is tested
  // only if this bound moves with it.
  for (int each = static_cast<int>(Crest::None) + 1; each <= static_cast<int>(Crest::Halo); ++each) {
    float behind = 0;
    for (const MeshVertex& vertex : ModelCrest(static_cast<Crest>(each))->Vertices()) {
      behind = std::max(behind, vertex.position.z);
    }
    EXPECT_LE(behind, kFurthestBehind) << "crest " << each;
  }
}

TEST_F(Fight, ACharacterRollsAfterEachThrowButNotAfterFurtherRolls) {
  const auto character = GameObject::Create("Character")->AddComponent<BattleCharacterC>();
  FitPebbleModel(character);
  CharacterFaceDisplayData faces;
  faces.faces = List<Ref<DieFace>>::Filled(kFaceCount, Face("PlainMoss"));
  character->SetFaces(faces);
  character->Setup();
  // With this set, the one throw brings two CharacterActions. The roll queued after it brings
  // none, so the count stays at 2.
  character->rollTwice = true;
  ActionQueue::Instance()->RegisterReactor(character);

  const Ref<Die> die = DieShowing("PlainEmber");
  Throw(die, cell(0));
  die->QueueRoll(nullptr);
  Settle();
  EXPECT_EQ(Actions<CharacterAction>().Count(), 2);
  EXPECT_TRUE(character->characterRecord->face == Face("PlainMoss"));
}

TEST_F(Fight, GearForTheFirstThrowKeepsItsDieReadyAfterOthersHaveThrown) {
  const Ref<Die> plain = DieShowing("PlainDew");
  const Ref<Die> worn = DieShowing("PlainDew");
  Equip(worn, "OpeningThrowEffect");
  Throw(DieShowing("PlainDew"), cell(4));
  EXPECT_FALSE(plain->IsReadyPose());
  EXPECT_TRUE(worn->IsReadyPose()) << "the gear's traits count as well as being the first to throw";
}

TEST_F(Fight, AFaceSnapshotHoldsNoRowWhenTheTableLacksIt) {
  const Ref<Die> die = Stand(DieShowing("PlainDew"), cell(0));
  // The table is emptied once the die has its faces, so there is still a number to copy while the
  // search for its row finds nothing.
  DieFaceTable::faces.Clear();
  const auto snapshot = DieAttachmentFactory::Create(FaceSnapshotAttachment::kKey).As<FaceSnapshotAttachment>();
  snapshot->owner = die;
  RunFrames(1);
  EXPECT_EQ(snapshot->faceNumber, die->GetFaceNumber());
  EXPECT_FALSE(snapshot->faceRow);
}

}  // namespace
}  // namespace pebblor
