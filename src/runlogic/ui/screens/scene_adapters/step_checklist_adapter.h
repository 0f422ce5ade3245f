#pragma once

#include "runlogic/ui/screens/scene_adapters/scene_panel_adapters.h"

namespace pebblor {

class StepChecklistPanel;
class UiText;

/// Passes the battle scene's calls on to its checklist panel.
class StepChecklistAdapter : public ClickableSceneAdapter {
 public:
  void Reset();
  void ShowMessage(Ref<UiText> text, int count);
  void SendTokens(int order, int count, bool toCounter);
  void MarkDone(int order);
  void MarkActive(int order);
  void MarkPassed(int order);
  void ClearStep(int order);
  void SetCount(int count);

  Ref<StepChecklistPanel> panel;
};

}  // namespace pebblor
