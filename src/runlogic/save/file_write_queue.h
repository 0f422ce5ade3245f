#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/files.h"

namespace pebblor {

/// Writes files in the background, one at a time and in the order they were added, each whole or not at all. The
/// outcome of every write is logged, on the thread that uses the queue, and the text of a write that failed is kept
/// until that file is written well or forgotten, or changes on the disk, so that the game goes on from what it meant
/// to save.
class FileWriteQueue {
 public:
  /// Nothing is written before it is released. Returns the ticket for that.
  int Add(std::string path, std::string text);
  /// Lets this write go ahead, and with it all that were added before it.
  void Release(int ticket);
  /// Takes note of a write that has ended and starts the next. Returns whether a released one is still to end.
  bool Advance();
  /// Returns when everything that was added has been written, released or not.
  void Finish();

  /// The text last meant for this file when writing it failed, which the disk lacks; null when the disk has it, and
  /// once something else has written the file since.
  const std::string* UnwrittenText(const std::string& path);
  /// For a file that is deleted: its unwritten text is no longer wanted.
  void Forget(const std::string& path);
  void ForgetAll();
  /// Why, once each time a write fails while none that failed before is still unwritten.
  std::optional<FileFailure> TakeNewFailure() { return std::exchange(newFailure, std::nullopt); }

  /// Notes what the file holds, as it was read.
  void NoteRead(const std::string& path, const std::string& text);
  /// Whether the file holds this text, or will once the writes added so far are done: as it was last written or read
  /// here, and not changed on the disk since.
  bool WillHold(const std::string& path, const std::string& text) const;

 private:
  struct Write {
    int ticket;
    std::string path;
    std::shared_ptr<const std::string> text;
  };

  /// Tells one state of a file on the disk from another without reading it: the time it was last changed, and its
  /// size, since a file that a copy put in its place keeps the copy's time, which may be the one it replaced. Neither
  /// when there is no file.
  struct Version {
    std::optional<std::filesystem::file_time_type> changed;
    std::optional<std::uintmax_t> size;
    static Version Of(const std::string& path) { return {Files::LastChanged(path), Files::SizeOf(path)}; }
    bool operator==(const Version&) const = default;
  };

  /// A text that could not be written, and the file on the disk as it was then.
  struct Unwritten {
    std::shared_ptr<const std::string> text;
    Version stored;
  };

  /// A text that the file holds, and the file as it was then.
  struct Stored {
    std::shared_ptr<const std::string> text;
    Version file;
  };

  void StartNext();
  void AwaitRunning();

  std::deque<Write> waiting;
  int lastTicket = 0;
  int releasedTicket = 0;
  std::future<void> running;
  Write runningWrite;
  std::map<std::string, Unwritten> unwritten;
  std::map<std::string, Stored> stored;
  std::optional<FileFailure> newFailure;
};

}  // namespace pebblor
