/*
 * Builds a set of panels and small props out of the widget kit, and fills three gallery pages with
 * sample data so that they can be seen and tried. The Build functions create widgets and hand the
 * parts to a component's fields; the values come later, through calls such as Show, SetValues or
 * Setup. Each page function attaches a component whose Start runs a coroutine: it waits for the
 * asset library and then passes the page's Show to BuildThenWake. Show builds the run managers
 * before it reaches for an inventory through Instance(), and puts dice, gear or pool rows in place
 * before the panels that display them.
 */
#include "scenes/shops/spare_panels.h"

#include "engine/animation/tweens.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/modifier_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/data/texts/codex_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/props/toggle_and_dial_props.h"
#include "runlogic/rules/modifier.h"
#include "runlogic/rules/modifier_factory.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/save/save_data.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/widgets/hold_button.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/goals/goal_card.h"
#include "runlogic/ui/screens/goals/goal_list.h"
#include "runlogic/ui/screens/party/party_swap_panel.h"
#include "runlogic/ui/screens/scene_panels/health_display.h"
#include "runlogic/ui/screens/scene_panels/keyed_list_panel.h"
#include "runlogic/ui/screens/shared/badges.h"
#include "runlogic/ui/screens/shared/button_panels.h"
#include "runlogic/ui/screens/shared/die_option_sheet.h"
#include "runlogic/ui/screens/shared/display_panels.h"
#include "runlogic/ui/screens/shared/info_panels.h"
#include "runlogic/ui/screens/shop/consumable_pick_panel.h"
#include "runlogic/ui/screens/shop/shop_slot.h"
#include "scenes/art/glyphs.h"
#include "scenes/asset_catalog.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/fight/challenge_prefabs.h"
#include "scenes/hub/offer_cards.h"
#include "scenes/run/run_managers.h"
#include "scenes/shops/adapter_props.h"
#include "scenes/shops/shop_parts.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

// Besides the number of swap slots, this is the number of dice that SparePanels puts in the party,
// and so also the catalogue row of the newcomer: with 3, rows 0 to 2 join the party and row 3 is
// offered.
constexpr int kPartySize = 3;
constexpr int kPips = 4;
constexpr float kDot = 24;

}  // namespace

// Only wires the parts together. The portrait, the names and the state of the markers are left for
// PartySwapPanel::Show, which ShowPartySwap calls right after the build.
ui::Widget<PartySwapPanel> BuildPartySwapPanel(ui::Parent parent) {
  const auto panel = With<PartySwapPanel>(ui::Well(parent, "Party swap"));
  const auto top = ui::Row(panel);
  panel->newPortrait = ui::Icon(top);
  panel->newName = ui::Text(top, theme::kHeading).Grow().OneLine();
  panel->declineButton = ui::PlainButton(top, "Decline");
  panel->confirmButton = ui::PlainButton(top, "Swap", ui::Look::Primary);
  const auto row = ui::Row(panel);
  for (int i = 0; i < kPartySize; ++i) {
    const auto slot = With<PartySwapSlot>(ui::Card(row).Grow().Centered());
    slot->portrait = ui::Icon(slot);
    slot->nameText = ui::Text(slot, theme::kCaption).OneLine();
    slot->marker = ui::FocusRing(slot);
    // The whole card takes the click, not just the portrait, and each slot toggles itself; the
    // panel reaches the slots through the list filled below.
    ui::Clickable(slot)->onClick.Add({slot.Get(), &PartySwapSlot::Toggle});
    panel->slots.Add(slot);
  }
  // Closing deactivates the panel and does not destroy it, so references to it and to its slots
  // stay usable afterwards.
  panel->onClosed = {panel.Get(), [shown = panel.Get()] { shown->SetActiveIfChanged(false); }};
  return panel;
}

