#pragma once

#include <string_view>

#include "runlogic/framework/ui_screen.h"
#include "runlogic/ui/framework/choice_screen.h"

namespace pebblor {

class OfferPanelAdapter;
class PlaceDefinition;
class RunEvent;

/// What the event screen is to show: the place whose events are on offer.
class EventRequest final : public ScreenRequest {
 public:
  Ref<Object> first;
  Ref<PlaceDefinition> eventSource;
  int number = 0;
};

/// The screen of an event node: the place's corners, each with one event. The event that the player takes says its
/// line, does what it does, and then the run goes on, or into the fight that the event leads to.
class EventScreen final : public ChoiceScreen {
 public:
  /// Turns a place's number into the music of its fight.
  static constexpr std::string_view kEncounterPhaseFormat = "{0}";

  void Init() override;
  void Setup(Ref<ScreenRequest> given) override;
  void Hide() override;

  void OnChoice(Ref<RunEvent> event);
  void Resolve(Ref<RunEvent> event);
  void FinishWithoutChoice();

  /// The place's offers, reached through the adapter that the scene puts on them.
  Ref<OfferPanelAdapter> panel;

 protected:
  Ref<UiPanel> InputPanel() const override;
  void Resume() override;

 private:
  Ref<EventRequest> request;
};

}  // namespace pebblor
