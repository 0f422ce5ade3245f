#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace pebblor {

/// The kinds of a logged line. Error, assert and exception are the error kinds.
enum class LogKind { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// Counted with the errors; any value that is no kind passes every filter as well.
bool IsErrorKind(LogKind kind);
/// Its name in an export, or its number when it has none.
std::string LogKindName(LogKind kind);

/// One captured line of the log.
class LogEntry : public Object {
 public:
  LogEntry() = default;
  LogEntry(LogKind kind, std::string message, std::string stackTrace)
      : kind(kind), message(std::move(message)), stackTrace(std::move(stackTrace)) {}

  /// Its estimated share of memory, in bytes.
  float MemorySize() const { return static_cast<float>((message.size() + stackTrace.size()) * 2 + 12); }

  int count = 1;  ///< How often it arrived while it stood for all lines like it.
  LogKind kind = LogKind::Log;
  std::string message;
  std::string stackTrace;
  int sampleIndex = 0;
};

/// The state of the game when a line was stored.
struct LogSample {
  static constexpr std::uint8_t kNoScene = 255;
  /// Four bytes for each number and one for the scene.
  static constexpr float MemorySize() { return 13; }

  std::string GetSceneName() const;

  float time = 0;
  std::uint8_t sceneIndex = 0;
  float memory = 0;
  float fps = 0;
  std::string fpsText;
};

/// A map keyed by two keys, one inner map for each first key.
template <class First, class Second, class Value>
class TwoKeyMap {
 public:
  using Inner = std::map<Second, Value>;

  /// Makes an empty inner map for a first key that has none.
  Inner& GetInner(const First& first) { return maps[first]; }

  bool ContainsKey(const First& first, const Second& second) const {
    const auto inner = maps.find(first);
    return inner != maps.end() && inner->second.contains(second);
  }

  /// Null when either key is missing.
  const Value* Find(const First& first, const Second& second) const {
    const auto inner = maps.find(first);
    if (inner == maps.end()) return nullptr;
    const auto value = inner->second.find(second);
    return value == inner->second.end() ? nullptr : &value->second;
  }

  void Clear() { maps.clear(); }

 private:
  std::map<First, Inner> maps;
};

}  // namespace pebblor
