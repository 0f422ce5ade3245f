/*
 * Passes a request to show or hide on to the list panel, and does nothing when there is none.
 */
#include "runlogic/tutorial/tutorial_scene_parts.h"

namespace pebblor {

void TextListAdapter::SetShown(bool show) {
  if (listPanel) listPanel->SetShown(show);
}

}  // namespace pebblor
