#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/tutorial/run_tutorial.h"
#include "runlogic/ui/framework/widgets/nav_arrows.h"
#include "runlogic/ui/screens/party/die_slot_panel.h"
#include "runlogic/ui/screens/party/die_summary_card.h"
#include "runlogic/ui/screens/party/gear_assign_panel.h"
#include "runlogic/ui/screens/party/gear_assign_screen.h"
#include "runlogic/ui/screens/party/party_full_panel.h"
#include "runlogic/ui/screens/party/party_full_screen.h"
#include "runlogic/ui/screens/shared/badges.h"
#include "runlogic/ui/screens/shared/item_card_screen.h"
#include "runlogic/ui/screens/shop/price_tag.h"
#include "scenes/art/glyphs.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/shops/shop_parts.h"
#include "scenes/shops/shop_screens.h"
#include "scenes/theme.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

constexpr int kColumns = 4;
/// Tall enough for a subtitle on two lines under the name and the portrait.
constexpr Vec2 kDieSlotSize{212, 232};
constexpr Vec2 kEntryCardSize{286, 176};
constexpr float kClassIcon = 44;
/// What a die card's upgrade marks stand for.
constexpr std::string_view kUpgradeMarksNoteKey = "UpgradeMarksNote";
/// The top middle of an element, where the tutorial arrows that come from below measure their steps from.
constexpr Vec2 kTopEdge{0.5f, 1};

ui::Widget<Image> AddFrame(ui::Parent card, Color color, float width) {
  const auto frame = ui::Box(card, color).Fill();
  frame->shape->frameWidth = width;
  return frame;
}

ui::Widget<DieSlotPanel> BuildDieSlot(ui::Parent parent) {
  const auto slot = With<DieSlotPanel>(ui::Card(parent, "Party place").Centered().Gap(0).Pad(12));
  slot->icon = ui::Icon(slot, theme::kLargeIcon);
  slot->nameText = ui::Text(slot, theme::kStrong).OneLine().Centered();
  // A long subtitle takes a second line rather than shrink below the words of the cards beside it.
  slot->descriptionText = ui::Text(slot, theme::kCaption).Centered();
  const auto classIcon = ui::Icon(slot, kClassIcon).At(ui::Anchor::TopLeft, {10, 10});
  slot->classIcon = classIcon;
  slot->classMismatch = ui::Icon(classIcon, kClassIcon, Glyph::Ban).Colored(theme::kBad).At(ui::Anchor::Center);

  const auto sale = ui::Column(slot, "For sale").Fill().Centered().Hidden();
  ui::Icon(sale, theme::kIcon, Glyph::Plus);
  slot->priceTag = BuildPriceTag(sale).Self(Align::Center);
  slot->priceObject = sale;

  slot->tintedGraphics = {AddFrame(slot, theme::kSand, 8).Fill(2)};
  slot->tintedTexts = {slot->descriptionText};
  slot->hintObject = ui::Icon(slot, 28, Glyph::Hand).Colored(theme::kSand).At(ui::Anchor::TopRight, {14, 14}).Hidden();
  slot->swapMarker = BuildMark(slot, Glyph::Heart, theme::kGood).At(ui::Anchor::TopRight, {12, 12}).Hidden();
  slot->selectionFrame = BuildMark(slot, Glyph::Swap, theme::kBad, 60).At(ui::Anchor::TopRight, {-6, -6}).Hidden();
  slot->denyFeedback = AddRefusalShake(slot);
  ui::Hoverable(slot);
  return slot;
}

Ref<DieEntryCard> BuildDieEntryCard(ui::Parent parent) {
  // It stands at its top edge, so that the gear lesson's arrow, which comes from below, points into the card.
  const auto card = With<DieEntryCard>(ui::Card(parent, "Party die").Gap(0).Pad(12).Pivot(kTopEdge));
  // The name goes above the pictures, clear of the arrow that comes up into the card's lower part.
  card->nameText = ui::Text(card, theme::kStrong).OneLine().Centered();
  const auto pictures = ui::Row(card).Centered().Grow();
  const auto portrait = ui::Icon(pictures, 96);
  card->portrait = portrait;
  card->classIcon = ui::Icon(card, kClassIcon).At(ui::Anchor::TopLeft, {8, 8});

  const auto socket = ui::Box(pictures, theme::kSand).Named("Gear").Size(80, 80);
  card->noGearTextObject = ui::Icon(socket, 40, Glyph::Gear).Colored(theme::kCream).At(ui::Anchor::Center);
  card->gearIcon = ui::Icon(socket, 72).At(ui::Anchor::Center);
  const auto corner = [&](Glyph glyph, Color color) {
    return BuildMark(socket, glyph, color).At(ui::Anchor::BottomRight, {-10, -10});
  };
  card->uniqueGearObject = corner(Glyph::Crown, theme::kTwilight);
  card->boundGearObject = corner(Glyph::Chain, theme::kTwilight);
  card->noSlotObject = corner(Glyph::Lock, theme::kBad);
  // The gear on offer shows in the socket it would go to, in place of the empty socket's cog.
  const auto bubble = ui::Box(socket, theme::kGold).Named("Offered gear").Size(72, 72).At(ui::Anchor::Center);
  card->gearBubble = bubble.Add<GearSlotIcon>();
  card->gearBubble->frame = bubble;
  card->gearBubble->icon = ui::Icon(bubble, theme::kIcon).At(ui::Anchor::Center);

  card->markObject = AddFrame(card, theme::kGood, 6);
  card->focusHighlight = ui::FocusRing(card);
  card->refusalFeedback = AddRefusalShake(card);
  ui::Hoverable(card);
  return card;
}

