#include "runlogic/save/save_manager.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/reset.h"
#include "engine/core/text.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/file_write_queue.h"
#include "runlogic/save/game_options.h"
#include "runlogic/save/player_identity.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/tip_records.h"
#include "runlogic/save/settings_data.h"
#include "runlogic/ui/framework/widgets/text_entry_panel.h"

namespace pebblor {
namespace {

/// Appended to the data folder's path as it stands.
constexpr char kFolderName[] = "/saves";
constexpr char kFileEnding[] = ".json";
constexpr char kSlotFileFormat[] = "slot{}";
constexpr char kDamagedEnding[] = ".damaged";
constexpr int kSettingsIndent = 2;

struct FileText {
  std::string path;
  std::string text;
};

FileWriteQueue writes;
/// The run file's text as it was last written in this session, to tell the live run from the one kept.
std::string keptRunText;

const OnReset resetSaveManager([] {
  keptRunText.clear();
  writes.Finish();
  // What could not be written, and that it could not, belong to the game that is reset.
  writes.ForgetAll();
  (void)writes.TakeNewFailure();
  SaveManager::currentSlot = 0;
});

/// Lets one write go each frame, behind the game manager's overlay.
Routine WriteFilesRoutine(Ref<GameManager> game, List<int> tickets) {
  game->SetOverlayVisible(true);
  for (const int ticket : tickets) {
    writes.Release(ticket);
    co_yield Wait::NextFrame();
  }
  game->SetOverlayVisible(false);
  while (writes.Advance()) co_yield Wait::NextFrame();
}

void WriteFiles(const List<FileText>& files) {
  const List<int> tickets = files.Map([](const FileText& file) { return writes.Add(file.path, file.text); });
  const auto game = GameManager::Instance();
  game->StartCoroutine(WriteFilesRoutine(game, tickets));
}

/// The slot's file as the save stands, stamped with the time; none when the file holds it already, or will, so that
/// a slot tells when it was last played, not when it was last looked at.
std::optional<FileText> SlotFile(Ref<SaveData> data, int slot) {
  const std::string path = SaveManager::SlotPath(slot);
  std::string lastSaved = data->lastSaved;
  data->BeforeSave();
  std::swap(lastSaved, data->lastSaved);
  Json json = Archive::ToJson(data);
  if (writes.WillHold(path, json.Dump())) return std::nullopt;
  data->lastSaved = lastSaved;
  json.Set(SaveData::kLastSavedKey, lastSaved);
  return FileText{path, json.Dump()};
}

/// A save for any other number would lie where no menu finds it, and beside the player's slots as a blank one.
bool IsSlot(int slot) {
  if (slot >= 1 && slot <= SaveManager::kSlotCount) return true;
  Log::Warning("Nothing is saved to slot {}, which is none of the slots 1 to {}: no slot is chosen", slot,
               SaveManager::kSlotCount);
  return false;
}

/// Whether the file is there, or was meant to be: a write that failed leaves its text with the queue.
bool IsStored(const std::string& path) { return writes.UnwrittenText(path) || Files::Exists(path); }

/// One line for each field that was read from a value of another type, so that what the file held is not changed
/// without a word.
void LogConversions(const Archive::Conversions& conversions, const std::string& path) {
  for (const Archive::ConvertedField& converted : conversions.first) {
    Log::Warning("{} in {} holds {}, which is not of its type, so it is read as {}", converted.field, path,
                 converted.stored, converted.readAs);
  }
  if (const int unnamed = conversions.count - conversions.first.Count(); unnamed > 0) {
    Log::Warning("{} more fields in {} hold values of another type than theirs, and are read as they can be", unnamed,
                 path);
  }
}

/// A file whose last write failed is read as it was meant to be, so that the game goes on from its last save rather
/// than from the older one that the disk kept, and does not play the same stretch again at every return to the menu.
/// Gives the number of fields that were read from a value of another type.
template <class Record>
int ReadInto(Record& record, const std::string& path) {
  const std::string* unwritten = writes.UnwrittenText(path);
  Archive::Conversions conversions;
  Archive::FromJson(Json::Parse(unwritten ? *unwritten : Files::Read(path)), record, &conversions);
  LogConversions(conversions, path);
  return conversions.count;
}

/// What reading a record from its file came to.
struct ReadOutcome {
  bool read = false;
  /// Fields that held a value of another type than theirs, each named in the log.
  int converted = 0;
  explicit operator bool() const { return read; }
};

/// Not read when there is no such file, and when it cannot be read.
template <class Record>
ReadOutcome TryReadInto(Record& record, std::string_view fileName) {
  writes.Finish();
  const std::string path = SaveManager::FilePath(fileName);
  if (!IsStored(path)) return {};
  try {
    return {.read = true, .converted = ReadInto(record, path)};
  } catch (const std::exception& failure) {
    Log::Warning("Could not read {}: {}", path, failure.what());
    return {};
  }
}

/// A name beside the file that no earlier damaged copy has taken.
std::string AsidePath(const std::string& path) {
  std::string aside = path + kDamagedEnding;
  for (int number = 2; Files::Exists(aside); ++number) aside = path + kDamagedEnding + ToText(number);
  return aside;
}

/// Keeps a damaged slot from being overwritten, also by a later damaged one.
void MoveAside(const std::string& path, std::string_view cause) {
  const std::string aside = AsidePath(path);
  Log::Error("Could not read {}, so it is moved to {}: {}", path, aside, cause);
  Guarded("moving a damaged save aside", [&] { Files::Move(path, aside); });
}

/// The save as it was read, once the reading has mended and completed it, is what its file holds for the game: reading
/// the file again gives the same. A save that has not changed since need not be written.
void NoteAsRead(Ref<SaveData> data, int slot) {
  const std::string path = SaveManager::SlotPath(slot);
  if (!writes.UnwrittenText(path)) writes.NoteRead(path, Archive::ToJson(data).Dump());
}

Ref<SaveData> ReadSlot(int slot) {
  writes.Finish();
  const std::string path = SaveManager::SlotPath(slot);
  if (!IsStored(path)) return nullptr;
  const auto data = New<SaveData>(slot);
  try {
    ReadInto(*data, path);
    data->TrimHistory();
    data->AfterLoad();
    return data;
  } catch (const std::exception& failure) {
    MoveAside(path, failure.what());
    return nullptr;
  }
}

/// Settings that cannot be read are kept beside, for the player to mend by hand, before the defaults take their place.
void KeepUnreadableSettings() {
  const std::string path = SaveManager::FilePath(SaveManager::kSettingsFileName);
  if (writes.UnwrittenText(path) || !Files::Exists(path)) return;
  const std::string aside = AsidePath(path);
  Log::Warning("The settings in {} start again from their defaults, and what it held is kept as {}", path, aside);
  Guarded("keeping unreadable settings", [&] { Files::Move(path, aside); });
}

/// Whether the text is already kept beside the file, so that options that stay damaged are copied only once.
bool IsKeptBeside(const std::string& path, const std::string& text) {
  std::string aside = path + kDamagedEnding;
  for (int number = 2; Files::Exists(aside); ++number) {
    if (Files::TryRead(aside) == text) return true;
    aside = path + kDamagedEnding + ToText(number);
  }
  return false;
}

/// Options that cannot be read are copied beside, byte for byte, for the player to mend by hand. The file itself is
/// left as it is: the menu mends the options from the slots, and its next write of them takes the file's place.
void KeepUnreadableOptions() {
  const std::string path = SaveManager::FilePath(SaveManager::kOptionsFileName);
  if (writes.UnwrittenText(path)) return;
  const std::optional<std::string> text = Files::TryRead(path);
  if (!text || IsKeptBeside(path, *text)) return;
  const std::string aside = AsidePath(path);
  Log::Warning("The options in {} start again from their defaults, and what it held is kept as {}", path, aside);
  Guarded("keeping unreadable options", [&] { Files::Write(aside, *text); });
}

void DeleteSaveFile(const std::string& path) {
  writes.Forget(path);
  Guarded("deleting a save", [&] { Files::Delete(path); });
}

Ref<RunRecord> SnapshotRecord() {
  const Ref<RunRecord> record = SaveManager::BuildRunRecord();
  record->PrepareForSave();
  record->diceCounter = DiceInventory::Instance()->cycleStep;
  return record;
}

}  // namespace

std::string SaveManager::FolderPath() { return Files::DataFolder() + kFolderName; }

std::string SaveManager::FilePath(std::string_view fileName) {
  return fmt::format("{}{}{}{}", FolderPath(), kPathSeparator, fileName, kFileEnding);
}

std::string SaveManager::SlotPath(int slot) { return FilePath(fmt::format(kSlotFileFormat, slot)); }

void SaveManager::Save() {
  if (const auto save = GameManager::Instance()->currentSave) SaveToSlot(save, currentSlot);
}

void SaveManager::SaveToSlot(Ref<SaveData> data, int slot) {
  if (!IsSlot(slot)) return;
  if (const std::optional<FileText> file = SlotFile(data, slot)) WriteFiles({*file});
}

void SaveManager::SaveRunSnapshot() {
  // The scene tutorial's run is not kept to be continued: it would go on without its tutorial and its script, which
  // leads nowhere once the authored map ends. Leaving it leaves no run to continue.
  if (RunManager::HasInstance() && RunManager::Instance()->FollowsSceneScript()) return;
  const Ref<RunRecord> record = SnapshotRecord();
  const FileText runFile{FilePath(kRunFileName), Archive::ToJson(record, Archive::Types::Tagged).Dump()};
  keptRunText = runFile.text;
  if (RunManager::HasInstance()) RunManager::Instance()->visitedSinceKept = false;
  const auto save = GameManager::Instance()->currentSave;
  save->savedRun = record;
  if (!IsSlot(currentSlot)) return;
  List<FileText> files{runFile};
  if (const std::optional<FileText> slotFile = SlotFile(save, currentSlot)) files.Add(*slotFile);
  WriteFiles(files);
}

Ref<SaveData> SaveManager::LoadSlot() {
  const auto data = ReadSlot(currentSlot);
  if (data) NoteAsRead(data, currentSlot);
  // A fresh save is written to the current slot, so it takes that slot's name, as one that the menu begins does.
  return data ? data : New<SaveData>(currentSlot);
}

List<Ref<SaveData>> SaveManager::LoadAllSlots() {
  List<Ref<SaveData>> slots;
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const auto data = ReadSlot(slot);
    if (data) {
      data->slotNumber = slot;
      NoteAsRead(data, slot);
    }
    slots.Add(data);
  }
  return slots;
}

