#pragma once

#include "scenes/widgets/widgets.h"

namespace pebblor {

class FaceCountList;
class GearDetailPanel;
class GoalCard;
class KeywordTooltipStack;
class ModifierOfferPanel;
class RelicDetailPanel;
class WorldAnchoredLabel;

// Cards that explain something on offer. Each waits for its owner's `Init`.

ui::Widget<GearDetailPanel> BuildGearDetail(ui::Parent parent, Ref<KeywordTooltipStack> tooltips);
ui::Widget<RelicDetailPanel> BuildRelicDetail(ui::Parent parent, Ref<KeywordTooltipStack> tooltips);
ui::Widget<GoalCard> BuildGoalCard(ui::Parent parent);
ui::Widget<ModifierOfferPanel> BuildModifierOffer(ui::Parent parent, Ref<KeywordTooltipStack> tooltips);
ui::Widget<FaceCountList> BuildFaceCountList(ui::Parent parent);
/// Give it its target and message with `Setup`.
Ref<WorldAnchoredLabel> BuildWorldAnchoredLabel(ui::Parent screen);

}  // namespace pebblor
