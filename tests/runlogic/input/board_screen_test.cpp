#include <functional>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/coroutine.h"
#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "engine/frame.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/effect_code.h"
#include "runlogic/actions/effect_param.h"
#include "runlogic/actions/flow_actions.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/cell/cell_item_view.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/dice/items/carrying_dice.h"
#include "runlogic/content/dice/items/storing_dice.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/encounters/cell_effect_table.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/effect_entry_table.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/encounters/goal_table.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/data/items/status_effect_table.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/texts/codex_table.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/encounter/battle_scene_keys.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/encounter/scene_objects.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/game_language.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/input/arc_preview.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/map/challenges/entry_view_list.h"
#include "runlogic/map/relics/relic_view_list.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/challenges/entry_event_view.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "runlogic/presentation/props/counter_prop.h"
#include "runlogic/presentation/props/run_event_animator.h"
#include "runlogic/rules/objects/board_footprint_tile.h"
#include "runlogic/rules/objects/reactive_board_object.h"
#include "runlogic/rules/objects/sprite_board_object.h"
#include "runlogic/rules/overlays/cell_overlay.h"
#include "runlogic/rules/overlays/cell_overlay_factory.h"
#include "runlogic/rules/overlays/overlay_keys.h"
#include "runlogic/rules/relic.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/rules/status_kind.h"
#include "runlogic/rules/statuses/encounter_statuses.h"
#include "runlogic/rules/statuses/status_effect.h"
#include "runlogic/rules/statuses/status_effect_factory.h"
#include "runlogic/rules/statuses/status_keys.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_status_list.h"
#include "runlogic/run/type_cycle.h"
#include "runlogic/save/save_record.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/hover_caption.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/board/cell_overlay_info_panel.h"
#include "runlogic/ui/screens/codex/codex_category.h"
#include "runlogic/ui/screens/codex/codex_launcher.h"
#include "runlogic/ui/screens/codex/codex_panel.h"
#include "runlogic/ui/screens/dice/face_choice_panel.h"
#include "runlogic/ui/screens/dice/speech_bubble.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/die_info/die_keywords.h"
#include "runlogic/ui/screens/die_info/die_pages.h"
#include "runlogic/ui/screens/die_info/die_sheet_panel.h"
#include "runlogic/ui/screens/die_info/face_list.h"
#include "runlogic/ui/screens/goals/challenge_card.h"
#include "runlogic/ui/screens/goals/goal_condition_section.h"
#include "runlogic/ui/screens/goals/goal_sections.h"
#include "runlogic/ui/screens/home/hud_home_screen.h"
#include "runlogic/ui/screens/map/map_node_info_panel.h"
#include "runlogic/ui/screens/map/place_panels.h"
#include "runlogic/ui/screens/pause/pause_menu.h"
#include "runlogic/ui/screens/rewards/encounter_reward_panel.h"
#include "runlogic/ui/screens/rewards/subject_carousel.h"
#include "runlogic/ui/screens/scene_adapters/board_info_adapters.h"
#include "runlogic/ui/screens/scene_adapters/counter_fade_adapter.h"
#include "runlogic/ui/screens/scene_adapters/counter_panels.h"
#include "runlogic/ui/screens/scene_adapters/encounter_reward_adapter.h"
#include "runlogic/ui/screens/statuses/status_grid.h"
#include "scenes/input_bindings.h"
#include "support/lesson_layout.h"
#include "support/run_fixture.h"
#include "support/scripted_player.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

using Challenge = Ref<ChallengeDefinition>;

class BoardScreen : public RunScene {
 protected:
  /// A challenge that pays two coins once an Ember lies beside a Dew, or whose goal is the named condition.
  static Challenge Paying(std::string condition = {}) {
    const auto goal = New<GoalDefinition>();
    goal->id = "test-" + condition;
    goal->kind = condition.empty() ? GoalKind::Pattern : GoalKind::Condition;
    goal->patternText = std::string(GoalTable::kEmberName) + std::string(GoalTable::kDewName);
    goal->parameterKey = condition;
    goal->target = 2;
    const auto challenge = New<ChallengeDefinition>();
    challenge->goalId = goal->id;
    challenge->effects.Add(New<EffectEntry>());
    challenge->effects.Last()->code = EffectCode::AddCoins;
    challenge->effects.Last()->parameterText = "amount:2";
    goals.Add(goal);
    return challenge;
  }

  void Begin(const List<List<Challenge>>& slots, const List<std::string_view>& dice = {"DieKind005", "DieKind006"}) {
    StartFight({{}, {}, {}}, dice);
    for (Ref<GoalDefinition> goal : std::exchange(goals, {})) GoalTable::goals.Add(goal->id, goal);
    screen->entryList->ShowEntries(slots);
    screen->EnterChallengeSelect();
    Settle();
  }

  void LayEmberAndDew(int first) {
    screen->board->QueueEffects(CellAt(first), StatusKind::Ember, 1, nullptr);
    screen->board->QueueEffects(CellAt(first + 1), StatusKind::Dew, 1, nullptr);
    RunQueue();
    Settle();
  }

  void ThrowWithMouse(int die, int cell) {
    Click(screen->lineup->allDice[die]);
    Settle();
    Click(CellAt(cell));
    Settle();
  }

  Ref<Cell> CellAt(int index) const { return screen->board->cells[index]; }
  /// The note that a refused click brings stands in sight, by the cell that was clicked.
  void ExpectTheWaitNoteBy(Ref<Cell> cell) const {
    // How far from the cell's middle the note may stand, in pixels: over it, clear of the cell's own tile.
    constexpr float kNear = 160;
    ASSERT_TRUE(screen->waitNote);
    ASSERT_TRUE(screen->waitNote->GetGameObject()->ActiveInHierarchy()) << "the refusal is only heard";
    EXPECT_LT(glm::length(ScreenPointOf(screen->waitNote) - ScreenPointOf(cell)), kNear) << "the note stands elsewhere";
    EXPECT_FALSE(IsReachable(screen->waitNote)) << "the note takes the clicks meant for the board";
  }
  Ref<EntryEventView> Slot(int index) const { return screen->entryList->views[index]; }
  /// The card's words with the key, which stand now, are whole and hide nothing at either size in either language.
  void ExpectTheWordsInSightInEitherLanguage(std::string_view key) {
    const Ref<LocalizedLabel> words =
        screen->entryList->GetComponentsInChildren<LocalizedLabel>().Find([&](const Ref<LocalizedLabel>& label) {
          return label->key == key && label->GetGameObject()->ActiveInHierarchy();
        });
    ASSERT_TRUE(words);
    for (const GameLanguage language : {GameLanguage::Korean, GameLanguage::English}) {
      GameManager::Instance()->languageIndex = static_cast<int>(language);
      UiTextTable::entries.Clear();
      UiTextTable::LoadTexts();
      words->SetKey(words->key);
      for (const Vec2& size : {Vec2(1920, 1080), Vec2(1280, 720)}) {
        Screen::ReportSize(size.x, size.y);
        RunFrames(1);
        const std::string where = fmt::format("{}x{} in {}", size.x, size.y, EnumName(language));
        EXPECT_EQ(Join(ScreenLayoutFaults(), "; "), "") << where;
        EXPECT_EQ(Join(WordsOutOfTheirCardFaults(), "; "), "") << where;
      }
    }
  }
  static int Coins() { return RunManager::Instance()->coins; }

  static inline List<Ref<GoalDefinition>> goals;
};

constexpr Vec2 kScreenSizes[] = {{1920, 1080}, {1280, 720}};

// Loaded Luck's face picker hung in the world over its die: the dice of the row that it lay over stood in front of
// its faces, and the left side panel over its end, at 1280x720. Wherever the die lands, each face takes the click.
class FacePickerOverACell : public BoardScreen, public testing::WithParamInterface<int> {};

TEST_P(FacePickerOverACell, ShowsEachFaceOverTheDiceAndThePanels) {
  Screen::ReportSize(1280, 720);
  Begin({{}, {}, {}}, {"DieKind005", "DieKind006", "DieKind005", "DieKind006", "DieKind005"});
  GameManager::Instance()->chooseThrownFaces = true;
  const Ref<DieActor> thrown = screen->lineup->allDice[0];
  Click(thrown);
  Settle();
  Click(CellAt(GetParam()));
  RunSeconds(3);
  ASSERT_TRUE(thrown->rollPanel->IsActiveAndEnabled());
  for (int face = 0; face < thrown->rollPanel->buttons.Count(); ++face) {
    EXPECT_TRUE(IsReachable(thrown->rollPanel->buttons[face])) << "face " << face;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCell, FacePickerOverACell, testing::Range(0, Board::kCellCount));

/// Where a screen element stands on the screen, in pixels.
Rect OnScreen(const RectTransform& element) {
  const Rect rect = element.GetRect();
  return Rect::FromMinMax(glm::min(element.LocalToScreen(rect.Min()), element.LocalToScreen(rect.Max())),
                          glm::max(element.LocalToScreen(rect.Min()), element.LocalToScreen(rect.Max())));
}

// The Cheat Sheet's face picker opens with the die's sheet beside it; over a cell of the board's right half it lay
// over the sheet and hid its lines, or the sheet its faces. Wherever the die lands, at either size, the two stand
// apart and each face takes the click.
class FacePickerBesideTheSheet : public BoardScreen, public testing::WithParamInterface<int> {};

TEST_P(FacePickerBesideTheSheet, LeavesTheOpenSheetAndEachFaceInSight) {
  Begin({{}, {}, {}}, {"DieKind005", "DieKind006", "DieKind005", "DieKind006", "DieKind005"});
  GameManager::Instance()->chooseThrownFaces = true;
  const Ref<DieActor> thrown = screen->lineup->allDice[0];
  Click(thrown);
  Settle();
  Click(CellAt(GetParam()));
  RunSeconds(3);
  const Ref<FaceChoicePanel> picker = thrown->rollPanel;
  ASSERT_TRUE(picker->IsActiveAndEnabled());
  const Ref<DieInfoOverlay> sheet = hud->infoOverlay;
  ASSERT_TRUE(sheet->IsOpen()) << "the picker no longer shows the die's sheet beside it";
  for (const Vec2& size : kScreenSizes) {
    Screen::ReportSize(size.x, size.y);
    RunFrames(3);
    // The plate that holds the faces and the words over them.
    const auto plate = picker->buttons.First()->GetTransform()->Parent()->Parent().As<RectTransform>();
    EXPECT_FALSE(OnScreen(*plate).Overlaps(OnScreen(*sheet->GetTransform().As<RectTransform>())))
        << size.x << "x" << size.y << ": the picker meets the sheet";
    for (int face = 0; face < picker->buttons.Count(); ++face) {
      EXPECT_TRUE(IsReachable(picker->buttons[face])) << size.x << "x" << size.y << ", face " << face;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryCell, FacePickerBesideTheSheet, testing::Range(0, Board::kCellCount));

TEST_F(BoardScreen, TheArcIsValidOverAFreeCellOnlyAndAClickThrows) {
  Begin({{}, {}, {}});
  // The side panel's words, there before anything is pointed at, are where the aim's two colours are explained.
  const Ref<GameObject> hint = screen->statusPanel->placeholder;
  ASSERT_TRUE(hint->ActiveInHierarchy());
  EXPECT_THAT(hint->GetComponent<TextLabel>()->GetText(),
              testing::AllOf(testing::HasSubstr("red"), testing::HasSubstr("grey")));
  ThrowWithMouse(0, 1);
  ASSERT_FALSE(CellAt(1)->IsEmpty());

  Click(screen->lineup->allDice[1]);
  Settle();
  const auto arcColour = [this] { return screen->arc->marker->GetMaterial()->MainColor().ToHtmlRgb(); };
  Hover(CellAt(2));
  RunFrame();
  EXPECT_TRUE(screen->arc->valid);
  EXPECT_EQ(arcColour(), "FF0000") << "red over a free cell";
  Hover(CellAt(1));
  RunFrame();
  EXPECT_FALSE(screen->arc->valid);
  EXPECT_EQ(arcColour(), "808080") << "grey over a taken one";
  Click(CellAt(2));
  Settle();
  EXPECT_FALSE(CellAt(2)->IsEmpty());
}

// A relic that scatters items as a fight opens did so only at the player's first move onto the board, which was then
// spent on it: the board stood empty under a dimmed relic, and the first click on a cell threw nothing. The walk that
// showed it held the relic from the second fight on, with the pointer left alone.
TEST_F(BoardScreen, AnOpeningRelicsItemsLieOnTheBoardAsTheFightStartsAndTheFirstClickThrows) {
  StartFight({{}, {}, {}});
  const Ref<EncounterController> encounter = EncounterController::Instance();
  encounter->ClearStage();
  encounter->FinishEncounter(nullptr);
  RunSeconds(1);
  ASSERT_TRUE(RelicInventory::Instance()->Add("EncounterDoubleEffect"));
  const auto record = New<EncounterRecord>();
  record->definition = New<EncounterDefinition>();
  record->definition->id = record->definition->title = "A second test";
  record->definition->kind = EncounterKind::Fight;
  record->origin = CommandType::FightNode;
  encounter->SetRecordAndStart(record);
  Settle();

  const auto itemsOnBoard = [this] {
    int count = 0;
    for (Ref<Cell> cell : screen->board->cells) count += cell->items.Count();
    return count;
  };
  EXPECT_EQ(itemsOnBoard(), 2) << "the relic's items waited for the player";
  const Ref<Cell> target = screen->board->cells.Find([](Ref<Cell> cell) { return !cell->HasItems(); });
  ASSERT_TRUE(target);
  Click(screen->lineup->allDice[0]);
  RunFrames(2);
  Click(target);
  Settle();
  EXPECT_FALSE(target->IsEmpty()) << "the first click on a cell threw nothing";
}

// Lost and Found's stardust for an item that bounced off came up where the coins stood as a bare "+1 stardust", with
// no word amid the fight of what had given it.
TEST_F(BoardScreen, StardustThatARelicGivesAmidAFightNamesTheRelic) {
  StartFight({{}, {}, {}});
  const Ref<RelicDefinition> relic = RelicTable::Get("MatchedEffectMeta");
  ASSERT_TRUE(RelicInventory::Instance()->Add(relic->key));
  screen->board->QueueEffects(CellAt(0), StatusKind::Ember, Cell::kCapacity + 1, nullptr);
  RunQueue();
  Settle();
  const Ref<CounterFadeAdapter> counter = hud->runEventAnimator->currencyCounter;
  EXPECT_FALSE(counter->MainShown());
  EXPECT_EQ(counter->profileCaption->text->GetText(), fmt::format("+1 stardust from {}", relic->title));
}

// A relic that acts as the board comes up is dimmed from the first frame, before the player could see it act, and
// read as waiting for its turn: it wears a sign that it acted, where a relic dimmed without acting wears none.
TEST_F(BoardScreen, AnOpeningRelicThatActedShowsItBesideItsDimmedIcon) {
  StartFight({{}, {}, {}});
  const Ref<EncounterController> encounter = EncounterController::Instance();
  encounter->ClearStage();
  encounter->FinishEncounter(nullptr);
  RunSeconds(1);
  ASSERT_TRUE(RelicInventory::Instance()->Add("EncounterDoubleEffect"));
  // It pays only at the map's ordinary fights, and this one comes from a story.
  ASSERT_TRUE(RelicInventory::Instance()->Add("SpecialEncounterCoins"));
  const auto record = New<EncounterRecord>();
  record->definition = New<EncounterDefinition>();
  record->definition->id = record->definition->title = "A second test";
  record->definition->kind = EncounterKind::Fight;
  record->origin = CommandType::StoryNode;
  encounter->SetRecordAndStart(record);
  Settle();

  const List<Ref<RelicView>>& views = screen->relicRow->views;
  EXPECT_TRUE(views[0]->actedMark->ActiveInHierarchy()) << "the scattering relic looks merely dimmed";
  EXPECT_FALSE(views[1]->actedMark->ActiveInHierarchy()) << "the paying relic did nothing here";
}

/// Stands for the long aftermath of a throw, such as a knock or a relic's extra throw, during which the fight holds
/// the player's input back.
FloatCoroutine LongAftermath(Ref<CoroutineAction>) { co_yield CoroutineScheduler::WaitForSeconds(5); }

int Heard(std::string_view sound) {
  return FindObjectsOfType<AudioSource>()
      .Where([sound](Ref<AudioSource> source) { return source->clip && source->clip->name.ends_with(sound); })
      .Count();
}

TEST_F(BoardScreen, AThrowAimedWhileTheLastOneStillWorksOutWaitsInSightAndGoesOnceTheBoardIsFree) {
  Begin({{}, {}, {}});
  const Color lit = CellAt(2)->tile->GetMaterial()->MainColor();
  const auto tileIsLit = [this, lit] { return CellAt(2)->tile->GetMaterial()->MainColor() == lit; };
  Click(screen->lineup->allDice[0]);
  Settle();
  Click(CellAt(1));
  const auto aftermath = New<CoroutineAction>();
  aftermath->routine = &LongAftermath;
  QueueUnder(nullptr, aftermath);
  RunSeconds(1.5f);
  ASSERT_FALSE(CellAt(1)->IsEmpty());
  ASSERT_FALSE(GameManager::Instance()->CanInteract());

  // The next die may be taken up meanwhile, but the cells are dark and the arc grey, and a click on one keeps the
  // throw, with the die in hand, and says that it waits.
  const Ref<DieActor> next = screen->lineup->allDice[1];
  Click(next);
  RunSeconds(0.2f);
  ASSERT_EQ(screen->heldDie, next);
  Hover(CellAt(2));
  RunFrame();
  EXPECT_FALSE(screen->arc->valid);
  EXPECT_FALSE(tileIsLit());
  Click(CellAt(2));
  EXPECT_EQ(Heard(sounds::kRefusal), 0) << "a kept throw is not refused";
  RunSeconds(0.2f);
  EXPECT_TRUE(CellAt(2)->IsEmpty());
  EXPECT_EQ(screen->heldDie, next);
  ExpectTheWaitNoteBy(CellAt(2));

  // The moment the fight is done the cells light up and the die goes where it was aimed, with no other click.
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->CanInteract(); }));
  Settle();
  EXPECT_EQ(CellAt(2)->occupant, next);
  EXPECT_FALSE(screen->heldDie);
  EXPECT_FALSE(screen->waitNote->GetGameObject()->ActiveInHierarchy()) << "the note stayed once the die was thrown";
  EXPECT_TRUE(tileIsLit());
}

