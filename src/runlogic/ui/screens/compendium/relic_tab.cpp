/*
 * Shows the relics in one grid for each rarity, with a pane that describes the chosen one.
 * RelicCatalogueCell::IsDiscovered is the single test behind the lock on a cell, the order of the
 * grid and the placeholder in the pane, so the three agree. Choosing a cell leads through ShowRow
 * to ShowRelic, which fills the pane and then covers it again if the relic is still unknown.
 */
#include "runlogic/ui/screens/compendium/relic_tab.h"

#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/item_records.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/screens/relics/relic_icon.h"

namespace pebblor {
namespace {

constexpr std::string_view kUnknownDescription = "CompendiumUnknownRelicText";

}  // namespace

bool RelicCatalogueCell::IsDiscovered(Ref<RelicDefinition> row) {
  // The save is asked only about relics excluded from the pool; all others count as discovered
  // from the start.
  return !row->excludedFromPool || CompendiumSave()->itemRecords->IsRelicSeen(row);
}

Ref<Object> RelicCatalogueCell::Row() const { return relic; }

// Leaves the cell unlocked and unmarked; the real lock state comes with the next Bind.
void RelicCatalogueCell::Reset() {
  icon->HideExtras();
  SetLocked(false);
  SetHighlight(false);
}

void RelicCatalogueCell::Bind(Ref<RelicDefinition> row) {
  relic = row;
  icon->Show(row);
  SetLocked(!IsDiscovered(row));
}

void RelicCatalogueCell::SetLocked(bool locked) {
  // The base cell's flag is the opposite of the lock and has to change together with the marker.
  known = !locked;
  icon->SetMarkerB(locked);
}

void RelicCatalogueGrid::BindCell(Ref<CatalogueCell> cell, Ref<Object> row) {
  cell.As<RelicCatalogueCell>()->Bind(row.As<RelicDefinition>());
}

void RelicCatalogueGrid::SetCurrentRelic(Ref<RelicDefinition> relic) { SetCurrentRow(relic); }

void RelicCatalogueGrid::Populate(int rarity) {
  header->sprite = AssetLibrary::Instance()->GetBadgeSpriteByFormat(rarity);
  const auto rows =
      RelicTable::relics.Rows().Where([rarity](const Ref<RelicDefinition>& relic) { return relic->tier == rarity; });
  // The same test that locks a cell also serves as the sorting key.
  Fill(SortedRows(rows, &RelicCatalogueCell::IsDiscovered));
}

void RelicDetailPane::ShowRelic(Ref<RelicDefinition> relic) {
  icon->Show(relic);
  title->SetText(relic->title);
  description->SetText(relic->description);
  // The icon is shared by all relics, so the mark left by an undiscovered one is taken off here.
  icon->SetMarkerB(false);
  if (InputManager::Instance()->GamepadMode()) description->NotifyShown(true);
  // Must stay last: it replaces the texts and also withdraws the NotifyShown(true) that gamepad
  // mode has just sent, so no tooltips remain for an unknown relic.
  if (!RelicCatalogueCell::IsDiscovered(relic)) ShowPlaceholder();
}

void RelicDetailPane::ShowPlaceholder() {
  title->SetText(CompendiumText(compendium_texts::kUnknownName));
  description->SetText(CompendiumText(kUnknownDescription));
  icon->SetMarkerB(true);
  description->NotifyShown(false);
}

void RelicDetailPane::HideTooltips() { description->NotifyShown(false); }

void CompendiumRelicTab::Init() {
  detail->icon->HideExtras();
  sectionKeepsInput = true;
  sectionAnswers = true;
  // Populate indexes the sections, so they are set up before the content is built.
  InitSections(5);
  RebuildContent();
}

void CompendiumRelicTab::SetTooltipStack(Ref<KeywordTooltipStack> stack) {
  detail->description->SetHandlers(stack->TooltipHandler(), stack->ChangedHandler());
}

void CompendiumRelicTab::SelectRelic(Ref<RelicDefinition> relic) { SelectRow(relic); }

void CompendiumRelicTab::Populate() {
  // Sections count from 0 and rarities from 1: section 0 holds rarity 1 and section 2 holds rarity
  // 3.
  for (int i = 0; i < kRarities; ++i) sections[i].As<RelicCatalogueGrid>()->Populate(i + 1);
}

void CompendiumRelicTab::ShowRow(Ref<CatalogueCell> cell) { detail->ShowRelic(cell.As<RelicCatalogueCell>()->relic); }

}  // namespace pebblor
