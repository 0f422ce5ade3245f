/*
 * Drives the tutorial fight's guide in two ways: by raising the encounter's events and by playing
 * named sequences. The fixture builds a guide with an overlay and three boards of its own, then
 * stands in for the player by closing messages and removing markers. The guide's phase carries
 * over from one step to the next, so the long first test depends on the order in which it raises
 * its events. Results are read from the phase, the current board, the overlay's panels and the
 * markers in the scene.
 */
#include "runlogic/tutorial/encounter_tutorial.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "runlogic/board/board_variant.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/props/counter_prop.h"
#include "runlogic/rules/tutorial/tinted_die_actor.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/tutorial/tutorial_keys.h"
#include "runlogic/ui/framework/tutorial_overlays.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/board/die_placement_screen.h"
#include "scenes/board/board_prefabs.h"
#include "scenes/tutorial/tutorial_prefabs.h"
#include "support/fight.h"

namespace pebblor {
namespace {

namespace keys = fight_tutorial_keys;

// Only the id is filled in, which is what the tests tell one challenge from another by.
Ref<ChallengeDefinition> Challenge(std::string_view id) {
  const auto challenge = New<ChallengeDefinition>();
  challenge->id = id;
  return challenge;
}

/// The tutorial fight's guide over a fight of the real game, with the player of its lessons at hand.
class FightTutorial : public Fight {
 protected:
  void SetUp() override {
    Fight::SetUp();
    BuildTutorialCanvas(nullptr);
    // As in the tutorial fight's scene, whose dice have tinted bodies.
    GameManager::Instance()->presentationMode = true;
    first = Join("DieKind163");
    // Gives the party an index 1, which the second-die test reads.
    Join("DieKind163");
    const auto highlight = GameObject::Create("End turn")->AddComponent<HighlightEffect>();
    highlight->attentionAnimator = highlight->GetGameObject()->AddComponent<Animator>();
    highlight->attentionParticles = highlight->GetGameObject()->AddComponent<ParticleSystem>();

    tutorial = GameObject::Create("Fight tutorial")->AddComponent<EncounterTutorial>();
    tutorial->overlay = BuildEncounterTutorialOverlay(Canvas::CreateOnScreen("Fight messages"));
    tutorial->firstBoard = BuildBoardVariant();
    tutorial->secondBoard = BuildBoardVariant();
    tutorial->thirdBoard = BuildBoardVariant();
    // Leaves the first board as the one switched on, so that a later switch to the second shows in
    // its active flag.
    for (Ref<BoardVariant> later : {tutorial->secondBoard, tutorial->thirdBoard})
      later->GetGameObject()->SetActive(false);
    tutorial->placementScreen = GameObject::Create("Placement")->AddComponent<DiePlacementScreen>();
    tutorial->placementScreen->lineup = lineup;
    // Only its board and its held die matter here.
    tutorial->placementScreen->SetEnabled(false);
    RunFrames(2);
  }

  /// Plays like a player who does whatever the guide asks: every message is read and every marked thing used.
  template <class Condition>
  [[nodiscard]] bool FollowUntil(Condition condition, float limitSeconds = 30) {
    // Each poll clears markers and messages before it asks the condition, so a marker is already
    // gone when the condition looks for one. Tests that want to see a marker or a message wait
    // with RunUntil instead.
    return RunUntil(
        [&] {
          for (const auto& marker : FindObjectsOfType<WorldMarker>()) marker->Remove();
          for (int number = 1; number <= EncounterTutorialOverlay::kPanelCount; ++number) {
            const auto panel = tutorial->overlay->Panel(number);
            // A panel that is not listening yet is left alone and gets closed on a later poll.
            if (panel->IsListening()) panel->Close();
          }
          return condition();
        },
        limitSeconds);
  }

  void FollowFor(float seconds) {
    const float end = Time::UnscaledNow() + seconds;
    // The limit is a second longer than the wait, so the clock in the condition ends it and not
    // the timeout; the result therefore tells nothing.
    static_cast<void>(FollowUntil([end] { return Time::UnscaledNow() >= end; }, seconds + 1));
  }

