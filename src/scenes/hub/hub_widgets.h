#pragma once

#include <string_view>

#include "engine/animation/animation_clip.h"
#include "runlogic/framework/input_action_id.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {

class Animator;
class GamepadPrompt;
class KeywordTooltipStack;
class LabelPairPanel;
class LocalizedLabel;
class RelicCard;
class RelicOfferCard;
class ScrollView;
class ScrollingReport;
class UiButton;

// What the hub's pages have in common.

/// Narrow enough to stay clear of the die overlay and the tooltips.
inline constexpr float kHubPageWidth = 860;
/// The reports hang from below the top bar and are as tall as what they tell, scrolling past this height, so that
/// however long they are their button stays above the lineup's dice.
inline constexpr float kReportTop = 110;
inline constexpr float kTallestReport = 420;
/// A line of a report's or a result's figures.
inline constexpr float kLabelPairHeight = 48;
inline constexpr Vec2 kRewardCardSize{300, 440};

/// A button with the gamepad's prompt beside its caption.
struct PromptedButton {
  Ref<UiButton> button;
  Ref<GamepadPrompt> prompt;
};

/// A column in the middle of the screen, under a heading.
ui::Widget<> BuildHubPage(ui::Parent screen, std::string_view headingKey);
/// The row at the foot of a page. It keeps its height while its buttons are hidden.
ui::Widget<> BuildButtonRow(ui::Parent page);
PromptedButton BuildPromptedButton(ui::Parent parent, std::string_view key, InputActionId action,
                                   ui::Look look = ui::Look::Primary);
ui::Widget<KeywordTooltipStack> BuildHubTooltips(ui::Parent screen);

/// The clip with which a page pops in. It can be made longer to carry events.
AnimationClip EntranceClip(const ui::Element& page, float length = 0);
/// An animator that plays the clip on `kShownParameter`, and otherwise leaves the page in full view.
Ref<Animator> AddEntrance(const ui::Element& page, AnimationClip clip);
Ref<Animator> AddEntrance(const ui::Element& page);

/// Builds a relic's picture, name and rules one below the other.
void FillRelicCard(Ref<RelicCard> card, ui::Parent column);
ui::Widget<RelicOfferCard> BuildRelicOfferCard(ui::Parent parent);
/// A caption at the left, and at the right a value that pops in.
ui::Widget<LabelPairPanel> BuildLabelPair(ui::Parent parent, float height = kLabelPairHeight);
ui::Widget<LocalizedLabel> BuildPoppingValue(ui::Parent parent);
/// Wires the report to a scrolling column on a panel, and gives the column.
/// It is as tall as its content, up to `tallest`.
ui::Widget<ScrollView> BuildReportColumn(Ref<ScrollingReport> report, ui::Parent panel, float tallest);

}  // namespace pebblor
