/*
 * Covers a dial, a two-state toggle and a relic info panel, each built on its own canvas and
 * checked through what it displays. The dial and toggle come from scene builders, while the panel
 * is wired by hand. Values go in through setters or clicks and are read back from labels,
 * rotations and icons.
 */
#include "runlogic/presentation/props/small_props.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_label.h"
#include "runlogic/rules/relic.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/screens/small/info_panels.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/shops/spare_panels.h"
#include "scenes/widgets/widgets.h"
#include "support/fight.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

using SmallProps = Fight;

TEST_F(SmallProps, TheDialAimsAtItsShareOfHalfATurn) {
  const Ref<DialProp> dial = BuildDial(Canvas::CreateOnScreen("Dial"));
  RunFrames(1);
  // Degrees are 180 * value / total, so 1 of 4 is 45; a total of 0 must give 0 while the label
  // still shows the value 3.
  const struct {
    int total, value;
    float degrees;
  } cases[] = {{4, 1, 45}, {4, 4, 180}, {0, 3, 0}};
  for (const auto& dialCase : cases) {
    dial->SetValues(dialCase.total, dialCase.value);
    EXPECT_NEAR(EulerAngles(dial->TargetRotation()).y, dialCase.degrees, 0.01f) << dialCase.total << dialCase.value;
    EXPECT_EQ(dial->valueLabel->GetText(), ToText(dialCase.value));
  }
  // The needle trails its target, so it is checked after two seconds.
  RunSeconds(2);
  EXPECT_NEAR(EulerAngles(dial->needle->LocalRotation()).y, 0, 0.5f);
}

TEST_F(SmallProps, TheToggleFlipsBetweenItsTwoStatesAndLeavesNoneAlone) {
  const Ref<TwoStateToggle> toggle = BuildTwoStateToggle(Canvas::CreateOnScreen("Toggle"));
  List<ToggleState> heard;
  toggle->SetChangedHandler(Unowned([&](ToggleState state) { heard.Add(state); }));
  toggle->Toggle();
  // Leaves None, from which toggling alone does not move on; the clicks then give Second and
  // First.
  toggle->SetState(ToggleState::First);
  RunFrames(2);
  Click(toggle);
  Click(toggle);
  EXPECT_EQ(heard, (List<ToggleState>{ToggleState::None, ToggleState::Second, ToggleState::First}));
  EXPECT_TRUE(toggle->firstIcon->ActiveSelf());
  EXPECT_FALSE(toggle->secondIcon->ActiveSelf());
}

TEST_F(SmallProps, TheRelicPanelRefreshesOnlyForItsOwnRelic) {
  const auto card = ui::Card(Canvas::CreateOnScreen("Info"));
  const auto panel = With<PropInfoPanel>(card);
  panel->root = panel->GetGameObject();
  panel->title = ui::Text(card);
  panel->description = ui::RuleText(card);
  panel->status = ui::Text(card);
  const Ref<Relic> shown = AddRelic("ThirdThrowEffect");
  // Same id, different object: Refresh must tell relics apart by identity.
  const Ref<Relic> other = AddRelic("ThirdThrowEffect");
  panel->Show(shown);
  panel->status->SetText("kept");
  panel->Refresh(other);
  EXPECT_EQ(panel->status->GetText(), "kept");
  panel->Refresh(shown);
  EXPECT_EQ(panel->status->GetText(), shown->StatusText());
  panel->Clear();
  EXPECT_FALSE(panel->Shown());
}

}  // namespace
}  // namespace pebblor
