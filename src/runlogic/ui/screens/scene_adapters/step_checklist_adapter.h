#pragma once

#include "engine/core/callback.h"
#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class UiText;

/// Passes the battle scene's calls on to its checklist panel.
class StepChecklistAdapter : public CachedBehaviour {
 public:
  void Reset() {}                                           // UNBUILT
  void SetClickAction(Callback<void()> action) {}           // UNBUILT
  void ShowMessage(Ref<UiText> text, int count) {}          // UNBUILT
  void SendTokens(int order, int count, bool toCounter) {}  // UNBUILT
  void MarkDone(int order) {}                               // UNBUILT
  void MarkActive(int order) {}                             // UNBUILT
  void ClearStep(int order) {}                              // UNBUILT
  void SetCount(int count) {}                               // UNBUILT
};

}  // namespace pebblor
