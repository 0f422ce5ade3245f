/*
 * Lays out the dice, relics and gear of a finished run in fixed pools of prebuilt rows. A section
 * first resets its pool, then fills rows from the front and passes each to Enqueue, which collects
 * them in the shared list shown. That list drives the rest: its length is the index of the next
 * free row, StartReveal plays it in order, and FocusQueuedRows turns it into the items of the
 * selection group. For dice and relics, Init must come before Show, since it creates that group.
 */
#include "runlogic/ui/screens/results/run_result_sections.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/config/ui_configs.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/rules/gear.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/screens/relics/relic_card.h"
#include "runlogic/ui/screens/relics/relic_icon.h"

namespace pebblor {

void RunResultDieRow::Set(Ref<DieDefinition> die, bool extra) {
  definition = die;
  icon->sprite = PictureOf(die);
  nameText->SetText(die->title);
  extraFlag = extra;
  extraMarker->SetActive(extra);
}

void RunResultRelicRow::ShowRelic(Ref<RelicDefinition> relic) { icon->Show(relic); }

// The icon has extras of its own besides the selection marker, so the base version has to run as
// well.
void RunResultRelicRow::HideMarkers() {
  icon->HideExtras();
  FocusEntry::HideMarkers();
}

void FadingIcon::Show(Ref<GearDefinition> gear) {
  // Undoes an earlier Hide, since the icons are reused from one filling to the next.
  canvasGroup->SetAlpha(1);
  image->sprite = PictureOf(gear);
}

void FadingIcon::Hide() { canvasGroup->SetAlpha(0); }

CoroutineHandle RunResultSection::StartReveal() {
  return RevealOneByOne(shown, GameUtils::GetUiTweenConfig()->rowRevealInterval);
}

// Dice and relic rows are still at scale zero after this. They are active but grow only when the
// reveal reaches them.
void RunResultSection::Enqueue(Ref<UiPanel> row) {
  row->SetActiveIfChanged(true);
  shown.Add(row);
}

Ref<SelectionGroup> RunResultSection::FocusQueuedRows() {
  // The rows are reused, so the focus is dropped before the items change; it would otherwise stay
  // on a row that now stands for something else.
  DropFocus(selection);
  // Rows queued by a section that calls this must be selectable items. FadingIcon is not one, and
  // the gear section does not call this.
  selection->SetItems(shown.Map([](Ref<UiPanel> row) { return row.As<ISelectableItem>(); }));
  return selection;
}

void RunResultDiceSection::Init() {
  for (const Ref<RunResultDieRow> row : rows) row->HideMarkers();
  selection = NewSelectionGroup({.wrap = false});
}

// The handlers go to the whole pool, including rows not in use yet, so Show never has to set them.
void RunResultDiceSection::SetHandlers(HubToggleHandler submit, HubEntryHandler select) {
  for (const Ref<RunResultDieRow> row : rows) {
    row->onSubmit = submit;
    row->onFocus = select;
  }
}

void RunResultDiceSection::ResetRows() {
  for (const auto row : rows) ShrinkAway(row);
  shown.Clear();
}

Ref<SelectionGroup> RunResultDiceSection::Show(const List<Ref<DieEntry>>& entries) {
  ResetRows();
  for (const Ref<DieEntry> entry : entries) {
    // The pool is full, so the remaining entries are left out.
    if (shown.Count() == rows.Count()) break;
    const Ref<Die> die = entry->die;
    if (!DiceInventory::Instance()->roster.Contains(die)) continue;
    // Skipped dice leave no gap. With entries A, B and C, and B no longer in the roster, A takes
    // rows[0] and C takes rows[1].
    const Ref<RunResultDieRow> row = rows[shown.Count()];
    row->Set(die->definition, false);
    Enqueue(row);
  }
  return FocusQueuedRows();
}

void RunResultRelicSection::Init() {
  for (const Ref<RunResultRelicRow> row : rows) row->HideMarkers();
  selection = NewSelectionGroup({.wrap = false});
}

void RunResultRelicSection::SetHandlers(HubEntryHandler select, Callback<void()> submit) {
  for (const Ref<RunResultRelicRow> row : rows) {
    row->onFocus = select;
    row->onSubmit = submit;
  }
}

void RunResultRelicSection::ResetRows() {
  for (const auto row : rows) ShrinkAway(row);
  shown.Clear();
}

Ref<SelectionGroup> RunResultRelicSection::Show() {
  ResetRows();
  const List<Ref<RelicDefinition>> relics = HeldRelicRows();
  // RunResultPanel::StartRelicReveal reads this active state to decide whether there is anything
  // to reveal.
  SetActiveIfChanged(!relics.IsEmpty());
  // Relics beyond the size of the pool are not shown: with 10 relics and 8 rows, the first 8
  // appear. Rows beyond the number of relics stay switched off by ResetRows.
  for (int i = 0; i < std::min(relics.Count(), rows.Count()); ++i) {
    rows[i]->ShowRelic(relics[i]);
    Enqueue(rows[i]);
  }
  return FocusQueuedRows();
}

void RunResultGearSection::ResetPanels() {
  for (const Ref<FadingIcon> icon : icons) {
    // Unlike the rows of the other sections, the icons are reset to full scale and not to zero.
    icon->GetRectTransform()->SetLocalScale(kOne);
    icon->SetActiveIfChanged(false);
  }
  shown.Clear();
}

void RunResultGearSection::Fill(const List<Ref<DieEntry>>& entries) {
  ResetPanels();
  for (const Ref<DieEntry> entry : entries) {
    if (shown.Count() == icons.Count()) break;
    if (!DiceInventory::Instance()->Contains(entry->die)) continue;
    const Ref<FadingIcon> icon = icons[shown.Count()];
    // The section is switched on here by the first gear found. If no die has gear, its active
    // state stays as it was.
    if (const Ref<Gear> gear = entry->die->gear) {
      icon->Show(gear->definition);
      SetActiveIfChanged(true);
    } else {
      // A die without gear still uses up an icon, made transparent, so that later gear stays level
      // with its die. For gear, none, gear, the icons 0 and 2 are visible and icon 1 is an empty
      // place.
      icon->Hide();
    }
    Enqueue(icon);
  }
}

}  // namespace pebblor