namespace {

// Every row gets the full set of parts, whichever way it is shown later: with a button, pips, an
// extra text or a plain description. That lets both row lists of the sheet share this one builder.
Ref<DieOptionRow> BuildOptionRow(ui::Parent parent) {
  const auto card = ui::RowCard(parent, "Option");
  const auto row = card.Add<DieOptionRow>();
  // The narrow strip at the card's edge is the one graphic handed over for tinting; the card's own
  // background is not in the list.
  row->tintGraphics = {ui::Box(card, theme::kSand).Size(8, 56)};
  row->icon = ui::Icon(card, 48);
  const auto texts = ui::Column(card).Grow().Gap(0);
  row->titleText = ui::Text(texts, theme::kStrong).OneLine();
  row->descriptionLabel = ui::RuleText(texts, kCardRules);
  row->extraText = ui::Text(card, theme::kNumber).OneLine();
  for (int i = 0; i < 2; ++i) row->pips.Add(ui::Box(card, theme::kSand, theme::kRound).Size(kDot, kDot));
  // Starts hidden and without a text, so a row that is never shown with a button has no empty one
  // standing at its end.
  row->button = ui::TextButton(card, {}, ui::Look::Secondary).Hidden();
  return row;
}

}  // namespace

// The icons and both row lists are filled before Init runs, so it finds the sheet complete.
// Callers pick rows by index, which makes the two loop counts part of what they rely on.
ui::Widget<DieOptionSheet> BuildDieOptionSheet(ui::Parent parent) {
  const auto sheet = With<DieOptionSheet>(ui::Panel(parent, "Options").Width(760).Gap(theme::kSmallGap));
  const auto icons = ui::Row(sheet).Centered();
  using enum DieClass;
  for (DieClass dieClass : {Flint, Slate, Quartz, Amber, Geode}) {
    // Keyed by class rather than by position, so the order of the list above decides only how the
    // icons stand in the row. A class left out of that list has no entry in the map.
    sheet->classIcons.Add(dieClass, ui::Icon(icons, theme::kIcon, PictureOf(dieClass)));
  }
  for (int i = 0; i < 2; ++i) sheet->rows.Add(BuildOptionRow(sheet));
  for (int i = 0; i < 4; ++i) sheet->classRows.Add(BuildOptionRow(sheet));
  sheet->Init();
  return sheet;
}

// Leaves onClick empty and the label without a text; ShowButtons sets the handler first and then
// calls Show.
ui::Widget<ActionButtonPanel> BuildActionButton(ui::Parent parent) {
  const auto face = ui::Card(parent, "Action").Grow().Centered();
  const auto action = With<ActionButtonPanel>(face);
  action->background = face;
  // A negative inset lets the glow reach 4 beyond the face on each side, while the fill below
  // stops 4 short of the edge. The label is added after both, so that they do not cover it.
  action->glow = ui::Box(face, Color::kWhite.WithAlpha(0.5f)).Fill(-4);
  action->fill = ui::Box(face, Color::kWhite).Fill(4);
  action->label = ui::Label(face, {}, theme::kStrong).OneLine();
  return action;
}

