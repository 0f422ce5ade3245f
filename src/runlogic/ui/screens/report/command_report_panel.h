#pragma once

#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/screens/hub/hub_page.h"

namespace pebblor {

class Command;
class CommandReportHeader;
class ConsumableEventEntry;
class ConsumableEventList;
class DieEventList;
class FlagChangeList;
class GamepadPrompt;
class GearEventList;
class KeywordTooltipStack;
class OutcomeEventList;
class PlaceLabelPanel;
class RelicEventList;
class ScrollingReport;
class TextLabel;
class UiButton;
class UnlockChangeBar;

/// The hub's last step: tells what the finished command did to the run. Nothing in it changes the run.
class CommandReportPanel : public HubPage {
 public:
  void Init();
  void SetCallbacks(HubVoidHandler onClosed, HubToggleHandler dieClicked, HubPairHandler gearClicked,
                    HubResultHandler relicClicked);
  /// Only the title is the argument's; the rest is of the queue's current command. Without a command it closes.
  void Show(Ref<Command> command);
  void Close();

  /// The entrance animation starts these two.
  CoroutineHandle PlayHeaderReveal();
  CoroutineHandle PlayUnlockBarReveal();

  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  bool Confirm() override { return TryClick(continueButton); }

  Ref<UiButton> continueButton;
  Ref<GamepadPrompt> continuePrompt;
  Ref<TextLabel> title;
  Ref<PlaceLabelPanel> placeLabel;
  /// Holds all the rest.
  Ref<ScrollingReport> page;
  Ref<CommandReportHeader> header;
  Ref<FlagChangeList> flagList;
  Ref<DieEventList> dieList;
  Ref<GearEventList> gearList;
  Ref<RelicEventList> relicList;
  Ref<ConsumableEventList> consumableList;
  Ref<UnlockChangeBar> unlockBar;
  /// The hub's notes, which say what a potion under the pointer or the focus does; the hub fills it in.
  Ref<KeywordTooltipStack> notes;

 private:
  List<Ref<OutcomeEventList>> EventLists() const;
  void OnContinueClicked();
  void ExplainPotion(Ref<ConsumableEventEntry> entry, bool shown);
  void PutNoteAway();

  HubVoidHandler closed;
  Ref<ConsumableEventEntry> explained;
};

}  // namespace pebblor
