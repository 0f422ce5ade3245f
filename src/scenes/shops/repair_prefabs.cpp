/*
 * Builds the widget tree of the repair stop and wires it to the components that run it.
 * BuildKitOverviewScreen puts a heading and two pages, offers and gear removal, into one body, and
 * the flow panel on that body holds both pages. Each offer begins as an OfferCard, which makes the
 * shared frame; the builder then adds a slot component to the card, fills in what differs and
 * calls Finish. The order of the calls is the order in which texts, price and button stack up, so
 * moving a call changes the layout.
 */
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/coroutine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/screens/repair/gear_removal_panel.h"
#include "runlogic/ui/screens/repair/kit_overview_screen.h"
#include "runlogic/ui/screens/repair/repair_slots.h"
#include "runlogic/ui/screens/repair/shop_flow_panel.h"
#include "runlogic/ui/screens/repair/shop_panel.h"
#include "runlogic/ui/screens/shop/consumable_bar.h"
#include "runlogic/ui/screens/shop/price_tag.h"
#include "runlogic/ui/screens/shop/shop_slot.h"
#include "scenes/art/glyphs.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/shops/shop_parts.h"
#include "scenes/shops/shop_screens.h"
#include "scenes/theme.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

// Two columns of 600 take 1200 of the panel's 1280, which leaves 80 for the gap and the padding. A
// wider card has to be weighed against kPanelWidth.
constexpr Vec2 kOfferSize{600, 260};
// Four of these in a row take 1168 of the panel's 1280, so three gaps and the padding share the
// remaining 112.
constexpr Vec2 kRemovalCardSize{292, 170};
constexpr float kPanelWidth = 1280;
/// The room that a card's words leave beside its "Not for sale" sign.
constexpr float kReasonWidth = 200;
/// Why the service is locked: no die of the party carries gear.
constexpr std::string_view kNothingToPryKey = "RemovalNothingStuck";
/// Why the potion is locked: the pocket is full.
constexpr std::string_view kPocketFullKey = "RepairPocketFull";

/// The common frame of the four offers: a picture beside a column of texts, over a price and a button.
struct OfferCard {
  // The picture and the texts are built inside the card, and members are initialised in the order
  // of their declaration, so card must stay declared first.
  OfferCard(ui::Parent parent, std::string name)
      : card(ui::RowCard(parent, std::move(name)).Size(kOfferSize).Pad(20).AlignY(Align::Stretch)),
        picture(ui::Row(card, "Picture").Centered()),
        texts(ui::Column(card).Grow().Gap(4)) {}

  // The title field is passed by reference, so the new label lands directly in the caller's own
  // slot, while the description is set through the RepairSlot base.
  void AddTexts(Ref<RepairSlot> slot, Ref<TextLabel>& title) const {
    title = ui::Text(texts, theme::kHeading).OneLine();
    // Growing takes up the spare height, which keeps the footer at the bottom of the card however
    // short the rules are.
    slot->descriptionLabel = ui::RuleText(texts, kCardRules).Grow();
  }

  // Call it last: the footer joins the same column as the texts and has to come after them.
  void Finish(Ref<ShopSlot> slot, std::string_view buttonKey = "ShopBuy") const {
    const auto footer = ui::Row(texts, "Footer");
    slot->priceTag = BuildPriceTag(footer);
    ui::Spacer(footer);
    slot->button = ui::TextButton(footer, buttonKey, ui::Look::Secondary).MinWidth(160);
    // A disabled button loses its label; the lock tells that it cannot be pressed.
    ui::Icon(slot->button->disabledOverlay->GetTransform(), theme::kSmallIcon, Glyph::Lock).At(ui::Anchor::Center);
    // AddSlotStates hands slot->priceTag on to the sold word, which places itself beside that
    // price. The tag must therefore be set by now, or the word would stay in its corner.
    AddSlotStates(slot, card);
    // The lock and the sign say that the offer cannot be had, and the note says why, where the hut knows.
    slot->note = ui::HoverNote(card, {});
  }

  ui::Widget<Image> card;
  ui::Widget<> picture;
  ui::Widget<> texts;
};

Ref<GearShopSlot> BuildGearSlot(ui::Parent parent) {
  const OfferCard offer(parent, "Gear");
  const auto slot = offer.card.Add<GearShopSlot>();
  slot->icon = ui::Icon(offer.picture, theme::kLargeIcon);
  offer.AddTexts(slot, slot->titleText);
  offer.Finish(slot);
  return slot;
}

Ref<RelicShopSlot> BuildRelicSlot(ui::Parent parent) {
  const OfferCard offer(parent, "Relic");
  const auto slot = offer.card.Add<RelicShopSlot>();
  slot->relicIcon = BuildRelicIcon(offer.picture);
  offer.AddTexts(slot, slot->titleText);
  // The guided run keeps the relic back: the reason stands under its words, where the price was, and wraps short of
  // the sign that takes the button's place.
  slot->notForSaleReason = ui::Label(offer.texts, ShopSlot::kNotForSaleNoteKey, theme::kCaption)
                               .MaxWidth(kReasonWidth)
                               .Self(Align::Start)
                               .Hidden();
  // The footer goes in after the reason, so the reason stands between the rules and the price.
  offer.Finish(slot);
  return slot;
}

Ref<ConsumableShopSlot> BuildConsumableSlot(ui::Parent parent) {
  const OfferCard offer(parent, "Consumable");
  const auto slot = offer.card.Add<ConsumableShopSlot>();
  slot->icon = ui::Icon(offer.picture, theme::kLargeIcon);
  slot->purchaseFeedback = AddPunch(offer.picture);
  offer.AddTexts(slot, slot->titleText);
  offer.Finish(slot);
  slot->unavailableNoteKey = kPocketFullKey;
  return slot;
}

