#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/core/math.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/screens/events/run_event_panel.h"

namespace pebblor {

class Animator;
class BattleCharacter;
class CharacterSlot;
class ConsumableUsePanel;
class CountPanel;
class Die;
class DieSummaryPanel;
class EventChoiceRow;
class EventGroupPanel;
class Gear;
class GearInfoPanel;
class PlaceDefinition;
class RunEventPool;
class SelectionGroup;
class TextLabel;
class ValueMeterPanel;

// Go-betweens that let a screen or a scene drive a panel it does not know: each holds its panel and passes the calls
// on, and owns no more than the callback it forwards.

/// The header over an offer's list of events. An event place lists its offers on its own panel and no screen opens
/// one group of events alone, so only the gallery holds this header.
class OfferHeaderAdapter : public CachedBehaviour {
 public:
  /// Hides the header and hands back its rows, wired to report a choice.
  List<Ref<EventChoiceRow>> Hide();
  void SetChosenHandler(OfferChosenHandler handler);
  void Show(Ref<RunEventPool> offer);

  Ref<EventGroupPanel> panel;

 private:
  void ForwardChosen(Ref<RunEvent> event) { onChosen(event); }

  OfferChosenHandler onChosen;
};

/// The panel where the event screen lists a place's offers.
class OfferPanelAdapter : public CachedBehaviour {
 public:
  void Rebuild();
  void Show(Ref<PlaceDefinition> place, List<Ref<RunEventPool>> offers);
  void SetChosenHandler(OfferChosenHandler handler);
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<OfferPanel> panel;

 private:
  void ForwardChosen(Ref<RunEvent> event) { onChosen(event); }

  OfferChosenHandler onChosen;
};

/// A count in a box that closes, and who to tell when it does. No screen of the run shows such a box, so it stays on
/// the gallery.
class ClosablePanelAdapter : public CachedBehaviour {
 public:
  void Start() override;
  void SetClosedHandler(Callback<void()> callback) { onClosed = callback; }
  void ShowCount(int count);
  void SetVisible(bool visible);
  /// Tells the owner, once: the box forgets the adapter until the next count.
  void OnPanelClosed();
  void InvokeClosed() { onClosed(); }

  Ref<CountPanel> panel;

 private:
  void InstallCloseSlot();

  Callback<void()> onClosed;
};

/// The panel that tells what a gear does, and the animator that brings it into view. The run tells of gear on the die
/// sheet and on the offers' own panels, and no scene of it brings a gear panel in by an animator, so this adapter and
/// its relay are met only on the gallery.
class GearInfoAdapter : public CachedBehaviour {
 public:
  static constexpr std::string_view kInfoShownFlag = "InfoShown";

  void Rebuild();
  void SetInfoShown(bool shown);
  void SetSource(Ref<Object> source);
  void Show(Ref<Gear> entry);

  Ref<GearInfoPanel> panel;
  Ref<Animator> animator;
};

/// Lets a second object of the scene fill the gear panel that another one brings into view.
class GearInfoRelay : public CachedBehaviour {
 public:
  void Show(Ref<Gear> entry);

  Ref<GearInfoAdapter> panel;
};

/// Hands the battle scene's character to the place where it stands. The battle scene controller gives its character
/// to the board's slot itself, which also registers it with the action queue, so no scene holds this adapter, which
/// would only store it.
class CharacterSlotAdapter : public CachedBehaviour {
 public:
  Ref<CharacterSlot> Panel() const { return panel; }
  void SetCharacter(Ref<BattleCharacter> character);

  Ref<CharacterSlot> panel;
};

/// Runs a callback that the scene or its owner gives it.
class CallbackTrigger : public CachedBehaviour {
 public:
  void SetCallback(Callback<void()> newCallback) { callback = newCallback; }
  void Invoke() { callback(); }

 private:
  Callback<void()> callback;
};

/// Passes a number on to the label that shows it.
class NumberPropAdapter : public CachedBehaviour {
 public:
  void SetNumber(int value);

  Ref<TextLabel> panel;
};

/// Lets the home screen reach the consumables without knowing their panel.
class ConsumableBarAdapter : public CachedBehaviour {
 public:
  Ref<SelectionGroup> Selection() const;
  void Build();
  void Refresh();
  bool HasItems() const;
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  Ref<ConsumableUsePanel> panel;
};

/// Lets a scene show a die, or a value out of twenty in the same place.
class DieDetailAdapter : public CachedBehaviour {
 public:
  void Clear();
  void ShowDie(Ref<Die> die);
  void SetDetail(int value);
  void ShowMeter(int value);

  Ref<DieSummaryPanel> detailPanel;
  Ref<ValueMeterPanel> meterPanel;
};

}  // namespace pebblor
