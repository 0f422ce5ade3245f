#pragma once

#include "engine/core/ref.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {

class EventScreen;
class OfferScreen;

/// The event node's screen: the corners of an event place, and the event chosen among them.
Ref<EventScreen> BuildEventScreen(ui::Parent canvas);
/// The story node's screen: a story, its choices, and what came of the choice.
Ref<OfferScreen> BuildOfferScreen(ui::Parent canvas);
/// The pictures of the event places and the portraits of the stories.
void RegisterEventAssets();

}  // namespace pebblor
