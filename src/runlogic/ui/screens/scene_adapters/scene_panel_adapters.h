#pragma once

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class HealthDisplay;
class KeyedListPanel;
class MeterPanel;

/// The part of a scene panel's adapter that makes its object a button: a click runs the action that the scene gave.
class ClickableSceneAdapter : public CachedBehaviour, public IPointerClickHandler {
 public:
  void SetClickAction(Callback<void()> action) { clickAction = action; }
  void OnPointerClick(PointerEvent& event) override;

  Callback<void()> clickAction;
};

/// Passes the quota scene's calls on to its meter.
class MeterPanelAdapter : public ClickableSceneAdapter {
 public:
  void ResetMeters();
  void ShowValues(const List<int>& values, bool animate);
  void SetFirstMark(int value);
  void SetFirstFill(int value);
  void ShowValue();
  void SetTotal(int value);
  void Touch(int value);
  void SetDelta(int value);

  Ref<MeterPanel> panel;
};

/// Passes the tutorial destination's calls on to its gauge.
class HealthDisplayAdapter : public ClickableSceneAdapter {
 public:
  void Reset();
  void SetValues(int maximum, int current);
  void MoveGauge(int a, int b);
  void ShowGauge();

  Ref<HealthDisplay> panel;
};

/// Passes the wheel scene's calls on to the legend of the cycle.
class KeyedListAdapter : public ClickableSceneAdapter {
 public:
  void Show();
  void ShowIntro();
  void ShowResult(bool success);
  void Refresh();

  Ref<KeyedListPanel> panel;
};

}  // namespace pebblor
