/*
 * Drives the run's book through a loaded run scene and checks which sections it lists, which entry
 * it selects, how it answers input and whether its words fit. Each test calls Begin first, which
 * loads the scene and stores the launcher in the fixture. ShowBook then writes the state of the
 * run and the save before it asks the launcher for a page, because the listed sections follow from
 * that state. Listed and ScaleOf read the outcome back from the panel's entries, while Send hands
 * input straight to the launcher. Tests of the track and of the foe's page raise the scene-setup
 * event or attach a page themselves.
 */
#include <string>

#include "engine/core/enum_names.h"

#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/encounters/encounter_twist_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/encounter/battle_scene_controller.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/presentation/props/run_event_animator.h"
#include "runlogic/run/encounter_row_picker.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/location_counters.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/codex/codex_launcher.h"
#include "runlogic/ui/screens/codex/codex_pages.h"
#include "runlogic/ui/screens/codex/codex_panel.h"
#include "runlogic/ui/screens/codex/twist_icon_bar.h"
#include "runlogic/ui/screens/path_track/path_track.h"
#include "runlogic/ui/screens/pause/pause_menu.h"
#include "support/engine_test.h"
#include "support/lesson_layout.h"
#include "support/run_fixture.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

using Id = InputActionId;
using testing::ElementsAre;
using enum CodexCategory;

// The launcher is held in a static member so that the static Send can reach it. A static outlives
// each fixture object, so TearDown clears it and no test starts with the launcher of an earlier
// scene.
class Codex : public testing::Test {
 protected:
  void TearDown() override { codex = nullptr; }

  void Begin() {
    ASSERT_NO_FATAL_FAILURE(LoadRunScene(RunMode::None));
    // The scene runs for a second before its objects are looked up below.
    RunSeconds(1);
    GameManager::Instance()->dialoguesDisabled = true;
    RunManager::Instance()->PrepareMaplessRun(7);
    codex = FindObjectOfType<HudNavigator>()->codexLauncher;
    // The handler ignores its argument and counts each notification, so a repeated Open that
    // changes nothing must leave the count alone.
    codex->openChanged.Add(Unowned([this](bool) { ++openChanges; }));
  }

  /// The book of a destination as the run stands, at that destination or on the way there.
  void ShowBook(std::string_view place, AssetKind kind, int choice, bool reached, int counter = 0) {
    RunManager::Instance()->placeSceneActive = reached;
    // The choice goes into both variables, so one case table serves battle places and the other
    // kinds alike. In the tables 0 leaves both options listed, 1 keeps the first, 2 keeps the
    // second and 3 keeps neither.
    RunManager::Instance()->SetVariable(codex_keys::kChoiceVariable, std::to_string(choice));
    RunManager::Instance()->SetVariable(codex_keys::kBattleChoiceVariable, std::to_string(choice));
    // The counter is written on every call, with 0 as the default, so a count from an earlier call
    // for the same place does not carry over. It has to be in the save before the page is shown,
    // since a count of 1 puts the twists first.
    GameManager::Instance()->currentSave->locationCounters->counts.Set(std::string(place), counter);
    codex->ShowPageFor(PlaceTable::places.At(place), kind);
  }

  // Entries that don't apply stay in the panel's list as inactive objects, so only the active ones
  // count. The panel's order is kept, which lets the tests compare order as well as content.
  List<CodexCategory> Listed() const {
    List<CodexCategory> shown;
    for (const auto& entry : codex->codexPanel->entries) {
      if (entry->GetGameObject()->ActiveSelf()) shown.Add(entry->Category());
    }
    return shown;
  }

  // The category must be listed at the moment of the call, because the entry found is used at
  // once. Only the x scale is read.
  float ScaleOf(CodexCategory category) const {
    return codex->codexPanel->entries
        .Find([&](Ref<CodexEntryButton> entry) {
          return entry->GetGameObject()->ActiveSelf() && entry->Category() == category;
        })
        ->GetTransform()
        ->LocalScale()
        .x;
  }

