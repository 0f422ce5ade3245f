/*
 * Opens the pause menu over a run and over the main menu, steers it by pad, mouse and keyboard,
 * and checks the focus, the current screen, the time scale and what ends up in the stored
 * settings. Many steps find a button by its visible caption, so the captions are part of what is
 * checked. The pad tests count their moves from the first row, which means that a row added or
 * moved shifts those press sequences. The later tests put a text, a setting or a screen state in
 * place first and then read what the option pages make of it.
 */
#include "runlogic/ui/screens/pause/pause_menu.h"

#include "engine/application.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/save/settings_data.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/screens/compendium/compendium_menu.h"
#include "runlogic/ui/screens/pause/option_rows.h"
#include "runlogic/ui/screens/pause/option_screens.h"
#include "scenes/menus/menu_fixture.h"
#include "support/lesson_layout.h"

namespace pebblor {
namespace {

using enum GamepadButton;

// Time has to stand at 0 from the first press of Start until the last East closes the pause
// itself. It is read again under the compendium, because the pause menu's root is inactive there
// and hiding it must not set the run going.
TEST_F(Menus, PausingARunStopsTimeAndAVolumeSetByGamepadIsStored) {
  OpenMenuAsVeteran();
  Press({DpadUp, DpadDown});
  ASSERT_TRUE(EnterRunAtPlace());
  const auto pause = FindObjectOfType<PauseMenu>();
  PressGamepad(Start);
  ASSERT_TRUE(pause->root->ActiveSelf());
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(pause->mainPage->title->text->GetText(), "Take a breather");

  // The sound page opens on its first row, so one move down reaches the music.
  Press({DpadDown, DpadDown, South, DpadDown, DpadLeft, DpadLeft, East});
  EXPECT_EQ(pause->CurrentScreen(), pause->mainPage);

  // Back on the main page the focus is where it was, on the sound page's row, just above the compendium.
  Press({DpadDown, South});
  const auto book = FindObjectOfType<CompendiumMenu>();
  ASSERT_TRUE(book->root->ActiveSelf());
  EXPECT_FALSE(pause->root->ActiveSelf());
  EXPECT_EQ(Time::Scale(), 0);
  PressGamepad(East);
  EXPECT_FALSE(book->root->ActiveSelf());
  ASSERT_TRUE(pause->root->ActiveSelf());

  PressGamepad(East);
  EXPECT_EQ(Time::Scale(), 1);
  // Two presses to the left leave the music at 0.9, and the master volume still at 1 shows that
  // they did not land on the row above. The values come from LoadSettings and not from the page,
  // and the tolerance takes up float rounding.
  EXPECT_NEAR(SaveManager::LoadSettings()->musicVolume, 0.9f, 1e-4f);
  EXPECT_EQ(SaveManager::LoadSettings()->masterVolume, 1);
}

/// The captions, of those given, whose buttons look focused.
List<std::string_view> LookFocused(const List<std::string_view>& captions) {
  // The result keeps the order of the given captions and names a caption once even if several
  // buttons bear it. ActiveInHierarchy leaves out a marker that is switched on inside a hidden
  // page, and the test for a label comes first because a button may have none. A match on a single
  // caption therefore also says that none of the other given captions looks focused.
  return captions.Where([](std::string_view caption) {
    return FindObjectsOfType<UiButton>().Any([caption](Ref<UiButton> button) {
      return button->label && button->label->text->GetText() == caption && button->selectedMarker->ActiveInHierarchy();
    });
  });
}

TEST_F(Menus, ByPadThePauseMenuReachesEachOfItsButtonsDownToTheOneThatQuitsTheGame) {
  OpenMenuAsVeteran();
  ASSERT_TRUE(EnterRunAtPlace());
  const auto pause = FindObjectOfType<PauseMenu>();
  PressGamepad(Start);
  ASSERT_TRUE(pause->root->ActiveSelf());
  const List<std::string_view> order{"Game",      "Display", "Sound",        "Compendium", "Hold to give up this run",
                                     "Main menu", "Back",    "Quit the game"};
  // Each round checks before it presses, so the first round covers where the focus starts. The
  // eighth press is made on "Quit the game", with nothing below it, and the check after the loop
  // would fail if the focus wrapped round to "Game".
  for (const std::string_view caption : order) {
    EXPECT_THAT(LookFocused(order), testing::ElementsAre(caption));
    PressGamepad(DpadDown);
  }
  EXPECT_THAT(LookFocused(order), testing::ElementsAre("Quit the game")) << "the focus stops at the last";

  // The quit button stays in sight beside the options, without the look of the focus.
  Click(Captioned("Game"));
  EXPECT_THAT(LookFocused({"Quit the game"}), testing::IsEmpty());
  // The page was opened by mouse while the pad's focus lay on the quit button. Going back must
  // return the focus there and not to "Game", or the South below would open a page instead of
  // quitting.
  PressGamepad(East);
  EXPECT_THAT(LookFocused(order), testing::ElementsAre("Quit the game"));
  EXPECT_FALSE(Application::IsQuitRequested());
  PressGamepad(South);
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(Menus, ByPadTheMainMenusOptionsReachTheQuitButtonAndTheGamePageErasesTheSavesOnceHeld) {
  OpenMenuAsVeteran();
  PressGamepad(Start);
  const auto pause = FindObjectOfType<PauseMenu>();
  ASSERT_TRUE(pause->root->ActiveSelf());
  const List<std::string_view> order{"Game", "Display", "Sound", "Back", "Quit the game"};
  // Four moves from "Game" pass "Display", "Sound" and "Back". Over a run the same way would be
  // longer by the compendium, the give-up and "Main menu".
  Press({DpadDown, DpadDown, DpadDown, DpadDown});
  EXPECT_THAT(LookFocused(order), testing::ElementsAre("Quit the game"));

  Press({DpadUp, DpadUp, DpadUp, DpadUp, South});
  const auto game = pause->gameOptionsPage;
  ASSERT_EQ(pause->CurrentScreen(), game);
  EXPECT_TRUE(game->languageRow->focusMarker->ActiveSelf()) << "the page opens on its first row";
  PressGamepad(DpadDown);
  EXPECT_FALSE(game->languageRow->focusMarker->ActiveSelf());
  EXPECT_THAT(LookFocused({"Hold to erase all saves"}), testing::ElementsAre("Hold to erase all saves"));
  // Press and release are fed apart because the erase button wants South held down over time, here
  // for 2.2 seconds.
  Input::FeedGamepadButton(South, true);
  RunSeconds(2.2f);
  Input::FeedGamepadButton(South, false);
  AwaitMenu();
  // A save still waiting to be written could otherwise reach the disk after the check, so the
  // queue is emptied before the file of slot 1 is looked for.
  SaveManager::FinishPendingWrites();
  EXPECT_FALSE(Files::Exists(SaveManager::SlotPath(1)));
}

TEST_F(Menus, ByPadTheBackButtonOfEveryOptionsPageShowsTheCancelThatPressesIt) {
  OpenMenuAsVeteran();
  PressGamepad(Start);
  const auto pause = FindObjectOfType<PauseMenu>();
  ASSERT_TRUE(pause->root->ActiveSelf());
  RunFrames(2);
  EXPECT_TRUE(ShowsPrompt(pause->mainPage->resumeButton, InputActionId::Cancel));
  const List<Ref<OptionsScreen>> pages{pause->gameOptionsPage, pause->displayOptionsPage, pause->audioOptionsPage};
  // The pages stand in the order of their rows on the main page. East puts the focus back on the
  // row that opened the page, and the DpadDown at the end of the round moves it on: round 0 opens
  // the game page, round 1 the display page and round 2 the sound page.
  for (int i = 0; i < pages.Count(); ++i) {
    PressGamepad(South);
    ASSERT_EQ(pause->CurrentScreen(), pages[i]) << "page " << i;
    RunFrames(2);
    EXPECT_TRUE(ShowsPrompt(pages[i]->backButton, InputActionId::Cancel)) << "page " << i;
    PressGamepad(East);
    EXPECT_EQ(pause->CurrentScreen(), pause->mainPage) << "page " << i;
    PressGamepad(DpadDown);
  }
  // By mouse the prompt goes.
  Click(pause->mainPage->audioOptionsButton);
  EXPECT_FALSE(ShowsPrompt(pause->audioOptionsPage->backButton, InputActionId::Cancel));
  Click(pause->audioOptionsPage->backButton);
  Click(pause->mainPage->resumeButton);
  EXPECT_FALSE(pause->root->ActiveSelf());
}

TEST_F(Menus, InTheMainMenuTheOptionsLeaveTimeRunningAndOfferNothingOfARun) {
  OpenMenu();
  PressKey(Key::Escape);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(FindObjectOfType<PauseMenu>()->mainPage->title->text->GetText(), "Options")
      << "the main menu's options bear the pause's title";
  for (const char* caption : {"Hold to give up this run", "Main menu", "Compendium"}) EXPECT_FALSE(Captioned(caption));

  Click(Captioned("Game"));
  const auto language = FindObjectOfType<GameOptionsScreen>()->languageRow;
  Click(language->rightButton);
  // The notice comes with the first change of the language and goes with the second, so it must
  // follow the row's value and not stay once it has been raised.
  EXPECT_TRUE(language->noticeLabel->GetGameObject()->ActiveSelf());
  Click(language->rightButton);
  EXPECT_FALSE(language->noticeLabel->GetGameObject()->ActiveSelf());

  PressKey(Key::Escape);
  Click(Captioned("Display"));
  Click(FindObjectOfType<DisplayOptionsScreen>()->screenShakeRow->leftButton);
  // The first Escape leaves the display page and the second closes the options. Only then are the
  // stored setting and the reachable "Begin" looked at, the latter to show that nothing of the
  // options still covers the main menu.
  PressKey(Key::Escape);
  PressKey(Key::Escape);
  RunSeconds(0.5f);
  EXPECT_FALSE(SaveManager::LoadSettings()->screenShakeOn);
  EXPECT_TRUE(IsReachable(Captioned("Begin")));
}

TEST_F(Menus, TheDisplayPageSaysThatAWindowSizeGivenAtTheStartKeepsTheWindow) {
  Screen::ReportSizeFixed(true);
  OpenMenu();
  UiTextTable::Get("OptionWindowKeptNotice")->text = "Kept";
  PressKey(Key::Escape);
  Click(Captioned("Display"));
  const auto windowMode = FindObjectOfType<DisplayOptionsScreen>()->windowModeRow;
  // The flag is held by Screen and not by the menu, so it is taken back once the page is open, to
  // keep it from reaching past this test.
  Screen::ReportSizeFixed(false);
  EXPECT_TRUE(windowMode->noticeLabel->GetGameObject()->ActiveInHierarchy());
  EXPECT_EQ(windowMode->noticeLabel->text->GetText(), "Kept");
}

// The rows that switch a setting on and off speak the chosen language, as the rest of the page does.
TEST_F(Menus, TheDisplayPageSaysOnAndOffInTheChosenLanguage) {
  // The settings must be on the disk before the menu opens for the language to hold from the
  // start. Index 0 gives Korean texts, which is why the display button is then sought by its text
  // from the table and not by an English caption.
  Files::Write(SaveManager::FilePath(SaveManager::kSettingsFileName), R"({"LanguageIndex": 0})");
  OpenMenu();
  PressKey(Key::Escape);
  Click(Captioned(UiTextTable::Get("PauseDisplayOptions")->text));
  const auto display = FindObjectOfType<DisplayOptionsScreen>();
  // The test sets none of these three settings, so either word passes at first. The click to the
  // left then fixes the screen shake as off, and its word is compared exactly.
  for (const Ref<OptionRow>& row : {display->verticalSyncRow, display->rendererFeatureRow, display->screenShakeRow}) {
    const std::string shown = row->valueLabel->text->GetText();
    EXPECT_TRUE(shown == "켜짐" || shown == "꺼짐") << shown;
  }
  Click(display->screenShakeRow->leftButton);
  EXPECT_EQ(display->screenShakeRow->valueLabel->text->GetText(), "꺼짐");
}

TEST_F(Menus, TheOptionPagesShowTheirTextsAndTheSoundPageAppliesTheStoredVolumesEachTime) {
  OpenMenu();
  // Texts found nowhere else are put into the table before the page opens, so a match proves that
  // the labels read these very keys.
  UiTextTable::Get("ControlKeysPutDown")->text = "Both buttons";
  UiTextTable::Get("OptionRestartNotice")->text = "Later";
  PressKey(Key::Escape);
  Click(Captioned("Game"));
  const auto game = FindObjectOfType<GameOptionsScreen>();
  EXPECT_EQ(game->controlRows.Last()->valueLabel->text->GetText(), "Both buttons");
  Click(game->languageRow->rightButton);
  EXPECT_EQ(game->languageRow->noticeLabel->text->GetText(), "Later");
  Click(game->languageRow->rightButton);

  PressKey(Key::Escape);
  Click(Captioned("Sound"));
  PressKey(Key::Escape);
  const auto mixer = AudioManager::Instance()->masterGroup->mixer;
  // This changes the volume without the page, while the stored one stays at 1. The sound page has
  // already been opened and closed once, so the mixer gets back to 0, its value for full volume,
  // only if every opening applies the stored settings.
  AudioManager::Instance()->SetMasterVolume(0.2f);
  Click(Captioned("Sound"));
  EXPECT_NEAR(mixer->GetFloat(AudioManager::kMasterVolumeParam), 0, 1e-4f) << "the stored volume is 1";
}

// A row of the controls whose name did not fit its room was set in a smaller type than the rows around it.
TEST_F(Menus, EveryRowOfTheControlsIsSetInTheSameTypeInEitherLanguage) {
  OpenMenu();
  PressKey(Key::Escape);
  Click(Captioned("Game"));
  const auto game = FindObjectOfType<GameOptionsScreen>();
  // The first round looks at the page in the language it opened in, the second after a switch to
  // Korean. Comparing the joined faults with an empty text makes a failure print each fault found.
  for (const bool korean : {false, true}) {
    if (korean) Click(game->languageRow->rightButton);
    EXPECT_EQ(Join(FaultsAtBothSizes(&ScreenLayoutFaults), "; "), "") << (korean ? "in Korean" : "");
  }
  Click(game->languageRow->leftButton);
}

// The line under the table that names the keys of the side panels was set in a caption's type, and read as the table's
// last row in a smaller type than the rows above it.
TEST_F(Menus, TheLineUnderTheControlsIsSetInTheTypeOfTheirRows) {
  OpenMenu();
  PressKey(Key::Escape);
  Click(Captioned("Game"));
  const auto game = FindObjectOfType<GameOptionsScreen>();
  const Ref<OptionRow> last = game->controlRows.Last();
  const float rows = last->valueLabel->text->GetStyle().size;
  // The search starts at the parent of the last row, so it takes in the words beside the rows too.
  // Labels without text are passed over, and a type larger than that of the rows is allowed.
  const Ref<Transform> table = last->GetTransform()->Parent();
  for (const Ref<TextLabel>& words : table->GetComponentsInChildren<TextLabel>()) {
    if (words->GetText().empty()) continue;
    EXPECT_GE(words->GetStyle().size, rows) << words->GetText();
  }
}

}  // namespace
}  // namespace pebblor
