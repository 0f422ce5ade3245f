#include "scenes/widgets/widgets.h"

#include "engine/ui/canvas.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/framework/game_manager.h"
#include "support/fight.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

using testing::ElementsAre;

class Widgets : public Fight {
 protected:
  ui::Widget<Image> MakePanel() {
    const auto canvas = RectTransform::Create("Canvas")->GetGameObject()->AddComponent<Canvas>();
    return ui::Panel(canvas).Width(400).At(ui::Anchor::Center);
  }
};

TEST_F(Widgets, APanelShownAgainWhileHidingStaysActive) {
  for (const auto kind : {UiPanelAnimation::Fade, UiPanelAnimation::FadeAndScale, UiPanelAnimation::Scale}) {
    const auto panel = MakePanel().Add<UiPanel>();
    ui::Animate(panel, kind);
    panel->SetShown(false);
    RunFrames(2);
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
    panel->SetShown(true);
    RunSeconds(2);
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());
    panel->SetShown(false);
    RunSeconds(2);
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
  }
}

TEST_F(Widgets, AButtonAnswersOnlyWhileInteractableAndOnlyToAPress) {
  const Ref<UiButton> button = ui::IconButton(MakePanel(), Glyph::Check);
  int clicks = 0;
  button->SetClickHandler(Unowned([&] { clicks += 100; }));
  button->SetClickHandler(Unowned([&] { ++clicks; }));
  RunFrame();
  Click(button);
  button->Submit(true);
  button->Submit(false);
  button->SetInteractable(false);
  Click(button);
  button->Submit(true);
  EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, AHoldCompletesOnlyAfterItsWholeDuration) {
  const Ref<HoldButton> button = ui::HoldToConfirm(MakePanel());
  button->SetLabelText("Hold");
  std::vector<std::string> heard;
  button->SetHoldDuration(1);
  button->SetCallbacks(nullptr, Unowned([&] { heard.push_back("cancel"); }));
  button->SetCompletedCallback(Unowned([&] { heard.push_back("complete"); }));
  RunFrame();
  Hover(button);
  for (const float seconds : {0.5f, 1.2f}) {
    HoldMouse();
    RunSeconds(seconds);
    ReleaseMouse();
  }
  EXPECT_THAT(heard, ElementsAre("cancel", "cancel", "complete"));
}

// A tutorial's message is closed by a hold while the tutorial holds everything else back.
TEST_F(Widgets, UnderTheTutorialsRestrictionOnlyAHoldThatIgnoresTheLocksCompletes) {
  GameManager::Instance()->tutorialRestricted = true;
  for (const bool obeysLocks : {true, false}) {
    const Ref<HoldButton> button = ui::HoldToConfirm(MakePanel());
    int completed = 0;
    button->SetHoldDuration(0.5f);
    button->SetObeyInputLocks(obeysLocks);
    button->SetCompletedCallback(Unowned([&] { ++completed; }));
    RunFrame();
    button->Press();
    EXPECT_EQ(button->IsHolding(), !obeysLocks);
    RunSeconds(1);
    EXPECT_EQ(completed, obeysLocks ? 0 : 1) << "obeys the locks: " << obeysLocks;
  }
  GameManager::Instance()->tutorialRestricted = false;
}

TEST_F(Widgets, KeywordsAreColouredToTheEndOfTheWordInEnglishOnly) {
  const auto row = New<KeywordDefinition>();
  row->key = "glim";
  row->extraText = "Glim";
  KeywordTable::keywords.Add("glim", row);
  const Ref<KeywordLabel> label = ui::RuleText(MakePanel());
  label->SetKeywordColor(Color::kWhite);
  for (const auto& [language, ending] : {std::pair{GameLanguage::English, "Glims</color>, [nothing] ["},
                                         {GameLanguage::Korean, "Glim</color>s, [nothing] ["}}) {
    GameManager::Instance()->languageIndex = static_cast<int>(language);
    EXPECT_THAT(label->ExpandKeywords("[glim]s, [nothing] [", /*keepShown=*/false), testing::EndsWith(ending));
    EXPECT_EQ(label->shownKeywords->Count(), 1);
  }
}

}  // namespace
}  // namespace pebblor
