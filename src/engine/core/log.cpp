/*
 * Sends each message to stderr, to a size-limited file and to the subscribed listeners. Write has
 * Record do the output under one mutex and hand back a copy of the subscriptions, then calls those
 * listeners after the lock is released. All sinks live in one shared object, created on first use,
 * and the mutex guards every access to them.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

#include "engine/core/system.h"

namespace pebblor {
namespace {

struct Subscription {
  int token;
  Log::Listener listener;
};

/// A file that starts afresh, keeping one predecessor, whenever it would outgrow its limit.
class BoundedFile {
 public:
  bool Open(const std::string& filePath, std::size_t byteLimit) {
    path = filePath;
    limit = byteLimit;
    std::error_code ignored;
    std::filesystem::create_directories(os::ToPath(path).parent_path(), ignored);
    // Whatever an earlier run left at this path is moved aside, not overwritten.
    StartAfresh();
    return stream.is_open();
  }

  void Close() { stream.close(); }
  std::string Path() const { return stream.is_open() ? path : ""; }

  void Append(std::string_view line) {
    if (!stream.is_open()) return;
    // A line longer than the whole limit is cut, so it fits even an empty file.
    line = line.substr(0, limit);
    // With a limit of 100 and 90 bytes written, a line of 20 starts a new file, whose size is then
    // 20.
    if (size + line.size() > limit) StartAfresh();
    stream << line << std::flush;
    size += line.size();
  }

 private:
  void StartAfresh() {
    // The stream must be closed first, since opening a stream that is already open fails.
    Close();
    std::error_code ignored;
    // Replaces an older ".old" file. A failure is ignored, as there may be no file to move yet.
    std::filesystem::rename(os::ToPath(path), os::ToPath(path + ".old"), ignored);
    stream.open(os::ToPath(path), std::ios::binary | std::ios::trunc);
    size = 0;
  }

  std::ofstream stream;
  std::string path;
  std::size_t size = 0;
  std::size_t limit = 0;
};

struct Sinks {
  std::mutex mutex;
  std::vector<Subscription> subscriptions;
  int lastToken = 0;
  LogLevel terminalLevel = LogLevel::Info;
  BoundedFile file;
};

/// Never destroyed, since other statics may log while they are.
Sinks& TheSinks() {
  static Sinks* const sinks = new Sinks;
  return *sinks;
}

std::string_view Prefix(LogLevel level) {
  return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

/// Writes to the terminal and the file, and gives the listeners, which must be called without the lock.
std::vector<Subscription> Record(LogLevel level, std::string_view message) {
  Sinks& sinks = TheSinks();
  const std::string line = fmt::format("{}{}\n", Prefix(level), message);
  const std::lock_guard lock(sinks.mutex);
  if (level >= sinks.terminalLevel) std::fwrite(line.data(), 1, line.size(), stderr);
  sinks.file.Append(line);
  // Being a copy, the list lets listeners subscribe or unsubscribe while it is walked. One removed
  // meanwhile may still get this message.
  return sinks.subscriptions;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  // What a listener logs itself is recorded, but does not come back to the listeners.
  thread_local bool notifying = false;
  const std::vector<Subscription> subscriptions = Record(level, message);
  if (notifying) return;
  notifying = true;
  for (const Subscription& subscription : subscriptions) {
    try {
      subscription.listener(level, message);
    } catch (const std::exception& failure) {
      // The flag is still set here, so this error is recorded without calling the listeners again.
      Error("A log listener failed: {}", failure.what());
    }
  }
  notifying = false;
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
  Write(level, fmt::vformat(format, args));
}

int Log::AddListener(Listener listener) {
  Sinks& sinks = TheSinks();
  const std::lock_guard lock(sinks.mutex);
  // Counts up from 1, so a removed listener's token is not handed out again.
  sinks.subscriptions.push_back({++sinks.lastToken, listener});
  return sinks.lastToken;
}

void Log::RemoveListener(int token) {
  const std::lock_guard lock(TheSinks().mutex);
  std::erase_if(TheSinks().subscriptions, [token](const Subscription& entry) { return entry.token == token; });
}

void Log::SetTerminalLevel(LogLevel level) {
  const std::lock_guard lock(TheSinks().mutex);
  TheSinks().terminalLevel = level;
}

bool Log::OpenFile(const std::string& path, std::size_t byteLimit) {
  const std::lock_guard lock(TheSinks().mutex);
  return TheSinks().file.Open(path, byteLimit);
}

void Log::CloseFile() {
  const std::lock_guard lock(TheSinks().mutex);
  TheSinks().file.Close();
}

std::string Log::FilePath() {
  const std::lock_guard lock(TheSinks().mutex);
  return TheSinks().file.Path();
}

}  // namespace pebblor
