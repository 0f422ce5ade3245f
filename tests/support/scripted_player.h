#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/input/devices.h"
#include "support/lesson_layout.h"

namespace pebblor {

class Board;
class Component;
class CounterProp;
class DesktopBackend;
class DiceLineup;
class DieUpgradePanel;
class DieActor;
class EntryViewList;
class FaceChoicePanel;
class HudNavigator;
class ISelectableItem;
class Object;
class PathTrack;
class RunManager;
class SaveSlotWidget;
class SelectionGroup;
class TutorialMessagePanel;
class UiButton;
class UpgradeDiePicker;
class WorldMarker;
enum class NavDirection;
class Transform;

/// How the scripted player plays.
struct PlayStyle {
  bool gamepad = false;
  /// Every milestone reached before the run starts, and on most seeds about half of the perks bought.
  bool unlocked = false;
  /// The milestones up to a level drawn from the seed reached before the run starts, as a player part of the way
  /// through has them: the dwellers of the map then come and go in the middle of their story.
  bool partway = false;
  /// Quits to the menu at every map choice and at every stop of a place's track, and continues the saved run there.
  bool resume = false;
  /// Mixes random presses and clicks into the play.
  bool monkey = false;
  /// Starts from an empty data folder, so that the first play and its tutorial come first, and plays on through the
  /// first ordinary run that follows them.
  bool fresh = false;
  /// Leaves the game when its tutorials show their lesson of this number, counting from 1; 0 plays to the end. Each
  /// marker and each message is one lesson.
  int leaveAtLesson = 0;
  /// Leaves there by closing the game, rather than by the pause menu's way to the title menu.
  bool leaveByClosing = false;
  /// Starts the run in this scene, as the run set-up enters it, rather than from the menu.
  std::string scene;
  /// With a window: a picture of each new screen, and of each lesson of the tutorials, goes into this folder.
  std::string shotsFolder;
  /// The window's size for the pictures.
  int shotWidth = 1920;
  int shotHeight = 1080;
};

/// What became of one run.
struct RunReport {
  enum class Result { Won, Lost, Stuck };

  Result result = Result::Stuck;
  int level = 0;
  /// The id of the place that the last run headed for.
  std::string destination;
  std::uint64_t digest = 0;
  int frames = 0;
  /// For a stuck run: the scene and screen where nothing moved.
  std::string where;
  /// In gamepad play, the keys pressed and clicks made, which a gamepad alone must do without.
  int otherDeviceInputs = 0;
  /// In gamepad play, the clicks on what a tutorial points at, where the pad did not get there.
  int markerClicks = 0;
  /// The tutorials' markers and messages that came up.
  int lessons = 0;
  /// The player left the game at the lesson it was to leave at.
  bool left = false;
};

/// What the player needs of the screen of a fight: the run's board screen, or the tutorial fight's placement screen.
struct FightView {
  Ref<DiceLineup> lineup;
  Ref<Board> board;
  Ref<EntryViewList> goals;
  Ref<CounterProp> endTurn;
  Ref<DieActor> held;
  Ref<SelectionGroup> focusGroup;
  /// The run's fights may open on the lineup, with the board out of view until the stick brings it in.
  bool boardInView = true;
};

/// A player that sees the game's state but acts only as hands would: it moves the mouse to where things are drawn and
/// clicks, or presses the gamepad's buttons, and waits for the frames to pass. It plays greedily: it claims every goal
/// that is met, throws its dice, and takes what it is offered.
///
/// One player plays one run, from the menu (or, fresh, from the first start) to the scene that follows its end. The
/// engine must have been reset, and the data folder chosen, before; the caller resets it afterwards.
class ScriptedPlayer {
 public:
  ScriptedPlayer(PlayStyle style, int seed);
  ~ScriptedPlayer();

  RunReport Play();
  /// Plays on from wherever the game stands, without a menu before it, until `done` holds. False when it is stuck by
  /// the same measure as in a whole run. A fixture thus sets a screen up as a run would reach it, and sees whether the
  /// player gets off it.
  bool PlayOn(const std::function<bool()>& done);

  /// Wall-clock milliseconds of every frame played, in order.
  const List<float>& FrameTimes() const { return frameTimes; }
  /// What the play so far has come to, as `Play` would report it; for `PlayOn`, the keys and clicks counted.
  const RunReport& Report() const { return report; }

 private:
  // Frames and hands. Each of these runs the frames it needs.
  void Step(int frames = 1);
  void Wait(float seconds);
  void Note(std::uint64_t value);
  /// Counts a key or a click in gamepad play.
  void NoteOtherDevice();
  void MoveMouse(Vec2 point);
  /// A click that is not counted is one that gamepad play cannot do without yet.
  void ClickAt(Vec2 point, bool counted = true);
  void RightClickAt(Vec2 point);
  void Click(Ref<Transform> target);
  void HoldAt(Vec2 point, float seconds);
  void PressKey(Key key);
  void PressPad(GamepadButton button);
  /// Pushes the primary stick all the way in that direction and lets it go.
  void PullStick(Vec2 direction);
  void PressAction(int inputActionId);
  void HoldAction(int inputActionId, float seconds);

