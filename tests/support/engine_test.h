#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/callback.h"
#include "engine/frame.h"

// Every test starts from a freshly reset engine with a fixed seed and an empty data folder of its own. It fails if
// it logs an error that it did not expect, or if an object is still in use after the engine has been reset again.
namespace pebblor {

/// Expects one or more errors that contain `text` before the test ends.
void ExpectError(std::string text);

void RunFrames(int count);
/// Runs frames for this long on the unscaled clock.
void RunSeconds(float seconds);

/// Runs frames until the condition holds; false if it still does not after `limitSeconds`.
template <class Condition>
[[nodiscard]] bool RunUntil(Condition condition, float limitSeconds = 60) {
  for (const float end = Time::UnscaledNow() + limitSeconds; !condition(); RunFrame()) {
    if (Time::UnscaledNow() >= end) return false;
  }
  return true;
}

/// While one lives, no file may grow past so many bytes, as on a nearly full disk: a longer write fails, and a
/// shorter one goes well.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::size_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  std::uint64_t before = 0;
  void (*signalBefore)(int) = nullptr;
};

/// Sets up the checks above. `main` calls it.
void GuardEveryTest();

}  // namespace pebblor
