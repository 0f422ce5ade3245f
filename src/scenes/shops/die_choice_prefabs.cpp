/*
 * Builds the screen where a die is drafted, with the two shops that sell gear and consumables.
 * BuildDieChoiceScreen places the view points in the scene, then builds one draft panel and two
 * stock panels, which start hidden. The panels make their cards with the smaller helpers, and the
 * widgets are stored in the fields of each card's component, to be filled in later. Some steps
 * read what earlier ones made, as the card's tint groups and the shop's help label do, so their
 * order matters.
 */
#include <string>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/core/coroutine.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "runlogic//framework/input_action_id.h"
#include "runlogic/tutorial/tutorial_keys.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/screens/die_info/die_keywords.h"
#include "runlogic/ui/screens/draft/die_card.h"
#include "runlogic/ui/screens/draft/die_choice_screen.h"
#include "runlogic/ui/screens/draft/die_draft_panel.h"
#include "runlogic/ui/screens/repair/shop_flow_panel.h"
#include "runlogic/ui/screens/shared/info_panels.h"
#include "runlogic/ui/screens/shop/consumable_bar.h"
#include "runlogic/ui/screens/shop/offer_rows.h"
#include "runlogic/ui/screens/shop/offer_slots.h"
#include "runlogic/ui/screens/shop/price_tag.h"
#include "runlogic/ui/screens/shop/stock_panel.h"
#include "scenes/art/glyphs.h"
#include "scenes/board/board_art.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/shops/shop_parts.h"
#include "scenes/shops/shop_screens.h"
#include "scenes/theme.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

constexpr int kDraftCards = 5;
constexpr int kGearSlots = 4;
constexpr int kConsumableSlots = 3;
constexpr Vec2 kDieCardSize{276, 440};
constexpr Vec2 kGearCardSize{300, 380};
constexpr Vec2 kConsumableCardSize{404, 170};
// Four gear cards take 1200 of this and three consumable cards 1212, which leaves 120 and 108 for
// the gaps and the panel's padding. A wider card or one more slot has to fit in that.
constexpr float kShopWidth = 1320;
constexpr float kViewDistance = 2.1f;

void BuildCardBack(Ref<DieCard> card, ui::Parent front) {
  // This column and the one in BuildCardContent fill the same front with the same inset, so they
  // lie over each other and only one should show at a time.
  const auto back = ui::Column(front, "Blank").Fill(20).Centered();
  card->blankFace = back;
  const auto mystery = ui::Icon(back, theme::kPortrait - 40, Glyph::Question).Colored(theme::kSand);
  card->classChoiceIcon = ui::Icon(mystery, theme::kPortrait - 40).At(ui::Anchor::Center);

  const auto face = ui::ButtonFace(back, ui::Look::Secondary, "Ask for the class").Gap(theme::kSmallGap);
  card->classChoiceIconB = ui::Icon(face, 44);
  // The price is written once, here, and the card keeps no reference to this text, so it would not
  // follow a price that changed later.
  ui::Text(face, theme::kStrong, FormatText(PriceTag::kPriceFormat, DieDraftPanel::kMarkPrice)).OneLine();
  card->prompt = ui::Prompt(face, InputActionId::Submit).At(ui::Anchor::TopRight, {-12, -12});
  card->button = ui::Pressable(face);
}

