/*
 * Builds, stores and restores the state of one save slot. The constructor makes every section
 * before anything is read, so a read replaces only what the stored form holds. After a read,
 * TrimHistory and then AfterLoad bring the live state in line; before a write, BeforeSave stamps
 * the time and refreshes the stored forms. The win methods take the difficulty level from the
 * profile section, and it picks the counter in winsByLevel.
 */
#include "runlogic/save/save_data.h"

#include <algorithm>
#include <ctime>

#include "engine/core/text.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/run/unlocks/unlock_manager.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/sections/content_unlocks.h"
#include "runlogic/save/sections/die_records.h"
#include "runlogic/save/sections/die_statistics.h"
#include "runlogic/save/sections/die_wins.h"
#include "runlogic/save/sections/discovered_entries.h"
#include "runlogic/save/sections/excluded_dice.h"
#include "runlogic/save/sections/hint_flags.h"
#include "runlogic/save/sections/item_records.h"
#include "runlogic/save/sections/location_counters.h"
#include "runlogic/save/sections/location_unlocks.h"
#include "runlogic/save/sections/profile_values.h"
#include "runlogic/save/sections/progress_records.h"
#include "runlogic/save/sections/tip_records.h"
#include "runlogic/save/sections/unlock_records.h"

namespace pebblor {
namespace {

/// A fresh save's name is this and its slot number. It is stored in these words: the slot list words it in the
/// player's language as it shows it.
constexpr std::string_view kGivenNamePrefix = "Slot ";
constexpr char kLastSavedFormat[] = "%Y-%m-%d %H:%M";
constexpr int kDifficultyLevelCount = 4;

std::string LocalTimeText() {
  const std::time_t now = std::time(nullptr);
  char text[32];
  // strftime gives the number of characters written, which becomes the string's length; with a
  // four-digit year the format needs 16 of the 32 bytes.
  return {text, std::strftime(text, sizeof text, kLastSavedFormat, std::localtime(&now))};
}

/// A save always has every section: one that is stored as null counts as not stored.
template <class T>
void Section(Archive& archive, std::string_view key, Ref<T>& section) {
  // The archive works on a copy of the reference, so a stored null empties only the copy and the
  // section from the constructor stays.
  Ref<T> stored = section;
  archive.Field(key, stored);
  if (stored) section = stored;
}

}  // namespace

// Only the prefix followed by nothing but digits counts: "Slot 2" gives 2, while "Slot ", "Slot
// -1" and "Slot 2b" give none.
std::optional<int> SaveData::NumberInGivenName(std::string_view name) {
  if (!name.starts_with(kGivenNamePrefix)) return std::nullopt;
  const std::string_view number = name.substr(kGivenNamePrefix.size());
  if (number.empty() || !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return TryParseInt(number);
}

void TutorialRecord::Serialize(Archive& archive) { archive.Field("Completed", completed); }

SaveData::SaveData(int slot)
    : name(fmt::format("{}{}", kGivenNamePrefix, slot)),
      tutorial(New<TutorialRecord>()),
      progress(New<ProgressRecords>()),
      discovered(New<DiscoveredEntries>()),
      dieRecords(New<DieRecords>()),
      itemRecords(New<ItemRecords>()),
      unlockRecords(New<UnlockRecords>()),
      profile(New<ProfileValues>()),
      dieWinFlags(New<DieWinFlags>()),
      dieWinCounts(New<DieWinCounts>()),
      contentUnlocks(New<ContentUnlocks>()),
      locationUnlocks(New<LocationUnlocks>()),
      tips(New<TipRecords>()),
      locationCounters(New<LocationCounters>()),
      excludedDice(New<ExcludedDice>()),
      hints(New<HintFlags>()),
      dieStatistics(New<DieStatistics>()) {
  progress->Reset();
  dieRecords->Reset();
  itemRecords->Reset();
  unlockRecords->Reset();
  dieWinFlags->Reset();
  dieWinCounts->Reset();
  contentUnlocks->Reset();
  locationUnlocks->Reset();
  excludedDice->Clear();
  hints->ClearHints2To4();
  locationCounters->Reset();
  profile->Reset();
  dieStatistics->Reset();
  // Levels 0 to 3 each start with a counter at zero, so a fresh save already holds all four.
  for (int level = 0; level < kDifficultyLevelCount; ++level) winsByLevel.Add(level, 0);
}

void SaveData::Serialize(Archive& archive) {
  archive.Field("SlotNumber", slotNumber);
  archive.Field("Name", name);
  archive.Field("RunNumber", runNumber);
  archive.Field("Wins", wins);
  // SaveManager sets this field again in the finished JSON, so both places must use the same key.
  archive.Field(kLastSavedKey, lastSaved);
  archive.Field("MetaPoints", metaPoints);
  archive.Field("CarryPoints", carryPoints);
  archive.Field("DieAcquisitions", dieAcquisitions);
  archive.Field("RunHistory", runHistory);
  // Null is a valid value here and means that there is no run to continue, so this does not go
  // through Section.
  archive.Field("SavedRun", savedRun);
  Section(archive, "Tutorial", tutorial);
  Section(archive, "Progress", progress);
  Section(archive, "Discovered", discovered);
  Section(archive, "DieRecords", dieRecords);
  Section(archive, "ItemRecords", itemRecords);
  Section(archive, "UnlockRecords", unlockRecords);
  Section(archive, "Profile", profile);
  Section(archive, "DieWinFlags", dieWinFlags);
  Section(archive, "DieWinCounts", dieWinCounts);
  Section(archive, "ContentUnlocks", contentUnlocks);
  Section(archive, "LocationUnlocks", locationUnlocks);
  Section(archive, "Tips", tips);
  Section(archive, "LocationCounters", locationCounters);
  Section(archive, "ExcludedDice", excludedDice);
  Section(archive, "Hints", hints);
  Section(archive, "DieStatistics", dieStatistics);
  archive.Field("WinsByLevel", winsByLevel);
}

void SaveData::TrimHistory() {
  for (const auto& record : runHistory) {
    record->StripForHistory();
    record->AfterLoad();
  }
  progress->RebuildLiveMap();
}

// ReadSlot calls this after TrimHistory in the same try block, so an exception from a section gets
// the slot's file moved aside.
void SaveData::AfterLoad() {
  dieRecords->AfterLoad(this);
  itemRecords->AfterLoad(this);
  unlockRecords->AfterLoad();
  dieWinFlags->AfterLoad();
  dieWinCounts->AfterLoad();
  locationUnlocks->AfterLoad();
  locationCounters->AfterLoad();
  progress->AfterLoad();
  tips->AfterLoad(this);
  contentUnlocks->AfterLoad(this);
}

// Must run before the archive takes the fields, or the history and progress would be written in an
// outdated form. The unlock rules are saved only while an UnlockManager exists.
void SaveData::BeforeSave() {
  lastSaved = LocalTimeText();
  if (UnlockManager::HasInstance()) UnlockManager::Instance()->SaveRules();
  for (const auto& record : runHistory) record->PrepareForSave();
  progress->SyncSavedForm();
}

Ref<SaveData> SaveData::Copy() const { return New<SaveData>(*this); }

int SaveData::GetDifficultyLevel() const {
  // The level is kept as text in the profile: "2" gives 2, and text that does not parse gives 0.
  return TryParseInt(profile->Get(ProfileValues::kDifficultyKey)).value_or(0);
}

void SaveData::RecordWin() {
  ++wins;
  ++winsByLevel[GetDifficultyLevel()];
}

int SaveData::GetWinsAtLevel() { return winsByLevel[GetDifficultyLevel()]; }

std::string SaveData::GetProfileValue(const std::string& key) const { return profile->Get(key); }

void SaveData::ClearEntryMarksAndRecordWin() {
  for (const auto& place : PlaceTable::places) PlaceTable::ResetProgressFlags(place, this);
  RecordWin();
}

Ref<RunRecord> SaveData::FindLastWin(AssetKind placeKind) const {
  // The newest run is last, so the search goes backwards: if the last of three runs was lost and
  // the second was won at this kind of place, the second is returned.
  for (int i = runHistory.Count() - 1; i >= 0; --i) {
    if (runHistory[i]->won && runHistory[i]->placeKind == placeKind) return runHistory[i];
  }
  return nullptr;
}

}  // namespace pebblor
