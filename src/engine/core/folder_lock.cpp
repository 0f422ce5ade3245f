/*
 * Wraps the system's lock on a file in the folder so that one FolderLock at a time owns the
 * handle. Take reports its outcome as a state instead of throwing when the lock is refused, though
 * creating the folder may still throw.
 */
#include "engine/core/folder_lock.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/files.h"
#include "engine/core/system.h"

namespace pebblor {

// The source is left Free, so its destructor does not release the lock that has moved here.
FolderLock::FolderLock(FolderLock&& other) noexcept
    : state(std::exchange(other.state, State::Free)),
      handle(std::exchange(other.handle, 0)),
      failure(std::move(other.failure)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this == &other) return *this;
  // The lock held so far must go first, or its handle would be overwritten and never released.
  Release();
  state = std::exchange(other.state, State::Free);
  handle = std::exchange(other.handle, 0);
  failure = std::move(other.failure);
  return *this;
}

FolderLock FolderLock::Take(const std::string& folder) {
  FolderLock lock;
  Files::CreateFolder(folder);
  switch (os::TakeLock(os::ToPath(Files::Combine(folder, kFileName)), lock.handle, lock.failure)) {
    case os::LockOutcome::Held: lock.state = State::Held; break;
    case os::LockOutcome::HeldByAnother: lock.state = State::InUse; break;
    case os::LockOutcome::Failed: lock.state = State::Failed; break;
  }
  return lock;
}

std::string FolderLock::InUseText(std::string_view program, std::string_view folder) {
  return fmt::format("{} is already running with the data folder {}; close that copy first.", program, folder);
}

void FolderLock::Release() {
  if (state == State::Held) os::ReleaseLock(handle);
  state = State::Free;
  handle = 0;
}

}  // namespace pebblor
