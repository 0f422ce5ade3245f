#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <ranges>

#include "engine/graphics/particle_system.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/typewriter.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/cell/special_cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/encounters/goal_table.h"
#include "runlogic/data/events/tip_table.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/run/run_script_table.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/framework/scene_change/scene_names.h"
#include "runlogic/input/arc_preview.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/map/challenges/entry_view_list.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/map/view/run_map_view.h"
#include "runlogic/presentation/challenges/entry_event_view.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/props/counter_prop.h"
#include "runlogic/presentation/props/run_event_animator.h"
#include "runlogic/rules/objects/sprite_board_object.h"
#include "runlogic/rules/rule_prefabs.h"
#include "runlogic/rules/scripted_dice.h"
#include "runlogic/rules/tutorial/cell_link_evaluator.h"
#include "runlogic/rules/tutorial/event_particle_player.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/game_options.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/save/sections/hint_flags.h"
#include "runlogic/save/sections/tip_records.h"
#include "runlogic/tutorial/guided_step.h"
#include "runlogic/tutorial/run_tutorial.h"
#include "runlogic/tutorial/tutorial_scene_parts.h"
#include "runlogic/ui/framework/direction_hint.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/message_placement.h"
#include "runlogic/ui/framework/tutorial_overlays.h"
#include "runlogic/ui/framework/tutorial_panels.h"
#include "runlogic/ui/framework/widgets/hold_button.h"
#include "runlogic/ui/framework/widgets/hover_caption.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/widgets/nav_arrows.h"
#include "runlogic/ui/framework/widgets/scrolling_list.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/codex/codex_launcher.h"
#include "runlogic/ui/screens/deals/deal_panel.h"
#include "runlogic/ui/screens/dice/speech_bubble.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/goals/challenge_card.h"
#include "runlogic/ui/screens/home/hud_home_screen.h"
#include "runlogic/ui/screens/hub/gear_reveal_panel.h"
#include "runlogic/ui/screens/map/map_node_info_panel.h"
#include "runlogic/ui/screens/map/run_map_screen.h"
#include "runlogic/ui/screens/party/die_summary_card.h"
#include "runlogic/ui/screens/party/gear_assign_panel.h"
#include "runlogic/ui/screens/pause/pause_menu.h"
#include "runlogic/ui/screens/repair/repair_slots.h"
#include "runlogic/ui/screens/repair/shop_flow_panel.h"
#include "runlogic/ui/screens/repair/shop_panel.h"
#include "runlogic/ui/screens/report/command_report_panel.h"
#include "runlogic/ui/screens/results/run_result_sections.h"
#include "runlogic/ui/screens/scene_adapters/board_info_adapters.h"
#include "runlogic/ui/screens/shop/offer_slots.h"
#include "runlogic/ui/screens/shop/shop_slot.h"
#include "runlogic/ui/screens/shop/stock_panel.h"
#include "runlogic/ui/screens/upgrade/die_upgrade_panel.h"
#include "runlogic/ui/screens/upgrade/die_upgrade_screen.h"
#include "runlogic/ui/screens/upgrade/upgrade_die_picker.h"
#include "runlogic/ui/screens/upgrade/upgrade_option_panel.h"
#include "scenes/input_bindings.h"
#include "support/lesson_layout.h"
#include "support/run_fixture.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

/// Whether the two elements' boxes share some of the screen.
bool ScreenBoxesOverlap(Ref<RectTransform> one, Ref<RectTransform> other) {
  const auto box = [](Ref<RectTransform> element) {
    const Rect rect = element->GetRect();
    const Vec2 corner = element->LocalToScreen(rect.Min());
    const Vec2 opposite = element->LocalToScreen(rect.Max());
    return std::pair{glm::min(corner, opposite), glm::max(corner, opposite)};
  };
  const auto [low, high] = box(one);
  const auto [otherLow, otherHigh] = box(other);
  return low.x < otherHigh.x && otherLow.x < high.x && low.y < otherHigh.y && otherLow.y < high.y;
}

/// A new player who reads every line, holds every message and uses whatever the tutorial points at.
class TutorialRun : public RunScene {
 protected:
  /// The component of this type on the object that the lesson's marker points at; null when it points at none.
  template <class Marked>
  static Ref<Marked> MarkedBy() {
    const Ref<WorldMarker> marker = GameManager::Instance()->tutorialTarget;
    const auto object = marker ? marker->expectedElement.As<GameObject>() : nullptr;
    return object ? object->GetComponent<Marked>() : nullptr;
  }

  /// One thing a player would do now; false when the tutorial asks for nothing.
  static bool ObeyTheTutorial() {
    const auto game = GameManager::Instance();
    if (DialogueManager::Instance()->IsBusy()) {
      ExpectTheSpeechToHideNothing();
      PressKey(Key::Space);
      return true;
    }
    const auto messages = FindObjectsOfType<TutorialMessagePanel>();
    if (const auto message = messages.Find([](const auto& panel) { return panel->IsListening(); })) {
      Click(message);
      return true;
    }
    if (game->tutorialRestricted && game->tutorialTarget) {
      const auto marker = game->tutorialTarget;
      const Ref<Object> expected = marker->expectedElement ? marker->expectedElement : marker->expectedObject;
      Ref<Transform> target;
      if (const auto object = expected.As<GameObject>()) target = object->GetTransform();
      if (const auto component = expected.As<Component>()) target = component->GetTransform();
      if (target) {
        ExpectAPlayerCanFollow(marker, target);
        // A die card that the guide points at is there to be read: clicked where the arrow points, its sheet opens,
        // and stays for the reading.
        const bool atTheResult = static_cast<bool>(target->GetComponent<RunResultDieRow>());
        if (target->GetComponent<DieSummaryCard>() || atTheResult) {
          ClickAt(ScreenPointOf(marker->markerRect));
          // Past the moment that the lesson gives the player to read, an arrow shows the way out of the sheet.
          RunSeconds(4);
          const auto sheet = FindObjectOfType<DieInfoOverlay>();
          const std::string name = target->GetGameObject()->name;
          EXPECT_TRUE(sheet && sheet->IsOpen()) << name << "'s sheet waits for the player";
          const Ref<WorldMarker> way = game->tutorialTarget;
          EXPECT_TRUE(sheet && way && way->Marks(sheet->closeButton->GetGameObject()))
              << name << "'s sheet has a way out";
          EXPECT_TRUE(sheet && sheet->closeButton->GetGameObject()->ActiveInHierarchy())
              << name << "'s sheet shows the cross that the arrow points at";
        } else {
          Click(target);
          // A stop that a lesson points at keeps its card up, whose Travel button the next arrow points at.
          if (const auto stop = target->GetComponent<RunMapNode>()) {
            EXPECT_TRUE(stop->selected) << stop->place->title << "'s card went away at the lesson's click";
          }
        }
      }
      return true;
    }
    const auto hint = FindObjectOfType<DirectionHint>();
    if (hint && hint->root->ActiveInHierarchy()) {
      // Keys alone leave a newcomer guessing: words beside them say what to press.
      EXPECT_TRUE(hint->caption && hint->caption->GetGameObject()->ActiveInHierarchy() &&
                  !hint->caption->GetText().empty())
          << "the hint towards " << static_cast<int>(hint->Direction()) << " says nothing";
      // The HUD's edge arrow in the lit direction.
      const auto arrows = FindObjectOfType<HudNavigator>()->navArrows;
      if (!arrows->arrows.Contains(hint->Direction())) return false;
      Click(arrows->arrows.At(hint->Direction()));
      return true;
    }
    return false;
  }

  /// Once for each page of speech, as the player reads it on (the screen under it has settled by then): it hides
  /// nothing that the screen shows to be used.
  static void ExpectTheSpeechToHideNothing() {
    static std::string seen;
    static std::string read;
    const Ref<Typewriter> words = DialogueManager::Instance()->left.typewriter;
    const std::string page = words ? words->GetLabel()->GetText() : std::string();
    if (page.empty() || page == read) return;
    if (std::exchange(seen, page) != page) return;
    read = page;
    for (const std::string& fault : SpeechLayoutFaults()) ADD_FAILURE() << "\"" << page << "\": " << fault;
  }

  /// Once for each marker: its arrow stands by what it points at, nothing lies over that, and a marked cell is free.
  static void ExpectAPlayerCanFollow(Ref<WorldMarker> marker, Ref<Transform> target) {
    static Ref<WorldMarker> checked;
    if (checked == marker) return;
    checked = marker;
    // The farthest that a lesson puts an arrow from its target.
    constexpr float kArrowReach = 340;
    const std::string name = target->GetGameObject()->name;
    EXPECT_LT(glm::length(ScreenPointOf(marker->markerRect) - ScreenPointOf(target)), kArrowReach) << name;
    EXPECT_TRUE(IsReachable(target)) << name << " is covered";
    for (const std::string& fault : LessonLayoutFaults()) ADD_FAILURE() << name << ": " << fault;
    for (const std::string& fault : CaptionOverDiceFaults()) ADD_FAILURE() << name << ": " << fault;
    if (const auto cell = target->GetComponent<Cell>()) EXPECT_TRUE(cell->IsEmpty()) << name;
    if (target->GetComponent<RunMapTargetObject>()) ++goalMarkers;
    if (NeedsToBePointedInto(target)) {
      EXPECT_TRUE(Covers(target.As<RectTransform>(), ScreenPointOf(marker->markerRect))) << name << " is missed";
      pointedInto.Add(name);
    }
  }

  /// The elements whose lessons' offsets lead far from their middle: the arrow must still point into them, not beside
  /// them or at a neighbour.
  static bool NeedsToBePointedInto(Ref<Transform> target) {
    const std::string& name = target->GetGameObject()->name;
    return name == RunTutorial::kGearConfirmName || name == RunTutorial::kTravelName ||
           target->GetComponent<UpgradeDieSlot>();
  }

  static bool Covers(Ref<RectTransform> element, Vec2 screenPoint) {
    if (!element) return false;
    const Rect rect = element->GetRect();
    const Vec2 corner = element->LocalToScreen(rect.Min());
    const Vec2 opposite = element->LocalToScreen(rect.Max());
    const Vec2 low = glm::min(corner, opposite);
    const Vec2 high = glm::max(corner, opposite);
    return glm::all(glm::greaterThanEqual(screenPoint, low)) && glm::all(glm::lessThanEqual(screenPoint, high));
  }

  /// The names of the elements above that a marker pointed into.
  static inline List<std::string> pointedInto;
  /// How many markers pointed at the stop where the run is headed.
  static inline int goalMarkers = 0;

  /// Throws the first die that can go onto an empty cell, or claims a met goal, or ends the turn.
  static void PlayTheFight() {
    const auto hud = FindObjectOfType<HudNavigator>();
    const auto screen = hud->boardScreen;
    if (hud->CurrentScreen() != Ref<UiScreen>(screen) || ActionQueue::Instance()->IsBusy() ||
        !GameManager::Instance()->CanInteract()) {
      return;
    }
    const auto slot = screen->entryList->views.Find([](Ref<EntryEventView> view) {
      return view->active && view->goalMet && view->Current() && !view->Current()->completesTogether;
    });
    const auto die =
        screen->lineup->selectableDice.Find([](Ref<DieActor> actor) { return actor->stateFlags.IsInteractive(); });
    const auto cell = screen->board->cells.Find([](Ref<Cell> each) { return each->IsEmpty(); });
    if (slot) {
      Click(slot);
    } else if (die && cell) {
      if (screen->heldDie != die) Click(die);
      RunSeconds(0.2f);
      Click(cell);
    } else {
      Click(screen->endTurnProp);
    }
  }

  /// Holds the first upgrade on offer until it is taken, or passes; false when the upgrade screen is not on show.
  static bool TakeAnUpgrade() {
    if (!GameManager::Instance()->CanInteract()) return false;
    const auto panel = FindObjectOfType<DieUpgradePanel>();
    if (!panel || !panel->optionA || !panel->optionA->GetGameObject()->ActiveInHierarchy()) {
      // Away from the lessons the player passes.
      const auto picker = FindObjectOfType<UpgradeDiePicker>();
      return picker && !GameManager::Instance()->tutorialRestricted && Press(picker->closeButton);
    }
    MoveMouse(ScreenPointOf(panel->optionA->holdButton));
    HoldMouse();
    RunSeconds(UpgradeOptionPanel::kHoldSeconds + 0.3f);
    ReleaseMouse();
    return true;
  }

  /// Clicks the button when it is on show and the game lets the player act.
  static bool Press(Ref<UiButton> button) {
    if (!GameManager::Instance()->CanInteract() || !button || !button->GetGameObject()->ActiveInHierarchy()) {
      return false;
    }
    Click(button);
    return true;
  }

  /// Leaves a shop once the tutorial has nothing more to show in it, hands bought gear on and reads the report. Gear
  /// that comes by the way, from a deal, once the party screen's lesson is over, is put aside.
  static bool MoveOn() {
    const auto shop = FindObjectOfType<StockPanel>();
    const auto gear = FindObjectOfType<GearRevealPanel>();
    const auto report = FindObjectOfType<CommandReportPanel>();
    const auto party = FindObjectOfType<GearAssignPanel>();
    const bool lessonOver = !GameManager::Instance()->tutorialRestricted;
    return (shop && Press(shop->leaveButton)) || (gear && Press(gear->continueButton)) ||
           (report && Press(report->continueButton)) || (party && lessonOver && Press(party->skipButton));
  }

  /// Where no lesson points the way on the map, goes to the first planet within reach.
  static bool Travel() {
    const auto hud = FindObjectOfType<HudNavigator>();
    if (!GameManager::Instance()->CanInteract() || hud->CurrentScreen() != Ref<UiScreen>(hud->runMapScreen))
      return false;
    const auto view = hud->runMapScreen->mapView;
    if (!view->interactionEnabled) return false;
    if (view->infoPanel->travelButton->CanClick()) {
      Click(view->infoPanel->travelButton);
      return true;
    }
    const auto next = view->nodes.Find([](Ref<RunMapNode> node) { return node->isReachable; });
    if (next) Click(next);
    return static_cast<bool>(next);
  }

  /// Leaves the spring once its line has been said, buying nothing: no offer there says that it was sold.
  static bool LeaveTheSpring() {
    const auto spring = FindObjectOfType<ShopFlowPanel>();
    if (!spring || DialogueManager::Instance()->IsBusy()) return false;
    for (const Ref<ShopSlot>& slot : spring->shopPage->GetComponentsInChildren<ShopSlot>()) {
      if (slot->IsSoldOut() && slot->soldOutLabel) {
        EXPECT_NE(slot->soldOutLabel->text->GetText(), UiTextTable::Get(ShopSlot::kSoldKey)->text)
            << slot->GetGameObject()->name << " says it was sold, though nothing was bought";
      }
    }
    return Press(spring->modeButton);
  }

  /// Takes the first deal that a visitor lays out, once the visitor has spoken.
  static bool TakeADeal() {
    const auto deals = FindObjectOfType<DealPanel>();
    if (!deals || !deals->GetGameObject()->ActiveInHierarchy() || DialogueManager::Instance()->IsBusy() ||
        !GameManager::Instance()->CanInteract()) {
      return false;
    }
    const auto row =
        deals->rows.Find([](Ref<DealEntryRow> each) { return each->GetGameObject()->ActiveInHierarchy(); });
    if (row) Click(row);
    return static_cast<bool>(row);
  }

  /// Each time the map is the player's again, the party's face stands at the stop just visited, and only there.
  static void ExpectThePartyWhereItStands() {
    static Ref<RunMapNode> checked;
    const auto hud = FindObjectOfType<HudNavigator>();
    if (!hud || hud->CurrentScreen() != Ref<UiScreen>(hud->runMapScreen) || !GameManager::Instance()->CanInteract())
      return;
    const Ref<RunMapNode> here = RunManager::Instance()->currentNode;
    if (!here || !hud->runMapScreen->mapView->interactionEnabled || std::exchange(checked, here) == here) return;
    EXPECT_EQ(here->GetState(), RunMapNodeState::Current) << "the party is not shown at " << here->place->title;
    for (const Ref<RunMapNode>& other : hud->runMapScreen->mapView->nodes) {
      if (other != here)
        EXPECT_NE(other->GetState(), RunMapNodeState::Current) << "the party shown at " << other->place->title;
    }
  }

  /// What a player would do next, in the order the screens ask for it.
  static void Act() {
    ExpectThePartyWhereItStands();
    if (!ObeyTheTutorial() && !TakeAnUpgrade() && !MoveOn() && !Travel() && !LeaveTheSpring() && !TakeADeal()) {
      PlayTheFight();
    }
  }

  static constexpr int kMostSteps = 1500;

  static bool Interactive(Ref<DieActor> actor) { return actor->stateFlags.IsInteractive(); }

  /// Plays on until a guided fight leaves the player free, with two dice to throw and two free cells.
  bool PlayUntilFreeToThrow() const {
    const auto game = GameManager::Instance();
    const auto overlay = RunTutorial::Instance()->Overlay();
    const auto free = [&] {
      for (int number = 1; number <= RunTutorialOverlay::kPanelCount; ++number) {
        if (overlay->Panel(number)->IsListening()) return false;
      }
      return RunManager::Instance()->encounterState == EncounterState::Running &&
             hud->CurrentScreen() == Ref<UiScreen>(screen) && RunTutorial::Instance()->Stage() >= 2 &&
             !game->tutorialRestricted && game->CanInteract() && !DialogueManager::Instance()->IsBusy() &&
             !ActionQueue::Instance()->IsBusy() && screen->lineup->selectableDice.Count() >= 2 &&
             screen->lineup->selectableDice.All(Interactive) &&
             screen->board->cells.CountIf([](Ref<Cell> each) { return each->IsEmpty(); }) >= 2;
    };
    for (int step = 0; step < kMostSteps && !free(); ++step) {
      Act();
      RunSeconds(0.2f);
    }
    return free();
  }

  /// Plays on until a lesson marks the cell that the die in hand is to be thrown at, and gives that cell; null when
  /// no such lesson came.
  Ref<Cell> PlayToAThrowLesson() const {
    for (int step = 0; step < kMostSteps && !(MarkedBy<Cell>() && screen->heldDie); ++step) {
      Act();
      RunSeconds(0.2f);
    }
    return screen->heldDie ? MarkedBy<Cell>() : nullptr;
  }

  static std::string Details() {
    std::string text;
    const auto hint = FindObjectOfType<DirectionHint>();
    if (hint && hint->root->ActiveInHierarchy()) text += " hint " + std::to_string(static_cast<int>(hint->Direction()));
    const auto game = GameManager::Instance();
    if (game->tutorialTarget) text += " marker " + game->tutorialTarget->GetGameObject()->name;
    if (game->tutorialTarget) {
      const auto marker = game->tutorialTarget;
      const Ref<Object> expected = marker->expectedElement ? marker->expectedElement : marker->expectedObject;
      if (const auto object = expected.As<GameObject>()) text += " on " + object->name;
      if (const auto component = expected.As<Component>()) text += " on " + component->GetGameObject()->name;
    }
    if (DialogueManager::Instance()->IsBusy()) text += " talking";
    return text;
  }

  static std::string Situation() {
    const auto game = GameManager::Instance();
    const auto hud = FindObjectOfType<HudNavigator>();
    return "scene " + std::string(Scenes::ActiveName()) + " restricted " + std::to_string(game->tutorialRestricted) +
           " swallow " + std::to_string(game->tutorialSwallowAll) + " interact " + std::to_string(game->CanInteract()) +
           " screen " + (hud && hud->CurrentScreen() ? hud->CurrentScreen()->GetGameObject()->name : "none") +
           " stage " + std::to_string(RunTutorial::Instance()->Stage()) + Details();
  }
};