Ref<KeywordLabelPanel> BuildGearHeader(ui::Parent parent) {
  const auto header = With<KeywordLabelPanel>(ui::RowCard(parent, "New gear").Pad(20).Gap(24));
  header->icon = ui::Icon(header, theme::kLargeIcon);
  const auto texts = ui::Column(header).Grow().Gap(4);
  header->title = ui::Text(texts, theme::kHeading).OneLine();
  header->description = ui::RuleText(texts);
  return header;
}

}  // namespace

Ref<PartyFullScreen> BuildPartyFullScreen(ui::Parent canvas) {
  const auto screen = With<PartyFullScreen>(ui::Layer(canvas, "Party full screen"));
  const auto body = PanelBesideOverlay(screen, "Party full").Gap(24).Hidden();
  const auto panel = body.Add<PartyFullPanel>();
  screen->panel = panel;
  panel->showAnimator = AddPopIn(body);
  BuildHeading(body, Glyph::Pebble, "PartyFullTitle", "PartyFullHelp");

  const auto row = ui::Row(body).Centered().Gap(theme::kLargeGap);
  const auto newcomer = ui::Column(row, "Newcomer");
  BuildTag(newcomer, "New", theme::kGood).Self(Align::Center);
  panel->newDieSlot = BuildDieSlot(newcomer).Size(kDieSlotSize);
  const auto grid = ui::Grid(row, kColumns, kDieSlotSize);
  for (int i = 0; i < kPartyPlaces; ++i) panel->partySlots.Add(BuildDieSlot(grid));

  const auto buttons = ui::Row(body, "Buttons").Centered().MinHeight(theme::kControlHeight);
  const auto confirm = ui::TextButton(buttons).Named("Confirm");
  panel->confirmButton = confirm;
  panel->actionLabel = confirm->label;
  panel->confirmPrompt = ui::Prompt(confirm, InputActionId::Confirm);
  const auto addSlot = ui::TextButton(buttons).Named("Buy the place");
  panel->addSlotButton = addSlot;
  panel->hintLabel = addSlot->label;
  panel->addSlotPrice = BuildPriceTag(addSlot);
  ui::Prompt(addSlot, InputActionId::Confirm);
  return screen;
}

Ref<GearAssignScreen> BuildGearAssignScreen(ui::Parent canvas) {
  const auto screen = With<GearAssignScreen>(ui::Layer(canvas, "Gear assign screen"));
  const auto panel = With<GearAssignPanel>(ui::Layer(screen, "Gear assign").Hidden());
  screen->panel = panel;
  const auto body = PanelBesideOverlay(panel, "Panel");
  panel->animator = AddPopIn(body);
  panel->header = BuildGearHeader(body);
  const auto grid = ui::Grid(body, kColumns, kEntryCardSize).Centered();
  for (int i = 0; i < kPartyPlaces; ++i) panel->cards.Add(BuildDieEntryCard(grid));

  const auto buttons = ui::Row(body, "Buttons").MinHeight(theme::kControlHeight);
  const auto skip = ui::TextButton(buttons, "GearSkip", ui::Look::Secondary);
  panel->skipButton = skip;
  panel->skipPrompt = ui::Prompt(skip, InputActionId::Alternate);
  // The hint stands beside the skip button: under the last card it would lie under the lesson's arrow.
  panel->hintObject = ui::Label(buttons, "GearPickDie", theme::kStrong).OneLine();
  ui::Spacer(buttons);
  // The main action is wide and stands at its right edge, where the row ends, so that the tutorial's arrow, which
  // comes from below and well to the left of that edge, points into it.
  constexpr float kConfirmWidth = 420;
  constexpr Vec2 kRightEdge{1, 0.5f};
  const auto confirm = ui::TextButton(buttons)
                           .Named(std::string(RunTutorial::kGearConfirmName))
                           .MinWidth(kConfirmWidth)
                           .Pivot(kRightEdge);
  panel->confirmButton = confirm;
  panel->confirmPrompt = ui::Prompt(confirm, InputActionId::Confirm);
  panel->tooltips = BuildCornerTooltips(panel);
  return screen;
}

