#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pebblor {

/// Keeps a data folder to one running copy of the program: two copies on one folder would each write over what the
/// other saved. The lock is a file in the folder that the system holds for this process, and lets go of when the
/// process ends in any way, so that neither a kill nor a power cut leaves the folder locked.
class FolderLock {
 public:
  enum class State {
    /// Nothing is held yet, or any longer.
    Free,
    Held,
    /// Another running process holds the folder: this one must leave it as it is.
    InUse,
    /// The folder could not be locked, such as on a file system without locks; the program may go on without.
    Failed,
  };

  static constexpr std::string_view kFileName = "in-use.lock";

  FolderLock() = default;
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() { Release(); }

  /// Makes the folder and its lock file when they are missing, and writes nothing else into it.
  static FolderLock Take(const std::string& folder);
  /// What a player is told when another copy of the program has the folder.
  static std::string InUseText(std::string_view program, std::string_view folder);

  State GetState() const { return state; }
  /// Why the lock could not be taken, for the Failed state.
  const std::string& Failure() const { return failure; }
  void Release();

 private:
  State state = State::Free;
  std::intptr_t handle = 0;
  std::string failure;
};

}  // namespace pebblor