void BuildCardContent(Ref<DieCard> card, ui::Parent front) {
  const auto content = ui::Column(front, "Content").Fill(20).Gap(theme::kSmallGap);
  card->content = content;
  card->portrait = ui::Icon(content, 170).Self(Align::Center);
  card->nameText = ui::Text(content, theme::kHeading).OneLine().Centered();
  // The rules text takes the spare height, which pushes the tag added last down to the card's
  // lower edge.
  card->descriptionText = ui::Text(content, kCardRules).Grow().AlignX(Align::Center).AlignY(Align::Start);

  const auto classIcon = ui::Icon(content, 56).At(ui::Anchor::TopLeft, {-6, -6});
  card->classIcon = classIcon;
  card->classKeywords = classIcon.Add<KeywordList>();
  const auto pair = BuildMark(content, Glyph::Sparkle, theme::kTwilight, 44).At(ui::Anchor::TopRight);
  card->specialKindMarker = pair;
  card->keywordsA = pair.Add<KeywordList>();
  // This keyword is fixed, so it is set while building. The lists for the class and the gear start
  // empty and are left to whoever fills the card.
  card->keywordsA->SetKeywords({std::string(die_keywords::kGeodePair)});
  // 52 is the 44 of the mark above plus a gap of 8. The place is fixed, so this mark does not move
  // up when the other is hidden.
  const auto gear = BuildMark(content, Glyph::Gear, theme::kTwilight, 44).At(ui::Anchor::TopRight, {0, 52});
  card->gearMarker = gear;
  card->keywordsB = gear.Add<KeywordList>();
  card->extraObject = BuildTag(content, "DraftPickMe", theme::kTwilight).Self(Align::Center);
}

Ref<DieCard> BuildDieCard(ui::Parent parent) {
  const auto body = ui::Card(parent, "Die card").Size(kDieCardSize).Hidden();
  const auto card = body.Add<DieCard>();
  card->canvasGroup = body.Fader();
  ui::Hoverable(body);
  const auto front = ui::Empty(body, "Front").Fill();
  card->cardFront = front;
  const auto frame = ui::Box(front, theme::kSand).Fill(6);
  frame->shape->frameWidth = 4;
  card->plainFrame = ui::Box(front, theme::kSand).Size(80, 8).At(ui::Anchor::Top, {0, 6});
  BuildCardBack(card, front);
  BuildCardContent(card, front);
  // Reads the texts that BuildCardContent has just stored. Set any earlier, the groups would hold
  // empty references and the words would miss the tint.
  card->tintGroups = {{{body}, {frame}, {card->nameText}, {card->descriptionText}}};
  card->pickHint = ui::Veil(body).Add<PlainPanel>();
  card->badge = ui::FocusRing(body);
  return card;
}

Ref<DieDraftPanel> BuildDraftPanel(ui::Parent screen) {
  const auto panel = With<DieDraftPanel>(ui::Layer(screen, "Draft").Hidden());
  const auto column = ui::Column(panel).At(ui::Anchor::Top, {0, kPanelTop}).Gap(24).AlignX(Align::Center);
  ui::Label(column, "DraftTitle", theme::kTitle).OneLine().Outlined();
  const auto row = ui::Row(column, "Cards").Gap(24);
  for (int i = 0; i < kDraftCards; ++i) panel->cards.Add(BuildDieCard(row));
  panel->classAnimator = AddPopIn(row);

  const auto buttons = ui::Row(column, "Buttons");
  const auto draw = ui::TextButton(buttons, Glyph::Eye, "DraftDraw");
  panel->drawButton = draw;
  panel->costText = ui::Text(draw, theme::kStrong).OneLine();
  panel->drawPrompt = ui::Prompt(draw, InputActionId::Confirm);
  // The tutorial's arrow comes up into the button from below, so its words stand high, clear of the arrow's point.
  constexpr float kConfirmHeight = 84;
  // Left, top, right, bottom. Of the height of 84, 10 above and 30 below leave 44 for the words,
  // whose middle is then 32 from the top instead of 42.
  constexpr Padding kHighWords{28, 10, 28, 30};
  // The button gets no text key, so its words have to be set later. Its name is the tutorial's own
  // constant, which keeps the two the same if that name changes.
  const auto confirm = ui::TextButton(buttons)
                           .Named(std::string(scene_tutorial_keys::kDraftButton))
                           .MinWidth(320)
                           .MinHeight(kConfirmHeight)
                           .Pad(kHighWords);
  panel->confirmButton = confirm;
  panel->confirmPrompt = ui::Prompt(confirm, InputActionId::Confirm);
  panel->tooltips = BuildTooltipStack(panel).At(ui::Anchor::TopLeft, {theme::kMargin, kPanelTop + 90});
  return panel;
}

