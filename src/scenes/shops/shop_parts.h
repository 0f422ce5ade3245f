#pragma once

#include <string>
#include <string_view>

#include "engine/core/coroutine.h"
#include "engine/ui/image.h"
#include "runlogic/ui/screens/shared/badges.h"
#include "runlogic/ui/screens/shop/price_tag.h"
#include "scenes/art/glyphs.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/theme.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {

class Animator;
class ConsumableBar;
class FeedbackPlayer;
class GearOfferSlot;
class KeywordTooltipStack;
class ShopSlot;

/// The most dice that a party can come to hold.
inline constexpr int kPartyPlaces = 10;
inline constexpr theme::Type kCardRules{23, false};
/// How far below the top of the screen a panel starts, clear of the run's counters.
inline constexpr float kPanelTop = 130;

/// A panel that leaves room for the die overlay on its right.
ui::Widget<Image> PanelBesideOverlay(ui::Parent screen, std::string name, bool dark = false);
/// A row with a glyph, a title over a line of help, and room on its right.
ui::Widget<> BuildHeading(ui::Parent parent, Glyph glyph, std::string_view titleKey, std::string_view helpKey);
/// Pops the widget in when `kShownParameter` is set. Without that it is simply there.
Ref<Animator> AddPopIn(const ui::Element& widget);
Ref<FeedbackPlayer> AddPunch(const ui::Element& widget);
Ref<FeedbackPlayer> AddRefusalShake(const ui::Element& widget);

ui::Widget<PriceTag> BuildPriceTag(ui::Parent parent);
/// A gear for sale as the die choice screen shows it, hidden until it is set up.
Ref<GearOfferSlot> BuildGearOfferCard(ui::Parent parent);
/// Gives a slot its two veils and its focus ring. Call it once the card has its children.
void AddSlotStates(Ref<ShopSlot> slot, const ui::Element& card);
ui::Widget<NumberBadgePanel> BuildNumberBadge(ui::Parent parent, float size);
ui::Widget<ConsumableBar> BuildConsumableBar(ui::Parent parent);
/// Tooltips in the bottom right corner of the screen.
Ref<KeywordTooltipStack> BuildCornerTooltips(ui::Parent screen);

}  // namespace pebblor