  void Play(std::string_view sequence, bool afterEncounter) {
    // Cleared before the call, since a sequence may call back at once and its result must not be
    // overwritten. The flag takes the value passed, so a callback with false leaves it false.
    done = false;
    tutorial->PlaySequence(std::string(sequence), Unowned([this](bool result) { done = result; }), afterEncounter);
  }

  Ref<EncounterTutorial> tutorial;
  Ref<Die> first;
  bool done = false;
};

TEST_F(FightTutorial, TheFightsAdvanceThePhaseToSevenAndSwitchTheBoardTwice) {
  Play(keys::kOpening, false);
  // Waits without following, because FollowUntil would close panel 21 and remove the marker before
  // they could be checked.
  ASSERT_TRUE(RunUntil([this] { return tutorial->overlay->Panel(21)->IsListening(); }, 5));
  tutorial->overlay->Panel(21)->Close();
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindObjectOfType<WorldMarker>()); }, 5));
  EXPECT_EQ(tutorial->phase, 1);
  EXPECT_TRUE(first->actor.As<TintedDieActor>()->bodyCollider->IsEnabled())
      << "The marker asks for a click on the first die, which must be back in sight";
  ASSERT_TRUE(FollowUntil([this] { return done; }));

  encounter->selectionMade.Raise(Challenge(keys::kChallengeV1));
  ASSERT_TRUE(FollowUntil([this] { return tutorial->phase == 2; }));
  // The phase is checked with no frame run in between, so the step from 2 to 3 has to happen
  // inside the event itself.
  encounter->encounterFinished.Raise(nullptr);
  EXPECT_EQ(tutorial->phase, 3);

  // The same sequence name as at the start, now played as after an encounter: this time it brings
  // in the second board.
  Play(keys::kOpening, true);
  ASSERT_TRUE(RunUntil([this] { return done; }, 5));
  EXPECT_EQ(tutorial->currentBoard, tutorial->secondBoard);
  EXPECT_TRUE(tutorial->secondBoard->GetGameObject()->ActiveSelf());

  encounter->diePanelRequest.Raise(Challenge(keys::kChallengeV9), false);
  EXPECT_EQ(tutorial->phase, 4);
  encounter->diePanelRequest.Raise(Challenge(keys::kChallengeV8), false);
  EXPECT_EQ(tutorial->phase, 5);
  encounter->selectionMade.Raise(Challenge(keys::kChallengeV5));
  // Unlike the two panel requests above, this selection reaches its phase only after its messages
  // and markers have been dealt with.
  ASSERT_TRUE(FollowUntil([this] { return tutorial->phase == 6; }));

  Play(keys::kThirdBoard, false);
  ASSERT_TRUE(RunUntil([this] { return done; }, 5));
  EXPECT_EQ(tutorial->currentBoard, tutorial->secondBoard) << "Before its encounter the sequence does nothing";
  Play(keys::kThirdBoard, true);
  ASSERT_TRUE(RunUntil([this] { return done; }, 5));
  EXPECT_EQ(tutorial->currentBoard, tutorial->thirdBoard);

  encounter->encounterFinished.Raise(nullptr);
  EXPECT_EQ(tutorial->phase, 7);
}

TEST_F(FightTutorial, TheCountersOfTheLessonDiceMatterOnlyInTheirPhase) {
  // With the guide in the given phase and told the given count, whether a marker should come out.
  struct Case {
    int phase;
    int count;
    bool points;
  };
  tutorial->skipPartyMarkers = true;
  Join("DieKind163");
  // In phase 4 the counts 1 and 3 bring a marker and 2 does not; in phase 3 even a count of 1
  // brings none. The phase is set directly, so the cases need no events and may go backwards.
  for (const Case& c : {Case{4, 1, true}, Case{4, 2, false}, Case{3, 1, false}, Case{4, 3, true}}) {
    SCOPED_TRACE(testing::Message() << c.phase << " " << c.count);
    tutorial->phase = c.phase;
    tutorial->NotifyCountA(c.count);
    RunFrames(3);
    EXPECT_EQ(static_cast<bool>(FindObjectOfType<WorldMarker>()), c.points);
    // Takes the marker away before the next case. Left out, the marker of phase 4, count 1 would
    // still be found at count 2, where none is expected.
    FollowFor(2);
  }
}

