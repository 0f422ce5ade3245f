#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/framework/singleton.h"
#include "runlogic/run/hud_screen_id.h"

namespace pebblor {

class AnimatedProp;
class Board;
class Cell;
class BoardPointerController;
class ChallengeDefinition;
class CellLinkEvaluator;
class Die;
class DieInfoOverlay;
class DirectionHint;
class EncounterRecord;
class EntryEventView;
class HoverCaption;
class HudNavigator;
class RectTransform;
class RunMapNode;
class TextListAdapter;
class RunTutorialOverlay;
class ScriptCommand;
class StepLeftWatch;
class TutorialMessagePanel;
class Transform;
class WorldMarker;
struct MarkerPlacement;

/// Guides a new player through the first run. The run script asks it for named sequences; between them it follows
/// the fight, the map and the HUD, and starts a lesson when its moment has come. Once the profile records the tutorial
/// as done it only watches, and gives the one hint that follows the tutorial.
class RunTutorial final : public Singleton<RunTutorial> {
 public:
  /// The tutorial run's encounters, by the ids of their rows.
  static constexpr std::string_view kFirstEncounter = "lesson-first-steps";
  static constexpr std::string_view kSecondEncounter = "lesson-second-try";
  static constexpr std::string_view kUnhurriedEncounter = "lesson-no-hurry";
  static constexpr std::string_view kBoardObjectEncounter = "lesson-hollow";
  static constexpr std::string_view kDiceEncounter = "lesson-tricks";
  static constexpr std::string_view kSixthEncounter = "lesson-crossing";
  static constexpr std::string_view kPanelEncounter = "lesson-last-stretch";
  /// The challenges that the lessons follow, by the ids of their rows.
  static constexpr std::string_view kFirstChallenge = "lesson-gather-moss";
  static constexpr std::string_view kWinningChallenge = "lesson-light-the-beacon";
  static constexpr std::string_view kRowForwardChallenge = "lesson-ember-then-dew";
  static constexpr std::string_view kRowBackwardChallenge = "lesson-dew-then-ember";
  static constexpr std::string_view kAcrossChallenge = "lesson-dew-below";
  static constexpr std::string_view kDiagonalChallenge = "lesson-dew-aslant";
  static constexpr std::string_view kPairChallengeA = "lesson-cool-the-path";
  static constexpr std::string_view kPairChallengeB = "lesson-warm-the-path";
  static constexpr std::string_view kNinthChallenge = "lesson-hollow-dew";
  static constexpr std::string_view kTenthChallenge = "lesson-long-reach";
  /// The guide's words as a fight opens that follows a stop with no travel between, and that no stop of the map stands
  /// for: where the party stands.
  static constexpr std::string_view kSecondTryLine = "GuideSecondTryAtTheBeacon";
  static constexpr std::string_view kHollowLine = "GuideHollowByTheStall";
  static constexpr std::string_view kTricksLine = "GuideTricksAtTheHut";
  /// The tags of the run script's commands that the lessons follow.
  static constexpr std::string_view kShopCommand = "lesson-shop";
  static constexpr std::string_view kFirstMapCommand = "lesson-map";
  static constexpr std::string_view kRestrictCommand = "lesson-hold";
  static constexpr std::string_view kPanelCommand = "lesson-note";
  static constexpr std::string_view kSecondMapCommand = "lesson-map-again";
  /// The sequences that the run script plays.
  static constexpr std::string_view kOpeningSequence = "opening";
  static constexpr std::string_view kHomeSequence = "home";
  static constexpr std::string_view kLevelSequence = "level";
  static constexpr std::string_view kClosingSequence = "closing";
  static constexpr std::string_view kListSequence = "list";
  static constexpr std::string_view kCompletionSequence = "completion";

  /// Names of what set-up and the lessons find in the scene and the assets.
  static constexpr std::string_view kCanvasRootName = "Tutorial canvas";
  static constexpr std::string_view kOverlayPrefab = "RunTutorialOverlay";
  static constexpr std::string_view kGuidePrefab = "Guide";
  static constexpr std::string_view kEvaluatorPrefab = "CellLinks";
  static constexpr std::string_view kInfoCloseName = "Die info close";
  static constexpr std::string_view kInfoTabName = "Die info page";
  static constexpr std::string_view kGearConfirmName = "Gear confirm";
  static constexpr std::string_view kTravelName = "Travel";

  /// What the tutorial run grants whenever it runs out of coins.
  static constexpr int kRescueCoins = 16;
  static constexpr int kShopCoins = 16;

  void OnDestroy() override;

  /// Called at the start of every fresh run.
  void Setup();
  /// The tutorial run does not end for want of coins.
  void SubscribeOutOfCoins();
  /// Plays one of the script's sequences and then calls back with true.
  void PlaySequence(const std::string& id, Callback<void(bool)> completion);
  /// Marks the tutorial done and ends the run as won.
  void Skip();
  /// Takes every marker away and stops every coroutine.
  void Cleanup();
  void Subscribe();
  void Unsubscribe();

