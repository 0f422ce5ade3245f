#pragma once

#include "runlogic/framework/ui_screen.h"
#include "runlogic/ui/framework/choice_screen.h"

namespace pebblor {

class EncounterDefinition;
class OfferFlowPanel;
class StoryEvent;
class StoryEventPool;
class StoryEventText;

/// What the offer screen is to show.
class OfferRequest final : public ScreenRequest {
 public:
  Ref<StoryEventPool> pool;
  bool flag = false;
  /// The screen is only being brought back, and keeps what it shows.
  bool keep = false;
};

/// The screen of a story node: the story, its choices, and then what came of the one taken. The run goes on when the
/// player closes it, or fights first if the choice led to a fight.
class OfferScreen final : public ChoiceScreen {
 public:
  void Init() override;
  void Setup(Ref<ScreenRequest> given) override;
  void Hide() override;
  void OnArrow(NavDirection direction) override;

  void OnChoice(Ref<StoryEvent> choice);
  void ShowChoice(Ref<StoryEventText> entry, Ref<StoryEvent> choice);
  void OnDone();
  void StartEncounter();

  Ref<OfferFlowPanel> panel;

 protected:
  Ref<UiPanel> InputPanel() const override;
  void Resume() override;

 private:
  Ref<OfferRequest> request;
  bool hasEncounter = false;
  Ref<EncounterDefinition> encounter;
};

}  // namespace pebblor
