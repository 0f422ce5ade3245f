#pragma once

#include "engine/core/ref.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {

class EventGroupPanel;
class EventScreen;
class KeywordTooltipStack;
class OfferFlowPanel;
class OfferPanel;
class OfferScreen;

/// The event node's screen: the corners of an event place, and the event chosen among them.
Ref<EventScreen> BuildEventScreen(ui::Parent canvas);
/// The story node's screen: a story, its choices, and what came of the choice.
Ref<OfferScreen> BuildOfferScreen(ui::Parent canvas);
/// The pictures of the event places and the portraits of the stories.
void RegisterEventAssets();

ui::Widget<OfferPanel> BuildEventPlacePanel(ui::Parent parent, Ref<KeywordTooltipStack> tooltips);
ui::Widget<OfferFlowPanel> BuildStoryPanel(ui::Parent parent, Ref<KeywordTooltipStack> tooltips);
/// A group's events as a list under its header.
ui::Widget<EventGroupPanel> BuildEventGroupPanel(ui::Parent parent);

/// Gallery pages of the panels above, filled with shipped rows.
void BuildStoriesPage(ui::Widget<> page);
void BuildEventPlacesPage(ui::Widget<> page);

}  // namespace pebblor
