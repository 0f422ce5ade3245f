// The run tutorial's sequences, which the run script plays, and the lessons that its commands start.
#include <utility>

#include "engine/core/log.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/dice/companion_die.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_listener.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/map/view/run_map_view.h"
#include "runlogic/platform/web_api.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/props/animated_prop.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/game_options.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/tutorial/guided_step.h"
#include "runlogic/tutorial/lesson_queries.h"
#include "runlogic/tutorial/run_tutorial.h"
#include "runlogic/tutorial/tutorial_scene_parts.h"
#include "runlogic/ui/framework/direction_hint.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/tutorial_panels.h"
#include "runlogic/ui/framework/widgets/nav_arrows.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/codex/codex_launcher.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/home/hud_home_screen.h"
#include "runlogic/ui/screens/map/map_node_info_panel.h"
#include "runlogic/ui/screens/map/run_map_screen.h"
#include "runlogic/ui/screens/party/die_summary_card.h"
#include "runlogic/ui/screens/shop/offer_slots.h"
#include "runlogic/ui/screens/shop/stock_panel.h"

namespace pebblor {
namespace {

using guided_step::Await;
using Id = InputActionId;
using lesson_queries::FindDie;
using lesson_queries::GamepadActive;
using lesson_queries::InfoOverlayOpen;
using lesson_queries::kInfoGraceSeconds;
constexpr float kFrame = CoroutineScheduler::kWaitForOneFrame;

/// How long the second map lesson waits for the map to lay out its goal.
constexpr float kMapLayoutSeconds = 3.0f;
constexpr int kFirstMapLayer = 1;
constexpr int kLaterMapLayer = 5;
/// The die that joins as the first map opens, and the guide's words on it.
constexpr std::string_view kMapJoiner = "DieKind072";
constexpr std::string_view kMapJoinerLine = "GuideCometJoins";
/// What the shop lesson points at: a piece of gear, and a consumable.
constexpr std::string_view kShopGear = "ThrowKindThree";
constexpr std::string_view kShopConsumable = "EmberFlask";
/// Where the shop lesson's arrow points from the middle of the gear's picture, from the left: within the picture
/// through the whole bounce, with the arrow on the blank card beside it.
constexpr Vec2 kOnTheGearsPicture{-16, 0};
/// What the guide says once the shop lesson has had its purchases.
constexpr std::string_view kShopDoneLine = "R25";
/// What a stop's arrow says once the player has clicked another stop, by mouse and by pad.
constexpr std::string_view kNotThatStopKey = "MarkerNotThatStop";
constexpr std::string_view kNotThatStopPadKey = "MarkerNotThatStop_pad";

void SayLine(std::string_view key) {
  if (const auto line = DialogueTable::GetTutorialText(key)) DialogueManager::Instance()->SayLine(line);
}

Ref<RunMapNode> FirstNodeOfLayer(int layer) {
  const auto view = FindObjectOfType<RunMapView>();
  if (!view || !view->layers.Contains(layer) || view->layers.At(layer).IsEmpty()) return nullptr;
  return view->layers.At(layer).First();
}

bool OffersTravelTo(Ref<RunMapNode> node) {
  const auto view = FindObjectOfType<RunMapView>();
  return view && view->infoPanel && view->infoPanel->OffersTravelTo(node);
}

MarkerPlacement ByObject(Ref<GameObject> object, Vec2 offset, float angle) {
  return {
      .target = object->GetTransform(), .offset = offset, .angle = angle, .expected = object, .expectsObject = true};
}

/// A marker on an element that the player moves the focus to and presses.
MarkerPlacement Pressable(Ref<Transform> target, Ref<Object> expected, Vec2 offset, float angle) {
  return {.target = target,
          .offset = offset,
          .angle = angle,
          .expected = expected,
          .allowedInputs = {Id::Submit},
          .navigation = true};
}

}  // namespace

/// Notes the step left that the player takes while the guide's words that ask for it stand. The words take the click
/// on the edge's arrow as the one that puts them away, and nothing answers the key under them, so the step is taken
/// once they have gone; the key reads the words on as a click does.
class StepLeftWatch final : public Object, public IInputListener {
 public:
  explicit StepLeftWatch(Ref<Transform> arrow) : arrow(std::move(arrow)) {}

