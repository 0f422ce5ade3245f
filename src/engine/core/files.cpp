/*
 * Turns UTF-8 paths into std::filesystem calls and their error codes into FileError, through
 * Check. Queries such as Exists and SizeOf swallow the error and answer false or none, while Read,
 * Write, Move and Delete throw. Write is the one route by which file contents reach the disk, and
 * Copy goes through it too. The chosen data folder and the draft counter are the state shared by
 * the whole process; only the counter is atomic.
 */
#include "engine/core/files.h"

#include <fmt/core.h>

#include <atomic>
#include <cerrno>
#include <fstream>

#include "engine/core/error.h"
#include "engine/core/system.h"

namespace pebblor {
namespace {

namespace fs = std::filesystem;
using os::ToPath;
using os::ToUtf8;

constexpr std::string_view kAssetsFolderName = "assets";

std::string chosenDataFolder;
/// Counts the writes of this process, for their drafts' names; never reset, so that no name comes twice.
std::atomic<unsigned long> writesBegun = 0;

void Check(std::error_code failure, std::string_view verb, std::string_view path) {
  if (failure) throw FileError(fmt::format("Cannot {} {}: {}", verb, path, failure.message()), failure);
}

// Streams do not say why they failed, so callers set errno to 0 first and read it here afterwards.
// EIO stands in when nothing set it; a zero code would count as success in Check.
std::error_code LastSystemError() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

std::string FindAssetsFolder() {
  // Stops at the root, which is its own parent. For /opt/game/bin/run it tries
  // /opt/game/bin/assets, /opt/game/assets, /opt/assets and /assets.
  for (fs::path folder = os::ProgramPath(); folder != folder.parent_path();) {
    folder = folder.parent_path();
    const std::string candidate = ToUtf8(folder / kAssetsFolderName);
    if (Files::FolderExists(candidate)) return candidate;
  }
  throw Error(fmt::format("There is no \"{}\" folder in or above {}", kAssetsFolderName, Files::ProgramFolder()));
}

List<std::string> ListEntries(const std::string& folder) {
  List<std::string> paths;
  std::error_code missing;
  // With an error code, a folder that cannot be opened gives an iterator already at its end, hence
  // an empty list.
  for (const auto& entry : fs::directory_iterator(ToPath(folder), missing)) paths.Add(ToUtf8(entry.path()));
  paths.Sort();
  return paths;
}

std::error_code WriteDurably(const fs::path& path, std::string_view bytes) {
  errno = 0;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
  // Close before testing the stream: buffered bytes may fail only when they are written out here.
  file.close();
  return file && os::FlushToDisk(path) ? std::error_code() : LastSystemError();
}

}  // namespace

FileFailure FileError::Kind() const {
  // Maps a system's own code to the portable condition, so that the comparisons below hold on each
  // platform.
  const std::error_condition condition = reason.default_error_condition();
#ifdef EDQUOT
  // std::errc has no name for a used-up quota, so it is compared by its errno value.
  if (condition == std::error_condition(EDQUOT, std::generic_category())) return FileFailure::NoRoom;
#endif
  if (condition == std::errc::no_space_on_device) return FileFailure::NoRoom;
  if (condition == std::errc::permission_denied || condition == std::errc::operation_not_permitted) {
    return FileFailure::NoPermission;
  }
  if (condition == std::errc::read_only_file_system) return FileFailure::ReadOnly;
  return FileFailure::Other;
}

std::string Files::DataFolder() {
  return chosenDataFolder.empty() ? UserDataFolder(ToUtf8(os::ProgramPath().stem())) : chosenDataFolder;
}

std::string Files::UserDataFolder(std::string_view name) { return ToUtf8(os::UserDataRoot().path / ToPath(name)); }

bool Files::HasNoUserDataPlace() { return os::UserDataRoot().isStandIn; }

void Files::SetDataFolder(const std::string& path) {
  // Made absolute now, so that a later change of the working directory does not move the data
  // folder.
  chosenDataFolder = path.empty() ? "" : ToUtf8(fs::absolute(ToPath(path)));
}

std::string Files::AssetsFolder() {
  // Searched once and then kept. If the search throws, the static stays uninitialised and the next
  // call searches again.
  static const std::string folder = FindAssetsFolder();
  return folder;
}

std::string Files::ProgramFolder() { return ToUtf8(os::ProgramPath().parent_path()); }

std::string Files::Combine(std::string_view folder, std::string_view name) {
  return fmt::format("{}{}{}", folder, folder.empty() || folder.ends_with('/') ? "" : "/", name);
}

std::string Files::FolderOf(std::string_view path) { return ToUtf8(ToPath(path).parent_path()); }
std::string Files::NameOf(std::string_view path) { return ToUtf8(ToPath(path).filename()); }
std::string Files::StemOf(std::string_view path) { return ToUtf8(ToPath(path).stem()); }

bool Files::Exists(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(ToPath(path), ignored);
}

std::optional<fs::file_time_type> Files::LastChanged(const std::string& path) {
  std::error_code missing;
  const auto time = fs::last_write_time(ToPath(path), missing);
  return missing ? std::nullopt : std::optional(time);
}

std::optional<std::uintmax_t> Files::SizeOf(const std::string& path) {
  std::error_code missing;
  const auto size = fs::file_size(ToPath(path), missing);
  return missing ? std::nullopt : std::optional(size);
}

bool Files::FolderExists(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(ToPath(path), ignored);
}

List<std::string> Files::ListFiles(const std::string& folder, std::string_view extension) {
  // An empty extension matches each path. Exists comes second, so the disk is asked only about
  // names that match.
  return ListEntries(folder).Where([&](const std::string& path) { return path.ends_with(extension) && Exists(path); });
}

List<std::string> Files::ListFolders(const std::string& folder) { return ListEntries(folder).Where(FolderExists); }

std::string Files::Read(const std::string& path) {
  std::error_code failure;
  const auto size = fs::file_size(ToPath(path), failure);
  Check(failure, "read", path);
  std::string bytes(size, '\0');
  errno = 0;
  std::ifstream file(ToPath(path), std::ios::binary);
  // A file that has shrunk since its size was taken gives too few bytes, which fails the read
  // rather than returning zero padding.
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) Check(LastSystemError(), "read", path);
  return bytes;
}

