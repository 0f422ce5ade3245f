/*
 * Builds the compendium's whole menu in code: a canvas, a backdrop, a panel of pages that start
 * hidden, and a tooltip stack. BuildCompendiumMenu calls one builder for each tab and stores the
 * result on the menu. A tab builder makes its page, lays out lists and details with the ui
 * helpers, and hands the widgets to the tab's component through its fields, so the component finds
 * its parts by reference and by their order in lists. Cells are either built ahead in fixed
 * numbers or left as prefabs for the components to fill in later. RegisterCompendiumAssets adds
 * the rarity icons separately.
 */
#include "scenes/compendium/compendium_prefabs.h"

#include "engine/core/enum_names.h"
#include "engine/scene/prefab.h"
#include "engine/ui/scroll_view.h"
#include "runlogic//data/events/run_event_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/framework/assets/asset_keys.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/scrolling_list.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/compendium/compendium_menu.h"
#include "runlogic/ui/screens/compendium/dice_tab.h"
#include "runlogic/ui/screens/compendium/die_detail.h"
#include "runlogic/ui/screens/compendium/event_tab.h"
#include "runlogic/ui/screens/compendium/gear_tab.h"
#include "runlogic/ui/screens/compendium/index_tab.h"
#include "runlogic/ui/screens/compendium/keyword_tab.h"
#include "runlogic/ui/screens/compendium/milestone_tab.h"
#include "runlogic/ui/screens/compendium/places_tab.h"
#include "runlogic/ui/screens/compendium/relic_tab.h"
#include "runlogic/ui/screens/compendium/unlock_tab.h"
#include "runlogic/ui/screens/events/event_pool_marker.h"
#include "runlogic/ui/screens/shared/info_panels.h"
#include "scenes/asset_catalog.h"
#include "scenes/die_info/die_info_prefabs.h"