  // What the player does.
  /// A developer scene is driven by a script of its own, which uses each of its controls once.
  RunReport DriveDeveloperScene();
  void Prepare();
  void AwaitMenu();
  /// Now and then the player watches the credits from the title before the run, and closes them before they end.
  void MaybeWatchCredits();
  /// Now and then, too, the player looks into the options, the book or the save slots there, and comes back.
  void MaybeLookAround();
  /// Now and then, at the shop between runs where a run ends, the player buys a perk by holding its buy button, and
  /// goes back to the main menu by the shop's own button.
  void ShopForPerks();
  /// By pad, moves the focus over the shop's grid of perks to the entry of this index. Whether it got there.
  bool SteerToPerk(int index);
  void VisitOptions();
  void VisitBook();
  void VisitOptionsByPad();
  void VisitSlots();
  void VisitSlotsByPad();
  /// On some seeds of the slots' visit a second profile lies in a spare slot, which the player deletes by holding its
  /// delete button: the number of that slot, or none.
  std::optional<int> PrepareSpareSlot();
  /// Whether the spare slot is gone, from the list and from the disk, and the slot in use kept.
  bool SpareSlotDeleted(Ref<SaveSlotWidget> spare, int slotInUse);
  /// Whether the player, who quits its run to the menu at this level, means to give the saved run up there rather
  /// than continue it: once, late in the run, on some seeds.
  bool MeansToGiveUpSavedRun(int level);
  /// Holds the main menu's give-up button of the saved run, by pointer or pad, and sees the menu offer a new game in
  /// place of the run; the player then starts one.
  void GiveUpSavedRun();
  /// Once a run, at its second level and on some seeds, the player looks aside between two moves of a fight; on others
  /// it gives the run up there, late in the run. Whether it did.
  bool LookAsideInFight();
  /// A die's sheet that is open, as one is under the pointer after a throw, takes the back key and the tab key first:
  /// the player puts it away with the back key before looking aside. Whether it went.
  bool PutDieSheetAway();
  /// Pauses, opens the book from the pause menu, follows one of its links and comes back to the fight.
  void VisitBookFromPause();
  void VisitBookFromPauseByPad();
  /// Pauses and holds the pause menu's button that gives the run up, by pointer or pad; the run ends lost.
  void GiveUpByPauseMenu();
  /// Switches the counter to the profile's points and back.
  void ToggleCounterView();
  /// Once a run, by pad and on some seeds, the player opens the home screen from the map and walks its focus from the
  /// party's dice to the relics and back, and then goes on. Whether it did.
  bool MaybeWalkHomeByPad();
  void WalkHomeByPad(const HudNavigator& hud);
  /// Once a run, by pad and on some seeds, in a fight whose prize is a choice of dice, the player focuses the prize,
  /// steps to the next die and opens its sheet. Whether it did.
  bool MaybeStepPrizeByPad();
  /// Clicks the target and waits a while for the click to be done. Whether it was; a log error where it was not.
  bool ClickUntil(Ref<Component> target, const std::function<bool()>& done, std::string_view what);
  void Act();
  /// Nothing has moved for too long, or one level has taken too long.
  bool IsStuck() const;
  /// The fight whose screen is open, if any.
  static std::optional<FightView> OpenFight();
  void PlayFight(const FightView& fight);
  bool ClaimGoal(const FightView& fight);
  /// Uses one of the consumables beside the board, by seeded chance. False when it did not.
  bool UseConsumable(const FightView& fight);
  /// Presses one of the props of a destination's scene, by seeded chance. False when it did not.
  bool PressSceneProp();
  bool ThrowDie(const FightView& fight);
  void EndTurn(const FightView& fight);
  /// Picks up a die that waits on a stand of its own, away from the lineup. False when there is none.
  bool PickUpStandingDie();
  static Ref<FaceChoicePanel> OpenFaceChoice();
  void ChooseFace(Ref<FaceChoicePanel> panel);
  void DealWithCover(Vec2 point);
  void PlayMap();
  /// The path track that waits for the player to choose a stop, if any.
  static Ref<PathTrack> AwaitingTrack();
  /// Takes one of the stops that a destination's track offers. False when no track waits for a choice.
  bool PickStop();
  void LookAtMap();
  /// Opens the pause menu, unless it is open already.
  void OpenPauseMenu();
  /// The button of the pause menu with this caption, in reach of the player; null when the menu shows none.
  static Ref<UiButton> PauseMenuButton(std::string_view caption);
  void QuitToMenu();
  void QuitByPauseMenu();
  void QuitAndContinue();
  /// Counts a marker or message of a tutorial that has just come up.
  void CountLesson();
  /// Logs an error for each thing that the screen in play hides of what the player must see.
  void LookAtScreen() const;
  /// Logs an error for each line of words cut by the box of a list that has come to rest, once on each visit of a
  /// screen.
  void LookAtLists(const std::string& where);
  /// With a window, a picture of what a visit off the run's usual way has just done, named after it.
  void ShootVisit(std::string_view what);
  /// Checks and pictures a page of the guide's speech, once, as the player reads it.
  void LookAtSpeech();
  /// Checks the layout of the lesson on show once it has settled, and takes its picture.
  void LookAtLesson(bool acting);
  /// Notes what a lesson that has just come up looks like; and, for a lesson that has gone before it could be looked
  /// at, reports what was noted and saves its picture.
  void NoteFirstSight();
  void ShowFirstSight();
  /// Leaves the game at the lesson it was to leave at: true once it is gone, or on its way to the title menu.
  bool Leave();
  bool LeaveIsDue() const;
  /// Breaks off what the hands are doing once the lesson to leave at is out.
  void StopIfLeaving() const;
  /// At a draft whose marked cards cost more than the run's coins, the player takes a mark back, so that the cards
  /// can be turned; without that, turning them does nothing and marking again may keep the cost up. Whether it did.
  bool TakeBackDearMark();
  void ChooseOnScreen();
  /// On the upgrade screen, picks the die to upgrade and then one of its upgrades, as a curious player does. False
  /// where that screen asks for something else, such as passing up an upgrade that is too dear.
  bool ChooseUpgrade();
  bool ChooseDieToUpgrade(const UpgradeDiePicker& picker);
  bool ChooseUpgradeBranch(const DieUpgradePanel& panel);
  /// How often a control has been clicked on the current screen.
  int TimesTried(Ref<Transform> control) const;
  /// Whether the focus got there.
  bool SteerFocusTo(Ref<Transform> target);
  void Fumble();
  void Monkey();
  /// Looks at a screen that has just come up, and takes its picture when there is a window.
  void MaybeShoot();

