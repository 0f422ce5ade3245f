#include "engine/scene/game_object.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/stage_tier_table.h"
#include "runlogic/presentation/props/run_event_animator.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/widgets/hover_caption.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "support/engine_test.h"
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

}  // namespace
}  // namespace pebblor
