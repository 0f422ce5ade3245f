/*
 * Runs one background write at a time and keeps the books on the calling thread. Add queues a
 * write, Release raises the ticket up to which writes may start, and Advance or Finish collects
 * the ended write before it starts the next. The background task gets only its own path and text,
 * so the queue and the maps need no lock as long as a single thread calls these methods.
 */
#include "runlogic/save/file_write_queue.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace pebblor {

int FileWriteQueue::Add(std::string path, std::string text) {
  // Tickets start at 1 while `releasedTicket` starts at 0, so a new write waits for its release.
  waiting.push_back({++lastTicket, std::move(path), std::make_shared<const std::string>(std::move(text))});
  return lastTicket;
}

void FileWriteQueue::Release(int ticket) {
  // A late release of an older ticket takes nothing back: after 5, releasing 3 leaves 5.
  releasedTicket = std::max(releasedTicket, ticket);
  Advance();
}

bool FileWriteQueue::Advance() {
  if (running.valid()) {
    // Waiting for zero seconds only asks whether the write has ended, and never blocks the caller.
    if (running.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
    AwaitRunning();
  }
  // Tickets rise along the queue, so the front one alone decides whether anything may start.
  if (waiting.empty() || waiting.front().ticket > releasedTicket) return false;
  StartNext();
  return true;
}

void FileWriteQueue::Finish() {
  AwaitRunning();
  while (!waiting.empty()) {
    StartNext();
    AwaitRunning();
  }
}

const std::string* FileWriteQueue::UnwrittenText(const std::string& path) {
  const auto found = unwritten.find(path);
  if (found == unwritten.end()) return nullptr;
  // Another copy of the game, or a player, has written the file since: what it holds now is newer.
  if (Version::Of(path) != found->second.stored) {
    unwritten.erase(found);
    return nullptr;
  }
  return found->second.text.get();
}

void FileWriteQueue::Forget(const std::string& path) {
  unwritten.erase(path);
  stored.erase(path);
}

void FileWriteQueue::ForgetAll() {
  unwritten.clear();
  stored.clear();
}

void FileWriteQueue::NoteRead(const std::string& path, const std::string& text) {
  stored[path] = {std::make_shared<const std::string>(text), Version::Of(path)};
}

bool FileWriteQueue::WillHold(const std::string& path, const std::string& text) const {
  // The last write of the file that is still to come decides what it will hold.
  for (auto write = waiting.rbegin(); write != waiting.rend(); ++write) {
    if (write->path == path) return *write->text == text;
  }
  // The running write has left the queue, and those still waiting come after it, so it is asked
  // second.
  if (running.valid() && runningWrite.path == path) return *runningWrite.text == text;
  const auto found = stored.find(path);
  return found != stored.end() && *found->second.text == text && Version::Of(path) == found->second.file;
}

void FileWriteQueue::StartNext() {
  runningWrite = std::move(waiting.front());
  waiting.pop_front();
  Log::Debug("Writing {}", runningWrite.path);
  // The task shares the text rather than taking it from `runningWrite`, which AwaitRunning still
  // needs for its bookkeeping.
  running = std::async(std::launch::async,
                       [path = runningWrite.path, text = runningWrite.text] { Files::Write(path, *text); });
}

void FileWriteQueue::AwaitRunning() {
  if (!running.valid()) return;
  try {
    // Rethrows here what the task threw, and leaves the future invalid, by which the other methods
    // know that nothing is running.
    running.get();
    Log::Debug("Wrote {}", runningWrite.path);
    unwritten.erase(runningWrite.path);
    stored[runningWrite.path] = {runningWrite.text, Version::Of(runningWrite.path)};
  } catch (const std::exception& failure) {
    Log::Error("Could not save {}, which stays as it was: {}", runningWrite.path, failure.what());
    const auto* refused = dynamic_cast<const FileError*>(&failure);
    // Must come before the text is added below: only a failure that finds the map empty is
    // reported, so a second one in a row stays quiet.
    if (unwritten.empty()) newFailure = refused ? refused->Kind() : FileFailure::Other;
    // The file's state after the failure is kept, so that UnwrittenText can tell a later change by
    // something else.
    unwritten[runningWrite.path] = {runningWrite.text, Version::Of(runningWrite.path)};
    stored.erase(runningWrite.path);
  }
  runningWrite = {};
}

}  // namespace pebblor
