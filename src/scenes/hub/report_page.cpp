/*
 * Builds the page that reports how a command went: figures on top, then news, then lists of what
 * was gained, lost or changed, and the unlock bar last. The sections share one scrolling column,
 * while the title and the place above it and the button below it stay outside. Lines, entries and
 * icons are made in fixed numbers, for the components to fill when a report is shown. The page's
 * entrance animation also starts the two later reveals, of the header and then of the unlock bar.
 */
#include "scenes/hub/report_page.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/row_text_pair.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/framework/widgets/small_widgets.h"
#include "runlogic/ui/screens/dice/die_badge_panel.h"
#include "runlogic/ui/screens/report/command_report_panel.h"
#include "runlogic/ui/screens/report/outcome_event_entries.h"
#include "runlogic/ui/screens/report/outcome_event_lists.h"
#include "runlogic/ui/screens/report/outcome_summaries.h"
#include "runlogic/ui/screens/report/report_parts.h"
#include "scenes/art/glyphs.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/hub/hub_widgets.h"

namespace pebblor {
namespace {

/// Each entry has room for the longest single names, such as Weathervane, and two lines for a name of two words, in
/// the type of the others: narrower entries shrank them. The report is as much wider than the hub's other pages.
constexpr Vec2 kEntrySize{150, 164};
constexpr float kReportWidth = kHubPageWidth + 200;
constexpr theme::Type kEntryText{20, true};
/// A relic's picture leaves room below it for two lines of its name, as a die's portrait does.
constexpr float kRelicPicture = 84;
constexpr int kRowsPerList = 3;
constexpr int kFlagLines = 6;
constexpr int kUnlockIcons = 6;
constexpr Vec2 kUnlockBarSize{740, 72};
/// The figures' lines are a little lower than a result's, so that the first row of finds shows whole under the four
/// lines of a won fight, in a box that leaves Continue above the lineup's dice.
constexpr float kFigureHeight = 38;
/// Between a heading and its rows of finds, and between the rows: room for the word on a find's corner.
constexpr float kBetweenRows = 20;
constexpr float kHeaderRevealTime = 0.3f;
// Also the length of the whole entrance clip, since this reveal hangs on its end. It must stay
// above kHeaderRevealTime, or the header's moment would fall outside the clip.
constexpr float kUnlockRevealTime = 0.8f;

Ref<CounterPairPanel> BuildCounterPair(ui::Parent parent) {
  const auto pair = With<CounterPairPanel>(ui::Row(parent, "Counters").Height(kFigureHeight).Gap(theme::kLargeGap));
  // The title takes all the spare width, so both counts line up at the right edge from one pair to
  // the next.
  pair->title = ui::Label(pair).Grow();
  pair->firstCount = BuildPoppingValue(pair).Colored(theme::kGood);
  pair->secondCount = BuildPoppingValue(pair).Colored(theme::kBad);
  return pair;
}

Ref<CommandReportHeader> BuildHeader(ui::Parent column) {
  // With no gap between them, five lines of 38 come to 190 when all are shown.
  const auto header = With<CommandReportHeader>(ui::Well(column, "Figures").Gap(0));
  header->resultLine = BuildLabelPair(header, kFigureHeight);
  header->numberLine = BuildLabelPair(header, kFigureHeight);
  header->coinPair = BuildCounterPair(header);
  header->pointPair = BuildCounterPair(header);
  header->upgradePair = BuildCounterPair(header);
  return header;
}

Ref<PlaceLabelPanel> BuildPlaceLabel(ui::Parent panel) {
  const auto label = With<PlaceLabelPanel>(ui::Row(panel, "Place").Centered().Gap(theme::kSmallGap));
  label->noPlaceMarker = ui::Icon(label, theme::kSmallIcon, Glyph::Rocket);
  label->placeText = ui::Text(label, theme::kAccent).OneLine();
  return label;
}

Ref<FlagChangeList> BuildFlagList(ui::Parent column) {
  const auto list = With<FlagChangeList>(ui::Column(column, "News").Gap(theme::kSmallGap));
  for (int i = 0; i < kFlagLines; ++i) {
    const auto line = With<FlagChangeLine>(ui::RowCard(list, "Line"));
    ui::Icon(line, theme::kSmallIcon, Glyph::Exclaim);
    line->label = ui::Text(line).Grow();
    list->lines.Add(line);
  }
  return list;
}

Ref<EventKindBadge> BuildKindBadge(ui::Parent entry) {
  // The negative offsets push the badge out over the entry's corner, 2 to the right and 18 up.
  // That fits in the 20 that kBetweenRows leaves above a row; raising it further would run into
  // the row above.
  const auto badge = With<EventKindBadge>(ui::Row(entry, "Kind").At(ui::Anchor::TopRight, {-2, -18}));
  badge->gainedMarker = BuildTag(badge, "ReportGained", theme::kGood).Pad({10, 0});
  badge->lostMarker = BuildTag(badge, "ReportLost", theme::kBad).Pad({10, 0});
  badge->skippedMarker = BuildTag(badge, "ReportSkipped", theme::kFadedInk).Pad({10, 0});
  badge->upgradedMarker = BuildTag(badge, "ReportUpgraded", theme::kGold).Pad({10, 0});
  badge->transformedMarker = BuildTag(badge, "ReportTransformed", theme::kTwilight).Pad({10, 0});
  return badge;
}

Ref<TextLabel> EntryText(ui::Parent entry) { return ui::Text(entry, kEntryText).Centered(); }

// BuildEntry picks one of these overloads by the entry's type, so a new kind of entry needs its
// own. It has to stand above that template: functions in an unnamed namespace are not found
// through the argument's type when the template is used.
void AddContents(ui::Widget<DieEventEntry> entry) {
  entry->portrait = ui::Icon(entry, 84);
  entry->titleText = EntryText(entry);
}

void AddContents(ui::Widget<GearEventEntry> entry) {
  entry->icon = ui::Icon(entry, theme::kIcon);
  entry->nameText = EntryText(entry);
  entry->holderText = EntryText(entry);
}

void AddContents(ui::Widget<RelicEventEntry> entry) {
  entry->icon = BuildRelicIcon(entry, kRelicPicture);
  entry->nameText = EntryText(entry);
}

void AddContents(ui::Widget<ConsumableEventEntry> entry) {
  entry->icon = ui::Icon(entry, theme::kIcon);
  entry->nameText = EntryText(entry);
  entry->countText = EntryText(entry);
}

template <class Entry>
Ref<Entry> BuildEntry(ui::Parent row) {
  const auto entry =
      With<Entry>(ui::Card(row, "Entry").Size(kEntrySize).Pad({6, 14, 6, 6}).Gap(0).AlignY(Align::Center));
  AddContents(entry);
  // An outline only, 3 wide, laid over the contents. The selection ring and the badge are built
  // after it, so they lie on top.
  const auto frame = ui::Box(entry, theme::kSand).Named("Frame").Fill();
  frame->shape->frameWidth = 3;
  entry->frame = frame;
  entry->selectionMarker = ui::FocusRing(entry);
  entry->kindBadge = BuildKindBadge(entry);
  return entry;
}

Ref<HighlightFrame> BuildBoundary(ui::Parent row) {
  const auto bar = ui::Box(row, theme::kSand, theme::kRound).Named("Boundary").Size(5, 60);
  const auto boundary = bar.Add<HighlightFrame>();
  boundary->frame = bar;
  return boundary;
}

// The list's type gives the number of entries in a row and the entry's type gives their contents.
// All three rows are built in full at once, so a list has room for three times `kRowCapacity`
// finds. The heading's key also names the column.
template <class EventList, class Entry>
Ref<EventList> BuildEventList(ui::Parent column, std::string_view headingKey) {
  const auto list = With<EventList>(ui::Column(column, std::string(headingKey)).Gap(kBetweenRows));
  ui::KeepWithWhatFollows(ui::Label(list, headingKey, theme::kCaption));
  for (int i = 0; i < kRowsPerList; ++i) {
    const auto row = With<OutcomeEventRow>(ui::Row(list).Gap(5));
    for (int slot = 0; slot < EventList::kRowCapacity; ++slot) {
      // Boundaries stand before, between and after the entries, so a row has one more of them than
      // entries, and entry i lies between boundaries i and i + 1. Each entry adds 165 to the row:
      // 150 for itself, 5 for a boundary and two gaps of 5. Four entries with their five
      // boundaries take 665.
      row->frames.Add(BuildBoundary(row));
      row->entries.Add(BuildEntry<Entry>(row));
    }
    row->frames.Add(BuildBoundary(row));
    list->rows.Add(row);
  }
  return list;
}

// Fills the caller's list in place, so one function serves both the gained and the lost icons.
ui::Widget<Image> BuildUnlockRow(ui::Parent bar, Glyph sign, Color color, List<Ref<UnlockChangeIcon>>& icons) {
  const auto row = ui::Chip(bar, color).Size(kUnlockBarSize).Centered();
  ui::Icon(row, theme::kSmallIcon, sign);
  for (int i = 0; i < kUnlockIcons; ++i) {
    const auto image = ui::Icon(row, 52);
    const auto icon = image.Add<UnlockChangeIcon>();
    icon->image = image;
    ui::Animate(icon, UiPanelAnimation::Scale);
    icons.Add(icon);
  }
  return row;
}

Ref<UnlockChangeBar> BuildUnlockBar(ui::Parent column) {
  const auto bar = With<UnlockChangeBar>(ui::Empty(column, "Planet").Size(kUnlockBarSize));
  const auto placeholder = ui::Label(bar, UnlockChangeBar::kPlanetUnchangedKey, theme::kCaption).Fill().Centered();
  // One label fills both fields, as the object to show or hide and as the text to set.
  bar->placeholder = placeholder;
  bar->placeholderText = placeholder;
  // Each row is as large as the bar itself, so the two rows and the placeholder all cover the same
  // area despite their different anchors.
  bar->gainedRow = BuildUnlockRow(bar, Glyph::Plus, theme::kGood, bar->gainedIcons).At(ui::Anchor::Left);
  bar->lostRow = BuildUnlockRow(bar, Glyph::Minus, theme::kBad, bar->lostIcons).At(ui::Anchor::Right);
  return bar;
}

}  // namespace

Ref<CommandReportPanel> BuildCommandReport(ui::Parent screen) {
  const auto page = With<CommandReportPanel>(BuildHubPage(screen, {}).Named("Report"));
  page.At(ui::Anchor::Top, {0, kReportTop});
  const Ref<CommandReportPanel> report = page;
  const auto panel = ui::Panel(page).Width(kReportWidth).Gap(theme::kSmallGap);
  report->title = ui::Text(panel, theme::kTitle).Centered();
  report->placeLabel = BuildPlaceLabel(panel);

  report->page = panel.Add<ScrollingReport>();
  // The order of the calls below is the order in which the sections are read. What hangs on
  // `panel` or `page` instead of this column does not scroll with it.
  const auto column = BuildReportColumn(report->page, panel, kTallestReport);
  report->header = BuildHeader(column);
  report->flagList = BuildFlagList(column);
  report->dieList = BuildEventList<DieEventList, DieEventEntry>(column, "ReportDice");
  report->gearList = BuildEventList<GearEventList, GearEventEntry>(column, "ReportGear");
  report->relicList = BuildEventList<RelicEventList, RelicEventEntry>(column, "ReportRelics");
  report->consumableList = BuildEventList<ConsumableEventList, ConsumableEventEntry>(column, "ReportPotions");
  report->unlockBar = BuildUnlockBar(column);

  const PromptedButton onward = BuildPromptedButton(BuildButtonRow(page), "HubContinue", InputActionId::Confirm);
  report->continueButton = onward.button;
  report->continuePrompt = onward.prompt;
  // Entering this state plays the entrance. The header's reveal starts 0.3 seconds in and the
  // unlock bar's at the end, 0.8, so the figures get half a second before it. The lambdas hold
  // `report` by value because they run long after this function has returned.
  page.Add<Animator>()->AddState(kShownParameter,
                                 EntranceClip(page, kUnlockRevealTime)
                                     .At(kHeaderRevealTime, {report, [report] { report->PlayHeaderReveal(); }})
                                     .AtEnd({report, [report] { report->PlayUnlockBarReveal(); }}));
  return report;
}

}  // namespace pebblor