std::optional<std::string> SaveManager::ReadSlotText(int slot) {
  writes.Finish();
  // What the slot was read from, which is what it could not write, if anything.
  if (const std::string* unwritten = writes.UnwrittenText(SlotPath(slot))) return *unwritten;
  return Files::TryRead(SlotPath(slot));
}

void SaveManager::KeepDamagedCopy(int slot, const std::string& text, std::string_view cause) {
  writes.Finish();
  const std::string path = SlotPath(slot);
  const std::string aside = AsidePath(path);
  Log::Error("Could not use {}, so a copy is kept as {}: {}", path, aside, cause);
  Guarded("keeping a copy of a damaged save", [&] { Files::Write(aside, text); });
}

void SaveManager::DeleteSlot(int slot) {
  writes.Finish();
  Guarded("making the save folder", [] { Files::CreateFolder(FolderPath()); });
  DeleteSaveFile(SlotPath(slot));
}

void SaveManager::DeleteFilesExceptSettings() {
  writes.Finish();
  writes.ForgetAll();
  for (const std::string& path : Files::ListFiles(FolderPath())) {
    // Only the file's own name is asked, so a data folder whose path holds the word keeps no other file.
    if (Files::IsDraft(path) || !Contains(Files::NameOf(path), kSettingsFileName)) DeleteSaveFile(path);
  }
}

