#pragma once

#include "scenes/widgets/widgets.h"

namespace pebblor {

class GoalCardBase;
class GoalListPopup;
class ModifierChoicePage;

/// A gallery page with the panels about dice that no screen of the game uses.
void BuildSparePanelsPage(ui::Widget<> page);
/// The pick of a consumable before a fight.
void BuildPickPage(ui::Widget<> page);
/// The small props and panels that scenes put their numbers and records on.
void BuildSmallPropsPage(ui::Widget<> page);

class DialProp;
class TwoStateToggle;
ui::Widget<TwoStateToggle> BuildTwoStateToggle(ui::Parent parent);
ui::Widget<DialProp> BuildDial(ui::Parent parent);

ui::Widget<GoalCardBase> BuildGoalCardBase(ui::Parent parent);
/// The goals of the fight in a popup, each card at the width of its place.
ui::Widget<GoalListPopup> BuildGoalListPopup(ui::Parent parent);
ui::Widget<ModifierChoicePage> BuildModifierChoicePage(ui::Parent parent);

}  // namespace pebblor