FloatCoroutine BriefAftermath(Ref<CoroutineAction>) { co_yield CoroutineScheduler::WaitForSeconds(0.3f); }

// A click refused just before the fight was done saw its note go with the dark cells, before it could be read; and the
// note that stays on must not stand over the throw that follows. A click on a taken cell is one that no wait mends.
TEST_F(BoardScreen, AWaitNoteShownLateOutlastsTheAftermathUntilTheNextThrow) {
  Begin({{}, {}, {}});
  Click(screen->lineup->allDice[0]);
  Settle();
  Click(CellAt(1));
  const auto aftermath = New<CoroutineAction>();
  aftermath->routine = &BriefAftermath;
  QueueUnder(nullptr, aftermath);
  Click(screen->lineup->allDice[1]);
  RunSeconds(0.2f);
  ASSERT_FALSE(GameManager::Instance()->CanInteract());
  ASSERT_EQ(screen->heldDie, screen->lineup->allDice[1]);
  Click(CellAt(1));
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->CanInteract(); }));
  RunFrame();
  ExpectTheWaitNoteBy(CellAt(1));
  Click(CellAt(2));
  EXPECT_FALSE(screen->heldDie) << "the die stayed in hand";
  EXPECT_FALSE(screen->waitNote->GetGameObject()->ActiveInHierarchy()) << "the note stood over the throw";
}

// A die still landing lies over the cells that the next throw is aimed at; a click that met its body picked it up in
// place of the die in hand, and the throw was gone with no sign. It stands for a click on the cell behind the body.
TEST_F(BoardScreen, AClickThatMeetsADieStillLandingIsAnsweredByTheCellBehindItAndKeepsTheDieInHand) {
  Begin({{}, {}, {}});
  const Ref<DieActor> landing = screen->lineup->allDice[0];
  Click(landing);
  Settle();
  Click(CellAt(1));
  RunSeconds(0.05f);
  const Ref<DieActor> next = screen->lineup->allDice[1];
  Click(next);
  RunSeconds(0.05f);
  ASSERT_EQ(screen->heldDie, next);
  ASSERT_FALSE(GameManager::Instance()->CanInteract());

  const Ref<Cell> behind = Board::CellAtScreenPoint(ScreenPointOf(landing));
  ASSERT_TRUE(behind && behind->IsEmpty());
  Click(landing);
  RunSeconds(0.05f);
  ExpectTheWaitNoteBy(behind);
  EXPECT_EQ(screen->heldDie, next) << "the landing die was taken up in place of the one in hand";
  EXPECT_FALSE(landing->selected);

  ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->CanInteract(); }));
  Settle();
  EXPECT_EQ(behind->occupant, next);
}

// A body on the board can walk over a free cell while the fight waits for the player: the aim at that cell showed red,
// and a click on it met the body, which was tapped, and nothing was thrown.
TEST_F(BoardScreen, AClickOnAFreeCellThatABodyPassesOverThrowsAsItsRedAimSaid) {
  Begin({{}, {}, {}});
  ThrowWithMouse(0, 1);
  const Ref<DieActor> passing = screen->lineup->allDice[0];
  ASSERT_EQ(CellAt(1)->occupant, passing);
  const Ref<DieActor> next = screen->lineup->allDice[1];
  Click(next);
  Settle();
  ASSERT_EQ(screen->heldDie, next);
  ASSERT_TRUE(GameManager::Instance()->CanInteract());

  passing->GetTransform()->SetPosition(CellAt(4)->standPoint->Position());
  Hover(passing);
  RunFrame();
  ASSERT_EQ(Board::CellAtScreenPoint(ScreenPointOf(passing)), CellAt(4));
  EXPECT_TRUE(screen->arc->valid) << "the aim at the free cell behind the body";
  Click(passing);
  Settle();
  EXPECT_EQ(CellAt(4)->occupant, next) << "the red aim threw nothing";
  EXPECT_FALSE(passing->selected);
}

TEST_F(BoardScreen, APadsThrowWhileTheLastOneStillWorksOutWaitsInSightAndGoesOnceTheBoardIsFree) {
  Begin({{}, {}, {}});
  ThrowWithMouse(0, 1);
  const auto aftermath = New<CoroutineAction>();
  aftermath->routine = &LongAftermath;
  QueueUnder(nullptr, aftermath);
  RunSeconds(0.5f);
  ASSERT_FALSE(GameManager::Instance()->CanInteract());
  for (InputActionId id : {InputActionId::FocusLineup, InputActionId::FocusLineup, InputActionId::Submit}) {
    PressGamepad(*GamepadButtonOf(id));
    RunSeconds(0.2f);
  }
  ASSERT_TRUE(screen->heldDie);
  EXPECT_FALSE(screen->arc->valid);
  PressGamepad(*GamepadButtonOf(InputActionId::Submit));
  EXPECT_EQ(Heard(sounds::kRefusal), 0);
  RunSeconds(0.2f);
  EXPECT_TRUE(CellAt(5)->IsEmpty());
  ExpectTheWaitNoteBy(CellAt(5));

  ASSERT_TRUE(RunUntil([] { return GameManager::Instance()->CanInteract(); }));
  Settle();
  EXPECT_EQ(CellAt(5)->occupant, screen->lineup->allDice[1]) << "the kept press threw nothing";
}

TEST_F(BoardScreen, TheRoundRowCountsTheRoundsThatTheCardsSpeakOfPastTheLastDie) {
  Begin({{}, {}, {}});
  const auto row = [this] {
    std::string words;
    for (const Ref<TextLabel>& label : screen->roundDisplay->GetComponentsInChildren<TextLabel>()) {
      words += (words.empty() ? "" : " ") + label->GetText();
    }
    return words;
  };
  // It says that each throw moves it on, so that it is not read as a second count of the turns beside the turn's
  // counter in the corner.
  EXPECT_EQ(row(), "Round, one per throw 1");
  for (int die = 0; die < screen->lineup->allDice.Count(); ++die) ThrowWithMouse(die, die + 1);
  EXPECT_EQ(row(), fmt::format("Round, one per throw {}", screen->lineup->allDice.Count() + 1));
}

// The round's caption shrank on one line beside its number to two thirds of the type of the words around it.
TEST_F(BoardScreen, TheRoundRowReadsInItsFullTypeInEitherLanguage) {
  Begin({{}, {}, {}});
  const Ref<LocalizedLabel> caption = screen->roundDisplay->GetComponentInChildren<LocalizedLabel>();
  ASSERT_TRUE(caption);
  for (const GameLanguage language : {GameLanguage::English, GameLanguage::Korean}) {
    GameManager::Instance()->languageIndex = static_cast<int>(language);
    UiTextTable::entries.Clear();
    UiTextTable::LoadTexts();
    caption->SetKey(caption->key);
    for (const Vec2& size : {Vec2(1920, 1080), Vec2(1280, 720)}) {
      Screen::ReportSize(size.x, size.y);
      RunFrames(2);
      for (const Ref<TextLabel>& label : screen->roundDisplay->GetComponentsInChildren<TextLabel>()) {
        EXPECT_EQ(label->Lines().scale, 1)
            << "\"" << label->GetText() << "\" at " << size.x << "x" << size.y << " in " << EnumName(language);
      }
    }
  }
  GameManager::Instance()->languageIndex = static_cast<int>(GameLanguage::English);
  UiTextTable::entries.Clear();
  UiTextTable::LoadTexts();
}

// The caption is too short to say that the count starts again each turn: a note says it while the pointer is on the
// row, and only then.
TEST_F(BoardScreen, TheRoundRowSaysWhatItCountsWhilePointedAt) {
  Begin({{}, {}, {}});
  const Ref<HoverCaption> note = screen->roundDisplay->GetComponent<HoverCaption>();
  ASSERT_TRUE(note) << "the round row has no note";
  ASSERT_FALSE(note->IsShowing());
  Hover(screen->roundDisplay->GetGameObject());
  RunFrames(2);
  ASSERT_TRUE(note->IsShowing());
  EXPECT_EQ(note->label->GetComponent<TextLabel>()->GetText(), UiTextTable::Get(note->key)->text);
  // Its lines stand inside the box's outline, clear of its rounded ends by a few pixels at least.
  constexpr float kClearance = 4;
  const Ref<RectTransform> bubble = note->bubble->GetTransform().As<RectTransform>();
  const Rect box = bubble->GetRect();
  const Rect words = RectTransform::Of(note->label)->BoundsIn(bubble);
  const float radius =
      std::min({note->bubble->GetComponent<Image>()->shape->radius, box.Size().x / 2, box.Size().y / 2});
  for (const Vec2& corner :
       {words.Min(), words.Max(), Vec2(words.Min().x, words.Max().y), Vec2(words.Max().x, words.Min().y)}) {
    const Vec2 nearestInner = glm::clamp(corner, box.Min() + radius, box.Max() - radius);
    EXPECT_LE(glm::length(corner - nearestInner), radius - kClearance) << "a line starts on the box's rounded edge";
  }
  MoveMouse({1, 1});
  RunFrames(2);
  EXPECT_FALSE(note->IsShowing());
}

// The round row's note hung below the row across the panels beside it, and left a few letters of their words in
// sight at its edge.
TEST_F(BoardScreen, TheRoundRowsNoteHidesNoPartOfAWordAtEitherSize) {
  // The first card's words lie beside the row, where a note wider than the column ran on over them.
  const Challenge wordy = Paying();
  wordy->description = "Scatter 3 [moss] over the board, then 3 [moss] more over its far row, and 3 [moss] again.";
  Begin({{wordy}, {Paying()}, {Paying()}});
  const Ref<HoverCaption> note = screen->roundDisplay->GetComponent<HoverCaption>();
  for (const Vec2& size : {Vec2(1920, 1080), Vec2(1280, 720)}) {
    Screen::ReportSize(size.x, size.y);
    MoveMouse({1, 1});
    RunFrames(2);
    Hover(screen->roundDisplay->GetGameObject());
    RunFrames(2);
    ASSERT_TRUE(note->IsShowing()) << size.x;
    EXPECT_EQ(Join(ScreenLayoutFaults(), "; "), "") << size.x << "x" << size.y;
  }
}

// A card made by claiming another, such as an invitation, asks for no item: its one pattern cell stood blank where
// every other card shows what it wants. It says that there is nothing to gather.
TEST_F(BoardScreen, ACardWhoseGoalAsksForNoItemSaysSoInPlaceOfABlankCell) {
  const Challenge free = Paying();
  goals.Last()->id = free->goalId = "test-nothing";
  goals.Last()->patternText = ".";
  Begin({{free}, {Paying()}, {}});
  const auto note = [this](int slot) { return Slot(slot)->card->patternSection->nothingAskedNote; };
  ASSERT_TRUE(note(0));
  EXPECT_TRUE(note(0)->ActiveInHierarchy()) << "nothing says that the goal asks for nothing";
  EXPECT_FALSE(Slot(0)->card->patternSection->cells.Any([](const auto& cell) {
    return cell->GetGameObject()->ActiveSelf();
  })) << "a blank cell still shows";
  EXPECT_FALSE(note(1)->ActiveInHierarchy()) << "a pattern of items is said to ask for nothing";
  EXPECT_TRUE(Slot(1)->card->patternSection->cells.First()->GetGameObject()->ActiveInHierarchy());
}