namespace pebblor {
namespace {

constexpr Vec2 kBookSize{1780, 1000};
constexpr float kCell = 104;
constexpr float kSmallCell = 84;
constexpr float kDetailWidth = 640;
constexpr float kListWidth = 420;
// BuildUpgradeButton has one glyph for each of these, so a higher count needs more glyphs there,
// or it would read past the end of its array.
constexpr int kUpgradeButtons = 3;
constexpr int kPlaceDice = 8;
constexpr int kTwists = 6;
constexpr int kUnlockEntries = 5;
constexpr int kUnlockItems = 4;
constexpr int kUnlockDice = 8;
constexpr int kEventPlaces = 6;
constexpr int kEventMarkers = 4;
constexpr int kTierGroups = 6;
constexpr int kKeywordJumps = 7;
constexpr float kMilestoneColumn = 600;
/// Five keyword cards and their gaps fill the strip's view, so that the ones in sight are whole and the sixth waits
/// past the edge.
constexpr float kKeywordEntry = 322;
/// As tall as the longest keyword's words, in either language, on a card of that width.
constexpr float kKeywordStrip = 380;
/// A place's name takes up to two lines, so that every name keeps one size.
constexpr float kPlaceTitleWidth = 144;
constexpr float kPlaceTitleHeight = 56;
constexpr Vec2 kEventPicture{900, 560};
constexpr float kEventEmblem = 120;
/// The pools sit this far below the middle of the map, clear of the emblem over them.
constexpr float kPoolsDrop = -70;
/// A pool's picture is drawn at the size of its place on the map, and shrunk to fit a button.
constexpr float kButtonPictureScale = 0.23f;

// Pieces that every tab shares.

/// A tab's page: its title and back button on top, its body below.
template <class Tab>
std::pair<ui::Widget<Tab>, ui::Widget<>> Page(ui::Parent book, std::string_view titleKey) {
  // The title's key doubles as the name of the page's object. The page starts hidden, and With
  // puts the tab's component on it, so that callers get back the component to fill in and the row
  // that takes their content.
  const auto page = With<Tab>(ui::Column(book, std::string(titleKey)).Fill(theme::kMargin).Gap(theme::kGap).Hidden());
  const auto head = ui::Row(page, "Head");
  ui::Label(head, titleKey, theme::kTitle).OneLine();
  // Takes up the free width of the head, which pushes the back button to the far end from the
  // title.
  ui::Spacer(head);
  page->backButton = ui::TextButton(head, Glyph::Back, {}, ui::Look::Secondary);
  // The pad's cancel leads back as the button does, and its prompt says so.
  page->backPrompt = ui::Prompt(page->backButton, InputActionId::Cancel);
  // Children start at the top and keep their own height; a column that should reach the bottom of
  // the page asks for it with Self(Align::Stretch), as the sections do.
  const auto body = ui::Row(page, "Body").Grow().Gap(theme::kLargeGap).AlignY(Align::Start);
  return {page, body};
}

/// A lock over a cell, for a row that the player has not found yet.
Ref<GameObject> LockVeil(ui::Parent parent, float size) {
  // The size is that of the lock, not of the veil. Later siblings draw over earlier ones, so a
  // caller builds what the veil has to cover first and adds the veil after it.
  const auto veil = ui::Veil(parent);
  ui::Icon(veil, size, Glyph::Lock).Colored(theme::kFadedInk).At(ui::Anchor::Center);
  return veil;
}

template <class Cell>
ui::Widget<Cell> CellFrame(ui::Parent parent, std::string name, float size) {
  const auto frame = With<Cell>(ui::Card(parent, std::move(name)).Size(size, size).Pad(6));
  // The negative inset lets the gold stand out 6 units past the frame, where it shows as a rim
  // around the cell.
  const auto marker = ui::Box(frame, theme::kGold, theme::kCardRadius).Fill(-6).Named("Chosen").Hidden();
  frame->selectedMarker = marker;
  frame->markerFader = marker.Fader();
  // Goes first among the siblings, so that the icon and the veil which callers add later draw over
  // the gold rather than under it.
  frame->selectedMarker->GetTransform()->SetSiblingIndex(0);
  return frame;
}

// The icon leaves 12 units free on each side: a cell of 104 holds one of 80, and a small cell of
// 84 one of 60. The lock takes a third of the cell, 28 units in the small one. The dice tab, the
// place details and the unlock details share this cell.
ui::Widget<CatalogueIconCell> BuildDieCell(ui::Parent parent, float size) {
  const auto cell = CellFrame<CatalogueIconCell>(parent, "Die", size);
  cell->icon = ui::Icon(cell, size - 24).At(ui::Anchor::Center);
  cell->focusHighlight = ui::FocusRing(cell);
  cell->lockedOverlay = LockVeil(cell, size / 3);
  return cell;
}

ui::Widget<GearCatalogueCell> BuildGearCell(ui::Parent parent) {
  const auto cell = CellFrame<GearCatalogueCell>(parent, "Gear", kCell);
  cell->icon = ui::Icon(cell, kCell - 24).At(ui::Anchor::Center);
  cell->lockedOverlay = LockVeil(cell, kCell / 3);
  return cell;
}

ui::Widget<RelicCatalogueCell> BuildRelicCell(ui::Parent parent) {
  const auto cell = CellFrame<RelicCatalogueCell>(parent, "Relic", kCell);
  cell->icon = BuildRelicIcon(cell, kCell - 24).At(ui::Anchor::Center);
  // The relic's lock marker is its second state object.
  cell->icon->markerB = LockVeil(cell, kCell / 3);
  // The icon and the cell point at the same veil, so whichever of them shows or hides it changes
  // it for both.
  cell->lockedOverlay = cell->icon->markerB;
  return cell;
}

/// The sections in a scrolled column on the left, with a row of buttons that jump to them.
template <class Grid, class BuildCell>
void BuildSections(Ref<CatalogueTab> tab, ui::Parent body, const List<std::string_view>& names, int columns,
                   BuildCell buildCell) {
  // Takes the free width beside the detail pane and the full height of the body. The jump buttons
  // are built outside the scrolled view, so they stay in place while the sections move.
  const auto left = ui::Column(body, "Sections").Grow().Self(Align::Stretch);
  const auto jumps = ui::Grid(left, 0).Named("Jumps");
  tab->sectionPrompt = ui::Prompt(jumps, InputActionId::FocusSection);
  const auto view = ui::ScrollColumn(left);
  tab->content = ui::Widget<>(view->content).Add<PlainPanel>();
  tab->sectionList = jumps.Add<ScrollingList>();
  // One prefab serves the sections of a tab. It holds its own copy of the builder, because it can
  // be instantiated long after this function has returned and its arguments are gone.
  const auto cellPrefab = MakePrefab(
      "Cell", [buildCell](Ref<Transform> parent) -> Ref<GameObject> { return buildCell(ui::Parent(parent)); });
  // Sections and jump entries are added in step, so entry n belongs to section n. The name reaches
  // only the jump button and, for some grids, the heading; the section's component is not told it.
  for (const std::string_view name : names) {
    const auto section = With<Grid>(ui::Column(view->content, "Section").Gap(theme::kSmallGap));
    const auto head = ui::Row(section, "Head");
    const auto headerIcon = ui::Icon(head, theme::kIcon);
    // The grid components call this icon either header or headerIcon, and the compiler picks the
    // branch that fits the type. A new grid type with neither member fails to compile here.
    if constexpr (requires { section->header; }) {
      section->header = headerIcon;
    } else {
      section->headerIcon = headerIcon;
    }
    // A grid with a label of its own gets an empty text to fill in; any other shows the name's
    // text, which then stays fixed.
    if constexpr (requires { section->headerLabel; }) {
      section->headerLabel = ui::Text(head, theme::kHeading).OneLine();
    } else {
      ui::Label(head, name, theme::kHeading).OneLine();
    }
    // The grid's step is a cell plus one small gap. No cells are made here: the section gets the
    // root and the prefab, and has to create as many as it needs.
    section->cellRoot = ui::Grid(section, columns, {kCell + theme::kSmallGap, kCell + theme::kSmallGap}).Named("Cells");
    section->cellPrefab = cellPrefab;
    tab->sections.Add(section);

    const auto jump = ui::TextButton(jumps, name, ui::Look::Secondary);
    const auto entry = jump.template Add<ScrollingListEntry>();
    entry->button = jump;
    tab->sectionList->entries.Add(entry);
  }
}

// The catalogue tabs.

ui::Widget<KeywordListPanel> FaceColumn(ui::Parent parent) { return BuildFaceList(parent); }

// The number counts from 0 and picks the glyph, so 0 shows a One and 2 a Three; anything above 2
// is out of range.
Ref<UpgradeLevelButton> BuildUpgradeButton(ui::Parent parent, int number) {
  const auto face = With<UpgradeLevelButton>(ui::Card(parent, "Upgrade").Size(96, 72).Centered());
  face->idleMarker = ui::Box(face, theme::kSand).Fill(4).Named("Idle");
  // Built after the idle box with the same inset, so the gold covers the sand completely when it
  // is shown and the idle box need not be hidden for it.
  face->selectedMarker = ui::Box(face, theme::kGold).Fill(4).Named("Chosen").Hidden();
  const Glyph numbers[] = {Glyph::One, Glyph::Two, Glyph::Three};
  ui::Icon(face, theme::kSmallIcon, numbers[number]).Colored(theme::kInk).At(ui::Anchor::Center);
  face->lockObject = LockVeil(face, theme::kSmallIcon);
  face->prompt = ui::Prompt(face, InputActionId::Inspect, 28).At(ui::Anchor::TopRight, {-8, -8});
  return face;
}

// The two kind glyphs stand in one stack, in the same spot, so showing one in place of the other
// does not shift the label or the buttons after them.
Ref<DieUpgradeSelector> BuildUpgradeSelector(ui::Parent parent) {
  const auto selector = With<DieUpgradeSelector>(ui::Row(parent, "Upgrades").Gap(theme::kSmallGap));
  const auto graphics = ui::Stack(selector, "Kind");
  selector->graphicA = ui::Icon(graphics, theme::kSmallIcon, Glyph::Upgrade).Colored(theme::kKeyword);
  selector->graphicB = ui::Icon(graphics, theme::kSmallIcon, Glyph::Gem).Colored(theme::kTwilight);
  selector->classLabel = ui::Label(selector, {}, theme::kStrong).OneLine();
  for (int i = 0; i < kUpgradeButtons; ++i) selector->buttons.Add(BuildUpgradeButton(selector, i));
  // These two are no new widgets but the images on the first two buttons themselves, so a colour
  // set through them tints a button. At least two buttons have to exist by now.
  selector->extraA = selector->buttons[0]->GetComponent<Image>();
  selector->extraB = selector->buttons[1]->GetComponent<Image>();
  return selector;
}

Ref<DieProgressPanel> BuildDieProgress(ui::Parent parent) {
  const auto panel = With<DieProgressPanel>(ui::Well(parent, "Wins").Gap(theme::kSmallGap));
  panel->totalLabel = ui::Label(panel, {}, theme::kStrong);
  const auto bars = ui::Stack(panel, "Bars").Height(20);
  const Color colors[] = {theme::kEmber, theme::kDew, theme::kMoss};
  // The last bar is drawn first, so the shorter ones lie over it; only that one shows the groove.
  List<Ref<Image>> drawn;
  // Runs from the last colour to the first: moss goes down first, then dew, then ember on top. A
  // bar underneath is seen only where it is longer than those over it.
  for (int i = 2; i >= 0; --i) {
    const auto meter = ui::Meter(bars, colors[i]);
    // The frames of the two upper meters are made clear, as they would otherwise hide the bars
    // below them.
    if (i < 2) meter.Frame()->GetComponent<Image>()->color = Color::kClear;
    drawn.Add(meter);
  }
  // The drawing order is 2, 1, 0, so the list is turned round here: bars[0] is the ember bar on
  // top and bars[2] the moss one at the bottom.
  panel->bars = {drawn[2], drawn[1], drawn[0]};
  panel->breakdownLabel = ui::Text(panel, theme::kCaption);
  panel->listLabelA = ui::Text(panel, theme::kCaption);
  panel->listLabelB = ui::Text(panel, theme::kCaption);
  return panel;
}

// The outer column fixes the width and the height of the window, while the component sits on a
// column inside the scrolled content. That inner column can therefore grow past the page with long
// face lists and texts.
Ref<CompendiumDieDetail> BuildDieDetail(ui::Parent parent) {
  const auto view = ui::ScrollColumn(ui::Column(parent, "Detail").Width(kDetailWidth).Self(Align::Stretch));
  const auto detail = With<CompendiumDieDetail>(ui::Column(view->content, "Die").Gap(theme::kSmallGap));
  detail->layoutRoot = detail;
  const auto head = ui::Row(detail, "Head").Gap(theme::kGap);
  const auto picture = ui::Card(head, "Picture").Size(kCell + 20, kCell + 20);
  detail->icon = ui::Icon(picture, kCell).At(ui::Anchor::Center);
  // A child of the picture's card, so it covers the picture alone and leaves the names beside it
  // readable.
  detail->lockedOverlay = LockVeil(picture, kCell / 3);
  const auto names = ui::Column(head).Grow();
  detail->nameLabel = ui::Text(names, theme::kHeading).OneLine();
  detail->titleLabel = ui::Text(names, theme::kCaption);
  detail->classIcon = ui::Icon(head, theme::kIcon);
  detail->upgrades = BuildUpgradeSelector(detail);
  detail->traitHeader = BuildTraitHeader(detail);
  detail->faceList = FaceColumn(detail);
  detail->textA = ui::Text(detail, theme::kBody);
  detail->textB = ui::Text(detail, theme::kCaption);
  detail->linkedFaceList = FaceColumn(detail);
  detail->progress = BuildDieProgress(detail);
  return detail;
}

Ref<CompendiumDiceTab> BuildDiceTab(ui::Parent book) {
  const auto [tab, body] = Page<CompendiumDiceTab>(book, "CompendiumIndexDice");
  // The order matters beyond looks: the sections go into the tab's list in this order, and nothing
  // else set here ties a section to its class. A new class needs its key at the place where the
  // tab expects its section.
  const List<std::string_view> names{"CompendiumClassFlint",  "CompendiumClassSlate", "CompendiumClassAmber",
                                     "CompendiumClassQuartz", "CompendiumClassGeode", "CompendiumClassNone",
                                     "CompendiumSpecialDice"};
  BuildSections<DieCatalogueGrid>(tab, body, names, 5, [](ui::Parent parent) -> Ref<GameObject> {
    return BuildDieCell(parent, kCell).Frame()->GetGameObject();
  });
  tab->detail = BuildDieDetail(body);
  return tab;
}

/// The keyword of a special category, shown while the gear has it.
Ref<KeywordList> CategoryTag(ui::Parent parent, std::string_view key) {
  // The list sits on the tag and names the same tag as its container, so the container takes in
  // the tag's frame along with its words.
  const auto tag = BuildTag(parent, key, theme::kSand);
  const auto keywords = tag.Add<KeywordList>();
  keywords->container = tag;
  return keywords;
}

// The parts that tell special gear apart come in pairs: graphicA and keywordsA for unique gear,
// graphicB and keywordsB for bound gear. Keep the letters matched when adding to either.
Ref<CompendiumGearDetail> BuildGearDetail(ui::Parent parent) {
  const auto detail = With<CompendiumGearDetail>(ui::Column(parent, "Detail").Width(kDetailWidth).Gap(theme::kGap));
  const auto head = ui::Row(detail, "Head").Gap(theme::kGap);
  // The picture's card takes the colour of unique gear, and the line under the name that of bound gear.
  const auto picture = ui::Card(head, "Picture").Size(kCell + 20, kCell + 20);
  detail->graphicA = picture;
  detail->icon = ui::Icon(picture, kCell).At(ui::Anchor::Center);
  detail->lockedOverlay = LockVeil(picture, kCell / 3);
  const auto names = ui::Column(head).Grow();
  detail->nameLabel = ui::Text(names, theme::kHeading);
  detail->graphicB = ui::Box(names, theme::kSand, theme::kRound).Height(6).Named("Line");
  const auto tags = ui::Row(names, "Kinds").Gap(theme::kSmallGap);
  detail->keywordsA = CategoryTag(tags, "CompendiumUniqueGear");
  detail->keywordsB = CategoryTag(tags, "CompendiumBoundGear");
  detail->description = ui::RuleText(detail);
  detail->textLabel = ui::Text(detail, theme::kCaption);
  // Uses the die cell's component on a wide row, so the related die has the same fields as a cell
  // in the dice tab, with a caption before the icon.
  const auto related = With<CatalogueIconCell>(ui::RowCard(detail, "Worn most by").Gap(theme::kGap).Pad(10));
  ui::Label(related, "CompendiumWornMostBy", theme::kStrong).Grow();
  // Selection and focus get a ring each, so that either can be shown without the other.
  related->selectedMarker = ui::FocusRing(related);
  related->focusHighlight = ui::FocusRing(related);
  related->icon = ui::Icon(related, kSmallCell);
  related->lockedOverlay = LockVeil(related, theme::kSmallIcon);
  detail->relatedDiePrompt = ui::Prompt(related, InputActionId::Confirm);
  detail->relatedDieCell = related;
  return detail;
}

Ref<CompendiumGearTab> BuildGearTab(ui::Parent book) {
  const auto [tab, body] = Page<CompendiumGearTab>(book, "CompendiumIndexGear");
  // As with the dice, a section is known by its place in this list: plain gear first, then unique,
  // then bound.
  const List<std::string_view> names{"CompendiumPlainGear", "CompendiumUniqueGear", "CompendiumBoundGear"};
  BuildSections<GearCatalogueGrid>(tab, body, names, 3, [](ui::Parent parent) -> Ref<GameObject> {
    return BuildGearCell(parent).Frame()->GetGameObject();
  });
  tab->detail = BuildGearDetail(body);
  return tab;
}

Ref<CompendiumRelicTab> BuildRelicTab(ui::Parent book) {
  const auto [tab, body] = Page<CompendiumRelicTab>(book, "CompendiumIndexRelics");
  const List<std::string_view> names{"CompendiumRarity1", "CompendiumRarity2", "CompendiumRarity3"};
  BuildSections<RelicCatalogueGrid>(tab, body, names, 5, [](ui::Parent parent) -> Ref<GameObject> {
    return BuildRelicCell(parent).Frame()->GetGameObject();
  });
  const auto detail = With<RelicDetailPane>(ui::Column(body, "Detail").Width(kDetailWidth).Gap(theme::kGap));
  detail->icon = BuildRelicIcon(detail, theme::kLargeIcon + 40).Self(Align::Center);
  // The pane has the lock on the icon's markerB, as the cells of the list do, but sets no overlay
  // of its own, so the lock is reached through the icon.
  detail->icon->markerB = LockVeil(detail->icon, theme::kIcon);
  detail->title = ui::Text(detail, theme::kHeading).Centered();
  detail->description = ui::RuleText(detail).AlignX(Align::Center);
  tab->detail = detail;
  return tab;
}

// The list tabs.

Ref<PlaceTwistCell> BuildTwistCell(ui::Parent parent) {
  const auto cell = With<PlaceTwistCell>(ui::Row(parent, "Twist").Gap(theme::kGap).Hidden());
  const auto marks = ui::Column(cell, "Marks").Gap(0).Width(theme::kIcon);
  // A thin bar above the icon. Neither this column nor the list around the cells leaves a gap, so
  // the bar starts right at the edge of the row above and links the twists into a chain.
  cell->connector = ui::Box(marks, theme::kSand, 3).Size(6, 24).Self(Align::Center);
  cell->icon = ui::Icon(marks, theme::kIcon);
  const auto texts = ui::Column(cell).Grow().Gap(0);
  cell->title = ui::Text(texts, theme::kStrong);
  cell->description = ui::RuleText(texts);
  // Covers the whole row, texts included, unlike the locks in the detail heads, which cover only a
  // picture.
  cell->hiddenOverlay = LockVeil(cell, theme::kSmallIcon);
  return cell;
}

Ref<PlaceDetailPanel> BuildPlaceDetail(ui::Parent parent) {
  // The scrolled column fills what the list of places leaves free, and the component sits on the
  // content inside it, so a place with many twists can be longer than the page.
  const auto view = ui::ScrollColumn(ui::Column(parent, "Detail").Grow().Self(Align::Stretch));
  const auto detail = With<PlaceDetailPanel>(ui::Column(view->content, "Place").Gap(theme::kGap));
  detail->layoutRoot = detail;
  const auto head = ui::Row(detail, "Head").Gap(theme::kGap);
  const auto picture = ui::Card(head, "Picture").Size(kCell + 20, kCell + 20);
  detail->icon = ui::Icon(picture, kCell).At(ui::Anchor::Center);
  detail->lockedOverlay = LockVeil(picture, kCell / 3);
  const auto names = ui::Column(head).Grow();
  detail->nameLabel = ui::Text(names, theme::kHeading);
  detail->textLabel = ui::Text(names, theme::kBody);
  const auto twists = With<PlaceTwistList>(ui::Well(detail, "Twists").Gap(0));
  for (int i = 0; i < kTwists; ++i) twists->cells.Add(BuildTwistCell(twists));
  detail->twists = twists;
  const auto dice = ui::Row(detail, "Dice").Gap(theme::kSmallGap);
  // The cells are built ahead and hidden, so filling the row means showing the first few rather
  // than creating any. The same holds for the twists above.
  for (int i = 0; i < kPlaceDice; ++i) detail->dieCells.Add(BuildDieCell(dice, kSmallCell).Hidden());
  detail->submitPrompt = ui::Prompt(dice, InputActionId::Submit);
  return detail;
}

Ref<CompendiumPlacesTab> BuildPlacesTab(ui::Parent book) {
  const auto [tab, body] = Page<CompendiumPlacesTab>(book, "CompendiumIndexPlaces");
  const auto list = ui::Column(body, "Places").Width(kListWidth).Gap(theme::kGap);
  for (int i = 0; i < 3; ++i) {
    const auto entry = With<CatalogueEntryCell>(ui::RowCard(list, "Place").Gap(theme::kGap).Pad(12));
    // One ring serves as both marker and fader target, so fading it and switching it on or off act
    // on the same object.
    const auto marker = ui::FocusRing(entry);
    entry->selectedMarker = marker;
    entry->markerFader = marker.Fader();
    entry->icon = ui::Icon(entry, theme::kIcon);
    entry->nameLabel = ui::Text(entry, theme::kHeading).OneLine();
    entry->lockedOverlay = LockVeil(entry, theme::kSmallIcon);
    tab->entries.Add(entry);
  }
  tab->detail = BuildPlaceDetail(body);
  return tab;
}

// Item rows and die cells are built in fixed numbers, four and eight, and start hidden. The
// picture has its own component with its own lock, apart from the banner in the head, so the two
// locks are set separately.
Ref<UnlockDetailPanel> BuildUnlockDetail(ui::Parent parent) {
  const auto detail = With<UnlockDetailPanel>(ui::Column(parent, "Detail").Grow().Gap(theme::kGap));
  const auto head = ui::Row(detail, "Head").Gap(theme::kGap);
  detail->headerIcon = ui::Icon(head, theme::kIcon);
  detail->title = ui::Text(head, theme::kHeading).Grow();
  detail->lockBanner = BuildTag(head, "CompendiumLocked", theme::kSand).Hidden();
  const auto middle = ui::Row(detail, "Middle").Gap(theme::kGap).AlignY(Align::Start);
  const auto picture = With<UnlockPicture>(ui::Card(middle, "Picture").Size(180, 180));
  picture->image = ui::Icon(picture, 150).At(ui::Anchor::Center);
  picture->lockOverlay = LockVeil(picture, theme::kIcon);
  detail->picture = picture;
  const auto texts = ui::Column(middle).Grow();
  detail->description = ui::Text(texts, theme::kBody);
  const auto items = ui::Column(texts, "Items").Gap(theme::kSmallGap);
  for (int i = 0; i < kUnlockItems; ++i) {
    const auto item = With<UnlockItemCell>(ui::RowCard(items, "Item").Gap(theme::kGap).Pad(8).Hidden());
    item->icon = ui::Icon(item, theme::kSmallIcon + 12);
    item->title = ui::Text(item, theme::kStrong).OneLine();
    item->lockOverlay = LockVeil(item, 28);
    detail->itemCells.Add(item);
  }
  ui::Label(detail, "CompendiumUnlockDice", theme::kStrong);
  const auto dice = ui::Row(detail, "Dice").Gap(theme::kSmallGap);
  for (int i = 0; i < kUnlockDice; ++i) detail->dieCells.Add(BuildDieCell(dice, kSmallCell).Hidden());
  detail->submitPrompt = ui::Prompt(dice, InputActionId::Submit);
  return detail;
}

Ref<CompendiumUnlockTab> BuildUnlockTab(ui::Parent book) {
  const auto [tab, body] = Page<CompendiumUnlockTab>(book, "CompendiumIndexUnlocks");
  // Steps of 220 around cards of 200 leave 20 units between them. Five entries in two columns make
  // three rows, the last one holding a single card.
  const auto grid = ui::Grid(body, 2, {220, 220}).Named("Unlocks");
  for (int i = 0; i < kUnlockEntries; ++i) {
    const auto entry = With<UnlockEntryCell>(ui::Card(grid, "Unlock").Size(200, 200).Centered().Gap(4));
    const auto marker = ui::FocusRing(entry);
    entry->marker = marker;
    entry->markerFader = marker.Fader();
    entry->icon = ui::Icon(entry, theme::kLargeIcon);
    entry->title = ui::Text(entry, theme::kStrong).OneLine();
    entry->lockOverlay = LockVeil(entry, theme::kIcon);
    tab->entries.Add(entry);
  }
  tab->detail = BuildUnlockDetail(body);
  return tab;
}

Ref<EventPoolMarker> BuildPoolMarker(ui::Parent parent) {
  const auto marker = With<EventPoolMarker>(ui::Empty(parent, "Pool").Hidden());
  marker->frame = marker;
  // Fill replaces the icon's own size, so the picture takes on whatever size the marker is given.
  // The marker itself is an empty box without a size set here.
  marker->picture = ui::Icon(marker, theme::kIcon).Fill();
  marker->highlight = ui::FocusRing(marker);
  marker->visitedMarker = BuildMark(marker, Glyph::Check, theme::kGood).At(ui::Anchor::TopRight).Hidden();
  const auto caption = ui::Chip(marker, theme::kNight).At(ui::Anchor::Bottom, {0, 12});
  marker->title = ui::Text(caption, theme::kCaption).OneLine();
  return marker;
}

Ref<CompendiumEventTab> BuildEventTab(ui::Parent book) {
  const auto [tab, body] = Page<CompendiumEventTab>(book, "CompendiumIndexEvents");
  const auto grid = ui::Grid(body, 2, {200, 232}).Named("Places");
  for (int i = 0; i < kEventPlaces; ++i) {
    const auto cell = With<PlaceButtonCell>(ui::Card(grid, "Place").Size(184, 216).Centered().Gap(4));
    cell->marker = ui::FocusRing(cell);
    // The mask cuts off what reaches past the 120 units of the button's picture.
    const auto frame = ui::Empty(cell, "Picture").Size(120, 120).Masked();
    const auto scaled = ui::Empty(frame, "Scaled").At(ui::Anchor::Center);
    // The scale sits on a point between the mask and the picture, so the picture can be sized and
    // placed in the map's units while the mask keeps its own. A picture 500 units wide on the map
    // comes out at 115 here.
    scaled.Frame()->SetLocalScale(Vec3(kButtonPictureScale));
    cell->picture = ui::Icon(scaled, 120).At(ui::Anchor::Center);
    cell->title = ui::Text(cell, theme::kCaption).Size(kPlaceTitleWidth, kPlaceTitleHeight).Centered();
    tab->entries.Add(cell);
  }
  const auto map = With<PlaceEventMap>(ui::Column(body, "Map").Grow().Gap(theme::kSmallGap));
  map->title = ui::Text(map, theme::kHeading);
  map->description = ui::Text(map, theme::kBody);
  const auto picture = ui::Card(map, "Picture").Size(kEventPicture.x, kEventPicture.y).Masked();
  // The place's emblem stands above its pools rather than behind them, where their tiles would hide all but its edges.
  map->picture = ui::Icon(picture, kEventEmblem).At(ui::Anchor::Top, {0, theme::kGap});
  // The pins stand at the same point, so a marker's position is an offset from there. Moving the
  // pools together means changing kPoolsDrop, not the markers.
  for (int i = 0; i < kEventMarkers; ++i)
    map->markers.Add(BuildPoolMarker(ui::Empty(picture, "Pin").At(ui::Anchor::Center, {0, kPoolsDrop})));
  map->visitLabel = ui::Label(map, {}, theme::kStrong);
  tab->map = map;
  return tab;
}

/// Where a strip's arrows stand when they go at its foot: just above its scroll bar.
constexpr Vec2 kArrowsAboveBar{0, 28};

/// A click on one of a strip's arrows turns it a page, so that no card stands cut at its edges. The arrows stand at
/// the strip's middle, or with `arrowsLow` at its foot, below cards that leave room there, so that they cover no words.
ui::Widget<ScrollView> Strip(ui::Parent parent, Ref<GameObject>& left, Ref<GameObject>& right, float height,
                             bool arrowsLow = false) {
  // The arrows are built on this frame and not in the view's content, so they stay in place while
  // the cards move past. They come after the view, which puts them on top of it.
  const auto frame = ui::Empty(parent, "Strip").Height(height).Self(Align::Stretch);
  const auto view = ui::ScrollRow(frame, height).Fill();
  const Ref<ScrollView> scroll = view.Get();
  const auto arrow = [&](Glyph glyph, ui::Anchor middle, ui::Anchor foot, bool forward) {
    const auto icon = ui::Icon(frame, theme::kIcon, glyph).Colored(theme::kTwilight);
    if (arrowsLow) {
      icon.At(foot, kArrowsAboveBar);
    } else {
      icon.At(middle);
    }
    // The handler runs long after this function has returned, so it copies the scroll view's
    // reference and the direction. The lambda around it can capture by reference because it is
    // called only in the lines below.
    ui::Clickable(icon)->onClick.Add(Unowned([scroll, forward] { scroll->TurnPage(forward); }));
    // The pad cannot focus the arrows; its stick moves the strip, and the prompt on the strip's side says so.
    ui::PromptBeside(icon, InputActionId::PrimaryStick, forward ? ui::Anchor::Left : ui::Anchor::Right);
    return icon;
  };
  // A strip starts at its left end, where there is nothing to turn back to, so the left arrow
  // starts hidden and the right one shown. Both are written straight into the caller's fields,
  // which therefore have to exist before the call.
  left = arrow(Glyph::ChevronLeft, ui::Anchor::Left, ui::Anchor::BottomLeft, false).Hidden();
  right = arrow(Glyph::ChevronRight, ui::Anchor::Right, ui::Anchor::BottomRight, true);
  return view;
}

Ref<ScrollingListEntry> JumpButton(ui::Parent parent, std::string_view key, int number) {
  const auto button = ui::TextButton(parent, key, ui::Look::Secondary);
  const auto entry = button.Add<ScrollingListEntry>();
  entry->button = button;
  // A number above 0 is put into the key's format, so the tier format with 3 gives the third
  // tier's label; 0 leaves the button with the key as it stands.
  if (number > 0) button->SetLabelKeyFormat(key, number);
  return entry;
}

Ref<MilestoneEntry> BuildMilestoneEntry(ui::Parent parent) {
  const auto card = ui::RowCard(parent, "Milestone").Gap(theme::kSmallGap).Pad(6);
  const auto entry = card.Add<MilestoneEntry>();
  entry->highlight = ui::FocusRing(card);
  // The check and the lock stand for opposite states, so they start as a pair with one shown and
  // one hidden; switch them together.
  entry->unlockedLook = ui::Icon(card, 28, Glyph::Check).Colored(theme::kGood);
  entry->lockedLook = ui::Icon(card, 28, Glyph::Lock).Colored(theme::kFadedInk).Hidden();
  entry->categoryIcon = ui::Icon(card, theme::kSmallIcon + 8);
  const auto texts = ui::Column(card).Grow().Gap(0);
  entry->text1 = ui::Text(texts, {23, true}).OneLine();
  entry->text2 = ui::Text(texts, {19, false});
  const auto needs = ui::Row(texts).Gap(4);
  entry->secondCategoryIcon = ui::Icon(needs, 24);
  entry->text3 = ui::Text(needs, {19, true, theme::Tone::Faded}).OneLine();
  entry->text4 = ui::Text(needs, {19, false, theme::Tone::Faded}).OneLine();
  return entry;
}

// The progress panel is shared: the tab and the track both refer to it, and it holds the tier
// buttons and their labels. It is built before the track for that reason.
Ref<CompendiumMilestoneTab> BuildMilestoneTab(ui::Parent book) {
  const auto [tab, body] = Page<CompendiumMilestoneTab>(book, "CompendiumIndexMilestones");
  const auto column = ui::Column(body).Grow().Self(Align::Stretch);
  const auto top = ui::Row(column, "Progress").Gap(theme::kGap);
  const auto progress = top.Add<MilestoneProgressPanel>();
  progress->percentText = ui::Text(top, theme::kNumber).OneLine();
  progress->fill = ui::Meter(top, theme::kGold, 24).Grow();
  tab->sectionPrompt = ui::Prompt(top, InputActionId::FocusSection);
  const auto jumps = ui::Row(column, "Tiers").Gap(theme::kSmallGap);
  progress->tierList = jumps.Add<ScrollingList>();
  for (int i = 0; i < kTierGroups; ++i) {
    const auto entry = JumpButton(jumps, compendium_texts::kTierFormat, i + 1);
    progress->tierList->entries.Add(entry);
    // The panel gets the labels of the jump buttons themselves, so text it writes there appears on
    // the buttons. Entries and labels grow together, and index 0 is the first tier in both.
    progress->tierLabels.Add(entry->button->label);
  }
  const auto track = With<MilestoneTrack>(ui::Column(column, "Track").Grow().Self(Align::Stretch));
  // The component is created first because Strip writes the arrows into its fields.
  const auto view = Strip(track, track->leftArrow, track->rightArrow, 700);
  track->scrollView = view;
  track->content = view->content;
  track->progressPanel = progress;
  // One prefab is handed to the six tier groups, which start without entries.
  const auto entryPrefab = MakePrefab("Milestone", [](Ref<Transform> parent) { return BuildMilestoneEntry(parent); });
  for (int i = 0; i < kTierGroups; ++i) {
    // Three columns of 600 would need 1800 units, more than the 1780 of the whole book, so at most
    // two stand whole in view and the rest is reached by turning pages. Aligned to the start, a
    // column is only as tall as its own entries.
    const auto group =
        With<MilestoneTierGroup>(ui::Well(view->content, "Tier").Width(kMilestoneColumn).Gap(4).Self(Align::Start));
    const auto head = ui::Row(group, "Head");
    group->tierLabel = ui::Label(head, {}, theme::kHeading).OneLine();
    ui::Spacer(head);
    group->countText = ui::Text(head, theme::kStrong).OneLine();
    group->entryPrefab = entryPrefab;
    track->tiers.Add(group);
  }
  tab->progressPanel = progress;
  tab->track = track;
  return tab;
}

// With 20 units of padding on either side, a width of 322 leaves 282 for the words. Widening the
// padding makes the texts wrap to more lines, and kKeywordStrip then has to grow with them.
Ref<KeywordCatalogueEntry> BuildKeywordEntry(ui::Parent parent) {
  const auto entry = With<KeywordCatalogueEntry>(ui::Card(parent, "Keyword").Width(kKeywordEntry).Pad(20));
  entry->nameLabel = ui::Text(entry, theme::kAccent);
  entry->description = ui::Text(entry, theme::kBody);
  return entry;
}

Ref<CompendiumKeywordTab> BuildKeywordTab(ui::Parent book) {
  const auto [tab, body] = Page<CompendiumKeywordTab>(book, "CompendiumIndexKeywords");
  const auto column = ui::Column(body).Grow().Self(Align::Stretch);
  const auto jumps = ui::Row(column, "Jumps").Gap(theme::kSmallGap);
  tab->sectionPrompt = ui::Prompt(jumps, InputActionId::FocusSection);
  // The catalogue list and the scrolling list are two components on the same row; the first holds
  // the second as its jump list.
  const auto list = jumps.Add<KeywordCatalogueList>();
  list->jumpList = jumps.Add<ScrollingList>();
  for (int i = 0; i < kKeywordJumps; ++i) list->jumpList->entries.Add(JumpButton(jumps, {}, 0));
  // The words of a keyword card lie where arrows at the strip's middle would stand, so this strip
  // has them at its foot.
  const auto view = Strip(column, list->leftArrow, list->rightArrow, kKeywordStrip, true);
  list->scrollView = view;
  list->content = view->content;
  // The cards keep their own heights from the top down, which leaves the room at the foot that the
  // low arrows rely on.
  ui::Widget<>(view->content).Gap(theme::kGap).AlignY(Align::Start);
  list->entryPrefab = MakePrefab("Keyword", [](Ref<Transform> parent) { return BuildKeywordEntry(parent); });
  tab->keywordList = list;
  return tab;
}

// Does not go through Page: the index is a narrow centred column with its title on top, and its
// way out is the last button of the list instead of one in a head row.
Ref<CompendiumIndexTab> BuildIndexTab(ui::Parent book) {
  const auto page = With<CompendiumIndexTab>(
      ui::Column(book, "Index").Width(640).At(ui::Anchor::Center).Gap(theme::kSmallGap).Hidden());
  ui::Label(page, "CompendiumTitle", theme::kTitle).Centered();
  // Adds to the page on each call, so the order of the assignments below is the order of the
  // buttons from top to bottom.
  const auto button = [&page](Glyph glyph) { return ui::TextButton(page, glyph, {}, ui::Look::Secondary).Get(); };
  page->diceButton = button(Glyph::Die);
  page->gearButton = button(Glyph::Gear);
  page->relicButton = button(Glyph::Relic);
  page->placesButton = button(Glyph::Planet);
  page->eventButton = button(Glyph::Exclaim);
  page->unlockButton = button(Glyph::Unlock);
  page->milestoneButton = button(Glyph::Trophy);
  page->keywordButton = button(Glyph::Book);
  page->closeButton = ui::TextButton(page, Glyph::Back, {}, ui::Look::Primary);
  // Cancel sits on the close button here, while in the tabs it sits on the button that leads back.
  ui::Prompt(page->closeButton, InputActionId::Cancel);
  return page;
}

}  // namespace

// Later siblings draw on top, so the order is backdrop, then book, then tooltips; a tooltip built
// before the book would vanish behind it.
Ref<CompendiumMenu> BuildCompendiumMenu() {
  const auto canvas = Canvas::CreateOnScreen("Compendium", nullptr, theme::kMenuOrder);
  const auto menu = canvas->GetGameObject()->AddComponent<CompendiumMenu>();
  const auto root = ui::Layer(canvas, "Book");
  // The same layer is both root and panel, so the backdrop, the book and the tooltips hang under
  // either reference.
  menu->root = root;
  menu->panel = root;
  menu->backdrop = ui::Backdrop(root).Hidden();
  const auto book = ui::Panel(root, "Pages").Size(kBookSize.x, kBookSize.y).At(ui::Anchor::Center);
  // The nine pages lie in the same panel and start hidden, so the menu has to show one, and hide
  // it again before it shows another, or the two would overlap.
  menu->indexTab = BuildIndexTab(book);
  menu->diceTab = BuildDiceTab(book);
  menu->gearTab = BuildGearTab(book);
  menu->relicTab = BuildRelicTab(book);
  menu->placesTab = BuildPlacesTab(book);
  menu->eventTab = BuildEventTab(book);
  menu->unlockTab = BuildUnlockTab(book);
  menu->milestoneTab = BuildMilestoneTab(book);
  menu->keywordTab = BuildKeywordTab(book);
  menu->tooltips = BuildTooltipStack(root).At(ui::Anchor::TopRight, {theme::kMargin, theme::kMargin});
  return menu;
}

void RegisterCompendiumAssets() {
  const Glyph pips[] = {Glyph::One, Glyph::Two, Glyph::Three};
  for (int rarity = 1; rarity <= 3; ++rarity) {
    // Rarities count from 1 and the array from 0, so rarity 3 takes pips[2]. The number written as
    // text is the icon's name under the rarity key, and whoever looks the icon up has to write it
    // the same way.
    RegisterIcon(asset_keys::kRarity, ToText(rarity), {Plate::Rosette, theme::kGold, {pips[rarity - 1]}});
  }
}

}  // namespace pebblor