void SaveManager::RemoveDrafts() {
  writes.Finish();
  for (const std::string& path : Files::ListFiles(FolderPath())) {
    if (!Files::IsDraft(path)) continue;
    Log::Info("Removing {}, the draft of a write that an earlier run of the game did not finish", path);
    Guarded("removing a draft", [&] { Files::Delete(path); });
  }
}

std::optional<FileFailure> SaveManager::TakeFailedSave() { return writes.TakeNewFailure(); }

void SaveManager::SaveSettings(Ref<SettingsData> settings) {
  WriteFiles({{FilePath(kSettingsFileName), Archive::ToJson(*settings).Dump(kSettingsIndent)}});
}

Ref<SettingsData> SaveManager::LoadSettings() {
  if (const auto stored = New<SettingsData>(); const ReadOutcome read = TryReadInto(*stored, kSettingsFileName)) {
    // Written back as mended, so that the warnings come once.
    const bool mended = stored->KeepInRange(FilePath(kSettingsFileName));
    if (mended || read.converted > 0) SaveSettings(stored);
    return stored;
  }
  KeepUnreadableSettings();
  const auto fresh = New<SettingsData>();
  fresh->languageIndex = SettingsData::SystemLanguageIndex();
  SaveSettings(fresh);
  return fresh;
}