// Set on the button beside its name, "-7 coin: the run ends" ran out over the button's edges.
TEST_F(BoardScreen, ATurnThatCostsMoreCoinsThanAreHeldSaysBesideItsButtonThatTheRunEnds) {
  StartFight({{}, {}, {}});
  const auto encounter = EncounterController::Instance();
  const Ref<EncounterCounterPanel> panel = screen->endTurnProp->turnPanel;
  // The fight's last free turn.
  encounter->turnLimitEnabled = true;
  encounter->turnLimit = encounter->turn;
  RunManager::Instance()->SetCoins(1);
  encounter->AddTurnCostBase(5);
  RunFrames(2);
  const int cost = encounter->ComputeTurnCost(false);
  ASSERT_GT(cost, 1);
  EXPECT_EQ(panel->bonusLabel->GetText(), fmt::format("-{} <icon=coin>", cost));
  EXPECT_TRUE(panel->runEndsObject->ActiveInHierarchy());
  EXPECT_EQ(Join(FaultsAtBothSizes(&WordsOutOfTheirCardFaults), "; "), "");
  EXPECT_EQ(Join(ScreenLayoutFaults(), "; "), "");
  // Coins gained meanwhile pay the turn again.
  RunManager::Instance()->SetCoins(cost);
  RunFrames(2);
  EXPECT_EQ(panel->bonusLabel->GetText(), fmt::format("-{} <icon=coin>", cost));
  EXPECT_FALSE(panel->runEndsObject->ActiveInHierarchy());
}

// With Spare Hour held, the button still read "-0" on the turn after the free one, which then took its coins: the
// waived charge spent the relic and nothing told the button.
TEST_F(BoardScreen, TheEndTurnButtonShowsWhatTheTurnAfterAWaivedOneCosts) {
  StartFight({{}, {}, {}});
  ASSERT_TRUE(RelicInventory::Instance()->Add("FirstTurnCostFree"));
  const auto encounter = EncounterController::Instance();
  const Ref<EncounterCounterPanel> panel = screen->endTurnProp->turnPanel;
  encounter->turnLimitEnabled = true;
  encounter->turnLimit = encounter->turn;
  encounter->AddTurnCostBase(4);
  RunManager::Instance()->SetCoins(40);
  RunFrames(2);
  List<int> taken;
  for (int i = 0; i < 3; ++i) {
    const int before = RunManager::Instance()->coins;
    const std::string shown = panel->bonusLabel->GetText();
    encounter->NextTurn();
    Settle();
    taken.Add(before - RunManager::Instance()->coins);
    EXPECT_EQ(shown, fmt::format("-{} <icon=coin>", taken.Last())) << "at turn " << encounter->turn - 1;
  }
  EXPECT_EQ(taken.First(), 0);
  EXPECT_GE(taken.Last(), 4);
}

// The cards are of one size: under a long rule text, as the Rockslide's falling rock has, the goal's well was
// squeezed, and its count stood half out of it. The cards are brought in as a fight brings them, so that they are
// looked at where the player sees them.
TEST_F(BoardScreen, EveryShippedCardKeepsItsGoalWithinItsWellAtEitherSize) {
  StartFight({{}, {}, {}});
  const int slots = screen->entryList->views.Count();
  const List<Ref<ChallengeDefinition>> cards = ChallengeTable::challenges.Rows();
  for (int first = 0; first < cards.Count(); first += slots) {
    List<List<Challenge>> shown;
    List<std::string> names;
    for (int slot = 0; slot < slots; ++slot) {
      shown.Add({});
      if (first + slot >= cards.Count()) continue;
      shown.Last().Add(cards[first + slot]);
      names.Add(cards[first + slot]->id);
    }
    screen->entryList->ShowEntries(shown);
    screen->EnterChallengeSelect();
    Settle();
    ASSERT_TRUE(IsInSight(screen->entryList->views[0]->card->GetTransform().As<RectTransform>())) << Join(names, ", ");
    EXPECT_EQ(Join(FaultsAtBothSizes(&WordsOutOfTheirCardFaults), "; "), "") << Join(names, ", ");
  }
}

/// Where an element of the interface stands on the screen.
Rect ScreenRectOf(Ref<GameObject> object) {
  const auto element = object->GetTransform().As<RectTransform>();
  const Rect rect = element->GetRect();
  const Vec2 corner = element->LocalToScreen(rect.Min());
  const Vec2 opposite = element->LocalToScreen(rect.Max());
  return Rect::FromMinMax(glm::min(corner, opposite), glm::max(corner, opposite));
}

// A purse too large for its side of the arrow's lane ran out of its chip over the lane, as a saved run that holds
// eight figures of coins showed.
TEST_F(BoardScreen, APurseOfEightFiguresStaysWithinItsChip) {
  StartFight({{}, {}, {}});
  screen->endTurnProp->counter->ShowValue(99999999);
  for (const Vec2& size : {Vec2(1920, 1080), Vec2(1280, 720)}) {
    Screen::ReportSize(size.x, size.y);
    RunFrames(2);
    EXPECT_THAT(WordsOutOfTheirCardFaults(), testing::IsEmpty()) << size.x << "x" << size.y;
  }
}

// Standing in the column under End turn, the warnings raised the button, and the turn and the coins above it, by
// their own height: into the foot of a long open die sheet, which then lay over them.
TEST_F(BoardScreen, TheWarningsBesideEndTurnLeaveTheButtonWhereItStands) {
  StartFight({{}, {}, {}});
  const auto encounter = EncounterController::Instance();
  const Ref<CounterProp> prop = screen->endTurnProp;
  const Ref<EncounterCounterPanel> panel = prop->turnPanel;
  const auto screenRect = [](Ref<GameObject> object) {
    const auto element = object->GetTransform().As<RectTransform>();
    const Rect rect = element->GetRect();
    const Vec2 corner = element->LocalToScreen(rect.Min());
    const Vec2 opposite = element->LocalToScreen(rect.Max());
    return Rect::FromMinMax(glm::min(corner, opposite), glm::max(corner, opposite));
  };
  const Ref<GameObject> button = panel->bonusLabel->GetTransform()->Parent()->GetGameObject();
  for (const Vec2& size : {Vec2(1920, 1080), Vec2(1280, 720)}) {
    Screen::ReportSize(size.x, size.y);
    prop->SetWarning(false);
    RunManager::Instance()->SetCoins(100);
    RunFrames(2);
    ASSERT_FALSE(panel->runEndsObject->ActiveInHierarchy());
    const Rect calm = screenRect(prop->GetGameObject());
    // The last turn, whose price the coins held do not pay: both warnings at once.
    encounter->turnLimitEnabled = true;
    encounter->turnLimit = encounter->turn;
    encounter->AddTurnCostBase(5);
    RunManager::Instance()->SetCoins(1);
    prop->SetWarning(true);
    RunFrames(2);
    ASSERT_TRUE(panel->runEndsObject->ActiveInHierarchy());
    ASSERT_TRUE(panel->alternativeObject->ActiveInHierarchy());
    const Rect warned = screenRect(prop->GetGameObject());
    EXPECT_EQ(warned.Min(), calm.Min()) << size.x;
    EXPECT_EQ(warned.Max(), calm.Max()) << size.x;
    for (const Ref<GameObject>& tag : {panel->runEndsObject, panel->alternativeObject}) {
      EXPECT_TRUE(IsInSight(tag->GetTransform().As<RectTransform>())) << tag->name << " at " << size.x;
      EXPECT_FALSE(screenRect(tag).Overlaps(screenRect(button))) << tag->name << " at " << size.x;
    }
    EXPECT_FALSE(screenRect(panel->runEndsObject).Overlaps(screenRect(panel->alternativeObject))) << size.x;
    EXPECT_EQ(Join(ScreenLayoutFaults(), "; "), "");
  }
}

// In a lesson's fight, which has no turn limit, End turn showed no price at the third turn, though the lessons speak
// of one, and pointing at it said nothing. Once it spoke, its note lay over the turn and the coins above the button.
TEST_F(BoardScreen, PointingAtEndTurnSaysWhetherTheFightsTurnsHaveAPrice) {
  StartFight({{}, {}, {}});
  const auto encounter = EncounterController::Instance();
  const Ref<CounterProp> prop = screen->endTurnProp;
  const Ref<HoverCaption> note = prop->turnPanel->limitNote;
  ASSERT_TRUE(note);
  for (const auto& [limited, key] :
       {std::pair{true, EncounterCounterPanel::kLimitNoteKey}, {false, EncounterCounterPanel::kNoLimitNoteKey}}) {
    encounter->turnLimitEnabled = limited;
    encounter->turnLimit = encounter->turn;
    prop->SetCount(encounter->turn);
    EXPECT_EQ(prop->turnPanel->bonusLabel->GetGameObject()->ActiveInHierarchy(), limited);
    for (const Vec2& size : {Vec2(1920, 1080), Vec2(1280, 720)}) {
      Screen::ReportSize(size.x, size.y);
      MoveMouse({0, 0});
      RunFrames(2);
      EXPECT_FALSE(note->IsShowing());
      Hover(prop->turnPanel->bonusLabel->GetTransform()->Parent());
      EXPECT_TRUE(note->IsShowing()) << size.x << "x" << size.y;
      EXPECT_EQ(note->label->key, key);
      EXPECT_TRUE(IsInSight(note->bubble->GetTransform().As<RectTransform>())) << size.x << "x" << size.y;
      const Rect bubble = ScreenRectOf(note->bubble);
      EXPECT_FALSE(bubble.Overlaps(ScreenRectOf(prop->turnPanel->countLabel->GetGameObject())))
          << "the turn under the note at " << size.x << "x" << size.y;
      EXPECT_FALSE(bubble.Overlaps(ScreenRectOf(prop->counter->GetGameObject())))
          << "the coins under the note at " << size.x << "x" << size.y;
    }
  }
}

// A die spoke beside End turn while the pointer rested on it ("Keep my seat warm."), and its words and the button's
// note each hid a part of the other. The note waits for the words to go.
TEST_F(BoardScreen, EndTurnsNoteWaitsWhileADieSpeaksAcrossIt) {
  StartFight({{}, {}, {}});
  const Ref<HoverCaption> note = screen->endTurnProp->turnPanel->limitNote;
  Hover(screen->endTurnProp->turnPanel->bonusLabel->GetTransform()->Parent());
  ASSERT_TRUE(note->IsShowing());
  // The die's words come up where the note stands.
  const Ref<DieActor> speaker = screen->lineup->allDice[0];
  const Ray ray = Camera::Main()->ScreenPointToRay(ScreenRectOf(note->bubble).Center());
  speaker->speechAnchor->SetPosition(ray.GetPoint(glm::length(speaker->speechAnchor->Position() - ray.origin)));
  speaker->die->SayText("Keep my seat warm.");
  RunFrames(2);
  ASSERT_TRUE(speaker->speechAnchor->GetComponentInChildren<SpeechBubble>());
  EXPECT_FALSE(note->IsShowing()) << "the note stays over the die's words";
  EXPECT_EQ(Join(ScreenLayoutFaults(), "; "), "");
  RunSeconds(4);
  ASSERT_FALSE(speaker->speechAnchor->GetComponentInChildren<SpeechBubble>());
  EXPECT_TRUE(note->IsShowing()) << "the note comes back once the words have gone";
}

// A lesson's arrow on End turn stands where the note would: the lesson speaks of the button, and the note stays
// away, also when the arrow comes while the pointer rests there.
TEST_F(BoardScreen, ALessonsArrowOnEndTurnKeepsItsNoteAway) {
  StartFight({{}, {}, {}});
  const Ref<HoverCaption> note = screen->endTurnProp->turnPanel->limitNote;
  const Ref<Transform> button = screen->endTurnProp->turnPanel->bonusLabel->GetTransform()->Parent();
  const Ref<WorldMarker> marker = GameObject::Create("Marker")->AddComponent<WorldMarker>();
  marker->arrow = GameObject::Create("Arrow")->GetTransform();
  marker->arrow->SetParent(marker->GetTransform());
  marker->expectedElement = button->GetGameObject();
  for (const bool arrowFirst : {true, false}) {
    MoveMouse({0, 0});
    marker->GetGameObject()->SetActive(arrowFirst);
    RunFrames(2);
    Hover(button);
    marker->GetGameObject()->SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(note->IsShowing()) << (arrowFirst ? "arrow before the pointer" : "pointer before the arrow");
  }
  marker->GetGameObject()->SetActive(false);
  MoveMouse({0, 0});
  RunFrames(2);
  Hover(button);
  EXPECT_TRUE(note->IsShowing()) << "with the arrow gone, the note comes back";
}

TEST_F(BoardScreen, AGamepadLiftsPlacesAndEndsTheTurn) {
  Begin({{}, {}, {}});
  for (InputActionId id :
       {InputActionId::FocusLineup, InputActionId::FocusLineup, InputActionId::Submit, InputActionId::Submit}) {
    PressGamepad(*GamepadButtonOf(id));
    Settle();
  }
  EXPECT_FALSE(CellAt(5)->IsEmpty());
  PressGamepad(*GamepadButtonOf(InputActionId::Confirm));
  Settle();
  EXPECT_EQ(EncounterController::Instance()->turn, 2);
}

TEST_F(BoardScreen, AClaimPaysOnlyOnceThePatternLiesInOneRowAndTheSlotMovesOn) {
  const Challenge next = Paying("Roll");
  Begin({{Paying(), next}, {}, {}});
  const int coins = Coins();
  LayEmberAndDew(3);
  Click(Slot(0));
  Settle();
  EXPECT_EQ(Coins(), coins);

  LayEmberAndDew(0);
  Click(Slot(0));
  Settle();
  EXPECT_EQ(Coins(), coins + 2);
  EXPECT_EQ(Slot(0)->Current(), next);
}

/// A slot's second challenge waits for a run variable; claiming the first moves on to it, or past it to the third.
class ConditionalChallenge : public BoardScreen, public testing::WithParamInterface<bool> {};

TEST_P(ConditionalChallenge, ComesUpOnlyOnceItsRunVariableIsSet) {
  const bool lit = GetParam();
  const Challenge lamp = Paying("Roll");
  lamp->condition = Json::Parse(R"({"var":"lampLit","op":"equals","value":"true"})");
  const Challenge last = Paying("Roll");
  Begin({{Paying(), lamp, last}, {}, {}});
  if (lit) RunManager::Instance()->SetVariable("lampLit", "true");
  LayEmberAndDew(0);
  Click(Slot(0));
  Settle();
  EXPECT_EQ(Slot(0)->Current(), lit ? lamp : last);
}

INSTANTIATE_TEST_SUITE_P(BoardScreen, ConditionalChallenge, testing::Bool());

/// A goal of each kind that one thrown Ember meets, beside a Dew that lies on the board beforehand.
class GoalOfKind : public BoardScreen, public testing::WithParamInterface<GoalKind> {
 protected:
  static constexpr int kEmberFace = 0;

  static Challenge MetByOneEmber(GoalKind kind) {
    const Challenge challenge = Paying(kind == GoalKind::Condition ? "Roll" : "");
    const Ref<GoalDefinition> goal = goals.Last();
    goal->id = challenge->goalId = "test-one-" + EnumName(kind);
    goal->kind = kind;
    goal->itemKind = StatusKind::Ember;
    // A counter without a pattern counts the item kind that it names.
    if (kind == GoalKind::Counter) goal->patternText.clear();
    goal->target = 1;
    return challenge;
  }

