#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/graphics/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/stage_tier_table.h"
#include "runlogic/framework/ui_screen.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/map/view/run_map_view.h"
#include "runlogic/presentation/props/run_event_animator.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/widgets/hover_caption.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/screens/map/run_map_screen.h"
#include "runlogic/ui/screens/scene_adapters/board_info_adapters.h"
#include "runlogic/ui/screens/scene_adapters/counter_fade_adapter.h"
#include "support/engine_test.h"
#include "support/lesson_layout.h"
#include "support/run_fixture.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

using TopBar = RunScene;

constexpr std::string_view kCaptionKey = "UpgradeCounterCaption";

// The counter shows two bare numbers; its words say what they are, from the player's language, while the pointer is
// on it, and only then.
TEST_F(TopBar, TheUpgradeCounterSaysWhatItCountsWhilePointedAt) {
  Start(RunMode::AtPlace);
  Settle();
  const Ref<GameObject> counter = hud->runEventAnimator->upgradePanel->GetGameObject();
  const Ref<HoverCaption> words = counter->GetComponent<HoverCaption>();
  ASSERT_TRUE(words);
  ASSERT_FALSE(words->IsShowing());

  Hover(counter);
  RunFrames(2);
  ASSERT_TRUE(words->IsShowing());
  const auto row = UiTextTable::Get(words->key);
  ASSERT_TRUE(row) << words->key;
  EXPECT_EQ(words->label->GetComponent<TextLabel>()->GetText(), row->text);

  MoveMouse({1, 1});
  RunFrames(2);
  EXPECT_FALSE(words->IsShowing());
}

// The words said that the price "rises with each upgrade bought" while the counter read "next 2" both before and after
// the first one: what they say of the price holds for each upgrade as it is bought.
TEST_F(TopBar, TheUpgradeCountersWordsOnItsPriceAgreeWithThePriceAsUpgradesAreBought) {
  Start(RunMode::AtPlace);
  const std::string words = UiTextTable::Get(kCaptionKey)->text;
  const Ref<RunManager> run = RunManager::Instance();
  const bool saysEveryOneRaisesIt = words.find("with each upgrade") != std::string::npos;
  const bool saysSomeDoNot = words.find("rises in steps") != std::string::npos;
  for (int bought = 0; bought < StageTierTable::kValueCount - 1; ++bought) {
    const int price = run->GetUpgradeCost();
    run->CountUpgradeBought();
    SCOPED_TRACE(bought + 1);
    if (run->GetUpgradeCost() == price) EXPECT_FALSE(saysEveryOneRaisesIt) << words;
  }
  EXPECT_TRUE(saysSomeDoNot) << words;
}

/// What the screen's layout check finds of the note on the upgrade counter, laid out at both sizes with the pointer on
/// the counter.
List<std::string> CounterNoteFaults(Ref<GameObject> counter) {
  const Ref<HoverCaption> note = counter->GetComponent<HoverCaption>();
  List<std::string> faults;
  for (const Vec2& size : {Vec2(1920, 1080), Vec2(1280, 720)}) {
    Screen::ReportSize(size.x, size.y);
    RunFrames(2);
    Hover(counter);
    RunFrames(3);
    if (!note->IsShowing()) faults.Add(fmt::format("{}: the note does not show", size.x));
    for (const std::string& fault : ScreenLayoutFaults()) {
      if (fault.find("the note") != std::string::npos) faults.Add(fmt::format("{}: {}", size.x, fault));
    }
    MoveMouse({size.x / 2, size.y - 1});
    RunFrames(3);
  }
  return faults;
}

// Below the counter the note ran from the counter's edge over the fight's side column, past its right edge: it left
// the last letters of the encounter's title, its text and the round's row in sight beside it.
TEST_F(TopBar, TheUpgradeCountersNoteInAFightHidesNoPartOfTheSideColumnsWordsAtEitherSize) {
  StartEncounter("the-watchtower", {"DieKind005", "DieKind006"});
  Settle();
  EXPECT_EQ(Join(CounterNoteFaults(hud->runEventAnimator->upgradePanel->GetGameObject()), "; "), "");
}

// Where no stop stood under it, the note under the counter reached the map's heading, and cut "Steps to the next
// fight:" through the middle once the coins ran to four figures.
TEST_F(TopBar, TheUpgradeCountersNoteOnTheMapHidesNoPartOfTheHeadingAtEitherSize) {
  Start(RunMode::AtPlace);
  ASSERT_TRUE(RunUntil([&] { return hud->CurrentScreen() == Ref<UiScreen>(hud->runMapScreen); }));
  Settle();
  RunManager::Instance()->SetCoins(1234);
  RunManager::Instance()->SetUpgradePoints(12);
  const Ref<RunMapHeaderPanel> heading = hud->runMapScreen->labels;
  heading->stepCaption->SetEnabled(true);
  heading->stepCounter->SetEnabled(true);
  heading->stepCounter->SetText("3");
  // The party has travelled on: no stop in use stands in the map's upper left corner.
  for (const Ref<RunMapNode>& stop : hud->runMapScreen->mapView->nodes) stop->isCurrent = stop->isReachable = false;
  EXPECT_EQ(Join(CounterNoteFaults(hud->runEventAnimator->upgradePanel->GetGameObject()), "; "), "");
}

// Turned to the profile's points, the coin counter says under them that the coins are kept: those words stood across
// the top edge of the fight's side column, over the encounter's title.
TEST_F(TopBar, TheWordsUnderTheProfilesPointsStandClearOfTheFightsSideColumn) {
  StartFight({{}, {}, {}});
  Settle();
  const Ref<CounterFadeAdapter> coins = hud->runEventAnimator->currencyCounter;
  coins->ResetFade();
  RunFrames(2);
  const auto area = [](Ref<Transform> element) { return element.As<RectTransform>()->BoundsIn(nullptr); };
  const Rect column = area(screen->titlePanel->GetTransform());
  for (const Ref<LocalizedLabel>& words : {coins->profileCaption, coins->coinsKeptNote}) {
    ASSERT_TRUE(words->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(area(words->GetTransform()).Overlaps(column)) << words->text->GetText();
  }
}

}  // namespace
}  // namespace pebblor
