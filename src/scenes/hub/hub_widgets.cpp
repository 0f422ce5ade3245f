#include "scenes/hub/hub_widgets.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/ease.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/widgets/scrolling_list.h"
#include "runlogic/ui/screens/relics/relic_card.h"
#include "runlogic/ui/screens/report/report_parts.h"
#include "scenes/art/glyphs.h"
#include "scenes/die_info/die_info_prefabs.h"

namespace pebblor {
namespace {

constexpr float kEntranceSeconds = 0.3f;
/// Pages stand above the middle, so that their buttons stay clear of the dice in the party's tray below them and of
/// what the dice wear on their heads; the headings still stand below the screen's top, between the bar's corners.
constexpr Vec2 kPageOffset{0, 125};
constexpr Vec2 kTooltipInset{theme::kGap, 160};
/// Between a page's heading, its body and its buttons: the tallest page, a new die's with six long faces, fills the
/// height between the bar at the top and the tray.
constexpr float kPageGap = 16;

}  // namespace

ui::Widget<> BuildHubPage(ui::Parent screen, std::string_view headingKey) {
  const auto page = ui::Column(screen, std::string(headingKey)).Gap(kPageGap).AlignX(Align::Center);
  page.At(ui::Anchor::Center, kPageOffset).Hidden();
  if (!headingKey.empty()) ui::Label(page, headingKey, theme::kTitle).Centered().OneLine().Outlined();
  return page;
}

ui::Widget<> BuildButtonRow(ui::Parent page) {
  return ui::Row(page, "Buttons").Centered().MinHeight(theme::kControlHeight + theme::kSmallGap);
}

PromptedButton BuildPromptedButton(ui::Parent parent, std::string_view key, InputActionId action, ui::Look look) {
  const auto button = ui::TextButton(parent, key, look).MinWidth(240);
  return {button, ui::Prompt(button, action)};
}

ui::Widget<KeywordTooltipStack> BuildHubTooltips(ui::Parent screen) {
  const auto stack = BuildTooltipStack(screen).At(ui::Anchor::TopRight, kTooltipInset);
  stack->standsBesideItsWords = true;
  return stack;
}

AnimationClip EntranceClip(const ui::Element& page, float length) {
  return AnimationClip(std::max(length, kEntranceSeconds))
      .Scale(page.Frame(), {{0, 0.85f}, {kEntranceSeconds, 1, Ease::OutBack}})
      .Alpha(ui::Widget<>(page.Frame()).Fader(), {{0, 0}, {kEntranceSeconds / 2, 1}});
}

Ref<Animator> AddEntrance(const ui::Element& page, AnimationClip clip) {
  const ui::Widget<> widget(page.Frame());
  const auto animator = widget.Add<Animator>();
  animator->AddState("Idle", AnimationClip(kEntranceSeconds).Scale(widget, {{0, 1}}).Alpha(widget.Fader(), {{0, 1}}));
  animator->AddTriggeredState(kShownParameter, std::move(clip));
  return animator;
}

Ref<Animator> AddEntrance(const ui::Element& page) { return AddEntrance(page, EntranceClip(page)); }

void FillRelicCard(Ref<RelicCard> card, ui::Parent column) {
  card->icon = BuildRelicIcon(column, 140);
  card->title = ui::Text(column, theme::kHeading).Centered();
  card->description = ui::RuleText(column).FontSize(25).AlignX(Align::Center);
}

ui::Widget<RelicOfferCard> BuildRelicOfferCard(ui::Parent parent) {
  const auto card = With<RelicOfferCard>(ui::Card(parent, "Relic card").Width(kRewardCardSize.x).Pad(24));
  FillRelicCard(card, card.MinHeight(kRewardCardSize.y).Self(Align::Stretch));
  card->veil = ui::Veil(card);
  return card;
}

ui::Widget<LocalizedLabel> BuildPoppingValue(ui::Parent parent) {
  const auto value = ui::Label(parent, {}, theme::kHeading).OneLine();
  ui::Animate(value, UiPanelAnimation::Scale);
  return value;
}

ui::Widget<LabelPairPanel> BuildLabelPair(ui::Parent parent, float height) {
  const auto pair = With<LabelPairPanel>(ui::Row(parent, "Line").Height(height));
  pair->caption = ui::Label(pair).Grow();
  pair->value = BuildPoppingValue(pair);
  return pair;
}

ui::Widget<ScrollView> BuildReportColumn(Ref<ScrollingReport> report, ui::Parent panel, float tallest) {
  // A report that holds more than its box shows says so at the box's foot, in the band that the box leaves there, and
  // on into the panel's margin below where the band is narrower.
  const auto column = ui::FittedScrollColumn(panel, tallest).Gap(theme::kSmallGap);
  report->scrollingList = column.Add<ScrollingList>();
  report->scrollingList->content = column->content;
  ui::SignMoreBelow(column);
  return column;
}

}  // namespace pebblor
