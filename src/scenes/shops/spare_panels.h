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

class ActionButtonPanel;
class DieOptionSheet;
class PartySwapPanel;
/// A new die and three places for the party's, of which a click marks one to drop; it hides once settled.
ui::Widget<PartySwapPanel> BuildPartySwapPanel(ui::Parent parent);
/// Two rows with buttons and four under class icons, their colours taken.
ui::Widget<DieOptionSheet> BuildDieOptionSheet(ui::Parent parent);
ui::Widget<ActionButtonPanel> BuildActionButton(ui::Parent parent);

class DialProp;
class TwoStateToggle;
ui::Widget<TwoStateToggle> BuildTwoStateToggle(ui::Parent parent);
ui::Widget<DialProp> BuildDial(ui::Parent parent);

ui::Widget<GoalCardBase> BuildGoalCardBase(ui::Parent parent);
/// The goals of the fight in a popup, each card at the width of its place.
ui::Widget<GoalListPopup> BuildGoalListPopup(ui::Parent parent);
ui::Widget<ModifierChoicePage> BuildModifierChoicePage(ui::Parent parent);

}  // namespace pebblor
