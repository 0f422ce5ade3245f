/*
 * Builds the perk shop's widget tree in code and hands its parts to the components that run them.
 * BuildPerkShopScene puts one PerkShopScreen on one layer; the header and footer builders fill
 * that screen's fields in place, while the list, the counter and the fader are returned to it.
 * Where several fields point at one widget, hiding it through one of them hides it for the others
 * too. RegisterPerkIcons stands apart from the tree: it enters the perks' pictures in the icon
 * catalog by key.
 */
#include "runlogic/framework/feature_flags.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/ui/framework/widgets/animator_toggle_panel.h"
#include "runlogic/ui/screens/perks/counter_panel.h"
#include "runlogic/ui/screens/perks/perk_entry.h"
#include "runlogic/ui/screens/perks/perk_keys.h"
#include "runlogic/ui/screens/perks/perk_list_panel.h"
#include "runlogic/ui/screens/perks/perk_shop_screen.h"
#include "scenes/asset_catalog.h"
#include "scenes/audio/audio_setup.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/world/stage_set.h"

namespace pebblor {
namespace {

// As many cards as kPerkIcons has rows, but nothing ties the two numbers together: a new row there
// adds a picture, not a card.
constexpr int kEntryCount = 12;
constexpr Vec2 kEntrySize{366, 150};
// The size of the details panel. Its height is also the least height of the perk list, so the two
// panels match unless the list needs more.
constexpr Vec2 kCounterSize{560, 700};
// How far the two panels stand in from their top corners, the list on the left and the details on
// the right. The header and the footer pass x alone to FillWidth, so changing it moves all four.
constexpr Vec2 kShelfInset{70, 180};
constexpr float kFadeSeconds = 0.4f;

// One perk's picture: a glyph on a plate of the given colour. The key is a view, so it must name
// text that outlives the table, as the constants do.
struct PerkIcon {
  std::string_view perk;
  Color color;
  Glyph glyph;
};

// Plate colours repeat, kMoss on three rows for instance, so the glyph is what tells such perks
// apart.
constexpr PerkIcon kPerkIcons[] = {
    {feature_perks::kThirdSlot, theme::kDew, Glyph::Potion},
    {feature_perks::kCoinPerNode, theme::kTwilight, Glyph::Planet},
    {feature_perks::kShopDiscount, theme::kEmber, Glyph::Shop},
    {feature_perks::kExtraStartCoins, theme::kMoss, Glyph::Coin},
    {feature_perks::kGearSlotOpen, theme::kAsh, Glyph::Gear},
    {feature_perks::kDraftButton, theme::kTar, Glyph::Search},
    {feature_perks::kShopSaleSlot, theme::kGold, Glyph::Scales},
    {feature_perks::kExtraPick, theme::kMoss, Glyph::Die},
    {feature_perks::kShopReroll, theme::kDew, Glyph::Reroll},
    {feature_perks::kStartConsumable, theme::kEmber, Glyph::Bag},
    {feature_perks::kUpgradesEnabled, theme::kMoss, Glyph::Upgrade},
    {perk_keys::kPerkShop, theme::kGold, Glyph::Sparkle},
};

// The grid's cell gives the card its size: of the 366 units across, the icon takes 96, and the
// growing column gets at most the 270 that are left.
Ref<PerkEntry> BuildEntry(ui::Parent grid) {
  const auto card = ui::RowCard(grid, "Perk");
  const auto entry = card.Add<PerkEntry>();
  ui::Hoverable(card);
  entry->icon = ui::Icon(card, 96);
  const auto lines = ui::Column(card).Grow().Gap(theme::kSmallGap);
  entry->title = ui::Text(lines, theme::kStrong).OneLine();
  const auto prices = ui::Text(lines, theme::kStrong).OneLine();
  // Price and locked state share one label: writing requirementText changes its words, and hiding
  // lockedObject hides those same words.
  entry->requirementText = prices;
  entry->lockedObject = prices;
  entry->unlockedObject = ui::Label(lines, "PerkOwned", theme::kStrong).Colored(theme::kGood);
  entry->availableMarker = ui::Box(card, theme::kGold, theme::kRound).Size(16, 16).At(ui::Anchor::TopRight, {14, 14});
  entry->highlight = ui::FocusRing(card);
  return entry;
}

Ref<PerkListPanel> BuildList(ui::Parent parent) {
  const auto panel = ui::Panel(parent, "Perks").MinHeight(kCounterSize.y).At(ui::Anchor::TopLeft, kShelfInset);
  const auto list = panel.Add<PerkListPanel>();
  const auto grid = ui::Grid(panel, PerkListPanel::kColumns, kEntrySize);
  // Entries are added as they are built, so an index in `entries` is also the card's place among
  // the grid's children.
  for (int i = 0; i < kEntryCount; ++i) list->entries.Add(BuildEntry(grid));
  return list;
}

// Called once for each of the two prices, so each has a hold and a refusal target of its own.
Ref<BuyButtonPanel> BuildBuyButton(ui::Parent parent) {
  const auto button = ui::HoldToConfirm(parent, {}, ui::Look::Secondary);
  const auto panel = button.Add<BuyButtonPanel>();
  panel->button = button;
  // It has no handlers: pressing a price that cannot be paid only makes the hold's stopping sound.
  button->instantTarget = ui::Pressable(ui::Empty(button, "Refusal").At(ui::Anchor::Center));
  return panel;
}

/// Three lines of the counter's caption type.
constexpr float kRefusalHeight = 84;

// The column lays its children out in the order they are built here, so moving a line moves the
// widget. The growing description takes the spare height and keeps the buying controls at the
// bottom.
Ref<CounterPanel> BuildCounter(ui::Parent parent) {
  const auto column = ui::Column(parent, "Counter").Grow();
  const auto counter = column.Add<CounterPanel>();
  counter->icon = ui::Icon(column, 160);
  counter->titleLabel = ui::Text(column, theme::kHeading).Centered();
  counter->descriptionLabel = ui::Text(column).AlignX(Align::Center).Grow();
  counter->buyObjectA = ui::Label(column, "PerkHoldToBuy", theme::kCaption).Centered();
  counter->pointsBuyPanel = BuildBuyButton(column);
  counter->pointsPrompt = ui::Prompt(counter->pointsBuyPanel, InputActionId::Submit);
  counter->buyObjectB = ui::Label(column, "PerkOr", theme::kCaption).Centered();
  counter->currencyBuyPanel = BuildBuyButton(column);
  // Not the Submit of the points button: both prices stand in one column, and the same prompt on
  // both would not tell a pad player which is meant.
  counter->currencyPrompt = ui::Prompt(counter->currencyBuyPanel, InputActionId::PadSwitchTab);
  counter->ownedObject = ui::Label(column, "PerkOwned", theme::kHeading).Centered().Colored(theme::kGood);
  // The room for the words is kept while they are away, so that the prices never move under a pointer or a press.
  const auto refusal = ui::Column(column, "Refusal").MinHeight(kRefusalHeight).Self(Align::Stretch);
  counter->refusalLabel = ui::Label(refusal, CounterPanel::kShortOfCoinsKey, theme::kCaption).Centered().Hidden();
  return counter;
}

// Fills fields of `screen`, which must therefore exist already. The growing title pushes the two
// number chips to the right end.
void AddHeader(ui::Parent parent, Ref<PerkShopScreen> screen) {
  const auto header = ui::Row(parent, "Header").At(ui::Anchor::Top, {0, 50}).FillWidth(kShelfInset.x);
  screen->backButton = ui::TextButton(header, Glyph::Back, "PerkBackToMenu", ui::Look::Secondary);
  screen->backPrompt = ui::Prompt(screen->backButton, InputActionId::Cancel);
  MascotPortrait(header, 2, 96);
  ui::Label(header, "MenuPerkShop", theme::kTitle).Grow();
  screen->pointsLabel = ui::Text(ui::Chip(header), theme::kNumber);
  screen->currencyLabel = ui::Text(ui::Chip(header), theme::kNumber);
}

void AddFooter(ui::Parent parent, Ref<PerkShopScreen> screen) {
  const auto footer = ui::Row(parent, "Footer").At(ui::Anchor::Bottom, {0, 70}).FillWidth(kShelfInset.x);
  const auto convert = ui::TextButton(footer, Glyph::Swap, "PerkConvert", ui::Look::Secondary);
  screen->convertButton = convert;
  screen->convertPrompt = ui::Prompt(convert, InputActionId::Alternate);
  // A second label for the points, apart from the header's pointsLabel: neither follows the other,
  // so both need the new number when it changes.
  screen->pointsLabel2 = ui::Text(footer, theme::kHeading);
  ui::Icon(footer, theme::kSmallIcon, Glyph::ArrowRight);
  screen->convertedLabel = ui::Text(footer, theme::kHeading);
  ui::Spacer(footer);
  screen->spareButton = ui::TextButton(footer, {}, ui::Look::Secondary);
  const auto leave = ui::TextButton(footer, Glyph::Rocket, "PerkNextRun");
  screen->continueButton = leave;
  screen->continuePrompt = ui::Prompt(leave, InputActionId::Confirm);
}

// Runs one way, from Unseen through Opening to Closing, as kOpenFlag turns true and then false. No
// transition leaves Closing, so setting the flag again does not bring the shop back.
Ref<AnimatorTogglePanel> AddFader(const ui::Widget<>& layer) {
  const auto fader = layer.Add<AnimatorTogglePanel>();
  fader->openOnStart = true;
  fader->relay = AddRelay(layer);
  // "Unseen" has no clip that would set the alpha, so without this line the shop would stand in
  // full view until the opening fade began.
  layer.Fader()->SetAlpha(0);
  Animator& animator = *fader->relay->animator;
  animator.AddState("Unseen");
  animator.AddState("Opening", FadeIn(layer.Fader(), kFadeSeconds));
  animator.AddState(
      "Closing",
      FadeOut(layer.Fader(), kFadeSeconds).AtEnd({fader->relay, &AnimatorCallbackRelay::OnAnimationFinished}));
  animator.AddTransition("Unseen", "Opening", When::Bool(AnimatorTogglePanel::kOpenFlag, true));
  animator.AddTransition("Opening", "Closing", When::Bool(AnimatorTogglePanel::kOpenFlag, false));
  return fader;
}

}  // namespace

void BuildPerkShopScene() {
  BuildCamera();
  const auto layer = ui::Layer(Canvas::CreateOnScreen("Perk shop"), "Shop");
  const auto screen = layer.Add<PerkShopScreen>();
  layer.Add<MusicRoomNavigator>()->shopScreen = screen;
  screen->music = AddMusicSource(layer, MusicClip(music::kShop));
  screen->fader = AddFader(layer);

  AddHeader(layer, screen);
  screen->perkList = BuildList(layer);
  const auto side = ui::Panel(layer, "Details").Size(kCounterSize).At(ui::Anchor::TopRight, kShelfInset);
  screen->perkDetail = BuildCounter(side);
  // Shares the panel with the counter, and both grow, so whichever is shown alone fills it.
  screen->noSelectionHint = ui::Label(side, "PerkPickOne").Centered().Grow();
  AddFooter(layer, screen);
}

void RegisterPerkIcons() {
  // The perk's own key names the icon, so a perk without a row gets no picture from this loop.
  for (const auto& [perk, color, glyph] : kPerkIcons) {
    RegisterIcon(asset_keys::kPanelArt, perk, {Plate::Hexagon, color, {glyph}});
  }
}

}  // namespace pebblor