  // Returns the launcher's own answer: true when it keeps the input, false when it lets the input
  // pass.
  static bool Send(Id id, bool pressed = true) { return codex->OnInput(id, {}, pressed, 0); }

  static inline Ref<CodexLauncher> codex;
  int openChanges = 0;
};

// One state of the run and the sections expected from it. Tests that only walk through several
// books leave the expected list empty and don't compare it.
struct BookCase {
  std::string_view place;
  AssetKind kind;
  int choice;
  bool reached;
  List<CodexCategory> listed;
};

TEST_F(Codex, ListsTheSectionsThatTheRunHasOpened) {
  Begin();
  // The third case shows both rules at once: choice 2 drops FirstChoice, and having reached the
  // place adds Foe and Path at the end.
  const List<BookCase> cases = {
      {"the-deep-well", AssetKind::SceneA, 0, false, {Place, Goal, Choice, FirstChoice, SecondChoice, Briefing}},
      {"the-deep-well", AssetKind::SceneA, 1, false, {Place, Goal, Choice, FirstChoice, Briefing}},
      {"the-deep-well", AssetKind::SceneA, 2, true, {Place, Goal, Choice, SecondChoice, Briefing, Foe, Path}},
      {"the-deep-well", AssetKind::SceneA, 3, false, {Place, Goal, Choice, Briefing}},
      // At the keep itself the two options are no longer listed.
      {"the-old-keep", AssetKind::Battle, 0, true, {Place, Goal, Choice, Briefing, Foe, Path}},
      {"hearthstone", AssetKind::SceneC, 0, false, {Place, Briefing}},
  };
  for (const BookCase& book : cases) {
    ShowBook(book.place, book.kind, book.choice, book.reached);
    EXPECT_EQ(Listed(), book.listed) << book.place << " " << book.choice;
  }
  // The loop ended on the hearthstone, which lists neither option nor goal, so the well is shown
  // again before ScaleOf looks for them.
  ShowBook("the-deep-well", AssetKind::SceneA, 0, false);
  EXPECT_FLOAT_EQ(ScaleOf(FirstChoice), CodexEntryButton::kSmallScale);
  EXPECT_FLOAT_EQ(ScaleOf(Goal), 1);
  EXPECT_EQ(codex->codexPanel->CurrentEntry()->Category(), Place);
}

// An entry's words are set in the list's own size at every destination, and wrap rather than shrink where they are
// long: a goal with its subtitle, or a token's glimmer, is wider than its entry.
TEST_F(Codex, EveryEntryOfEveryBookIsSetInTheListsOwnSize) {
  Begin();
  const List<BookCase> books = {{"the-old-keep", AssetKind::Battle, 0, true, {}},
                                {"the-deep-well", AssetKind::SceneA, 0, false, {}},
                                {"the-deep-well", AssetKind::SceneA, 2, true, {}},
                                {"the-orrery", AssetKind::SceneB, 0, true, {}},
                                {"hearthstone", AssetKind::SceneC, 0, true, {}}};
  for (const BookCase& book : books) {
    ShowBook(book.place, book.kind, book.choice, book.reached);
    codex->Open();
    RunFrames(2);
    EXPECT_THAT(FaultsAtBothSizes(ScreenLayoutFaults), testing::IsEmpty()) << book.place << " " << book.choice;
    // Each book is closed again, so the next one is also measured after a fresh opening.
    Send(Id::Cancel);
    RunFrames(2);
  }
}