  void ThrowEmber(int cell) {
    GameManager::Instance()->chooseThrownFaces = true;
    Click(screen->lineup->allDice[0]);
    Settle();
    Click(CellAt(cell));
    RunSeconds(3);
    Click(screen->lineup->allDice[0]->rollPanel->buttons[kEmberFace]);
    Settle();
  }
};

TEST_P(GoalOfKind, IsMetByAThrowAndItsClaimPaysShowsTheNextChallengeAndGivesThePlayBack) {
  const Challenge next = Paying("Roll");
  Begin({{MetByOneEmber(GetParam()), next}, {}, {}});
  screen->board->QueueEffects(CellAt(2), StatusKind::Dew, 1, nullptr);
  RunQueue();
  Settle();
  const int coins = Coins();
  ASSERT_FALSE(Slot(0)->goalMet);

  ThrowEmber(1);
  ASSERT_TRUE(CellAt(1)->HasItem(StatusKind::Ember));
  EXPECT_TRUE(Slot(0)->goalMet);
  Click(Slot(0));
  Settle();
  EXPECT_EQ(Coins(), coins + 2);
  EXPECT_EQ(Slot(0)->Current(), next);
  EXPECT_FALSE(Slot(0)->goalMet);
  EXPECT_TRUE(GameManager::Instance()->CanInteract());
}

INSTANTIATE_TEST_SUITE_P(BoardScreen, GoalOfKind,
                         testing::Values(GoalKind::Pattern, GoalKind::Counter, GoalKind::Condition),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST_F(BoardScreen, AConditionOnTheClassOfARolledDieHearsTheClassByItsName) {
  StartFight({{}, {}, {}});
  const Ref<Die> die = screen->lineup->allDice[0]->die;
  const Challenge challenge =
      Paying(std::string(goal_events::kRollOfClassPrefix) + EnumName(die->definition->dieClass));
  goals.Last()->target = 1;
  for (Ref<GoalDefinition> goal : std::exchange(goals, {})) GoalTable::goals.Add(goal->id, goal);
  screen->entryList->ShowEntries({{challenge}, {}, {}});
  screen->EnterChallengeSelect();
  Settle();
  ASSERT_FALSE(Slot(0)->goalMet);

  EncounterController::Instance()->RaiseRollResolved(nullptr, die);
  EXPECT_TRUE(Slot(0)->goalMet);
}

TEST_F(BoardScreen, ARollAgainOnASpringCountsForAGoalThatCountsRolls) {
  Begin({{Paying(std::string(goal_events::kRollCounted))}, {}, {}});
  CellAt(1)->SetOverlay(CellOverlayFactory::Create(CellEffectTable::Get(OverlayKey::kSpring)));
  ThrowWithMouse(0, 1);
  ASSERT_TRUE(CellAt(1)->OccupantDie());
  EXPECT_TRUE(Slot(0)->goalMet) << "one throw and one roll again are two rolls";
}

TEST_F(BoardScreen, TheTumbleweedsTaughtHopMeetsTheCardThatTheGuidedRunPointsAtNext) {
  // The guided run's last fight, with the tumbleweed that its lesson throws onto the marked cell with a hop face.
  constexpr int kMarkedCell = 6;
  StartEncounter("lesson-tricks", {"DieKind134"});
  screen->EnterChallengeSelect();
  Settle();
  // After the throw the lesson's arrow goes to the middle card.
  const Ref<EntryEventView> marked = Slot(1);
  ASSERT_TRUE(marked->Current());
  ASSERT_EQ(marked->Current()->id, "lesson-first-hop");
  const Ref<Die> tumbleweed = DiceInventory::Instance()->FindByDefinitionName("DieKind134");
  tumbleweed.As<DieKind134>()->QueueTutorialFace();
  Click(tumbleweed->actor);
  Settle();
  Click(CellAt(kMarkedCell));
  Settle();
  ASSERT_TRUE(tumbleweed->cell) << "the throw landed";
  std::string items;
  for (const Ref<Cell>& cell : screen->board->cells) {
    for (const StatusKind kind : cell->GetItemKinds(true)) items += " " + std::string(StatusKindName(kind));
  }
  EXPECT_TRUE(marked->goalMet) << "the hop left" << items;
}

TEST_F(BoardScreen, TheFightsPanelExplainsTheMarkThatItsStageSetsOnTheBoard) {
  StartEncounter("talent-show-0", {"DieKind005"});
  Settle();
  const std::string told = screen->titlePanel->panel->textLabel->text->GetText();
  EXPECT_THAT(told, testing::StartsWith(EncounterTable::definitions.At("talent-show-0")->text));
  EXPECT_THAT(told, testing::HasSubstr("where the arrows fall"));
}

// A stop that holds two fights says so on each fight's card: the winning claim of the first leads straight into the
// second, which would otherwise come unannounced.
TEST_F(BoardScreen, EachFightOfAStopThatHoldsTwoSaysWhichOfThemItIs) {
  Start(RunMode::None);
  RunManager::Instance()->PrepareMaplessRun(7);
  DiceInventory::Instance()->AddDieByName("DieKind005");
  const Ref<EncounterController> encounter = EncounterController::Instance();
  encounter->StartChainByIds({"talent-show-0", "talent-show-0"}, CommandType::PlaceEncounterNode);
  Settle();
  const auto told = [this] { return screen->titlePanel->panel->textLabel->text->GetText(); };
  const std::string rule = EncounterTable::definitions.At("talent-show-0")->text;
  EXPECT_THAT(told(), testing::StartsWith("Fight 1 of 2 at this stop.\n" + rule));

  const auto win = New<ChallengeDefinition>();
  encounter->CompleteChallenge(win);
  encounter->FinishWithDialogue(win);
  ASSERT_TRUE(RunUntil([&] { return encounter->currentRecord->chainStep == 2 && encounter->isActive; }));
  Settle();
  EXPECT_THAT(told(), testing::StartsWith("Fight 2 of 2 at this stop.\n" + rule));
}

// The Talent show's words say that a throw under the arrows drops "a random ●": pointing at them, or holding the key
// that shows the details (Shift, or the pad's left trigger), explains the dot, which nothing on the screen did.
TEST_F(BoardScreen, TheFightsPanelExplainsTheSymbolsOfItsWordsToThePointerAndThePad) {
  StartEncounter("talent-show-0", {"DieKind005"});
  Settle();
  const Ref<KeywordLabel> words = screen->titlePanel->panel->textLabel;
  ASSERT_THAT(words->text->GetText(), testing::HasSubstr(GameUtils::ReplaceTextTokens("[item]")));
  // A player who points at nothing met the dot unexplained at 1280x720: the words name what it may be.
  for (const std::string_view kind : {"[ember]", "[dew]", "[moss]"})
    EXPECT_THAT(words->text->GetText(), testing::HasSubstr(GameUtils::ReplaceTextTokens(kind))) << kind;
  const Ref<KeywordDefinition> anyItem = KeywordTable::Get("Item");
  ASSERT_TRUE(anyItem);
  const auto explained = [&] {
    return screen->titlePanel->panel->GetComponentsInChildren<KeywordTooltipBox>().Any(
        [&](const Ref<KeywordTooltipBox>& box) {
          return box->GetGameObject()->ActiveInHierarchy() && box->title->GetText() == anyItem->name;
        });
  };
  const auto outOfTheWay = [] {
    MoveMouse({1, 1});
    RunFrames(2);
  };
  EXPECT_FALSE(explained());
  Hover(words);
  RunFrames(2);
  EXPECT_TRUE(explained()) << "by the pointer";
  outOfTheWay();
  EXPECT_FALSE(explained());
  const struct {
    const char* how;
    std::function<void(bool)> hold;
  } ways[] = {{"by Shift", [](bool down) { Input::FeedKey(Key::LeftShift, down); }},
              {"by the pad", [](bool down) {
                 if (Input::GamepadCount() == 0) Input::FeedGamepadConnected(true);
                 Input::FeedGamepadButton(GamepadButton::LeftTrigger, down);
               }}};
  for (const auto& [how, hold] : ways) {
    hold(true);
    RunFrames(2);
    EXPECT_TRUE(explained()) << how;
    for (const Vec2& size : kScreenSizes) {
      Screen::ReportSize(size.x, size.y);
      RunFrames(2);
      // The tip stands wholly on the screen, beside the panel rather than over its words.
      const auto area = [](Ref<Component> part) { return part->GetTransform().As<RectTransform>()->BoundsIn(nullptr); };
      const Rect tip = area(screen->titlePanel->panel->GetComponentsInChildren<KeywordTooltipBox>()[0]);
      const Rect onScreen = area(words->GetTransform()->Root()->GetComponent<RectTransform>());
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(tip.Min(), onScreen.Min())) &&
                  glm::all(glm::lessThanEqual(tip.Max(), onScreen.Max())))
          << how << " at " << size.x;
      EXPECT_FALSE(tip.Overlaps(area(words))) << how << " at " << size.x;
    }
    hold(false);
    RunFrames(2);
    EXPECT_FALSE(explained()) << how;
  }
}

TEST_F(BoardScreen, AClickOnTheClaimBadgeOfAMetCardClaimsIt) {
  const Challenge next = Paying("Roll");
  Begin({{Paying(), next}, {}, {}});
  const int coins = Coins();
  LayEmberAndDew(0);
  ASSERT_TRUE(Slot(0)->goalMet);
  const Ref<GameObject> badge = Slot(0)->prompt->GetTransform()->Parent()->GetGameObject();
  ASSERT_TRUE(IsReachable(badge));
  Click(badge);
  Settle();
  EXPECT_EQ(Coins(), coins + 2);
  EXPECT_EQ(Slot(0)->Current(), next);
}

TEST_F(BoardScreen, AClickOnACardWhoseGoalIsNotMetSaysSoForAMoment) {
  Begin({{Paying()}, {}, {}});
  const auto saysNotYet = [this] {
    return Slot(0)->GetComponentsInChildren<TextLabel>().Any(
        [](const Ref<TextLabel>& label) { return label->GetText() == "Not met yet"; });
  };
  EXPECT_FALSE(saysNotYet());
  Click(Slot(0));
  RunFrames(3);
  EXPECT_TRUE(saysNotYet()) << "the click on the card showed nothing";
  RunSeconds(2);
  EXPECT_FALSE(saysNotYet());
  EXPECT_EQ(Coins(), RunManager::kStartCoins);
}

// A linked card whose own goal is met offers its claim; while its partner's goal is not met, the click on the card
// or on its badge must say why nothing is claimed, and once both are met the same click claims the two together.
TEST_F(BoardScreen, AClaimOfALinkedCardWhosePartnerIsNotMetSaysSoAndBothMetAreClaimedTogether) {
  const Challenge brazier = Paying();
  const Challenge flag = Paying("Roll");
  goals.Last()->target = 1;
  // As the shipped pairs are: claimed together, they win the fight.
  for (const Challenge& card : {brazier, flag}) card->completesTogether = card->givesUpgradePoint = true;
  Begin({{brazier}, {flag}, {}});
  const int coins = Coins();
  LayEmberAndDew(0);
  ASSERT_TRUE(Slot(0)->goalMet);
  ASSERT_FALSE(Slot(1)->goalMet);
  const auto saysPartnerNotYet = [this] {
    return Slot(0)->GetComponentsInChildren<TextLabel>().Any(
        [](const Ref<TextLabel>& label) { return label->GetText() == "Linked card not met yet"; });
  };
  const Ref<GameObject> badge = Slot(0)->prompt->GetTransform()->Parent()->GetGameObject();
  for (const Ref<GameObject>& clicked : {Slot(0)->GetGameObject(), badge}) {
    ASSERT_TRUE(IsReachable(clicked)) << clicked->name;
    EXPECT_FALSE(saysPartnerNotYet());
    Click(clicked);
    RunFrames(3);
    EXPECT_TRUE(saysPartnerNotYet()) << "the click on the " << clicked->name << " showed nothing";
    ExpectTheWordsInSightInEitherLanguage("ChallengePartnerNotYet");
    RunSeconds(2);
    EXPECT_FALSE(saysPartnerNotYet());
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Slot(0)->Current(), brazier);
  }

  // Any roll meets the partner's goal; the die lands clear of the pair of items that meets the first card's.
  GameManager::Instance()->chooseThrownFaces = true;
  Click(screen->lineup->allDice[0]);
  Settle();
  Click(CellAt(5));
  RunSeconds(3);
  Click(screen->lineup->allDice[0]->rollPanel->buttons[0]);
  Settle();
  ASSERT_TRUE(Slot(0)->goalMet);
  ASSERT_TRUE(Slot(1)->goalMet);
  Click(badge);
  Settle();
  EXPECT_EQ(Coins(), coins + 4);
  EXPECT_EQ(RunManager::Instance()->encounterState, EncounterState::Over);
}

TEST_F(BoardScreen, AMetCardsGlowingFrameLiesUnderTheTagsThatHangOverTheCardsEdge) {
  Begin({{Paying()}, {}, {}});
  const Ref<EntryEventView> slot = Slot(0);
  // What is drawn later lies on top.
  const Ref<Transform> glow = slot->relay->GetTransform();
  for (const Ref<GameObject>& tag : {slot->groupMarkerPanel, slot->autoCompletePanel, slot->choicePanel}) {
    ASSERT_EQ(tag->GetTransform()->Parent(), glow->Parent()) << tag->name;
    EXPECT_GT(tag->GetTransform()->SiblingIndex(), glow->SiblingIndex()) << tag->name;
  }
}

TEST_F(BoardScreen, EveryDieSheetClosesByAClickOnItsCross) {
  Begin({{}, {}, {}});
  const Ref<DieInfoOverlay> sheet = hud->infoOverlay;
  for (const Ref<DieDefinition>& definition : DieCatalogue::definitions.Rows()) {
    if (definition->isSpecial) continue;
    const Ref<Die> die = DiceInventory::Instance()->CreateDie(definition);
    // Both pages, where the die has two: the second is often the taller.
    for (const bool secondPage : {false, true}) {
      if (secondPage && !die->IsActiveKind()) continue;
      sheet->ShowDie(die);
      sheet->Open(true);
      if (secondPage) sheet->ToggleTab();
      RunFrame();
      Click(sheet->closeButton);
      EXPECT_FALSE(sheet->IsOpen()) << definition->name << (secondPage ? " on its second page" : "");
      sheet->CloseNow();
    }
    Destroy(die->GetGameObject());
  }
}