std::optional<std::string> Files::TryRead(const std::string& path) {
  if (!Exists(path)) return std::nullopt;
  try {
    return Read(path);
  } catch (const Error&) {
    // The file can still vanish or be unreadable after the Exists check, so Read's error has to be
    // caught as well.
    return std::nullopt;
  }
}

void Files::Write(const std::string& path, std::string_view bytes) {
  // A bare "a.json" has an empty parent path; the absolute form gives CreateFolder a real folder
  // to make.
  const fs::path target = fs::absolute(ToPath(path));
  const fs::path draft = ToPath(fmt::format("{}.{}-{}{}", path, os::ProcessId(), ++writesBegun, kDraftEnding));
  CreateFolder(ToUtf8(target.parent_path()));
  std::error_code failure = WriteDurably(draft, bytes);
  // The draft is flushed before the rename, so the new name does not get to point at bytes that
  // are not yet on the disk.
  if (!failure) fs::rename(draft, target, failure);
  if (failure) {
    // A separate code, so that the clean-up does not overwrite the reason that Check reports
    // below.
    std::error_code ignored;
    fs::remove(draft, ignored);
  }
  Check(failure, "write", path);
  // Some file systems cannot flush a folder; the file is whole either way.
  os::FlushToDisk(target.parent_path());
}

void Files::FailWritesPastTheSizeLimit() { os::FailWritesPastTheSizeLimit(); }

bool Files::IsDraft(std::string_view path) {
  if (!path.ends_with(kDraftEnding)) return false;
  // A draft is named for the file that it becomes, ending and all, as "slot1.json.4242-7.tmp", or "slot1.json.tmp" as
  // earlier versions named it; "notes.tmp" is someone's own file.
  const std::string name = NameOf(path.substr(0, path.size() - kDraftEnding.size()));
  // The search starts at 1 so that a hidden file's leading dot does not count: "slot1.json.tmp" is
  // a draft, ".config.tmp" is not.
  return name.find('.', 1) != std::string::npos;
}

void Files::CreateFolder(const std::string& path) {
  std::error_code failure;
  fs::create_directories(ToPath(path), failure);
  Check(failure, "create", path);
}

// The source is read whole before anything is written, so it takes memory equal to the file's
// size.
void Files::Copy(const std::string& from, const std::string& to) { Write(to, Read(from)); }

void Files::Move(const std::string& from, const std::string& to) {
  std::error_code failure;
  fs::rename(ToPath(from), ToPath(to), failure);
  Check(failure, "move", from);
}

void Files::Delete(const std::string& path) {
  std::error_code failure;
  // Removing a path that does not exist sets no error code, so Check lets it pass.
  fs::remove(ToPath(path), failure);
  Check(failure, "delete", path);
}

}  // namespace pebblor
