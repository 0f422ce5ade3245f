#include "runlogic/save/file_write_queue.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace pebblor {

int FileWriteQueue::Add(std::string path, std::string text) {
  waiting.push_back({++lastTicket, std::move(path), std::move(text)});
  return lastTicket;
}

void FileWriteQueue::Release(int ticket) {
  releasedTicket = std::max(releasedTicket, ticket);
  Advance();
}

bool FileWriteQueue::Advance() {
  if (running.valid()) {
    if (running.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
    AwaitRunning();
  }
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

void FileWriteQueue::StartNext() {
  Write write = std::move(waiting.front());
  waiting.pop_front();
  runningPath = write.path;
  Log::Debug("Writing {}", runningPath);
  running = std::async(std::launch::async, [write = std::move(write)] { Files::Write(write.path, write.text); });
}

void FileWriteQueue::AwaitRunning() {
  if (!running.valid()) return;
  try {
    running.get();
    Log::Debug("Wrote {}", runningPath);
  } catch (const std::exception& failure) {
    Log::Error("Could not save {}, which stays as it was: {}", runningPath, failure.what());
  }
}

}  // namespace pebblor
