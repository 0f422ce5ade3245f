#pragma once

#include "engine/core/list.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class PathLevel;
class PathStep;

/// One stop of a path track.
class PathStopButton : public UiPanel {
 public:
  Ref<PathStep> step;  // UNBUILT
};

using PathStopHandler = Callback<void(Ref<PathStopButton>)>;

/// The map of a place scene, on which the player picks the next stop.
class PathTrack : public UiPanel {
 public:
  void Open() {}                                // UNBUILT
  void ReturnToPrevious() {}                    // UNBUILT
  void MarkVisited(const List<int>& orders) {}  // UNBUILT

  Ref<PathStopButton> current;
  /// The level that was picked at the current stop.
  Ref<PathLevel> level;
};

}  // namespace pebblor