ui::Widget<DieSummaryCard> BuildDieSummaryCard(ui::Parent parent) {
  constexpr int kPips = 2;
  constexpr float kCardPad = 12;
  const auto card = With<DieSummaryCard>(ui::Card(parent, "Die summary").Gap(0).Pad(kCardPad));
  // The name goes above the pictures, clear of the arrow that comes up into the card's lower part. The kind icon
  // and the upgrade marks stand in the top corners beside it, so a long name keeps out of both and shrinks instead.
  constexpr float kCornerInset = 8;
  constexpr float kNameSideRoom = kCornerInset + kClassIcon - kCardPad;
  const auto nameRow = ui::Row(card, "Name").Centered().Pad({kNameSideRoom, 0});
  card->nameText = ui::Text(nameRow, theme::kStrong).OneLine().Centered().Grow();
  const auto pictures = ui::Row(card).Centered().Grow();
  const auto portrait = ui::Icon(pictures, 96);
  card->portrait = portrait;
  card->sealedMarker = BuildMark(portrait, Glyph::Seal, theme::kTar).At(ui::Anchor::BottomLeft);
  const auto gear = ui::Icon(pictures, 72);
  card->gearIcon = gear;
  card->gearCategoryIcon = ui::Icon(gear, 28).At(ui::Anchor::BottomRight);
  card->flagMarker = BuildMark(gear, Glyph::Lock, theme::kFadedInk).At(ui::Anchor::Center);

  const auto classIcon = ui::Icon(card, kClassIcon).At(ui::Anchor::TopLeft, {kCornerInset, kCornerInset});
  card->classIcon = classIcon;
  card->definitionClassMarker = ui::Icon(classIcon, kClassIcon, Glyph::Ban).Colored(theme::kBad).At(ui::Anchor::Center);
  const auto pips =
      With<UpgradePipRow>(ui::Column(card, "Upgrades").Gap(0).At(ui::Anchor::TopRight, {kCornerInset, kCornerInset}));
  card->pips = pips;
  for (int i = 0; i < kPips; ++i) {
    const auto image = ui::Icon(pips, theme::kSmallIcon);
    pips->pips.Add(image.Add<UpgradePip>());
    pips->pips.Last()->image = image;
  }
  // The numbers alone do not say that they are the die's upgrades. With none shown the column has no size to point at.
  ui::HoverNote(pips, kUpgradeMarksNoteKey);
  card->badge = ui::FocusRing(card);
  ui::Hoverable(card);
  return card;
}

Ref<NavArrows> BuildNavArrows(ui::Parent canvas) {
  const auto arrows = With<NavArrows>(ui::Layer(canvas, "Edge arrows"));
  const auto add = [&](NavDirection direction, Glyph glyph, ui::Anchor edge, Vec2 inset) {
    arrows->arrows.Add(direction, ui::IconButton(arrows, glyph).At(edge, inset).Hidden());
  };
  add(NavDirection::Left, Glyph::ChevronLeft, ui::Anchor::Left, {theme::kGap, 0});
  add(NavDirection::Right, Glyph::ChevronRight, ui::Anchor::Right, {theme::kGap, 0});
  constexpr float kBesideChallenges = 480;
  add(NavDirection::Up, Glyph::ChevronUp, ui::Anchor::Top, {kBesideChallenges, theme::kGap});
  add(NavDirection::Down, Glyph::ChevronDown, ui::Anchor::Bottom, {0, theme::kGap});
  return arrows;
}

Ref<ItemCardScreen> BuildItemCardScreen(ui::Parent canvas) {
  const auto screen = With<ItemCardScreen>(ui::Layer(canvas, "Item card screen"));
  const auto body = ui::Panel(screen, "Card").Width(900).Pad(48).At(ui::Anchor::Center).Hidden();
  const auto panel = body.Add<ItemCardPanel>();
  screen->panel = panel;
  panel->cardRoot = body;
  panel->showAnimator = AddPopIn(body);
  panel->icon = ui::Icon(body, theme::kPortrait).Self(Align::Center);
  panel->subtitle = ui::Text(body, theme::kCaption).Centered();
  panel->title = ui::Text(body, theme::kTitle).Centered();
  panel->typewriter = ui::TypedText(body);
  const auto button = ui::TextButton(body).Named("Continue").Self(Align::Center).MinWidth(280);
  panel->continueButton = button;
  panel->continuePrompt = ui::Prompt(button, InputActionId::Confirm);
  return screen;
}

}  // namespace pebblor