  bool IsBlocking() const override { return false; }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float) override {
    using enum InputActionId;
    if (!pressed) return false;
    if (id == ScreenLeft || id == StickLeft) {
      asked = true;
      if (DialogueManager::HasInstance()) DialogueManager::Instance()->OnInput(Continue, value, /*pressed=*/true, 0);
    } else if (id == Click && arrow) {
      const Ref<GameObject> picked = EventSystem::Pick(value);
      asked = asked || (picked && picked->GetTransform()->IsChildOf(arrow));
    }
    return false;
  }

  bool asked = false;

 private:
  Ref<Transform> arrow;
};

void RunTutorial::IntroLine1() {
  if (const auto line = DialogueTable::GetTutorialText("R16")) {
    DialogueManager::Instance()->SayLineThen(line, {this, &RunTutorial::IntroGesture});
  } else {
    IntroGesture();
  }
}

void RunTutorial::IntroGesture() {
  if (!guide) return IntroLine2();
  guide->PlayCueA();
  guide->WhenIdle({this, &RunTutorial::IntroLine2});
}

void RunTutorial::IntroLine2() {
  if (guide) AnimatedProp::ReleaseCamera();
  if (const auto line = DialogueTable::GetTutorialText("R17")) {
    // The words ask for the step left that the hint after them shows.
    StopWatchingStepLeft();
    const bool hasArrow = hud && hud->navArrows && hud->navArrows->arrows.Contains(NavDirection::Left);
    stepLeftWatch =
        New<StepLeftWatch>(hasArrow ? hud->navArrows->arrows.At(NavDirection::Left)->GetTransform() : Ref<Transform>());
    InputManager::Instance()->AddListener(stepLeftWatch);
    DialogueManager::Instance()->SayLineThen(line, {this, &RunTutorial::MarkGuideDone});
  } else {
    MarkGuideDone();
  }
}

bool RunTutorial::StopWatchingStepLeft() {
  const Ref<StepLeftWatch> watch = std::exchange(stepLeftWatch, nullptr);
  if (!watch) return false;
  if (InputManager::HasInstance()) InputManager::Instance()->RemoveListener(watch);
  return watch->asked;
}

void RunTutorial::OutroLine() {
  if (const auto line = DialogueTable::GetTutorialText("R23")) {
    DialogueManager::Instance()->SayLineThen(line, {this, &RunTutorial::MarkGuideDone});
  } else {
    MarkGuideDone();
  }
}

void RunTutorial::GuideTriggerB() {
  if (guide) guide->PlayCueB();
}

FloatCoroutine RunTutorial::OpeningSequence() {
  GameManager::Instance()->interactionEnabled = false;
  guided_step::SetRestriction(true);
  // The run's start has shown the board since set-up; the guide speaks in front of the quiet screen, from which the
  // way to the party leads left.
  if (hud) hud->OpenHudScreen16();
  if (guide) {
    guide->MountCamera();
    guide->WhenIdle({this, &RunTutorial::IntroLine1});
  } else {
    IntroLine1();
  }
  while (!guideDone) co_yield kFrame;
  co_yield Await(HomeScreenPrompt());
}

FloatCoroutine RunTutorial::HomeScreenPrompt() {
  guided_step::SetRestriction(true);
  awaitingHomeScreen = true;
  if (directionHint) {
    directionHint->SetShown(true);
    directionHint->Show(NavDirection::Left);
  }
  guided_step::SetRestriction(false);
  GameManager::Instance()->interactionEnabled = true;
  if (const auto companion = FindDie("DieKind002").As<DieKind002>()) companion->FillFacesWithFixedFace();
  // The step goes by the arrow's own way, which the hint has just opened.
  if (StopWatchingStepLeft() && hud && hud->CurrentScreen()) hud->CurrentScreen()->OnArrow(NavDirection::Left);
  while (awaitingHomeScreen) co_yield kFrame;
  if (directionHint) directionHint->SetShown(false);
  GuideTriggerB();
  guided_step::SetRestriction(false);
}