/// The word that invites a click, then the price, in the middle of the footer: in the same order as on the cards of
/// consumables below, so that the eye finds them where it found them on the first card.
void AddOfferFooter(Ref<OfferSlot> slot, ui::Parent parent) {
  const auto footer = ui::Row(parent, "Footer").Gap(theme::kSmallGap);
  ui::Spacer(footer);
  slot->buyObject = BuildTag(footer, "ShopBuy", theme::kGold);
  slot->priceTag = BuildPriceTag(footer);
  ui::Spacer(footer);
}

/// The word to buy, then the price, just past the point of the lessons' arrow, which comes from the left into the
/// card's lower part: the arrow then points at the word to buy, not at the price.
void AddOfferFooterAfterArrow(Ref<OfferSlot> slot, ui::Parent parent) {
  constexpr float kArrowLane = 44;
  const auto footer = ui::Row(parent, "Footer").Gap(theme::kSmallGap);
  // The lane is 1 high so that it does not raise the row. With the row's gap, the tag starts 44 +
  // kSmallGap from the left; a spacer in front, as in AddOfferFooter, would push it away from the
  // arrow.
  ui::Empty(footer, "Arrow lane").Size(kArrowLane, 1);
  slot->buyObject = BuildTag(footer, "ShopBuy", theme::kGold);
  slot->priceTag = BuildPriceTag(footer);
  ui::Spacer(footer);
}

void FinishOfferCard(Ref<OfferSlot> slot, ui::Widget<Image> card) {
  AddSlotStates(slot, card);
  slot->purchaseFeedback = AddPunch(card);
  ui::Hoverable(card);
  // Cards start hidden, so a place without an offer shows nothing, and whoever fills the slot has
  // to show its card.
  card.Hidden();
}

Ref<GearOfferSlot> BuildGearOffer(ui::Parent parent) {
  const auto card = ui::Card(parent, "Gear offer").Size(kGearCardSize).Gap(4);
  const auto slot = card.Add<GearOfferSlot>();
  slot->icon = ui::Icon(card, 96).Self(Align::Center);
  slot->titleText = ui::Text(card, theme::kStrong).OneLine().Centered();
  slot->descriptionLabel = ui::RuleText(card, kCardRules).Grow().AlignX(Align::Center);
  AddOfferFooter(slot, card);
  slot->newMarker = BuildTag(card, "New", theme::kGood).At(ui::Anchor::TopLeft, {10, 10});
  slot->discountMarker = BuildTag(card, "ShopSale", theme::kBad).At(ui::Anchor::TopRight, {10, 10});
  FinishOfferCard(slot, card);
  return slot;
}

Ref<ConsumableOfferSlot> BuildConsumableOffer(ui::Parent parent) {
  // Stretch gives the column of texts the card's full height. Without it the description would
  // have no spare height to grow into, and the footer would not reach the lower edge.
  const auto card = ui::RowCard(parent, "Consumable offer").Size(kConsumableCardSize).AlignY(Align::Stretch);
  const auto slot = card.Add<ConsumableOfferSlot>();
  slot->icon = ui::Icon(card, 80).Self(Align::Center);
  const auto texts = ui::Column(card).Grow().Gap(0);
  slot->titleText = ui::Text(texts, theme::kStrong).OneLine();
  slot->descriptionLabel = ui::RuleText(texts, kCardRules).Grow();
  AddOfferFooterAfterArrow(slot, texts);
  FinishOfferCard(slot, card);
  return slot;
}

Ref<Animator> AddPurchaseHop(const ui::Element& widget) {
  constexpr float kSeconds = 0.3f;
  const Ref<Animator> animator = With<Animator>(widget);
  animator->AddState("Idle", AnimationClip(kSeconds).Scale(widget.Frame(), {{0, 1}}));
  // Grows to 1.05 at 0.15 seconds and is back at 1 at 0.3, the size Idle holds, so the return
  // shows no jump.
  const auto hop = AnimationClip(kSeconds).Scale(widget.Frame(), {{0, 1}, {kSeconds / 2, 1.05f}, {kSeconds, 1}});
  animator->AddTriggeredState(StockPanel::kPurchaseTrigger, hop, "Idle");
  return animator;
}