// A plain ShopSlot is enough here, because the title and the rules are fixed keys and no item
// fills them in; that is why AddTexts is not used.
Ref<ShopSlot> BuildServiceSlot(ui::Parent parent) {
  const OfferCard offer(parent, "Service");
  const auto slot = offer.card.Add<ShopSlot>();
  ui::Icon(offer.picture, theme::kLargeIcon, Glyph::Hammer);
  ui::Label(offer.texts, "RemovalTitle", theme::kHeading).OneLine();
  ui::Label(offer.texts, "RemovalService", kCardRules).Grow().AlignY(Align::Start);
  offer.Finish(slot, "RemovalChoose");
  slot->unavailableNoteKey = kNothingToPryKey;
  return slot;
}

Ref<DieIconRow> BuildMendedDice(ui::Parent parent) {
  const auto frame = ui::Chip(parent, theme::kSand).Named("Mended dice").Self(Align::Center).Gap(theme::kSmallGap);
  const auto row = frame.Add<DieIconRow>();
  row->frame = frame;
  ui::Label(frame, "RepairMended", theme::kStrong).OneLine();
  for (int i = 0; i < kPartyPlaces; ++i) row->icons.Add(ui::Icon(frame, theme::kIcon));
  return row;
}

Ref<ShopPanel> BuildOffersPage(ui::Parent parent) {
  const auto page = With<ShopPanel>(ui::Column(parent, "Offers"));
  page->dieRow = BuildMendedDice(page);
  const auto grid = ui::Grid(page, 2, kOfferSize).Centered();
  page->gearSlot = BuildGearSlot(grid);
  page->relicSlot = BuildRelicSlot(grid);
  page->consumableSlot = BuildConsumableSlot(grid);
  page->serviceSlot = BuildServiceSlot(grid);
  return page;
}

Ref<GearRemovalRow> BuildRemovalRow(ui::Parent parent) {
  const auto row = With<GearRemovalRow>(ui::Card(parent, "Stuck gear").Centered().Gap(4));
  row->gearIcon = ui::Icon(row, 88);
  row->dieNameText = ui::Text(row, theme::kStrong).OneLine().Centered();
  row->button = ui::Hoverable(row);
  // The veil follows the icon and the name but precedes the mark and the ring, so that a dimmed
  // card still shows those two on top.
  row->dimOverlay = ui::Veil(row);
  row->pickedMarker = BuildMark(row, Glyph::Hammer, theme::kBad, 52).At(ui::Anchor::TopRight, {8, 8});
  row->focusHighlight = ui::FocusRing(row);
  return row;
}

Ref<GearRemovalPanel> BuildRemovalPage(ui::Parent parent) {
  const auto page = With<GearRemovalPanel>(ui::Column(parent, "Removal").Gap(theme::kLargeGap));
  ui::Label(page, "RemovalPick", theme::kStrong).Centered();
  const auto grid = ui::Grid(page, 4, kRemovalCardSize).Centered();
  for (int i = 0; i < kPartyPlaces; ++i) page->rows.Add(BuildRemovalRow(grid));

  // Unlike the offers, this slot gets a price and a button but no AddSlotStates, so its veil, sold
  // word, focus ring and note are not set here.
  const auto pay = With<ShopSlot>(ui::Row(page, "Pay").Centered());
  page->paySlot = pay;
  pay->priceTag = BuildPriceTag(pay);
  const auto button = ui::TextButton(pay, Glyph::Hammer, "RemovalPay", ui::Look::Danger).MinWidth(260);
  pay->button = button;
  page->prompt = ui::Prompt(button, InputActionId::Confirm);
  return page;
}

}  // namespace

Ref<KitOverviewScreen> BuildKitOverviewScreen(ui::Parent canvas) {
  const auto screen = With<KitOverviewScreen>(ui::Layer(canvas, "Repair screen"));
  // Only the body starts hidden. The screen component sits on the layer around it, which is not
  // switched off along with the panel.
  const auto body = ui::Panel(screen, "Repair stop").Width(kPanelWidth).At(ui::Anchor::Top, {0, kPanelTop}).Hidden();
  const auto panel = body.Add<ShopFlowPanel>();
  screen->panel = panel;
  panel->animator = AddPopIn(body);

  const auto heading = BuildHeading(body, Glyph::Hammer, "RepairTitle", ShopFlowPanel::kHelpKey);
  // The heading holds its title and then its line of help.
  panel->helpLabel = heading->GetComponentsInChildren<LocalizedLabel>().Last();
  // The search above takes the last label in the heading, so the bar and the button must be added
  // after it, or a localized label of theirs could be taken for the help.
  panel->consumableBar = BuildConsumableBar(heading);
  const auto button = ui::TextButton(heading).Named("Leave").MinWidth(200);
  panel->modeButton = button;
  panel->prompt = ui::Prompt(button, InputActionId::Confirm);
  panel->shopPage = BuildOffersPage(body);
  // The tooltips hang on the screen and not on the body, so they keep to the screen's corner and
  // take no room in the panel's column.
  panel->shopPage->tooltips = BuildCornerTooltips(screen);
  panel->removalPage = BuildRemovalPage(body);
  panel->first = panel->shopPage;
  panel->second = panel->removalPage;
  return screen;
}

}  // namespace pebblor