FloatCoroutine RunTutorial::HomeScreenLesson() {
  // No way leads left from the board, so the guide's quiet screen, from which one does, comes first.
  if (hud && hud->CurrentScreen() == Ref<UiScreen>(hud->boardScreen)) hud->OpenHudScreen16();
  awaitingHomeScreen = true;
  if (directionHint) {
    directionHint->SetShown(true);
    directionHint->Show(NavDirection::Left);
  }
  while (awaitingHomeScreen) co_yield kFrame;
  if (directionHint) directionHint->SetShown(false);
  const auto game = GameManager::Instance();
  game->ClearAllowedInputs();
  const auto cards = FindObjectsOfType<DieSummaryCard>();
  const auto card = cards.Find([](const auto& each) { return each->die && each->die->Key() == "DieKind052"; });
  if (!card) co_return;
  const auto marker = Point(
      {.target = card->GetTransform(), .offset = {-50, -100}, .angle = 180, .expected = card, .navigation = true});
  co_yield Await(guided_step::AwaitTargetUse(marker));
  game->interactionEnabled = false;
  const auto info = dieInfoOverlay;
  co_yield Await(guided_step::WaitUntilOrTimeout({this, [info] { return !InfoOverlayOpen(info); }}, kInfoGraceSeconds));
  game->interactionEnabled = true;
  game->ClearAllowedInputs();
  if (InfoOverlayOpen(dieInfoOverlay)) co_yield Await(CloseInfoMarker());
  co_yield Await(AwaitLeavingHome());
}

FloatCoroutine RunTutorial::AwaitLeavingHome() {
  // Putting a sheet away is no sign that the player is done with the party: the next fight waits until they turn back
  // to it, and the hint shows the way.
  const auto atHome = [this] { return hud && hud->CurrentScreen() == Ref<UiScreen>(hud->homeScreen); };
  if (!atHome()) co_return;
  if (directionHint) {
    directionHint->SetShown(true);
    directionHint->Show(NavDirection::Right);
  }
  while (atHome()) co_yield kFrame;
  if (directionHint) directionHint->SetShown(false);
}

FloatCoroutine RunTutorial::CloseInfoMarker() {
  // A sheet opened by a passing pointer has no cross, and without one the lesson would find nothing to point at and let
  // the run go on under the player's eyes.
  if (InfoOverlayOpen(dieInfoOverlay) && dieInfoOverlay->closeButton) {
    dieInfoOverlay->closeButton->SetActiveIfChanged(true);
  }
  const auto close = GameObject::Find(kInfoCloseName);
  if (!close) co_return;
  auto placement = ByObject(close, {-30, -70}, -45);
  placement.allowedInputs = {Id::Cancel};
  co_yield Await(guided_step::AwaitTargetUse(Point(placement)));
}

FloatCoroutine RunTutorial::LevelLine() {
  const auto die = FindDie("DieKind052");
  if (die && die->level == 1) SayLine("R12");
  if (die && die->level == 2) SayLine("R13");
  co_yield kFrame;
  co_yield Await(guided_step::WaitForDialogue());
  stage = 5;
}

FloatCoroutine RunTutorial::ClosingSequence() {
  guided_step::SetRestriction(true);
  guideDone = false;
  if (hud) hud->OpenHudScreen16();
  if (guide) {
    guide->PlayStateThree();
    guide->WhenIdle({this, &RunTutorial::OutroLine});
  } else {
    OutroLine();
  }
  while (!guideDone) co_yield kFrame;
  GuideTriggerB();
  guided_step::SetRestriction(false);
}

FloatCoroutine RunTutorial::ListReveal() {
  if (hud) {
    hud->ResetDieChoice();
    if (textListAdapter) textListAdapter->SetVisible(true);
  }
  co_yield CoroutineScheduler::WaitForSeconds(1.0f);
}

FloatCoroutine RunTutorial::CompletionSequence() {
  const auto game = GameManager::Instance();
  game->currentSave->tutorial->completed = true;
  SaveManager::Save();
  game->options->tutorialDone = true;
  game->SaveGameOptions();
  StartCoroutine(WebApi::SendGuideCompleted());
  co_yield CoroutineScheduler::WaitForSeconds(0.5f);
}