  // What the player sees.
  void Watch();
  std::uint64_t ProgressMark(const std::string& where) const;
  std::string Where() const;
  List<Ref<Component>> Clickables(bool withBars = false) const;
  Ref<Transform> FocusedItem() const;
  bool IsBusy() const;
  static bool BookIsOpen();
  static Ref<TutorialMessagePanel> ListeningMessage();
  void DismissMessage(Ref<TutorialMessagePanel> message);
  static Ref<WorldMarker> TutorialMarker();
  void ObeyMarker(Ref<WorldMarker> marker);
  /// Steers the focus to the marked target and presses it, or presses the button the lesson lets through. Whether
  /// the marker went.
  bool ObeyMarkerByPad(Ref<WorldMarker> marker, Ref<Transform> target);
  /// Steers the focus of a fight to the target and presses it, or presses the screen's main button. False when the
  /// focus did not get there.
  bool UseInFightByPad(const FightView& fight, Ref<Transform> target);
  static bool LeadsSomewhere(NavDirection direction);
  void FollowHint(NavDirection direction);
  /// The party's overview leads back, by its right arrow, to the screen that was left for it.
  void LeaveHome(const HudNavigator& hud);
  void TiltStickDown();

  PlayStyle style;
  int seed;
  RandomGenerator hands;
  std::unique_ptr<DesktopBackend> window;
  RunReport report;
  List<float> frameTimes;

  Ref<RunManager> watchedRun;
  /// The marker or message that was counted last, while it is still there.
  Ref<Component> lastLesson;
  std::string lastSpeech;
  /// The frame at which the last lesson came up, and whether its layout has been looked at once it settled.
  int lessonShownAt = 0;
  bool lessonLookedAt = true;
  /// The lesson on show as it came up: what its layout check found and, with a window, its picture. A lesson gone
  /// within its settling time, as one that the game answers at once, is seen by this.
  struct FirstSight;
  std::unique_ptr<FirstSight> firstSight;
  CutLineWatch cutLines;
  /// The lines found cut on the screen of this name.
  std::string cutLinesScreen;
  std::set<std::string> cutLinesFound;
  bool runOver = false;
  bool shopped = false;
  bool gaveUpSavedRun = false;
  /// A run of the run scene that was not the tutorial run has ended.
  bool ordinaryRunOver = false;
  bool won = false;
  int highestLevel = 0;
  int resumedAtLevel = -1;
  /// The stops picked on a place's track in this run, and how many had been picked at the last quit there.
  int stopsPicked = 0;
  int resumedAtStop = -1;
  std::uint64_t lastMark = 0;
  float lastProgress = 0;
  float levelStarted = 0;
  int lastLevel = -1;
  int waits = 0;
  int mapWaits = 0;
  int mapLooks = 0;
  int leverPulledAtLevel = -1;
  bool lookedAside = false;
  bool walkedHome = false;
  bool steppedPrize = false;
  int movesInTurn = 0;
  /// Tries by pad at the current marker that left it standing.
  int markerTries = 0;
  /// Presses on focused items since the last progress.
  int fruitlessPresses = 0;
  /// How many choices the screen offered when the player last chose by pad.
  int choicesSeen = 0;
  std::string lastShotScreen;
  int shots = 0;
  /// How often each clickable has been clicked on the current screen, by its object's path.
  std::map<std::string, int> clicks;
  std::string clicksScreen;
  /// The screen's own buttons pressed on it, where the focus could not reach a choice.
  int screenButtonPresses = 0;
};

}  // namespace pebblor
