// The run tutorial's lessons inside its fights.
#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/dice/items/carrying_dice.h"
#include "runlogic/content/dice/lessons/scripted_dice.h"
#include "runlogic/content/dice/moves/knocking_dice.h"
#include "runlogic/content/dice/rolls/steered_dice.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/presentation/challenges/entry_event_view.h"
#include "runlogic/rules/objects/sprite_board_object.h"
#include "runlogic/rules/tutorial/cell_link_evaluator.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/tutorial/guided_step.h"
#include "runlogic/tutorial/lesson_queries.h"
#include "runlogic/tutorial/run_tutorial.h"
#include "runlogic/ui/framework/direction_hint.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/tutorial_overlays.h"
#include "runlogic/ui/framework/tutorial_panels.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"

namespace pebblor {
namespace {

using guided_step::Await;
using Id = InputActionId;
using lesson_queries::GamepadActive;
constexpr float kFrame = CoroutineScheduler::kWaitForOneFrame;

/// The cells that the lessons point at, counted from the top left.
constexpr int kFirstCell = 6;
constexpr int kPocketCell = 2;
constexpr int kSlideCell = 1;
constexpr int kSecondCell = 7;
constexpr int kThirdCell = 4;

/// What the arrow at a challenge whose goal is not met yet asks of the player, by mouse and by pad, in the words of
/// each of the run's cards in turn: the lessons point at one four times.
const List<std::string_view> kReadChallengeKeys = {"MarkerReadChallenge", "MarkerReadChallengeAgain",
                                                   "MarkerReadChallengeThird", "MarkerReadChallengeFourth"};
const List<std::string_view> kReadChallengePadKeys = {"MarkerReadChallenge_pad", "MarkerReadChallengeAgain_pad",
                                                      "MarkerReadChallengeThird_pad", "MarkerReadChallengeFourth_pad"};
/// What a cell's arrow says after a throw anywhere else, in another wording at each such throw.
const List<std::string_view> kThrowHereKeys = {guided_step::kThrowHereKey, "MarkerThrowHereAgain",
                                               "MarkerThrowHereThird"};
/// What a cell's arrow says after the flask in hand is used anywhere else.
constexpr std::string_view kUseHereKey = "MarkerUseHere";
/// What the arrow at the first die says: a sheet that the pointer opened in passing has shown its faces already, and
/// the arrow alone does not tell that the die is to be picked up.
constexpr std::string_view kPickUpKey = "MarkerPickUp";
constexpr std::string_view kPickUpPadKey = "MarkerPickUp_pad";
/// What the arrow at a met card says once the player has clicked a die: the card is claimed before any die is thrown.
constexpr std::string_view kClaimFirstKey = "MarkerClaimFirst";
constexpr std::string_view kClaimFirstPadKey = "MarkerClaimFirst_pad";
/// What the arrow at the sheet's book asks for.
constexpr std::string_view kTurnPageKey = "MarkerTurnPage";
constexpr std::string_view kTurnPagePadKey = "MarkerTurnPage_pad";
/// What a die's arrow says once the player has clicked another die, by mouse and by pad, in another wording each time.
const List<std::string_view> kNotThatDieKeys = {"MarkerNotThatDie", "MarkerNotThatDieAgain"};
const List<std::string_view> kNotThatDiePadKeys = {"MarkerNotThatDie_pad", "MarkerNotThatDieAgain_pad"};
/// What the guide says after the first fight's card is clicked before its goal is met.
constexpr std::string_view kGoalNotMetLine = "R26";
/// The message that says the first fight's goal is met, and asks for its card to be claimed.
constexpr int kGoalMetPanel = 7;

/// The first die of the party of that kind, or none.
Ref<Die> PartyDie(std::string_view kind) {
  return DiceInventory::Instance()->party.Find([kind](const auto& die) { return die->Key() == kind; });
}

/// Whether the pointer's left button went down over this thing in this frame.
bool PressedOn(Ref<Transform> thing) {
  if (!Input::GetMouseButtonDown(MouseButton::Left)) return false;
  const Ref<GameObject> picked = EventSystem::Pick(Input::MousePosition());
  return picked && picked->GetTransform()->IsChildOf(thing);
}

/// Readies the die's body for a lesson throw.
Ref<DieActor> ReadyActor(Ref<Die> die) {
  if (!die || !die->actor) return nullptr;
  die->actor->SetAnimatorFlag(true);
  return die->actor;
}

}  // namespace

FloatCoroutine RunTutorial::DieMarker(Ref<Die> die, bool throwInputs) {
  const auto actor = die ? die->actor : nullptr;
  if (!actor) co_return;
  MarkerPlacement placement{
      .target = actor->GetTransform(), .offset = {0, -30}, .expected = actor->GetGameObject(), .navigation = true};
  placement.allowedInputs = {Id::Submit};
  if (throwInputs) placement.allowedInputs = {Id::Submit, Id::FocusSection, Id::FocusLineup};
  const auto marker = Point(placement);
  const auto game = GameManager::Instance();
  const int refusedBefore = game->refusedElementCount;
  bool told = false;
  while (marker) {
    // The arrow swells at any press beside it; only a pick of another die gets words, which say which die the lesson
    // wants, as a cell's do. A click on nothing, or one that put a message away, picked no wrong die.
    const Ref<GameObject> refused = game->refusedElement.As<GameObject>();
    const Ref<DieActor> picked = refused ? refused->GetComponentInParent<DieActor>() : nullptr;
    const bool otherDie = game->refusedElementCount != refusedBefore && picked && picked != actor;
    if (!told && otherDie) {
      const std::string_view mouseWords = NextWording(kNotThatDieKeys);
      marker->SetCaption(GamepadActive() ? kNotThatDiePadKeys[kNotThatDieKeys.IndexOf(mouseWords)] : mouseWords);
      told = true;
    }
    co_yield kFrame;
  }
  GameManager::Instance()->ClearAllowedInputs();
}

Ref<Cell> RunTutorial::LessonCell(int index) const {
  if (!board || index >= board->cells.Count()) return nullptr;
  const Ref<Cell> named = board->cells[index];
  if (named->IsEmpty()) return named;
  // A die that hopped or was knocked may stand there by now; the free cell nearest by number serves instead.
  Ref<Cell> nearest;
  for (const Ref<Cell> each : board->cells) {
    if (!each->IsEmpty()) continue;
    if (!nearest || std::abs(each->index - index) < std::abs(nearest->index - index)) nearest = each;
  }
  return nearest;
}

FloatCoroutine RunTutorial::CellMarker(int index, bool alternate, bool sheetShut) {
  const auto cell = LessonCell(index);
  if (!cell) co_return;
  // The die in hand may be put back down with the right button, as always; the lesson then asks for it again.
  const Ref<DieActor> inHand = boardPointer ? boardPointer->heldDie : nullptr;
  MarkerPlacement placement{
      .target = cell->GetTransform(), .offset = {0, -30}, .expected = cell->GetGameObject(), .navigation = true};
  placement.allowedInputs = {Id::Submit};
  if (alternate) placement.allowedInputs = {Id::Submit, Id::Alternate};
  if (inHand) placement.allowedInputs.Add(Id::RightClick);
  while (true) {
    const auto marker = Point(placement);
    const int putDownBefore = boardPointer ? boardPointer->heldDiePutDown : 0;
    bool told = false;
    while (marker && !(inHand && boardPointer->heldDiePutDown != putDownBefore)) {
      if (sheetShut && dieInfoOverlay && dieInfoOverlay->IsOpen()) dieInfoOverlay->CloseNow();
      // The arrow swells at a throw anywhere else, and words then say where the die, or the flask, must go.
      const bool flaskInHand = boardPointer && boardPointer->HasSelectedObject();
      if ((inHand || flaskInHand) && !told && marker->IsPulsing()) {
        marker->SetCaption(inHand ? NextWording(kThrowHereKeys) : kUseHereKey);
        told = true;
      }
      co_yield kFrame;
    }
    if (!marker) break;
    marker->Remove();
    co_yield Await(DieMarker(inHand->die, true));
  }
  GameManager::Instance()->ClearAllowedInputs();
}

FloatCoroutine RunTutorial::AwaitWithSheetShut(Ref<WorldMarker> marker) {
  // A die's sheet opens as the pointer passes over the lineup, and it would lie over the pocket beside the board.
  while (marker) {
    if (dieInfoOverlay && dieInfoOverlay->IsOpen()) dieInfoOverlay->CloseNow();
    co_yield kFrame;
  }
  GameManager::Instance()->ClearAllowedInputs();
}

FloatCoroutine RunTutorial::EntryViewMarker(int index) {
  if (index >= entryViews.Count()) co_return;
  const auto view = entryViews[index];
  const Vec2 offset = index == 0 ? Vec2{-33, 122} : Vec2{-66, 93.68f};
  const auto marker = Point({.target = view->GetTransform(),
                             .offset = offset,
                             .angle = 90,
                             .expected = view,
                             .allowedInputs = {Id::Submit, Id::FocusSection, Id::FocusLineup},
                             .navigation = true});
  // A met card says "Claim" on its badge; of any other the arrow alone does not tell what to do. The words give way
  // to the badge once the goal is met.
  if (marker && !view->goalMet) {
    const std::string_view mouseWords = NextWording(kReadChallengeKeys);
    marker->SetCaption(GamepadActive() ? kReadChallengePadKeys[kReadChallengeKeys.IndexOf(mouseWords)] : mouseWords);
  }
  const auto game = GameManager::Instance();
  const int refusedBefore = game->refusedElementCount;
  bool told = false;
  while (marker) {
    // A die clicked meanwhile is not picked up; with the card met and its badge alone to say what is wanted, words
    // then say why.
    const Ref<GameObject> refused = game->refusedElement.As<GameObject>();
    const bool dieClicked =
        game->refusedElementCount != refusedBefore && refused && refused->GetComponentInParent<DieActor>();
    if (view->goalMet && !told && dieClicked) {
      marker->SetCaption(GamepadActive() ? kClaimFirstPadKey : kClaimFirstKey);
      told = true;
    } else if (view->goalMet && !told) {
      marker->SetCaption({});
    }
    co_yield kFrame;
  }
  GameManager::Instance()->ClearAllowedInputs();
}

std::string_view RunTutorial::NextWording(const List<std::string_view>& wordings) {
  const std::string_view line = wordings.First();
  const int given = wordingsGiven.CountIf([line](std::string_view each) { return each == line; });
  wordingsGiven.Add(line);
  return wordings[given % wordings.Count()];
}

FloatCoroutine RunTutorial::GamepadDieMarker(Ref<Die> die) {
  const auto actor = die ? die->actor : nullptr;
  if (!actor) co_return;
  const auto marker = Point({.target = actor->GetTransform(),
                             .offset = {0, -30},
                             .expected = actor->GetGameObject(),
                             .prompt = Id::Submit,
                             .allowedInputs = {Id::Submit},
                             .navigation = true});
  while (marker) {
    const bool ready = actor->toggleObject && actor->toggleObject->ActiveSelf();
    marker->SetPromptAction(ready ? Id::Submit : Id::None);
    co_yield kFrame;
  }
}

FloatCoroutine RunTutorial::FirstEncounterLesson() {
  const auto game = GameManager::Instance();
  guided_step::SetRestriction(true);
  game->interactionEnabled = false;
  const auto info = FindObjectOfType<DieInfoOverlay>(/*includeInactive=*/true);
  co_yield kFrame;
  co_yield Await(guided_step::WaitForDialogue());
  co_yield CoroutineScheduler::WaitForSeconds(1.0f);
  game->interactionEnabled = true;
  co_yield Await(PanelInTurn(3));
  guided_step::SetRestriction(false);
  // The fight's welcome comes first, then what it says of its challenges, and only then the guide.
  holdSelectionPanels = false;
  while (selectionPanelsPending > 0) co_yield kFrame;
  guided_step::SayTutorialLine("R09");
  co_yield kFrame;
  co_yield Await(guided_step::WaitForDialogue());

  // Where the encounter opens on the board already, there is no way down left to show.
  awaitingBoardScreen = !boardPointer || !boardPointer->IsBoardViewActive();
  if (directionHint && awaitingBoardScreen) {
    directionHint->SetShown(true);
    directionHint->Show(NavDirection::Down);
  }
  while (awaitingBoardScreen) co_yield kFrame;
  const auto companion = PartyDie("DieKind002");
  if (!companion || !companion->actor) co_return;
  const auto actor = companion->actor;
  // The guide asks for the Tagalong, and a click on it while the words stand picks it up once they have gone.
  co_yield Await(SayInTurn("R03", actor->GetTransform()));

  const auto sheetShowsCompanion = [&info, &companion] {
    return info && info->GetGameObject()->ActiveSelf() && info->CurrentDie() == companion;
  };
  // A player who picked the Tagalong up while the guide spoke has done what the arrow would ask: it does not come,
  // and the sheet that the lessons after it speak of opens, if something has put it away meanwhile.
  const bool pickedUpAlready = boardPointer && boardPointer->heldDie == actor;
  if (pickedUpAlready && !sheetShowsCompanion()) boardPointer->OpenDieInfo(companion);
  Ref<WorldMarker> marker;
  if (!pickedUpAlready) {
    marker = Point({.target = actor->GetTransform(),
                    .offset = {0, -30},
                    .expected = actor->GetGameObject(),
                    .allowedInputs = {Id::Submit, Id::FocusSection, Id::FocusLineup},
                    .navigation = true});
  }
  if (marker) marker->SetCaption(GamepadActive() ? kPickUpPadKey : kPickUpKey);
  // The pointer passing over a die opens its sheet too, but the lessons after this one throw the die in hand: only
  // picking the marked die up, which uses the marker and opens its sheet, ends the wait.
  while (marker || !sheetShowsCompanion()) co_yield kFrame;
  game->ClearAllowedInputs();

  for (const int number : {1, 2}) co_yield Await(PanelInTurn(number));
  if (const auto tab = GameObject::Find(kInfoTabName)) {
    const auto marker = Point({.target = tab->GetTransform(),
                               .offset = {20, -90},
                               .angle = -45,
                               .expected = tab,
                               .expectsObject = true,
                               .allowedInputs = {Id::PadSwitchTab}});
    // The book alone does not say what it is for, nor that the lesson waits on it.
    if (marker) marker->SetCaption(GamepadActive() ? kTurnPagePadKey : kTurnPageKey);
    co_yield Await(guided_step::AwaitTargetUse(marker));
  }
  co_yield Await(CloseInfoMarker());
  co_yield kFrame;
  game->ClearAllowedInputs();
  if (GamepadActive()) co_yield Await(GamepadDieMarker(companion));

  game->ClearAllowedInputs();
  // The throw meets the winning challenge's goal; the items that it dropped are explained before the goal is.
  holdSelectionPanels = true;
  co_yield Await(CellMarker(kFirstCell, false));
  co_yield kFrame;
  while (ActionQueue::Instance()->IsBusy()) co_yield kFrame;
  // The gate opens as the lesson's throw lands, and the player may pick the next die up before the message comes: it
  // comes amid their play, and lets that die's throw by.
  if (board && kFirstCell < board->cells.Count() && board->cells[kFirstCell]->HasItems()) {
    co_yield Await(PanelInTurn(4, /*amidPlay=*/true));
  }
  holdSelectionPanels = false;
  while (selectionPanelsPending > 0) co_yield kFrame;
  dieChosenLessonStarted = true;
  const auto chosen = guided_step::Run(DieChosenLesson());
  game->ClearAllowedInputs();
  co_yield CoroutineScheduler::WaitUntilDone(chosen);
}

FloatCoroutine RunTutorial::SecondEncounterPanels() {
  const auto game = GameManager::Instance();
  guided_step::SetRestriction(true);
  game->interactionEnabled = false;
  co_yield kFrame;
  co_yield Await(guided_step::WaitForDialogue());
  game->interactionEnabled = true;
  // The fight comes by the upgrade and the party screen, with no map between: the guide says where the party stands
  // before the fight's first message. Nothing is thrown meanwhile, as the gate stays shut.
  while (hud && boardPointer && hud->CurrentScreen() != Ref<UiScreen>(boardPointer)) co_yield kFrame;
  co_yield Await(SayInTurn(std::string(kSecondTryLine)));
  for (const int number : {8, 9}) {
    co_yield Await(PanelInTurn(number));
    guided_step::SetRestriction(false);
  }
}

FloatCoroutine RunTutorial::LatePanel(int number) {
  co_yield kFrame;
  co_yield Await(guided_step::WaitForDialogue());
  co_yield Await(WaitForThrowInHand());
  co_yield Await(PanelInTurn(number, /*amidPlay=*/true));
}

FloatCoroutine RunTutorial::WaitForThrowInHand() {
  while (HoldsThrowableDie()) co_yield kFrame;
}

bool RunTutorial::HoldsThrowableDie() const {
  const auto game = GameManager::Instance();
  // Under a restriction with no marker out nothing can be thrown, and the wait would never end.
  const bool inHand = boardPointer && boardPointer->heldDie && !boardPointer->heldDie->cell;
  return inHand && !(game->tutorialRestricted && !game->tutorialTarget);
}

FloatCoroutine RunTutorial::PanelInTurn(int number, bool amidPlay) {
  const auto panel = Panel(number);
  if (!panel || !overlay) co_return;
  // A fight can raise two messages at once; the second waits, so that neither hides the other.
  // The same message asked for again while it is up, or waiting to come, is the same message.
  if (panel->IsListening() || panelsWaiting.Contains(number)) co_return;
  // The guide's words are read before a message comes, as a message is before the guide speaks.
  const auto othersUp = [this] { return MessageUp() || !guided_step::DialogueIdle(); };
  panelsWaiting.Add(number);
  // A die picked up as the other message went is thrown first: the player has it in hand and aims already.
  while (othersUp() || (amidPlay && HoldsThrowableDie())) co_yield kFrame;
  panelsWaiting.Remove(number);
  // A message amid play lets the throws of a die picked up under it by, but not under a gate that was shut before it
  // came: a die still in hand then goes back to the lineup rather than stay there with its throws refused. A lesson
  // that has the die in hand for what comes next keeps it.
  if (amidPlay && boardPointer && boardPointer->heldDie && !boardPointer->heldDie->cell) {
    boardPointer->DropHeld();
  }
  guided_step::OpenMessagePanel(panel, amidPlay);
  guided_step::SetRestriction(true);
  co_yield Await(guided_step::WaitWhileListening(panel));
  guided_step::LiftRestriction();
}

FloatCoroutine RunTutorial::TurnToTheBoard() {
  // Turned to before the screen is set up, the board would let the set-up forget its effects still to come.
  while (hud && boardPointer && hud->CurrentScreen() != Ref<UiScreen>(boardPointer)) co_yield kFrame;
  co_yield Await(guided_step::WaitForDialogue());
  const auto game = GameManager::Instance();
  while (!game->CanInteract()) co_yield kFrame;
  if (boardPointer && !boardPointer->IsBoardViewActive()) boardPointer->ShowBoardView();
}

FloatCoroutine RunTutorial::BoardObjectLesson() {
  // Without something in the pocket there is nothing to use on the board, and the challenge it would meet waits.
  if (const auto pocket = FindObjectOfType<SpriteBoardObject>()) {
    // The message asks for the flask, so it comes only while the flask is there: a newcomer who has used it
    // already would be told to click what is gone. It speaks of the flask before the arrow marks it, and leaves it
    // in sight.
    // The guide says where the party stands first.
    while (holdSelectionPanels) co_yield kFrame;
    // The message asks for a click on the flask; one that puts it away is carried out under the arrow that follows.
    if (const auto message = Panel(18)) message->subject = pocket->GetTransform();
    co_yield Await(PanelInTurn(18));
    co_yield Await(AwaitWithSheetShut(Point({.target = pocket->GetTransform(),
                                             .offset = {-10, -90},
                                             .angle = -180,
                                             .expected = pocket->GetGameObject(),
                                             .allowedInputs = {Id::Submit, Id::Alternate},
                                             .navigation = true})));
    co_yield Await(CellMarker(kPocketCell, true, /*sheetShut=*/true));
    co_yield Await(guided_step::WaitUntilFree());
    co_yield Await(EntryViewMarker(0));
  }
  co_yield kFrame;
  co_yield Await(guided_step::WaitForDialogue());
  const auto scripted = PartyDie("DieKind072");
  if (!ReadyActor(scripted)) co_return;
  scripted.As<DieKind072>()->LoadScript();
  co_yield Await(DieMarker(scripted, true));
  if (GamepadActive() && boardPointer) boardPointer->FocusCell(kSlideCell);
  co_yield Await(CellMarker(kSlideCell, false));
  boardObjectLessonPending = false;
}

FloatCoroutine RunTutorial::DiceLesson() {
  // The pattern's faint items would wander over the board while the arrow asks for each of the lesson's throws; they
  // show once the lesson is done, for the throws after its own.
  if (linkEvaluator) linkEvaluator->HoldBack(true);
  // The guide says where the party stands first.
  while (holdSelectionPanels) co_yield kFrame;
  co_yield Await(DiceLessonThrows());
  if (linkEvaluator) linkEvaluator->HoldBack(false);
}

FloatCoroutine RunTutorial::WhereThePartyStands(std::string line) {
  // The player comes from a stop's summary, not from a journey on the map, and would look for the stop that this
  // fight belongs to: the guide says where the party stands before the first message or arrow comes.
  // The words wait for the board that they are read over, once the fight's opening has set it out.
  while (hud && boardPointer && hud->CurrentScreen() != Ref<UiScreen>(boardPointer)) co_yield kFrame;
  while (boardPointer && !boardPointer->IsBoardViewActive()) co_yield kFrame;
  co_yield Await(guided_step::WaitUntilFree());
  co_yield Await(guided_step::WaitForDialogue());
  guided_step::SayTutorialLine(line);
  co_yield kFrame;
  co_yield Await(guided_step::WaitForDialogue());
  holdSelectionPanels = false;
}

FloatCoroutine RunTutorial::SayInTurn(std::string line, Ref<Transform> subject) {
  // A message may stand while the gate is open, as when a click let through as it came up has opened it for a frame,
  // or when an arrow that was used let go of the gate: a free board does not mean that nothing is being read.
  while (MessageUp() || !panelsWaiting.IsEmpty()) co_yield kFrame;
  co_yield Await(guided_step::WaitForDialogue());
  guided_step::SayTutorialLine(line);
  co_yield kFrame;
  // The words take the click that puts them away, though it lands on what they ask for.
  const auto game = GameManager::Instance();
  bool pressedOnSubject = false;
  while (!guided_step::DialogueIdle()) {
    pressedOnSubject = pressedOnSubject || (subject && game->dialogueShowing && PressedOn(subject));
    co_yield kFrame;
  }
  if (!pressedOnSubject) co_return;
  co_yield Await(
      guided_step::WaitUntilOrTimeout({this, [game] { return game->CanInteract(); }}, GameManager::kHeldClickSeconds));
  if (subject && game->CanInteract() && game->GateLetsBy(subject->GetGameObject())) {
    EventSystem::SendClick(subject->GetGameObject());
  }
}

bool RunTutorial::MessageUp() const {
  return overlay && std::ranges::any_of(overlay->panels, [](const auto& panel) { return panel->IsListening(); });
}

FloatCoroutine RunTutorial::DiceLessonThrows() {
  if (boardPointer) boardPointer->DropHeld();
  const auto carrier = PartyDie("DieKind134");
  if (!ReadyActor(carrier)) co_return;
  carrier.As<DieKind134>()->QueueTutorialFace();
  co_yield Await(DieMarker(carrier, true));
  co_yield Await(CellMarker(kFirstCell, false));
  co_yield Await(guided_step::WaitUntilFree());
  co_yield Await(EntryViewMarker(1));

  co_yield Await(guided_step::WaitUntilFree());
  const auto knocker = PartyDie("DieKind057");
  if (!ReadyActor(knocker)) co_return;
  knocker.As<DieKind057>()->QueueScriptedFaces();
  if (boardPointer) boardPointer->DropHeld();
  co_yield Await(DieMarker(knocker, true));
  co_yield Await(CellMarker(kSecondCell, false));

  co_yield Await(guided_step::WaitUntilFree());
  co_yield Await(SayInTurn("R24"));
  const auto steered = PartyDie("DieKind034");
  if (!ReadyActor(steered)) co_return;
  steered.As<DieKind034>()->EnqueueLevelFace();
  if (boardPointer) boardPointer->DropHeld();
  co_yield Await(DieMarker(steered, true));
  co_yield Await(CellMarker(kThirdCell, false));
  co_yield Await(guided_step::WaitUntilFree());
  co_yield Await(EntryViewMarker(1));
  diceLessonPending = false;
}

FloatCoroutine RunTutorial::PanelLesson() {
  co_yield kFrame;
  co_yield Await(guided_step::WaitForDialogue());
  co_yield Await(WaitForThrowInHand());
  co_yield Await(PanelInTurn(22, /*amidPlay=*/true));
  stage = 10;
}

FloatCoroutine RunTutorial::TurnLimitHint() {
  co_yield Await(WaitForThrowInHand());
  guided_step::SayTutorialLine("R18");
  guided_step::SetRestriction(true);
  co_yield Await(guided_step::WaitForDialogue());
  co_yield Await(PanelInTurn(15, /*amidPlay=*/true));
  guided_step::SetRestriction(false);
}

FloatCoroutine RunTutorial::DieChosenLesson() {
  if (boardPointer) boardPointer->ShowBoardView();
  co_yield kFrame;
  co_yield Await(guided_step::WaitUntilFree());
  co_yield Await(EntryViewMarker(1));
  // The card answers the click with "Not met yet", and no lesson comes until its goal is met: without a word the
  // player would wait there for one.
  if (entryViews.HasIndex(1) && !entryViews[1]->goalMet && FightGoesOn()) {
    // The words ask for a throw of a die still in the lineup, and a click that picks one up is taken; a click on the
    // die in hand would put it down.
    const Ref<DieActor> inHand = boardPointer ? boardPointer->heldDie : nullptr;
    const Ref<Die> unthrown = DiceInventory::Instance()->party.Find(
        [&inHand](const Ref<Die>& each) { return each->actor && !each->actor->cell && each->actor != inHand; });
    // The words send the player to the faint item, which the hint would otherwise hold back while anyone speaks:
    // what is said before them is read with the board as quiet as ever.
    while (MessageUp() || !panelsWaiting.IsEmpty()) co_yield kFrame;
    co_yield Await(guided_step::WaitForDialogue());
    wordsPointAtTheHint = true;
    co_yield Await(SayInTurn(std::string(kGoalNotMetLine), unthrown ? unthrown->actor->GetTransform() : nullptr));
    wordsPointAtTheHint = false;
  }
}

void RunTutorial::NameTheMetCard(Ref<TutorialMessagePanel> message) const {
  // The message asks for the card to be claimed once it is put away: a click on the card does both, and the message
  // stands clear of it. No arrow follows, so the click goes through as soon as the message has gone.
  const Ref<EntryEventView> card = entryViews.Find([](const Ref<EntryEventView>& view) {
    return view->Current() && view->Current()->id == kWinningChallenge && view->goalMet;
  });
  if (!message || !card) return;
  message->subject = card->GetTransform();
  message->subjectFreeToUse = true;
}

void RunTutorial::BeginSelectionPanel(int number, bool finishLinks) {
  // A fight tells of its challenges more than once as it sets them out; the player reads each message once.
  if (selectionPanelsShown.Contains(number)) return;
  selectionPanelsShown.Add(number);
  ++selectionPanelsPending;
  BeginInFight(SelectionPanel(number, finishLinks));
}

FloatCoroutine RunTutorial::SelectionPanel(int number, bool finishLinks) {
  // A fight shows its first challenges before its screen is set up, and turning to the board before that would let
  // the set-up forget that the board's own effects are still to come.
  while (hud && boardPointer && hud->CurrentScreen() != Ref<UiScreen>(boardPointer)) co_yield kFrame;
  if (boardPointer) boardPointer->ShowBoardView();
  co_yield Await(guided_step::WaitForDialogue());
  while (holdSelectionPanels) co_yield kFrame;
  co_yield Await(WaitForThrowInHand());
  if (number == kGoalMetPanel) NameTheMetCard(Panel(number));
  co_yield Await(PanelInTurn(number, /*amidPlay=*/true));
  --selectionPanelsPending;
  if (!finishLinks || !linkEvaluator) co_return;
  // The hint shows where the throw after the lesson's own would go. Shown before the lesson's throw, it pointed
  // elsewhere than the lesson's arrow.
  while (board && board->cells.HasIndex(kFirstCell) && !board->cells[kFirstCell]->HasItems()) co_yield kFrame;
  linkEvaluator->ShowFixedLink();
}

}  // namespace pebblor
