#include "engine/core/system.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>
#endif

#include "engine/core/error.h"

namespace pebblor::os {

namespace fs = std::filesystem;

fs::path ToPath(std::string_view utf8) { return std::u8string(utf8.begin(), utf8.end()); }

std::string ToUtf8(const fs::path& path) {
  const std::u8string text = path.generic_u8string();
  return {text.begin(), text.end()};
}

#ifdef _WIN32

std::size_t ResidentBytes() { return 0; }

fs::path ProgramPath() {
  std::wstring path(32768, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
  return path;
}

DataRoot UserDataRoot() {
  const wchar_t* folder = _wgetenv(L"APPDATA");
  return folder ? DataRoot{folder} : DataRoot{fs::current_path(), true};
}

bool FlushToDisk(const fs::path& path) {
  if (fs::is_directory(path)) return true;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool flushed = FlushFileBuffers(file);
  return CloseHandle(file) && flushed;
}

// The system has no limit on a file's size that ends a program.
void FailWritesPastTheSizeLimit() {}

unsigned long ProcessId() { return GetCurrentProcessId(); }

LockOutcome TakeLock(const fs::path& path, std::intptr_t& handle, std::string& error) {
  // Shared for reading, writing and deleting, so that only the lock below keeps another process out; the handle is
  // not inherited by the programs that this one starts.
  constexpr DWORD kShared = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, kShared, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  // A lock file that is marked read-only, or that another user made, is locked as well when it can only be read: the
  // lock asks for no more.
  if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED) {
    file = CreateFileW(path.c_str(), GENERIC_READ, kShared, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  if (file == INVALID_HANDLE_VALUE) {
    error = std::system_category().message(static_cast<int>(GetLastError()));
    return LockOutcome::Failed;
  }
  OVERLAPPED fromTheStart{};
  if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &fromTheStart)) {
    const DWORD reason = GetLastError();
    CloseHandle(file);
    if (reason == ERROR_LOCK_VIOLATION) return LockOutcome::HeldByAnother;
    error = std::system_category().message(static_cast<int>(reason));
    return LockOutcome::Failed;
  }
  handle = reinterpret_cast<std::intptr_t>(file);
  return LockOutcome::Held;
}

void ReleaseLock(std::intptr_t handle) { CloseHandle(reinterpret_cast<HANDLE>(handle)); }

std::string LibraryFileName(std::string_view name) { return std::string(name) + ".dll"; }

void* OpenLibrary(const fs::path& path, std::string& error) {
  HMODULE library = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
  if (!library) error = std::system_category().message(static_cast<int>(GetLastError()));
  return library;
}

void* FindSymbol(void* library, const char* symbol) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), symbol));
}

#else

fs::path ProgramPath() { return fs::read_symlink("/proc/self/exe"); }

namespace {

/// Room for one record of the user database, where the system suggests none.
constexpr std::size_t kUserRecordBytes = 16384;

/// The user's home: as the environment says, else as the user database does; empty where neither knows one.
fs::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
  const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : kUserRecordBytes);
  passwd user{};
  passwd* found = nullptr;
  while (getpwuid_r(getuid(), &user, buffer.data(), buffer.size(), &found) == ERANGE) buffer.resize(buffer.size() * 2);
  return found && user.pw_dir && user.pw_dir[0] == '/' ? fs::path(user.pw_dir) : fs::path();
}

/// A folder among the temporary files that no other user can read or replace: made for this user alone, or refused
/// when someone else has taken its name.
fs::path OwnTemporaryFolder() {
  const fs::path folder = fs::temp_directory_path() / (ProgramPath().stem().string() + "-" + std::to_string(getuid()));
  if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
    throw Error("Cannot make " + folder.string() + ": " + std::strerror(errno));
  }
  struct stat found{};
  if (lstat(folder.c_str(), &found) != 0 || !S_ISDIR(found.st_mode) || found.st_uid != getuid()) {
    throw Error(folder.string() + " is not a folder of this user's own, so nothing is kept there");
  }
  if ((found.st_mode & (S_IRWXG | S_IRWXO)) != 0 && chmod(folder.c_str(), S_IRWXU) != 0) {
    throw Error("Cannot keep other users out of " + folder.string() + ": " + std::strerror(errno));
  }
  return folder;
}

}  // namespace

DataRoot UserDataRoot() {
  if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && folder[0] == '/') return {folder};
  if (const fs::path home = HomeFolder(); !home.empty()) return {home / ".local" / "share"};
  return {OwnTemporaryFolder(), true};
}

bool FlushToDisk(const fs::path& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return false;
  const bool flushed = fsync(file) == 0;
  return close(file) == 0 && flushed;
}

void FailWritesPastTheSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

unsigned long ProcessId() { return static_cast<unsigned long>(getpid()); }

LockOutcome TakeLock(const fs::path& path, std::intptr_t& handle, std::string& error) {
  // A lock of the open file rather than of the process, so that a second hold in this process is refused as well,
  // and one that a started program cannot inherit.
  int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
  // A lock file that another user made, as a start by an administrator does, is locked as well when it can only be
  // read: the lock asks for no more.
  if (file < 0 && errno == EACCES) file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) {
    error = std::strerror(errno);
    return LockOutcome::Failed;
  }
  if (flock(file, LOCK_EX | LOCK_NB) != 0) {
    const int reason = errno;
    close(file);
    if (reason == EWOULDBLOCK) return LockOutcome::HeldByAnother;
    error = std::strerror(reason);
    return LockOutcome::Failed;
  }
  handle = file;
  return LockOutcome::Held;
}

void ReleaseLock(std::intptr_t handle) { close(static_cast<int>(handle)); }

std::string LibraryFileName(std::string_view name) { return "lib" + std::string(name) + ".so"; }

void* OpenLibrary(const fs::path& path, std::string& error) {
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) error = dlerror();
  return library;
}

void* FindSymbol(void* library, const char* symbol) { return dlsym(library, symbol); }

std::size_t ResidentBytes() {
  std::FILE* file = std::fopen("/proc/self/statm", "r");
  if (!file) return 0;
  unsigned long total = 0;
  unsigned long resident = 0;
  const bool read = std::fscanf(file, "%lu %lu", &total, &resident) == 2;
  std::fclose(file);
  return read ? resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) : 0;
}

#endif

}  // namespace pebblor::os
