/*
 * Shows the places that hold events and, for the chosen one, a map with a marker for each event
 * pool that has room. Init binds the cells to places and makes OnPlaceSelected their action; that
 * method moves the mark from the old cell to the new one and redraws the map. The current entry is
 * what keeps a repeated choice from redrawing, so OnShown clears it to force a fresh map.
 */
#include "runlogic/ui/screens/compendium/event_tab.h"

#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/events/run_event_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/die_statistics.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/screens/events/event_pool_marker.h"

namespace pebblor {
namespace {

constexpr std::string_view kVisitsFormat = "CompendiumEventVisits";

List<Ref<RunEventPool>> PoolsByNumber(Ref<PlaceDefinition> place) {
  auto pools = RunEventTable::ListPoolsForPlace(place);
  pools.SortBy([](const Ref<RunEventPool>& pool) { return pool->number; });
  return pools;
}

}  // namespace

// The place needs at least one event pool, since the first one gives the picture's number and
// size.
void PlaceButtonCell::Bind(Ref<PlaceDefinition> row) {
  place = row;
  const auto first = RunEventTable::ListPoolsForPlace(row).First();
  picture->sprite = AssetLibrary::Instance()->GetSpriteF(row->key, first->number);
  picture->GetRectTransform()->SetSizeDelta(first->viewSize);
  title->SetText(row->title);
}

void PlaceButtonCell::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Choose();
}

void PlaceButtonCell::SetSelected(bool selected) {
  if (selected) {
    // Moving the focus onto a cell chooses it at once, without a submit.
    Choose();
  } else {
    SetMarker(false);
  }
}

void PlaceEventMap::ResetMarkers() {
  for (const auto& marker : markers) marker->Reset();
}

void PlaceEventMap::HideMarkers() {
  for (const auto& marker : markers) {
    marker->SetShown(false);
    marker->SetHighlighted(false);
  }
}

void PlaceEventMap::Show(Ref<PlaceDefinition> place) {
  // Places differ in their number of pools: going from five to three would otherwise leave two old
  // markers on the map.
  HideMarkers();
  title->SetText(place->title);
  description->SetText(place->description);
  picture->sprite = AssetLibrary::Instance()->GetSpriteF(place->key, 0);
  const auto pools = PoolsByNumber(place);
  for (int j = 0; j < pools.Count() && j < markers.Count(); ++j) {
    const auto rect = markers[j]->GetRectTransform();
    rect->SetLocalPosition(Vec3(pools[j]->viewPosition, 0));
    rect->SetSizeDelta(pools[j]->viewSize);
    // The marker gets its position in the sorted list and not the pool's own number: pools 2, 5
    // and 7 are shown as 1, 2 and 3.
    markers[j]->Bind(pools[j], j + 1);
    markers[j]->SetShown(true);
  }
  visitLabel->SetKeyFormat(kVisitsFormat, CompendiumSave()->dieStatistics->GetEventVisitsAt(place));
}

void CompendiumEventTab::Init() {
  for (const auto& entry : entries) entry->HideMarker();
  map->ResetMarkers();
  LabelBackButton();
  // The group has to exist before Build, which hands it the cells.
  entryGroup = NewSelectionGroup({.horizontal = true, .secondFlag = true, .wrap = true, .columns = 2});
  Build();
}

void CompendiumEventTab::Build() {
  SelectionGroup::Items items;
  for (int i = 0; i < entries.Count(); ++i) {
    const auto place = i < std::ssize(kKeys) ? PlaceTable::Get(kKeys[i]) : nullptr;
    // The grid has room for more places than hold events.
    entries[i]->SetActiveIfChanged(static_cast<bool>(place));
    if (!place) continue;
    entries[i]->Bind(place);
    entries[i]->SetClickAction({this, &CompendiumEventTab::OnPlaceSelected});
    // Cells without a place stay out of the group, so the gamepad cannot move onto a hidden one.
    items.Add(entries[i]);
  }
  entryGroup->SetItems(items);
}

void CompendiumEventTab::OnShown() {
  CompendiumTab::OnShown();
  if (currentEntry) currentEntry->SetMarker(false);
  // Without this, OnPlaceSelected would return early if the first place was already current, and
  // the visit count would stay as it was when last shown.
  currentEntry = nullptr;
  OnPlaceSelected(entries.First());
  entryGroup->ResetToFirst();
}

void CompendiumEventTab::OnPlaceSelected(Ref<PlaceButtonCell> cell) {
  if (cell == currentEntry) return;
  if (currentEntry) currentEntry->SetMarker(false);
  currentEntry = cell;
  cell->SetMarker(true);
  map->Show(cell->Place());
}

bool CompendiumEventTab::OnInput(InputActionId id, Vec2, bool pressed, float) {
  if (!pressed) return false;
  switch (id) {
    case InputActionId::Up:
    case InputActionId::Down:
    case InputActionId::Left:
    case InputActionId::Right: entryGroup->Navigate(DirectionOf(id)); return true;
    default: return false;
  }
}

}  // namespace pebblor
