#pragma once

#include <optional>

#include "engine/core/list.h"
#include "runlogic/framework/feature_flags.h"
#include "runlogic/framework/game_language.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/singleton.h"

namespace pebblor {

class GameObject;
class GameOptions;
class RenderPipeline;
class RendererData;
class RunRecord;
class SaveData;
class TextLabel;
class UnlockRecords;
class WorldMarker;

/// How quickly a run gets harder. In Hard mode every encounter tier comes one level earlier.
enum class GameMode { None = 0, Standard = 1, Hard = 2 };

/// Carries the player's state from scene to scene: the current save, the gates that decide whether the player may
/// act, and what the perks have switched on. It holds no rules; everyone else reads and writes its fields.
class GameManager final : public Singleton<GameManager> {
 public:
  static constexpr int kDefaultSlotCount = 2;
  static constexpr int kExtendedSlotCount = 3;
  static constexpr int kCompactDiceSlotCount = 6;
  static constexpr int kWideDiceSlotCount = 8;
  /// How long a click that fell between two lessons waits for the next one's marker, once the guide's words are gone:
  /// the marker comes just after them.
  static constexpr float kHeldClickSeconds = 1.5f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;

  /// Whether all five interaction flags are in their normal state. The tutorial gate is not one of them.
  bool CanInteract() const {
    return !sceneBusy && !dialogueShowing && interactionEnabled && !overlayBlocking && !outcomePending;
  }
  /// Puts the interaction flags into their normal state and opens the tutorial gate.
  void ResetInteraction();

  /// False for every id while the tutorial gate is closed; otherwise tests against `requiredInputId`.
  bool IsInputIdAllowed(InputActionId id) const;
  /// Whether the tutorial lets this input through its gate.
  bool IsInputAllowed(InputActionId id) const;
  void AllowInput(InputActionId id);
  void AllowNavigationInputs();
  void ClearAllowedInputs();

  /// Closes the tutorial gate around the element that the pointer marks. No pointer opens it.
  void SetTutorialTarget(Ref<WorldMarker> pointer);
  void ClearTutorialTarget();
  /// Whether the player may use this element. Using the marked one also ends the tutorial step, so ask only once.
  bool IsTutorialTarget(Ref<Object> element);
  /// The same test against the payload that the pointer was given.
  bool IsTutorialTargetObject(Ref<Object> object);
  /// Whether the tutorial gate would let a press on this element by now; unlike the tests above it uses nothing up.
  bool GateLetsBy(Ref<GameObject> element) const;
  /// The same for a throw of the die in hand onto this cell, which a message that came amid play also lets by.
  bool LetsThrowOnto(Ref<GameObject> cell) const;
  /// Shows the player that the tutorial turned a press away: the marker that it waits on pulses.
  void ShowTutorialRefusal();
  /// The same for a press of the pointer beside what the marker asks for, whatever lies under it.
  void RefusePointerPressBesideTarget();
  /// Plays the refusal sound for a press that a lesson turned away, at most once a frame.
  void SoundTutorialRefusal();
  /// Whether a click now falls between two lessons: the gate is shut and no marker is out to take it.
  bool HoldsClicksBack() const { return tutorialRestricted && !tutorialTarget; }
  /// Keeps the click that the gate held back, with what lay under the pointer, for the marker that comes next.
  void HoldBackClick();
  /// Has the click held back at the press of that frame carried out: a message took it as the answer that it waits
  /// for. It goes to the next marker where the lesson brings one for what was clicked, and otherwise as soon as the
  /// gate stands open.
  void CarryOutHeldBackClick(int pressFrame, bool awaitsMarker);

  void SetOverlayVisible(bool visible);
  void MarkStateLoaded() { stateLoaded = true; }
  void ClearStateLoaded() { stateLoaded = false; }

  /// Makes a save current and remembers its slot in the options file.
  void SetCurrentSave(Ref<SaveData> save, int slot);
  void ReloadCurrentSave();
  void RefreshLastRunRecord();
  void ReloadOptions();
  void SaveGameOptions();
  /// Applies the stored settings again, which includes the language, and refreshes the version label.
  void ReloadLanguageLabel();
  /// Words the pause menu's version line in the language of the texts read last.
  void WordVersionLabel();
  GameLanguage Language() const { return static_cast<GameLanguage>(languageIndex); }

