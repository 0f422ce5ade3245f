/*
 * Forwards to the engine's log at a level fixed by each method; a disabled call writes nothing,
 * though its arguments are still evaluated.
 */
#include "runlogic/framework/debug_log.h"

#include "engine/core/log.h"

namespace pebblor {

void DebugLog::Log(std::string_view message, bool enabled) {
  if (enabled) Log::Write(LogLevel::Info, message);
}

void DebugLog::LogWarning(std::string_view message, bool enabled) {
  if (enabled) Log::Write(LogLevel::Warning, message);
}

void DebugLog::LogError(std::string_view message) { Log::Write(LogLevel::Error, message); }

}  // namespace pebblor
