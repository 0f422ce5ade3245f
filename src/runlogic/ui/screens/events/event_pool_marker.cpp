/*
 * Shows one event pool as a titled picture that can be highlighted; Bind supplies the pool, and
 * Reset drops it.
 */
#include "runlogic/ui/screens/events/event_pool_marker.h"

#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/events/run_event_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/framework/assets/asset_library.h"

namespace pebblor {

void EventPoolMarker::Reset() {
  highlight->SetActive(false);
  visitedMarker->SetActive(false);
  highlighted = false;
  pool = nullptr;
}

// The pool must have a place: its key and the number together select the sprite.
void EventPoolMarker::Bind(Ref<RunEventPool> row, int pictureNumber) {
  pool = row;
  title->SetText(row->title);
  picture->sprite = AssetLibrary::Instance()->GetSpriteF(row->place->key, pictureNumber);
}

void EventPoolMarker::SetHighlighted(bool on) {
  highlighted = on;
  highlight->SetActive(on);
  // The frame and its behaviour are optional; the behaviour is off while the frame is enlarged.
  if (frameBehaviour) frameBehaviour->SetEnabled(!on);
  if (frame) frame->SetLocalScale(Vec3(on ? kHighlightScale : 1));
}

}  // namespace pebblor
