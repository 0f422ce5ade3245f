#pragma once

#include "scenes/widgets/widgets.h"

namespace pebblor {

class DiceLineup;
class DieChoiceScreen;
class DieSummaryCard;
class GearOfferScreen;
class HudHomeScreen;
class DieUpgradeScreen;
class GearAssignScreen;
class ItemCardScreen;
class KitOverviewScreen;
class NavArrows;
class PartyFullScreen;

// The screens on which the party and its belongings change. Each is built on a layer of the HUD's canvas, and waits for
// its navigator and `Init`.

/// `set` is a free place in the world, where the lineup stands while this screen shows it.
Ref<DieChoiceScreen> BuildDieChoiceScreen(ui::Parent canvas, Ref<Transform> set, Ref<DiceLineup> lineup);
Ref<KitOverviewScreen> BuildKitOverviewScreen(ui::Parent canvas);
Ref<PartyFullScreen> BuildPartyFullScreen(ui::Parent canvas);
Ref<GearAssignScreen> BuildGearAssignScreen(ui::Parent canvas);
Ref<DieUpgradeScreen> BuildDieUpgradeScreen(ui::Parent canvas);
Ref<ItemCardScreen> BuildItemCardScreen(ui::Parent canvas);

/// All four are hidden at first.
Ref<NavArrows> BuildNavArrows(ui::Parent canvas);
/// A card for a grid, about 286 by 176.
ui::Widget<DieSummaryCard> BuildDieSummaryCard(ui::Parent parent);
Ref<HudHomeScreen> BuildHomeScreen(ui::Parent canvas);
Ref<GearOfferScreen> BuildGearOfferScreen(ui::Parent canvas);

}  // namespace pebblor