TEST_F(BoardScreen, ADieSheetsTooltipLeavesTheChallengeCardsAndTheirBadgesInSight) {
  Begin({{Paying()}, {Paying()}, {Paying()}});
  const Ref<DieInfoOverlay> sheet = hud->infoOverlay;
  const Ref<Die> die = DiceInventory::Instance()->party[0];
  die->sealedFaces = {1};
  sheet->ShowDie(die);
  sheet->Open(true);
  RunFrames(2);
  const auto tooltip = sheet->firstTooltips->boxes[0];
  // A sealed face explains its seal.
  for (const auto& entry : sheet->detailPanel->contents->faceList->entries) {
    if (tooltip->GetGameObject()->ActiveInHierarchy()) break;
    Hover(entry->descriptionLabel);
    RunFrames(2);
  }
  ASSERT_TRUE(tooltip->GetGameObject()->ActiveInHierarchy());
  const auto screenRect = [](const RectTransform& element) {
    const Rect rect = element.GetRect();
    const Vec2 corner = element.LocalToScreen(rect.Min());
    const Vec2 opposite = element.LocalToScreen(rect.Max());
    return Rect::FromMinMax(glm::min(corner, opposite), glm::max(corner, opposite));
  };
  const Rect covered = screenRect(*tooltip->GetRectTransform());
  for (int slot = 0; slot < 3; ++slot) {
    // The badge that a met card shows hangs below the card, faded out until the goal is met.
    for (const Ref<RectTransform>& part : Slot(slot)->GetComponentsInChildren<RectTransform>()) {
      if (part->GetComponent<TextLabel>() || part->GetGameObject()->name == "Claim badge") {
        EXPECT_FALSE(covered.Overlaps(screenRect(*part))) << "slot " << slot << ", " << part->GetGameObject()->name;
      }
    }
  }
}

// A player by mouse with random clicks once stuck in a fight: a stray click on the scene's checklist had opened the
// book over the cards, and the player went on clicking the met card under it, which answers nothing there. It puts the
// book away first, as anyone would, and then claims the card.
// After a face was picked the fight still worked out the throw for a few seconds, at five frames a second, and a click
// on a card offering its claim then was dropped with no sign: the card went on reading "Claim".
TEST_F(BoardScreen, AClaimMadeWhileAPickedFaceStillWorksOutIsTakenOnceTheBoardIsFree) {
  constexpr float kSlowFrame = 0.2f;
  for (const float afterPick : {0.0f, 1.4f}) {
    Begin({{Paying()}, {}, {}});
    const int coins = Coins();
    LayEmberAndDew(0);
    ASSERT_TRUE(Slot(0)->goalMet);
    GameManager::Instance()->chooseThrownFaces = true;
    Click(screen->lineup->allDice[0]);
    Settle();
    Click(CellAt(5));
    RunSeconds(3);
    Click(screen->lineup->allDice[0]->rollPanel->buttons.First());
    for (float spent = 0; spent < afterPick; spent += kSlowFrame) RunFrame(kSlowFrame);
    ASSERT_FALSE(GameManager::Instance()->CanInteract()) << "the throw was worked out by " << afterPick << " s";
    Click(Slot(0)->prompt->GetTransform()->Parent()->GetGameObject());
    while (!GameManager::Instance()->CanInteract()) {
      ASSERT_EQ(Coins(), coins) << "claimed on a board still at work";
      RunFrame(kSlowFrame);
    }
    Settle();
    EXPECT_EQ(Coins(), coins + 2) << "the click " << afterPick << " s after the pick was lost";
  }
}

TEST_F(BoardScreen, TheScriptedPlayerPutsAwayTheBookOverAMetCardBeforeItClaimsIt) {
  // Long enough for a few tries at the cover, far too short for the player's turn to run out of moves.
  constexpr float kSecondsToClaim = 5;
  Begin({{Paying(), Paying("Roll")}, {}, {}});
  const int coins = Coins();
  LayEmberAndDew(0);
  ASSERT_TRUE(Slot(0)->goalMet);
  hud->codexLauncher->Open();
  RunSeconds(1);
  ASSERT_FALSE(IsReachable(Slot(0))) << "the book lies over the card";

  ScriptedPlayer player({}, 1);
  const float start = Time::UnscaledNow();
  ASSERT_TRUE(player.PlayOn([&] { return Coins() > coins || Time::UnscaledNow() - start > kSecondsToClaim; }));
  EXPECT_FALSE(hud->codexLauncher->IsOpen());
  EXPECT_EQ(Coins(), coins + 2);
}

/// The two window sizes that the layout checks look at.

// The badge hung below the cards once, over the dice on the board's top row that met the goal, and then over the
// card's last line, which tells what the card gives.
TEST_F(BoardScreen, AMetCardsClaimBadgeLeavesTheDiceOnTheTopRowAndTheCardsWordsInSight) {
  const Challenge card = Paying();
  card->description = "Then you may invite it along.";
  Begin({{card}, {Paying()}, {Paying()}});
  for (int die = 0; die < 2; ++die) ThrowWithMouse(die, die);
  LayEmberAndDew(0);
  ASSERT_TRUE(Slot(0)->goalMet);
  RunSeconds(1);
  for (const Vec2& size : kScreenSizes) {
    Screen::ReportSize(size.x, size.y);
    RunFrames(2);
    EXPECT_EQ(Join(ScreenLayoutFaults(), "; "), "") << size.x << "x" << size.y;
  }
}

/// Whether a card shows one of the tags that hang from its lower edge.
bool ShowsATag(const ChallengeDefinition& card) {
  return (card.givesUpgradePoint && !card.completesTogether) || (card.altLayout && !card.keepsPanels) ||
         card.showsPanelA || card.showsPanelB;
}

// The red tag of a card that happens by itself hung over the card's last line once, where a long text reaches down.
TEST_F(BoardScreen, EveryCardWithATagKeepsItsWordsClearOfIt) {
  Begin({{}, {}, {}});
  List<Challenge> tagged;
  for (const Challenge& card : ChallengeTable::challenges.Rows()) {
    if (ShowsATag(*card)) tagged.Add(card);
  }
  ASSERT_GT(tagged.Count(), 3);
  for (int first = 0; first < tagged.Count(); first += 3) {
    List<List<Challenge>> slots;
    for (int i = first; i < first + 3; ++i) slots.Add({tagged[std::min(i, tagged.Count() - 1)]});
    screen->entryList->ShowEntries(slots);
    RunSeconds(1);
    for (const Vec2& size : kScreenSizes) {
      Screen::ReportSize(size.x, size.y);
      RunFrames(2);
      EXPECT_EQ(Join(ScreenLayoutFaults(), "; "), "") << size.x << "x" << size.y << " from " << tagged[first]->id;
    }
  }
}

// With the details shown, the portraits over the dice of the far row hung over the cards' tags, and those of the near
// row over the items on the far row's cells. Brought down onto the dice, they hid the faces the dice showed.
TEST_F(BoardScreen, TheDicePortraitsThatTheDetailsKeyShowsLeaveTheFacesItemsAndCardsTagsInSight) {
  const Challenge winning = Paying();
  winning->givesUpgradePoint = true;
  const Challenge automatic = Paying();
  automatic->altLayout = true;
  Begin({{winning}, {automatic}, {Paying()}}, {"DieKind005", "DieKind008", "DieKind009", "DieKind010"});
  for (int cell = 0; cell < 8; ++cell) screen->board->QueueEffects(CellAt(cell), StatusKind::Moss, 4, nullptr);
  RunQueue();
  Settle();
  for (const auto& [die, cell] : {std::pair{0, 1}, {1, 2}, {2, 5}, {3, 6}}) ThrowWithMouse(die, cell);
  Input::FeedKey(Key::LeftShift, true);
  RunSeconds(0.5f);
  for (const Vec2& size : kScreenSizes) {
    Screen::ReportSize(size.x, size.y);
    RunFrames(2);
    EXPECT_EQ(Join(ScreenLayoutFaults(), "; "), "") << size.x << "x" << size.y;
  }
  Input::FeedKey(Key::LeftShift, false);
}

// Over the board's far row, what a die said and the chevron over the die in focus stood on the cards above it and on
// the tag that says which card wins.
TEST_F(BoardScreen, TheWordsAndTheChevronOverTheFarRowLeaveTheCardsAndTheirTagsInSight) {
  const Challenge winning = Paying();
  winning->givesUpgradePoint = true;
  Begin({{Paying()}, {winning}, {Paying()}}, {"DieKind005", "DieKind008", "DieKind009", "DieKind010"});
  for (int cell = 0; cell < 4; ++cell) ThrowWithMouse(cell, cell);
  for (const Vec2& size : kScreenSizes) {
    Screen::ReportSize(size.x, size.y);
    for (int cell = 0; cell < 4; ++cell) {
      const Ref<Die> die = CellAt(cell)->OccupantDie();
      ASSERT_TRUE(die) << cell;
      Hover(die->actor->defaultAnchor);
      die->SayText("Sprout!");
      RunSeconds(0.3f);
      EXPECT_EQ(Join(ScreenLayoutFaults(), "; "), "") << size.x << "x" << size.y << ", the die on cell " << cell;
    }
  }
}

// Where the cards hang so low over the far row that the chevron, sunk as far as it may go, still stood on one, it
// was drawn over the card; the gold frame on the ground then marks the die alone, and the chevron comes back once the
// cards leave it room.
TEST_F(BoardScreen, TheChevronThatCannotClearTheCardsIsNotDrawnOverThem) {
  // Steps by which the row of cards is brought down towards the far row, in the units that the screen is laid out in.
  constexpr float kStep = 30;
  constexpr int kSteps = 8;
  Begin({{Paying()}, {Paying()}, {Paying()}}, {"DieKind005", "DieKind008", "DieKind009", "DieKind010"});
  for (int cell = 0; cell < 4; ++cell) ThrowWithMouse(cell, cell);
  const auto row = screen->entryList->GetTransform().As<RectTransform>();
  const Vec2 home = row->AnchoredPosition();
  const auto chevronFaults = [] {
    return Join(
        ScreenLayoutFaults().Where([](const std::string& fault) { return fault.find("chevron") != std::string::npos; }),
        "; ");
  };
  int focused = 0;
  for (const Vec2& size : kScreenSizes) {
    Screen::ReportSize(size.x, size.y);
    for (int cell = 0; cell < 4; ++cell) {
      const Ref<DieActor> actor = CellAt(cell)->OccupantDie()->actor;
      for (int step = 1; step <= kSteps; ++step) {
        row->SetAnchoredPosition(home - Vec2(0, kStep * static_cast<float>(step)));
        Hover(actor->defaultAnchor);
        RunSeconds(0.3f);
        // Once the cards come over the die itself, the pointer is on a card.
        if (!actor->toggleObject->ActiveInHierarchy()) break;
        ++focused;
        EXPECT_EQ(chevronFaults(), "") << size.x << "x" << size.y << ", the die on cell " << cell << ", step " << step;
      }
      row->SetAnchoredPosition(home);
      Hover(actor->defaultAnchor);
      RunSeconds(0.3f);
      const List<Ref<SpriteRenderer>> chevron = actor->toggleObject->GetComponentsInChildren<SpriteRenderer>().Where(
          [](Ref<SpriteRenderer> sign) { return sign->GetGameObject()->name == "Chevron"; });
      ASSERT_EQ(chevron.Count(), 1);
      EXPECT_TRUE(chevron.First()->IsActiveAndEnabled()) << size.x << "x" << size.y << ", the die on cell " << cell;
    }
  }
  EXPECT_GT(focused, 0);
}

// A die with long lines opened a sheet that reached down over the fight's end-turn button, and the turn and the coins
// above it.
TEST_F(BoardScreen, EveryDiesOpenSheetLeavesTheEndTurnButtonInSight) {
  Begin({{}, {}, {}});
  const Ref<DieInfoOverlay> sheet = hud->infoOverlay;
  for (const Ref<DieDefinition>& definition : DieCatalogue::definitions.Rows()) {
    const Ref<Die> die = GameObject::Create("Die")->AddComponent<Die>();
    die->Bind({.definition = definition});
    sheet->ShowDie(die);
    sheet->Open(true);
    for (const Vec2& size : kScreenSizes) {
      Screen::ReportSize(size.x, size.y);
      RunFrames(2);
      EXPECT_EQ(Join(ScreenLayoutFaults(), "; "), "") << size.x << "x" << size.y << " for " << definition->id;
    }
    sheet->CloseNow();
    Destroy(die->GetGameObject());
  }
}

// A die with many lines opened a sheet that reached down over the pocket beside the board, so that a click on the
// flask there landed on the sheet: the flask could not be taken up while a sheet was open. The pointer on the flask
// now shows it through the sheet, and a click takes it up.
TEST_F(BoardScreen, AFlaskUnderAnOpenSheetShowsThroughItAndTakesTheClick) {
  Begin({{}, {}, {}});
  ConsumableInventory::Instance()->AddById("DewFlask");
  Settle();
  ASSERT_FALSE(screen->board->spriteObjects.IsEmpty());
  const Ref<SpriteBoardObject> flask = screen->board->spriteObjects.First();
  const Ref<DieInfoOverlay> sheet = hud->infoOverlay;
  // How much of the sheet shows.
  const auto shown = [&sheet] {
    const Ref<CanvasGroup> fader = sheet->GetGameObject()->GetComponent<CanvasGroup>();
    return fader ? fader->GetAlpha() : 1.0f;
  };
  const auto open = [&sheet](Ref<DieDefinition> definition) {
    const Ref<Die> die = GameObject::Create("Die")->AddComponent<Die>();
    die->Bind({.definition = definition});
    sheet->ShowDie(die);
    sheet->Open(true);
    return die;
  };
  int covered = 0;
  Ref<DieDefinition> tallest;
  for (const Ref<DieDefinition>& definition : DieCatalogue::definitions.Rows()) {
    const Ref<Die> die = open(definition);
    for (const Vec2& size : kScreenSizes) {
      Screen::ReportSize(size.x, size.y);
      MoveMouse({0, 0});
      RunFrames(2);
      EXPECT_EQ(shown(), 1) << size.x << "x" << size.y << " for " << definition->id;
      if (!OnScreen(*sheet->GetTransform().As<RectTransform>()).Contains(ScreenPointOf(flask))) continue;
      ++covered;
      tallest = definition;
      Hover(flask);
      RunFrames(2);
      EXPECT_TRUE(IsReachable(flask)) << size.x << "x" << size.y << " for " << definition->id;
      EXPECT_LT(shown(), 0.5f) << size.x << "x" << size.y << " for " << definition->id;
    }
    sheet->CloseNow();
    Destroy(die->GetGameObject());
  }
  ASSERT_GT(covered, 0) << "no sheet reaches over the flask";
  // Taken up through the sheet, the flask pours onto the cell clicked next.
  open(tallest);
  RunFrames(2);
  Click(flask);
  Settle();
  Click(CellAt(0));
  Settle();
  EXPECT_TRUE(CellAt(0)->HasItem(StatusKind::Dew));
}

// Beside the board, where its lines end above the end-turn button, the sheet of every die that can wear gear shows
// its lines whole, with the gear of the longest words on: the Bouncer's ended on its gear's line.
TEST_F(BoardScreen, EveryDiesSheetWithGearOnShowsItsLinesWhole) {
  Begin({{}, {}, {}});
  const Ref<DieInfoOverlay> sheet = hud->infoOverlay;
  const List<Ref<GearDefinition>>& rows = GearTable::definitions.Rows();
  const Ref<GearDefinition> wordiest = *std::max_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return a->GetDescription().size() < b->GetDescription().size();
  });
  int worn = 0;
  for (const Ref<DieDefinition>& definition : DieCatalogue::definitions.Rows()) {
    const Ref<Die> die = GameObject::Create("Die")->AddComponent<Die>();
    die->Bind({.definition = definition});
    if (die->flags.gearSlotOpen) {
      GearInventory::Instance()->AddGearToDie(wordiest->key, die, true);
      ++worn;
      sheet->ShowDie(die);
      sheet->Open(true);
      for (const Vec2& size : kScreenSizes) {
        Screen::ReportSize(size.x, size.y);
        RunFrames(3);
        EXPECT_EQ(Join(CutLineFaults(), "; "), "") << size.x << "x" << size.y << " for " << definition->id;
      }
      sheet->CloseNow();
    }
    Destroy(die->GetGameObject());
  }
  EXPECT_GT(worn, 0);
}

