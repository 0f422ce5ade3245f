#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "engine/graphics/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/game_language.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_listener.h"
#include "runlogic/ui/framework/tutorial_overlays.h"
#include "runlogic/ui/framework/tutorial_panels.h"
#include "scenes/tutorial/tutorial_prefabs.h"
#include "support/engine_test.h"
#include "support/lesson_layout.h"

namespace pebblor {
namespace {

/// The messages of the three tutorials, as the game builds them, each shown alone on an empty screen.
class TutorialMessages : public testing::Test {
 protected:
  void SetUp() override {
    // Built switched off, as a prefab is, and switched on once wired.
    const auto canvas = Canvas::CreateOnScreen("Tutorial canvas");
    canvas->GetGameObject()->SetActive(false);
    run = BuildRunTutorialOverlay(canvas);
    scene = run->GetComponent<SceneTutorialOverlay>();
    fight = BuildEncounterTutorialOverlay(canvas);
    canvas->GetGameObject()->SetActive(true);
  }

  void TearDown() override { UseLanguage(GameLanguage::English); }

  static void UseLanguage(GameLanguage language) {
    GameManager::Instance()->languageIndex = static_cast<int>(language);
    UiTextTable::LoadTexts();
  }

  void Localize() const {
    run->LocalizeLabels();
    scene->LocalizeLabels();
    fight->LocalizeLabels();
  }

  List<Ref<TutorialMessagePanel>> Every() const {
    List<Ref<TutorialMessagePanel>> every;
    for (int number = 1; number <= RunTutorialOverlay::kPanelCount; ++number) every.Add(run->Panel(number));
    for (int number = 1; number <= SceneTutorialOverlay::kPanelCount; ++number) every.Add(scene->Panel(number));
    for (int number = 1; number <= EncounterTutorialOverlay::kPanelCount; ++number) every.Add(fight->Panel(number));
    return every;
  }

  /// What the layout check finds on the message, at each of its places.
  static List<std::string> FaultsOf(Ref<TutorialMessagePanel> message) {
    message->SetShown(true);
    RunFrames(2);
    List<std::string> faults = LessonLayoutFaults();
    message->SetShown(false);
    RunFrames(1);
    return faults;
  }

  Ref<RunTutorialOverlay> run;
  Ref<SceneTutorialOverlay> scene;
  Ref<EncounterTutorialOverlay> fight;
};

// The first run's longest lines wrap to four at the full size, and more in Korean: the hint below them and the
// button must still stand clear of every line, and the whole message inside its box, with either controls.
TEST_F(TutorialMessages, EveryMessageHoldsItsWordsAtEverySizeInEitherLanguageAndWithEitherControls) {
  for (const Resolution size : {Resolution{1920, 1080}, Resolution{1280, 720}}) {
    Screen::ReportSize(size.width, size.height);
    for (const GameLanguage language : {GameLanguage::English, GameLanguage::Korean}) {
      UseLanguage(language);
      Localize();
      for (const ControlScheme scheme : {ControlScheme::MouseKeyboard, ControlScheme::Gamepad}) {
        for (const Ref<PromptedTextBox>& box : run->GetComponentsInChildren<PromptedTextBox>(true)) {
          box->OnControlSchemeChanged(scheme);
        }
        for (const Ref<TutorialMessagePanel>& message : Every()) {
          SCOPED_TRACE(fmt::format("{}x{} in {}, {}", size.width, size.height, EnumName(language), EnumName(scheme)));
          EXPECT_THAT(FaultsOf(message), testing::IsEmpty());
        }
      }
    }
  }
}

}  // namespace
}  // namespace pebblor
