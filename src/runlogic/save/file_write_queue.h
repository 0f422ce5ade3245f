#pragma once

#include <deque>
#include <future>
#include <string>

namespace pebblor {

/// Writes files in the background, one at a time and in the order they were added, each whole or not at all. The
/// outcome of every write is logged, on the thread that uses the queue.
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

 private:
  struct Write {
    int ticket;
    std::string path;
    std::string text;
  };

  void StartNext();
  void AwaitRunning();

  std::deque<Write> waiting;
  int lastTicket = 0;
  int releasedTicket = 0;
  std::future<void> running;
  std::string runningPath;
};

}  // namespace pebblor
