/*
 * Holds what the dwellers share: looking up and changing markers, moving between linked places,
 * ending, and, in `CountingRule`, the counted work and its saved form. Markers are kept in the
 * save's progress and not in the rule. The rule's own row is one of them, so moving and completing
 * must keep the place's list in step. `Init` has to run before the rest, as it sets the row and
 * place they use.
 */
#include "runlogic/run/unlocks/unlock_rule.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "runlogic/data/config/config_asset_registry.h"
#include "runlogic/data/config/progression_config.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/random_pick.h"
#include "runlogic/run/unlocks/unlock_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_record.h"
#include "runlogic/save/sections/progress_records.h"

namespace pebblor {
namespace {

constexpr std::string_view kNoPlaceName = "nowhere";

Ref<ProgressRecords> Progress() { return CurrentSave()->progress; }

/// Every marker of the place, each followed by a separator.
std::string ListMarkers(Ref<PlaceDefinition> place) {
  std::string markers;
  for (Ref<UnlockGroup> marker : Progress()->liveMap.Get(place)) markers += marker->key + "; ";
  return markers;
}

}  // namespace

// A nest passes neither row nor place and is then named as being nowhere.
void UnlockRule::Init(Ref<UnlockGroup> ownRow, Ref<PlaceDefinition> startPlace) {
  row = ownRow;
  place = startPlace;
  placeName = place ? place->title : kNoPlaceName;
}

// Carries no entries, so a rule without counts, such as the wanderer, cannot be restored from its
// record. `CheckUnlocks` makes it anew if its row `completes` and is still on a place's list.
Ref<SaveRecord> UnlockRule::ToSaveRecord() const { return New<SaveRecord>(); }

Ref<ProgressionConfig> UnlockRule::GetConfig() {
  if (!config) config = ConfigAssetRegistry::ProgressionConfig();
  return config;
}

bool UnlockRule::HasMarker(std::string_view key) const {
  const Ref<UnlockGroup> marker = UnlockTable::Get(key);
  return marker && place && Progress()->Contains(place, marker);
}

void UnlockRule::AddMarker(std::string_view key) {
  const Ref<UnlockGroup> marker = UnlockTable::Get(key);
  if (marker && place) Progress()->Add(place, marker);
}

bool UnlockRule::RemoveMarker(std::string_view key) {
  const Ref<UnlockGroup> marker = UnlockTable::Get(key);
  return marker && place && Progress()->Remove(place, marker);
}

void UnlockRule::Relocate() { MoveToOneOf(FreeLinkedPlaces()); }

// Needs a place, so it is not for nests.
List<Ref<PlaceDefinition>> UnlockRule::FreeLinkedPlaces() const {
  return place->neighbours.Where([](Ref<PlaceDefinition> linked) { return !Progress()->HasCompletedEntry(linked); });
}

void UnlockRule::MoveToOneOf(const List<Ref<PlaceDefinition>>& places) { MoveToPlace(PickOrNone(places)); }

void UnlockRule::MoveToPlace(Ref<PlaceDefinition> target) {
  // Without a target the rule stays where it is, its markers unchanged.
  if (!target || Progress()->HasCompletedEntry(target)) return;
  // Must come before `place` changes, since markers are removed from and added to the current
  // place.
  RemoveMarker(row->key);
  place = target;
  placeName = target->title;
  AddMarker(row->key);
}

void UnlockRule::Complete() {
  // A nest has no row, hence nothing to take off a list.
  if (row) RemoveMarker(row->key);
  // Only queues the rule; it leaves the active list at the next purge.
  UnlockManager::Instance()->OnRuleCompleted(this);
  Destroy(GetGameObject());
}

Ref<SaveRecord> CountingRule::ToSaveRecord() const {
  const Ref<SaveRecord> record = UnlockRule::ToSaveRecord();
  record->entries.Set(kRowEntry, SavedKey());
  if (place) record->entries.Set(kPlaceEntry, place->id);
  record->entries.Set(kStateEntry, EnumName(state));
  record->entries.Set(kCounterEntry, counter);
  return record;
}

void CountingRule::FromSaveRecord(Ref<SaveRecord> record) {
  if (const Json* saved = record->entries.Find(kStateEntry)) {
    const bool isName = saved->IsText() || saved->IsInteger();
    // Accepts a name or a whole number; anything else, or an unknown name, becomes Idle. Without
    // the entry the state stays as it was.
    state = TryParseEnum<UnlockRuleState>(isName ? saved->AsText() : "").value_or(UnlockRuleState::Idle);
  }
  ReadCount(record, kCounterEntry, counter);
}

void CountingRule::ReadCount(Ref<SaveRecord> record, std::string_view entry, int& count) {
  const Json* saved = record->entries.Find(entry);
  // A missing entry or one that is not a whole number leaves the count unchanged.
  if (saved && saved->IsInteger()) count = saved->AsInt();
}

std::string CountingRule::SavedKey() const { return row->key; }

void CountingRule::Work() {
  state = UnlockRuleState::Working;
  ++counter;
}

// True only in the step that removes the marker. With 3 steps, that is the third `Work` after a
// reset. The count is not reset here; callers do that, so they can test several markers against
// it.
bool CountingRule::ClearWhenDue(std::string_view marker, int steps) {
  return counter >= steps && HasMarker(marker) && RemoveMarker(marker);
}

// Going idle lets the next step find the new marker and move the rule on.
void CountingRule::LeaveWhenDue(std::string_view marker, int steps) {
  if (counter < steps) return;
  AddMarker(marker);
  state = UnlockRuleState::Idle;
  counter = 0;
}

// Tests neither the count nor the marker; callers decide when the work is done.
void CountingRule::FinishClearing(std::string_view marker) {
  Log::Info("{} starts clearing {} at {}", row->key, marker, placeName);
  Log::Info("{} holds: {}", placeName, ListMarkers(place));
  RemoveMarker(marker);
  Log::Info("{} holds: {}", placeName, ListMarkers(place));
  Log::Info("{} has finished clearing {}", row->key, placeName);
  state = UnlockRuleState::Idle;
  counter = 0;
}

}  // namespace pebblor
