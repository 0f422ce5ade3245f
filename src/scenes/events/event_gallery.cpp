/*
 * Shows the event panels with sample data on two gallery pages, one for a story and an event
 * group, the other for an event place. Adding a page component starts a coroutine that loads the
 * assets, sets up a run and then calls the page's own Show. Show builds the panels, fills them
 * from the tables and installs handlers that keep the page going after a choice.
 */
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "runlogic/data/events/run_event_table.h"
#include "runlogic/data/events/story_event_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/props/panel_adapters.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/screens/events/event_choice_list.h"
#include "runlogic/ui/screens/events/offer_flow_panel.h"
#include "runlogic/ui/screens/events/offer_screen.h"
#include "runlogic/ui/screens/events/run_event_panel.h"
#include "scenes/asset_catalog.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/events/event_screens.h"
#include "scenes/shops/adapter_props.h"

namespace pebblor {
namespace {

constexpr int kGalleryCoins = 12;
constexpr std::string_view kSampleStory = "gear-doctor";
constexpr std::string_view kSamplePlace = "night-market";

/// Loads the tables and starts an empty run, so that the panels have coins and an order of dice to speak of.
class EventsPage : public Component {
 public:
  void Start() override { StartCoroutine(LoadAndShow()); }

 protected:
  virtual void Show() = 0;

 private:
  Routine LoadAndShow() {
    co_yield LoadAssetLibrary();
    // A save that already exists is kept. The check comes before the run calls, so that they find
    // a save in place.
    if (!CurrentSave()) GameManager::Instance()->currentSave = New<SaveData>();
    RunManager::Instance()->PrepareMaplessRun(1);
    RunManager::Instance()->SetCoins(kGalleryCoins);
    // Show looks up table entries and fills panels, so it has to wait for the load and the run
    // above. The pointer names a virtual method, which makes the subclass's override run.
    BuildThenWake({this, &EventsPage::Show});
  }
};

/// A story, and a place's events as a list under their header. Each story choice shows what follows from it.
class StoriesPage final : public EventsPage {
  void Show() override {
    const Ref<Transform> page = GetTransform();
    const Ref<KeywordTooltipStack> tooltips = BuildTooltipStack(page).At(ui::Anchor::BottomRight);
    const Ref<OfferFlowPanel> story = BuildStoryPanel(page, tooltips);
    story->Init();
    const auto request = New<OfferRequest>();
    request->pool = StoryEventTable::pools.At(kSampleStory);
    story->Open(request);
    // The first handler looks up the choice's resultKey in the pool the story came from and shows
    // that entry as the follow-up. The second opens the same request again, so the sample story
    // can be played round and round.
    story->SetHandlers({story,
                        [story, request](Ref<StoryEvent> choice) {
                          story->ShowFollowUp(request->pool->FindEntry(choice->resultKey), choice);
                        }},
                       {story, [story, request] { story->Open(request); }});

    const Ref<OfferHeaderAdapter> group = BuildOfferHeader(page);
    group->Hide();
    group->SetChosenHandler({group, [group](Ref<RunEvent>) { group->panel->list->HideRows(); }});
    group->Show(RunEventTable::pools.At("night-market-lanterns"));
  }
};

class EventPlacesPage final : public EventsPage {
  void Show() override {
    const Ref<Transform> page = GetTransform();
    const Ref<KeywordTooltipStack> tooltips = BuildTooltipStack(page).At(ui::Anchor::BottomRight);
    const Ref<OfferPanelAdapter> panel = BuildOfferPanel(page, tooltips);
    panel->Rebuild();
    const Ref<PlaceDefinition> place = PlaceTable::places.At(kSamplePlace);
    panel->Show(place, RunEventTable::ListPoolsForPlace(place));
    // Taking an event changes nothing in the run: the handler ignores the event and shows the same
    // place again, with its pools listed anew.
    panel->SetChosenHandler(
        {panel, [panel, place](Ref<RunEvent>) { panel->Show(place, RunEventTable::ListPoolsForPlace(place)); }});
  }
};

}  // namespace

void BuildStoriesPage(ui::Widget<> page) { page.Add<StoriesPage>(); }

void BuildEventPlacesPage(ui::Widget<> page) { page.Add<EventPlacesPage>(); }

}  // namespace pebblor
