#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "runlogic/framework/assets/asset_kind.h"

namespace pebblor {

class Archive;
class ContentUnlocks;
class DieRecords;
class DieStatistics;
class DieWinCounts;
class DieWinFlags;
class DiscoveredEntries;
class ExcludedDice;
class HintFlags;
class ItemRecords;
class LocationCounters;
class LocationUnlocks;
class ProfileValues;
class ProgressRecords;
class RunRecord;
class SaveRecord;
class TipRecords;
class UnlockRecords;

/// Whether the first-run tutorial has been played or skipped.
class TutorialRecord final : public Object {
 public:
  void Serialize(Archive& archive);

  bool completed = false;
};

/// Everything that one save slot keeps. Its sections (in save/sections) are filled from the data tables, so those
/// must be loaded before one is made.
class SaveData final : public Object {
 public:
  /// The entry of a `dieAcquisitions` record that holds the count, as decimal text.
  static constexpr std::string_view kAcquisitionCountKey = "count";
  static constexpr std::string_view kLastSavedKey = "LastSaved";

  /// A fresh save. The number only goes into its name.
  explicit SaveData(int slot = 0);

  /// The slot number in a name that a fresh save was given and the player has not changed; none for a name that the
  /// player typed.
  static std::optional<int> NumberInGivenName(std::string_view name);

  /// Right after reading: strips the history's records and rebuilds the live forms.
  void TrimHistory();
  /// After that, and at every scene change: lets the sections catch up with the tables.
  void AfterLoad();
  void BeforeSave();
  void Serialize(Archive& archive);
  /// A new record that shares this one's sections and run records.
  Ref<SaveData> Copy() const;

  int GetDifficultyLevel() const;
  void RecordWin();
  int GetWinsAtLevel();
  std::string GetProfileValue(const std::string& key) const;
  void ClearEntryMarksAndRecordWin();
  Ref<RunRecord> FindLastWin(AssetKind placeKind) const;

  /// Set only by SaveManager::LoadAllSlots.
  int slotNumber = 0;
  std::string name;
  /// The number of the next run.
  int runNumber = 1;
  int wins = 0;
  std::string lastSaved;
  int metaPoints = 0;
  /// Levels played towards the next dice that the end of a run unlocks.
  int carryPoints = 0;
  /// One record for each die that has ever joined the party, under the die's name.
  List<Ref<SaveRecord>> dieAcquisitions;
  /// Oldest first.
  List<Ref<RunRecord>> runHistory;
  Ref<RunRecord> savedRun;
  Ref<TutorialRecord> tutorial;
  Ref<ProgressRecords> progress;
  Ref<DiscoveredEntries> discovered;
  Ref<DieRecords> dieRecords;
  Ref<ItemRecords> itemRecords;
  Ref<UnlockRecords> unlockRecords;
  Ref<ProfileValues> profile;
  Ref<DieWinFlags> dieWinFlags;
  Ref<DieWinCounts> dieWinCounts;
  Ref<ContentUnlocks> contentUnlocks;
  Ref<LocationUnlocks> locationUnlocks;
  Ref<TipRecords> tips;
  Ref<LocationCounters> locationCounters;
  Ref<ExcludedDice> excludedDice;
  Ref<HintFlags> hints;
  Ref<DieStatistics> dieStatistics;
  /// Wins by difficulty level.
  OrderedMap<int, int> winsByLevel;
};

}  // namespace pebblor
