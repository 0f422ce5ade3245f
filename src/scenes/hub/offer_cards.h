#pragma once

#include "scenes/widgets/widgets.h"

namespace pebblor {

class FaceCountList;
class GearDetailPanel;
class GoalCard;
class GoalProp;
class GoalPropB;
class KeywordTooltipStack;
class ModifierOfferPanel;
class RelicDetailPanel;
class WorldAnchoredLabel;

// Cards that explain something on offer. Each waits for its owner's `Init`.

ui::Widget<GearDetailPanel> BuildGearDetail(ui::Parent parent, Ref<KeywordTooltipStack> tooltips);
ui::Widget<RelicDetailPanel> BuildRelicDetail(ui::Parent parent, Ref<KeywordTooltipStack> tooltips);
ui::Widget<GoalCard> BuildGoalCard(ui::Parent parent);
/// A goal's card as a prop of the fight, with the icons it places over the card.
ui::Widget<GoalProp> BuildGoalPropCard(ui::Parent parent);
/// The same prop in a slot that may stand empty, with a pressable bell.
ui::Widget<GoalPropB> BuildGoalProp(ui::Parent parent);
ui::Widget<ModifierOfferPanel> BuildModifierOffer(ui::Parent parent, Ref<KeywordTooltipStack> tooltips);
ui::Widget<FaceCountList> BuildFaceCountList(ui::Parent parent);
/// Give it its target and message with `Setup`.
Ref<WorldAnchoredLabel> BuildWorldAnchoredLabel(ui::Parent screen);

}  // namespace pebblor
