/*
 * Lets the author pick one map at a time from a list. A click first flips the entry's own state
 * and then reports the entry and its map, or two nulls when it was switched off, through the
 * callback that BindEntries has to set beforehand. The list then unselects the entry chosen before
 * and passes the same pair on to its selection callback.
 */
#include "runlogic/map/editor/route_map_list.h"

#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/map/model/run_map.h"

namespace pebblor {

void RouteMapEntry::RefreshState() {
  if (!map) return;
  if (extraMarker) extraMarker->SetActive(map->randomOpening);
  if (body) body->color = map->enabled ? kEnabledColor : kDisabledColor;
}

void RouteMapEntry::RefreshLabel() {
  if (!map || !label) return;
  const auto title = [](const Ref<PlaceDefinition>& place) { return place ? place->title : std::string(); };
  label->SetText(title(map->startPlace) + kSeparator + title(map->endPlace));
}

void RouteMapEntry::SetSelected(bool chosen) {
  selected = chosen;
  if (selectedMarker) selectedMarker->SetActive(chosen);
}

void RouteMapEntry::Toggle() {
  SetSelected(!selected);
  if (!clickCallback) return;
  if (selected) {
    clickCallback(this, map);
  } else {
    clickCallback(nullptr, nullptr);
  }
}

void RouteMapList::BindEntries() {
  for (const auto& entry : entries) entry->SetClickCallback({this, &RouteMapList::OnEntryClicked});
}

// Reuses the existing entries: two maps with five entries leave three hidden, and maps beyond the
// last entry are not shown.
void RouteMapList::Show(const List<Ref<RunMap>>& maps) {
  HideAll();
  for (int j = 0; j < maps.Count() && j < entries.Count(); ++j) {
    entries[j]->SetMap(maps[j]);
    entries[j]->RefreshState();
    entries[j]->RefreshLabel();
    entries[j]->SetShown(true);
  }
  RebuildLayout(layoutRoot);
  if (container) container->SetNormalizedPosition({0, 1});
}

void RouteMapList::HideAll() {
  for (const auto& entry : entries) entry->SetShown(false);
}

void RouteMapList::RefreshEntries() {
  for (const auto& entry : entries) {
    if (entry->map) entry->RefreshState();
  }
}

// Switching the chosen entry off arrives here as null, so the selection becomes empty and the
// selection callback still hears of it.
void RouteMapList::OnEntryClicked(Ref<RouteMapEntry> entry, Ref<RunMap> map) {
  if (selectedEntry && selectedEntry != entry) selectedEntry->SetSelected(false);
  selectedEntry = entry;
  if (selectionCallback) selectionCallback(entry, map);
}

void RouteMapList::ClearSelection() {
  if (selectedEntry) selectedEntry->SetSelected(false);
  selectedEntry = nullptr;
}

void RouteMapList::ReselectCurrent() {
  if (selectedEntry && selectionCallback) selectionCallback(selectedEntry, selectedEntry->map);
}

}  // namespace pebblor