// The open book beside the pause button answers only at a place's stops; elsewhere it would be a button that does
// nothing, and the scroll beside the twists opens the book.
TEST_F(Codex, EachBookButtonThatShowsOpensTheBookAtAClick) {
  Begin();
  const Ref<UiButton> placeBook = FindObjectOfType<HudNavigator>()->runEventAnimator->rightButton;
  const Ref<GameObject> scroll = codex->button->firstVisual;
  // Three clicks happen in all: the scroll away from a place, then the scroll and the place's own
  // button at one.
  for (const bool atAPlace : {false, true}) {
    RunManager::Instance()->placeSceneActive = atAPlace;
    RunFrames(2);
    EXPECT_EQ(placeBook->GetGameObject()->ActiveInHierarchy(), atAPlace)
        << (atAPlace ? "at" : "away from") << " a place";
    ASSERT_TRUE(scroll->ActiveInHierarchy());
    for (const Ref<GameObject>& button : {scroll, placeBook->GetGameObject()}) {
      if (!button->ActiveInHierarchy()) continue;
      Click(button);
      RunFrames(3);
      EXPECT_TRUE(codex->IsOpen()) << button->name << (atAPlace ? " at" : " away from") << " a place";
      // The book must be shut before the next click, or IsOpen would be true whether or not that
      // button worked.
      codex->Close();
      RunSeconds(1);
      ASSERT_FALSE(codex->IsOpen());
    }
  }
}

