/*
 * Drives the speaker bar of a fight's HUD in two ways: by raising the dialogue manager's page and
 * end events directly, or by queueing speeches and sending input as a player would. The fixture
 * starts a fight and takes the bar from its HUD. Results are read from animator flags, labels, the
 * alpha of the speech groups and whether the portrait is in sight. A speech whose pages are raised
 * by hand must be prepared first, whereas a queued one is handed over as it is.
 */
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/dialogue/speech_request.h"
#include "runlogic/presentation/props/run_event_animator.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/message_placement.h"
#include "runlogic/ui/screens/scene_adapters/counter_panels.h"
#include "support/lesson_layout.h"
#include "support/run_fixture.h"

namespace pebblor {
namespace {

class SpeakerBar : public RunScene {
 protected:
  void SetUp() override {
    StartFight({{}, {}, {}});
    bar = hud->runEventAnimator;
  }

  // These requests bypass the queue, so the pages that the tests raise have to be filled in here.
  static Ref<SpeechRequest> Prepared(std::string markup) {
    const auto request = New<SpeechRequest>(std::move(markup));
    request->Prepare();
    return request;
  }

  bool OnTheLeft() const { return bar->animator->GetBool(RunEventAnimator::kSpeakerSideFlag); }

  Ref<RunEventAnimator> bar;
};

TEST_F(SpeakerBar, TheSpeakersSideFollowsEachPageAndTheEndOfTheSpeechClearsIt) {
  const auto profile = New<CharacterProfile>();
  profile->key = profile->title = "Tester";
  CharacterTable::profiles.Add(profile->key, profile);
  // The die speaks from the left and the character registered above from the right, so changing
  // between their pages flips the flag.
  const auto left = Prepared("A(DieKind005)|A: Hi");
  const auto right = Prepared("A(Tester)|A: Hello");
  const auto dialogue = DialogueManager::Instance();

  dialogue->speakerPage.Raise(left->pages[0]);
  EXPECT_TRUE(OnTheLeft());
  dialogue->speakerPage.Raise(right->pages[0]);
  EXPECT_FALSE(OnTheLeft());
  EXPECT_EQ(bar->speakerPanel->nameLabel->GetText(), "Tester");
  // Returns to the left first, so that the end of the speech has a flag to clear.
  dialogue->speakerPage.Raise(left->pages[0]);
  EXPECT_TRUE(OnTheLeft());
  dialogue->speechEnded.Raise(left);
  EXPECT_FALSE(OnTheLeft());
  EXPECT_EQ(bar->speakerPanel->nameLabel->GetText(), "");
}

TEST_F(SpeakerBar, ThePortraitGoesOutOfSightWhenTheSpeechEndsWhereverTheSpeechStood) {
  const auto dialogue = DialogueManager::Instance();
  const auto placement = dialogue->left.group->GetComponent<MessagePlacement>();
  ASSERT_TRUE(placement && placement->companion);
  const auto portrait = bar->speakerPanel->GetTransform().As<RectTransform>();
  const auto speech = Prepared("A(DieKind005)|A: Hi");
  // Every place of the speech: the usual one at the lower left, and those that the speech moves to when it would
  // hide what the screen shows, the right of the screen among them.
  const auto speechPlaces = placement->places;
  const auto portraitPlaces = placement->companionPlaces;
  for (int at = 0; at < speechPlaces.Count(); ++at) {
    // With a single place in each list the placement has no other choice. The two lists belong
    // together by index, so both must be cut to the same entry.
    placement->places = {speechPlaces[at]};
    placement->companionPlaces = {portraitPlaces[at]};
    placement->PlaceAgain();
    dialogue->speakerPage.Raise(speech->pages[0]);
    RunSeconds(1);
    // The narrow speeches, of a set height, in the lower right corner and at the left of a fight's board have no
    // room beside them, and name their speaker themselves; the short one at the top left, as tall as its words, has
    // its speaker beside it, as at the usual places.
    const Vec2 size = speechPlaces[at].size;
    // A width of 0 or less counts as room at once. A positive width needs the left anchor and a
    // height of 0 or less, so a narrow speech with a set height has no room wherever it stands.
    const bool roomBeside = size.x <= 0 || (speechPlaces[at].anchor.x == 0 && size.y <= 0);
    EXPECT_EQ(IsInSight(portrait), roomBeside) << "place " << at << ": the speaker shows beside the speech";
    dialogue->speechEnded.Raise(speech);
    RunSeconds(1);
    EXPECT_FALSE(IsInSight(portrait)) << "place " << at << ": the portrait stays after the speech";
  }
}

TEST_F(SpeakerBar, AHeldSpeechCutShortByOneThatCannotBeSpokenLeavesNoPanelBehind) {
  const auto dialogue = DialogueManager::Instance();
  const auto greeting = New<SpeechRequest>("A(DieKind005)|A: Would you mind?");
  greeting->hold = true;
  bool held = false;
  greeting->plainCallback = Unowned([&held] { held = true; });
  dialogue->Enqueue(greeting);
  // Presses Submit until the held speech calls back. The 600 rounds of 0.05 seconds give it 30
  // seconds, after which the assertion fails instead of the test hanging.
  for (int frame = 0; frame < 600 && !held; ++frame) {
    dialogue->OnInput(InputActionId::Submit, {}, true, 0);
    RunSeconds(0.05f);
  }
  ASSERT_TRUE(held);
  // The sum covers both sides, so it does not matter which group holds the line.
  ASSERT_GT(dialogue->left.group->GetAlpha() + dialogue->right.group->GetAlpha(), 0) << "the held line stays up";

  dialogue->RequestNext();
  // This speech names no speaker and cannot take the held one's place, so the old panel must be
  // closed without a successor.
  dialogue->Enqueue(New<SpeechRequest>("no speaker here"));
  RunSeconds(1);
  EXPECT_EQ(dialogue->left.group->GetAlpha(), 0);
  EXPECT_EQ(dialogue->right.group->GetAlpha(), 0);
  EXPECT_FALSE(dialogue->IsBusy());
}

TEST_F(SpeakerBar, AClickThatBeganBeforeTheSpeechDoesNotTakeItAwayButAClickOnItDoes) {
  const auto dialogue = DialogueManager::Instance();
  // The button is held down, as on a hold button whose use brings the speech, and comes up once it is all shown.
  dialogue->OnInput(InputActionId::Click, {}, true, 0);
  dialogue->Enqueue(New<SpeechRequest>("A(DieKind005)|A: Well held."));
  RunSeconds(3);
  ASSERT_TRUE(dialogue->IsBusy());
  // Ends the press that began before the speech was queued, so it must not count as a click on the
  // speech.
  dialogue->OnInput(InputActionId::Click, {}, false, 0);
  RunSeconds(1);
  EXPECT_TRUE(dialogue->IsBusy()) << "the release of an earlier press ended the speech";

  // Now the press and the release both fall within the speech, which makes a click that may end
  // it.
  dialogue->OnInput(InputActionId::Click, {}, true, 0);
  dialogue->OnInput(InputActionId::Click, {}, false, 0);
  RunSeconds(1);
  EXPECT_FALSE(dialogue->IsBusy());
}

TEST_F(SpeakerBar, ADialogueSpeakerWithoutArtIsShownInTheFallbackFrame) {
  // The speaker is entered in the dialogue table without a portrait, so the panel knows a title
  // but has no picture to show.
  const auto stranger = New<DialogueDefinition>();
  stranger->id = stranger->name = "Stranger";
  stranger->title = "A stranger";
  DialogueTable::dialogues.Add(stranger->id, stranger);
  const Ref<SpeakerPortraitPanel> panel = bar->speakerPanel;

  panel->Show("Stranger");
  EXPECT_FALSE(panel->portrait->IsEnabled());
  EXPECT_FALSE(panel->defaultFrame->IsEnabled());
  EXPECT_TRUE(panel->fallbackFrame->IsEnabled());

  // Shows a speaker with art on the same panel, to prove that the fallback frame is taken away
  // again.
  panel->Show("DieKind005");
  EXPECT_TRUE(panel->portrait->IsEnabled());
  EXPECT_FALSE(panel->fallbackFrame->IsEnabled());
}

TEST_F(SpeakerBar, TheCounterSwitchesBetweenCoinsAndPointsAndSaysWhichItShows) {
  // Two toggles lead back to the view the bar started with, so that view is the one reported as
  // true.
  EXPECT_FALSE(bar->ToggleCurrencyView());
  EXPECT_TRUE(bar->ToggleCurrencyView());
}

TEST_F(SpeakerBar, ABarThatStartsWithoutADialogueManagerMakesNone) {
  Destroy(DialogueManager::Instance()->GetGameObject());
  // The destruction takes effect within a frame, and the stored instance is cleared after it, so
  // that Init meets a scene with no manager.
  RunFrame();
  DialogueManager::ClearInstance();
  bar->Init();
  // Searches the scene instead of asking for Instance(), which could itself create the manager
  // that must not be there.
  EXPECT_FALSE(FindObjectOfType<DialogueManager>());
}

TEST_F(SpeakerBar, SpentUpgradePointsShowAgainstTheCostWhileANewCostOnlyRelabels) {
  const auto run = RunManager::Instance();
  const Ref<UpgradePointsProp> points = bar->upgradePanel;
  // Clears a trigger that the start of the fight may have left set, so that only the events below
  // can set it.
  points->animator->ResetTrigger(UpgradePointsProp::kSpendTrigger);
  run->upgradeCostChanged.Raise(9);
  EXPECT_EQ(points->ratioLabel->label->GetText(), fmt::format("{} · next 9", run->upgradePoints));
  EXPECT_FALSE(points->animator->GetBool(UpgradePointsProp::kSpendTrigger));
  // The 2 points spent take the first place in the label, and the cost is asked from the run
  // again, so the 9 raised above is not kept.
  run->upgradePointsSpent.Raise(2);
  EXPECT_EQ(points->ratioLabel->label->GetText(), fmt::format("2 · next {}", run->GetUpgradeCost()));
  EXPECT_TRUE(points->animator->GetBool(UpgradePointsProp::kSpendTrigger));
}

}  // namespace
}  // namespace pebblor
