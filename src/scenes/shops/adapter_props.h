#pragma once

#include "scenes/widgets/widgets.h"

namespace pebblor {

class CharacterSlotAdapter;
class Die;
class DieRequestPanel;
class ClosablePanelAdapter;
class KeywordTooltipStack;
class OfferHeaderAdapter;
class OfferPanelAdapter;

/// A count in a small box with a close button, reached through its adapter.
ui::Widget<ClosablePanelAdapter> BuildClosableCount(ui::Parent parent);
/// The header over an offer's events, reached through its adapter.
ui::Widget<OfferHeaderAdapter> BuildOfferHeader(ui::Parent parent);
/// An event place's offers, reached through their adapter.
ui::Widget<OfferPanelAdapter> BuildOfferPanel(ui::Parent parent, Ref<KeywordTooltipStack> tooltips);
/// The place where the battle scene's character stands, with the adapter that hands it the character.
ui::Widget<CharacterSlotAdapter> BuildCharacterSlotAdapter(ui::Parent parent);

/// A die in brief, which opens when the dice inventory asks for it.
ui::Widget<DieRequestPanel> BuildDieRequestPanel(ui::Parent parent);

/// The gallery's column of the count box, the character slot and the die that opens on request; the offers have pages
/// of their own.
void BuildAdapterColumn(ui::Parent page, Ref<Die> die);

}  // namespace pebblor