TEST_F(Codex, AnUnlockedTwistOpensTheListAndIsChosenFirst) {
  Begin();
  ShowBook("the-orrery", AssetKind::SceneB, 0, false, /*counter=*/1);
  EXPECT_EQ(Listed().First(), Twists);
  EXPECT_EQ(codex->codexPanel->CurrentEntry()->Category(), Twists);

  // The hearth's short list has no line for the twists, yet its book opens on them too.
  ShowBook("hearthstone", AssetKind::SceneC, 0, false, /*counter=*/1);
  EXPECT_EQ(Listed(), (List<CodexCategory>{Place, Briefing}));
  // With no entry for the twists in this list, the selection is checked through the pages
  // themselves: the twist page is active and the article page is not.
  EXPECT_TRUE(codex->codexPanel->twistPage->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(codex->codexPanel->articlePage->GetGameObject()->ActiveSelf());
}

TEST_F(Codex, TheArrowsStopAtBothEnds) {
  Begin();
  ShowBook("the-deep-well", AssetKind::SceneA, 0, false);
  codex->codexPanel->ShowPrevious();
  EXPECT_EQ(codex->codexPanel->CurrentEntry()->Index(), 0);
  // Six entries are listed here, so five steps reach the last one and the other four must leave
  // the selection where it is.
  for (int i = 0; i < 9; ++i) codex->codexPanel->ShowNext();
  EXPECT_EQ(codex->codexPanel->CurrentEntry()->Category(), Briefing);
  EXPECT_EQ(codex->codexPanel->CurrentEntry()->Index(), codex->codexPanel->LastIndex());
}

TEST_F(Codex, TheLinesTakeTheirPaletteColoursWholeAsTheChoiceMoves) {
  Begin();
  ShowBook("the-deep-well", AssetKind::SceneA, 0, false);
  const Ref<CodexPanel> panel = codex->codexPanel;
  // Taken before the move, because CurrentEntry answers with the next line after ShowNext.
  const Ref<CodexEntryButton> first = panel->CurrentEntry();
  // Half-transparent colours are planted on every line first. A change that set only red, green
  // and blue and kept the old alpha would then fail the comparisons below.
  for (const auto& entry : panel->entries) {
    entry->frame->color = entry->frame->color.WithAlpha(0.5f);
    entry->label->color = entry->label->color.WithAlpha(0.5f);
  }
  panel->ShowNext();
  const Ref<ColorPalette> palette = GameUtils::GetColorPalette();
  EXPECT_EQ(first->frame->color, palette->codexEntryFrameColor);
  EXPECT_EQ(first->label->color, palette->codexEntryLabelColor);
  EXPECT_EQ(panel->CurrentEntry()->frame->color, palette->codexEntryFrameSelectedColor);
  EXPECT_EQ(panel->CurrentEntry()->label->color, palette->codexEntryLabelSelectedColor);
}

TEST_F(Codex, APendingSectionOpensOnceAndTheTakenOptionIsMarked) {
  Begin();
  ShowBook("the-deep-well", AssetKind::SceneA, 0, false);
  // ShowBook has already written 0, and writing it again must leave nothing pending.
  RunManager::Instance()->SetVariable(codex_keys::kChoiceVariable, "0");
  EXPECT_EQ(codex->PendingCategory(), None);
  RunManager::Instance()->SetVariable(codex_keys::kChoiceVariable, "2");
  EXPECT_EQ(codex->PendingCategory(), SecondChoice);
  // The marker belongs to the option that was not taken: with choice 2 the first card carries it.
  // The cards follow the variable without another ShowBook.
  EXPECT_TRUE(codex->codexPanel->choicePage->firstCard->unavailableMarker->ActiveSelf());
  EXPECT_FALSE(codex->codexPanel->choicePage->secondCard->unavailableMarker->ActiveSelf());

  // The first Open uses up the pending section, and the second finds the book open and must not
  // notify again.
  codex->Open();
  codex->Open();
  EXPECT_EQ(openChanges, 1);
  EXPECT_EQ(codex->codexPanel->CurrentEntry()->Category(), SecondChoice);
  EXPECT_EQ(codex->PendingCategory(), None);
  Send(Id::Cancel);
  EXPECT_FALSE(codex->IsOpen());
  // With nothing pending any more, reopening keeps the section selected last instead of jumping
  // back to SecondChoice.
  codex->codexPanel->SelectCategory(Goal);
  codex->Open();
  EXPECT_EQ(codex->codexPanel->CurrentEntry()->Category(), Goal);
}

TEST_F(Codex, NewsOfAnOptionBeforeAnyPlaceWaitsForTheBook) {
  Begin();
  // No place has been shown yet, so the list is empty, but the launcher still remembers the
  // section. It must survive the later ShowBook and be selected on Open.
  RunManager::Instance()->SetVariable(codex_keys::kChoiceVariable, "1");
  EXPECT_EQ(codex->PendingCategory(), FirstChoice);
  EXPECT_TRUE(Listed().IsEmpty());
  ShowBook("the-deep-well", AssetKind::SceneA, 1, false);
  codex->Open();
  EXPECT_EQ(codex->codexPanel->CurrentEntry()->Category(), FirstChoice);
}

TEST_F(Codex, TheOpenTrackKeepsEveryInputButPauseUntilAStopIsChosen) {
  Begin();
  int stops = 0;
  codex->SetStopHandler(Unowned([&](Ref<PathStopButton>) { ++stops; }));
  codex->OpenTrackView();
  EXPECT_TRUE(codex->IsLocked());
  // True together with a book that stays open means that Cancel is swallowed, not acted on. Back
  // and Pause are answered with false and pass through.
  EXPECT_TRUE(Send(Id::Cancel));
  EXPECT_TRUE(codex->IsOpen());
  EXPECT_FALSE(Send(Id::Back));
  EXPECT_FALSE(Send(Id::Pause));
  EXPECT_TRUE(Send(Id::Down));
  // The handler here only counts, so no real stop is needed. Choosing one calls the handler,
  // closes the book and releases the lock.
  codex->OnStopChosen(nullptr);
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(codex->IsOpen());
  EXPECT_FALSE(codex->IsLocked());
}

TEST_F(Codex, EnteringAPlaceBuildsItsTrackWhichOnlyAChosenStopCloses) {
  Begin();
  const Ref<PlaceDefinition> place = PlaceTable::Get(EnumName(AssetKind::Battle));
  // The destination is set before the event is raised, since raising it is what builds the track
  // for the place.
  RunManager::Instance()->destination = place;
  ShowBook(place->id, AssetKind::Battle, 0, /*reached=*/true);
  RunManager::Instance()->sceneSetupStarting.Raise(AssetKind::Battle, false);
  RunFrames(2);
  const Ref<PathTrack> track = codex->pathTrack;
  ASSERT_TRUE(track);
  EXPECT_EQ(BattleSceneController::Instance()->pathTrack, track);

  track->Open();
  RunSeconds(1);
  ASSERT_TRUE(codex->IsOpen());
  EXPECT_TRUE(Send(Id::Cancel));
  EXPECT_TRUE(codex->IsOpen());
  Click(track->FindStop(1));
  // The marker needs its travel time to reach the stop, and the extra half second leaves room for
  // the book to close after it.
  RunSeconds(PathMarker::kTravelSeconds + 0.5f);
  EXPECT_FALSE(codex->IsOpen());
  EXPECT_FALSE(codex->IsLocked());
  EXPECT_EQ(track->CurrentStop(), track->FindStop(1));
}

// The track takes every input but pause while it waits for a stop; Escape paused the game there, but a click on the
// bar's pause button went to the track and was lost.
TEST_F(Codex, ThePauseButtonOpensThePauseMenuOverTheOpenTrack) {
  Begin();
  const Ref<PlaceDefinition> place = PlaceTable::Get(EnumName(AssetKind::Battle));
  RunManager::Instance()->destination = place;
  ShowBook(place->id, AssetKind::Battle, 0, /*reached=*/true);
  RunManager::Instance()->sceneSetupStarting.Raise(AssetKind::Battle, false);
  RunFrames(2);
  const Ref<PathTrack> track = codex->pathTrack;
  ASSERT_TRUE(track);
  track->Open();
  RunSeconds(1);
  ASSERT_TRUE(codex->IsOpen());
  const auto pause = FindObjectOfType<PauseMenu>();
  ASSERT_TRUE(pause);
  // The same animator holds both bar buttons: the left one pauses, the right one opens the place's
  // book.
  const Ref<UiButton> button = FindObjectOfType<HudNavigator>()->runEventAnimator->leftButton;
  Click(button);
  RunFrames(2);
  EXPECT_TRUE(pause->root->ActiveSelf()) << "the click on the pause button went unanswered";
  EXPECT_TRUE(codex->IsOpen()) << "the track went away under the pause menu";
}

TEST_F(Codex, EachPlaceEnteredLeavesTheBookOneFoesPage) {
  Begin();
  const Ref<Transform> anchor = codex->codexPanel->extraPageAnchor;
  // The same kind is entered twice on purpose. The second page has to replace the first, so the
  // anchor holds one child after each round, and that child is the page the panel refers to.
  for (AssetKind kind : {AssetKind::Battle, AssetKind::Battle}) {
    RunManager::Instance()->sceneSetupStarting.Raise(kind, false);
    RunFrames(2);
    ASSERT_EQ(anchor->ChildCount(), 1) << EnumName(kind);
    EXPECT_EQ(anchor->GetChild(0), codex->codexPanel->extraPage->GetTransform());
  }
}

TEST_F(Codex, ForcingTheTrackShutLetsTheBookCloseAgain) {
  Begin();
  codex->OpenTrackView();
  // Opening the track locks the book, and a locked book swallows Cancel. ForceClose must therefore
  // drop the lock too, or the Cancel below would leave the book open.
  codex->ForceClose();
  codex->Open();
  Send(Id::Cancel);
  EXPECT_FALSE(codex->IsOpen());
}

TEST_F(Codex, TheFoesPagesShowTheirPartsInTheirOwnOrder) {
  Begin();
  const Ref<PlaceDefinition> well = PlaceTable::places.At("the-deep-well");
  // The page is created outside the book and filled directly, so its labels are checked without
  // any selection or launcher state.
  const auto quad =
      Instantiate<CodexExtraPageQuad>(AssetLibrary::Instance()->GetPrefabByKindAndNumber(AssetKind::SceneA, 0));
  quad->Fill(well, Foe, 0, 1);
  EXPECT_EQ(quad->firstLabel->GetText(), "Keep the store above the quota until the glimmer fades.");
  EXPECT_EQ(quad->secondLabel->GetText(), "Something at the bottom of the well glitters back at every light.");
  EXPECT_EQ(quad->fourthLabel->GetText(), "Your party's dice climb out changed: they return as the well's own kind.");
}

// A foe's page was given no size as the book took it in, so its words ran on one line each out of the page.
TEST_F(Codex, EveryFoesPageKeepsItsWordsWithinThePage) {
  Begin();
  // Every case has its place reached, because the Foe section is listed only then.
  const List<BookCase> books = {{"the-old-keep", AssetKind::Battle, 0, true, {}},
                                {"the-deep-well", AssetKind::SceneA, 2, true, {}},
                                {"the-orrery", AssetKind::SceneB, 0, true, {}}};
  for (const BookCase& book : books) {
    // The page that the book takes in as the party enters the place.
    const Ref<CodexPanel> panel = codex->codexPanel;
    const Ref<Prefab> prefab = AssetLibrary::Instance()->GetPrefabByKindAndNumber(book.kind, 0);
    panel->AttachExtraPage(Instantiate<CodexExtraPage>(prefab, panel->extraPageAnchor));
    ShowBook(book.place, book.kind, book.choice, book.reached);
    codex->Open();
    // ShowBook leaves another section selected, so the foe's page has to be chosen before it is
    // visible and can be measured.
    panel->SelectCategory(Foe);
    RunFrames(2);
    ASSERT_TRUE(panel->extraPage->GetGameObject()->ActiveInHierarchy()) << book.place;
    EXPECT_THAT(FaultsAtBothSizes(WordsOutOfTheirCardFaults), testing::IsEmpty()) << book.place;
    Send(Id::Cancel);
    // This page was attached by hand, so it is removed by hand before the next book attaches its
    // own under the same anchor.
    Destroy(panel->extraPage->GetGameObject());
    RunFrames(2);
  }
}

TEST_F(Codex, TheTwistsShowWhichAreOpenAndWhichAreInForceOnlyDuringAFight) {
  Begin();
  const List<Ref<EncounterTwist>> twists = EncounterTwistTable::ListForKind(AssetKind::SceneA);
  // The first three twists are indexed below, so a shorter table has to stop the test here.
  ASSERT_GE(twists.Count(), 3);
  const Ref<EncounterRowPicker> picker = EncounterRowPicker::Instance();
  // The three lists are nested to give each row its own state: twist 0 is open but not in force,
  // twist 1 is open and in force, twist 2 is locked.
  picker->placeRows = {twists[0], twists[1], twists[2]};
  picker->unlockedRows = {twists[0], twists[1]};
  picker->activeRows = {twists[1]};
  const Ref<CodexTwistPage> page = codex->codexPanel->twistPage;
  // Reads the rows afresh on each call, so the same lambda serves before and during the fight.
  const auto colours = [&] {
    return page->rows.Slice(0, 3).Map([](Ref<CodexTwistRow> row) { return row->icon->color; });
  };
  const Color dimmed = Color::kWhite.WithAlpha(CodexTwistRow::kDimmedAlpha);

  page->Fill(nullptr, Twists, 0, 1);
  EXPECT_THAT(colours(), ElementsAre(Color::kWhite, Color::kWhite, CodexTwistRow::kLockedColour));
  // Outside a fight both open twists are plain white. Once the fight is active, twist 0 dims
  // because it is not in force, while the locked colour of twist 2 stays the same.
  EncounterController::Instance()->isActive = true;
  page->Fill(nullptr, Twists, 0, 1);
  EXPECT_THAT(colours(), ElementsAre(dimmed, Color::kWhite, CodexTwistRow::kLockedColour));

  const Ref<TwistIconBar> bar = FindObjectOfType<TwistIconBar>();
  bar->Refresh();
  bar->RefreshActive();
  // Unused icons stay in the bar as inactive objects, so the active ones are counted instead of
  // the list's length.
  const auto shown = bar->icons.Map([](Ref<TwistIcon> icon) { return icon->GetGameObject()->ActiveSelf(); });
  EXPECT_EQ(shown.CountIf([](bool on) { return on; }), 2) << "one icon for each twist that is open";
  EXPECT_TRUE(bar->icons[0]->inactiveMark->ActiveSelf());
  EXPECT_FALSE(bar->icons[1]->inactiveMark->ActiveSelf()) << "the twist in force carries no mark";
}

}  // namespace
}  // namespace pebblor