// An upgraded die's long face name with the numbers of its faces and their seal beside them, Housewarming's on an
// upgraded Old Peat, was set in a smaller type than the names of the rows around it.
TEST_F(BoardScreen, EveryUpgradedDiesSheetSetsItsSealedFacesNamesInOneType) {
  Begin({{}, {}, {}});
  const Ref<DieInfoOverlay> sheet = hud->infoOverlay;
  for (const Ref<DieDefinition>& definition : DieCatalogue::definitions.Rows()) {
    for (const Ref<DieUpgradeDefinition>& upgrade : definition->upgrades) {
      const Ref<Die> die = GameObject::Create("Die")->AddComponent<Die>();
      die->Bind({.definition = definition});
      die->ApplyUpgradeRow(upgrade, true);
      die->sealedFaces = {1, 2, 3, 4, 5, 6};
      sheet->ShowDie(die);
      sheet->Open(true);
      for (const Vec2& size : kScreenSizes) {
        Screen::ReportSize(size.x, size.y);
        RunFrames(2);
        EXPECT_EQ(Join(ScreenLayoutFaults(), "; "), "") << size.x << "x" << size.y << " for " << upgrade->id;
      }
      sheet->CloseNow();
      Destroy(die->GetGameObject());
    }
  }
}

// A run continued in a fight showed Sandcastle's "0/6" beside the board until the first throw, which then showed the
// saved "5/6".
TEST_F(BoardScreen, ARelicsCountBesideTheBoardIsTheSavedOneAsTheRunIsRestored) {
  Begin({{}, {}, {}});
  const Ref<RelicInventory> relics = RelicInventory::Instance();
  const Ref<Relic> sandcastle = relics->Add("FragileTurnTwoBoard", true);
  ASSERT_TRUE(sandcastle);
  const Ref<SaveRecord> record = sandcastle->ToSaveRecord();
  record->entries.Set("counter", Json(5));
  relics->RemoveAll();
  relics->RestoreFromRecords({record});
  RunFrames(2);
  const Ref<RelicView> view = screen->relicRow->views.First();
  EXPECT_EQ(view->statusText->GetText(), "5/6");
}

// The game's version stood in the screen's corner once, over the first of the relics beside the board.
TEST_F(BoardScreen, ThePauseMenuNamesItsVersionClearOfTheRelicsBesideTheBoard) {
  Begin({{}, {}, {}});
  PressKey(Key::Escape);
  RunSeconds(0.5f);
  const Ref<TextLabel> version = GameManager::Instance()->versionLabel;
  ASSERT_TRUE(version->GetGameObject()->ActiveInHierarchy());
  ASSERT_FALSE(version->GetText().empty());
  const auto screenRect = [](const RectTransform& element) {
    const Rect rect = element.GetRect();
    return Rect::FromMinMax(glm::min(element.LocalToScreen(rect.Min()), element.LocalToScreen(rect.Max())),
                            glm::max(element.LocalToScreen(rect.Min()), element.LocalToScreen(rect.Max())));
  };
  for (const Vec2& size : kScreenSizes) {
    Screen::ReportSize(size.x, size.y);
    RunFrames(2);
    const Rect words = screenRect(*version->GetTransform().As<RectTransform>());
    for (const Ref<RelicView>& relic : screen->relicRow->views) {
      EXPECT_FALSE(words.Overlaps(screenRect(*relic->GetTransform().As<RectTransform>()))) << size.x << "x" << size.y;
    }
  }
}

TEST_F(BoardScreen, EscapePutsAnOpenDieSheetAwayAndPausesOnlyWhenNoSheetIsOpen) {
  Begin({{}, {}, {}});
  const Ref<DieInfoOverlay> sheet = hud->infoOverlay;
  const auto pause = FindObjectOfType<PauseMenu>();
  ASSERT_TRUE(pause);
  // With its cross, as a click on a die opens it, and without, as the pointer passing over a die does.
  for (const bool withCross : {true, false}) {
    sheet->ShowDie(DiceInventory::Instance()->party[0]);
    sheet->Open(withCross);
    RunFrame();
    PressKey(Key::Escape);
    RunSeconds(0.3f);
    EXPECT_FALSE(sheet->IsOpen()) << (withCross ? "with" : "without") << " its cross";
    EXPECT_FALSE(pause->root->ActiveSelf()) << (withCross ? "with" : "without") << " its cross";
  }
  PressKey(Key::Escape);
  RunSeconds(0.3f);
  EXPECT_TRUE(pause->root->ActiveSelf());
}

TEST_F(BoardScreen, ADieThatComesUnderAPointerRestingSinceTheScreenCameOpensItsSheetOnlyOnceThePointerMoves) {
  Begin({{}, {}, {}});
  const Vec2 resting = ScreenPointOf(screen->lineup->allDice[0]);
  // The next fight comes while the pointer still rests where it was, as over the last screen's button.
  MoveMouse(resting);
  Begin({{}, {}, {}});
  const Ref<DieInfoOverlay> sheet = hud->infoOverlay;
  const Ref<DieActor> under = screen->lineup->allDice[0];
  EXPECT_FALSE(sheet->IsOpen()) << "a sheet opened under a pointer that had not moved";
  ASSERT_LT(glm::length(ScreenPointOf(under) - resting), 3) << "the die came back to the same place";
  MoveMouse(resting + Vec2(6, 0));
  RunFrames(2);
  EXPECT_TRUE(sheet->IsOpen()) << "the pointer moved over the die";
  EXPECT_EQ(sheet->CurrentDie(), under->die);
}

TEST_F(BoardScreen, ASheetThatThePointerBroughtUpGoesWithTheFightsScreenAlsoWhileALessonHoldsThePlayerBack) {
  Begin({{}, {}, {}});
  const Ref<DieInfoOverlay> sheet = hud->infoOverlay;
  const Ref<DieActor> under = screen->lineup->allDice[0];
  // As after a throw whose die landed where the pointer stays.
  MoveMouse(ScreenPointOf(under) + Vec2(6, 0));
  RunFrames(2);
  MoveMouse(ScreenPointOf(under));
  RunFrames(2);
  ASSERT_TRUE(sheet->IsOpen());
  // The lesson that follows a won fight points at the next screen, not at the sheet's cross.
  GameManager::Instance()->tutorialRestricted = true;
  hud->Show(hud->homeScreen);
  RunFrames(2);
  EXPECT_FALSE(sheet->IsOpen()) << "the board die's sheet stands over the next screen";
  GameManager::Instance()->tutorialRestricted = false;
}

// A sheet left open as the fight ended stood over the pages that followed it, such as a new die's.
TEST_F(BoardScreen, ASheetLeftOpenAsTheFightEndsGoesWithTheFight) {
  StartFight({{}, {}, {}}, {"DieKind009", "DieKind010"});
  const Ref<DieInfoOverlay> sheet = hud->infoOverlay;
  const Ref<DieActor> die = screen->lineup->allDice[0];
  MoveMouse(ScreenPointOf(die) + Vec2(6, 0));
  RunFrames(2);
  MoveMouse(ScreenPointOf(die));
  RunFrames(2);
  Hover(sheet->closeButton);
  RunFrames(2);
  ASSERT_TRUE(sheet->IsOpen());
  EncounterController::Instance()->FinishEncounter(nullptr);
  RunSeconds(1);
  EXPECT_FALSE(sheet->IsOpen()) << "the sheet outlived its fight";

  // The dice stay in view under the fight's result, and the pointer that passes over one there, as it leaves a claim,
  // must not bring a sheet back.
  MoveMouse(ScreenPointOf(screen->lineup->allDice[1]) + Vec2(6, 0));
  RunFrames(2);
  MoveMouse(ScreenPointOf(screen->lineup->allDice[1]));
  RunSeconds(1);
  EXPECT_FALSE(sheet->IsOpen()) << "a die passed over after the fight opened its sheet";
}

/// Charges the fight's Dynamo by one, as its charging face does in the course of a throw.
FloatCoroutine ChargeTheDynamo(Ref<CoroutineAction>) {
  FindObjectOfType<DieKind124>()->AddCharge(1, nullptr);
  co_yield CoroutineScheduler::WaitForSeconds(0.1f);
}

// A sheet left open through a throw that charged its die still read "Charge 0/3" until it was opened again.
TEST_F(BoardScreen, AnOpenSheetShowsTheChargeThatAThrowGaveItsDie) {
  StartFight({{}, {}, {}}, {"DieKind124", "DieKind010"});
  const Ref<DieInfoOverlay> sheet = hud->infoOverlay;
  const Ref<DieActor> dynamo = screen->lineup->allDice[0];
  MoveMouse(ScreenPointOf(dynamo) + Vec2(6, 0));
  RunFrames(2);
  MoveMouse(ScreenPointOf(dynamo));
  RunFrames(2);
  Hover(sheet->closeButton);
  RunFrames(2);
  ASSERT_TRUE(sheet->IsOpen());
  ASSERT_EQ(sheet->CurrentDie(), dynamo->die);
  const auto shows = [&](std::string_view count) {
    return sheet->GetComponentsInChildren<TextLabel>().Any(
        [&](Ref<TextLabel> label) { return label->GetText().find(count) != std::string::npos; });
  };
  ASSERT_TRUE(shows("0/3"));
  const auto charging = New<CoroutineAction>();
  charging->routine = &ChargeTheDynamo;
  QueueUnder(nullptr, charging);
  Settle();
  ASSERT_TRUE(sheet->IsOpen());
  EXPECT_TRUE(shows("1/3")) << "the open sheet kept the count from before the throw";
}

/// Counts a roll of the turn, as a throw does.
FloatCoroutine CountARoll(Ref<CoroutineAction>) {
  ++FindObjectOfType<DiceLineup>()->rollsThisTurn;
  co_yield CoroutineScheduler::WaitForSeconds(0.1f);
}

// The Nimbus's face counts the turn's rolls beside its words; a sheet left open through a roll kept the old number,
// since only the die's own counts were watched.
TEST_F(BoardScreen, AnOpenSheetShowsTheRollsThatAFaceCountsAsTheyCome) {
  StartFight({{}, {}, {}}, {"DieKind064", "DieKind010"});
  const Ref<DieInfoOverlay> sheet = hud->infoOverlay;
  const Ref<DieActor> nimbus = screen->lineup->allDice[0];
  MoveMouse(ScreenPointOf(nimbus) + Vec2(6, 0));
  RunFrames(2);
  MoveMouse(ScreenPointOf(nimbus));
  RunFrames(2);
  Hover(sheet->closeButton);
  RunFrames(2);
  ASSERT_TRUE(sheet->IsOpen());
  ASSERT_EQ(sheet->CurrentDie(), nimbus->die);
  const auto shows = [&](std::string_view count) {
    return sheet->GetComponentsInChildren<TextLabel>().Any(
        [&](Ref<TextLabel> label) { return label->GetText().find(count) != std::string::npos; });
  };
  ASSERT_TRUE(shows("this turn: 0"));
  const auto rolling = New<CoroutineAction>();
  rolling->routine = &CountARoll;
  QueueUnder(nullptr, rolling);
  Settle();
  ASSERT_TRUE(sheet->IsOpen());
  EXPECT_TRUE(shows("this turn: 1")) << "the open sheet kept the count from before the roll";
}

// A die of no class, such as the Tagalong, shows the badge of none, and its badge said nothing where every other
// die's names its class.
TEST_F(BoardScreen, TheClassBadgeOfADieOfNoClassSaysSo) {
  StartFight({{}, {}, {}}, {"DieKind002", "DieKind010"});
  const Ref<DieInfoOverlay> sheet = hud->infoOverlay;
  const Ref<DieActor> die = screen->lineup->allDice[0];
  ASSERT_EQ(die->die->definition->dieClass, DieClass::None);
  MoveMouse(ScreenPointOf(die) + Vec2(6, 0));
  RunFrames(2);
  MoveMouse(ScreenPointOf(die));
  RunFrames(2);
  ASSERT_TRUE(sheet->IsOpen());
  Hover(sheet->detailPanel->classIcon);
  RunFrames(2);
  const auto tooltip = sheet->firstTooltips->boxes[0];
  ASSERT_TRUE(tooltip->GetGameObject()->ActiveInHierarchy()) << "the badge of a die of no class says nothing";
  EXPECT_EQ(tooltip->title->GetText(), KeywordTable::Get(die_keywords::OfClass(DieClass::None))->name);
}

TEST_F(BoardScreen, ASheetThatThePointerBroughtUpWaitsForItSoThatItsButtonsAndItsClassIconCanBeUsed) {
  StartFight({{}, {}, {}}, {"DieKind009", "DieKind010"});
  const Ref<DieInfoOverlay> sheet = hud->infoOverlay;
  const Ref<DieActor> die = screen->lineup->allDice[0];
  const auto bringUpSheet = [&] {
    MoveMouse(ScreenPointOf(die) + Vec2(6, 0));
    RunFrames(2);
    MoveMouse(ScreenPointOf(die));
    RunFrames(2);
    ASSERT_TRUE(sheet->IsOpen());
  };
  bringUpSheet();
  // On its way to the sheet the pointer crosses the board.
  MoveMouse(ScreenPointOf(screen->board->cells[3]));
  RunFrames(2);
  ASSERT_TRUE(sheet->IsOpen()) << "the sheet went as the pointer left the die";

  Hover(sheet->detailPanel->classIcon);
  RunFrames(2);
  const auto tooltip = sheet->firstTooltips->boxes[0];
  ASSERT_TRUE(tooltip->GetGameObject()->ActiveInHierarchy()) << "the class icon explains itself";
  EXPECT_EQ(tooltip->title->GetText(), KeywordTable::Get(die_keywords::OfClass(DieClass::Slate))->name);

  Click(sheet->tabButton);
  RunFrames(2);
  EXPECT_TRUE(sheet->secondPage->ActiveSelf()) << "the book button turns the page";
  Click(sheet->closeButton);
  RunFrames(2);
  EXPECT_FALSE(sheet->IsOpen()) << "the cross puts it away";

  // Once the pointer has been on the sheet, leaving it puts it away; before, so does a press anywhere else.
  bringUpSheet();
  Hover(sheet->closeButton);
  RunFrames(2);
  MoveMouse(ScreenPointOf(screen->board->cells[3]));
  RunFrames(2);
  EXPECT_FALSE(sheet->IsOpen()) << "the pointer left the sheet";
  bringUpSheet();
  MoveMouse(ScreenPointOf(screen->board->cells[3]));
  RunFrames(2);
  Click(screen->board->cells[3]);
  RunFrames(2);
  EXPECT_FALSE(sheet->IsOpen()) << "a click on the board";
}

