#include "runlogic/ui/screens/title/main_menu.h"
#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text_label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/typewriter.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/sections/profile_values.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/small_panels.h"
#include "runlogic/ui/framework/widgets/text_entry_panel.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/story/cutscene_overlay.h"
#include "runlogic/ui/screens/story/story_page.h"
#include "runlogic/ui/screens/story/story_panel.h"
#include "runlogic/ui/screens/story/story_screens.h"
#include "runlogic/ui/screens/title/continue_card_screen.h"
#include "runlogic/ui/screens/title/save_slot_panel.h"
#include "runlogic/ui/screens/title/save_slot_widget.h"
#include "scenes/art/glyphs.h"
#include "scenes/menus/menu_fixture.h"

namespace pebblor {
namespace {

using enum GamepadButton;

// Slots are numbered from one here, while the slot list's widgets count from zero, so slot 1
// belongs to widgets[0]. Pending writes are finished first because the answer comes from the disk,
// which may still lag behind what the game has saved.
bool SlotExists(int slot) {
  SaveManager::FinishPendingWrites();
  return Files::Exists(SaveManager::SlotPath(slot));
}

TEST_F(Menus, OneGamepadButtonLeadsFromAFirstStartThroughTheOpeningIntoARun) {
  LoadFirstScene();
  RunSeconds(3);
  // The start-up card goes by itself, and the title is the one screen that waits for a press.
  ASSERT_EQ(Scenes::ActiveName(), scene_names::kMainMenu);
  const auto title = FindObjectOfType<TitleNavigator>();
  // Three more seconds pass without input. The title screen still being up afterwards is what
  // shows that it waits for a press rather than leaving on a timer.
  RunSeconds(3);
  EXPECT_TRUE(title->titleScreen->GetGameObject()->ActiveInHierarchy());
  EXPECT_NE(title->CurrentScreen(), Ref<UiScreen>(title->mainMenu));

  // Scenes are kept in the order of first sight and the loading scene is left out, so the joined
  // list reads as the route taken. The name is noted after the half second, so the press that
  // reaches the run still records it before the loop's condition ends the loop.
  List<std::string> visited;
  bool offeredFirstPlay = false;
  // The limit of 100 presses turns a menu that gets stuck into a failed comparison below instead
  // of an endless loop.
  for (int press = 0; press < 100 && Scenes::ActiveName() != scene_names::kRun; ++press) {
    PressGamepad(South);
    RunSeconds(0.5f);
    if (Scenes::ActiveName() != scene_names::kLoading) visited.AddUnique(Scenes::ActiveName());
    // The first play menu shows the one row that begins.
    if (Scenes::ActiveName() == scene_names::kMainMenu && Captioned("Begin")) offeredFirstPlay = true;
  }
  EXPECT_EQ(Join(visited, " "), "menu story run");
  EXPECT_TRUE(offeredFirstPlay);
  EXPECT_EQ(SceneTransition::Pending().runMode, RunMode::Tutorial);
  EXPECT_EQ(SaveManager::currentSlot, 1);
}

// The start-up card stands before the tables are read, and a fresh slot's name is stored in the same words in
// every language.
TEST_F(Menus, AKoreanPlayerReadsTheStartUpCardAndTheSlotListInKoreanAndATypedNameAsTyped) {
  // The settings must be on the disk before the first scene loads, since the start-up card is
  // already expected in the language they choose.
  Files::Write(SaveManager::FilePath(SaveManager::kSettingsFileName), R"({"LanguageIndex": 0})");
  LoadFirstScene();
  // Two frames are enough for the card to appear. A longer wait would risk missing it, because it
  // goes by itself.
  RunFrames(2);
  const auto card = FindObjectOfType<TextEntryPanel>();
  ASSERT_TRUE(card);
  List<std::string> captions;
  for (const auto& label : card->GetGameObject()->GetComponentsInChildren<TextLabel>()) {
    if (label->GetGameObject()->ActiveInHierarchy()) captions.Add(label->GetText());
  }
  EXPECT_THAT(captions, testing::Contains("조약돌을 깨우는 중"));

  OpenMenuAsVeteran();
  // The caption is looked up in the text table because the menu is not in English here, and
  // Captioned compares the shown text exactly.
  Click(Captioned(UiTextTable::Get("MenuSaveSlots")->text));
  RunSeconds(0.5f);
  const auto slots = FindObjectOfType<SaveSlotPanel>()->widgets;
  // The shown name and the stored name differ on purpose: the label translates the default name,
  // and the save keeps "Slot 1".
  EXPECT_EQ(slots[0]->nameText->GetText(), "슬롯 1");
  EXPECT_EQ(slots[0]->Save()->name, "Slot 1");
  EXPECT_EQ(slots[0]->nameInput->placeholder.As<TextLabel>()->GetText(), "새 이름");
  // The typed name begins with the default one, so translating a mere prefix would be caught: it
  // must come back letter for letter.
  slots[0]->nameInput->SetText("Slot 1 of Moss");
  slots[0]->WriteSave();
  EXPECT_EQ(slots[0]->nameText->GetText(), "Slot 1 of Moss");
}

TEST_F(Menus, WithoutTipsTheNextSceneComesInAsSoonAsItIsReadyAndWithThemAfterTheirAnimation) {
  OpenMenuAsVeteran();
  // Frames are counted one at a time because the fixture's Reaches tells whether a scene came, not
  // how soon. The cap of 600 ends the wait if it does not come.
  const auto framesToReach = [](bool showTips) {
    SceneTransition::Go({.sceneName = std::string(scene_names::kRun), .showTips = showTips});
    int frames = 0;
    while (Scenes::ActiveName() != scene_names::kRun && frames < 600) {
      RunFrames(1);
      ++frames;
    }
    return frames;
  };
  const int plain = framesToReach(false);
  // Without this return the run would still be the active scene, and the second count would stop
  // at zero.
  ReturnToMenu();
  const int withTips = framesToReach(true);
  EXPECT_LE(plain, 6);
  // If the plain change takes 4 frames, for example, the one with tips must take at least 35.
  EXPECT_GT(withTips, plain + 30) << "the tips' leaving animation plays first";
}

TEST_F(Menus, TheTopRowStartsANewRunOrContinuesTheSavedOne) {
  OpenMenuAsVeteran();
  Click(Captioned("New run"));
  ASSERT_TRUE(Reaches(scene_names::kRun));
  EXPECT_EQ(SceneTransition::Pending().runMode, RunMode::AtPlace);

  // An empty record is enough, as the menu is tested for the presence of a saved run. It has to be
  // stored and the menu entered again before the top row changes.
  Save()->savedRun = New<RunRecord>();
  SaveManager::Save();
  ReturnToMenu();
  EXPECT_FALSE(Captioned("New run"));
  Click(Captioned("Continue"));
  ASSERT_TRUE(Reaches(scene_names::kRun));
  EXPECT_EQ(SceneTransition::Pending().runMode, RunMode::Resume);

  ReturnToMenu();
  HoldFor(Captioned<HoldButton>("Hold to give up the saved run"), 2.2f);
  EXPECT_TRUE(Captioned("New run"));
  // Giving up moves the run into the history rather than just dropping it, so one entry appears
  // there as the saved run goes. The slot is loaded again to check what was stored, not the save
  // held in memory.
  EXPECT_EQ(SaveManager::LoadSlot()->runHistory.Count(), 1);
  EXPECT_FALSE(SaveManager::LoadSlot()->savedRun);
}

TEST_F(Menus, ThePadHoldsTheSavedRunsGiveUpButtonByTheButtonThatItsPromptShows) {
  OpenMenuAsVeteran();
  Save()->savedRun = New<RunRecord>();
  SaveManager::Save();
  ReturnToMenu();
  const auto giveUp = Captioned<HoldButton>("Hold to give up the saved run");
  ASSERT_TRUE(giveUp);
  // This one press serves twice: it is pad input, after which the prompt is expected in sight, and
  // it is the short tap that must leave the saved run alone.
  PressGamepad(West);
  const Ref<GamepadPrompt> prompt = giveUp->GetComponentInChildren<GamepadPrompt>();
  ASSERT_TRUE(prompt);
  EXPECT_TRUE(prompt->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(prompt->icon->sprite, AssetLibrary::Instance()->GetPromptSprite("PadAlternate"));
  RunSeconds(0.5f);
  EXPECT_TRUE(SaveManager::LoadSlot()->savedRun) << "a tap gives nothing up";

  // The button is fed down and up separately so that time can pass while it is held.
  Input::FeedGamepadButton(West, true);
  RunSeconds(2.2f);
  Input::FeedGamepadButton(West, false);
  RunFrames(2);
  EXPECT_TRUE(Captioned("New run"));
  EXPECT_FALSE(SaveManager::LoadSlot()->savedRun);
  EXPECT_EQ(SaveManager::LoadSlot()->runHistory.Count(), 1);
}

TEST_F(Menus, TheOverlayPageHasItsAddressWithoutAPreference) {
  OpenMenuAsVeteran();
  const Ref<MainMenu> menu = FindObjectOfType<MainMenu>();
  EXPECT_FALSE(menu->overlayPageAddress.empty());
  EXPECT_TRUE(menu->overlayLinkButton->GetGameObject()->ActiveSelf());
}

/// Whether a text that reads so is on the screen.
bool Shows(std::string_view words) {
  // The whole text must match, and labels on inactive objects are passed over, so a hidden hint
  // does not count as shown.
  return FindObjectsOfType<TextLabel>().Any([words](const Ref<TextLabel>& label) {
    return label->GetGameObject()->ActiveInHierarchy() && label->GetText() == words;
  });
}

// Without the platform's client the page cannot open, and the button says so rather than do nothing.
TEST_F(Menus, TheStorePageButtonSaysWhatItOpensAndWhyNothingOpensWithoutTheClient) {
  OpenMenuAsVeteran();
  const Ref<MainMenu> menu = FindObjectOfType<MainMenu>();
  EXPECT_FALSE(Shows("Store page"));
  Hover(menu->overlayLinkButton);
  RunFrames(2);
  EXPECT_TRUE(Shows("Store page"));
  Click(menu->overlayLinkButton);
  RunFrames(2);
  EXPECT_TRUE(Shows("The store page opens in the platform's client, which is not running"));
  // Moving the pointer off the button must take away both the hint and the message that the click
  // brought.
  MoveMouse({960, 540});
  RunFrames(2);
  EXPECT_FALSE(Shows("Store page"));
  EXPECT_FALSE(Shows("The store page opens in the platform's client, which is not running"));
}

TEST_F(Menus, AGuidedRunThatWasLeftIsContinuedRatherThanBegunAgain) {
  OpenMenu();
  ASSERT_TRUE(Captioned("Begin"));
  // The tutorial is still unfinished here, so both rows would have a claim to the menu. The saved
  // run wins, and the mode becomes Resume instead of Tutorial.
  Save()->savedRun = New<RunRecord>();
  SaveManager::Save();
  ReturnToMenu();
  EXPECT_FALSE(Captioned("Begin"));
  Click(Captioned("Continue"));
  ASSERT_TRUE(Reaches(scene_names::kRun));
  EXPECT_EQ(SceneTransition::Pending().runMode, RunMode::Resume);
}

TEST_F(Menus, OnlyAFullHoldDeletesASlotAndAnEmptySlotLoadsAsAFreshSave) {
  OpenMenuAsVeteran();
  Click(Captioned("Save slots"));
  RunSeconds(0.5f);
  const auto slots = FindObjectOfType<SaveSlotPanel>()->widgets;
  // The two holds bracket the time needed: 1.5 seconds must leave the file in place, and 2.2
  // seconds must remove it.
  HoldFor(slots[0]->deleteButton, 1.5f);
  EXPECT_TRUE(SlotExists(1));
  HoldFor(slots[0]->deleteButton, 2.2f);
  EXPECT_FALSE(SlotExists(1));

  // The first press down lands on the first slot and the second on slot 2; South picks it and East
  // goes back to the menu.
  Press({DpadDown, DpadDown, South, East});
  RunSeconds(0.5f);
  EXPECT_EQ(SaveManager::currentSlot, 2);
  ASSERT_TRUE(Save());
  EXPECT_FALSE(Save()->tutorial->completed) << "the empty slot gives a fresh save";
  EXPECT_TRUE(IsReachable(Captioned("Begin")));
}

TEST_F(Menus, ASlotsNameOfAnyLengthIsCutToItsPlaceAndKeptWholeOnTheDisk) {
  OpenMenuAsVeteran();
  // The name has 100,008 characters, far wider than its label, so the text has to be shortened on
  // the screen while the save keeps it whole.
  const std::string name = "Pebbles " + std::string(100000, 'o');
  Save()->name = name;
  SaveManager::Save();
  Click(Captioned("Save slots"));
  RunSeconds(0.5f);
  const auto slot = FindObjectOfType<SaveSlotPanel>()->widgets[0];
  const auto box = [](Ref<Component> element) { return RectTransform::Of(element)->BoundsIn(nullptr); };
  // The tenth of a unit allows for rounding in the text measurement.
  EXPECT_LE(slot->nameText->Lines().size.x, slot->nameText->GetRectTransform()->Size().x + 0.1f);
  EXPECT_FALSE(box(slot->nameText).Overlaps(box(slot->nameInput)));
  EXPECT_THAT(slot->nameText->GetText(), testing::StartsWith("Pebbles ooo"));
  SaveManager::FinishPendingWrites();
  EXPECT_EQ(SaveManager::LoadAllSlots()[0]->name, name);
}

TEST_F(Menus, TheGamepadsFocusGivesASlotTheSelectedLookAndOffersItsDelete) {
  OpenMenuAsVeteran();
  Click(Captioned("Save slots"));
  RunSeconds(0.5f);
  const auto slots = FindObjectOfType<SaveSlotPanel>()->widgets;
  Press({DpadDown});
  EXPECT_TRUE(slots[0]->selectedMarker->ActiveSelf());
  EXPECT_TRUE(slots[0]->deletePrompt->ActiveSelf());
  // Focus moving on must clear the first slot's marker and prompt as well as set the second's. It
  // also switches on the second slot's toggle, without a press of South.
  Press({DpadDown});
  EXPECT_FALSE(slots[0]->selectedMarker->ActiveSelf());
  EXPECT_FALSE(slots[0]->deletePrompt->ActiveSelf());
  EXPECT_TRUE(slots[1]->selectedMarker->ActiveSelf());
  EXPECT_TRUE(slots[1]->selectToggle->toggle->IsOn());
  EXPECT_TRUE(slots[1]->deletePrompt->ActiveSelf());
}

TEST_F(Menus, APastedSaveSharesNothingWithItsSource) {
  OpenMenuAsVeteran();
  Click(Captioned("Save slots"));
  const auto slots = FindObjectOfType<SaveSlotPanel>()->widgets;
  slots[0]->Save()->profile->Set("met", "yes");
  slots[0]->RequestCopy();
  // One copy is pasted twice, so clearing the first paste tests it against both the source and the
  // other paste. If the pastes shared a profile, "met" would vanish from slots[2] too.
  slots[1]->RequestPaste();
  slots[2]->RequestPaste();
  slots[1]->ClearStrings();
  EXPECT_EQ(slots[0]->Save()->GetProfileValue("met"), "yes");
  EXPECT_EQ(slots[2]->Save()->GetProfileValue("met"), "yes");
  EXPECT_NE(SaveManager::LoadAllSlots()[1]->GetProfileValue("met"), "yes");
}

TEST_F(Menus, ErasingAllSavesLeadsToAVisibleFirstPlayMenu) {
  OpenMenuAsVeteran();
  Click(Captioned("Options"));
  Click(Captioned("Game"));
  HoldFor(Captioned("Hold to erase all saves"), 2.2f);
  // No return is requested here: erasing the saves must itself lead back to the menu.
  AwaitMenu();
  EXPECT_FALSE(SlotExists(1));
  EXPECT_TRUE(IsReachable(Captioned("Begin")));
}

TEST_F(Menus, TheCreditsHandBackToTheMenu) {
  OpenMenu();
  Click(Captioned("Credits"));
  RunSeconds(1);
  EXPECT_FALSE(IsReachable(Captioned("Begin")));
  PressKey(Key::Escape);
  RunSeconds(2);
  EXPECT_TRUE(IsReachable(Captioned("Begin")));
}

TEST_F(Menus, TheEndingPlaysThroughToTheMenuByGamepad) {
  OpenMenu();
  // The flag selects the ending; the tests of the opening enter the same scene without it.
  SceneTransition::Go({.sceneName = std::string(scene_names::kStory), .transitionFlag = true});
  ASSERT_TRUE(Reaches(scene_names::kStory));
  // Presses stop once the cutscene overlay appears, and from there the scene has to reach the menu
  // unaided.
  for (int press = 0; press < 40 && !FindObjectOfType<CutsceneOverlay>(); ++press) {
    PressGamepad(South);
    RunSeconds(0.5f);
  }
  EXPECT_TRUE(Reaches(scene_names::kMainMenu));
}

// A press while the line types shows it whole, and turns the page neither then nor as the button comes up.
TEST_F(Menus, AClickWhileAPageOfTheOpeningTypesShowsItsLineWholeAndOnlyTheNextClickTurnsThePage) {
  OpenMenu();
  SceneTransition::Go({.sceneName = std::string(scene_names::kStory)});
  ASSERT_TRUE(Reaches(scene_names::kStory));
  const auto opening = FindObjectOfType<TransitionNavigator>()->openingScreen;
  const auto story = opening->GetGameObject()->GetComponentInChildren<StoryPanel>(true);
  const Ref<StoryPage> first = story->pages[0];
  const Ref<TextLabel> line = first->typewriter->GetLabel();
  // The click has to fall in the middle of the typing. More than three characters shows that the
  // line has begun, and the check below that it is not yet complete; on a finished line the click
  // would turn the page instead.
  ASSERT_TRUE(RunUntil([&] { return first->typewriter->IsShowing() && line->visibleCharacters > 3; }, 5));
  ASSERT_LT(line->visibleCharacters, line->CharacterCount()) << "the line was typed before the click";
  const Vec2 sky{960, 1000};
  MoveMouse(sky);
  // Press and release are kept three frames apart, so a page turn on either of them would show in
  // the checks below.
  HoldMouse();
  RunFrames(3);
  ReleaseMouse();
  RunSeconds(1.5f);
  EXPECT_GE(line->visibleCharacters, line->CharacterCount()) << "the click did not show the line whole";
  EXPECT_TRUE(first->GetGameObject()->ActiveSelf()) << "the click that finished the line turned the page";
  EXPECT_FALSE(story->pages[1]->GetGameObject()->ActiveSelf());
  ClickAt(sky);
  RunSeconds(1.5f);
  EXPECT_TRUE(story->pages[1]->GetGameObject()->ActiveSelf()) << "the next click goes on";
}

TEST_F(Menus, EachPageOfTheOpeningShowsTheThingsThatItsWordsName) {
  OpenMenu();
  SceneTransition::Go({.sceneName = std::string(scene_names::kStory)});
  ASSERT_TRUE(Reaches(scene_names::kStory));
  const auto opening = FindObjectOfType<TransitionNavigator>()->openingScreen;
  const auto story = opening->GetGameObject()->GetComponentInChildren<StoryPanel>(true);
  ASSERT_EQ(story->pages.Count(), 4);
  const std::pair<std::string_view, Glyph> things[] = {
      {"Ember", Glyph::Ember}, {"Dew", Glyph::Dew}, {"Moss", Glyph::Moss}, {"Tar", Glyph::Tar}, {"Ash", Glyph::Ash}};
  for (int i = 0; i < story->pages.Count(); ++i) {
    // Pages count from zero and their texts from one, so pages[0] is matched with "Opening1".
    const std::string words = UiTextTable::Get("Opening" + std::to_string(i + 1))->text;
    const auto images = story->pages[i]->GetGameObject()->GetComponentsInChildren<Image>(true);
    for (const auto& [name, glyph] : things) {
      // A page owes a picture just for the names found in its words. The search respects case and
      // also matches inside longer words.
      if (words.find(name) == std::string::npos) continue;
      const auto sprite = ColoredGlyphSprite(glyph);
      EXPECT_TRUE(images.Any([&](const Ref<Image>& image) { return image->sprite == sprite; }))
          << "page " << i + 1 << " names " << name << " without its picture";
    }
  }
}

}  // namespace
}  // namespace pebblor