FloatCoroutine RunTutorial::ShopLesson() {
  guided_step::Lock();
  co_yield Await(guided_step::WaitForDialogue());
  co_yield kFrame;
  guided_step::SetRestriction(true);
  while (!choiceViewReady) co_yield kFrame;
  guided_step::Unlock();
  for (const int number : {16, 17}) {
    guided_step::SetRestriction(true);
    if (const auto panel = Panel(number)) {
      guided_step::OpenMessagePanel(panel);
      co_yield Await(guided_step::WaitWhileListening(panel));
    }
    guided_step::SetRestriction(false);
  }
  // While the guide speaks here the player is likely to go for an offer already: the gate stays shut, so that such a
  // click is kept for the arrow that follows and carried out once it marks the offer, rather than spent on the words.
  guided_step::SetRestriction(true);
  guided_step::SayTutorialLine("R20");
  co_yield Await(guided_step::WaitForDialogue());
  guided_step::LiftRestriction();
  RunManager::Instance()->AddCoins(kShopCoins);
  if (const auto shop = FindObjectOfType<StockPanel>()) shop->RefreshPrices();

  const auto gearSlots = FindObjectsOfType<GearOfferSlot>();
  const auto gear = gearSlots.Find([](const auto& slot) { return slot->gear && slot->gear->key == kShopGear; });
  GameManager::Instance()->ClearAllowedInputs();
  if (gear) {
    // The arrow comes to the gear's picture: an offset from the card's middle left it in the blank room between the
    // card's words and its Buy sign where the card stands taller, at 1280x720.
    const Ref<Transform> picture = gear->icon ? gear->icon->GetTransform() : gear->GetTransform();
    co_yield Await(guided_step::AwaitTargetUse(Point(Pressable(picture, gear, kOnTheGearsPicture, 90))));
  }
  guided_step::SetRestriction(true);
  guided_step::SayTutorialLine("R11");
  co_yield Await(guided_step::WaitForDialogue());
  guided_step::LiftRestriction();
  const auto consumableSlots = FindObjectsOfType<ConsumableOfferSlot>();
  const auto consumable =
      consumableSlots.Find([](const auto& slot) { return slot->row && slot->row->key == kShopConsumable; });
  // The flask may be bought as the guide's words fade, before the arrow comes: an arrow at its "Sold" tag would wait
  // for a click on what is gone, and hold "Leave" back meanwhile.
  if (consumable && !consumable->IsSoldOut()) {
    const auto marker = Point(Pressable(consumable->GetTransform(), consumable, {-50, -52}, 90));
    co_yield Await(guided_step::WaitUntil({this, [marker, consumable] { return !marker || consumable->IsSoldOut(); }}));
    if (marker) marker->Remove();
    GameManager::Instance()->ClearAllowedInputs();
  }
  stage = 7;
  // Nothing else on the stall is asked for; the way on is said rather than left to be guessed.
  guided_step::SayTutorialLine(kShopDoneLine);
  co_yield Await(guided_step::WaitForDialogue());
}

FloatCoroutine RunTutorial::AwaitMapScreen() {
  // An arrow at a stop of a map that is out of sight, with every way back held by the lesson, would leave the player
  // nowhere to go; so the map's lessons point only once the map is up again.
  while (hud && hud->runMapScreen && hud->CurrentScreen() != Ref<UiScreen>(hud->runMapScreen)) co_yield kFrame;
}

FloatCoroutine RunTutorial::MapTravelMarker() {
  co_yield Await(AwaitMapScreen());
  const auto travel = GameObject::Find(kTravelName);
  if (!travel) co_return;
  auto placement = ByObject(travel, {-20, -52}, 90);
  placement.allowedInputs = {Id::Confirm};
  co_yield Await(guided_step::AwaitTargetUse(Point(placement)));
}

