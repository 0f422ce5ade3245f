#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

/// What the core needs of the operating system beyond the standard library. Only for the core's own sources.
namespace pebblor::os {

std::filesystem::path ToPath(std::string_view utf8);
std::string ToUtf8(const std::filesystem::path& path);

std::filesystem::path ProgramPath();
/// Where the user's programs keep their data.
struct DataRoot {
  std::filesystem::path path;
  /// The system knows no home for the user, so this is a folder of the user's own among the temporary files, which
  /// the system may clear.
  bool isStandIn = false;
};
/// Throws when the stand-in folder is there and is not the user's own.
DataRoot UserDataRoot();
/// Waits until a file's contents, or a folder's names, are on the disk.
bool FlushToDisk(const std::filesystem::path& path);
/// From then on a write past the size that the user's limits allow a file fails, rather than ending the program.
void FailWritesPastTheSizeLimit();

/// Unique to this process among those that run at the same time.
unsigned long ProcessId();

enum class LockOutcome { Held, HeldByAnother, Failed };
/// Holds the file, which is made when missing and otherwise left as it is, against every other process until
/// ReleaseLock; the system lets it go when the process ends in any way, a kill included. Gives the `handle` for that,
/// or on failure the system's `error`.
LockOutcome TakeLock(const std::filesystem::path& path, std::intptr_t& handle, std::string& error);
void ReleaseLock(std::intptr_t handle);

std::string LibraryFileName(std::string_view name);
/// Null on failure, with the reason in `error`.
void* OpenLibrary(const std::filesystem::path& path, std::string& error);
void* FindSymbol(void* library, const char* symbol);

/// The memory that the program holds in use, in bytes; 0 where the system does not tell.
std::size_t ResidentBytes();

}  // namespace pebblor::os
