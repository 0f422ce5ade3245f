#pragma once

#include "engine/scene/component.h"

namespace pebblor {

/// Four fixed lines for the log, for an animation to mark its moments with while one hunts a timing fault. Nothing in
/// the code calls them: a clip's events do.
class DebugLogMarkers final : public Component {
 public:
  void MarkStart();
  void MarkMiddle();
  void MarkEnd();
  void MarkLeave();
};

}  // namespace pebblor