namespace {

void ShowPartySwap(ui::Parent parent, Ref<Die> newcomer) { BuildPartySwapPanel(parent)->Show(newcomer); }

// Shows each way of filling a row once. The indices must stay within what BuildDieOptionSheet
// adds: 0 and 1 for rows, 0 to 3 for classRows.
void ShowOptionSheet(ui::Parent parent, Ref<Die> die) {
  const Ref<DieOptionSheet> sheet = BuildDieOptionSheet(parent);
  const auto definition = die->definition;
  sheet->ShowClassIcon(definition);
  sheet->rows[0]->ShowWithButton(2, die, definition, {"With a button", "For a die of the party."}, false);
  sheet->rows[1]->ShowWithButton(1, die, definition, {"Locked", "Its button waits."}, false);
  sheet->classRows[0]->ShowWithDie(die, definition, {"Special", "In colours of its own."}, true);
  sheet->classRows[1]->ShowWithRemaining(definition, {"Remaining", "The steps left of the cycle."}, false);
  sheet->classRows[2]->ShowWithPips(definition, {"Pips", "None is lit."}, false);
  sheet->classRows[3]->ShowWithKindCount(definition, {"Geodes", "One is lit for each."}, false);
}

void ShowButtons(ui::Parent parent, Ref<Die> die) {
  const auto row = ui::Row(parent);
  const Ref<ActionButtonPanel> action = BuildActionButton(row);
  // A click shows the same button again in its special form and with no die, so both forms can be
  // seen in turn; the line below gives it the plain form with a die to begin with.
  action->onClick = {action, [action] { action->Show(/*special=*/true, nullptr); }};
  action->Show(/*special=*/false, die);
  ui::PlainButton(row, "Dim")->onClick.Add({action, [action] { action->SetEnabled(false); }});

  const auto button = ui::PlainButton(row, "Only once");
  // The component sits on the button's own object and also needs the reference to it, which is set
  // before Show.
  const auto once = button.Add<ConfirmButtonPanel>();
  once->button = button;
  once->Show(nullptr);

  const auto icon = With<TwoStateIcon>(ui::Stack(row));
  icon->firstObject = ui::Icon(icon, theme::kIcon, Glyph::Unlock);
  icon->secondObject = ui::Icon(icon, theme::kIcon, Glyph::Lock);
  icon->SetKind(TwoStateIcon::Kind::Off);

  // A hold button that the button beside it presses and lets go, as a gamepad's button would.
  const auto hold = ui::HoldToConfirm(row);
  hold->SetLabelText("Hold");
  const auto held = hold.Add<HoldButtonPanel>();
  held->holdButton = hold;
  // Asks the hold button for its present state instead of keeping a flag here. A press while it is
  // holding therefore lets go, and a press at rest starts a hold, however the last hold began or
  // ended.
  ui::IconButton(row, Glyph::Hourglass)->SetClickHandler({held, [held] {
                                                            held->SetHeld(!held->holdButton->IsHolding());
                                                          }});
}

void ShowDisplays(ui::Parent parent, Ref<Die> die) {
  const auto row = ui::Row(parent).Gap(theme::kLargeGap);
  const auto label = With<DieClassLabel>(ui::Row(row));
  label->icon = ui::Icon(label);
  label->label = ui::Text(label, theme::kStrong).OneLine();
  label->SetClass(die->kind);

  const auto pips = With<PipRow>(ui::Row(row).Gap(4));
  const auto dots = With<DotSelector>(ui::Chip(row));
  // One pass makes both widgets, so pips and dots are equal in number. Each pip is a pair, an
  // empty slot and the filling on top, and the two lists must keep the same order for an index to
  // mean the same pip in both.
  for (int i = 0; i < kPips; ++i) {
    const auto slot = ui::Box(pips, theme::kSand, theme::kRound).Size(kDot, kDot);
    pips->slotPips.Add(slot);
    // The filling is a child of its slot, inset by 2 on each side: of the 24 across, 20 turn gold
    // and a sand rim stays visible.
    pips->filledPips.Add(ui::Box(slot, theme::kGold, theme::kRound).Fill(2));
    const auto dot = ui::Box(dots, Color::kBlack, theme::kRound).Size(kDot, kDot);
    dots->dots.Add(dot.Add<DotGraphic>());
    // Last() is the DotGraphic added on the line above. It has to point at its own box before
    // Select is called after the loop.
    dots->dots.Last()->graphic = dot;
  }
  // Two of the four pips count as filled, so that full and empty ones can be compared.
  pips->ShowCount(2, kPips);
  dots->Select(1);

  const auto text = ui::Text(row, theme::kNumber).OneLine();
  const auto count = text.Add<CountLabel>();
  count->text = text;
  count->SetCount(kPartySize);

  const auto counters = With<TwoCounterPanel>(ui::Row(row));
  const auto first = ui::Counter(counters, Glyph::Spark);
  const auto second = ui::Counter(counters, Glyph::Hourglass);
  counters->firstText = first;
  counters->secondText = second;
  // The two counters get a feedback each, so one can punch without the other. Both are in place
  // before SetValues, which is the first call to give the counters numbers.
  counters->firstFeedback = AddPunch(first);
  counters->secondFeedback = AddPunch(second);
  // The first counter is given zero on purpose of the display: it shows how the panel looks with
  // an empty value beside a full one.
  counters->SetValues(0, kPips);
}

/// The small widgets that only pass on what is done to them, each wired here to another so that it can be seen to act:
/// the area lights the marker, a click on the die's name darkens it, and the relay lightens it again.
void ShowRelays(ui::Parent parent, Ref<Die> die) {
  const auto row = ui::Row(parent).Gap(theme::kLargeGap);
  const auto gearFace = ui::Stack(row);
  const auto gearIcon = With<GearIcon>(gearFace);
  gearIcon->icon = ui::Icon(gearFace, theme::kIcon);
  gearIcon->frame = ui::FocusRing(gearFace);
  gearIcon->SetGear(die->gear);
  gearIcon->SetFrameEnabled(true);

  const auto slotFace = ui::Stack(row);
  const auto slotIcon = With<GearSlotIcon>(slotFace);
  // The icon is made a child of the frame's object, so switching the frame off takes the icon with
  // it. In the GearIcon above, icon and frame are siblings and can be switched separately.
  slotIcon->frame = ui::Chip(slotFace, theme::kSand)->GetGameObject();
  slotIcon->icon = ui::Icon(slotIcon->frame->GetTransform(), theme::kIcon);
  slotIcon->Show(die->gear);

  const auto markerFace = ui::Chip(row, theme::kSand);
  const auto marker = With<MarkerItem>(markerFace);
  ui::Icon(markerFace, theme::kSmallIcon, Glyph::Sparkle);
  marker->marker = ui::FocusRing(markerFace)->GetGameObject();
  // The ring starts unlit, to agree with an area that has not yet reported anything.
  marker->SetMarkerShown(false);
  const auto areaFace = ui::Chip(row);
  const auto area = With<ToggleArea>(areaFace);
  ui::Icon(areaFace, theme::kSmallIcon, Glyph::Sun);
  // The area passes its on or off state straight through, so the marker follows it with no state
  // kept in between. Neither widget knows of the other; only this handler joins them.
  area->handler = {area.Get(), [marker](bool on) { marker->SetMarkerShown(on); }};

  const auto nameFace = ui::Chip(row, theme::kSand);
  const auto name = With<ColourToggleWidget>(nameFace);
  name->nameText = ui::Text(nameFace, theme::kStrong).OneLine();
  name->SetDie(die);
  name->onClick = {name.Get(), [name] { name->SetDark(true); }};
  const auto relayButton = ui::PlainButton(row, "Lighten");
  const auto relay = relayButton.Add<ButtonRelay>();
  relay->button = relayButton;
  relay->onClick = {relay, [name] { name->SetDark(false); }};
  // Comes after both the button and the handler are set, so that the relay has what it needs to
  // join the two.
  relay->Init();
}

/// Loads what the panels show, and then fills its page.
/// Two rows of the consumable pool to choose between before a fight.
ui::Widget<ConsumablePickPanel> BuildConsumablePick(ui::Parent parent) {
  constexpr int kEntries = 3;
  const auto panel = With<ConsumablePickPanel>(ui::Column(parent, "Consumable pick").Gap(theme::kSmallGap));
  ui::Label(panel, "ConsumablePickTitle", theme::kHeading).OneLine();
  // The entries join the list from top to bottom. The potion is the same on every row; title and
  // description stay empty until the panel's Show is called.
  for (int i = 0; i < kEntries; ++i) {
    const auto card = ui::RowCard(panel, "Pool row").Width(520);
    const auto entry = With<ConsumablePickEntry>(card);
    ui::Icon(card, theme::kIcon, Glyph::Potion);
    const auto words = ui::Column(card).Grow().Gap(0);
    entry->titleText = ui::Text(words, theme::kStrong);
    entry->descriptionText = ui::Text(words, theme::kCaption);
    entry->marker = ui::FocusRing(card)->GetGameObject();
    ui::Hoverable(card);
    panel->entries.Add(entry);
  }
  return panel;
}

// Needs the asset library and a save before it can build anything, which is why Start only
// launches the coroutine and Show does the work.
class SparePanels final : public Component {
 public:
  void Start() override { StartCoroutine(LoadAndShow()); }