  int Stage() const { return stage; }
  /// A guided run that is continued goes on from the lesson that it had reached.
  void ResumeAtStage(int reached) { stage = reached; }
  bool IsFinished() const { return finished; }
  Ref<RunTutorialOverlay> Overlay() const { return overlay; }

  // What the game tells the tutorial.
  void OnEncounterRecordSet(Ref<EncounterRecord> record);
  void OnSelectionMade(Ref<ChallengeDefinition> challenge);
  void OnDefinitionEffectsApplied();
  void OnDieChosen(Ref<ChallengeDefinition> challenge);
  void OnEncounterFinished(Ref<ChallengeDefinition> result);
  void OnTurnStarted(int turn);
  void OnCommandExecuted(Ref<ScriptCommand> command);
  void OnScreenOpening(HudScreenId screen);
  void OnScreenChanged(HudScreenId screen);
  void OnViewEvent(HudScreenId panel);
  void OnObjectEventB(Ref<Object> request);
  void OnActionQueueIdle();
  void OnOutOfCoins();

  /// The guide's opening and closing words.
  void IntroLine1();
  void IntroGesture();
  void IntroLine2();
  void OutroLine();
  void MarkGuideDone() { guideDone = true; }
  /// Stops listening for the step left that the guide's words ask for; returns whether the player asked for it.
  bool StopWatchingStepLeft();
  void GuideTriggerB();

  static bool CompareEntrySortKey(const Ref<EntryEventView>& a, const Ref<EntryEventView>& b);

 private:
  void SetupOverlay();
  void FindBoard();
  bool IsProfileDone() const;
  void Begin(FloatCoroutine step);
  /// Starts a lesson that belongs to the fight on the board: it ends with the fight.
  void BeginInFight(FloatCoroutine step);
  /// Ends the fight's lessons, and takes away what they left waiting on the board.
  void EndFightLessons();
  Ref<TutorialMessagePanel> Panel(int number) const;
  Ref<WorldMarker> Point(const MarkerPlacement& placement) const;
  void TestRelicHint();

  FloatCoroutine SequenceRoutine(std::string id, Callback<void(bool)> completion);
  // The script's sequences and command lessons.
  FloatCoroutine OpeningSequence();
  FloatCoroutine HomeScreenPrompt();
  FloatCoroutine HomeScreenLesson();
  FloatCoroutine LevelLine();
  FloatCoroutine ClosingSequence();
  FloatCoroutine ListReveal();
  FloatCoroutine CompletionSequence();
  FloatCoroutine ShopLesson();
  FloatCoroutine FirstMapLesson();
  FloatCoroutine SecondMapLesson();
  FloatCoroutine CommandPanel();
  FloatCoroutine MapTravelMarker();
  /// Points at a stop of the map until it is chosen; a click on another stop meanwhile is answered in words.
  FloatCoroutine StopMarker(Ref<RunMapNode> node);
  /// Waits while another screen than the map is up, as when the player has glanced aside at the home screen.
  FloatCoroutine AwaitMapScreen();
  FloatCoroutine CloseInfoMarker();
  /// Yields while the home screen is up, with the hint at the way back.
  FloatCoroutine AwaitLeavingHome();
  /// The words of the HUD's counter of upgrade points, or none.
  Ref<HoverCaption> UpgradeCounterWords() const;
  /// Whether the player holds one of the upgrade screen's options down.
  static bool HoldsAnUpgrade();
  // The encounter lessons.
  FloatCoroutine FirstEncounterLesson();
  FloatCoroutine SecondEncounterPanels();
  FloatCoroutine LatePanel(int number);
  /// Shows the message once no other one is up. A message that the fight raises by itself, amid the player's play,
  /// waits for the throw of a die in hand, and lets the throws of one picked up under it by.
  FloatCoroutine PanelInTurn(int number, bool amidPlay = false);
  /// Makes the card whose goal is met the subject of the message that asks for its claim.
  void NameTheMetCard(Ref<TutorialMessagePanel> message) const;
  /// Yields while the player holds a die that they are free to throw. A message that the fight raises by itself waits
  /// for it, so as not to come up over the aim.
  FloatCoroutine WaitForThrowInHand();
  /// Whether the player holds a die that they are free to throw.
  bool HoldsThrowableDie() const;
  /// Shows the board once the player is free on the fight's screen: the lessons that begin with the board's own
  /// effects would otherwise wait, with nothing asked of the player, until the player happened to turn to it.
  FloatCoroutine TurnToTheBoard();
  FloatCoroutine BoardObjectLesson();
  FloatCoroutine DiceLesson();
  /// The guide's words on why a fight that follows a stop comes where it does, said over its board; the fight's other
  /// lessons wait for them.
  FloatCoroutine WhereThePartyStands(std::string line);
  /// Says the guide's line once no lesson's message is up or waiting to come, and yields until it is read: the two
  /// are never read at once. A press on what the line asks for, which only puts its words away, is carried out once
  /// they have gone.
  FloatCoroutine SayInTurn(std::string line, Ref<Transform> subject = nullptr);
  /// Whether one of the lessons' messages is up.
  bool MessageUp() const;
  FloatCoroutine DiceLessonThrows();
  FloatCoroutine PanelLesson();
  FloatCoroutine TurnLimitHint();
  FloatCoroutine DieChosenLesson();
  /// Keeps the pattern's hint back while a message or the guide's words are up, and lets it go with its card.
  FloatCoroutine FollowTheHint();
  static bool FightGoesOn();
  /// Whether a card of this id takes the pattern's hint over.
  bool HintFollows(std::string_view id) const;
  /// The message on patterns and their faint items, once, at the first card that asks for a pattern.
  void BeginPatternLesson();
  /// Whether a card of this id is in one of the fight's slots.
  bool OnOffer(std::string_view id) const;
  bool FollowsAPattern() const;
  /// Lets go of the hint of a pattern whose card has left the board, for another pattern's card that is still there;
  /// true when it did.
  bool FollowThePatternsOnOffer();
  /// Runs the evaluation of the pattern that the hint follows, if any.
  void EvaluateTheFollowedPattern();
  /// Starts a challenge's message, unless the fight has shown it already.
  void BeginSelectionPanel(int number, bool finishLinks);
  FloatCoroutine SelectionPanel(int number, bool finishLinks);
  FloatCoroutine DieMarker(Ref<Die> die, bool throwInputs);
  FloatCoroutine CellMarker(int index, bool alternate, bool sheetShut = false);
  FloatCoroutine AwaitWithSheetShut(Ref<WorldMarker> marker);
  Ref<Cell> LessonCell(int index) const;
  FloatCoroutine EntryViewMarker(int index);
  FloatCoroutine GamepadDieMarker(Ref<Die> die);
  /// Of the wordings of a line that the run may give more than once, the next: a player who has read one and done
  /// what it asked is not told the same again in the same words, until every wording has come in turn.
  std::string_view NextWording(const List<std::string_view>& wordings);
  // The screen lessons.
  FloatCoroutine HubLesson();
  FloatCoroutine UpgradeLesson(bool second);
  FloatCoroutine UpgradeLevelLine();
  FloatCoroutine GearScreenLesson();
  FloatCoroutine UnsealScreenLine();
  FloatCoroutine RelicHint();