TEST_F(BoardScreen, ASheetGoesAsThePointerLeavesItsDieOtherwiseThanForTheSheet) {
  StartFight({{}, {}, {}}, {"DieKind009", "DieKind010"});
  const Ref<DieInfoOverlay> sheet = hud->infoOverlay;
  const Ref<DieActor> thrown = screen->lineup->allDice[0];
  ThrowWithMouse(0, 0);
  ASSERT_EQ(thrown->cell, CellAt(0));
  const auto pointAt = [&](Ref<Component> target) {
    MoveMouse(ScreenPointOf(target) + Vec2(6, 0));
    RunFrames(2);
    MoveMouse(ScreenPointOf(target));
    RunFrames(2);
  };
  // The die lands under the pointer, which then goes back down for the next die.
  pointAt(thrown);
  ASSERT_TRUE(sheet->IsOpen());
  EXPECT_EQ(sheet->CurrentDie(), thrown->die);
  MoveMouse(ScreenPointOf(CellAt(4)));
  RunFrames(2);
  EXPECT_FALSE(sheet->IsOpen()) << "the pointer turned away from the sheet";

  // On its way the pointer may pause for a moment, but no longer.
  pointAt(screen->lineup->allDice[1]);
  ASSERT_TRUE(sheet->IsOpen());
  MoveMouse(ScreenPointOf(CellAt(3)));
  RunFrames(2);
  ASSERT_TRUE(sheet->IsOpen());
  RunSeconds(0.5f);
  EXPECT_FALSE(sheet->IsOpen()) << "the pointer stopped short of the sheet";
}

TEST_F(BoardScreen, TurningTheTypeCycleRedrawsTheGoalsWithoutLosingWhatTheyCountedOrMet) {
  const Challenge twice = Paying("Roll");
  const Challenge once = Paying("Roll");
  goals.Last()->id = once->goalId = "test-roll-once";
  goals.Last()->target = 1;
  Begin({{twice}, {once}, {}});
  TypeCycle::ResetCycle();
  ThrowWithMouse(0, 0);
  ASSERT_TRUE(Slot(1)->goalMet);

  screen->board->RotateTypeCycleForward();
  Settle();
  EXPECT_EQ(Slot(0)->card->conditionSection->CurrentCount(), 1);
  EXPECT_TRUE(Slot(1)->card->PeekCondition({}));
  ThrowWithMouse(1, 1);
  EXPECT_TRUE(Slot(0)->goalMet);
}

TEST_F(BoardScreen, AStatusShowsTheIconThatItsRowNames) {
  Begin({{}, {}, {}});
  // From its first turn on, this status shows a row of its own, whose icon is the same.
  const Ref<StatusEffect> status = StatusEffectFactory::CreateWithRow(StatusKey::kMatchingRoll);
  RunStatusList::Instance()->Add(status);
  status->OnTurnStarted();
  Settle();
  ASSERT_EQ(status->definition->key, StatusKey::kMatchingRollActive);
  const Ref<StatusSlot> slot = screen->statusPanel->statusList->grids[0]->entries[0]->Slot();
  ASSERT_TRUE(slot->GetGameObject()->ActiveSelf());
  EXPECT_EQ(slot->icon->sprite, AssetLibrary::Instance()->GetSprite19(StatusKey::kMatchingRoll));
}

// The pad's focus stays in the status grid when the last status goes, on the slot that showed it: a press there
// went to a grid that was no longer shown.
TEST_F(BoardScreen, APadPressOnAStatusThatHasGoneChangesNothing) {
  Begin({{Paying()}, {}, {}});
  const Ref<StatusEffect> status = StatusEffectFactory::CreateWithRow(StatusKey::kTrackedPlusOne);
  RunStatusList::Instance()->Add(status);
  Settle();
  const Ref<StatusEffectListPanel> list = screen->statusPanel->statusList;
  const Ref<StatusSlot> slot = list->grids[0]->entries[0]->Slot();
  // From the board up to the goals, and right to the statuses.
  for (const InputActionId id :
       {InputActionId::Up, InputActionId::Up, InputActionId::Up, InputActionId::Up, InputActionId::Right}) {
    PressGamepad(*GamepadButtonOf(id));
    Settle();
  }
  ASSERT_EQ(list->selection->GetCurrent(), Ref<ISelectableItem>(slot)) << "the pad is on the status";

  RunStatusList::Instance()->Remove(status);
  Settle();
  ASSERT_FALSE(list->GetGameObject()->ActiveSelf());
  PressGamepad(*GamepadButtonOf(InputActionId::Submit));
  Settle();
  EXPECT_FALSE(list->detailObject->ActiveSelf());
  EXPECT_FALSE(list->GetGameObject()->ActiveSelf());
}