 private:
  // Yielding first keeps the rest from running until the library has been loaded. A save is
  // created only if there is none, so an existing one is kept, and it must be there before Show
  // hands gear to a die.
  Routine LoadAndShow() {
    co_yield LoadAssetLibrary();
    // Gear is recorded as seen in the save.
    if (!CurrentSave()) GameManager::Instance()->currentSave = New<SaveData>();
    BuildThenWake({this, &SparePanels::Show});
  }

  // Makes a die as a child of this page and binds it to a row of the catalogue. The index is not
  // checked, so it must be below the number of rows; Show uses 0 to 3.
  Ref<Die> NewDie(int index) {
    const Ref<Die> die = ui::Empty(Ref<Component>(this), "Die").At(ui::Anchor::Center).Add<Die>();
    die->Bind({.definition = DieCatalogue::definitions.Rows()[index]});
    return die;
  }

  // The order carries the page: managers, then the party, then the panels. The party stands at
  // three dice before any panel is built, so party[0] is valid for all the calls below.
  void Show() {
    const Ref<Transform> page = GetTransform();
    BuildRunManagers(ui::Empty(page, "Run").At(ui::Anchor::Center));
    auto& party = DiceInventory::Instance()->party;
    for (int i = 0; i < kPartySize; ++i) party.Add(NewDie(i));

    const auto panel = ui::Panel(page).Width(900).Gap(theme::kSmallGap);
    // The newcomer is bound to the next catalogue row and is not added to the party, so the panel
    // has a die to offer that none of the three places holds.
    ShowPartySwap(panel, NewDie(kPartySize));
    ShowButtons(panel, party[0]);
    ShowDisplays(panel, party[0]);
    // Has to come before ShowRelays, which reads the gear of the die once for its two gear icons
    // and would miss gear added later. With an empty gear table the step is skipped.
    if (const auto gear = GearTable::definitions.Rows().First())
      GearInventory::Instance()->AddGearToDie(gear->key, party[0]);
    ShowRelays(panel, party[0]);
    BuildFaceRowList(panel)->ShowFaces(party[0]->definition->CountFaces(), party[0]->definition, party[0]);
    // Built on the page and not in the panel, so the sheet, 760 wide, stands as a panel of its
    // own.
    ShowOptionSheet(page, party[0]);
  }
};

}  // namespace

