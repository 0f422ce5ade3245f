#include "engine/backend/headless/headless_backend.h"

#include "engine/core/reset.h"

namespace pebblor {
namespace {

Resettable<HeadlessBackend> standard;

}  // namespace

HeadlessBackend& HeadlessBackend::Standard() { return *standard; }

SystemInfo HeadlessBackend::GetSystemInfo() {
  return {.operatingSystem = "Unknown", .deviceName = "Headless", .graphicsDeviceName = "None"};
}

}  // namespace pebblor
