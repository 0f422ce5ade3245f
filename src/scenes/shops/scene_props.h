#pragma once

#include "scenes/widgets/widgets.h"

namespace pebblor {

class DieDetailAdapter;
class GameEventAnimator;
class GearInfoAdapter;
class GearInfoRelay;
class ItemSlotProp;

/// A relic on a stand of its tier, with its name and rules beneath.
ui::Widget<ItemSlotProp> BuildItemSlotProp(ui::Parent parent);
/// A die's portrait, name and number, or in their place a meter out of twenty.
ui::Widget<DieDetailAdapter> BuildDieDetailAdapter(ui::Parent parent);
/// A gear's panel that slides open while its info is shown.
ui::Widget<GearInfoAdapter> BuildGearInfoAdapter(ui::Parent parent);
ui::Widget<GearInfoRelay> BuildGearInfoRelay(ui::Parent parent, Ref<GearInfoAdapter> target);

/// A goal prop with a second one in a slot, a third beside them, a companion that cheers and a mark that warns, all
/// driven by the fight's events.
ui::Widget<GameEventAnimator> BuildGameEventAnimator(ui::Parent parent);

/// A gallery page with the props that scenes show relics, dice and gear on.
void BuildScenePropsPage(ui::Widget<> page);

}  // namespace pebblor