// Nothing is visible on return. The page fills only after the component has started and the asset
// library has loaded.
void BuildSparePanelsPage(ui::Widget<> page) { page.Add<SparePanels>(); }

namespace {

/// The pick of a pool row that goes along into the next fight.
class PickPage final : public Component {
 public:
  void Start() override { StartCoroutine(LoadAndShow()); }

 private:
  Routine LoadAndShow() {
    co_yield LoadAssetLibrary();
    BuildThenWake({this, &PickPage::Show});
  }

  void Show() {
    const Ref<Transform> page = GetTransform();
    BuildRunManagers(ui::Empty(page, "Run").At(ui::Anchor::Center));
    // Hands the inventory the whole pool table in place of a pool rolled for a run. It must be set
    // before the pick panel is shown below.
    ConsumableInventory::Instance()->poolEntries = ConsumablePoolTable::entries.Rows();
    const auto panel = ui::Panel(page).Width(600);
    BuildConsumablePick(panel)->Show({.count = 2});
    // Keeps only the modifiers that have a goal set, since every card further down is a goal card.
    const List<Ref<ModifierDefinition>> goals =
        ModifierTable::definitions.Rows().Where([](Ref<ModifierDefinition> row) { return row->goal; });

    const auto goalsColumn = ui::Column(page).Gap(theme::kGap);
    BuildGoalCardBase(goalsColumn)->ShowDefinition(goals.First());
    const Ref<GoalListPopup> popup = BuildGoalListPopup(goalsColumn);
    popup->Init();
    popup->Toggle();
    // Bounded by both lists, as either may be the shorter. The popup has two places: with five
    // goals the first two are shown, with one goal only items[0] is switched on and filled.
    for (int i = 0; i < popup->list->items.Count() && i < goals.Count(); ++i) {
      popup->list->items[i]->SetActiveIfChanged(true);
      popup->list->items[i]->Card()->ShowModifier(ModifierFactory::Create(goals[i]));
    }
    const Ref<ModifierChoicePage> choice = BuildModifierChoicePage(ui::Panel(page).Width(620));
    choice->Init();
    // Creates modifiers of its own from the same definitions, so the choice cards share no
    // instance with the cards in the popup.
    for (int i = 0; i < choice->cards.Count() && i < goals.Count(); ++i)
      choice->cards[i]->Setup(ModifierFactory::Create(goals[i]));
    // Fitting is passed on to another BuildThenWake instead of being done here, so it is queued
    // after all the cards have been filled with their texts.
    BuildThenWake({this, [popup] { popup->list->FitAll(); }});
  }
};

}  // namespace

// A goal card that can be filled from a definition alone, as PickPage does, without a modifier
// being created first.
ui::Widget<GoalCardBase> BuildGoalCardBase(ui::Parent parent) {
  const auto card = With<GoalCardBase>(ui::Card(parent, "Plain goal card").Width(341).Gap(theme::kSmallGap));
  card->title = ui::Text(card, theme::kStrong).Centered().OneLine();
  // The well gives the goal's parts a place to stand, and the card goes along as the second
  // argument so that they can be attached to it.
  AddGoalSections(ui::Well(card, "Goal").Pad(6).Gap(0).AlignY(Align::Center), card);
  card->description = ui::RuleText(card).FontSize(22).AlignX(Align::Center);
  card->layoutRoot = card.Frame();
  return card;
}