TEST_F(BoardScreen, TheStatusGridFramesEachByItsKindPopsInTheNewAndShowsTheLast) {
  Begin({{}, {}, {}});
  const Ref<StatusEffectListPanel> list = screen->statusPanel->statusList;
  const Ref<StatusEffect> boon = StatusEffectFactory::CreateWithRow(StatusKey::kTrackedPlusOne);
  const Ref<StatusEffect> rule = StatusEffectFactory::CreateWithRow(StatusKey::kEncounterCoinRoll);
  RunStatusList::Instance()->Add(boon);
  RunStatusList::Instance()->Add(rule);
  rule->SetStacks(3);
  Settle();
  list->Refresh({rule->definition});
  const Ref<StatusGrid> grid = list->grids[0];
  const Ref<StatusSlot> first = grid->entries[0]->Slot();
  const Ref<StatusSlot> second = grid->entries[1]->Slot();
  const auto lit = [](Ref<StatusSlot> slot) {
    return slot->frames.Map([](Ref<Component> f) { return f->IsEnabled(); });
  };
  EXPECT_THAT(lit(first), testing::ElementsAre(true, false, false));
  EXPECT_THAT(lit(second), testing::ElementsAre(false, false, true));
  EXPECT_FALSE(grid->entries[2]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(first->badge->ActiveSelf()) << "one stack has no number";
  EXPECT_FALSE(second->badge->ActiveSelf()) << "the new one's number waits for its pop";
  EXPECT_EQ(list->detailLabel->text->GetText(), rule->Description()) << "the last one is shown";

  // Whatever the effect did to the badge, it stands at its size once the pop is over.
  second->badge->GetTransform()->SetLocalScale(Vec3(0.25f));
  RunSeconds(1);
  EXPECT_TRUE(second->badge->ActiveSelf());
  EXPECT_EQ(second->countLabel->GetText(), "3");
  EXPECT_EQ(second->badge->GetTransform()->LocalScale(), Vec3(1));
  EXPECT_EQ(second->popTarget->LocalScale(), Vec3(1));

  // A lesson holds back a press on another slot, but not the pad's submit.
  GameManager::Instance()->tutorialRestricted = true;
  first->OnSubmit();
  EXPECT_EQ(list->detailLabel->text->GetText(), rule->Description());
  first->Submit(true);
  EXPECT_EQ(list->detailLabel->text->GetText(), boon->Description());
  GameManager::Instance()->tutorialRestricted = false;
}

/// Whether the encounter draws its pay from a range, through its own statuses or through the effects it runs.
bool RollsItsPay(Ref<EncounterDefinition> encounter) {
  const bool listed = encounter->statusEffects.Any(
      [](Ref<StatusEffectDefinition> row) { return row && row->key == StatusKey::kEncounterCoinRoll; });
  return listed || encounter->effectEntries.Any([](Ref<EffectEntry> entry) {
    return entry && entry->code == EffectCode::AddConfiguredStatus &&
           GameUtils::GetTaggedValue<std::string>(entry->parameterText, EffectParam::kId) ==
               StatusKey::kEncounterCoinRoll;
  });
}

// The lucky dip listed its roll with no range, so the roll always came to nothing and took the fight's pay with it:
// the Prize panel promised 16, the rule said it paid "between 0 and 0" and a win paid only the cards' coins.
TEST_F(BoardScreen, AFightThatRollsItsPayPaysWhatItsPrizeAndItsRuleSay) {
  constexpr int kNodePay = 16;
  StartFight({{}, {}, {}});
  const Ref<EncounterController> encounter = EncounterController::Instance();
  const List<Ref<EncounterDefinition>> rolling = EncounterTable::definitions.Rows().Where(RollsItsPay);
  ASSERT_FALSE(rolling.IsEmpty());
  for (const Ref<EncounterDefinition> row : rolling) {
    SCOPED_TRACE(row->id);
    encounter->ClearStage();
    encounter->FinishEncounter(nullptr);
    RunSeconds(1);
    const auto record = New<EncounterRecord>();
    record->definition = row;
    record->origin = CommandType::FightNode;
    record->pendingCoins = kNodePay;
    encounter->SetPendingCoinsQuiet(kNodePay);
    encounter->SetRecordAndStart(record);
    Settle();

    const auto roll = RunStatusList::Instance()->FindByKey(StatusKey::kEncounterCoinRoll).As<EncounterCoinRollStatus>();
    ASSERT_TRUE(roll);
    EXPECT_GE(roll->minimum, 0);
    EXPECT_GT(roll->maximum, roll->minimum) << "a roll that cannot pay, or pays one sum";
    EXPECT_EQ(roll->Description(),
              fmt::format("This fight pays between {} and {} <icon=coin>.", roll->minimum, roll->maximum));
    const int promised = encounter->pendingCoins;
    EXPECT_GE(promised, roll->minimum);
    EXPECT_LE(promised, roll->maximum);
    EXPECT_EQ(screen->rewardPreview->panel->countLabel->text->GetText(), fmt::format("+{}", promised));

    const int before = Coins();
    encounter->ClaimNextReward(nullptr);
    RunSeconds(2);
    EXPECT_EQ(Coins() - before, promised);
  }
}

TEST_F(BoardScreen, OneMarkHasALookOfItsOwnAndSeveralAreListed) {
  Begin({{}, {}, {}});
  const Ref<UnlockGroupsPanel> marks = screen->lightColours->groupsPanel;
  const auto record = New<EncounterRecord>();
  record->definition = New<EncounterDefinition>();
  const List<Ref<UnlockGroup>> groups = UnlockTable::groups.Rows().Slice(0, 3);
  ASSERT_EQ(groups.Count(), 3);

  record->definition->unlockGroups = groups.Slice(0, 1);
  marks->Show(record);
  EXPECT_TRUE(marks->singleEntry->GetGameObject()->ActiveInHierarchy());
  EXPECT_FALSE(marks->multiGroupObject->ActiveSelf());

  record->definition->unlockGroups = groups;
  marks->Show(record);
  EXPECT_FALSE(marks->singleGroupObject->ActiveSelf());
  for (Ref<UnlockGroupEntry> entry : marks->entries) EXPECT_TRUE(entry->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(marks->entries.Last()->title->GetText(), groups.Last()->title);

  marks->Reset();
  EXPECT_FALSE(marks->IsShown()) << "it hides as a panel does, with its animation";
  marks->ShowEmpty();
  EXPECT_TRUE(marks->IsShown());
}

TEST_F(BoardScreen, AnAutomaticChallengeCountsThrowsAndCompletesByItself) {
  const Challenge counting = Paying("Roll");
  counting->altLayout = true;
  Begin({{}, {counting}, {}});
  const int coins = Coins();
  ThrowWithMouse(0, 0);
  EXPECT_EQ(Coins(), coins);
  ThrowWithMouse(1, 1);
  Settle();
  EXPECT_EQ(Coins(), coins + 2);
  EXPECT_FALSE(Slot(1)->active);
}

TEST_F(BoardScreen, LinkedChallengesCompleteOnlyTogether) {
  const Challenge left = Paying();
  const Challenge middle = Paying("Roll");
  left->completesTogether = middle->completesTogether = true;
  Begin({{left}, {middle}, {}});
  const int coins = Coins();
  LayEmberAndDew(0);
  Click(Slot(0));
  Settle();
  EXPECT_EQ(Coins(), coins);

  ThrowWithMouse(0, 6);
  ThrowWithMouse(1, 7);
  Click(Slot(0));
  Settle();
  EXPECT_EQ(Coins(), coins + 4);
}

TEST_F(BoardScreen, ARippleDiscardsOnlyTheNeighbourWithoutPayingIt) {
  const Challenge ripple = Paying();
  ripple->showsPanelA = true;
  Begin({{ripple}, {Paying("Roll")}, {Paying("Roll")}});
  const int coins = Coins();
  LayEmberAndDew(0);
  Click(Slot(0));
  Settle();
  EXPECT_EQ(Coins(), coins + 2);
  EXPECT_FALSE(Slot(1)->active);
  EXPECT_TRUE(Slot(2)->active);
}

TEST_F(BoardScreen, TheFacesToPickStayWithinThePointersReachInBothRows) {
  Begin({{Paying()}, {Paying()}, {Paying()}});
  GameManager::Instance()->chooseThrownFaces = true;
  for (const auto [die, cell] : {std::pair(0, 0), std::pair(1, 5)}) {
    Click(screen->lineup->allDice[die]);
    Settle();
    Click(CellAt(cell));
    RunSeconds(3);
    const List<Ref<FaceChoiceButton>>& faces = screen->lineup->allDice[die]->rollPanel->buttons;
    for (const Ref<FaceChoiceButton>& face : faces) EXPECT_TRUE(IsReachable(face)) << "on cell " << cell;
    Click(faces.First());
    Settle();
    EXPECT_FALSE(CellAt(cell)->IsEmpty());
  }
}

TEST_F(BoardScreen, TwoQuickPressesEndOneTurn) {
  Begin({{}, {}, {}});
  Click(screen->endTurnProp->warningAnimator);
  Click(screen->endTurnProp->warningAnimator);
  Settle();
  EXPECT_EQ(EncounterController::Instance()->turn, 2);
}

TEST_F(BoardScreen, AChangeOfModeShowsTheTurnItCameIn) {
  Begin({{}, {}, {}});
  const Ref<EncounterController> encounter = EncounterController::Instance();
  const Ref<TextLabel> shown = screen->endTurnProp->turnPanel->countLabel->text;
  screen->endTurnProp->SetCount(encounter->turn);
  const std::string turnText = shown->GetText();
  screen->endTurnProp->SetCount(encounter->turn + 5);
  encounter->SetMode(1);
  EXPECT_EQ(shown->GetText(), turnText);
}

TEST_F(BoardScreen, APotionIsKeptUntilItFindsATarget) {
  Begin({{}, {}, {}});
  const Ref<ConsumableInventory> potions = ConsumableInventory::Instance();
  potions->AddById("Nudge");
  potions->AddById("DewFlask");
  Settle();
  Click(screen->board->spriteObjects[0]);
  Settle();
  Click(CellAt(0));
  Settle();
  EXPECT_EQ(potions->Count(), 2);

  Click(screen->board->spriteObjects[1]);
  Settle();
  Click(CellAt(0));
  Settle();
  EXPECT_TRUE(CellAt(0)->HasItem(StatusKind::Dew));
  EXPECT_EQ(potions->HeldKeys(), List<std::string>{"Nudge"});
}

TEST_F(BoardScreen, ABoardObjectIsTakenUpStoodBesideADieAndSetOffByClicks) {
  Begin({{}, {}, {}});
  ThrowWithMouse(0, 1);
  const Ref<Die> thrown = CellAt(1)->OccupantDie();
  ConsumableInventory::Instance()->AddPoolEntryById("Boomerang");
  Settle();
  ASSERT_EQ(screen->board->reactiveObjects.Count(), 1);
  const Ref<ReactiveBoardObject> boomerang = screen->board->reactiveObjects[0];
  const Ref<BoardFootprintTile> tile = screen->board->FootprintTileOf(CellAt(1));
  EXPECT_FALSE(tile->GetGameObject()->ActiveSelf());

  Click(boomerang);
  Settle();
  EXPECT_TRUE(tile->GetGameObject()->ActiveSelf()) << "the free spots show while it is in hand";
  Click(CellAt(1));
  Settle();
  EXPECT_TRUE(boomerang->placed);
  EXPECT_TRUE(tile->occupied);
  EXPECT_FALSE(screen->HasSelectedObject());
  EXPECT_FALSE(tile->GetGameObject()->ActiveSelf());
  EXPECT_LT(Distance(boomerang->GetTransform()->Position(), tile->GetTransform()->Position()), 0.05f);

  Click(boomerang);
  Settle();
  EXPECT_TRUE(CellAt(1)->IsEmpty());
  EXPECT_FALSE(thrown->cell);
  EXPECT_TRUE(boomerang->shown);
}

TEST_F(BoardScreen, AReleaseOnATakenSpotKeepsTheObjectInHand) {
  Begin({{}, {}, {}});
  ConsumableInventory::Instance()->AddPoolEntryById("Top");
  ConsumableInventory::Instance()->AddPoolEntryById("Bellows");
  Settle();
  const Ref<ReactiveBoardObject> first = screen->board->reactiveObjects[0];
  const Ref<ReactiveBoardObject> second = screen->board->reactiveObjects[1];
  Click(first);
  Settle();
  Click(CellAt(2));
  Settle();
  Click(second);
  Settle();
  const Ref<BoardFootprintTile> taken = screen->board->FootprintTileOf(CellAt(2));
  EXPECT_FALSE(taken->GetGameObject()->ActiveSelf());
  Click(CellAt(2));
  Settle();
  EXPECT_TRUE(screen->HasSelectedObject());
  EXPECT_FALSE(second->placed);
  Click(CellAt(3));
  Settle();
  EXPECT_TRUE(second->placed);
  EXPECT_EQ(second->cells, List<Ref<Cell>>{CellAt(3)});
}

TEST_F(BoardScreen, FocusingTheSceneKeepsTheFocusAtAPlaceWithoutOneAndDropsItWhenTheSceneHasNoProps) {
  Begin({{}, {}, {}});
  const Ref<RunManager> run = RunManager::Instance();
  run->placeSceneActive = true;
  run->destination = New<PlaceDefinition>();
  const auto focusScene = [&](AssetKind kind) {
    run->destination->key = EnumName(kind);
    PressGamepad(*GamepadButtonOf(InputActionId::FocusScene));
    Settle();
  };
  PressGamepad(*GamepadButtonOf(InputActionId::FocusLineup));
  Settle();
  const Ref<SelectionGroup> lineupFocus = screen->focusGroup;
  ASSERT_TRUE(lineupFocus);

  focusScene(AssetKind::Battle);
  EXPECT_EQ(screen->focusGroup, lineupFocus);
  focusScene(AssetKind::SceneC);
  EXPECT_FALSE(screen->focusGroup);
}

TEST_F(BoardScreen, AChoiceShownAmongTheRewardsOpensTheCodexAtThatChoice) {
  Begin({{}, {}, {}});
  const Ref<PlaceDefinition> well = PlaceTable::places.At("the-deep-well");
  ASSERT_TRUE(well);
  // No choice has been made yet, so the book lists both.
  screen->codex->ShowPageFor(well, AssetKind::SceneA);
  // The only entry, and so the first, is the place's second choice.
  const Ref<SubjectCarousel> carousel = screen->rewardPreview->panel->carousel;
  carousel->ShowEntries({CodexTable::Get(well, EnumName(CodexCategory::SecondChoice))});
  carousel->Confirm();
  ASSERT_TRUE(screen->codex->IsOpen());
  EXPECT_EQ(screen->codex->codexPanel->CurrentEntry()->Category(), CodexCategory::SecondChoice);
}

/// A card that wins the second of the offered dice when claimed.
Challenge WinningTheSecondOffer(Challenge card) {
  card->effects.Add(New<EffectEntry>());
  card->effects.Last()->code = EffectCode::ChooseDieOffer;
  card->effects.Last()->parameterText = "offerNumber:2";
  card->effects.Last()->offerNumber = 2;
  return card;
}

/// Two dice offered as the fight's prize, shown on the first of them, as a fight for a new die opens.
List<Ref<Die>> OfferTwoDice(Ref<BoardPointerController> screen) {
  const auto dice = DiceInventory::Instance();
  const List<Ref<Die>> offered = {dice->CreateDie(DieCatalogue::GetByName("DieKind008")),
                                  dice->CreateDie(DieCatalogue::GetByName("DieKind009"))};
  const auto record = New<EncounterRecord>();
  record->offers = offered;
  EncounterController::Instance()->SetOffers(offered);
  screen->rewardPreview->Show(record);
  return offered;
}

TEST_F(BoardScreen, ClaimingACardThatWinsAnOfferedDieShowsThatDieInThePrize) {
  Begin({{WinningTheSecondOffer(Paying())}, {}, {}});
  const List<Ref<Die>> offered = OfferTwoDice(screen);
  const Ref<SubjectCarousel> carousel = screen->rewardPreview->panel->carousel;
  ASSERT_EQ(carousel->CurrentDie(), offered[0]);

  LayEmberAndDew(0);
  Click(Slot(0));
  Settle();
  EXPECT_EQ(carousel->CurrentDie(), offered[1]);
  EXPECT_EQ(carousel->nameText->GetText(), offered[1]->definition->title);
}

// Met, a card that impresses a die gives way to the card that invites it, and the prize names that die from then on.
TEST_F(BoardScreen, TheCardThatAClaimBringsUpShowsTheDieThatItWinsInThePrize) {
  const Challenge invitation = WinningTheSecondOffer(Paying("Roll"));
  Begin({{Paying(), invitation}, {}, {}});
  const List<Ref<Die>> offered = OfferTwoDice(screen);
  const Ref<SubjectCarousel> carousel = screen->rewardPreview->panel->carousel;

  LayEmberAndDew(0);
  Click(Slot(0));
  Settle();
  ASSERT_EQ(Slot(0)->Current(), invitation);
  EXPECT_EQ(carousel->CurrentDie(), offered[1]);
}

// A group that is not met as a whole shows each member's part: which way to lean, or that it is not yet met.
TEST_F(BoardScreen, AGroupNotMetAsAWholeCuesEachMember) {
  Begin({{}, {}, {}});
  const auto Cues = [this](int slot) {
    std::string cues;
    for (std::string_view trigger : EntryEventView::kCueTriggers) {
      if (Slot(slot)->animator->GetBool(trigger)) cues += cues.empty() ? trigger : "+" + std::string(trigger);
    }
    return cues.empty() ? std::string("-") : cues;
  };
  const struct {
    List<bool> met;
    const char* cues;  ///< For each member in group order.
  } cases[] = {
      {{false, false}, "NotYet NotYet"},
      {{true, false}, "- LeanLeft"},
      {{false, true}, "LeanLeft LeanRight"},
      {{false, false, false}, "LeanLeft+NotYet NotYet LeanRight+NotYet"},
      {{false, false, true}, "LeanLeft NotYet LeanRight"},
      {{true, false, false}, "- LeanRight NotYet"},
      {{true, false, true}, "- LeanLeft LeanRight"},
      {{false, true, true}, "LeanLeft LeanRight -"},
      {{true, true, false}, "- - LeanLeft"},
      {{false, true, false}, "LeanLeft LeanRight LeanLeft"},
  };
  for (const auto& each : cases) {
    List<Ref<EntryEventView>> members;
    for (int i = 0; i < each.met.Count(); ++i) members.Add(Slot(i));
    List<std::string> shown;
    for (int i = 0; i < members.Count(); ++i) {
      members[i]->goalMet = each.met[i];
      members[i]->SetGroup(members, i, false);
      for (std::string_view trigger : EntryEventView::kCueTriggers) members[i]->animator->ResetTrigger(trigger);
    }
    EXPECT_FALSE(Slot(0)->CheckGroupMet());
    for (int i = 0; i < members.Count(); ++i) shown.Add(Cues(i));
    EXPECT_EQ(Join(shown, " "), each.cues)
        << testing::PrintToString(std::vector<bool>(each.met.begin(), each.met.end()));
  }
}

// The star of a Spark looks like no colour that a die drops, and pointing at it is the only way to learn what it is;
// the common items are taught by the guided run.
TEST_F(BoardScreen, PointingAtAStarOnTheBoardTellsWhatASparkIs) {
  Begin({{}, {}, {}});
  const Ref<CellItem> star = CellAt(2)->AddItem(StatusKind::Spark);
  const Ref<CellItem> ember = CellAt(3)->AddItem(StatusKind::Ember);
  RunSeconds(1);
  const Ref<AttachedRulePanel> panel = screen->statusPanel->itemPanel;
  Hover(star->view);
  RunFrame();
  ASSERT_TRUE(panel->GetGameObject()->ActiveInHierarchy()) << "the star explains itself";
  EXPECT_EQ(panel->title->GetText(), KeywordTable::Get("Spark")->name);
  EXPECT_FALSE(panel->description->text->GetText().empty());
  Hover(ember->view);
  RunFrame();
  EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
}

TEST_F(BoardScreen, PointingAtACellWithAnOverlayTellsWhatItIs) {
  Begin({{}, {}, {}});
  CellAt(2)->SetOverlay(CellOverlayFactory::Create(CellEffectTable::Get(OverlayKey::kSpring)));
  const Ref<CellOverlay> overlay = CellAt(2)->overlay;
  const Ref<CellOverlayInfoPanel> panel = screen->statusPanel->overlayPanel;
  Hover(CellAt(2));
  RunFrame();
  ASSERT_TRUE(panel->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(panel->titleLabel->GetText(), overlay->definition->title);
  EXPECT_FALSE(panel->descriptionLabel->text->GetText().empty());
  EXPECT_TRUE(panel->icon->sprite);

  // Without an overlay the panel keeps what it showed.
  panel->Show(nullptr);
  EXPECT_EQ(panel->titleLabel->GetText(), overlay->definition->title);
  Hover(CellAt(3));
  RunFrame();
  EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
}

// "Every throw also drops an ● on its cell", and a cell that puts "a ⊗" on a die: the notes on these symbols come to
// the pointer on a status's words and to the key that shows the details, and with a cell's effect as it shows, since
// that is only while the pointer or the pad's focus is on the cell.
TEST_F(BoardScreen, AStatusesAndACellEffectsWordsExplainTheirSymbols) {
  Begin({{}, {}, {}});
  RunStatusList::Instance()->Add(StatusEffectFactory::CreateWithRow(StatusKey::kRollEffect));
  CellAt(2)->SetOverlay(CellOverlayFactory::Create(CellEffectTable::Get(OverlayKey::kSnare)));
  Settle();
  const Ref<KeywordLabel> statusWords = screen->statusPanel->statusList->detailLabel;
  const Ref<KeywordLabel> cellWords = screen->statusPanel->overlayPanel->descriptionLabel;
  const auto noteOn = [&](std::string_view key) {
    const Ref<KeywordDefinition> row = KeywordTable::Get(key);
    return screen->statusPanel->GetComponentsInChildren<KeywordTooltipBox>().Find(
        [&](const Ref<KeywordTooltipBox>& box) {
          return box->GetGameObject()->ActiveInHierarchy() && box->title->GetText() == row->name;
        });
  };
  const auto area = [](Ref<Component> part) { return part->GetTransform().As<RectTransform>()->BoundsIn(nullptr); };
  const auto pointAt = [](SceneTarget target) { return [target](bool on) { on ? Hover(target) : MoveMouse({1, 1}); }; };
  const struct {
    const char* how;
    std::function<void(bool)> hold;
    std::string_view keyword;
    Ref<KeywordLabel> words;
    /// What the pointer was on has moved with the screen's size.
    bool pointsAgain = false;
  } cases[] = {
      {"the pointer on a status's words", pointAt(statusWords), "Item", statusWords, true},
      {"Shift", [](bool down) { Input::FeedKey(Key::LeftShift, down); }, "Item", statusWords},
      {"the pad's trigger",
       [](bool down) {
         if (Input::GamepadCount() == 0) Input::FeedGamepadConnected(true);
         Input::FeedGamepadButton(GamepadButton::LeftTrigger, down);
       },
       "Item", statusWords},
      {"the pointer on a cell with an effect", pointAt(CellAt(2)), "SealedFace", cellWords, true},
  };
  for (const auto& each : cases) {
    EXPECT_FALSE(noteOn(each.keyword)) << each.how;
    each.hold(true);
    RunFrames(2);
    ASSERT_TRUE(noteOn(each.keyword)) << each.how;
    for (const Vec2& size : kScreenSizes) {
      Screen::ReportSize(size.x, size.y);
      RunFrames(2);
      if (each.pointsAgain) each.hold(true);
      RunFrames(2);
      // Wholly on the screen, and beside the words rather than over them.
      const Ref<KeywordTooltipBox> note = noteOn(each.keyword);
      ASSERT_TRUE(note) << each.how << " at " << size.x;
      const Rect tip = area(note);
      const Rect onScreen = area(each.words->GetTransform()->Root()->GetComponent<RectTransform>());
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(tip.Min(), onScreen.Min())) &&
                  glm::all(glm::lessThanEqual(tip.Max(), onScreen.Max())))
          << each.how << " at " << size.x;
      EXPECT_FALSE(tip.Overlaps(area(each.words))) << each.how << " at " << size.x;
    }
    each.hold(false);
    RunFrames(2);
    EXPECT_FALSE(noteOn(each.keyword)) << each.how << ", let go";
  }
}

// The keep's old boulder stood at the board's right edge, half under the place's card and over the pocket's potions.
TEST_F(BoardScreen, TheKeepsWardenWatchesFromBesideThePocketClearOfItsPotionsAndTheCardsAtEitherSize) {
  Begin({{}, {}, {}});
  const Ref<ConsumableInventory> potions = ConsumableInventory::Instance();
  for (const std::string_view potion : {"Nudge", "DewFlask", "MossFlask"}) potions->AddById(potion);
  InstantiateAtAnchor(battle_keys::kCharacterPrefab, battle_keys::kCharacterAnchor);
  const Ref<MapNodeInfoPanel> card = FindObjectOfType<MapNodeInfoPanel>();
  ASSERT_TRUE(card);
  card->ShowEncounter(EncounterController::Instance()->currentRecord);
  Settle();
  ASSERT_TRUE(card->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(Join(FaultsAtBothSizes(&ScreenLayoutFaults), "; "), "");
}

}  // namespace

}  // namespace pebblor
