#pragma once

#include <string>

#include "engine/core/callback.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/input_listener.h"
#include "runlogic/framework/singleton.h"
#include "runlogic/run/hud_screen_id.h"

namespace pebblor {

class DirectionHint;
class EncounterRecord;
class HudNavigator;
class Object;
class RectTransform;
class RowTextPair;
class SceneTutorialOverlay;
class ScriptCommand;
class Transform;
class TutorialMessagePanel;
class DieActor;
class WorldMarker;

/// Guides the player through the scene that holds it. Nobody starts it: it sets itself up with its scene and then
/// only reacts. Each handler tests one fixed condition (a command, an encounter, a turn, a requested screen, a held
/// consumable) and starts at most one step, mostly once per scene; each step speaks, points at one thing or shows one
/// message, and waits for the player. Leaving the run from the pause menu aborts it.
class SceneTutorial : public Singleton<SceneTutorial>, public IInputListener {
 public:
  void Start() override;
  void OnDestroy() override;

  void Subscribe();
  void Unsubscribe();
  void SubscribeOutOfCoins();
  /// Takes every marker and message away and stops every scheduled coroutine. The run's end clears the gate.
  void Abort();
  /// The same, then records the tutorial as done and wins the run.
  void Complete();
  void PlaySequence(const std::string& id, Callback<void(bool)> completion);

  /// It sees every input first, and lets all of it pass.
  bool IsBlocking() const override { return true; }
  bool OnInput(InputActionId, Vec2, bool, float) override { return false; }

  Ref<HudNavigator> hud;
  bool awaitHomeScreen = false;
  bool awaitHubScreen = false;
  Ref<DirectionHint> hint;
  bool hintShown = false;
  bool awaitBoardView = false;
  bool firstEncounterStepStarted = false;
  bool secondEncounterStepStarted = false;
  bool turnStepStarted = false;
  bool inEncounterE3 = false;
  bool consumableStepStarted = false;
  bool lastEncounterStepStarted = false;
  bool effectsStepStarted = false;
  bool homeStepStarted = false;
  bool hubStepStarted = false;
  /// Whether the tutorial was done when the scene began.
  bool completed = false;
  Ref<RectTransform> canvasRoot;
  Ref<SceneTutorialOverlay> overlay;
  int outOfCoinsCount = 0;

 private:
  FloatCoroutine RunSequence(std::string id, Callback<void(bool)> completion);
  void CleanUp();
  void RecordCompletion();
  void GrantRefill();

  // Handlers.
  void OnCommandExecuted(Ref<ScriptCommand> command);
  void OnEncounterRecordSet(Ref<EncounterRecord> record);
  void OnTurnStarted(int turn);
  void OnDefinitionEffectsApplied();
  void OnConsumableAdded(Ref<RowTextPair> entry);
  void OnScreenRequested(Ref<Object> request);
  void OnScreenChanged(HudScreenId screen);
  void OnNodeEntering();
  void OnOutOfCoins();
  void StartOnce(bool& flag, FloatCoroutine step);

  // The steps started by the handlers.
  FloatCoroutine MapStep();
  FloatCoroutine DraftStep();
  FloatCoroutine ShopStep();
  FloatCoroutine RestStep();
  FloatCoroutine FirstEncounterStep();
  FloatCoroutine SecondEncounterStep();
  FloatCoroutine LastEncounterStep();
  FloatCoroutine TurnStep();
  FloatCoroutine EffectsStep();
  FloatCoroutine ConsumableStep();
  FloatCoroutine HomeStep();
  FloatCoroutine HubStep();
  // The steps of the sequences.
  FloatCoroutine CompanionStep();
  FloatCoroutine DieChoiceStep();
  FloatCoroutine HomeScreenStep();
  FloatCoroutine CompletionStep();
  FloatCoroutine HubScreenStep();

  // The pieces.
  FloatCoroutine Panel(int number);
  /// For a step that has put the restriction on itself.
  FloatCoroutine ListenTo(int number);
  /// Whether a message other than this one is on show.
  bool AnotherMessageListens(Ref<TutorialMessagePanel> panel) const;
  void ShowDownHint();
  FloatCoroutine HideHintWhen(bool& waiting);
  void SayLine(std::string_view key);
  /// Points at a card, a planet or an entry, which the gamepad reaches with its moves and presses with a submit.
  Ref<WorldMarker> Mark(Ref<Transform> target, Ref<Object> expected, Vec2 offset, float angle);
  /// Points at a die's body on the board, which the gamepad can also reach from the challenges or the lineup.
  Ref<WorldMarker> MarkDie(Ref<DieActor> body);
  /// Points at the button of the named object, which must count the press as the tutorial's. The gamepad presses
  /// it with `press`.
  Ref<WorldMarker> MarkButton(std::string_view name, Vec2 offset, float angle, InputActionId press);
  static FloatCoroutine AwaitUse(Ref<WorldMarker> marker);
};

}  // namespace pebblor