// The holders are created here and their cards left blank. The caller runs Init, fills the items
// and then has the list fit them, in that order.
ui::Widget<GoalListPopup> BuildGoalListPopup(ui::Parent parent) {
  constexpr int kCards = 2;
  const auto popup = With<GoalListPopup>(ui::DarkPanel(parent, "Goal list").Pad(24).Gap(theme::kSmallGap));
  const auto heading = ui::Row(popup);
  ui::Label(heading, "GoalListTitle", theme::kHeading).OneLine().Grow();
  popup->closeButton = ui::IconButton(heading, Glyph::Cross);
  const auto list = With<GoalListPanel>(ui::Row(popup, "Goals").Gap(theme::kSmallGap));
  for (int i = 0; i < kCards; ++i) {
    // The place has a fixed size of 260 by 220, while the card in it is built at its own size and
    // hangs from the top. FitAll on the list is what brings the two together.
    const auto holder = With<ScaledGoalCard>(ui::Empty(list, "Goal").Size(260, 220));
    holder->card = BuildGoalCard(holder).At(ui::Anchor::Top);
    list->items.Add(holder);
  }
  popup->list = list;
  return popup;
}

ui::Widget<ModifierChoicePage> BuildModifierChoicePage(ui::Parent parent) {
  constexpr int kCards = 2;
  // Two cards side by side within the page's width.
  constexpr float kCardWidth = 280;
  const auto page = With<ModifierChoicePage>(ui::Column(parent, "Modifier choice").Gap(theme::kSmallGap));
  const auto row = ui::Row(page).Gap(theme::kSmallGap);
  for (int i = 0; i < kCards; ++i) {
    const auto place = ui::Column(row, "Choice").Gap(4);
    const auto choice = With<ModifierChoiceCard>(place);
    // Two cards of 280 take 560, which in PickPage's panel of 620 leaves 60 for the gap between
    // them and the panel's padding. A wider card or a third one needs that sum done again.
    choice->card = BuildGoalCard(place).Width(kCardWidth);
    // Ring and veil are added after the card so that they lie over it, and are kept as game
    // objects so that each can be switched as a whole.
    choice->pickedObject = ui::FocusRing(place)->GetGameObject();
    choice->dimOverlay = ui::Veil(place)->GetGameObject();
    choice->detailPanel = With<UiPanel>(ui::Label(place, "ModifierChoiceHint", theme::kCaption).Centered());
    page->cards.Add(choice);
  }
  const auto slot = With<ShopSlot>(ui::RowCard(page, "Pay").Gap(theme::kGap));
  ui::Label(slot, "ModifierChoicePay", theme::kStrong).OneLine().Grow();
  slot->priceTag = BuildPriceTag(slot);
  slot->button = ui::TextButton(slot, "ShopBuy", ui::Look::Secondary);
  // The slot goes in twice, once as the component that receives the states and once as the card
  // they are drawn on. The label, price and button are already its children by now.
  AddSlotStates(slot, slot);
  page->paySlot = slot;
  return page;
}

void BuildPickPage(ui::Widget<> page) { page.Add<PickPage>(); }

// Both icons are centred on the same spot and neither is hidden here, so call SetState before the
// toggle is seen, as SmallPropsPage does.
ui::Widget<TwoStateToggle> BuildTwoStateToggle(ui::Parent parent) {
  const auto face = ui::RoundFace(parent, Glyph::Sun);
  const auto toggle = With<TwoStateToggle>(face);
  toggle->firstIcon = ui::Icon(face, theme::kIcon, Glyph::Sun).At(ui::Anchor::Center)->GetGameObject();
  toggle->secondIcon = ui::Icon(face, theme::kIcon, Glyph::Moon).At(ui::Anchor::Center)->GetGameObject();
  return toggle;
}