  void ResetFeatureFlags();
  void ResetFeatureFlagsKeepMode();
  void SetCompactDiceMode();
  void SetWideDiceMode();
  void ApplyUnlocks(Ref<UnlockRecords> records);

  void EnterPresentationMode();
  void EnterStandardMode();

  /// Files the live run in the save's history, unless it is discarded, and drops the saved run. The run manager
  /// writes the slot once the run's credit is in it too.
  void EndRun(bool won, bool discard);

  /// Left empty, these four are the engine's standard ones.
  Ref<RenderPipeline> highQualityPipeline;
  Ref<RenderPipeline> mediumQualityPipeline;
  Ref<RenderPipeline> lowQualityPipeline;
  Ref<RendererData> rendererData;
  /// Shown while files are being written.
  Ref<GameObject> loadingOverlay;
  Ref<TextLabel> versionLabel;

  /// Set while actions are pending or a scene plays a sequence of its own.
  bool sceneBusy = false;
  bool dialogueShowing = false;
  bool interactionEnabled = true;
  bool overlayBlocking = false;
  /// Set from a completed card's outcome until it is applied. Kept apart from `overlayBlocking`: a turn's close in the
  /// action queue waits for that one to clear, while the outcome waits for the queue.
  bool outcomePending = false;

  /// The tutorial gate: only the marked element and the allowed inputs get through.
  bool tutorialRestricted = false;
  /// While the gate is closed, the HUD swallows every input.
  bool tutorialSwallowAll = false;
  Ref<WorldMarker> tutorialTarget;
  /// The last element that a press of the player's asked for and the gate turned away, and how many such refusals
  /// there have been: a lesson tells a pick of the wrong die from a click on nothing by them.
  Ref<Object> refusedElement;
  int refusedElementCount = 0;
  /// The only input that the screens accept, if any.
  InputActionId requiredInputId = InputActionId::None;
  List<InputActionId> allowedInputIds;

  /// Developer switch: every throw from the lineup lets the player choose the face.
  bool chooseThrownFaces = false;
  /// Developer switch: spoken lines are skipped.
  bool dialoguesDisabled = false;
  /// Glowing items shine at full strength.
  bool strongGlow = false;
  /// No snapshot is saved at a map choice, and finales take the tutorial's set-up.
  bool noSave = false;
  /// Set in the guided scenes, where voices are silent and a win is not counted.
  bool presentationMode = false;
  /// Set once the player's identity has been read or entered.
  bool stateLoaded = false;
  /// Unscaled seconds since start-up.
  float playClock = 0;

  Ref<GameOptions> options;
  Ref<SaveData> currentSave;
  /// The newest entry of the current save's history.
  Ref<RunRecord> lastRunRecord;

  /// How many consumables the player can hold.
  int slotCount = kDefaultSlotCount;
  /// How many dice the party can grow to.
  int diceSlotCount = 0;
  FeatureFlags features;
  GameMode gameMode = GameMode::None;
  int languageIndex = 0;

 private:
  void RecordFinishedRun(Ref<RunRecord> record);
  bool ConsumeTutorialTarget();
  /// An element that is not the marked one was asked for; only a press of the player's is worth a word.
  void RefuseTutorialElement(Ref<Object> element);
  void NoteRefusedElement(Ref<Object> element);
  void UseStandardPipelinesWhereUnset();
  void LogStartUp();

  /// Hands a held-back click to the marker that has come, if the click was on what it marks; otherwise, or once the
  /// click has waited too long, shows the refusal that the click did not get at the time.
  void AnswerHeldBackClick();

  /// The frame of the last refusal that was heard.
  int lastRefusalFrame = -1;

  /// A click made between two lessons. The guide's words take a click, and so does a message, but one that went to
  /// nothing was still refused, and its sign is owed.
  struct HeldBackClick {
    Ref<GameObject> picked;
    /// When it was made, or when the guide's words that it met went.
    float madeAt = 0;
    int frame = 0;
    bool refused = false;
    bool carryOut = false;
  };
  std::optional<HeldBackClick> heldBackClick;
};

}  // namespace pebblor