TEST_F(FightTutorial, OverlappingLessonsShowOneMessageAtATimeAndNoneAgainOnceRead) {
  // The second fight opens with the goals' message, and its shove goal asks for the same message and one more.
  const auto record = New<EncounterRecord>();
  record->definition = New<EncounterDefinition>();
  record->definition->id = keys::kWelcomeEncounter;
  encounter->encounterStarted.Raise(record);
  // Raised straight after the start, with no frame between, so that both lessons are under way
  // together.
  encounter->selectionMade.Raise(Challenge(keys::kChallengeV6));
  List<int> shown;
  int mostAtOnce = 0;
  const float end = Time::UnscaledNow() + 5;
  while (Time::UnscaledNow() < end) {
    List<Ref<TutorialMessagePanel>> onShow;
    for (int number = 1; number <= EncounterTutorialOverlay::kPanelCount; ++number) {
      const auto panel = tutorial->overlay->Panel(number);
      if (!panel->IsListening()) continue;
      onShow.Add(panel);
      // Adds a number only when it differs from the last one, so a message still up in the next
      // round counts once. One that returned after another would show, as in 17, 22, 17.
      if (shown.IsEmpty() || shown.Last() != number) shown.Add(number);
    }
    mostAtOnce = std::max(mostAtOnce, onShow.Count());
    // A player reads a message for a moment before putting it away.
    RunSeconds(0.8f);
    for (const auto& panel : onShow) panel->Close();
  }
  EXPECT_EQ(mostAtOnce, 1);
  // Both lessons ask for 17, yet it appears once, followed by the 22 that only the shove goal
  // adds.
  EXPECT_EQ(shown, (List<int>{17, 22}));
}

TEST_F(FightTutorial, TheSecondDieGlowsAsItIsArmedThoughACellMarkedBeforeStillWaits) {
  // The first-stone lesson leaves its cell's marker out when it ends, and the player has not used it yet.
  encounter->selectionMade.Raise(Challenge(keys::kChallengeV4));
  // Tells whether the marker now in charge points at the die's body; with no marker out the answer
  // is false.
  const auto marks = [](Ref<Die> die) {
    const Ref<WorldMarker> marker = GameManager::Instance()->tutorialTarget;
    return marker && marker->Marks(die->actor->GetGameObject());
  };
  ASSERT_TRUE(RunUntil([&] { return marks(first); }, 5));
  GameManager::Instance()->tutorialTarget->Remove();
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(GameManager::Instance()->tutorialTarget); }, 5));
  // Played while the cell's marker is still out, which is the situation under test; following the
  // guide here would remove it.
  Play(keys::kArmSecondDie, false);
  ASSERT_TRUE(RunUntil([this] { return done; }, 5));
  RunFrames(2);
  const auto second = DiceInventory::Instance()->party[1]->actor.As<TintedDieActor>();
  // The cast gives null for an actor of another type, so this comes before the hint is read.
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->IsHintVisible()) << "the cell's marker from before keeps the armed die's glow away";
}

TEST_F(FightTutorial, ASequenceWithoutACallbackStillGivesTheInteractionBack) {
  // The null callback must not keep the guide from finishing and enabling interaction again.
  tutorial->PlaySequence(std::string(keys::kQuietA), nullptr, false);
  RunFrames(2);
  EXPECT_TRUE(GameManager::Instance()->interactionEnabled);
  // An unknown name still calls back, and with true, so a script waiting on the sequence can go
  // on.
  Play("NoSuchSequence", true);
  RunFrames(2);
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace pebblor