TEST_F(TutorialRun, ANewPlayerWhoFollowsEveryMarkerFinishesItAndIsOfferedANewGame) {
  goalMarkers = 0;
  Start(RunMode::Tutorial);
  bool won = false;
  RunManager::Instance()->runWon.Add(Unowned([&won] { won = true; }));
  List<std::string> shown;
  EncounterController::Instance()->selectionMade.Add(
      Unowned([&shown](Ref<ChallengeDefinition> challenge) { shown.Add(challenge->id); }));
  // The wordless hints: a die that sits in the way, and a sparkle on a die that has just joined.
  List<std::string> hinted;
  const auto noteTheHints = [&hinted] {
    const Ref<EncounterRecord> record = EncounterController::Instance()->currentRecord;
    if (!record || hinted.Contains(record->definition->id)) return;
    const Ref<Board> board = EncounterController::Instance()->board;
    const Ref<DieActor> blocker = board ? board->cells[1]->occupant : nullptr;
    const bool blocked = blocker && blocker->die->Key() == EventParticlePlayer::kScriptedDie;
    const bool sparkles = FindObjectsOfType<ParticleSystem>().Any([](Ref<ParticleSystem> particles) {
      const Ref<Transform> parent = particles->GetTransform()->Parent();
      return parent && parent->GetComponent<DieActor>() &&
             particles->GetGameObject()->name.find(rule_prefabs::kDieHint) != std::string::npos;
    });
    if (blocked || sparkles) hinted.Add(record->definition->id);
  };
  // The messages as they came up, each counted again when it comes back, and the fights in the order played.
  const Ref<RunTutorialOverlay> overlay = RunTutorial::Instance()->Overlay();
  List<int> read, up;
  const auto noteTheMessages = [&] {
    List<int> now;
    for (int number = 1; number <= RunTutorialOverlay::kPanelCount; ++number) {
      if (overlay->Panel(number)->IsListening()) now.Add(number);
    }
    for (const int number : now) {
      if (!up.Contains(number)) read.Add(number);
    }
    up = now;
  };
  List<std::string> fights;
  EncounterController::Instance()->encounterRecordSet.Add(Unowned([&fights](Ref<EncounterRecord> record) {
    if (record && record->definition) fights.Add(record->definition->id);
  }));
  // What the dice said from the tray.
  List<std::string> said;
  const auto noteTheBubbles = [&said] {
    for (const Ref<SpeechBubble>& bubble : FindObjectsOfType<SpeechBubble>()) said.AddUnique(bubble->label->GetText());
  };
  // The stops and fights in the order met, to see that the map comes between fights once the run has shown it.
  List<std::string> route;
  EncounterController::Instance()->encounterRecordSet.Add(Unowned([&route](Ref<EncounterRecord> record) {
    if (record && record->definition) route.Add(record->definition->id);
  }));
  RunManager::Instance()->commandExecuted.Add(Unowned([&route](Ref<ScriptCommand> command) {
    if (command->type == CommandType::MapStep) route.Add("map");
  }));
  // Every line that the run gives the player to read, each time it comes up: the guide's pages, the messages' lines
  // and the arrows' words.
  List<std::string> lines;
  const auto pages = DialogueManager::Instance()->speakerPage.Add(
      Unowned([&lines](Ref<SpeechPage> page) { lines.Add(page->Text()); }));
  List<std::string> linesUp;
  Ref<WorldMarker> captioned;
  std::string caption;
  const auto noteTheLines = [&] {
    List<std::string> now;
    for (int number = 1; number <= RunTutorialOverlay::kPanelCount; ++number) {
      const Ref<PromptedMessagePanel> panel = overlay->Panel(number);
      if (!panel->IsListening()) continue;
      for (const Ref<PromptedTextBox>& box : panel->textBoxes) {
        for (const Ref<LocalizedLabel>& label : box->labels) {
          const std::string& words = label->text->GetText();
          if (label->GetGameObject()->ActiveInHierarchy() && !words.empty()) now.Add(words);
        }
      }
    }
    for (const std::string& line : now) {
      if (!linesUp.Contains(line)) lines.Add(line);
    }
    linesUp = now;
    const Ref<WorldMarker> marker = GameManager::Instance()->tutorialTarget;
    const bool shown = marker && marker->captionFrame && marker->captionFrame->GetGameObject()->ActiveInHierarchy();
    const std::string words = shown ? marker->caption->text->GetText() : std::string();
    if (!words.empty() && (marker != captioned || words != caption)) lines.Add(words);
    captioned = marker;
    caption = words;
  };
  // As a newcomer might, the player misses the marked cell once at each of the first few throw lessons.
  constexpr int kMisses = 3;
  List<Ref<WorldMarker>> missed;
  const auto missTheCell = [&] {
    const Ref<Cell> marked = MarkedBy<Cell>();
    const Ref<WorldMarker> marker = GameManager::Instance()->tutorialTarget;
    if (!marked || !screen->heldDie || missed.Count() >= kMisses || missed.Contains(marker)) return false;
    const Ref<Cell> other =
        screen->board->cells.Find([marked](Ref<Cell> each) { return each != marked && each->IsEmpty(); });
    if (!other) return false;
    missed.Add(marker);
    Click(other);
    return true;
  };
  for (int step = 0; step < kMostSteps && !won; ++step) {
    noteTheMessages();
    noteTheLines();
    if (!missTheCell()) Act();
    noteTheHints();
    noteTheBubbles();
    RunSeconds(0.2f);
  }
  EXPECT_TRUE(won) << Situation();
  // The Comet joins on the way to the map, where no fight's words tell of it, so it says so as any die that joins.
  EXPECT_TRUE(said.Contains("Comet joins you!")) << Join(said, " / ");
  // A newcomer is not taught the same words twice, nor led through the same fight again.
  const auto twice = [](const auto& list) {
    return list.Any(
        [&](const auto& each) { return list.CountIf([&](const auto& other) { return other == each; }) > 1; });
  };
  EXPECT_FALSE(twice(read)) << Join(read.Map([](int number) { return std::to_string(number); }), " ");
  DialogueManager::Instance()->speakerPage.Remove(pages);
  EXPECT_EQ(missed.Count(), kMisses) << "the throw lessons that the player missed";
  // Nor told the same line again, word for word or but for a name.
  const auto words = [](const std::string& line) {
    List<std::string> split;
    for (const auto part : std::views::split(line, ' ')) split.Add(std::string(part.begin(), part.end()));
    return split;
  };
  const auto sameButForAName = [&words](const std::string& one, const std::string& other) {
    const List<std::string> a = words(one);
    const List<std::string> b = words(other);
    if (a.Count() != b.Count()) return false;
    int differ = 0;
    for (int i = 0; i < a.Count(); ++i) differ += a[i] != b[i];
    return differ <= 1;
  };
  List<std::string> repeated;
  for (int i = 0; i < lines.Count(); ++i) {
    for (int j = i + 1; j < lines.Count(); ++j) {
      if (sameButForAName(lines[i], lines[j])) repeated.AddUnique(lines[j]);
    }
  }
  EXPECT_TRUE(repeated.IsEmpty()) << "said again: " << Join(repeated, " / ");
  EXPECT_FALSE(twice(fights)) << Join(fights, " ");
  for (int i = route.IndexOf("map") + 1; i > 0 && i + 1 < route.Count(); ++i) {
    EXPECT_TRUE(route[i] == "map" || route[i + 1] == "map") << "no map between fights in " << Join(route, " ");
  }
  // The run's result lists the dice met on the way, and the guide has the Tagalong's row opened there.
  const auto game = GameManager::Instance();
  const std::string farewell = DialogueTable::GetTutorialText("R02")->text;
  bool farewellHeard = false;
  DialogueManager::Instance()->speechEnded.Add(Unowned([&farewell, &farewellHeard](Ref<SpeechRequest> request) {
    farewellHeard = farewellHeard || (request && request->text == farewell);
  }));
  bool rowMarked = false;
  for (int step = 0;
       step < kMostSteps && (!game->currentSave->tutorial->completed || game->tutorialRestricted || !farewellHeard);
       ++step) {
    if (const Ref<WorldMarker> marker = game->tutorialTarget) {
      const auto row = marker->expectedElement.As<RunResultDieRow>();
      rowMarked = rowMarked || (row && row->definition->name == "DieKind002");
    }
    Act();
    RunSeconds(0.2f);
  }
  DialogueManager::Instance()->speechEnded.Clear();
  EXPECT_TRUE(rowMarked) << Situation();
  EXPECT_TRUE(farewellHeard) << Situation();
  const auto dice = DiceInventory::Instance();
  EXPECT_EQ(dice->FindByDefinitionName("DieKind052")->level, 1) << "the first upgrade lesson's die was upgraded";
  EXPECT_EQ(dice->FindByDefinitionName("DieKind034")->level, 1) << "the second fight paid for the Scout's upgrade";
  EXPECT_TRUE(dice->FindByDefinitionName("DieKind072")->gear) << "the gear lesson gave the shop's gear to the Comet";
  EXPECT_EQ(RunTutorial::Instance()->Stage(), 10)
      << "both upgrade lessons, the shop, the gear, the spring and the last fight came";
  EXPECT_TRUE(FindObjectOfType<TextListAdapter>()->firstVisual->ActiveSelf()) << "the compendium's button was revealed";
  // The last stop of the guided run's map is its goal: the second map lesson shows it as where the run is headed, and
  // the click there brings up its card, whose Travel button the lesson points at next rather than at the stop again.
  EXPECT_EQ(goalMarkers, 1) << "the second map lesson's markers at the run's goal";
  EXPECT_TRUE(game->currentSave->tutorial->completed) << Situation();
  EXPECT_TRUE(game->options->tutorialDone) << "the menu offers a new game";
  EXPECT_FALSE(game->tutorialRestricted);
  // The gear's hand-over, the travel button and the upgrade lessons' dice all had an arrow that pointed into them.
  for (const std::string_view name :
       {RunTutorial::kGearConfirmName, RunTutorial::kTravelName, std::string_view("Party die")}) {
    EXPECT_TRUE(pointedInto.Contains(std::string(name))) << name << " among " << Join(pointedInto, " ");
  }
  // Each challenge that a lesson follows came up in one of the fights.
  for (const std::string_view id :
       {RunTutorial::kFirstChallenge, RunTutorial::kWinningChallenge, RunTutorial::kRowForwardChallenge,
        RunTutorial::kRowBackwardChallenge, RunTutorial::kAcrossChallenge, RunTutorial::kDiagonalChallenge,
        RunTutorial::kPairChallengeA, RunTutorial::kPairChallengeB, RunTutorial::kNinthChallenge,
        RunTutorial::kTenthChallenge}) {
    EXPECT_TRUE(shown.Contains(std::string(id))) << id << " among " << Join(shown, " ");
  }
  for (const std::string_view id : {EventParticlePlayer::kScriptedEncounter, EventParticlePlayer::kFirstMarkedEncounter,
                                    EventParticlePlayer::kSecondMarkedEncounter}) {
    EXPECT_TRUE(hinted.Contains(std::string(id))) << id << " among " << Join(hinted, " ");
  }
}