Ref<StockPanel> BuildStockPanel(ui::Parent screen, Glyph glyph, std::string_view titleKey) {
  const auto shop = With<StockPanel>(ui::Layer(screen, std::string(titleKey)).Hidden());
  const auto body = ui::Panel(shop).Width(kShopWidth).At(ui::Anchor::Top, {0, kPanelTop});
  shop->showAnimator = AddPopIn(body);

  const auto heading = BuildHeading(body, glyph, titleKey, StockPanel::kHelpKey);
  // The heading holds its title and then its line of help.
  shop->helpLabel = heading->GetComponentsInChildren<LocalizedLabel>().Last();
  // The bag and the buttons join the heading only after the help label was looked up. A localized
  // label inside them would come later in the tree, and Last() would return that one instead.
  const auto bag = ui::Row(heading, "Bag");
  shop->consumableBar = BuildConsumableBar(bag);
  shop->purchaseAnimator = AddPurchaseHop(bag);
  const auto reroll = ui::TextButton(heading, Glyph::Reroll, "ShopReroll", ui::Look::Secondary);
  shop->rerollButton = reroll;
  shop->rerollBadge = ui::Box(reroll, theme::kGood, theme::kRound).Size(20, 20).At(ui::Anchor::TopRight);
  shop->rerollPrompt = ui::Prompt(reroll, InputActionId::Alternate);
  const auto leave = ui::TextButton(heading, Glyph::Door, ShopFlowPanel::kLeaveKey);
  shop->leaveButton = leave;
  shop->leavePrompt = ui::Prompt(leave, InputActionId::Confirm);

  const auto gear = With<GearOfferRow>(ui::Row(body, "Gear").Centered());
  shop->gearRow = gear;
  for (int i = 0; i < kGearSlots; ++i) gear->slots.Add(BuildGearOffer(gear));
  const auto consumables = With<ConsumableOfferRow>(ui::Row(body, "Consumables").Centered());
  shop->consumableRow = consumables;
  for (int i = 0; i < kConsumableSlots; ++i) consumables->slots.Add(BuildConsumableOffer(consumables));
  shop->tooltips = BuildCornerTooltips(shop);
  return shop;
}

}  // namespace

// Makes the card, which is local to this file, available elsewhere. It comes back hidden, as
// FinishOfferCard leaves it, so the caller has to show it.
Ref<GearOfferSlot> BuildGearOfferCard(ui::Parent parent) { return BuildGearOffer(parent); }

Ref<DieChoiceScreen> BuildDieChoiceScreen(ui::Parent canvas, Ref<Transform> set, Ref<DiceLineup> lineup) {
  const auto screen = With<DieChoiceScreen>(ui::Layer(canvas, "Die choice screen"));
  screen->focusTarget = AddPoint("Choice view", set, {0, 0, -kViewDistance});
  // Only 0.04 to the side of the first view and at the same distance, so going from one to the
  // other shifts the view without a zoom.
  screen->pickedFocusTarget = AddPoint("Picked view", set, {0.04f, 0, -kViewDistance});
  screen->lineup = lineup;
  screen->lineupAnchor = AddPoint("Lineup place", set, {0, -0.55f, 0});
  screen->lineupAnchor->SetLocalEulerAngles({-30, 0, 0});
  screen->draftPanel = BuildDraftPanel(screen);
  // The two shops differ only in glyph and title, so a change in BuildStockPanel reaches both.
  screen->stockPanel = BuildStockPanel(screen, Glyph::Shop, "ShopTitle");
  screen->stockPanelAlt = BuildStockPanel(screen, Glyph::Lantern, "RareShopTitle");
  return screen;
}

}  // namespace pebblor
