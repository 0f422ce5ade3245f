#pragma once

#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

/// The tutorials' pointer. While it exists it is the game manager's tutorial target, and only what it expects is
/// usable.
class WorldMarker : public UiPanel {
 public:
  /// Opens the tutorial gate and destroys the marker.
  void Remove() {}  // UNBUILT

  Ref<Object> expectedElement;
  Ref<Object> expectedObject;
};

}  // namespace pebblor