// The goal that the later map lesson shows first stands on a stop whose card a click on it may bring up. The lesson
// then points at the card's Travel button, where a click travels, rather than at the stop while Travel stays deaf.
TEST_F(TutorialRun, AStopWhoseCardIsUpAlreadyTravelsAtTheFirstClickOnTravel) {
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const auto marked = [game]() -> Ref<GameObject> {
    const Ref<WorldMarker> marker = game->tutorialTarget;
    const auto expected =
        marker ? (marker->expectedElement ? marker->expectedElement : marker->expectedObject) : nullptr;
    if (const auto object = expected.As<GameObject>()) return object;
    if (const auto component = expected.As<Component>()) return component->GetGameObject();
    return nullptr;
  };
  const auto atTheGoal = [&] { return marked() && marked()->GetComponent<RunMapTargetObject>(); };
  for (int step = 0; step < kMostSteps && !atTheGoal(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(atTheGoal()) << Situation();
  const auto view = FindObjectOfType<RunMapView>();
  const Ref<RunMapNode> later = view->layers.At(5).First();
  // The player clicks the goal that the arrow points at, which stands on a stop.
  Click(marked());
  RunSeconds(0.5f);
  ASSERT_TRUE(view->infoPanel->OffersTravelTo(later)) << "the stop's card with its Travel button is up";
  for (int step = 0; step < 200 && !(marked() && marked()->name == RunTutorial::kTravelName); ++step) {
    if (marked() && marked()->GetComponent<RunMapNode>()) break;
    ObeyTheTutorial();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(marked()) << Situation();
  EXPECT_EQ(marked()->name, RunTutorial::kTravelName) << "the arrow asks for the stop whose card is up already";
  Click(view->infoPanel->travelButton);
  RunSeconds(1);
  EXPECT_TRUE(RunManager::Instance()->currentNode == later) << "Travel did nothing";
}

TEST_F(TutorialRun, TheTagalongsSheetAtTheResultStaysWhileItIsReadThoughAnotherDieIsClicked) {
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const auto markedRow = [game]() -> Ref<RunResultDieRow> {
    const Ref<WorldMarker> marker = game->tutorialTarget;
    return marker ? marker->expectedElement.As<RunResultDieRow>() : nullptr;
  };
  for (int step = 0; step < kMostSteps && !markedRow(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  const Ref<RunResultDieRow> tagalong = markedRow();
  ASSERT_TRUE(tagalong) << Situation();
  const auto rows = FindObjectsOfType<RunResultDieRow>();
  const auto other = rows.Find([tagalong](Ref<RunResultDieRow> row) { return row != tagalong && row->definition; });
  ASSERT_TRUE(other);
  Click(tagalong);
  RunSeconds(0.5f);
  // Within the while that the lesson gives to read the sheet, a click on another die changes nothing.
  Click(other);
  RunSeconds(0.5f);
  const auto sheet = FindObjectOfType<DieInfoOverlay>();
  ASSERT_TRUE(sheet && sheet->IsOpen());
  ASSERT_TRUE(sheet->CurrentDie());
  EXPECT_EQ(sheet->CurrentDie()->Key(), "DieKind002") << "the sheet of " << other->definition->name << " came up";
}

// At the journey's end a click on the Tagalong's card made as the cards came in, before the guide spoke of it, was held
// for the arrow that was to come on the card, but dropped as too old while the guide still waited to speak: the card
// answered only a second click.
TEST_F(TutorialRun, AClickOnTheTagalongsCardBeforeTheGuideSpeaksOfItOpensItsSheetOnceTheWordsAreRead) {
  Start(RunMode::Tutorial);
  const auto tagalongsRow = [] {
    return FindObjectsOfType<RunResultDieRow>().Find([](Ref<RunResultDieRow> row) {
      return row->definition && row->definition->name == "DieKind002" && row->GetGameObject()->ActiveInHierarchy();
    });
  };
  for (int step = 0; step < kMostSteps && !tagalongsRow(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(tagalongsRow()) << Situation();
  const auto dialogue = DialogueManager::Instance();
  const auto saysNothingYet = [dialogue] { return !dialogue->IsBusy() && !GameManager::Instance()->tutorialTarget; };
  const auto card = tagalongsRow();
  ASSERT_TRUE(RunUntil(
      [&] { return EventSystem::Pick(ScreenPointOf(card)) == card->GetGameObject() || !saysNothingYet(); }, 10));
  ASSERT_TRUE(saysNothingYet()) << "the lesson came before the card could be clicked";
  Click(card);
  ASSERT_TRUE(RunUntil([dialogue] { return dialogue->IsBusy(); }, 10)) << "the guide did not speak of the card";
  RunSeconds(4);
  ClickAt(ScreenPointOf(dialogue->left.group));
  RunSeconds(2);
  const auto sheet = FindObjectOfType<DieInfoOverlay>();
  ASSERT_TRUE(sheet && sheet->IsOpen()) << "the click on the card went unanswered";
  ASSERT_TRUE(sheet->CurrentDie());
  EXPECT_EQ(sheet->CurrentDie()->Key(), "DieKind002");
}

TEST_F(TutorialRun, PuttingAwayASheetOnThePartyScreenLeavesThePlayerThereUntilTheyTurnBackToTheFight) {
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const auto atHome = [this] { return hud->CurrentScreen() == Ref<UiScreen>(hud->homeScreen); };
  // The second fight's lesson: the party screen, a die's sheet open on it, and the arrow at its cross.
  const auto sheetAtHome = [&]() -> Ref<DieInfoOverlay> {
    const Ref<WorldMarker> marker = game->tutorialTarget;
    const auto sheet = marker && marker->Target() ? marker->Target()->GetComponentInParent<DieInfoOverlay>() : nullptr;
    return atHome() && RunTutorial::Instance()->Stage() >= 2 && sheet &&
                   marker->Marks(sheet->closeButton->GetGameObject())
               ? sheet
               : nullptr;
  };
  for (int step = 0; step < kMostSteps && !sheetAtHome(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  const Ref<DieInfoOverlay> sheet = sheetAtHome();
  ASSERT_TRUE(sheet) << Situation();
  const auto fights = [] { return RunManager::Instance()->encounterState == EncounterState::Running; };
  ASSERT_FALSE(fights());
  Click(sheet->closeButton);
  RunSeconds(3);
  EXPECT_TRUE(atHome()) << "the next fight took the party screen away";
  EXPECT_FALSE(fights());
  const auto hint = FindObjectOfType<DirectionHint>();
  ASSERT_TRUE(hint && hint->root->ActiveInHierarchy()) << "nothing shows the way on";
  EXPECT_EQ(hint->Direction(), NavDirection::Right);
  Click(hud->navArrows->arrows.At(NavDirection::Right));
  EXPECT_TRUE(RunUntil(fights, 10)) << "the fight does not come once the player turns back";
}

TEST_F(TutorialRun, LeavingInTheMiddleOfALessonLeavesTheNextRunFree) {
  // The first fight's first marker, and the first lesson after the second upgrade, on the map or in the shop.
  for (const int stage : {1, 6}) {
    Start(RunMode::Tutorial);
    const auto game = GameManager::Instance();
    for (int step = 0; step < kMostSteps && (RunTutorial::Instance()->Stage() < stage || !game->tutorialRestricted);
         ++step) {
      Act();
      RunSeconds(0.2f);
    }
    ASSERT_TRUE(game->tutorialRestricted) << "a lesson holds the player at stage " << stage;
    Start(RunMode::AtPlace);
    RunSeconds(2);
    EXPECT_FALSE(game->tutorialRestricted) << stage;
    EXPECT_FALSE(game->tutorialSwallowAll) << stage;
    EXPECT_TRUE(FindObjectsOfType<WorldMarker>(true).IsEmpty()) << stage;
  }
}

TEST_F(TutorialRun, AGuidedRunThatIsLeftAndContinuedGoesOnAsAGuidedRunToItsEnd) {
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  // Leaves once the run has been kept at a map choice after the first upgrade lesson.
  const auto keptLate = [game] {
    const Ref<RunRecord> kept = game->currentSave->savedRun;
    return kept && RunTutorial::Instance()->Stage() >= 3 && kept->scriptIndex > 0;
  };
  for (int step = 0; step < kMostSteps && !keptLate(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(keptLate()) << Situation();
  const int keptAt = game->currentSave->savedRun->scriptIndex;
  game->ReloadCurrentSave();
  ASSERT_TRUE(game->currentSave->savedRun);

  Start(RunMode::Resume);
  EXPECT_TRUE(RunManager::Instance()->isTutorial);
  EXPECT_GE(RunTutorial::Instance()->Stage(), 2) << "the lessons already given are not given again";
  // The Tagalong comes back with the six Embers that the run's start gave it, not the faces it began with.
  const auto companion = DiceInventory::Instance()->FindByDefinitionName("DieKind002");
  ASSERT_TRUE(companion);
  EXPECT_TRUE(companion->baseFaces.All([](Ref<DieFace> face) { return face->abilityKey == DieFace::kSpecialKeyA; }));
  EXPECT_GE(RunManager::Instance()->scriptIndex, keptAt - 1) << "the run goes on from the command it was kept at";
  bool won = false;
  RunManager::Instance()->runWon.Add(Unowned([&won] { won = true; }));
  for (int step = 0; step < kMostSteps && !won; ++step) {
    Act();
    RunSeconds(0.2f);
  }
  EXPECT_TRUE(won) << Situation();
  EXPECT_EQ(RunTutorial::Instance()->Stage(), 10) << "the lessons after the one it was left at all came";
}

TEST_F(TutorialRun, TheRightButtonPutsTheDieOfAThrowLessonDownAndTheLessonAsksForItAgain) {
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const Ref<Cell> cell = PlayToAThrowLesson();
  ASSERT_TRUE(cell) << Situation();
  const Ref<DieActor> die = screen->heldDie;
  Click(cell, MouseButton::Right);
  RunSeconds(0.5f);
  EXPECT_FALSE(screen->heldDie) << "the die went back down";
  EXPECT_TRUE(cell->IsEmpty());
  ASSERT_TRUE(game->tutorialTarget) << "the lesson still points the way";
  EXPECT_EQ(game->tutorialTarget->expectedElement, Ref<Object>(die->GetGameObject())) << "at the die, to pick it up";
  for (int step = 0; step < kMostSteps && cell->IsEmpty(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  EXPECT_EQ(cell->occupant, die) << "the lesson's throw still lands" << Situation();
}

TEST_F(TutorialRun, AThrowAtAnotherCellKeepsTheDieInHandAndTheArrowThenSaysWhereItGoes) {
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const Ref<Cell> cell = PlayToAThrowLesson();
  ASSERT_TRUE(cell) << Situation();
  const Ref<WorldMarker> marker = game->tutorialTarget;
  const Ref<DieActor> die = screen->heldDie;
  const Ref<Cell> other = screen->board->cells.Find([cell](Ref<Cell> each) { return each != cell && each->IsEmpty(); });
  ASSERT_TRUE(other);
  Click(other);
  RunSeconds(0.5f);
  EXPECT_EQ(screen->heldDie, die) << "the die stays in hand";
  EXPECT_TRUE(other->IsEmpty());
  ASSERT_EQ(game->tutorialTarget, marker) << "the same lesson goes on";
  ASSERT_TRUE(marker->caption && marker->captionFrame->GetGameObject()->ActiveInHierarchy())
      << "the arrow says nothing";
  EXPECT_EQ(marker->caption->text->GetText(), UiTextTable::Get("MarkerThrowHere")->text);
  for (const std::string& fault : LessonLayoutFaults()) ADD_FAILURE() << fault;
  for (int step = 0; step < kMostSteps && cell->IsEmpty(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  EXPECT_EQ(cell->occupant, die) << "the lesson's throw still lands" << Situation();
}

// A click on another die than the one a throw lesson marks picked nothing up, and only the arrow's swell answered it.
TEST_F(TutorialRun, AClickOnAnotherDieThanTheMarkedOneIsAnsweredInWordsAsACellIs) {
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const auto marksABareDie = [&] {
    const auto marker = game->tutorialTarget;
    const bool says = marker && marker->captionFrame && marker->captionFrame->GetGameObject()->ActiveInHierarchy();
    return MarkedBy<DieActor>() && !screen->heldDie && !says && game->CanInteract();
  };
  for (int step = 0; step < kMostSteps && !marksABareDie(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(marksABareDie()) << Situation();
  const Ref<WorldMarker> marker = game->tutorialTarget;
  const Ref<DieActor> wanted = MarkedBy<DieActor>();
  const Ref<DieActor> other =
      screen->lineup->selectableDice.Find([wanted](Ref<DieActor> each) { return each != wanted; });
  ASSERT_TRUE(other);
  Click(other);
  RunSeconds(0.5f);
  EXPECT_FALSE(screen->heldDie) << "the other die stays down";
  ASSERT_EQ(game->tutorialTarget, marker) << "the same lesson goes on";
  ASSERT_TRUE(marker->caption && marker->captionFrame->GetGameObject()->ActiveInHierarchy())
      << "the arrow says nothing";
  EXPECT_EQ(marker->caption->text->GetText(), UiTextTable::Get("MarkerNotThatDie")->text);
  for (const std::string& fault : LessonLayoutFaults()) ADD_FAILURE() << fault;
  Click(wanted);
  RunSeconds(0.5f);
  EXPECT_EQ(screen->heldDie, wanted) << "the marked die is still the one to pick up";
}

// At the cold hollow a message came up while the arrow marked the Comet, and the click that put it away made the arrow
// say that another die had been picked.
TEST_F(TutorialRun, TheArrowAtADieSaysNotThatOneOnlyAfterAnotherDieIsClicked) {
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const auto marksTheComet = [&] {
    const auto fight = EncounterController::Instance()->currentDefinition;
    const auto actor = MarkedBy<DieActor>();
    return fight && fight->id == RunTutorial::kBoardObjectEncounter && actor && actor->die->Key() == "DieKind072" &&
           !screen->heldDie;
  };
  for (int step = 0; step < kMostSteps && !marksTheComet(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(marksTheComet()) << Situation();
  ASSERT_TRUE(RunUntil([game] { return game->CanInteract(); }, 10)) << Situation();
  const Ref<WorldMarker> marker = game->tutorialTarget;
  const auto says = [&] {
    const bool shown = marker->caption && marker->captionFrame->GetGameObject()->ActiveInHierarchy();
    return shown ? marker->caption->text->GetText() : std::string();
  };
  const auto message = RunTutorial::Instance()->Overlay()->Panel(14);
  guided_step::OpenMessagePanel(message);
  RunSeconds(1);
  Click(message);
  EXPECT_FALSE(marker->IsPulsing()) << "the click that put the message away was refused";
  RunSeconds(0.5f);
  ASSERT_FALSE(message->IsListening());
  EXPECT_EQ(says(), "") << "after a click that only put a message away";
  ClickAt({Screen::Width() / 2.0f, 8});
  RunSeconds(0.5f);
  EXPECT_EQ(says(), "") << "after a click on nothing";
  const Ref<DieActor> comet = MarkedBy<DieActor>();
  const Ref<DieActor> other =
      screen->lineup->selectableDice.Find([comet](Ref<DieActor> each) { return each != comet; });
  ASSERT_TRUE(other);
  Click(other);
  RunSeconds(0.5f);
  ASSERT_EQ(game->tutorialTarget, marker);
  EXPECT_EQ(says(), UiTextTable::Get("MarkerNotThatDie")->text) << "after a click on another die";
}

TEST_F(TutorialRun, TheArrowAtTheTagalongSaysThatItIsToBePickedUp) {
  // The pointer passing over the lineup opens the die's sheet by itself; the arrow alone would leave the newcomer
  // looking at a sheet already open.
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const auto companion = DiceInventory::Instance()->FindByDefinitionName("DieKind002");
  const auto marksCompanion = [&] {
    return game->tutorialTarget && game->tutorialTarget->Marks(companion->actor->GetGameObject());
  };
  for (int step = 0; step < kMostSteps && !marksCompanion(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(marksCompanion()) << Situation();
  const Ref<WorldMarker> marker = game->tutorialTarget;
  Hover(companion->actor);
  RunSeconds(0.5f);
  ASSERT_TRUE(marker->caption && marker->captionFrame->GetGameObject()->ActiveInHierarchy())
      << "the arrow says nothing";
  EXPECT_EQ(marker->caption->text->GetText(), UiTextTable::Get("MarkerPickUp")->text);
  for (const std::string& fault : LessonLayoutFaults()) ADD_FAILURE() << fault;
}

// A newcomer who picked the Tagalong up before the arrow came was left with the arrow saying "Click to pick it up."
// over the die already in hand.
TEST_F(TutorialRun, TheArrowAtTheTagalongSpeaksOnlyOfWhatIsLeftToDo) {
  Screen::ReportSize(1280, 720);
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const auto companion = DiceInventory::Instance()->FindByDefinitionName("DieKind002");
  const auto pointer = FindObjectOfType<BoardPointerController>();
  ASSERT_TRUE(pointer);
  const auto inHand = [&] { return companion->actor && pointer->heldDie == companion->actor; };
  const auto marksCompanion = [&] {
    return game->tutorialTarget && game->tutorialTarget->Marks(companion->actor->GetGameObject());
  };
  // The fight's board comes into view while the guide still speaks, before the arrow.
  const auto hud = FindObjectOfType<HudNavigator>();
  const auto beforeTheArrow = [&] {
    return hud->CurrentScreen() == hud->boardScreen && pointer->IsBoardViewActive() &&
           DialogueManager::Instance()->IsBusy();
  };
  for (int step = 0; step < kMostSteps && !beforeTheArrow(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(pointer->IsBoardViewActive() && !marksCompanion()) << Situation();
  for (int step = 0; step < 50 && !inHand(); ++step) {
    Click(companion->actor);
    RunSeconds(0.3f);
    if (!inHand() && DialogueManager::Instance()->IsBusy()) PressKey(Key::Space);
    RunSeconds(0.3f);
  }
  ASSERT_TRUE(inHand()) << Situation();
  // The guide finishes, and the lesson goes on with the die in hand.
  for (int step = 0; step < 50 && DialogueManager::Instance()->IsBusy(); ++step) {
    PressKey(Key::Space);
    RunSeconds(0.5f);
  }
  RunSeconds(2);
  const Ref<WorldMarker> marker = game->tutorialTarget;
  const bool sayPickUp = marker && marksCompanion() && marker->caption &&
                         marker->captionFrame->GetGameObject()->ActiveInHierarchy() &&
                         marker->caption->text->GetText() == UiTextTable::Get("MarkerPickUp")->text;
  EXPECT_FALSE(inHand() && sayPickUp) << "the arrow asks for the die in hand to be picked up" << Situation();
  // And the lessons go on to the Tagalong's throw.
  for (int step = 0; step < kMostSteps && !companion->cell; ++step) {
    Act();
    RunSeconds(0.2f);
  }
  EXPECT_TRUE(companion->cell) << Situation();
}

// While the guide said "Pick up the Tagalong", a click on it only put the words away; the arrow then came over it with
// "Click to pick it up.", and a second click was needed.
TEST_F(TutorialRun, AClickOnTheTagalongWhileTheGuideAsksForItPicksItUpOnceTheWordsHaveGone) {
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const auto companion = DiceInventory::Instance()->FindByDefinitionName("DieKind002");
  const auto pointer = FindObjectOfType<BoardPointerController>();
  const std::string asking = DialogueTable::GetTutorialText("R03")->text;
  const auto guideAsks = [&] {
    const Ref<Typewriter> words = DialogueManager::Instance()->left.typewriter;
    const std::string page = words ? words->GetLabel()->GetText() : std::string();
    return pointer->IsBoardViewActive() && game->dialogueShowing && page.size() > 10 &&
           asking.find(page.substr(0, 10)) != std::string::npos;
  };
  for (int step = 0; step < kMostSteps && !guideAsks(); ++step) {
    ObeyTheTutorial();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(guideAsks()) << Situation();
  RunSeconds(1);
  Click(companion->actor);
  bool askedAgain = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        const Ref<WorldMarker> marker = game->tutorialTarget;
        askedAgain = askedAgain || (marker && marker->Marks(companion->actor->GetGameObject()) && marker->caption &&
                                    marker->captionFrame->GetGameObject()->ActiveInHierarchy());
        if (DialogueManager::Instance()->IsBusy() && !game->dialogueShowing) return false;
        if (game->dialogueShowing) PressKey(Key::Space);
        return pointer->heldDie == companion->actor || askedAgain;
      },
      20))
      << Situation();
  RunSeconds(1);
  EXPECT_EQ(pointer->heldDie, companion->actor) << "the click on the Tagalong was spent on the words; " << Situation();
  EXPECT_FALSE(askedAgain) << "the arrow asked for the die that the player had clicked";
}

// The arrow at the sheet's book came with no words, where every other arrow of the fight says what to do.
TEST_F(TutorialRun, TheArrowAtTheSheetsBookSaysWhatItIsFor) {
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const auto marksTheBook = [&] {
    const auto tab = GameObject::Find(RunTutorial::kInfoTabName);
    return tab && game->tutorialTarget && game->tutorialTarget->Marks(tab) && !DialogueManager::Instance()->IsBusy();
  };
  for (int step = 0; step < kMostSteps && !marksTheBook(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(marksTheBook()) << Situation();
  const Ref<WorldMarker> marker = game->tutorialTarget;
  ASSERT_TRUE(marker->caption && marker->captionFrame->GetGameObject()->ActiveInHierarchy())
      << "the arrow says nothing";
  EXPECT_EQ(marker->caption->text->GetText(), UiTextTable::Get("MarkerTurnPage")->text);
  for (const std::string& fault : LessonLayoutFaults()) ADD_FAILURE() << fault;
  // The book stands at the sheet's top, near the screen's side: the words must leave the sheet's own to read.
  const Ref<RectTransform> words = marker->captionFrame;
  const Rect rect = words->GetRect();
  const Vec2 left = words->LocalToScreen(rect.Min());
  const Vec2 right = words->LocalToScreen(rect.Max());
  EXPECT_GE(std::min(left.x, right.x), 0) << "the arrow's words run past the screen's side";
  EXPECT_LE(std::max(left.x, right.x), Screen::Width()) << "the arrow's words run past the screen's side";
  const auto sheet = FindObjectOfType<DieInfoOverlay>();
  ASSERT_TRUE(sheet);
  for (const Ref<TextLabel>& label : sheet->firstPage->GetComponentsInChildren<TextLabel>()) {
    if (label->GetText().empty() || !IsInSight(label->GetTransform().As<RectTransform>())) continue;
    EXPECT_FALSE(ScreenBoxesOverlap(words, label->GetTransform().As<RectTransform>()))
        << "the arrow's words lie over \"" << label->GetText() << "\" on the sheet";
  }
}

TEST_F(TutorialRun, WhileTheLessonWaitsForTheSheetsCrossItsBookButtonStillTurnsThePage) {
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const auto sheetAwaitingCross = [game]() -> Ref<DieInfoOverlay> {
    const Ref<WorldMarker> marker = game->tutorialTarget;
    const auto sheet = marker && marker->Target() ? marker->Target()->GetComponentInParent<DieInfoOverlay>() : nullptr;
    return sheet && sheet->IsOpen() && marker->Marks(sheet->closeButton->GetGameObject()) ? sheet : nullptr;
  };
  for (int step = 0; step < kMostSteps && !sheetAwaitingCross(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  const Ref<DieInfoOverlay> sheet = sheetAwaitingCross();
  ASSERT_TRUE(sheet) << Situation();
  ASSERT_TRUE(sheet->tabButton->CanClick());
  const Ref<WorldMarker> marker = game->tutorialTarget;
  for (const bool firstPageBefore : {sheet->firstPage->ActiveSelf(), !sheet->firstPage->ActiveSelf()}) {
    Click(sheet->tabButton);
    RunFrames(2);
    EXPECT_NE(sheet->firstPage->ActiveSelf(), firstPageBefore) << "the page did not turn";
    EXPECT_FALSE(marker->IsPulsing()) << "the arrow swells as at a press that the lesson refuses";
    RunSeconds(0.5f);
  }
  EXPECT_EQ(game->tutorialTarget, marker) << "the lesson still waits for the cross";
  Click(sheet->closeButton);
  RunSeconds(0.3f);
  EXPECT_FALSE(sheet->IsOpen());
}

TEST_F(TutorialRun, AMessageThatTheFightRaisesWhileADieIsInHandWaitsForTheThrow) {
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const auto overlay = RunTutorial::Instance()->Overlay();
  const auto anyListening = [&overlay] {
    for (int number = 1; number <= RunTutorialOverlay::kPanelCount; ++number) {
      if (overlay->Panel(number)->IsListening()) return true;
    }
    return false;
  };
  // A moment of free play in a fight, past the first lessons: nothing asked for, nothing said.
  const auto freeToThrow = [&] {
    const bool die =
        screen->lineup->selectableDice.Any([](Ref<DieActor> each) { return each->stateFlags.IsInteractive(); });
    return RunManager::Instance()->encounterState == EncounterState::Running &&
           hud->CurrentScreen() == Ref<UiScreen>(screen) && RunTutorial::Instance()->Stage() >= 2 &&
           !game->tutorialRestricted && game->CanInteract() && !DialogueManager::Instance()->IsBusy() &&
           !anyListening() && !ActionQueue::Instance()->IsBusy() && die &&
           screen->board->cells.Any([](Ref<Cell> each) { return each->IsEmpty(); });
  };
  for (int step = 0; step < kMostSteps && !freeToThrow(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(freeToThrow()) << Situation();
  const Ref<DieActor> die =
      screen->lineup->selectableDice.Find([](Ref<DieActor> each) { return each->stateFlags.IsInteractive(); });
  Click(die);
  RunSeconds(0.2f);
  ASSERT_EQ(screen->heldDie, die);
  // The fight sets out a challenge of which the lesson has something to say.
  EncounterController::Instance()->selectionMade.Raise(
      ChallengeTable::challenges.At(std::string(RunTutorial::kTenthChallenge)));
  RunSeconds(1);
  EXPECT_FALSE(overlay->Panel(14)->IsListening()) << "the message came up over the die in hand";
  const Ref<Cell> cell = screen->board->cells.Find([](Ref<Cell> each) { return each->IsEmpty(); });
  Click(cell);
  RunSeconds(0.5f);
  EXPECT_EQ(cell->occupant, die) << "the throw went unheard";
  EXPECT_TRUE(RunUntil([&] { return overlay->Panel(14)->IsListening(); }, 10)) << "the message comes after the throw";
}

TEST_F(TutorialRun, AMessageThatComesUpWhileTheGateIsShutPutsTheDieInHandBackAndRefusesPickUpsWithASign) {
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const auto overlay = RunTutorial::Instance()->Overlay();
  const auto anyListening = [&overlay] {
    for (int number = 1; number <= RunTutorialOverlay::kPanelCount; ++number) {
      if (overlay->Panel(number)->IsListening()) return true;
    }
    return false;
  };
  const auto interactive = [](Ref<DieActor> each) { return each->stateFlags.IsInteractive(); };
  const auto freeToThrow = [&] {
    return RunManager::Instance()->encounterState == EncounterState::Running &&
           hud->CurrentScreen() == Ref<UiScreen>(screen) && RunTutorial::Instance()->Stage() >= 2 &&
           !game->tutorialRestricted && game->CanInteract() && !DialogueManager::Instance()->IsBusy() &&
           !anyListening() && !ActionQueue::Instance()->IsBusy() && screen->lineup->selectableDice.Any(interactive) &&
           screen->board->cells.Any([](Ref<Cell> each) { return each->IsEmpty(); });
  };
  for (int step = 0; step < kMostSteps && !freeToThrow(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(freeToThrow()) << Situation();
  const Ref<DieActor> die = screen->lineup->selectableDice.Find(interactive);
  Click(die);
  RunSeconds(0.2f);
  ASSERT_EQ(screen->heldDie, die);
  // The gate shuts with no arrow out, as the fight does between two of its steps, and a message comes all the same:
  // under it the die in hand could be neither thrown nor put down.
  game->tutorialRestricted = true;
  EncounterController::Instance()->selectionMade.Raise(
      ChallengeTable::challenges.At(std::string(RunTutorial::kTenthChallenge)));
  const auto message = overlay->Panel(14);
  ASSERT_TRUE(RunUntil([&] { return message->IsListening(); }, 10)) << Situation();
  EXPECT_FALSE(screen->heldDie) << "the message came up over a die in hand, and would drop its throws unheard";
  const int refusedBefore = message->refusedPresses;
  Click(die);
  RunSeconds(0.2f);
  EXPECT_FALSE(screen->heldDie) << "a die came into the hand under the message";
  EXPECT_EQ(message->refusedPresses, refusedBefore + 1) << "the press went by with no sign";
  // Once the message is put away, the same pick-up and throw land.
  Click(message);
  RunSeconds(0.5f);
  ASSERT_FALSE(message->IsListening());
  Click(die);
  RunSeconds(0.2f);
  ASSERT_EQ(screen->heldDie, die) << Situation();
  const Ref<Cell> cell = screen->board->cells.Find([](Ref<Cell> each) { return each->IsEmpty(); });
  Click(cell);
  RunSeconds(0.5f);
  EXPECT_EQ(cell->occupant, die) << Situation();
}

// A throw aimed just as such a message came was held back for a lesson to come, and when none came for it the click
// was dropped with only a sound: the die had gone back to the lineup, and nothing in sight said why.
TEST_F(TutorialRun, AThrowAimedAsAMessagePutsTheDieInHandBackIsAnsweredOnTheMessage) {
  Start(RunMode::Tutorial);
  ASSERT_TRUE(PlayUntilFreeToThrow()) << Situation();
  const auto game = GameManager::Instance();
  const Ref<DieActor> die = screen->lineup->selectableDice.First();
  Click(die);
  RunSeconds(0.2f);
  ASSERT_EQ(screen->heldDie, die);
  game->tutorialRestricted = true;
  EncounterController::Instance()->selectionMade.Raise(
      ChallengeTable::challenges.At(std::string(RunTutorial::kTenthChallenge)));
  const auto message = RunTutorial::Instance()->Overlay()->Panel(14);
  ASSERT_FALSE(message->IsListening());
  const int refusedBefore = message->refusedPresses;
  Click(screen->board->cells.Find([](Ref<Cell> each) { return each->IsEmpty(); }));
  ASSERT_TRUE(RunUntil([&] { return message->IsListening(); }, 10)) << Situation();
  EXPECT_FALSE(screen->heldDie);
  RunSeconds(GameManager::kHeldClickSeconds + 0.5f);
  EXPECT_EQ(message->refusedPresses, refusedBefore + 1) << "the throw was dropped with no sign in sight";
}

TEST_F(TutorialRun, TheArrowsWordsUnderACardLeaveTheBoardsCellsInSightWhereverTheBoardStands) {
  // The words under a card must leave the board's cells, whose items the card asks for, in sight, and stay under
  // the card, also where the board's first row stands nearer the cards than in the usual window.
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const auto captionedCard = [game]() -> Ref<EntryEventView> {
    const Ref<WorldMarker> marker = game->tutorialTarget;
    if (!marker || !marker->captionFrame || !marker->captionFrame->GetGameObject()->ActiveInHierarchy()) return nullptr;
    return marker->Target() ? marker->Target()->GetComponent<EntryEventView>() : nullptr;
  };
  for (int step = 0; step < kMostSteps && !captionedCard(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  const Ref<EntryEventView> card = captionedCard();
  ASSERT_TRUE(card) << Situation();
  const auto place = card->GetTransform().As<RectTransform>();
  ASSERT_TRUE(place);
  const Ref<RectTransform> words = game->tutorialTarget->captionFrame;
  const Ref<Transform> board = screen->board->GetTransform();
  const Vec3 usual = board->Position();
  const Vec2 window = Screen::Size();
  // How far up the board is moved, in the world's units: by up to about 25 pixels of a screen 1080 high, which the
  // room under the card still holds.
  constexpr float kRaises[] = {0, 0.02f, 0.04f};
  for (const auto& [width, height] : {std::pair(1920, 1080), std::pair(1280, 720)}) {
    Screen::ReportSize(width, height);
    for (const float raise : kRaises) {
      SCOPED_TRACE(fmt::format("{}x{}, the board raised by {}", width, height, raise));
      board->SetPosition(usual + Vec3(0, raise, 0));
      RunFrames(2);
      for (const std::string& fault : LessonLayoutFaults()) {
        if (fault.find("over cell") != std::string::npos) ADD_FAILURE() << fault;
      }
      const Rect frame = words->GetRect();
      const Rect face = place->GetRect();
      const float wordsTop = std::max(words->LocalToScreen(frame.Min()).y, words->LocalToScreen(frame.Max()).y);
      const float cardFoot = std::min(place->LocalToScreen(face.Min()).y, place->LocalToScreen(face.Max()).y);
      EXPECT_LE(wordsTop, cardFoot + 1) << "the words rose over the card";
    }
  }
  board->SetPosition(usual);
  Screen::ReportSize(static_cast<int>(window.x), static_cast<int>(window.y));
}

// A die on the first row that stands higher than a card's foot leaves no room under the card: the words went over it.
TEST_F(TutorialRun, TheArrowsWordsUnderACardGoAsideOfADieThatStandsHigherThanTheCardsFoot) {
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const auto captionedCard = [game]() -> Ref<EntryEventView> {
    const Ref<WorldMarker> marker = game->tutorialTarget;
    if (!marker || !marker->captionFrame || !marker->captionFrame->GetGameObject()->ActiveInHierarchy()) return nullptr;
    return marker->Target() ? marker->Target()->GetComponent<EntryEventView>() : nullptr;
  };
  for (int step = 0; step < kMostSteps && !captionedCard(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  const Ref<EntryEventView> card = captionedCard();
  ASSERT_TRUE(card) << Situation();
  const auto place = card->GetTransform().As<RectTransform>();
  const Ref<RectTransform> words = game->tutorialTarget->captionFrame;
  // The cell nearest the words, of the row that stands nearest the cards.
  const float wordsMiddle = ScreenPointOf(words).x;
  Ref<Cell> under;
  for (const Ref<Cell>& cell : screen->board->cells) {
    const Vec2 at = ScreenPointOf(cell);
    if (!under || at.y > ScreenPointOf(under).y + 1 ||
        (std::abs(at.y - ScreenPointOf(under).y) <= 1 &&
         std::abs(at.x - wordsMiddle) < std::abs(ScreenPointOf(under).x - wordsMiddle))) {
      under = cell;
    }
  }
  ASSERT_TRUE(under);
  const Ref<DieActor> die = under->occupant ? under->occupant : screen->lineup->allDice.First();
  under->occupant = die;
  const Vec3 base = under->GetTransform()->Position();
  const Vec2 window = Screen::Size();
  for (const auto& [width, height] : {std::pair(1920, 1080), std::pair(1280, 720)}) {
    Screen::ReportSize(width, height);
    RunFrames(2);
    const float cardFoot =
        std::min(place->LocalToScreen(place->GetRect().Min()).y, place->LocalToScreen(place->GetRect().Max()).y);
    bool aboveTheFoot = false;
    for (float raise = 0; raise < 3 && !aboveTheFoot && !HasFailure(); raise += 0.05f) {
      die->GetTransform()->SetPosition(base + Vec3(0, raise, 0));
      RunFrames(2);
      aboveTheFoot = ScreenPointOf(die).y > cardFoot;
      SCOPED_TRACE(fmt::format("{}x{}, the die raised by {:.2f}", width, height, raise));
      for (const std::string& fault : CaptionOverDiceFaults()) ADD_FAILURE() << fault;
      const float wordsTop =
          std::max(words->LocalToScreen(words->GetRect().Min()).y, words->LocalToScreen(words->GetRect().Max()).y);
      EXPECT_LE(wordsTop, cardFoot + 1) << "the words rose over the card";
    }
    EXPECT_TRUE(aboveTheFoot || HasFailure()) << "the die never stood higher than the card's foot";
  }
  Screen::ReportSize(static_cast<int>(window.x), static_cast<int>(window.y));
}

TEST_F(TutorialRun, AThrowThatLandsAsAMessageComesUpGoesOnAndOnlyLaterClicksWaitForTheMessage) {
  Start(RunMode::Tutorial);
  ASSERT_TRUE(PlayUntilFreeToThrow()) << Situation();
  const auto game = GameManager::Instance();
  const Ref<DieActor> die = screen->lineup->selectableDice.First();
  Click(die);
  RunSeconds(0.2f);
  ASSERT_EQ(screen->heldDie, die);
  // A message comes up as a lesson raises one, shutting the gate behind it, just as the player clicks a cell.
  const auto message = RunTutorial::Instance()->Overlay()->Panel(22);
  guided_step::OpenMessagePanel(message);
  guided_step::SetRestriction(true);
  const Ref<Cell> cell = screen->board->cells.Find([](Ref<Cell> each) { return each->IsEmpty(); });
  Click(cell);
  RunSeconds(0.5f);
  EXPECT_EQ(cell->occupant, die) << "the throw aimed before the message could be seen went unheard";
  EXPECT_TRUE(message->IsListening()) << "the message went away unread";
  EXPECT_TRUE(game->tutorialRestricted) << "the gate stayed open after the throw";
  // Once the message is in sight it waits to be put away, and says so when the player clicks past it.
  const int refusedBefore = message->refusedPresses;
  const Ref<DieActor> next = screen->lineup->selectableDice.Find(Interactive);
  ASSERT_TRUE(next);
  Click(next);
  RunSeconds(0.2f);
  EXPECT_FALSE(screen->heldDie) << "a die came into the hand under the message";
  EXPECT_EQ(message->refusedPresses, refusedBefore + 1) << "the press went by with no sign";
}

// Some messages leave the gate open while they are up. A click made as one came up shut the gate behind it, and it
// stayed shut once the message was put away: every press but the lesson's was refused from then on.
TEST_F(TutorialRun, AClickAsAMessageComesUpWithTheGateOpenLeavesTheGateOpen) {
  Start(RunMode::Tutorial);
  ASSERT_TRUE(PlayUntilFreeToThrow()) << Situation();
  const auto game = GameManager::Instance();
  const auto message = RunTutorial::Instance()->Overlay()->Panel(22);
  guided_step::OpenMessagePanel(message);
  Click(screen->lineup->selectableDice.First());
  RunSeconds(0.2f);
  EXPECT_FALSE(game->tutorialRestricted) << "the click shut the gate";
  Click(message);
  RunSeconds(0.5f);
  ASSERT_FALSE(message->IsListening());
  EXPECT_FALSE(game->tutorialRestricted) << "the gate stayed shut after the message";
}

// A die picked up as a message came up was put back as the next message, waiting behind it, came in its turn: the
// player's throw was gone, and the click on the cell met only the second message.
TEST_F(TutorialRun, ADieInHandAsAMessageGoesIsThrownBeforeTheMessageWaitingBehindItComes) {
  Start(RunMode::Tutorial);
  ASSERT_TRUE(PlayUntilFreeToThrow()) << Situation();
  const auto overlay = RunTutorial::Instance()->Overlay();
  const auto first = overlay->Panel(22);
  guided_step::Run(guided_step::ShowMessagePanel(first));
  const Ref<DieActor> die = screen->lineup->selectableDice.First();
  Click(die);
  RunSeconds(0.2f);
  ASSERT_EQ(screen->heldDie, die) << "the pick-up aimed as the message came up went unheard";
  // The fight sets out a challenge of which the lesson has something to say, and that message waits for the first.
  EncounterController::Instance()->selectionMade.Raise(
      ChallengeTable::challenges.At(std::string(RunTutorial::kTenthChallenge)));
  RunSeconds(0.5f);
  const auto waiting = overlay->Panel(14);
  ASSERT_FALSE(waiting->IsListening());
  Click(first);
  RunSeconds(0.5f);
  ASSERT_FALSE(first->IsListening());
  EXPECT_EQ(screen->heldDie, die) << "the die in hand was put back";
  EXPECT_FALSE(waiting->IsListening()) << "the message came up over the die in hand";
  const Ref<Cell> cell = screen->board->cells.Find([](Ref<Cell> each) { return each->IsEmpty(); });
  Click(cell);
  RunSeconds(0.5f);
  EXPECT_EQ(cell->occupant, die) << "the throw went unheard";
  EXPECT_TRUE(RunUntil([&] { return waiting->IsListening(); }, 10)) << "the message comes after the throw";
}

// A die picked up as a message came up amid play stayed in hand once the message stood, under a red aim: every click
// on a cell was turned away, and nothing said that the message wanted a click first.
TEST_F(TutorialRun, ADiePickedUpAsAMessageComesUpAmidPlayIsThrownUnderIt) {
  Start(RunMode::Tutorial);
  ASSERT_TRUE(PlayUntilFreeToThrow()) << Situation();
  const auto game = GameManager::Instance();
  const auto message = RunTutorial::Instance()->Overlay()->Panel(14);
  EncounterController::Instance()->selectionMade.Raise(
      ChallengeTable::challenges.At(std::string(RunTutorial::kTenthChallenge)));
  ASSERT_TRUE(RunUntil([&] { return message->IsListening(); }, 10)) << Situation();
  const Ref<DieActor> die = screen->lineup->selectableDice.First();
  Click(die);
  RunSeconds(TutorialMessagePanel::kComingUpSeconds + 0.2f);
  ASSERT_EQ(screen->heldDie, die) << "the pick-up aimed as the message came up went unheard";
  ASSERT_TRUE(message->IsListening());
  const Ref<Cell> cell = screen->board->cells.Find([](Ref<Cell> each) { return each->IsEmpty(); });
  Hover(cell);
  RunFrames(2);
  EXPECT_TRUE(screen->arc->valid) << "the aim at a cell that takes the die is not drawn as a throw";
  Click(cell);
  RunSeconds(0.5f);
  EXPECT_EQ(cell->occupant, die) << "the throw under the message went unheard";
  EXPECT_TRUE(message->IsListening()) << "the throw put the message away unread";
  EXPECT_TRUE(game->tutorialRestricted) << "the gate stayed open after the throw";
}

// The first fight's gate opens as the lesson's throw lands, and the next die picked up then came into the hand just
// as "Your die dropped an item…" came up: it stayed there under the message, its aim not red and every click on a cell
// turned away.
TEST_F(TutorialRun, ADiePickedUpAsTheFirstFightsItemMessageComesIsThrownUnderIt) {
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const auto message = RunTutorial::Instance()->Overlay()->Panel(4);
  const Ref<Cell> marked = PlayToAThrowLesson();
  ASSERT_TRUE(marked) << Situation();
  Click(marked);
  // The player picks the next die up at the first moment that the fight lets them.
  Ref<DieActor> die;
  for (int frame = 0; frame < 600 && !die; ++frame) {
    RunFrame();
    const Ref<DieActor> next = screen->lineup->selectableDice.Find([](Ref<DieActor> each) { return !each->cell; });
    if (next && game->CanInteract() && !game->tutorialRestricted && !message->IsListening()) {
      Click(next);
      die = next;
    }
  }
  ASSERT_TRUE(die) << Situation();
  RunSeconds(TutorialMessagePanel::kComingUpSeconds + 0.2f);
  ASSERT_EQ(screen->heldDie, die) << Situation();
  ASSERT_TRUE(message->IsListening()) << "the message no longer comes as the die is picked up: " << Situation();
  const Ref<Cell> cell = screen->board->cells.Find([](Ref<Cell> each) { return each->IsEmpty(); });
  Hover(cell);
  RunFrames(2);
  EXPECT_TRUE(screen->arc->valid) << "the aim at a cell that takes the die is not drawn as a throw";
  Click(cell);
  RunSeconds(0.5f);
  EXPECT_EQ(cell->occupant, die) << "the throw under the message went unheard";
  EXPECT_TRUE(message->IsListening()) << "the throw put the message away unread";
}

// With "Your die dropped an item on its cell…" up, a click on the next die picked nothing up, and a click on a cell
// only swelled the message for a few tenths of a second, which a player whose frames come slowly never sees. The die
// is the player's next move: the click puts the words away and picks it up. Any other click is answered in words on
// the message, which stand long enough to be read.
TEST_F(TutorialRun, UnderTheFirstFightsItemMessageAClickOnTheNextDiePicksItUpAndAnyOtherIsAnsweredInWords) {
  Start(RunMode::Tutorial);
  const auto message = RunTutorial::Instance()->Overlay()->Panel(4);
  const Ref<Cell> marked = PlayToAThrowLesson();
  ASSERT_TRUE(marked) << Situation();
  Click(marked);
  ASSERT_TRUE(RunUntil([&] { return message->IsListening(); }, 20)) << Situation();
  RunSeconds(1);
  const Ref<LocalizedLabel> hint = message->refusalWords;
  ASSERT_TRUE(hint);
  const std::string ownWords = hint->text->GetText();
  const Ref<Cell> cell = screen->board->cells.Find([](Ref<Cell> each) { return each->IsEmpty(); });
  Click(cell);
  RunSeconds(1);
  EXPECT_TRUE(message->IsListening());
  EXPECT_EQ(hint->text->GetText(), UiTextTable::Get(TutorialMessagePanel::kRefusalWordsKey)->text)
      << "the refused click is answered by nothing that stands a second";
  RunSeconds(TutorialMessagePanel::kRefusalWordsSeconds);
  EXPECT_EQ(hint->text->GetText(), ownWords) << "the message did not get its own words back";

  const Ref<DieActor> die = screen->lineup->selectableDice.Find([](Ref<DieActor> each) { return !each->cell; });
  ASSERT_TRUE(die);
  Click(die);
  RunSeconds(1);
  EXPECT_FALSE(message->IsListening()) << "the message stayed over the player's next move";
  EXPECT_EQ(screen->heldDie, die) << "the click on the die was spent on the words; " << Situation();
}

// At "The crossing" the Tagalong clicked under "Encounters get harder the farther you travel." was not picked up, and
// two seconds later nothing said why.
TEST_F(TutorialRun, UnderTheCrossingsMessageAClickOnADieOfTheLineupPicksItUp) {
  Start(RunMode::Tutorial);
  const auto message = RunTutorial::Instance()->Overlay()->Panel(21);
  for (int step = 0; step < kMostSteps && !message->IsListening(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(message->IsListening()) << Situation();
  RunSeconds(1);
  const Ref<DieActor> die = screen->lineup->selectableDice.Find([](Ref<DieActor> each) { return !each->cell; });
  ASSERT_TRUE(die) << Situation();
  Click(die);
  RunSeconds(1);
  EXPECT_FALSE(message->IsListening()) << "the message stayed over the player's next move";
  EXPECT_EQ(screen->heldDie, die) << "the click on the die was spent on the words; " << Situation();
}

// The aim was drawn red over any free cell while a lesson's arrow marked one, though a click on any other was turned
// away, and the fight's side text says that a red aim throws the die there.
TEST_F(TutorialRun, WhileALessonMarksACellOnlyThatCellIsAimedAtInRed) {
  Start(RunMode::Tutorial);
  const Ref<Cell> marked = PlayToAThrowLesson();
  ASSERT_TRUE(marked) << Situation();
  const Ref<Cell> other = screen->board->cells.Find([&](Ref<Cell> each) { return each->IsEmpty() && each != marked; });
  ASSERT_TRUE(other);
  Hover(other);
  RunFrames(2);
  EXPECT_FALSE(screen->arc->valid) << "the aim is red where the lesson refuses the throw";
  Hover(marked);
  RunFrames(2);
  EXPECT_TRUE(screen->arc->valid) << "the aim is grey where the lesson asks for the throw";
}

// Between the lessons of a guided fight, the sheet that the pointer brought up went as the pointer left the die for
// the sheet's book button.
TEST_F(TutorialRun, BetweenLessonsASheetThatThePointerBroughtUpWaitsForItsBookButton) {
  Start(RunMode::Tutorial);
  ASSERT_TRUE(PlayUntilFreeToThrow()) << Situation();
  const Ref<DieInfoOverlay> sheet = hud->infoOverlay;
  const Ref<DieActor> die = screen->lineup->selectableDice.First();
  MoveMouse(ScreenPointOf(die) + Vec2(6, 0));
  RunFrames(2);
  MoveMouse(ScreenPointOf(die));
  RunFrames(2);
  ASSERT_TRUE(sheet->IsOpen());
  ASSERT_TRUE(sheet->firstPage->ActiveSelf());
  Click(sheet->tabButton);
  RunFrames(2);
  ASSERT_TRUE(sheet->IsOpen()) << "the sheet went as the pointer left the die";
  EXPECT_TRUE(sheet->secondPage->ActiveSelf()) << "the book button did not turn the page";
}

TEST_F(TutorialRun, APointerRestingOnTheWinningCardThatTheArrowSpeaksOfOpensItsTooltipClearOfTheArrowsWords) {
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const auto captionedWinner = [game]() -> Ref<EntryEventView> {
    const Ref<WorldMarker> marker = game->tutorialTarget;
    if (!marker || !marker->captionFrame || !marker->captionFrame->GetGameObject()->ActiveInHierarchy()) return nullptr;
    const auto card = marker->Target() ? marker->Target()->GetComponent<EntryEventView>() : nullptr;
    return card && card->Current() && card->Current()->givesUpgradePoint ? card : nullptr;
  };
  for (int step = 0; step < kMostSteps && !captionedWinner(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  const Ref<EntryEventView> card = captionedWinner();
  ASSERT_TRUE(card) << Situation();
  // Where a stray move of the pad's player, or a reader's hand, leaves the pointer: on what the card gives.
  Hover(card->card->descriptionLabel);
  RunSeconds(0.5f);
  const auto tooltip = card->GetComponentInChildren<KeywordTooltipBox>();
  ASSERT_TRUE(tooltip) << "the card explains what winning means";
  EXPECT_EQ(tooltip->title->GetText(), "Winning");
  for (const std::string& fault : LessonLayoutFaults()) ADD_FAILURE() << fault;
}

TEST_F(TutorialRun, WhileAMarkerIsOutOtherClicksChangeNothingAndThePauseMenuStillOpens) {
  const auto game = GameManager::Instance();
  Start(RunMode::Tutorial);
  const auto onTheBoard = [this] { return hud->CurrentScreen() == Ref<UiScreen>(screen); };
  for (int step = 0; step < kMostSteps && !(game->tutorialTarget && onTheBoard()); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(game->tutorialTarget && onTheBoard()) << Situation();
  const Ref<WorldMarker> marker = game->tutorialTarget;
  List<Ref<Component>> others;
  // The first marker points at one die of the two in hand; the other one must not end its lesson.
  others.Add(DiceInventory::Instance()->FindByDefinitionName("DieKind052")->actor);
  for (Ref<Cell> each : screen->board->cells) others.Add(each);
  others.Add(screen->endTurnProp);
  // The edge arrows, which would lead to another screen.
  for (const auto& [direction, arrow] : hud->navArrows->arrows) {
    if (arrow->GetGameObject()->ActiveInHierarchy()) others.Add(arrow);
  }
  const auto state = [this] {
    return fmt::format("turn {} coins {} held {} taken cells {} screen {}", EncounterController::Instance()->turn,
                       RunManager::Instance()->coins, static_cast<bool>(screen->heldDie),
                       screen->board->cells.CountIf([](Ref<Cell> each) { return !each->IsEmpty(); }),
                       hud->CurrentScreen()->GetGameObject()->name);
  };
  const std::string before = state();
  for (Ref<Component> other : others) {
    Click(other);
    RunSeconds(0.3f);
    EXPECT_EQ(state(), before) << other->GetGameObject()->name;
    EXPECT_EQ(game->tutorialTarget, marker) << other->GetGameObject()->name;
  }
  EXPECT_TRUE(onTheBoard());

  // The pause menu opens by the key and by the pad's button, and closing it leaves the lesson as it was.
  const auto pause = FindObjectOfType<PauseMenu>();
  for (const bool byPad : {false, true}) {
    if (byPad) {
      PressGamepad(*GamepadButtonOf(InputActionId::Pause));
    } else {
      PressKey(Key::Escape);
    }
    RunSeconds(0.5f);
    EXPECT_TRUE(pause->root->ActiveSelf()) << (byPad ? "pad" : "key");
    PressKey(Key::Escape);
    RunSeconds(0.5f);
    EXPECT_FALSE(pause->root->ActiveSelf());
    EXPECT_EQ(game->tutorialTarget, marker);
    EXPECT_EQ(state(), before);
  }
}

TEST_F(TutorialRun, TheFirstFightsMarkedDieIsPickedUpThereAndThrownOntoTheMarkedCell) {
  // The pointer passing over the die opens its sheet before the click lands; the click must still pick it up.
  Start(RunMode::Tutorial);
  const auto companion = DiceInventory::Instance()->FindByDefinitionName("DieKind002");
  const auto onCellSix = [this] { return screen && screen->board && screen->board->cells[6]->occupant; };
  const auto overlay = RunTutorial::Instance()->Overlay();
  const auto listening = [&overlay] {
    List<int> numbers;
    for (int number = 1; number <= RunTutorialOverlay::kPanelCount; ++number) {
      if (overlay->Panel(number)->IsListening()) numbers.Add(number);
    }
    return numbers;
  };
  // The messages in the order they came up, each counted again when it comes back.
  List<int> read;
  int mostAtOnce = 0;
  bool heldAtTheCell = false;
  for (int step = 0; step < kMostSteps && !(onCellSix() && read.Contains(4)); ++step) {
    const auto game = GameManager::Instance();
    const Ref<WorldMarker> marker = game->tutorialTarget;
    if (marker && marker->expectedElement == screen->board->cells[6]->GetGameObject()) {
      heldAtTheCell = screen->heldDie == companion->actor;
    }
    const List<int> up = listening();
    mostAtOnce = std::max(mostAtOnce, up.Count());
    if (!up.IsEmpty() && (read.IsEmpty() || read.Last() != up.First())) read.Add(up.First());
    Act();
    RunSeconds(0.2f);
  }
  EXPECT_TRUE(heldAtTheCell) << "the die was in hand when the cell was marked";
  ASSERT_TRUE(onCellSix()) << Situation();
  EXPECT_EQ(screen->board->cells[6]->occupant, companion->actor);
  EXPECT_FALSE(FindObjectOfType<DieInfoOverlay>(/*includeInactive=*/true)->IsOpen())
      << "the thrown die's sheet is put away";
  // The welcome, then its challenges once each, the die's sheet, and the items that the throw dropped.
  EXPECT_THAT(read, testing::ElementsAre(3, 5, 6, 1, 2, 4));
  EXPECT_EQ(mostAtOnce, 1) << "no message lies over another";
  // Once the winning challenge has been read, an ember's burst shows where the next one would do.
  const auto links = FindObjectOfType<CellLinkEvaluator>();
  ASSERT_EQ(links->links.Count(), 1);
  EXPECT_EQ(links->links[0].emitter, links->emitters[5]);
  EXPECT_EQ(links->links[0].kind, StatusKind::Ember);
}

/// The kinds of item that the cards in the fight's slots ask for, by their counts or their patterns.
List<StatusKind> KindsAskedFor() {
  List<StatusKind> kinds;
  for (const Ref<EntryEventView>& view : FindObjectOfType<HudNavigator>()->boardScreen->entryList->views) {
    const Ref<GoalDefinition> goal = view->Current() ? GoalTable::goals.Find(view->Current()->goalId) : nullptr;
    if (!goal) continue;
    if (goal->kind == GoalKind::Counter) kinds.AddUnique(goal->itemKind);
    for (const List<StatusKind>& row : goal->pattern ? goal->pattern->kinds : List<List<StatusKind>>{}) {
      for (const StatusKind kind : row) {
        if (kind != StatusKind::None) kinds.AddUnique(kind);
      }
    }
  }
  return kinds;
}

/// The faint items that came up on the cells in the last frame, as the cell and the kind.
List<std::pair<int, StatusKind>> NewFaintItems(Ref<CellLinkEvaluator> links) {
  constexpr float kJustBorn = 0.05f;
  List<std::pair<int, StatusKind>> born;
  for (int index = 0; index < links->emitters.Count(); ++index) {
    const Ref<CellParticleEmitter> emitter = links->emitters[index];
    const std::pair<Ref<ParticleSystem>, StatusKind> systems[] = {{emitter->kind1System, StatusKind::Ember},
                                                                  {emitter->kind2System, StatusKind::Dew},
                                                                  {emitter->kind3System, StatusKind::Moss}};
    for (const auto& [system, kind] : systems) {
      const bool fresh = std::ranges::any_of(
          system->Particles(), [](const Particle& each) { return each.age < kJustBorn && each.age < each.lifetime; });
      if (fresh) born.Add({index, kind});
    }
  }
  return born;
}

/// Whether a lesson's message or the guide's words are up for the player to read.
bool PlayerReads() {
  const Ref<RunTutorialOverlay> overlay = RunTutorial::Instance()->Overlay();
  const bool message = std::ranges::any_of(overlay->panels, [](const auto& panel) { return panel->IsListening(); });
  return message || DialogueManager::Instance()->IsBusy();
}

TEST_F(TutorialRun, TheFirstFightsFaintItemComesOnlyOnceTheLessonsThrowHasLandedAndStaysOverItsCell) {
  Start(RunMode::Tutorial);
  const auto links = FindObjectOfType<CellLinkEvaluator>();
  ASSERT_TRUE(links);
  const auto lessonCellTaken = [this] { return screen && screen->board && screen->board->cells[6]->HasItems(); };
  bool hintBeforeTheThrow = false;
  for (int step = 0; step < kMostSteps && links->links.IsEmpty(); ++step) {
    Act();
    RunSeconds(0.2f);
    hintBeforeTheThrow = hintBeforeTheThrow || (!links->links.IsEmpty() && !lessonCellTaken());
  }
  ASSERT_FALSE(links->links.IsEmpty()) << Situation();
  EXPECT_FALSE(hintBeforeTheThrow) << "the faint item showed beside the cell that the lesson's arrow pointed at";
  // The hint waits while the guide speaks, and the player reads on until nothing more is said for a second.
  constexpr int kQuietSteps = 5;
  for (int step = 0, quiet = 0; step < kMostSteps && quiet < kQuietSteps; ++step) {
    quiet = PlayerReads() ? 0 : quiet + 1;
    if (DialogueManager::Instance()->IsBusy()) PressKey(Key::Space);
    const auto messages = FindObjectsOfType<TutorialMessagePanel>();
    if (const auto message = messages.Find([](const auto& panel) { return panel->IsListening(); })) Click(message);
    RunSeconds(0.2f);
  }
  // Each glyph of a burst stays nearer its own cell than any other, and so on the board.
  const auto& cells = screen->board->cells;
  const auto nearestCell = [&cells](Vec3 point) {
    int nearest = 0;
    const auto flat = [](Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); };
    for (int i = 1; i < cells.Count(); ++i) {
      if (flat(point, cells[i]->standPoint->Position()) < flat(point, cells[nearest]->standPoint->Position()))
        nearest = i;
    }
    return nearest;
  };
  int seen = 0;
  for (int frame = 0; frame < 180; ++frame) {
    RunFrames(1);
    for (int index = 0; index < links->emitters.Count(); ++index) {
      const Ref<CellParticleEmitter> emitter = links->emitters[index];
      for (const Ref<ParticleSystem>& system : {emitter->kind1System, emitter->kind2System, emitter->kind3System}) {
        for (const Particle& particle : system->Particles()) {
          if (particle.age >= particle.lifetime) continue;
          ++seen;
          const Vec3 place = system->GetTransform()->TransformPoint(particle.position);
          EXPECT_EQ(nearestCell(place), index) << "a glyph of cell " << index << "'s hint drifted away";
        }
      }
    }
  }
  EXPECT_GT(seen, 0) << "the hint showed nothing";
}

// The guide's second line at the run's start comes once the camera is back over the board, with the guide's quiet
// screen still up: the portrait beside the words keeps off the board's cells and the tray, at both sizes.
TEST_F(TutorialRun, TheGuidesPortraitAtTheRunsStartLeavesTheBoardInSight) {
  Start(RunMode::Tutorial);
  const std::string line = DialogueTable::GetTutorialText("R17")->text;
  const Ref<Typewriter> words = DialogueManager::Instance()->left.typewriter;
  const auto saying = [&] {
    const std::string page = words->GetLabel()->GetText();
    return DialogueManager::Instance()->IsBusy() && !page.empty() && line.ends_with(page);
  };
  for (int step = 0; step < kMostSteps && !saying(); ++step) {
    if (DialogueManager::Instance()->IsBusy()) PressKey(Key::Space);
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(saying()) << Situation();
  ASSERT_EQ(hud->CurrentScreen(), Ref<UiScreen>(hud->tutorialCardScreen)) << Situation();
  RunSeconds(1);
  EXPECT_EQ(Join(FaultsAtBothSizes(&SpeechLayoutFaults), "; "), "");
}

TEST_F(TutorialRun, AsTheGuideSpeaksOfTheFirstUpgradeTheCounterSaysWhatItsTwoNumbersAre) {
  Start(RunMode::Tutorial);
  const auto words = hud->runEventAnimator->upgradePanel->GetComponent<HoverCaption>();
  ASSERT_TRUE(words);
  const auto atTheUpgrade = [this] {
    return hud->CurrentScreen() == Ref<UiScreen>(hud->dieUpgradeScreen) && DialogueManager::Instance()->IsBusy();
  };
  for (int step = 0; step < kMostSteps && !atTheUpgrade(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(atTheUpgrade()) << Situation();
  EXPECT_TRUE(words->IsShowing()) << "the counter's two numbers go unexplained";
  EXPECT_EQ(words->label->GetComponent<TextLabel>()->GetText(), UiTextTable::Get(words->key)->text);
  for (int step = 0; step < kMostSteps && DialogueManager::Instance()->IsBusy(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  RunFrames(2);
  EXPECT_FALSE(words->IsShowing()) << "the words stay once the guide has done";
}

// A newcomer who began to hold an upgrade as soon as the die's upgrades showed lost the hold to the guide's words,
// which came a moment later and asked for the very hold. The hold goes on to the upgrade, and the words that ask for
// it are not said over what is done.
TEST_F(TutorialRun, AHoldBegunAsTheFirstUpgradesShowIsNotLostToTheGuidesWords) {
  Start(RunMode::Tutorial);
  const auto markedSlot = []() -> Ref<UpgradeDieSlot> {
    const Ref<WorldMarker> marker = GameManager::Instance()->tutorialTarget;
    return marker ? marker->expectedElement.As<UpgradeDieSlot>() : nullptr;
  };
  for (int step = 0; step < kMostSteps && !markedSlot(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  const Ref<UpgradeDieSlot> slot = markedSlot();
  ASSERT_TRUE(slot) << Situation();
  const Ref<Die> die = slot->die;
  const int levelBefore = die->level;
  Click(slot);
  const auto panel = FindObjectOfType<DieUpgradePanel>();
  ASSERT_TRUE(
      RunUntil([&] { return panel && panel->optionA && panel->optionA->GetGameObject()->ActiveInHierarchy(); }, 5))
      << Situation();
  const auto dialogue = DialogueManager::Instance();
  const std::string asking = DialogueTable::GetTutorialText("R21")->text;
  bool asked = false;
  const auto pages = dialogue->speakerPage.Add(Unowned(
      [&](Ref<SpeechPage> page) { asked = asked || (!page->Text().empty() && asking.ends_with(page->Text())); }));
  ASSERT_FALSE(GameManager::Instance()->dialogueShowing) << "the words came with the upgrades";
  MoveMouse(ScreenPointOf(panel->optionA->holdButton));
  HoldMouse();
  RunSeconds(UpgradeOptionPanel::kHoldSeconds + 0.5f);
  ReleaseMouse();
  RunSeconds(3);
  dialogue->speakerPage.Remove(pages);
  EXPECT_GT(die->level, levelBefore) << "the hold was lost; " << Situation();
  EXPECT_FALSE(asked) << "the guide asked for the hold that was made";
  EXPECT_TRUE(RunUntil([] { return RunTutorial::Instance()->Stage() >= 4; }, 10))
      << "the lesson did not go on; " << Situation();
}

TEST_F(TutorialRun, ADieSheetOpenedOverTheLineupNeverCoversThePocketThatTheLessonPointsAt) {
  Start(RunMode::Tutorial);
  const auto pointsAtThePocket = [] { return static_cast<bool>(MarkedBy<SpriteBoardObject>()); };
  for (int step = 0; step < kMostSteps && !pointsAtThePocket(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(pointsAtThePocket()) << Situation();
  const auto flask = FindObjectOfType<SpriteBoardObject>();
  const auto comet = DiceInventory::Instance()->FindByDefinitionName("DieKind072")->actor;
  // Passing over a die in hand opens its sheet on the side where the pocket lies.
  for (const bool onTheCell : {false, true}) {
    Hover(comet);
    RunSeconds(0.3f);
    const Ref<Transform> target = onTheCell ? screen->board->cells[2]->GetTransform() : flask->GetTransform();
    EXPECT_TRUE(IsReachable(target)) << target->GetGameObject()->name;
    Click(target);
    RunSeconds(0.5f);
  }
  RunSeconds(2);
  EXPECT_TRUE(screen->board->cells[2]->HasItems()) << "the flask was used on the marked cell";
}

// The message that asks for the flask comes before the arrow that marks it, and stands clear of it all the same.
TEST_F(TutorialRun, TheMessageThatAsksForTheFlaskLeavesTheFlaskInSight) {
  Start(RunMode::Tutorial);
  const auto message = RunTutorial::Instance()->Overlay()->Panel(18);
  ASSERT_TRUE(message);
  for (int step = 0; step < kMostSteps && !message->IsListening(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(message->IsListening()) << Situation();
  RunSeconds(1.5f);
  const auto flask = FindObjectOfType<SpriteBoardObject>();
  ASSERT_TRUE(flask);
  EXPECT_FALSE(Covers(message->GetTransform().As<RectTransform>(), ScreenPointOf(flask->GetTransform())));
  EXPECT_THAT(LessonLayoutFaults(), testing::IsEmpty());
}

// The message on the flask says "Click it, then click the cell", but a click on the flask while it stood did nothing
// and said nothing: the message had to be put away first.
TEST_F(TutorialRun, AClickOnTheFlaskThatTheMessageAsksForPutsTheMessageAwayAndTakesTheFlask) {
  Start(RunMode::Tutorial);
  const auto message = RunTutorial::Instance()->Overlay()->Panel(18);
  for (int step = 0; step < kMostSteps && !message->IsListening(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(message->IsListening()) << Situation();
  RunSeconds(1.5f);
  const auto flask = FindObjectOfType<SpriteBoardObject>();
  ASSERT_TRUE(flask);
  Click(flask);
  RunSeconds(1);
  EXPECT_FALSE(message->IsListening()) << "the message stayed over the click that it asked for";
  EXPECT_TRUE(screen->HasSelectedObject()) << "the flask was not taken; " << Situation();
  const Ref<Cell> marked = MarkedBy<Cell>();
  ASSERT_TRUE(marked) << "the lesson does not go on to the flask's cell; " << Situation();
  Click(marked);
  RunSeconds(2);
  EXPECT_TRUE(marked->HasItems()) << "the flask was not used on the marked cell";
}

// With the flask in hand the aim was drawn red on any cell, though only the marked one took the flask, and a click on
// another did nothing and said nothing.
TEST_F(TutorialRun, WhileTheLessonMarksTheFlasksCellOnlyThatCellIsAimedAtInRedAndAClickElsewhereIsAnswered) {
  Start(RunMode::Tutorial);
  const auto flaskInHand = [this] { return MarkedBy<Cell>() && screen->HasSelectedObject(); };
  for (int step = 0; step < kMostSteps && !flaskInHand(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(flaskInHand()) << Situation();
  const Ref<Cell> marked = MarkedBy<Cell>();
  const Ref<WorldMarker> marker = GameManager::Instance()->tutorialTarget;
  const Ref<Cell> other = screen->board->cells.Find([&](Ref<Cell> each) { return each->IsEmpty() && each != marked; });
  ASSERT_TRUE(other);
  Hover(other);
  RunFrames(2);
  EXPECT_FALSE(screen->arc->valid) << "the aim is red where the lesson refuses the flask";
  Click(other);
  RunSeconds(0.5f);
  EXPECT_FALSE(other->HasItems());
  ASSERT_EQ(GameManager::Instance()->tutorialTarget, marker) << "the same lesson goes on";
  ASSERT_TRUE(marker->caption && marker->captionFrame->GetGameObject()->ActiveInHierarchy())
      << "the refused click is answered by nothing in sight";
  EXPECT_EQ(marker->caption->text->GetText(), UiTextTable::Get("MarkerUseHere")->text);
  Hover(marked);
  RunFrames(2);
  EXPECT_TRUE(screen->arc->valid) << "the aim is grey at the cell that the lesson asks for";
}

// At the mender's hut the Soap Bubble "stops one ⊗": the guide, speaking of seals there, shows the mark, so that a
// newcomer knows it before the hut's cards use it. He said "a sealed face" and never showed what one looks like.
TEST_F(TutorialRun, TheGuideShowsTheSealsMarkAtTheHutWhereItsCardsUseIt) {
  Start(RunMode::Tutorial);
  const std::string mark = GameUtils::ReplaceTextTokens("[seal]");
  List<std::string> pages;
  const auto heard = DialogueManager::Instance()->speakerPage.Add(
      Unowned([&pages](Ref<SpeechPage> page) { pages.Add(page->Text()); }));
  constexpr int kAtTheHut = 9;
  for (int step = 0; step < kMostSteps && RunTutorial::Instance()->Stage() < kAtTheHut; ++step) {
    Act();
    RunSeconds(0.2f);
  }
  DialogueManager::Instance()->speakerPage.Remove(heard);
  ASSERT_GE(RunTutorial::Instance()->Stage(), kAtTheHut) << Situation();
  const auto hut = FindObjectOfType<ShopPanel>();
  ASSERT_TRUE(hut && hut->gearSlot->GetGameObject()->ActiveInHierarchy()) << Situation();
  ASSERT_THAT(hut->gearSlot->descriptionLabel->text->GetText(), testing::HasSubstr(mark)) << "the hut's gear";
  EXPECT_TRUE(pages.Any([&](const std::string& page) { return Contains(page, mark); })) << Join(pages, " / ");
}

// After the guided run, the first relic found in a fight brings a hint on relics, and the narrator's tip after the
// fight said the same again. Whichever of the two comes first is the one that is said.
TEST_F(TutorialRun, ARelicIsTaughtOnceByTheHintOrByTheNarratorsTip) {
  for (const bool tipFirst : {false, true}) {
    SCOPED_TRACE(tipFirst ? "the tip first" : "the hint first");
    Start(RunMode::AtPlace);
    const auto kept = GameManager::Instance()->currentSave;
    kept->tutorial->completed = true;
    kept->hints->hint1 = false;
    kept->tips->shown.Clear();
    kept->tips->ClearPending();
    if (tipFirst) {
      kept->tips->QueueTip(TipId::Relics);
      kept->tips->MarkShown(TipId::Relics);
    }
    SaveManager::Save();
    Start(RunMode::AtPlace);
    const auto save = GameManager::Instance()->currentSave;
    ASSERT_TRUE(save->tutorial->completed);
    RelicInventory::Instance()->Add("SealedLandingUnseal", true);
    RunTutorial::Instance()->OnDefinitionEffectsApplied();
    RunSeconds(2);
    const bool hinted =
        FindObjectsOfType<TutorialMessagePanel>().Any([](const auto& panel) { return panel->IsListening(); });
    EXPECT_EQ(hinted, !tipFirst);
    save->tips->QueueTip(TipId::Relics);
    EXPECT_FALSE(save->tips->IsPending(TipId::Relics)) << "the narrator would say it again";
  }
}

/// A throw onto a free cell met by the tip on relics.
struct ThrowUnderTheRelicTip {
  const char* when;
  /// How long after the tip came up the cell is clicked.
  float after = 0;
  /// The button went down on the cell before the tip came, and is let go under it.
  bool pressedBefore = false;
  /// The click was made while the fight still worked out what came before, and the throw was kept for the board.
  bool keptBefore = false;
};

void PrintTo(const ThrowUnderTheRelicTip& throwing, std::ostream* out) { *out << throwing.when; }

class TutorialRunThrowUnderTheRelicTip : public TutorialRun,
                                         public testing::WithParamInterface<ThrowUnderTheRelicTip> {};

// After the guided run, the tip on the first relic comes up as a fight begins, where the player may have picked a die
// up already and aimed it. A throw kept while the fight still worked out the last one went once the board was free,
// into the gate that the tip had shut, and was refused: the die stayed in hand.
TEST_P(TutorialRunThrowUnderTheRelicTip, LandsTheDie) {
  Start(RunMode::AtPlace);
  const auto kept = GameManager::Instance()->currentSave;
  kept->tutorial->completed = true;
  kept->hints->hint1 = false;
  kept->tips->shown.Clear();
  kept->tips->ClearPending();
  SaveManager::Save();
  StartFight({{}, {}, {}});
  ASSERT_TRUE(GameManager::Instance()->currentSave->tutorial->completed);
  // An ordinary run sets the tutorial up for its hints, as a run without a map does not.
  RunTutorial::Instance()->Setup();
  const auto game = GameManager::Instance();
  const Ref<DieActor> die = screen->lineup->allDice[0];
  Click(die);
  Settle();
  ASSERT_EQ(screen->heldDie, die) << Situation();
  const Ref<Cell> cell = screen->board->cells[1];
  if (GetParam().keptBefore) {
    game->interactionEnabled = false;
    Click(cell);
    ASSERT_EQ(screen->keptThrowCell, cell);
  }
  if (GetParam().pressedBefore) {
    MoveMouse(ScreenPointOf(cell));
    HoldMouse();
  }
  RelicInventory::Instance()->Add("SealedLandingUnseal", true);
  RunTutorial::Instance()->OnDefinitionEffectsApplied();
  const auto tip = RunTutorial::Instance()->Overlay()->Panel(26);
  ASSERT_TRUE(RunUntil([&] { return tip->IsListening(); }, 5)) << Situation();
  RunSeconds(GetParam().after);
  if (GetParam().keptBefore) {
    game->interactionEnabled = true;
  } else if (GetParam().pressedBefore) {
    ReleaseMouse();
  } else {
    Click(cell);
  }
  RunSeconds(2);
  EXPECT_EQ(die->cell, cell) << "the throw was lost, with the die " << (screen->heldDie == die ? "in hand" : "put down")
                             << "; " << Situation();
}

INSTANTIATE_TEST_SUITE_P(Throws, TutorialRunThrowUnderTheRelicTip,
                         testing::Values(ThrowUnderTheRelicTip{.when = "as it comes up"},
                                         ThrowUnderTheRelicTip{.when = "pressed before it", .pressedBefore = true},
                                         ThrowUnderTheRelicTip{.when = "kept for the board", .keptBefore = true},
                                         ThrowUnderTheRelicTip{
                                             .when = "kept for the board a while", .after = 1.0f, .keptBefore = true}));

// In a fight, a message leaves the potions that wait beside the board in sight: the player may use them at any moment,
// and in the tricks fight the mender's gift stood under the message with only its top showing.
TEST_F(TutorialRun, TheTricksFightsMessageLeavesThePotionsBesideTheBoardInSight) {
  Start(RunMode::Tutorial);
  const auto message = RunTutorial::Instance()->Overlay()->Panel(14);
  ASSERT_TRUE(message);
  // The mender's gift, bought at the hut as a newcomer may, and another potion beside it.
  constexpr int kAtTheHut = 9;
  bool bought = false;
  for (int step = 0; step < kMostSteps && !message->IsListening(); ++step) {
    if (!bought && RunTutorial::Instance()->Stage() == kAtTheHut) {
      bought = ConsumableInventory::Instance()->AddById("Gift") && ConsumableInventory::Instance()->AddById("Gift");
    }
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(bought) << Situation();
  ASSERT_TRUE(message->IsListening()) << Situation();
  RunSeconds(1.5f);
  const List<Ref<SpriteBoardObject>> potions = FindObjectsOfType<SpriteBoardObject>();
  ASSERT_EQ(potions.Count(), 2) << "the mender's gifts wait beside the board";
  for (const Ref<SpriteBoardObject>& potion : potions) {
    EXPECT_FALSE(Covers(message->GetTransform().As<RectTransform>(), ScreenPointOf(potion->GetTransform())))
        << potion->GetGameObject()->name;
  }
  EXPECT_THAT(LessonLayoutFaults(), testing::IsEmpty());
}

// What comes to the player with no trip on the map to bring it, a die in the lineup or a fight that follows a stop, is
// told of by the guide before the lesson that follows it: who the new die is, and where the party stands.
TEST_F(TutorialRun, TheGuideTellsOfWhatComesWithNoTripOnTheMapBeforeTheLessonAfterIt) {
  Start(RunMode::Tutorial);
  const auto hud = FindObjectOfType<HudNavigator>();
  const auto overlay = RunTutorial::Instance()->Overlay();
  const auto fightNow = []() -> std::string {
    const Ref<EncounterDefinition> fight = EncounterController::Instance()->currentDefinition;
    if (!fight || RunManager::Instance()->encounterState != EncounterState::Running) return {};
    return fight->id;
  };
  // What the player met, in order: the guide's pages, with the screen under them, and the lessons that came.
  List<std::string> met;
  const auto where = [&] {
    if (hud->CurrentScreen() == Ref<UiScreen>(hud->runMapScreen)) return std::string("on the map");
    const std::string fight = fightNow();
    return fight.empty() ? std::string("elsewhere") : "in " + fight;
  };
  const auto pages = DialogueManager::Instance()->speakerPage.Add(
      Unowned([&](Ref<SpeechPage> page) { met.Add(page->Text() + " " + where()); }));
  const auto noteTheLessons = [&] {
    if (overlay->Panel(11)->IsListening()) met.AddUnique("the map's message");
    const bool messageUp = std::ranges::any_of(overlay->panels, [](const auto& panel) { return panel->IsListening(); });
    const std::string fight = fightNow();
    if (!fight.empty() && (messageUp || GameManager::Instance()->tutorialTarget)) {
      met.AddUnique("the first lesson in " + fight);
    }
  };
  const auto pastTheTricks = [&] { return fightNow() == RunTutorial::kSixthEncounter; };
  for (int step = 0; step < kMostSteps && !pastTheTricks(); ++step) {
    noteTheLessons();
    Act();
    RunSeconds(0.2f);
  }
  DialogueManager::Instance()->speakerPage.Remove(pages);
  ASSERT_TRUE(pastTheTricks()) << Situation();
  const auto inTheFight = [](std::string_view fight) { return "in " + std::string(fight); };
  const auto itsFirstLesson = [](std::string_view fight) { return "the first lesson in " + std::string(fight); };
  const struct {
    std::string_view line;
    std::string place;
    std::string lesson;
  } kTold[] = {
      {"GuideCometJoins", "on the map", "the map's message"},
      // The first fight leads by its upgrade and the party screen into the second.
      {RunTutorial::kSecondTryLine, inTheFight(RunTutorial::kSecondEncounter),
       itsFirstLesson(RunTutorial::kSecondEncounter)},
      // The stall's summary, and the mender's, lead straight into a fight.
      {RunTutorial::kHollowLine, inTheFight(RunTutorial::kBoardObjectEncounter),
       itsFirstLesson(RunTutorial::kBoardObjectEncounter)},
      {RunTutorial::kTricksLine, inTheFight(RunTutorial::kDiceEncounter), itsFirstLesson(RunTutorial::kDiceEncounter)},
  };
  for (const auto& told : kTold) {
    SCOPED_TRACE(told.line);
    const Ref<TutorialText> line = DialogueTable::GetTutorialText(told.line);
    ASSERT_TRUE(line);
    const int said = met.FindIndex([&](const std::string& each) {
      const size_t at = each.rfind(" " + told.place);
      return at != std::string::npos && at > 0 && Contains(line->text, each.substr(0, at));
    });
    const int lesson = met.IndexOf(told.lesson);
    EXPECT_GE(said, 0) << Join(met, " / ");
    EXPECT_GE(lesson, 0) << Join(met, " / ");
    EXPECT_LT(said, lesson) << Join(met, " / ");
  }
}

// A message can stand while the gate is open: a click let through as it came up opens the gate for a frame, and an
// arrow that is used lets go of it. The guide's next line still waits for the message to be put away. In the tricks
// fight the guide spoke of the Scout while the message on far-reaching dice was up.
TEST_F(TutorialRun, TheGuideSpeaksAfterAMessageThatStandsWithTheGateOpen) {
  Start(RunMode::Tutorial);
  const auto fightIs = [](std::string_view id) {
    const Ref<EncounterDefinition> fight = EncounterController::Instance()->currentDefinition;
    return fight && fight->id == id && RunManager::Instance()->encounterState == EncounterState::Running;
  };
  const auto bouncerToThrow = [&] {
    return fightIs(RunTutorial::kDiceEncounter) && screen->heldDie && screen->heldDie->die->Key() == "DieKind057" &&
           MarkedBy<Cell>();
  };
  for (int step = 0; step < kMostSteps && !bouncerToThrow(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(bouncerToThrow()) << Situation();
  Click(MarkedBy<Cell>());
  const auto message = RunTutorial::Instance()->Overlay()->Panel(14);
  guided_step::OpenMessagePanel(message);
  ASSERT_FALSE(GameManager::Instance()->tutorialRestricted);
  List<std::string> said;
  const auto pages = DialogueManager::Instance()->speakerPage.Add(Unowned(
      [&](Ref<SpeechPage> page) { said.Add(page->Text() + (message->IsListening() ? " over the message" : "")); }));
  RunSeconds(4);
  EXPECT_THAT(said, testing::IsEmpty()) << "the guide spoke while the message was up";
  Click(message);
  RunSeconds(1);
  DialogueManager::Instance()->speakerPage.Remove(pages);
  ASSERT_EQ(said.Count(), 1) << Join(said, " / ");
  EXPECT_TRUE(Contains(DialogueTable::GetTutorialText("R24")->text, said.First())) << said.First();
}

// In the tricks fight the guide's word on the Scout stood at the left, over the last line of the side text that says
// how to throw and claim ("goal is met."), at both sizes. Wherever it stands it leaves the side text whole, and the
// screen's title too, which a step below the side text once put it over.
TEST_F(TutorialRun, TheGuidesWordOnTheScoutLeavesTheFightsSideTextWholeAtEitherSize) {
  Start(RunMode::Tutorial);
  const std::string line = DialogueTable::GetTutorialText("R24")->text;
  const Ref<Typewriter> words = DialogueManager::Instance()->left.typewriter;
  const auto saying = [&] {
    const std::string page = words->GetLabel()->GetText();
    return DialogueManager::Instance()->IsBusy() && !page.empty() && Contains(line, page);
  };
  for (int step = 0; step < kMostSteps && !saying(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(saying()) << Situation();
  RunSeconds(1);
  const auto afresh = [] {
    DialogueManager::Instance()->left.group->GetComponent<MessagePlacement>()->PlaceAgain();
    RunFrame();
    return SpeechLayoutFaults();
  };
  EXPECT_EQ(Join(FaultsAtBothSizes(afresh), "; "), "");
}

TEST_F(TutorialRun, AFightWhoseLessonsBeginWithTheBoardAsksSomethingOfAPlayerWhoWaits) {
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const Ref<RunTutorialOverlay> overlay = RunTutorial::Instance()->Overlay();
  const auto fightNow = []() -> std::string {
    const Ref<EncounterDefinition> fight = EncounterController::Instance()->currentDefinition;
    return fight ? fight->id : std::string();
  };
  const auto asked = [game, overlay] {
    if (game->tutorialTarget) return true;
    for (int number = 1; number <= RunTutorialOverlay::kPanelCount; ++number) {
      if (overlay->Panel(number)->IsListening()) return true;
    }
    return false;
  };
  const auto freeOnTheFight = [this, game] {
    return hud->CurrentScreen() == Ref<UiScreen>(hud->boardScreen) && game->CanInteract() &&
           !ActionQueue::Instance()->IsBusy() && !DialogueManager::Instance()->IsBusy();
  };
  // Long enough to look round the screen; far less than a newcomer sat before one that asked nothing.
  constexpr float kPatience = 3;
  const List<std::string> fights = {std::string(RunTutorial::kBoardObjectEncounter),
                                    std::string(RunTutorial::kDiceEncounter),
                                    std::string(RunTutorial::kPanelEncounter)};
  List<std::string> waited;
  for (int step = 0; step < kMostSteps && waited.Count() < fights.Count(); ++step) {
    const std::string fight = fightNow();
    if (!fights.Contains(fight) || waited.Contains(fight)) {
      Act();
      RunSeconds(0.2f);
      continue;
    }
    // The player reads what is said, then sits still with the pointer away from the dice.
    if (DialogueManager::Instance()->IsBusy()) PressKey(Key::Space);
    if (freeOnTheFight()) {
      Hover(screen->titlePanel);
      for (float sat = 0; sat < kPatience && !asked(); sat += 0.2f) RunSeconds(0.2f);
      EXPECT_TRUE(asked()) << fight << " asked nothing of a player who waited " << kPatience << " seconds";
      waited.Add(fight);
    }
    RunSeconds(0.2f);
  }
  EXPECT_EQ(waited.Count(), fights.Count()) << Join(waited, " ") << "; " << Situation();
}

// The second fight's message said that ending the third turn costs a coin, and a newcomer then ended it for nothing:
// the lessons' fights have no turn limit.
TEST_F(TutorialRun, WhatTheSecondFightSaysOfATurnsPriceHoldsInThatFight) {
  Start(RunMode::Tutorial);
  const auto message = RunTutorial::Instance()->Overlay()->Panel(8);
  ASSERT_TRUE(message);
  for (int step = 0; step < kMostSteps && !message->IsListening(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(message->IsListening()) << Situation();
  const std::string words = Join(message->GetComponentsInChildren<TextLabel>().Map(
                                     [](Ref<TextLabel> label) { return std::string(label->GetText()); }),
                                 " ");
  const auto encounter = EncounterController::Instance();
  ASSERT_FALSE(encounter->turnLimitEnabled) << "the lessons' fights have a turn limit now: the message may stand";
  EXPECT_NE(words.find("free"), std::string::npos)
      << "the message says turns cost, in a fight where they do not: " << words;
}

TEST_F(TutorialRun, AChallengeCardThatTheArrowMarksBeforeItsGoalIsMetAnswersTheClickThere) {
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const std::string notYet = UiTextTable::Get("ChallengeNotYet")->text;
  const auto markedCard = [game]() -> Ref<EntryEventView> {
    const Ref<WorldMarker> marker = game->tutorialTarget;
    const auto view = marker ? marker->expectedElement.As<EntryEventView>() : nullptr;
    return view && !view->goalMet ? view : nullptr;
  };
  const auto pastTheTricks = [] {
    const Ref<EncounterDefinition> fight = EncounterController::Instance()->currentDefinition;
    return fight && fight->id == RunTutorial::kSixthEncounter;
  };
  List<std::string> clicked;
  for (int step = 0; step < kMostSteps && !pastTheTricks(); ++step) {
    if (const Ref<EntryEventView> card = markedCard(); card && game->CanInteract()) {
      const Ref<WorldMarker> marker = game->tutorialTarget;
      const std::string name = card->Current()->id;
      RunSeconds(0.5f);
      // Where the arrow points, as a newcomer clicks.
      ClickAt(ScreenPointOf(marker->markerRect));
      RunFrames(2);
      EXPECT_FALSE(marker) << "the lesson still waits for a click on " << name;
      const List<Ref<TextLabel>> shown = card->GetComponentsInChildren<TextLabel>().Where([](Ref<TextLabel> label) {
        return !label->GetText().empty() && IsInSight(label->GetTransform().As<RectTransform>());
      });
      const Ref<TextLabel> says = shown.Find([&notYet](Ref<TextLabel> label) { return label->GetText() == notYet; });
      EXPECT_TRUE(says) << name << " says nothing of its goal at the click";
      // The answer must leave the card's own words to read: what it asks for, and what it gives.
      for (const Ref<TextLabel>& words : shown) {
        if (!says || words == says) continue;
        EXPECT_FALSE(
            ScreenBoxesOverlap(says->GetTransform().As<RectTransform>(), words->GetTransform().As<RectTransform>()))
            << name << ": \"" << notYet << "\" lies over \"" << words->GetText() << "\"";
      }
      // A die that lands while the card says so may meet its goal: the Claim badge comes where those words stand.
      card->card->SetMet(true);
      card->card->ReportGoalState();
      RunFrames(2);
      EXPECT_FALSE(says && IsInSight(says->GetTransform().As<RectTransform>()))
          << name << " still says \"" << notYet << "\" once it can be claimed";
      card->card->SetMet(false);
      card->card->ReportGoalState();
      clicked.Add(name);
    }
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(pastTheTricks()) << Situation();
  EXPECT_GE(clicked.Count(), 1) << "no arrow marked a card whose goal was not met";
}

TEST_F(TutorialRun, WhileTheTricksFightsArrowMarksACellNoFaintItemShowsOnAnother) {
  Start(RunMode::Tutorial);
  const auto links = FindObjectOfType<CellLinkEvaluator>();
  ASSERT_TRUE(links);
  const auto fightIs = [](std::string_view id) {
    const Ref<EncounterDefinition> fight = EncounterController::Instance()->currentDefinition;
    return fight && fight->id == id;
  };
  int marked = 0;
  List<std::string> strays;
  for (int step = 0; step < kMostSteps && !fightIs(RunTutorial::kSixthEncounter); ++step) {
    if (const Ref<Cell> cell = MarkedBy<Cell>(); cell && fightIs(RunTutorial::kDiceEncounter)) {
      ++marked;
      // The hint's loop shows each place of its pattern in turn, a second apiece.
      for (int look = 0; look < 25; ++look) {
        RunSeconds(0.1f);
        for (int index = 0; index < links->emitters.Count(); ++index) {
          const Ref<CellParticleEmitter> emitter = links->emitters[index];
          for (const Ref<ParticleSystem>& system : {emitter->kind1System, emitter->kind2System, emitter->kind3System}) {
            const bool live =
                std::ranges::any_of(system->Particles(), [](const Particle& each) { return each.age < each.lifetime; });
            const std::string stray = fmt::format("cell {} while the arrow marks {}", index, cell->index);
            if (live && index != cell->index && !strays.Contains(stray)) strays.Add(stray);
          }
        }
      }
    }
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(fightIs(RunTutorial::kSixthEncounter)) << Situation();
  EXPECT_GE(marked, 3) << "the tricks fight's three throws each had their cell marked";
  EXPECT_TRUE(strays.IsEmpty()) << "a faint item showed on " << Join(strays, "; ");
}

// Through every fight whose cards ask for a pattern: the faint items come only for what a card in the slots asks for,
// and none comes up while the player reads a message or the guide's words, but for the words that send the player to
// the faint item itself.
TEST_F(TutorialRun, TheFaintItemsNameOnlyWhatTheCardsAskForAndWaitWhileThePlayerReads) {
  Start(RunMode::Tutorial);
  const auto links = FindObjectOfType<CellLinkEvaluator>();
  ASSERT_TRUE(links);
  const auto dialogue = DialogueManager::Instance();
  const std::string pointing = DialogueTable::GetTutorialText("R26")->text;
  bool wordsPointAtTheHint = false;
  const auto pages = dialogue->speakerPage.Add(Unowned(
      [&](Ref<SpeechPage> page) { wordsPointAtTheHint = !page->Text().empty() && pointing.ends_with(page->Text()); }));
  const auto readsElse = [&] {
    const Ref<RunTutorialOverlay> overlay = RunTutorial::Instance()->Overlay();
    const bool message = std::ranges::any_of(overlay->panels, [](const auto& panel) { return panel->IsListening(); });
    return message || (dialogue->IsBusy() && !wordsPointAtTheHint);
  };
  const auto fightIs = [](std::string_view id) {
    const Ref<EncounterDefinition> fight = EncounterController::Instance()->currentDefinition;
    return fight && fight->id == id && EncounterController::Instance()->isActive;
  };
  // A burst a frame or two before the words came up is still in the air as they do.
  constexpr int kFramesIntoReading = 4;
  int framesReading = 0, shown = 0;
  bool pastTheCrossing = false, crossed = false;
  List<std::string> faults;
  for (int step = 0; step < kMostSteps && !pastTheCrossing; ++step) {
    // The player takes a moment over every message and every line of the guide's.
    const int frames = PlayerReads() ? 90 : 12;
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames(1);
      framesReading = readsElse() ? framesReading + 1 : 0;
      const Ref<EncounterDefinition> fight = EncounterController::Instance()->currentDefinition;
      const std::string where = fight ? fight->id : "no fight";
      const List<StatusKind> asked = KindsAskedFor();
      for (const auto& [cell, kind] : NewFaintItems(links)) {
        ++shown;
        std::string fault;
        if (!asked.Contains(kind)) {
          fault = fmt::format("a faint {} on cell {} in {}", StatusKindName(kind), cell, where);
        }
        if (framesReading > kFramesIntoReading)
          fault = fmt::format("a faint item on cell {} in {} as the player read", cell, where);
        if (!fault.empty()) faults.AddUnique(fault);
      }
    }
    Act();
    crossed = crossed || fightIs(RunTutorial::kSixthEncounter);
    pastTheCrossing = crossed && !fightIs(RunTutorial::kSixthEncounter);
  }
  dialogue->speakerPage.Remove(pages);
  ASSERT_TRUE(pastTheCrossing) << Situation();
  EXPECT_GT(shown, 0) << "no faint item showed";
  EXPECT_TRUE(faults.IsEmpty()) << Join(faults, "; ");
}

// "No hurry" shows one pattern's card at a time; once the player has claimed it, the hint goes with it: the cards left
// ask only for Moss and Embers, and an Ember thrown for them is not told where a Dew would go.
TEST_F(TutorialRun, TheHintOfAClaimedPatternGoesWithItsCard) {
  Start(RunMode::Tutorial);
  const auto links = FindObjectOfType<CellLinkEvaluator>();
  ASSERT_TRUE(links);
  const auto free = [] {
    const auto game = GameManager::Instance();
    return game->CanInteract() && !game->tutorialRestricted && !PlayerReads() && !ActionQueue::Instance()->IsBusy();
  };
  const auto inNoHurry = [] {
    const Ref<EncounterDefinition> fight = EncounterController::Instance()->currentDefinition;
    return fight && fight->id == RunTutorial::kUnhurriedEncounter && EncounterController::Instance()->isActive;
  };
  for (int step = 0; step < kMostSteps && !(inNoHurry() && free()); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(inNoHurry() && free()) << Situation();
  const Ref<EntryEventView> card = screen->entryList->views.Find([](const Ref<EntryEventView>& view) {
    return view->Current() && view->Current()->id == RunTutorial::kRowBackwardChallenge;
  });
  ASSERT_TRUE(card);
  const Ref<Board> board = screen->board;
  board->QueueEffects(board->cells[4], StatusKind::Dew, 1, nullptr);
  board->QueueEffects(board->cells[5], StatusKind::Ember, 1, nullptr);
  Settle();
  ASSERT_TRUE(card->goalMet);
  // The messages that the fight raises meanwhile are read first.
  for (int step = 0; step < kMostSteps && !free(); ++step) {
    ObeyTheTutorial();
    RunSeconds(0.2f);
  }
  Click(card);
  Settle();
  ASSERT_FALSE(card->Current() && card->Current()->id == RunTutorial::kRowBackwardChallenge) << "the card was claimed";
  ASSERT_FALSE(KindsAskedFor().Contains(StatusKind::Dew));
  // An Ember for "A slow fire".
  board->QueueEffects(board->cells[0], StatusKind::Ember, 1, nullptr);
  Settle();
  List<int> dews;
  for (int frame = 0; frame < 300; ++frame) {
    RunFrames(1);
    for (const auto& [cell, kind] : NewFaintItems(links)) {
      if (kind == StatusKind::Dew) dews.AddUnique(cell);
    }
  }
  EXPECT_TRUE(dews.IsEmpty()) << "a faint Dew on cells "
                              << Join(dews.Map([](int i) { return std::to_string(i); }), " ");
}

TEST_F(TutorialRun, OnTheGuidedMapAClickOnALineupDieShowsItsSheetAlsoWhileALessonPointsAtAStop) {
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const auto sheet = FindObjectOfType<DieInfoOverlay>(/*includeInactive=*/true);
  const auto onTheMap = [this] { return hud && hud->CurrentScreen() == Ref<UiScreen>(hud->runMapScreen); };
  List<std::string> unanswered;
  int looks = 0, besideALesson = 0;
  for (int step = 0; step < kMostSteps && looks < 8; ++step) {
    const Ref<Die> die = DiceInventory::Instance()->party[looks % 2];
    if (onTheMap() && game->CanInteract() && IsReachable(die->actor)) {
      ++looks;
      const Ref<WorldMarker> marker = game->tutorialTarget;
      const bool restricted = game->tutorialRestricted;
      besideALesson += restricted;
      RunSeconds(0.3f);
      Click(die->actor);
      RunSeconds(0.5f);
      const bool shown = sheet->IsOpen() && sheet->CurrentDie() == die;
      if (!shown) unanswered.Add(fmt::format("{}{}", restricted ? "beside a lesson" : "alone", Details()));
      if (shown) {
        Click(sheet->closeButton);
        RunSeconds(0.5f);
        EXPECT_FALSE(sheet->IsOpen()) << "the sheet's cross put nothing away" << Details();
      }
      EXPECT_EQ(game->tutorialTarget, marker) << "the look took the lesson's arrow along";
      EXPECT_EQ(game->tutorialRestricted, restricted);
    }
    Act();
    RunSeconds(0.2f);
  }
  EXPECT_GE(looks, 4) << Situation();
  EXPECT_GE(besideALesson, 2) << "no look was taken while a map lesson held the player back";
  EXPECT_TRUE(unanswered.IsEmpty()) << "a click on a lineup die showed nothing: " << Join(unanswered, "; ");
}

TEST_F(TutorialRun, ACellThatTheLessonWouldMarkButADieHasTakenGivesWayToTheNearestFreeOne) {
  Start(RunMode::Tutorial);
  const auto marks = [](std::string_view kind) {
    const Ref<DieActor> actor = MarkedBy<DieActor>();
    return actor && actor->die->Key() == kind;
  };
  for (int step = 0; step < kMostSteps && !marks("DieKind134"); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(marks("DieKind134")) << Situation();
  // A die stands on the cell that the lesson means for the Bouncer, as one that hopped or was knocked there would.
  const Ref<Cell> taken = screen->board->cells[7];
  const Ref<DieActor> stranger = SpawnScriptedDie("DieKind005");
  StandOn(stranger, taken);
  for (int step = 0; step < kMostSteps && !marks("DieKind057"); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(marks("DieKind057")) << Situation();
  Act();
  RunSeconds(0.5f);
  const Ref<Cell> cell = MarkedBy<Cell>();
  ASSERT_TRUE(cell) << Situation();
  EXPECT_NE(cell, taken);
  EXPECT_TRUE(cell->IsEmpty());
}

/// Quits the tutorial run when the marker of this number is out, counting from the first, and starts it again.
class TutorialRunLeftAtAMarker : public TutorialRun, public testing::WithParamInterface<int> {
 protected:
  static constexpr int kMostPresses = 100;
};

TEST_P(TutorialRunLeftAtAMarker, StartingAgainLeadsThroughTheWholeTutorial) {
  const auto game = GameManager::Instance();
  Start(RunMode::Tutorial);
  Ref<WorldMarker> last;
  int markers = 0;
  for (int step = 0; step < kMostSteps && markers < GetParam(); ++step) {
    if (game->tutorialTarget && game->tutorialTarget != last) {
      last = game->tutorialTarget;
      if (++markers == GetParam()) break;
    }
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_EQ(markers, GetParam()) << Situation();
  ASSERT_FALSE(game->currentSave->tutorial->completed);

  // The pause menu's way out, and then the menu's first row, as often as the story before the run asks.
  PressKey(Key::Escape);
  RunFrames(2);
  const auto buttons = FindObjectsOfType<UiButton>();
  const auto toMenu = buttons.Find([](Ref<UiButton> button) {
    return button->label && button->label->text->GetText() == "Main menu" &&
           button->GetGameObject()->ActiveInHierarchy();
  });
  ASSERT_TRUE(toMenu);
  Click(toMenu);
  ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == scene_names::kMainMenu; }, 20));
  for (int press = 0; press < kMostPresses && Scenes::ActiveName() != scene_names::kRun; ++press) {
    PressGamepad(GamepadButton::South);
    RunSeconds(0.5f);
  }
  ASSERT_EQ(Scenes::ActiveName(), scene_names::kRun);
  RunSeconds(1);
  for (int step = 0; step < kMostSteps && (!game->currentSave->tutorial->completed || game->tutorialRestricted);
       ++step) {
    Act();
    RunSeconds(0.2f);
  }
  EXPECT_TRUE(game->currentSave->tutorial->completed) << Situation();
  EXPECT_TRUE(game->options->tutorialDone);
  EXPECT_FALSE(game->tutorialRestricted);
  EXPECT_FALSE(game->tutorialSwallowAll);
}

// The first fight, the upgrades, the map and shop, the pocket fight and the dice tricks.
INSTANTIATE_TEST_SUITE_P(Markers, TutorialRunLeftAtAMarker, testing::Values(1, 5, 9, 13, 18, 24));

}  // namespace
// The guide's words at the second upgrade were put away by a click on the Scout's card, where the lesson's arrow then
// came: the click went to nothing, and only a second one opened the card's upgrades.
TEST_F(TutorialRun, AClickOnTheScoutsCardThatPutsTheGuidesWordsAwayOpensItsUpgrades) {
  Start(RunMode::Tutorial);
  const auto dialogue = DialogueManager::Instance();
  const auto scoutsSlot = [] {
    return FindObjectsOfType<UpgradeDieSlot>().Find(
        [](Ref<UpgradeDieSlot> slot) { return slot->die && slot->die->Key() == "DieKind034"; });
  };
  // The guide speaks in the second fight too, at the same stage of the lessons: the upgrade screen is known by the
  // Scout's card on it.
  const auto atTheSecondUpgrade = [&] {
    return RunTutorial::Instance()->Stage() == 5 && FindObjectOfType<DieUpgradeScreen>() && dialogue->IsBusy() &&
           scoutsSlot();
  };
  for (int step = 0; step < kMostSteps && !atTheSecondUpgrade(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(atTheSecondUpgrade()) << Situation();
  // The words are read to their end, and the click that would go on puts them away.
  RunSeconds(4);
  const auto scout = scoutsSlot();
  ASSERT_TRUE(scout);
  Click(scout);
  ASSERT_TRUE(RunUntil([dialogue] { return !dialogue->IsBusy(); }, 2)) << "the click did not put the words away";
  RunSeconds(1.5f);
  const Ref<WorldMarker> marker = GameManager::Instance()->tutorialTarget;
  EXPECT_FALSE(marker && marker->Marks(scout->GetGameObject())) << "the arrow asks for the click made already";
  const auto panel = FindObjectOfType<DieUpgradePanel>();
  EXPECT_TRUE(panel && panel->optionA && panel->optionA->GetGameObject()->ActiveInHierarchy())
      << "the Scout's upgrades are not on offer";
}

// At 1280x720 the pedlar's lesson pointed at the blank room in the middle of the Seed Pouch's card: its arrow goes to
// the gear's picture, at either size.
TEST_F(TutorialRun, TheStallsArrowPointsAtTheGearsPictureAtEitherSize) {
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const auto gearMarked = [game]() -> Ref<GearOfferSlot> {
    const Ref<WorldMarker> marker = game->tutorialTarget;
    return marker ? marker->expectedElement.As<GearOfferSlot>() : nullptr;
  };
  for (int step = 0; step < kMostSteps && !gearMarked(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  const Ref<GearOfferSlot> gear = gearMarked();
  ASSERT_TRUE(gear) << Situation();
  const Ref<WorldMarker> marker = game->tutorialTarget;
  const Vec2 window = Screen::Size();
  for (const auto& [width, height] : {std::pair(1920, 1080), std::pair(1280, 720)}) {
    Screen::ReportSize(width, height);
    RunSeconds(0.5f);
    EXPECT_TRUE(Covers(gear->icon->GetTransform().As<RectTransform>(), ScreenPointOf(marker->markerRect)))
        << width << "x" << height << ": the arrow misses the gear's picture";
    EXPECT_THAT(LessonLayoutFaults(), testing::IsEmpty()) << width << "x" << height;
  }
  Screen::ReportSize(static_cast<int>(window.x), static_cast<int>(window.y));
}

// The flask that the pedlar's lesson points at could be bought as the guide's words about it faded: the arrow then
// came to its "Sold" tag and stayed, and "Leave" was turned away while it waited for a click on what was gone.
TEST_F(TutorialRun, AFlaskBoughtBeforeTheLessonsArrowLeavesNoArrowAtItsSoldTagAndTheStallCanBeLeft) {
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const auto dialogue = DialogueManager::Instance();
  const auto gearMarked = [game]() -> Ref<GearOfferSlot> {
    const Ref<WorldMarker> marker = game->tutorialTarget;
    return marker ? marker->expectedElement.As<GearOfferSlot>() : nullptr;
  };
  for (int step = 0; step < kMostSteps && !gearMarked(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(gearMarked()) << Situation();
  Click(gearMarked());
  ASSERT_TRUE(RunUntil([dialogue] { return dialogue->IsBusy(); }, 3)) << "the guide says nothing of the gear";
  // The player reads the words to their end, puts them away and buys the flask at once.
  RunSeconds(4);
  PressKey(Key::Space);
  ASSERT_TRUE(RunUntil([game] { return game->CanInteract(); }, 2)) << Situation();
  const auto slots = FindObjectsOfType<ConsumableOfferSlot>();
  const auto flask =
      slots.Find([](Ref<ConsumableOfferSlot> slot) { return slot->row && slot->row->key == "EmberFlask"; });
  ASSERT_TRUE(flask);
  List<std::string> said;
  const auto pages =
      dialogue->speakerPage.Add(Unowned([&said](Ref<SpeechPage> page) { said.Add(std::string(page->Text())); }));
  Click(flask);
  RunSeconds(1);
  ASSERT_TRUE(flask->IsSoldOut()) << "the flask could not be bought; " << Situation();
  const Ref<WorldMarker> marker = game->tutorialTarget;
  EXPECT_FALSE(marker && marker->expectedElement == Ref<Object>(flask)) << "the arrow points at the sold flask";
  for (int step = 0; step < 40 && dialogue->IsBusy(); ++step) {
    PressKey(Key::Space);
    RunSeconds(0.3f);
  }
  dialogue->speakerPage.Remove(pages);
  const std::string wayOn = DialogueTable::GetTutorialText("R25")->text;
  EXPECT_TRUE(said.Any([&wayOn](const std::string& page) { return !page.empty() && wayOn.ends_with(page); }))
      << "nothing says that the stall is done with: " << Join(said, " / ");
  const auto shop = FindObjectOfType<StockPanel>();
  ASSERT_TRUE(shop);
  Click(shop->leaveButton);
  RunSeconds(1);
  EXPECT_FALSE(shop->GetGameObject()->ActiveInHierarchy()) << "Leave was turned away; " << Situation();
}

// The first fight's arrow asks for a click on its winning card while the card's goal is not met yet: the click took
// the arrow and its words away, and for as long as the player waited nothing said what to do next.
TEST_F(TutorialRun, AClickOnTheFirstFightsCardBeforeItsGoalIsMetIsFollowedByWhatToDoNext) {
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const auto dialogue = DialogueManager::Instance();
  const auto markedCard = [game]() -> Ref<EntryEventView> {
    const Ref<WorldMarker> marker = game->tutorialTarget;
    const auto view = marker ? marker->expectedElement.As<EntryEventView>() : nullptr;
    return view && !view->goalMet && RunTutorial::Instance()->Stage() == 1 ? view : nullptr;
  };
  for (int step = 0; step < kMostSteps && !markedCard(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(markedCard()) << Situation();
  List<std::string> said;
  const auto pages =
      dialogue->speakerPage.Add(Unowned([&said](Ref<SpeechPage> page) { said.Add(std::string(page->Text())); }));
  RunSeconds(0.5f);
  ClickAt(ScreenPointOf(game->tutorialTarget->markerRect));
  RunSeconds(3);
  dialogue->speakerPage.Remove(pages);
  const std::string next = DialogueTable::GetTutorialText("R26")->text;
  EXPECT_TRUE(said.Any([&next](const std::string& page) { return !page.empty() && next.ends_with(page); }))
      << "nothing says what to do next: " << Join(said, " / ") << "; " << Situation();
}

// The guide's "Not met yet. Throw your other die…" took the click on the very die that it asks for: the words went,
// and the die stayed in the lineup until it was clicked again.
TEST_F(TutorialRun, AClickOnTheDieThatTheGuideAsksForAfterTheFirstCardPicksItUpOnceTheWordsHaveGone) {
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const auto markedCard = [game]() -> Ref<EntryEventView> {
    const Ref<WorldMarker> marker = game->tutorialTarget;
    const auto view = marker ? marker->expectedElement.As<EntryEventView>() : nullptr;
    return view && !view->goalMet && RunTutorial::Instance()->Stage() == 1 ? view : nullptr;
  };
  // The player throws the lesson's die, reads what it dropped, and goes to the card that the arrow marks.
  const Ref<Cell> marked = PlayToAThrowLesson();
  ASSERT_TRUE(marked) << Situation();
  Click(marked);
  const auto message = RunTutorial::Instance()->Overlay()->Panel(4);
  ASSERT_TRUE(RunUntil([&] { return message->IsListening(); }, 20)) << Situation();
  RunSeconds(1);
  PressKey(Key::Space);
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(markedCard()); }, 20)) << Situation();
  RunSeconds(0.5f);
  const auto dialogue = DialogueManager::Instance();
  const std::string asking = DialogueTable::GetTutorialText("R26")->text;
  bool asked = false;
  const auto pages = dialogue->speakerPage.Add(Unowned(
      [&](Ref<SpeechPage> page) { asked = asked || (!page->Text().empty() && asking.ends_with(page->Text())); }));
  ClickAt(ScreenPointOf(game->tutorialTarget->markerRect));
  const bool wordsUp = RunUntil([&] { return asked && game->dialogueShowing; }, 10);
  dialogue->speakerPage.Remove(pages);
  ASSERT_TRUE(wordsUp) << Situation();
  RunSeconds(1);
  const Ref<Die> unthrown =
      DiceInventory::Instance()->party.Find([](Ref<Die> each) { return each->actor && !each->actor->cell; });
  ASSERT_TRUE(unthrown) << Situation();
  const Ref<DieActor> die = unthrown->actor;
  Click(die);
  // A player who reads on puts away what is left of the words.
  ASSERT_TRUE(RunUntil(
      [&] {
        if (game->dialogueShowing) PressKey(Key::Space);
        return !dialogue->IsBusy() && !game->dialogueShowing;
      },
      20))
      << Situation();
  RunSeconds(1);
  EXPECT_EQ(screen->heldDie, die) << "the click on the die was spent on the words; " << Situation();
}

// The guide's "Not met yet" points the player at the faint item on the board, but the hint stood still for as long
// as anyone spoke, so under those very words the board showed no sign of where the next ember would do.
TEST_F(TutorialRun, TheFaintEmberShowsOverItsCellUnderTheGuidesNotMetYet) {
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const auto markedCard = [game]() -> Ref<EntryEventView> {
    const Ref<WorldMarker> marker = game->tutorialTarget;
    const auto view = marker ? marker->expectedElement.As<EntryEventView>() : nullptr;
    return view && !view->goalMet && RunTutorial::Instance()->Stage() == 1 ? view : nullptr;
  };
  for (int step = 0; step < kMostSteps && !markedCard(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(markedCard()) << Situation();
  const auto dialogue = DialogueManager::Instance();
  const std::string asking = DialogueTable::GetTutorialText("R26")->text;
  bool asked = false;
  const auto pages = dialogue->speakerPage.Add(Unowned(
      [&](Ref<SpeechPage> page) { asked = asked || (!page->Text().empty() && asking.ends_with(page->Text())); }));
  RunSeconds(0.5f);
  ClickAt(ScreenPointOf(game->tutorialTarget->markerRect));
  const bool wordsUp = RunUntil([&] { return asked && game->dialogueShowing; }, 10);
  dialogue->speakerPage.Remove(pages);
  ASSERT_TRUE(wordsUp) << Situation();
  // The player reads the words, and looks at the board for what they speak of.
  const auto links = FindObjectOfType<CellLinkEvaluator>();
  List<std::pair<int, StatusKind>> seen;
  for (int frame = 0; frame < 150 && game->dialogueShowing; ++frame) {
    RunFrames(1);
    for (const auto& born : NewFaintItems(links)) seen.AddUnique(born);
  }
  ASSERT_TRUE(game->dialogueShowing) << "the words went by themselves";
  EXPECT_THAT(seen, testing::ElementsAre(std::pair{5, StatusKind::Ember})) << Situation();
}

/// A click on what a message on the map speaks of: how long after the message came up.
struct ClickUnderAMessage {
  const char* when;
  float after;
};

void PrintTo(const ClickUnderAMessage& click, std::ostream* out) { *out << click.when; }

class TutorialRunTravelUnderAMessage : public TutorialRun, public testing::WithParamInterface<ClickUnderAMessage> {};

// A click on Travel as the goal's message came up went by the message, and answered as the button was let go, when
// the gate was shut again: nothing moved, and nothing showed why. Once the message was read, Travel was turned away
// with only the message's swell, though Travel is what the lesson asks for next. The click now puts the message away
// and travels.
TEST_P(TutorialRunTravelUnderAMessage, PutsTheMessageAwayAndTravels) {
  Start(RunMode::Tutorial);
  const auto message = RunTutorial::Instance()->Overlay()->Panel(20);
  for (int step = 0; step < kMostSteps && !message->IsListening(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(message->IsListening()) << Situation();
  RunSeconds(GetParam().after);
  const auto view = FindObjectOfType<RunMapView>();
  ASSERT_TRUE(view->infoPanel->travelButton->GetGameObject()->ActiveInHierarchy());
  const Ref<RunMapNode> goal =
      view->nodes.Find([&view](Ref<RunMapNode> node) { return view->infoPanel->OffersTravelTo(node); });
  ASSERT_TRUE(goal);
  Click(view->infoPanel->travelButton);
  RunSeconds(2);
  EXPECT_FALSE(message->IsListening()) << "the message stayed";
  EXPECT_TRUE(RunUntil([goal] { return RunManager::Instance()->currentNode == goal; }, 30))
      << "the party did not travel; " << Situation();
  const Ref<WorldMarker> marker = GameManager::Instance()->tutorialTarget;
  EXPECT_FALSE(marker && marker->Marks(view->infoPanel->travelButton->GetGameObject()))
      << "the arrow still asks for Travel";
}

INSTANTIATE_TEST_SUITE_P(Clicks, TutorialRunTravelUnderAMessage,
                         testing::Values(ClickUnderAMessage{"as it comes up", 0.1f},
                                         ClickUnderAMessage{"once it is read", 2}));

class TutorialRunStopUnderAMessage : public TutorialRun, public testing::WithParamInterface<ClickUnderAMessage> {};

// The map's first message says to click a stop, and then turned that very click away with "Put this message away
// first". The click on the stop that the lesson leads to now puts the message away and chooses the stop, and the
// arrow goes on to Travel.
TEST_P(TutorialRunStopUnderAMessage, PutsTheMessageAwayAndChoosesTheStop) {
  Start(RunMode::Tutorial);
  const auto message = RunTutorial::Instance()->Overlay()->Panel(11);
  for (int step = 0; step < kMostSteps && !message->IsListening(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(message->IsListening()) << Situation();
  RunSeconds(GetParam().after);
  const auto view = FindObjectOfType<RunMapView>();
  const Ref<RunMapNode> stop = view->layers.At(1).First();
  const int refusedBefore = message->refusedPresses;
  Click(stop);
  RunSeconds(2);
  EXPECT_FALSE(message->IsListening()) << "the message stayed";
  EXPECT_EQ(message->refusedPresses, refusedBefore) << "the click on the stop was refused";
  EXPECT_TRUE(view->infoPanel->OffersTravelTo(stop)) << "the stop was not chosen; " << Situation();
  const Ref<WorldMarker> marker = GameManager::Instance()->tutorialTarget;
  ASSERT_TRUE(marker) << Situation();
  EXPECT_TRUE(marker->Marks(view->infoPanel->travelButton->GetGameObject()))
      << "the arrow does not ask for Travel; " << Situation();
}

INSTANTIATE_TEST_SUITE_P(Clicks, TutorialRunStopUnderAMessage,
                         testing::Values(ClickUnderAMessage{"as it comes up", 0.1f},
                                         ClickUnderAMessage{"once it is read", 2}));

/// How the player takes the step left that the guide's first words ask for.
struct StepLeft {
  const char* how;
  bool byKey;
};

void PrintTo(const StepLeft& step, std::ostream* out) { *out << step.how; }

class TutorialRunStepLeftAsTheGuideAsks : public TutorialRun, public testing::WithParamInterface<StepLeft> {};

// "One step left, and your first fight begins": the key and the arrow at the left edge that the hint after the words
// names were spent on the words, and the hint then asked for the step again. Either now takes the step once the words
// have gone.
TEST_P(TutorialRunStepLeftAsTheGuideAsks, LeadsToTheParty) {
  Start(RunMode::Tutorial);
  const auto dialogue = DialogueManager::Instance();
  const std::string asking = DialogueTable::GetTutorialText("R17")->text;
  bool asked = false;
  const auto pages = dialogue->speakerPage.Add(Unowned(
      [&](Ref<SpeechPage> page) { asked = asked || (!page->Text().empty() && asking.ends_with(page->Text())); }));
  // The player reads the guide's greeting on.
  for (int second = 0; second < 30 && !asked; ++second) {
    RunSeconds(1);
    if (!asked && dialogue->IsBusy()) PressKey(Key::Space);
  }
  dialogue->speakerPage.Remove(pages);
  ASSERT_TRUE(asked) << Situation();
  // The player reads the words through.
  RunSeconds(3);
  ASSERT_TRUE(dialogue->IsBusy()) << Situation();
  if (GetParam().byKey) {
    PressKey(Key::A);
  } else {
    Click(hud->navArrows->arrows.At(NavDirection::Left));
  }
  EXPECT_TRUE(RunUntil([this] { return hud->CurrentScreen() == Ref<UiScreen>(hud->homeScreen); }, 5))
      << "the step left was not taken; " << Situation();
}

INSTANTIATE_TEST_SUITE_P(Opening, TutorialRunStepLeftAsTheGuideAsks,
                         testing::Values(StepLeft{"by its key", true}, StepLeft{"by the arrow", false}));

/// A window size that the guided run is played at.
struct WindowSize {
  int width;
  int height;
};

void PrintTo(const WindowSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }

class TutorialRunClaimUnderTheGoalsMessage : public TutorialRun, public testing::WithParamInterface<WindowSize> {};

// "The goal is met! Put this message away, then claim the card": in the larger window the message lay over the card,
// and a click there was taken by the message with no sign. The click on the card now puts the message away and
// claims it, at either size.
TEST_P(TutorialRunClaimUnderTheGoalsMessage, PutsTheMessageAwayAndClaimsTheCard) {
  const Vec2 usual = Screen::Size();
  Screen::ReportSize(GetParam().width, GetParam().height);
  Start(RunMode::Tutorial);
  const auto message = RunTutorial::Instance()->Overlay()->Panel(7);
  for (int step = 0; step < kMostSteps && !message->IsListening(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(message->IsListening()) << Situation();
  RunSeconds(1.5f);
  const Ref<EntryEventView> card =
      screen->entryList->views.Find([](Ref<EntryEventView> view) { return view->active && view->goalMet; });
  ASSERT_TRUE(card) << Situation();
  EXPECT_TRUE(IsReachable(card->GetTransform())) << "the message lies over the card";
  Click(card);
  RunSeconds(3);
  EXPECT_FALSE(message->IsListening()) << "the message stayed";
  EXPECT_TRUE(RunUntil([] { return RunTutorial::Instance()->Stage() >= 2; }, 20))
      << "the card was not claimed; " << Situation();
  Screen::ReportSize(static_cast<int>(usual.x), static_cast<int>(usual.y));
}

INSTANTIATE_TEST_SUITE_P(Windows, TutorialRunClaimUnderTheGoalsMessage,
                         testing::Values(WindowSize{1920, 1080}, WindowSize{1280, 720}));

// The click that put the map's first message away was kept as one that fell between two lessons, and the stop's
// arrow that came next swelled at it as at a mistake.
TEST_F(TutorialRun, AClickThatPutsAMessageAwayIsNoMistakeToTheArrowThatFollows) {
  Start(RunMode::Tutorial);
  const auto message = RunTutorial::Instance()->Overlay()->Panel(11);
  for (int step = 0; step < kMostSteps && !message->IsListening(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(message->IsListening()) << Situation();
  RunSeconds(2);
  Click(message);
  const auto game = GameManager::Instance();
  ASSERT_TRUE(RunUntil([game] { return static_cast<bool>(game->tutorialTarget); }, 1)) << Situation();
  const Ref<WorldMarker> marker = game->tutorialTarget;
  for (int frame = 0; frame < 10 && marker; ++frame) {
    RunFrame();
    EXPECT_FALSE(marker && marker->IsPulsing()) << "the arrow is pulsing on frame " << frame;
  }
}

// The map's first message, put away with a key, lets the gate open a frame before the stop's arrow comes: a click on
// the stop just then chose it and opened its card, but the arrow came on the stop all the same, and Travel was turned
// away until the stop was clicked once more.
TEST_F(TutorialRun, AClickOnTheFirstStopJustBeforeItsArrowComesIsCountedAndTravelIsAskedFor) {
  Start(RunMode::Tutorial);
  const auto message = RunTutorial::Instance()->Overlay()->Panel(11);
  for (int step = 0; step < kMostSteps && !message->IsListening(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(message->IsListening()) << Situation();
  RunSeconds(2);
  const auto view = FindObjectOfType<RunMapView>();
  const Ref<RunMapNode> stop = view->layers.At(1).First();
  MoveMouse(ScreenPointOf(stop));
  Input::FeedKey(Key::Space, true);
  RunFrame();
  ASSERT_FALSE(message->IsListening());
  // A quick click: pressed and let go within the next frame.
  Input::FeedKey(Key::Space, false);
  Input::FeedMouseButton(MouseButton::Left, true);
  Input::FeedMouseButton(MouseButton::Left, false);
  RunFrame();
  RunSeconds(1);
  ASSERT_TRUE(view->infoPanel->OffersTravelTo(stop)) << "the click did not choose the stop";
  const Ref<WorldMarker> marker = GameManager::Instance()->tutorialTarget;
  ASSERT_TRUE(marker) << Situation();
  EXPECT_FALSE(marker->Marks(stop->GetGameObject())) << "the arrow asks for the stop chosen already";
  Click(view->infoPanel->travelButton);
  RunSeconds(1);
  EXPECT_TRUE(RunManager::Instance()->currentNode == stop) << "Travel was turned away; " << Situation();
}

// In the guided shop the guide's words came up as the player went for an offer: the click on it was spent on the
// words, which went unread or stayed, and the offer stayed on the stall until it was clicked again under the arrow.
// Such a click is now carried out once the words have gone, as the arrow comes to what was clicked.
TEST_F(TutorialRun, AClickOnAnOfferAsTheGuideSpeaksInTheShopBuysItOnceTheWordsHaveGone) {
  Start(RunMode::Tutorial);
  const auto dialogue = DialogueManager::Instance();
  const Ref<Typewriter> words = dialogue->left.typewriter;
  const auto saying = [&](std::string_view start) {
    return dialogue->IsBlocking() && words->GetLabel()->GetText().starts_with(start);
  };
  const auto offer = [](std::string_view key) -> Ref<ShopSlot> {
    if (const auto gear = FindObjectsOfType<GearOfferSlot>().Find(
            [key](Ref<GearOfferSlot> slot) { return slot->gear && slot->gear->key == key; })) {
      return gear;
    }
    return FindObjectsOfType<ConsumableOfferSlot>().Find(
        [key](Ref<ConsumableOfferSlot> slot) { return slot->row && slot->row->key == key; });
  };
  // The words that ask for the stall's gear, then those on the gear bought that ask for the flask.
  for (const auto& [line, key] :
       {std::pair("Here are some", "ThrowKindThree"), std::pair("Good choice!", "EmberFlask")}) {
    for (int step = 0; step < kMostSteps && !saying(line); ++step) {
      Act();
      RunSeconds(0.2f);
    }
    ASSERT_TRUE(saying(line)) << line << "; " << Situation();
    const Ref<ShopSlot> slot = offer(key);
    ASSERT_TRUE(slot) << key;
    RunSeconds(0.4f);
    if (slot->button) {
      Click(slot->button);
    } else {
      Click(slot);
    }
    // The words, where the click left them up, are put away with a click on them.
    RunSeconds(2);
    if (saying(line)) ClickAt(ScreenPointOf(dialogue->left.group));
    ASSERT_TRUE(RunUntil([&] { return slot->IsSoldOut(); }, 4)) << key << " was not bought; " << Situation();
  }
}

// After the first shop its summary comes up under the guide's word on the gear just given. The summary holds more
// than its box, which keeps Continue above the lineup: its foot says so until the player has scrolled to the end. The
// guide's speech, wherever it would stand on this screen, keeps off the summary. Both at both sizes.
TEST_F(TutorialRun, TheFirstShopsSummarySaysThatMoreWaitsBelowAndTheGuidesWordKeepsOffIt) {
  Start(RunMode::Tutorial);
  const std::string line = DialogueTable::GetTutorialText("R19")->text;
  const Ref<Typewriter> words = DialogueManager::Instance()->left.typewriter;
  const auto summary = [] {
    const auto report = FindObjectOfType<CommandReportPanel>();
    return report && report->GetGameObject()->ActiveInHierarchy() ? report : nullptr;
  };
  const auto saying = [&] {
    const std::string page = words->GetLabel()->GetText();
    return DialogueManager::Instance()->IsBusy() && !page.empty() && line.ends_with(page) && summary();
  };
  for (int step = 0; step < kMostSteps && !saying(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(saying()) << Situation();
  RunSeconds(1);
  const auto speech = DialogueManager::Instance()->left.group->GetComponent<MessagePlacement>();
  ASSERT_TRUE(speech);
  const auto afresh = [] {
    DialogueManager::Instance()->left.group->GetComponent<MessagePlacement>()->PlaceAgain();
    RunFrame();
    List<std::string> faults = SpeechLayoutFaults();
    faults.AddRange(SummaryFoldFaults());
    return faults;
  };
  EXPECT_EQ(Join(FaultsAtBothSizes(afresh), "; "), "");
  // Scrolled to its end, the summary shows its last line, and no sign stands over it.
  MoveMouse(ScreenPointOf(summary()->page->scrollingList->content));
  for (int notch = 0; notch < 10; ++notch) {
    TurnWheel(-1);
    RunSeconds(0.1f);
  }
  RunSeconds(0.5f);
  EXPECT_EQ(Join(FaultsAtBothSizes(&SummaryFoldFaults), "; "), "");
  const auto sign = summary()->page->scrollingList->GetTransform()->Find("More below");
  ASSERT_TRUE(sign);
  EXPECT_FALSE(sign->GetGameObject()->ActiveInHierarchy()) << "the sign stays at the summary's end";
}

// In the tricks fight the message on far-reaching dice stays up while the Scout is picked up: the die's sheet comes
// on the right and the arrow moves to a cell. The message, wherever it then stands, keeps the type it was read in
// and stays clear of the side texts at the left, at both sizes.
TEST_F(TutorialRun, TheTricksFightsMessageKeepsItsTypeAndTheSideTextsInSightAsTheScoutIsPickedUp) {
  Start(RunMode::Tutorial);
  const auto message = RunTutorial::Instance()->Overlay()->Panel(14);
  ASSERT_TRUE(message);
  for (int step = 0; step < kMostSteps && !message->IsListening(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(message->IsListening()) << Situation();
  RunSeconds(1.5f);
  const auto labels = message->GetComponentsInChildren<TextLabel>();
  List<float> sizes;
  for (const Ref<TextLabel>& label : labels) sizes.Add(label->GetStyle().size);
  // The arrow waits at the Scout's body while the message is up.
  const Ref<WorldMarker> marker = GameManager::Instance()->tutorialTarget;
  ASSERT_TRUE(marker) << Situation();
  const Ref<Object> expected = marker->expectedElement ? marker->expectedElement : marker->expectedObject;
  Ref<Transform> body;
  if (const auto object = expected.As<GameObject>()) body = object->GetTransform();
  if (const auto component = expected.As<Component>()) body = component->GetTransform();
  ASSERT_TRUE(body) << Situation();
  Click(body);
  // As the die rises and its sheet comes, frame by frame.
  constexpr int kFrames = 90;
  std::optional<int> shrank;
  for (int frame = 0; frame < kFrames && !shrank; ++frame) {
    RunFrame();
    for (int i = 0; i < labels.Count(); ++i) {
      if (labels[i]->GetStyle().size != sizes[i]) shrank = frame;
    }
  }
  EXPECT_FALSE(shrank) << "the message's words shrank on frame " << shrank.value_or(-1);
  ASSERT_TRUE(MarkedBy<Cell>()) << "the Scout was not picked up; " << Situation();
  ASSERT_TRUE(message->IsListening()) << Situation();
  // Wherever it would stand on this screen, looked for afresh at each size.
  const auto afresh = [] {
    const auto shown = RunTutorial::Instance()->Overlay()->Panel(14);
    shown->GetComponent<MessagePlacement>()->PlaceAgain();
    RunFrame();
    RunFrame();
    List<std::string> faults = LessonLayoutFaults();
    const auto side = FindObjectOfType<StatusPanelAdapter>();
    const Ref<GameObject> hint = side ? side->placeholder : nullptr;
    if (hint && hint->ActiveInHierarchy() &&
        ScreenBoxesOverlap(shown->GetTransform().As<RectTransform>(), hint->GetTransform().As<RectTransform>())) {
      faults.Add("the message lies over the fight's hint beside the board");
    }
    return faults;
  };
  EXPECT_EQ(Join(FaultsAtBothSizes(afresh), "; "), "");
  for (int i = 0; i < labels.Count(); ++i) {
    EXPECT_EQ(labels[i]->GetStyle().size, sizes[i]) << "the message's words \"" << labels[i]->GetText() << "\" shrank";
  }
}

// At the first upgrade a click on the Conjurer's card while the guide's "You have enough points" was up put the
// words away and nothing more: where frames come slowly the words' fade outlasted the wait of the click held back
// for the arrow, and the arrow then came on the card and asked for the click again.
TEST_F(TutorialRun, AtASlowPaceAClickOnTheConjurersCardThatPutsTheGuidesWordsAwayOpensItsUpgrades) {
  Start(RunMode::Tutorial);
  const Ref<Typewriter> words = DialogueManager::Instance()->left.typewriter;
  const auto conjurersSlot = [] {
    return FindObjectsOfType<UpgradeDieSlot>().Find(
        [](Ref<UpgradeDieSlot> slot) { return slot->die && slot->die->Key() == "DieKind052"; });
  };
  const auto saying = [&] {
    const std::string page = words->GetLabel()->GetText();
    return DialogueManager::Instance()->IsBusy() && page.starts_with("You have enough") && conjurersSlot();
  };
  for (int step = 0; step < kMostSteps && !saying(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(saying()) << Situation();
  // The words are read to their end; the machine is busy, and a frame takes a tenth of a second from now on.
  RunSeconds(4);
  constexpr float kSlowFrame = 0.1f;
  const auto conjurer = conjurersSlot();
  MoveMouse(ScreenPointOf(conjurer));
  Input::FeedMouseButton(MouseButton::Left, true);
  RunFrame(kSlowFrame);
  Input::FeedMouseButton(MouseButton::Left, false);
  RunFrame(kSlowFrame);
  constexpr int kSlowFrames = 50;
  for (int frame = 0; frame < kSlowFrames; ++frame) RunFrame(kSlowFrame);
  EXPECT_FALSE(DialogueManager::Instance()->IsBusy() && words->GetLabel()->GetText().starts_with("You have enough"))
      << "the click did not put the words away";
  const Ref<WorldMarker> marker = GameManager::Instance()->tutorialTarget;
  EXPECT_FALSE(marker && marker->Marks(conjurer->GetGameObject())) << "the arrow asks for the click made already";
  const auto panel = FindObjectOfType<DieUpgradePanel>();
  EXPECT_TRUE(panel && panel->optionA && panel->optionA->GetGameObject()->ActiveInHierarchy())
      << "the Conjurer's upgrades are not on offer";
}

// After the first fight a click on the Conjurer's card made as "Well done!" still faded was held for the arrow that
// was to come on the card, but the click that then put "You have enough points" away, on nothing, took its place:
// the card waited for a click made already.
TEST_F(TutorialRun, AClickOnTheConjurersCardAsTheGuidesWordsFadeOpensItsUpgradesOnceTheArrowComes) {
  Start(RunMode::Tutorial);
  const auto dialogue = DialogueManager::Instance();
  const Ref<Typewriter> words = dialogue->left.typewriter;
  const auto saying = [&](std::string_view start) {
    return dialogue->IsBusy() && words->GetLabel()->GetText().starts_with(start);
  };
  for (int step = 0; step < kMostSteps && !saying("Well done!"); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(saying("Well done!")) << Situation();
  RunSeconds(4);
  PressKey(Key::Space);
  RunSeconds(0.2f);
  ASSERT_TRUE(saying("Well done!")) << "the words are gone before the click";
  const auto conjurer = FindObjectsOfType<UpgradeDieSlot>().Find(
      [](Ref<UpgradeDieSlot> slot) { return slot->die && slot->die->Key() == "DieKind052"; });
  ASSERT_TRUE(conjurer);
  Click(conjurer);
  ASSERT_TRUE(RunUntil([&] { return saying("You have enough"); }, 3)) << Situation();
  RunSeconds(6);
  // Put away with a click on the guide's words, where nothing beneath takes clicks.
  ClickAt(ScreenPointOf(dialogue->left.group));
  ASSERT_TRUE(RunUntil([dialogue] { return !dialogue->IsBusy(); }, 2)) << "the click did not put the words away";
  RunSeconds(1.5f);
  const Ref<WorldMarker> marker = GameManager::Instance()->tutorialTarget;
  EXPECT_FALSE(marker && marker->Marks(conjurer->GetGameObject())) << "the arrow asks for the click made already";
  const auto panel = FindObjectOfType<DieUpgradePanel>();
  EXPECT_TRUE(panel && panel->optionA && panel->optionA->GetGameObject()->ActiveInHierarchy())
      << "the Conjurer's upgrades are not on offer";
}

// On a busy machine, at a few frames a second, a click on the die's card made a little after the guide's words before
// the upgrade lesson were put away was dropped as too old before the lesson's arrow came on the card, and the card
// then waited for a second click.
struct CardClickAfterWords {
  const char* when;
  const char* words;
  std::string_view die;
  float after;
};

void PrintTo(const CardClickAfterWords& click, std::ostream* out) { *out << click.when; }

class TutorialRunSlowCardClick : public TutorialRun, public testing::WithParamInterface<CardClickAfterWords> {
 protected:
  static constexpr float kSlowFrame = 0.2f;

  static void RunSlowly(float seconds) {
    for (float passed = 0; passed < seconds; passed += kSlowFrame) RunFrame(kSlowFrame);
  }

  /// A press and its release a frame apart, as a quick click comes in when frames come slowly.
  static void ClickSlowly(Vec2 point) {
    MoveMouse(point);
    Input::FeedMouseButton(MouseButton::Left, true);
    RunFrame(kSlowFrame);
    Input::FeedMouseButton(MouseButton::Left, false);
    RunFrame(kSlowFrame);
  }

  static Ref<UpgradeDieSlot> SlotOf(std::string_view die) {
    return FindObjectsOfType<UpgradeDieSlot>().Find(
        [die](Ref<UpgradeDieSlot> slot) { return slot->die && slot->die->Key() == die; });
  }
};

TEST_P(TutorialRunSlowCardClick, OpensItsUpgradesOnceTheWordsThatFollowAreRead) {
  Start(RunMode::Tutorial);
  const auto dialogue = DialogueManager::Instance();
  const Ref<Typewriter> words = dialogue->left.typewriter;
  const auto saying = [&](std::string_view start) {
    return dialogue->IsBusy() && words->GetLabel()->GetText().starts_with(start);
  };
  const std::string_view first = GetParam().words;
  for (int step = 0; step < kMostSteps && !(saying(first) && SlotOf(GetParam().die)); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(saying(first) && SlotOf(GetParam().die)) << Situation();
  RunSlowly(4);
  ClickSlowly(ScreenPointOf(dialogue->left.group));
  RunSlowly(GetParam().after);
  const auto card = SlotOf(GetParam().die);
  ASSERT_TRUE(card);
  ClickSlowly(ScreenPointOf(card));
  // Whatever the guide says next is read and put away with a click on the words, where nothing beneath takes clicks;
  // the words that were put away fade for seconds at this pace, and a player clicks at them again.
  for (float passed = 0; passed < 20; passed += 2) {
    RunSlowly(2);
    if (dialogue->IsBusy()) ClickSlowly(ScreenPointOf(dialogue->left.group));
  }
  RunSlowly(2);
  const Ref<WorldMarker> marker = GameManager::Instance()->tutorialTarget;
  EXPECT_FALSE(marker && marker->Marks(card->GetGameObject())) << "the arrow asks for the click made already";
  const auto panel = FindObjectOfType<DieUpgradePanel>();
  EXPECT_TRUE(panel && panel->optionA && panel->optionA->GetGameObject()->ActiveInHierarchy())
      << "the die's upgrades are not on offer";
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, TutorialRunSlowCardClick,
    testing::Values(CardClickAfterWords{"the Conjurer's card after Well done", "Well done!", "DieKind052", 0.45f},
                    CardClickAfterWords{"the Scout's card after its line", "More", "DieKind034", 1}));

// On the guided run's first map a click on the other stop within reach, while the lesson's arrow marked the first,
// did nothing and said nothing: the arrow now says which stop the lesson wants, and the stop clicked stays unchosen.
TEST_F(TutorialRun, AClickOnAnotherStopThanTheMarkedOneIsAnsweredInWords) {
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  for (int step = 0; step < kMostSteps && !MarkedBy<RunMapNode>(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  const Ref<RunMapNode> marked = MarkedBy<RunMapNode>();
  ASSERT_TRUE(marked) << Situation();
  ASSERT_TRUE(RunUntil([game] { return game->CanInteract(); }, 10)) << Situation();
  const Ref<WorldMarker> marker = game->tutorialTarget;
  const auto says = [&] {
    const bool shown = marker->caption && marker->captionFrame->GetGameObject()->ActiveInHierarchy();
    return shown ? marker->caption->text->GetText() : std::string();
  };
  const auto view = FindObjectOfType<RunMapView>();
  const Ref<RunMapNode> other =
      view->nodes.Find([marked](Ref<RunMapNode> node) { return node != marked && node->isReachable; });
  ASSERT_TRUE(other) << "the first map has one stop within reach";
  const std::string before = says();
  Click(other);
  RunSeconds(0.5f);
  ASSERT_EQ(game->tutorialTarget, marker);
  EXPECT_FALSE(other->selected) << "the stop that the lesson does not want was chosen";
  EXPECT_NE(says(), before) << "the arrow said nothing new";
  EXPECT_EQ(says(), UiTextTable::Get("MarkerNotThatStop")->text);
  // The longer words stand clear of what the map shows, at either size.
  const Vec2 window = Screen::Size();
  for (const auto& [width, height] : {std::pair(1920, 1080), std::pair(1280, 720)}) {
    Screen::ReportSize(width, height);
    RunFrames(2);
    for (const std::string& fault : LessonLayoutFaults()) ADD_FAILURE() << width << "x" << height << ": " << fault;
  }
  Screen::ReportSize(static_cast<int>(window.x), static_cast<int>(window.y));
}

// While the arrow marked the tricks fight's met card, a click on another die of the party was turned away with no
// word: the card's badge says "Claim", and nothing said that the dice wait for it.
TEST_F(TutorialRun, AClickOnADieWhileTheArrowMarksAMetCardSaysThatTheCardComesFirst) {
  Start(RunMode::Tutorial);
  const auto game = GameManager::Instance();
  const auto markedCard = [game]() -> Ref<EntryEventView> {
    const Ref<WorldMarker> marker = game->tutorialTarget;
    return marker && marker->Target() ? marker->Target()->GetComponent<EntryEventView>() : nullptr;
  };
  const auto inTricks = [] {
    const auto record = EncounterController::Instance()->currentRecord;
    return record && record->definition && record->definition->id == RunTutorial::kDiceEncounter;
  };
  const auto atMetCard = [&] { return inTricks() && markedCard() && markedCard()->goalMet; };
  for (int step = 0; step < kMostSteps && !atMetCard(); ++step) {
    Act();
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(atMetCard()) << Situation();
  RunSeconds(0.5f);
  const Ref<WorldMarker> marker = game->tutorialTarget;
  const Ref<DieActor> other = screen->lineup->selectableDice.Find([](Ref<DieActor> each) { return !each->cell; });
  ASSERT_TRUE(other);
  Click(other);
  RunSeconds(0.3f);
  EXPECT_FALSE(screen->heldDie) << "a die came into the hand while the card waits to be claimed";
  ASSERT_TRUE(marker && marker->captionFrame);
  EXPECT_TRUE(marker->captionFrame->GetGameObject()->ActiveInHierarchy()) << "the arrow says nothing of the click";
  EXPECT_EQ(marker->caption->key, "MarkerClaimFirst");
  for (const std::string& fault : LessonLayoutFaults()) ADD_FAILURE() << fault;
}

}  // namespace pebblor