FloatCoroutine RunTutorial::StopMarker(Ref<RunMapNode> node) {
  const auto marker = Point(Pressable(node->GetTransform(), node->GetGameObject(), {-14, -80}, 180));
  // The words go under this stop, and leave the others within reach in sight, the one clicked among them.
  if (const auto view = FindObjectOfType<RunMapView>(); view && marker) {
    for (const Ref<RunMapNode>& other : view->nodes) {
      if (other != node && (other->isReachable || other->isCurrent)) marker->keptInSight.Add(other->GetTransform());
    }
  }
  const auto game = GameManager::Instance();
  const int refusedBefore = game->refusedElementCount;
  bool told = false;
  while (marker) {
    // Another stop within reach is turned away while the lesson asks for this one; the arrow's swell alone left the
    // player clicking it again with no word why, so the arrow says which stop the lesson wants, as a die's does.
    const Ref<GameObject> refused = game->refusedElement.As<GameObject>();
    const Ref<RunMapNode> picked = refused ? refused->GetComponentInParent<RunMapNode>() : nullptr;
    if (!told && game->refusedElementCount != refusedBefore && picked && picked != node) {
      marker->SetCaption(GamepadActive() ? kNotThatStopPadKey : kNotThatStopKey);
      told = true;
    }
    co_yield kFrame;
  }
  game->ClearAllowedInputs();
}

FloatCoroutine RunTutorial::FirstMapLesson() {
  co_yield kFrame;
  co_yield Await(guided_step::WaitForDialogue());
  // The Comet comes into the lineup as the map opens, after a fight that never spoke of it: the guide says who the
  // new die is before the map takes the player's eye.
  if (FindDie(kMapJoiner)) {
    guided_step::SayTutorialLine(kMapJoinerLine);
    co_yield kFrame;
    co_yield Await(guided_step::WaitForDialogue());
  }
  if (const auto panel = Panel(11)) {
    // The message asks for a click on a stop, and the stop that the arrow after it leads to is the one to choose: a
    // click there puts the message away and chooses it.
    const auto node = FirstNodeOfLayer(kFirstMapLayer);
    if (node && !OffersTravelTo(node)) panel->subject = node->GetTransform();
    co_yield Await(guided_step::ShowMessagePanel(panel));
  }
  co_yield Await(AwaitMapScreen());
  // The message's gate opens a frame before the arrow comes, and a click on the stop just then chooses it: the lesson
  // counts that click rather than ask for it again while its Travel button is up.
  if (const auto node = FirstNodeOfLayer(kFirstMapLayer); node && !OffersTravelTo(node)) {
    co_yield Await(StopMarker(node));
  }
  co_yield Await(MapTravelMarker());
}

FloatCoroutine RunTutorial::SecondMapLesson() {
  co_yield kFrame;
  co_yield Await(guided_step::WaitForDialogue());
  co_yield kFrame;
  // The map lays out its stops as its screen comes in, which a player who reads on quickly can be ahead of; without
  // the wait the lesson would find no goal to point at and leave it out.
  co_yield Await(guided_step::WaitUntilOrTimeout({this, [] { return FindObjectOfType<RunMapTargetObject>(); }},
                                                 kMapLayoutSeconds));
  co_yield Await(AwaitMapScreen());
  if (const auto target = FindObjectOfType<RunMapTargetObject>()) {
    co_yield Await(guided_step::AwaitTargetUse(
        Point(Pressable(target->GetTransform(), target->GetGameObject(), {-13, -58}, -180))));
  }
  if (const auto panel = Panel(20)) {
    // The goal's card stands with its Travel button, which the arrow after the message asks for where the goal is the
    // stop that it leads to: a click there puts the message away and travels.
    const auto next = FirstNodeOfLayer(kLaterMapLayer);
    const auto travel = GameObject::Find(kTravelName);
    if (next && travel && OffersTravelTo(next)) panel->subject = travel->GetTransform();
    co_yield Await(guided_step::ShowMessagePanel(panel));
  }
  co_yield Await(AwaitMapScreen());
  // The goal that the player was shown first may stand on this very stop, so that its travel button is up already:
  // the arrow then points at that, for a click on it would be refused while the arrow asked for the stop.
  if (const auto node = FirstNodeOfLayer(kLaterMapLayer); node && !OffersTravelTo(node)) {
    co_yield Await(StopMarker(node));
  }
  co_yield Await(MapTravelMarker());
}

FloatCoroutine RunTutorial::CommandPanel() {
  co_yield kFrame;
  co_yield Await(guided_step::WaitForDialogue());
  co_yield kFrame;
  if (const auto panel = Panel(19)) co_yield Await(guided_step::ShowMessagePanel(panel));
}

}  // namespace pebblor
