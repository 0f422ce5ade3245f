/*
 * Turns game events into short guided lessons, written as coroutines that speak a line, point a
 * marker or open a message and then wait for the player. Start subscribes the handlers and builds
 * the overlay; from then on a handler, or PlaySequence with a sequence id, picks a step and hands
 * it to guided_step::Run. Steps are put together from the small pieces at the end: Panel and
 * ListenTo for messages, the Mark functions with AwaitUse for pointing. Handlers and steps talk
 * through the fields: the started flags keep a step from running twice, and the await flags hold a
 * step until OnScreenChanged clears them. OnDestroy takes the subscriptions away and kills the
 * steps that are still waiting.
 */
#include "runlogic/tutorial/scene_tutorial.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/rect_transform.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/run/run_script_table.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/map/view/run_map_view.h"
#include "runlogic/platform/web_api.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/game_options.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/save/sections/hint_flags.h"
#include "runlogic/tutorial/guided_step.h"
#include "runlogic/tutorial/run_tutorial.h"
#include "runlogic/tutorial/tutorial_keys.h"
#include "runlogic/ui/framework/direction_hint.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/tutorial_overlays.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/draft/die_card.h"
#include "runlogic/ui/screens/draft/die_draft_panel.h"
#include "runlogic/ui/screens/home/hud_home_screen.h"
#include "runlogic/ui/screens/hub/hub_requests.h"
#include "runlogic/ui/screens/party/die_summary_card.h"
#include "runlogic/ui/screens/results/run_result_sections.h"

