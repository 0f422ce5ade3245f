#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/core/math.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/singleton.h"

namespace pebblor {

class Animator;
class AudioSource;
class BoardVariant;
class CameraRig;
class Cell;
class ChallengeDefinition;
class DiceLineup;
class DiePlacementScreen;
class EncounterRecord;
class EncounterTutorialOverlay;
class EntryEventView;
class GameObject;
class HighlightEffect;
class PlacementNavigator;
class RectTransform;
class SpecialCell;
class TintedDieActor;
class Transform;
class TutorialDieFlight;
class TutorialMessagePanel;
class WorldMarker;

/// What a party die may carry to hear the tutorial's progress whenever a challenge is selected.
class LessonPhaseReceiver : public Component {
 public:
  virtual void OnLessonPhase(int phase) {}
};

/// Teaches the tutorial fight by following what the player does. The run script plays its sequences, which stage the
/// fights (boards, dice, music, the first die's showcase); its handlers follow the encounter, the action queue and the
/// party, and start short lessons of markers and messages when the moment comes. The guide stays silent here: the
/// lessons only wait for whatever the fight itself says. `phase` records how far the player has come, and the lesson
/// dice read it.
class EncounterTutorial : public Singleton<EncounterTutorial> {
 public:
  /// How a lesson's message takes the restriction: after showing it, before it, or a second after it.
  enum class PanelOrder { Plain, RestrictionFirst, Delayed };

  void Start() override;
  void OnDestroy() override;
  /// The scene's second start-up: the first board, and the music.
  void PrepareScene();

  /// `afterEncounter` tells the sequence that follows an encounter from the one that opens it. The completion, when
  /// there is one, always hears true.
  void PlaySequence(const std::string& id, Callback<void(bool)> completion, bool afterEncounter);
  /// Told how often a lesson's die was thrown too early, and how often where it shoved nobody.
  void NotifyCountA(int count);
  void NotifyCountB(int count);
  void EnablePartyDice();
  void DisablePartyDice();

  void Subscribe();
  void Unsubscribe();

  // Entry points that the scene may bind.
  FloatCoroutine PointAtObject(Ref<Component> component);
  void LeaveTutorial();
  FloatCoroutine PulseSpecialCells();

  // Set in the scene.
  Ref<GameObject> introObjectA;
  Ref<PlacementNavigator> placementHost;
  Ref<DiePlacementScreen> placementScreen;
  Ref<Transform> dieAnchor;
  Ref<BoardVariant> firstBoard;
  Ref<BoardVariant> secondBoard;
  Ref<BoardVariant> thirdBoard;
  Ref<TutorialDieFlight> dieIntro;
  Ref<GameObject> outroObject;
  Ref<GameObject> introObjectB;
  Ref<EncounterTutorialOverlay> overlay;
  Ref<Animator> sceneAnimator;
  Ref<AudioSource> music;

  // Found or set by the controller.
  Ref<RectTransform> canvasRoot;
  Ref<BoardVariant> currentBoard;
  Ref<DiceLineup> lineup;
  List<Ref<EntryEventView>> entryViews;
  Ref<HighlightEffect> highlight;
  /// While there are any, the lessons' dice do not force their faces. Set in the scene.
  int freeRolls = 0;
  int phase = 0;
  Ref<TintedDieActor> tutorialDieActor;
  Ref<SpecialCell> firstSpecialCell;
  bool startPanelShown = false;
  bool itemPanelShown = false;
  /// Set in the scene: the lessons of a growing party are left out.
  bool skipPartyMarkers = false;
  Ref<CameraRig> camera;

 private:
  List<int> timesRead;
  /// How many markers that ask for something other than the armed die were put out while it was armed, and whether
  /// its glow waits for them.
  int armedGlowHolds = 0;
  bool armedGlowWaits = false;

  FloatCoroutine SequenceRoutine(std::string id, Callback<void(bool)> completion, bool afterEncounter);
  /// Starts the sequence's coroutine, or acts at once and gives none.
  std::optional<FloatCoroutine> SelectSequence(const std::string& id, bool afterEncounter);

  // The scene's sequences.
  FloatCoroutine IntroSequence();
  FloatCoroutine SwitchBoard(Ref<BoardVariant> board);
  FloatCoroutine ClearDice();
  FloatCoroutine ClearDiceAndBoard();
  FloatCoroutine DieShowcase();
  FloatCoroutine ClosingSequence();
  void PlaceFirstDieOnAnchor();
  void ArmSecondDie();
  FloatCoroutine FreezePartyDice();

  // Handlers.
  void OnDiePanelRequest(Ref<ChallengeDefinition> subject, bool wins);
  void OnEncounterStarted(Ref<EncounterRecord> record);
  void OnSelectionMade(Ref<ChallengeDefinition> selected);
  void OnTurnStarted(int turn);
  void OnEncounterFinished(Ref<ChallengeDefinition> result);
  void OnDieChosen(Ref<ChallengeDefinition> chosen);
  void OnTurnStartedStopHighlight(int turn);
  void OnEncounterUpdated();
  void OnActionQueueIdle();
  void OnCapacityChanged();
  void RefreshHighlight();

  // Lessons.
  FloatCoroutine ShowPanel(int panel);
  FloatCoroutine ShowPanelPair(int first, int second);
  FloatCoroutine PointAtNewDie(int partyIndex, int panel);
  FloatCoroutine PointAtHighlight();
  FloatCoroutine DieToCellHint();
  FloatCoroutine RepeatPlacementLesson();
  FloatCoroutine FirstPlacementLesson();
  FloatCoroutine SecondPlacementLesson();

  // The pieces the lessons are made of.
  /// Shows a message once no other one is up, and yields until it is put away. A message that comes amid the player's
  /// own throws lets the throw of the die in hand by.
  FloatCoroutine Panel(int panel, PanelOrder order, bool amidPlay = false);
  /// Yields while a message other than this one is on show.
  FloatCoroutine WaitForOtherMessages(Ref<TutorialMessagePanel> box);
  /// How often the player has put each message away, by its number.
  int& TimesRead(int panel);
  FloatCoroutine WaitForQueue();
  FloatCoroutine WaitForDialogueAndQueue();
  void DropHeld();
  /// Turns the restriction off, unless a marker is still out.
  void LiftRestriction();
  Ref<WorldMarker> Mark(Ref<Transform> target, Ref<Object> expected, Vec2 offset = {0, -30}, float angle = 0);
  Ref<WorldMarker> MarkPartyDie(int index);
  Ref<WorldMarker> MarkCell(int index);
  Ref<WorldMarker> MarkHighlight();
  /// Waits until the player uses the marker; meanwhile the armed die's own glow waits too, unless it marks that die.
  FloatCoroutine AwaitUse(Ref<WorldMarker> marker);
  /// The second die, while its glow asks the player to pick it.
  Ref<TintedDieActor> ArmedDie();
  bool HoldArmedGlow(Ref<WorldMarker> marker);
  void ReleaseArmedGlow();
  Ref<TutorialMessagePanel> PanelAt(int number) const;
  bool LineupHasRolledDice() const;
  void PlaySound(std::string_view name, float delay = 0) const;
};

}  // namespace pebblor