void SaveManager::SaveGameOptions(Ref<GameOptions> options) {
  WriteFiles({{FilePath(kOptionsFileName), Archive::ToJson(*options).Dump()}});
}

Ref<GameOptions> SaveManager::LoadGameOptions() {
  if (const auto stored = New<GameOptions>(); TryReadInto(*stored, kOptionsFileName)) return stored;
  KeepUnreadableOptions();
  return New<GameOptions>();
}

void SaveManager::FinishPendingWrites() { writes.Finish(); }

void SaveManager::CheckIdentity() {
  if (PlayerIdentity identity; TryReadInto(identity, kIdentityFileName)) {
    GameManager::Instance()->MarkStateLoaded();
  } else {
    OpenIdentityPrompt();
  }
}

void SaveManager::OpenIdentityPrompt() {
  const auto anchor = GameObject::Find(kIdentityPromptAnchorName);
  // A scene with no place for the prompt cannot ask, and must not wait for an answer.
  if (!anchor) return OnIdentityEntered({});
  const auto prompt = AssetLibrary::Instance()->InstantiateOverlay(kIdentityPromptPrefabName, anchor->GetTransform());
  prompt->GetComponent<TextEntryPanel>()->Init(&OnIdentityEntered);
}

void SaveManager::OnIdentityEntered(const std::string& /*text*/) { GameManager::Instance()->MarkStateLoaded(); }

bool SaveManager::HasSavedRun() { return static_cast<bool>(GetSavedRun()); }

Ref<RunRecord> SaveManager::GetSavedRun() {
  const auto save = GameManager::Instance()->currentSave;
  return save ? save->savedRun : nullptr;
}

void SaveManager::ClearSavedRun() {
  const auto save = GameManager::Instance()->currentSave;
  if (!save) return;
  save->tips->DropResolvedTips();
  save->savedRun = nullptr;
  keptRunText.clear();
}

bool SaveManager::SavedRunIsCurrent() {
  // A run read from the disk was written by an earlier session, and is written again as soon as it goes on.
  if (!HasSavedRun() || keptRunText.empty()) return false;
  return Archive::ToJson(SnapshotRecord(), Archive::Types::Tagged).Dump() == keptRunText;
}

}  // namespace pebblor
