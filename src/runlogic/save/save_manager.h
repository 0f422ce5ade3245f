#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/ref.h"

namespace pebblor {

enum class FileFailure;
class GameOptions;
class RunRecord;
class SaveData;
class SettingsData;

/// The one place where the game touches its save files: three slots, the last run, the settings, the options and
/// the player's identity, all JSON in one folder. Writes go out in the background, in order and whole; reads and
/// deletes wait for them. No failure is thrown: it is logged, and a damaged slot is moved aside, never overwritten.
class SaveManager {
 public:
  static constexpr int kSlotCount = 3;
  /// Also parts the two ids of the statistics' pair keys, so no id may contain it.
  static constexpr std::string_view kPathSeparator = "/";
  static constexpr std::string_view kRunFileName = "run";
  static constexpr std::string_view kSettingsFileName = "settings";
  static constexpr std::string_view kOptionsFileName = "options";
  static constexpr std::string_view kIdentityFileName = "identity";
  static constexpr std::string_view kIdentityPromptAnchorName = "Identity prompt anchor";
  static constexpr std::string_view kIdentityPromptPrefabName = "IdentityPrompt";

  /// The slot that Save, LoadSlot and SaveRunSnapshot use; 0 until one is chosen, and nothing is saved while it is.
  static inline int currentSlot = 0;

  static std::string FolderPath();
  static std::string FilePath(std::string_view fileName);
  static std::string SlotPath(int slot);

  /// Writes the current save, if there is one.
  static void Save();
  static void SaveToSlot(Ref<SaveData> data, int slot);
  /// Captures the live run as the current save's saved run, and writes the run file and the slot.
  static void SaveRunSnapshot();
  /// The current slot's save, or a fresh one.
  static Ref<SaveData> LoadSlot();
  /// Slots 1 to 3 in order, with nothing in the place of an empty one.
  static List<Ref<SaveData>> LoadAllSlots();
  /// The slot's file as it stands once every write has gone out, or as it was meant to be when it could not be written;
  /// nothing when it cannot be read.
  static std::optional<std::string> ReadSlotText(int slot);
  /// Keeps the slot's text, as it was read, beside its file, where nothing overwrites it, and logs why.
  static void KeepDamagedCopy(int slot, const std::string& text, std::string_view cause);
  static void DeleteSlot(int slot);
  static void DeleteFilesExceptSettings();
  /// Deletes what an earlier run of the game left half written when it was killed. For the start, before any save.
  static void RemoveDrafts();
  /// Why, once, when saving has begun to fail: the disk keeps the last save that was written whole, and the game goes
  /// on from what it could not write, and tries again at its next save.
  static std::optional<FileFailure> TakeFailedSave();

  static void SaveSettings(Ref<SettingsData> settings);
  /// The stored settings; when there are none, the defaults are written and returned.
  static Ref<SettingsData> LoadSettings();
  static void SaveGameOptions(Ref<GameOptions> options);
  static Ref<GameOptions> LoadGameOptions();
  /// Returns once everything that has been saved so far is on the disk.
  static void FinishPendingWrites();

  /// Marks the game's state as loaded if the identity file can be read, and opens the prompt if not.
  static void CheckIdentity();
  static void OpenIdentityPrompt();
  static void OnIdentityEntered(const std::string& text);

  static bool HasCurrentSlot() { return currentSlot != 0; }
  static bool HasSavedRun();
  static Ref<RunRecord> GetSavedRun();
  static void ClearSavedRun();
  /// Whether the run written last is the live run as it stands, so that Continue would bring all of it back.
  static bool SavedRunIsCurrent();
  static void ResumeSavedRun();
  static Ref<RunRecord> BuildRunRecord();
};

}  // namespace pebblor