  Ref<HudNavigator> hud;
  Ref<AnimatedProp> guide;
  bool guideDone = false;
  /// Listens, while the guide's words that ask for the step left stand, for the player asking for it.
  Ref<StepLeftWatch> stepLeftWatch;
  bool awaitingHomeScreen = false;
  Ref<DirectionHint> directionHint;
  Ref<RectTransform> canvasRoot;
  Ref<RunTutorialOverlay> overlay;
  bool awaitingBoardScreen = false;
  Ref<Board> board;
  List<Ref<EntryEventView>> entryViews;
  bool dieChosenLessonStarted = false;
  int stage = 1;
  Ref<DieInfoOverlay> dieInfoOverlay;
  Ref<CellLinkEvaluator> linkEvaluator;
  bool turnHintStarted = false;
  bool boardObjectLessonPending = false;
  bool diceLessonPending = false;
  bool panelLessonPending = false;
  bool panelLessonStarted = false;
  Ref<TextListAdapter> textListAdapter;
  int outOfCoinsCount = 0;
  /// The lines given in several wordings, by their first wording, once for each time that one of them came.
  List<std::string_view> wordingsGiven;
  Ref<BoardPointerController> boardPointer;
  bool linkRoutineA = false;
  bool linkRoutineB = false;
  bool linkRoutineC = false;
  bool linkRoutineD = false;
  bool routineDStarted = false;
  /// The lesson on patterns follows any card that asks for one, and is given once, at the first that comes up.
  bool patternLessonShown = false;
  bool finished = false;
  bool upgradeViewReady = false;
  bool choiceViewReady = false;
  bool relicHintStarted = false;
  bool cardViewReady = false;
  bool subscribed = false;
  List<CoroutineHandle> fightLessons;
  /// The messages that wait for another one to be closed.
  List<int> panelsWaiting;
  /// The challenges' messages that the fight has started, and how many of them are still to be read.
  List<int> selectionPanelsShown;
  int selectionPanelsPending = 0;
  /// The first fight's lesson keeps the challenges' messages back while it speaks, and so does the guide as a fight
  /// that follows a stop opens.
  bool holdSelectionPanels = false;
  /// While the guide's words send the player to the faint item on the board, the hint goes on showing under them.
  bool wordsPointAtTheHint = false;
};

}  // namespace pebblor
