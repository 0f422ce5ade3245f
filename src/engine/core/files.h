#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/error.h"
#include "engine/core/list.h"

namespace pebblor {

/// Why the disk refused a change, in the terms that tell a player what to mend.
enum class FileFailure { Other, NoRoom, NoPermission, ReadOnly };

/// A change to the disk that failed, with the system's reason.
class FileError final : public Error {
 public:
  FileError(const std::string& message, std::error_code reason) : Error(message), reason(reason) {}
  FileFailure Kind() const;

  std::error_code reason;
};

/// Files and folders, by UTF-8 paths. Whatever the disk refuses throws a FileError.
class Files {
 public:
  /// Where saves, preferences and the log live: the folder that was set, else the program's own in the system's place
  /// for them. It may not exist yet.
  static std::string DataFolder();
  /// The empty text goes back to the program's own. The engine's reset leaves this alone.
  static void SetDataFolder(const std::string& path);
  /// The folder of that name in the system's place for a user's data.
  static std::string UserDataFolder(std::string_view name);
  /// Whether the system keeps no place for this user's data, so that UserDataFolder lies among the temporary files.
  static bool HasNoUserDataPlace();
  /// The nearest "assets" folder beside or above the program. Throws when there is none.
  static std::string AssetsFolder();
  static std::string AssetPath(std::string_view relativePath) { return Combine(AssetsFolder(), relativePath); }
  static std::string ProgramFolder();

  static std::string Combine(std::string_view folder, std::string_view name);
  static std::string FolderOf(std::string_view path);
  static std::string NameOf(std::string_view path);
  /// The name without its extension.
  static std::string StemOf(std::string_view path);

  /// True for a file, not for a folder.
  static bool Exists(const std::string& path);
  /// When the file was last changed; none when there is no file.
  static std::optional<std::filesystem::file_time_type> LastChanged(const std::string& path);
  /// The file's size in bytes; none when there is no file.
  static std::optional<std::uintmax_t> SizeOf(const std::string& path);
  static bool FolderExists(const std::string& path);
  /// Full paths, sorted; none for a missing folder. An extension is given with its dot.
  static List<std::string> ListFiles(const std::string& folder, std::string_view extension = {});
  static List<std::string> ListFolders(const std::string& folder);

  /// The file's bytes. Throws when it cannot be read.
  static std::string Read(const std::string& path);
  static std::optional<std::string> TryRead(const std::string& path);
  /// Makes missing folders. Even after a power cut the file holds all of the old bytes or all of the new: the bytes go
  /// to a draft beside the file first, which is renamed over it once whole. Each write has a draft of its own, named
  /// for its process and its turn, so that no other write, in this process or another, ever adds to it or moves it.
  static void Write(const std::string& path, std::string_view bytes);
  static constexpr std::string_view kDraftEnding = ".tmp";
  /// A draft that is still there was cut short, by a kill or a power cut, unless its writer is still at work. It is
  /// never the file itself, nor another file whose name only ends as a draft's does.
  static bool IsDraft(std::string_view path);

  /// For a program's start: a write past the size that the user's limits allow a file then fails as on a full disk,
  /// where the system would end the program in the middle of a save, with no word to the player.
  static void FailWritesPastTheSizeLimit();

  static void CreateFolder(const std::string& path);
  /// Both replace what is at the destination.
  static void Copy(const std::string& from, const std::string& to);
  static void Move(const std::string& from, const std::string& to);
  /// Harmless when there is nothing at the path.
  static void Delete(const std::string& path);
};

}  // namespace pebblor