namespace pebblor {
namespace {

namespace keys = scene_tutorial_keys;

// MapStep takes the node at index 0 of the map layer stored under this key.
constexpr int kFirstLayer = 1;
constexpr float kHubPause = 1.0f;
constexpr float kShortPause = 0.5f;
constexpr float kChoicePause = 1.0f;
// Turns 1 and 2 pass without a hint; the first turn numbered 3 or higher starts TurnStep.
constexpr int kLeastTurnForHint = 3;
// Shared by the two places in DraftStep that mark the second card, so that a repeated marker lands
// exactly where the first one stood.
constexpr Vec2 kSecondCardOffset{80, -100};
constexpr float kSecondCardAngle = -90;

float NextFrame() { return CoroutineScheduler::kWaitForOneFrame; }

// A missing die or a die without a definition counts as no match, so callers may pass whatever a
// card or a list entry holds.
bool IsDieOf(const Ref<Die>& die, std::string_view name) {
  return die && die->definition && die->definition->name == name;
}

}  // namespace

void SceneTutorial::Start() {
  hud = FindObjectOfType<HudNavigator>();
  Subscribe();
  hint = FindObjectOfType<DirectionHint>(true);
  if (hint) hint->SetArrowTexts();
  // Markers are placed relative to this root, while the overlay hangs under its first child.
  canvasRoot = GameObject::Find(RunTutorial::kCanvasRootName)->GetTransform().As<RectTransform>();
  const auto prefab = AssetLibrary::Instance()->GetPrefab(RunTutorial::kOverlayPrefab);
  overlay = Instantiate(prefab, canvasRoot->GetChild(0))->GetComponent<SceneTutorialOverlay>();
  overlay->GetRectTransform()->SetSizeDelta({0, 0});
  overlay->LocalizeLabels();
  // Read once here. RecordCompletion writes to the save and not to this field, so the handlers
  // keep the answer from the scene's start even after the tutorial has been recorded as done.
  completed = GameManager::Instance()->currentSave->tutorial->completed;
}

// Each manager is tested first, so a scene that lacks one simply goes without its events. Whatever
// is added here needs its counterpart in Unsubscribe.
void SceneTutorial::Subscribe() {
  if (InputManager::HasInstance()) InputManager::Instance()->AddListener(this);
  if (EncounterController::HasInstance()) {
    const auto encounter = EncounterController::Instance();
    encounter->encounterRecordSet.Add({this, &SceneTutorial::OnEncounterRecordSet});
    encounter->turnStarted.Add({this, &SceneTutorial::OnTurnStarted});
    encounter->definitionEffectsApplied.Add({this, &SceneTutorial::OnDefinitionEffectsApplied});
  }
  if (RunManager::HasInstance()) {
    const auto run = RunManager::Instance();
    run->commandExecuted.Add({this, &SceneTutorial::OnCommandExecuted});
    run->hudRequestShown.Add({this, &SceneTutorial::OnScreenRequested});
    run->nodeEntering.Add({this, &SceneTutorial::OnNodeEntering});
    run->screenChanged.Add({this, &SceneTutorial::OnScreenChanged});
  }
  if (ConsumableInventory::HasInstance()) {
    ConsumableInventory::Instance()->added.Add({this, &SceneTutorial::OnConsumableAdded});
  }
}

// Kept apart from Subscribe, so Start alone does not bring the coin refills; they begin when this
// is called. Unsubscribe removes this handler together with the others.
void SceneTutorial::SubscribeOutOfCoins() {
  if (RunManager::HasInstance()) RunManager::Instance()->outOfCoins.Add({this, &SceneTutorial::OnOutOfCoins});
}

// The handlers go first, so that no event can start another step, and then the waiting steps are
// killed. The steps are member coroutines that read this object's fields whenever they resume, so
// none may outlive it.
void SceneTutorial::OnDestroy() {
  Unsubscribe();
  // Its steps end with the scene.
  CoroutineScheduler::KillTagged(guided_step::kTag);
}

void SceneTutorial::Unsubscribe() {
  // The managers can go away before this object does at teardown, hence the same tests as in
  // Subscribe.
  if (InputManager::HasInstance()) InputManager::Instance()->RemoveListener(this);
  if (EncounterController::HasInstance()) {
    const auto encounter = EncounterController::Instance();
    encounter->encounterRecordSet.Remove({this, &SceneTutorial::OnEncounterRecordSet});
    encounter->turnStarted.Remove({this, &SceneTutorial::OnTurnStarted});
    encounter->definitionEffectsApplied.Remove({this, &SceneTutorial::OnDefinitionEffectsApplied});
  }
  if (RunManager::HasInstance()) {
    const auto run = RunManager::Instance();
    run->commandExecuted.Remove({this, &SceneTutorial::OnCommandExecuted});
    run->hudRequestShown.Remove({this, &SceneTutorial::OnScreenRequested});
    run->nodeEntering.Remove({this, &SceneTutorial::OnNodeEntering});
    run->screenChanged.Remove({this, &SceneTutorial::OnScreenChanged});
    run->outOfCoins.Remove({this, &SceneTutorial::OnOutOfCoins});
  }
  if (ConsumableInventory::HasInstance()) {
    ConsumableInventory::Instance()->added.Remove({this, &SceneTutorial::OnConsumableAdded});
  }
}

// Abort and completion.

void SceneTutorial::CleanUp() {
  for (const Ref<WorldMarker>& marker : FindObjectsOfType<WorldMarker>()) Destroy(marker->GetGameObject());
  if (overlay) overlay->LocalizeLabels();
  // This reaches beyond the tutorial's own tag, unlike OnDestroy: every scheduled coroutine stops,
  // including a sequence whose completion callback has not been called yet.
  CoroutineScheduler::KillAll();
}

void SceneTutorial::Abort() { CleanUp(); }

// The cleanup comes before EndRun because its KillAll would otherwise also stop whatever
// coroutines the run's end schedules.
void SceneTutorial::Complete() {
  CleanUp();
  RecordCompletion();
  RunManager::Instance()->EndRun(true);
}

// Completion is kept in two places, the current save and the game options, and each is written out
// by its own call. Complete and CompletionStep both come through here.
void SceneTutorial::RecordCompletion() {
  const auto game = GameManager::Instance();
  game->currentSave->tutorial->completed = true;
  SaveManager::Save();
  game->options->tutorialDone = true;
  game->SaveGameOptions();
}

// Sequences.

void SceneTutorial::PlaySequence(const std::string& id, Callback<void(bool)> completion) {
  guided_step::Run(RunSequence(id, completion));
}

// The id and the callback are taken by value because the coroutine outlives the call to
// PlaySequence; a reference to the caller's string could dangle by the time the body resumes.
FloatCoroutine SceneTutorial::RunSequence(std::string id, Callback<void(bool)> completion) {
  std::optional<FloatCoroutine> step;
  if (id == keys::kCompanionSequence) step = CompanionStep();
  if (id == keys::kDieChoiceSequence) step = DieChoiceStep();
  if (id == keys::kHomeSequence) step = HomeScreenStep();
  if (id == keys::kCompletionSequence) step = CompletionStep();
  if (id == keys::kHubSequence) step = HubScreenStep();
  // The step runs as a coroutine of its own and this one sleeps until it is done, so the callback
  // comes after the whole step.
  if (step) co_yield CoroutineScheduler::WaitUntilDone(guided_step::Run(std::move(*step)));
  // An id that matches no sequence leaves the step empty and gets here at once, so the caller goes
  // on instead of waiting. A step that returns early, as CompanionStep does without its die, also
  // reports true.
  if (completion) completion(true);
}

// Handlers.

void SceneTutorial::StartOnce(bool& flag, FloatCoroutine step) {
  flag = true;
  guided_step::Run(std::move(step));
}

// These steps have no started flag and do not look at the completed field: a command that the
// script executes twice starts its step twice.
void SceneTutorial::OnCommandExecuted(Ref<ScriptCommand> command) {
  const std::string& id = command->tag;
  if (id == keys::kCommandMap) guided_step::Run(MapStep());
  if (id == keys::kCommandDraft) guided_step::Run(DraftStep());
  if (id == keys::kCommandShop) guided_step::Run(ShopStep());
  // The one command without a step: it puts the restriction on directly and returns.
  if (id == keys::kCommandHold) GameManager::Instance()->tutorialRestricted = true;
  if (id == keys::kCommandRest) guided_step::Run(RestStep());
}

void SceneTutorial::OnEncounterRecordSet(Ref<EncounterRecord> record) {
  // Cleared for every new record and set again below for the item encounter, so it tells about the
  // latest record and not about the whole scene.
  inEncounterE3 = false;
  // A record without a definition gets a blank id, which none of the branches below takes.
  const std::string id = record->definition ? record->definition->id : std::string();
  if (id == keys::kFirstEncounter && !firstEncounterStepStarted && !completed) {
    StartOnce(firstEncounterStepStarted, FirstEncounterStep());
  } else if (id == keys::kSecondEncounter && !secondEncounterStepStarted && !completed) {
    StartOnce(secondEncounterStepStarted, SecondEncounterStep());
  } else if (id == keys::kItemEncounter) {
    inEncounterE3 = true;
  } else if (id == keys::kLastEncounter && !lastEncounterStepStarted && !completed) {
    StartOnce(lastEncounterStepStarted, LastEncounterStep());
  }
}

void SceneTutorial::OnTurnStarted(int turn) {
  if (turn >= kLeastTurnForHint && !turnStepStarted && !completed) StartOnce(turnStepStarted, TurnStep());
}

// Both steps can start in the same call, when the effects land while a consumable is already held.
// Message 12 is then asked for first, and message 10 waits in Panel until it has been put away.
void SceneTutorial::OnDefinitionEffectsApplied() {
  if (!effectsStepStarted && !completed) StartOnce(effectsStepStarted, EffectsStep());
  if (!completed && !consumableStepStarted && ConsumableInventory::Instance()->Count() > 0) {
    StartOnce(consumableStepStarted, ConsumableStep());
  }
}

// Covers a consumable gained during the item encounter, after the effects were applied. It shares
// its flag with OnDefinitionEffectsApplied, so whichever comes first shows the message and the
// other does nothing.
void SceneTutorial::OnConsumableAdded(Ref<RowTextPair>) {
  if (consumableStepStarted || !inEncounterE3 || completed) return;
  if (ConsumableInventory::Instance()->Count() > 0) StartOnce(consumableStepStarted, ConsumableStep());
}

void SceneTutorial::OnScreenRequested(Ref<Object> request) {
  // The home step needs a piece of gear gained before the screen is requested; without one the
  // flag stays clear and a later request can still start it.
  if (!homeStepStarted && !completed && request.As<HudHomeRequest>() && GearInventory::Instance()->lastGained) {
    StartOnce(homeStepStarted, HomeStep());
  }
  const auto hub = request.As<HubRequest>();
  // The hub's hint is kept once per save, whether or not the tutorial is done.
  if (!hubStepStarted && !GameManager::Instance()->currentSave->hints->hint3 && hub && hub->won) {
    StartOnce(hubStepStarted, HubStep());
  }
}

// The other half of the waiting loops: a step raises its await flag, shows the hint and polls once
// a frame until the flag is cleared here.
void SceneTutorial::OnScreenChanged(HudScreenId screen) {
  if (screen == HudScreenId::Home) awaitHomeScreen = false;
  if (screen == HudScreenId::Hub) awaitHubScreen = false;
  if (screen == HudScreenId::Board && awaitBoardView) {
    awaitBoardView = false;
    // HomeStep ends right after showing the down hint and has no loop to hide it, so it has to be
    // hidden here.
    hint->SetShown(false);
  }
}

void SceneTutorial::OnNodeEntering() {
  // Started on this component and not awaited, so that entering the node does not depend on the
  // web call.
  if (RunManager::Instance()->isTutorial) StartCoroutine(WebApi::SendValue(RunManager::Instance()->level));
}

void SceneTutorial::OnOutOfCoins() {
  const auto run = RunManager::Instance();
  if (!run->isTutorial) return;
  run->ResetCoins();
  // The count picks the line: it is 0 at the first shortage, which takes the first refill line,
  // and 1 or more afterwards, which takes the general one.
  const std::string_view key = outOfCoinsCount == 0 ? keys::kFirstRefillLine : keys::kRefillLine;
  ++outOfCoinsCount;
  const auto line = DialogueTable::GetTutorialText(key);
  // Without a text the coins are given at once, so a missing line cannot leave the player without
  // a refill.
  if (!line) return GrantRefill();
  const auto request = New<SpeechRequest>(line->text);
  // The coins come with the request's callback and not here, so the refill is tied to the guide's
  // line.
  request->plainCallback = {this, &SceneTutorial::GrantRefill};
  DialogueManager::Instance()->Enqueue(request);
}

void SceneTutorial::GrantRefill() { RunManager::Instance()->AddCoins(keys::kRefillCoins); }

// Steps.

FloatCoroutine SceneTutorial::MapStep() {
  co_yield NextFrame();
  co_yield guided_step::Await(guided_step::WaitForDialogue());
  const auto view = FindObjectOfType<RunMapView>();
  co_yield guided_step::Await(Panel(3));
  // Looked up after message 3 has been put away, so the node is the one on the map at that moment.
  const Ref<RunMapNode> node = view->layers.At(kFirstLayer)[0];
  // Planets and dice hand their object to the target test when they are clicked.
  co_yield guided_step::Await(AwaitUse(Mark(node->CachedTransform(), node->CachedGameObject(), {-14, -80}, 180)));
  // Not awaited: the step is over here, and the marker stays out on the button until it is used.
  MarkButton(keys::kTravelButton, {-20, -80}, 90, InputActionId::Confirm);
}

FloatCoroutine SceneTutorial::DraftStep() {
  guided_step::SetRestriction(true);
  co_yield guided_step::Await(guided_step::WaitForDialogue());
  const auto draft = FindObjectOfType<DieDraftPanel>();
  Ref<DieCard> first;
  Ref<DieCard> second;
  // The search does not stop at a match, so with two cards of the same die the later one is
  // marked. Empty slots are skipped.
  for (const Ref<DieCard>& card : draft->cards) {
    if (!card || !card->die) continue;
    if (IsDieOf(card->die, keys::kFirstDraftDie)) first = card;
    if (IsDieOf(card->die, keys::kSecondDraftDie)) second = card;
  }
  co_yield guided_step::Await(AwaitUse(Mark(first->GetRectTransform(), first, {-80, -100}, 90)));
  co_yield guided_step::Await(ListenTo(5));
  co_yield guided_step::Await(AwaitUse(Mark(second->GetRectTransform(), second, kSecondCardOffset, kSecondCardAngle)));
  co_yield guided_step::Await(ListenTo(6));
  // The cards are free while a message is out, and the marked click puts back a card that was taken then; the take
  // button does nothing without a pick, and would hold the player there, so the second card is asked for again.
  while (draft && second && !draft->HasPick()) {
    co_yield guided_step::Await(
        AwaitUse(Mark(second->GetRectTransform(), second, kSecondCardOffset, kSecondCardAngle)));
  }
  MarkButton(keys::kDraftButton, {0, -20}, 180, InputActionId::Confirm);
}

FloatCoroutine SceneTutorial::ShopStep() {
  // Goes on before the first wait, so it covers the dialogue as well as the message. ListenTo
  // leaves the restriction alone, so the step lifts it itself at the end.
  guided_step::SetRestriction(true);
  co_yield guided_step::Await(guided_step::WaitForDialogue());
  co_yield NextFrame();
  co_yield guided_step::Await(ListenTo(4));
  guided_step::SetRestriction(false);
}

FloatCoroutine SceneTutorial::RestStep() {
  // One frame passes before the dialogue is looked at, so that a line opened later in the frame of
  // the command is waited for too.
  co_yield NextFrame();
  co_yield guided_step::Await(guided_step::WaitForDialogue());
  co_yield NextFrame();
  co_yield guided_step::Await(Panel(14));
}

FloatCoroutine SceneTutorial::FirstEncounterStep() {
  guided_step::SetRestriction(true);
  co_yield NextFrame();
  co_yield guided_step::Await(guided_step::WaitForDialogue());
  co_yield NextFrame();
  co_yield guided_step::Await(ListenTo(7));
  guided_step::SetRestriction(false);
  // When the hint was shown before or the tutorial is done, this returns without raising
  // awaitBoardView, unless an earlier hint still has it raised; the loop below then ends at once.
  ShowDownHint();
  while (awaitBoardView) co_yield NextFrame();
  hint->SetShown(false);
}

FloatCoroutine SceneTutorial::SecondEncounterStep() {
  co_yield NextFrame();
  co_yield guided_step::Await(guided_step::WaitForDialogue());
  co_yield guided_step::Await(Panel(8));
}

FloatCoroutine SceneTutorial::LastEncounterStep() {
  co_yield NextFrame();
  co_yield guided_step::Await(guided_step::WaitForDialogue());
  co_yield guided_step::Await(Panel(11));
}

FloatCoroutine SceneTutorial::TurnStep() {
  // Queued before the wait, so that WaitForDialogue covers this line and message 9 opens only
  // after it.
  SayLine(keys::kTurnLine);
  guided_step::SetRestriction(true);
  co_yield guided_step::Await(guided_step::WaitForDialogue());
  co_yield guided_step::Await(ListenTo(9));
  guided_step::SetRestriction(false);
}

FloatCoroutine SceneTutorial::EffectsStep() { co_yield guided_step::Await(Panel(12)); }

FloatCoroutine SceneTutorial::ConsumableStep() {
  // The click that turned the view to the board picked a die up, and its sheet stands over the consumables beside
  // the board that the message speaks of.
  if (hud && hud->boardScreen) hud->boardScreen->DropHeld();
  // Another step's message may hold the restriction, which keeps the sheet from closing by the usual way.
  if (hud && hud->infoOverlay) hud->infoOverlay->CloseNow();
  co_yield guided_step::Await(Panel(10));
}

FloatCoroutine SceneTutorial::HomeStep() {
  SayLine(keys::kHomeLine);
  guided_step::SetRestriction(true);
  co_yield guided_step::Await(guided_step::WaitForDialogue());
  co_yield NextFrame();
  co_yield guided_step::Await(ListenTo(13));
  guided_step::SetRestriction(false);
  // The hint comes after the restriction is lifted, since it asks the player to move to another
  // screen.
  ShowDownHint();
}

FloatCoroutine SceneTutorial::HubStep() {
  // The run's result lists the dice that saw it out; the step points at the first whose badge is out.
  const auto rows = FindObjectsOfType<RunResultDieRow>();
  const Ref<RunResultDieRow> row = rows.Find([](const Ref<RunResultDieRow>& each) { return each->extraFlag; });
  if (!row) co_return;
  // Set only once a row has been found, so a result without a badge leaves the hint for a later
  // scene. In this scene hubStepStarted is already set and the step does not come back.
  GameManager::Instance()->currentSave->hints->hint3 = true;
  guided_step::SetRestriction(true);
  co_yield CoroutineScheduler::WaitForSeconds(kHubPause);
  guided_step::SayTutorialLine(keys::kHubLine);
  co_yield guided_step::Await(guided_step::WaitForDialogue());
  // Using the row takes its marker and the restriction away, so its message is only shown.
  co_yield guided_step::Await(AwaitUse(Mark(row->CachedTransform(), row, {0, -100}, 180)));
  co_yield guided_step::Await(ListenTo(17));
}

FloatCoroutine SceneTutorial::CompanionStep() {
  // The list is held by reference but read only before the first wait; later changes to the party
  // do not touch this step.
  const List<Ref<Die>>& party = DiceInventory::Instance()->party;
  const Ref<Die> companion = party.Find([](const Ref<Die>& die) { return IsDieOf(die, keys::kCompanionDie); });
  // With no such die in the party, or no body on the board to point at, the sequence passes
  // without a lesson.
  if (!companion || !companion->actor) co_return;
  const Ref<DieActor> body = companion->actor;
  co_yield guided_step::Await(AwaitUse(MarkDie(body)));
  co_yield guided_step::Await(Panel(1));
  co_yield guided_step::Await(
      AwaitUse(MarkButton(keys::kCompanionButton, {20, -90}, -45, InputActionId::PadSwitchTab)));
  // MarkButton looks its button up when this line is reached, after the marker on the info page
  // button has been used, so the close button may appear as late as that.
  co_yield guided_step::Await(AwaitUse(MarkButton(keys::kInfoCloseButton, {-30, -70}, -45, InputActionId::Cancel)));
  co_yield CoroutineScheduler::WaitForSeconds(kShortPause);
}

FloatCoroutine SceneTutorial::DieChoiceStep() {
  // The die choice screen is set up afresh, with nothing to offer, as the run tutorial's list reveal does.
  if (hud) hud->ResetDieChoice();
  co_yield CoroutineScheduler::WaitForSeconds(kChoicePause);
}

FloatCoroutine SceneTutorial::HomeScreenStep() {
  awaitHomeScreen = true;
  hint->Show(NavDirection::Left);
  while (awaitHomeScreen) co_yield NextFrame();
  hint->SetShown(false);
}

// Records completion without calling Complete, whose KillAll would stop this step and the sequence
// waiting for it, so that the sequence's callback would not come.
FloatCoroutine SceneTutorial::CompletionStep() {
  RecordCompletion();
  // Sent alongside the step; the sequence waits for the short pause below and not for the answer.
  StartCoroutine(WebApi::SendGuideCompleted());
  co_yield CoroutineScheduler::WaitForSeconds(kShortPause);
}

FloatCoroutine SceneTutorial::HubScreenStep() {
  co_yield guided_step::Await(guided_step::WaitForDialogue());
  // The party's cards on the home screen.
  Ref<DieSummaryCard> entry;
  for (const Ref<DieSummaryCard>& candidate : FindObjectsOfType<DieSummaryCard>()) {
    if (IsDieOf(candidate->die, keys::kHubDie)) {
      entry = candidate;
      break;
    }
  }
  // The log is the one trace of a missing card: the sequence still finishes and reports true to
  // its caller.
  if (!entry) {
    Log::Error("The party shows no {} for the hub's step", keys::kHubDie);
    co_return;
  }
  co_yield guided_step::Await(AwaitUse(Mark(entry->CachedTransform(), entry, {-50, -100}, 180)));
  co_yield guided_step::Await(Panel(2));
  // The click on the card opened the die's sheet, which stands over the arrow at the right edge that the hint names.
  if (hud && hud->infoOverlay) hud->infoOverlay->CloseNow();
  // Raised before the hint is shown, so that a change to the hub from then on is caught by
  // OnScreenChanged.
  awaitHubScreen = true;
  hint->Show(NavDirection::Right);
  while (awaitHubScreen) co_yield NextFrame();
  hint->SetShown(false);
}

// The pieces.

FloatCoroutine SceneTutorial::Panel(int number) {
  const Ref<TutorialMessagePanel> panel = overlay->Panel(number);
  while (AnotherMessageListens(panel)) co_yield NextFrame();
  co_yield guided_step::Await(guided_step::ShowMessagePanel(panel));
}

FloatCoroutine SceneTutorial::ListenTo(int number) {
  const Ref<TutorialMessagePanel> panel = overlay->Panel(number);
  while (AnotherMessageListens(panel)) co_yield NextFrame();
  guided_step::OpenMessagePanel(panel);
  co_yield guided_step::Await(guided_step::WaitWhileListening(panel));
}

// Steps that come at the same moment, as a fight that changes the rules and a consumable found on its first turn,
// would show two messages at once, of which a click puts only one away: the later one waits for the earlier. The
// test and the opening share one frame, so that two steps started together cannot both pass it.
bool SceneTutorial::AnotherMessageListens(Ref<TutorialMessagePanel> panel) const {
  // The panel itself is left out of the test; otherwise a message that is already listening would
  // wait for itself without end.
  return overlay->boxes.Any(
      [panel](Ref<TutorialMessagePanel> other) { return other != panel && other->IsListening(); });
}

// Shown at most once per scene, whichever of FirstEncounterStep and HomeStep gets here first.
void SceneTutorial::ShowDownHint() {
  if (hintShown || completed) return;
  hintShown = true;
  awaitBoardView = true;
  hint->Show(NavDirection::Down);
}

// A key without a text says nothing, and the step that called goes on to its next wait.
void SceneTutorial::SayLine(std::string_view key) {
  if (const auto line = DialogueTable::GetTutorialText(key)) DialogueManager::Instance()->SayLine(line);
}

// While a marker is out the HUD passes on only the inputs that lead to its target, so that a player with a gamepad
// alone can get there too.

Ref<WorldMarker> SceneTutorial::Mark(Ref<Transform> target, Ref<Object> expected, Vec2 offset, float angle) {
  const auto marker = Instantiate<WorldMarker>(AssetLibrary::Instance()->GetPrefab(guided_step::kMarkerPrefab));
  marker->RefreshPrompt();
  // The expected object is what a click has to hand over for the marker to count it as used; it
  // may differ from the target, as with a map node's transform and its game object.
  marker->PointAt(target, canvasRoot, offset, expected, angle);
  guided_step::AllowOnly({InputActionId::Submit}, /*navigation=*/true);
  return marker;
}

Ref<WorldMarker> SceneTutorial::MarkDie(Ref<DieActor> body) {
  const auto marker = Mark(body->CachedTransform(), body->CachedGameObject(), {0, -30}, 0);
  // Comes after Mark, which has just allowed Submit alone, so that the wider list is the one that
  // stands.
  guided_step::AllowOnly({InputActionId::Submit, InputActionId::FocusSection, InputActionId::FocusLineup},
                         /*navigation=*/true);
  return marker;
}

Ref<WorldMarker> SceneTutorial::MarkButton(std::string_view name, Vec2 offset, float angle, InputActionId press) {
  // The object has to be in the scene under this name when the marker is made, since its transform
  // is used right away.
  const Ref<GameObject> button = GameObject::Find(name);
  const auto marker = Instantiate<WorldMarker>(AssetLibrary::Instance()->GetPrefab(guided_step::kMarkerPrefab));
  marker->RefreshPrompt();
  marker->PointAtWithMode(button->GetTransform(), canvasRoot, offset, button, angle, false);
  // The moves stay shut here, unlike in Mark: the gamepad presses the button directly with the
  // given action and has nothing to move to.
  guided_step::AllowOnly({press}, /*navigation=*/false);
  return marker;
}

// The marker is the signal: the loop ends when the reference tests false, which is when the marker
// has been destroyed. Taken by value, so the coroutine keeps its own reference between frames.
FloatCoroutine SceneTutorial::AwaitUse(Ref<WorldMarker> marker) {
  while (marker) co_yield NextFrame();
}

}  // namespace pebblor
