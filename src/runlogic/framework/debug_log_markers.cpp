/*
 * Each method writes one constant line at info level and keeps no state, so they work in any
 * order.
 */
#include "runlogic/framework/debug_log_markers.h"

#include "engine/core/log.h"

namespace pebblor {

void DebugLogMarkers::MarkStart() { Log::Info("Marker: start"); }

void DebugLogMarkers::MarkMiddle() { Log::Info("Marker: middle"); }

void DebugLogMarkers::MarkEnd() { Log::Info("Marker: end"); }

void DebugLogMarkers::MarkLeave() { Log::Info("Marker: leave"); }

}  // namespace pebblor