// The dial and its pair of numbers live on one object: DialProp moves the needle and reaches the
// numbers through pairPanel. The maximum stands left of the face and the current value right of
// it.
ui::Widget<DialProp> BuildDial(ui::Parent parent) {
  const auto dial = With<DialProp>(ui::Row(parent, "Dial").Gap(theme::kGap));
  const auto pair = dial.Add<HealthDisplay>();
  // The pair's light numbers stand on dark chips.
  const auto total = ui::Text(ui::Chip(dial), theme::kHeading).OneLine();
  const auto face = ui::Box(dial, theme::kSand, theme::kRound).Size(120, 120);
  // Shifted up by half its length of 56, so the needle's lower end is at the centre of the face.
  // The face has a radius of 60, which leaves 4 between tip and rim.
  dial->needle = ui::Box(face, theme::kBad).Size(8, 56).At(ui::Anchor::Center, {0, -28}).Frame();
  const auto value = ui::Text(ui::Chip(dial), theme::kHeading).OneLine();
  pair->maximumText = total;
  pair->currentText = value;
  // Each number has its own feedback: the one for a rise punches the maximum, the one for a drop
  // punches the current value.
  pair->riseFeedback = AddPunch(total);
  pair->dropFeedback = AddPunch(value);
  dial->pairPanel = pair;
  return dial;
}

namespace {

/// The small props and panels that scenes put their numbers and records on.
class SmallPropsPage final : public Component {
 public:
  void Start() override { StartCoroutine(LoadAndShow()); }

 private:
  Routine LoadAndShow() {
    co_yield LoadAssetLibrary();
    BuildThenWake({this, &SmallPropsPage::Show});
  }

  // Builds every prop in place and gives it a sample value at once, except the dial, which has to
  // wait for its start.
  void Show() {
    const Ref<Transform> page = GetTransform();
    BuildRunManagers(ui::Empty(page, "Run").At(ui::Anchor::Center));
    const auto left = ui::Panel(page).Width(560).Gap(theme::kGap);
    const auto toggles = ui::Row(left).Gap(theme::kGap);
    const Ref<TwoStateToggle> toggle = BuildTwoStateToggle(toggles);
    toggle->SetState(ToggleState::First);
    ui::Label(toggles, "SmallPropsToggle", theme::kCaption).Grow();
    const Ref<DialProp> dial = BuildDial(left);
    // The dial takes its rest pose when it starts.
    Tweens::DelayedCall(0.1f, {dial, [dial] { dial->SetValues(4, 1); }});

    const auto counter = With<CounterTextPanel>(ui::Chip(left).Named("Counter"));
    ui::Icon(counter, theme::kSmallIcon, Glyph::Stack);
    counter->valueText = ui::Text(counter, theme::kStrong).OneLine();
    counter->SetValue(7);

    const auto linked = With<LinkedIconTitlePanel>(ui::RowCard(left, "Die"));
    linked->icon = ui::Icon(linked, theme::kLargeIcon);
    linked->title = ui::Text(linked, theme::kStrong).OneLine();
    // This die stays outside the party. It is bound before the linked panel shows it, and serves
    // again at the end for the adapter column.
    const Ref<Die> die = ui::Empty(page, "Die").Add<Die>();
    die->Bind({.definition = DieCatalogue::definitions.Rows().First()});
    linked->Show(die);

    const auto right = ui::Panel(page).Width(620).Gap(theme::kGap);
    const auto pair = With<TextPairPanel>(ui::Card(right, "Text pair").Gap(4));
    pair->firstText = ui::Text(pair, theme::kHeading);
    pair->secondText = ui::Text(pair, theme::kCaption);
    pair->Show(CodexTable::entries.Rows().First());

    const auto localized = With<LocalizedTextPanel>(ui::Card(right, "Localised text"));
    // The label is built without a text key; SetDefault on the next line is what gives the panel
    // something to show.
    localized->label = ui::Label(localized, {}, theme::kBody);
    localized->SetDefault();

    const auto info = With<PropInfoPanel>(ui::Card(right, "Relic info").Gap(4));
    // The root is the card itself, so switching it off hides the title, description and status
    // together.
    info->root = info->GetGameObject();
    info->title = ui::Text(info, theme::kHeading);
    info->description = ui::RuleText(info).FontSize(22);
    info->status = ui::Text(info, theme::kCaption);
    // Adding the relic may yield nothing; the card then stays up with its texts empty and the rest
    // of the page is still built.
    if (const auto relic = RelicInventory::Instance()->Add(RelicTable::relics.Rows().First()->key, true))
      info->Show(relic);
    BuildAdapterColumn(page, die);
  }
};

}  // namespace

void BuildSmallPropsPage(ui::Widget<> page) { page.Add<SmallPropsPage>(); }

}  // namespace pebblor
