/*
 * Turns interrupt and terminate signals into a quit by way of a flag, which the next PollEvents
 * passes on to Application.
 */
#include "engine/backend/headless/headless_backend.h"

#include <csignal>

#include "engine/core/reset.h"

namespace pebblor {
namespace {

Resettable<HeadlessBackend> standard;

volatile std::sig_atomic_t quitSignalled = 0;

void NoteQuitSignal(int signal) {
  quitSignalled = 1;
  // Only the signal that arrived gets its default action back, so its next arrival ends the
  // program.
  std::signal(signal, SIG_DFL);
}

}  // namespace

HeadlessBackend& HeadlessBackend::Standard() { return *standard; }

void HeadlessBackend::QuitOnSignals() {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, &NoteQuitSignal);
}

void HeadlessBackend::PollEvents() {
  if (quitSignalled) Application::Quit();
}

SystemInfo HeadlessBackend::GetSystemInfo() {
  return {.operatingSystem = "Unknown", .deviceName = "Headless", .graphicsDeviceName = "None"};
}

}  // namespace pebblor
