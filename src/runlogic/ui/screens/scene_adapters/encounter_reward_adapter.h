#pragma once

#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/ui/framework/selection_group.h"

namespace pebblor {

class CodexEntry;
class Die;
class EncounterRecord;

/// What the reward preview shows: a die, or an entry of the codex.
struct CarouselSubject {
  Ref<Die> die;
  Ref<CodexEntry> entry;
  bool second = false;
};

/// Shows what the encounter gives.
class EncounterRewardAdapter final : public CachedBehaviour {
 public:
  void Init() { group = New<SelectionGroup>(); }                                              // UNBUILT
  void Show(Ref<EncounterRecord> record) {}                                                   // UNBUILT
  void Reset() {}                                                                             // UNBUILT
  void SetAllowedDice(const List<Ref<Die>>& dice) {}                                          // UNBUILT
  void ShowCount(int coins) {}                                                                // UNBUILT
  void SetCarouselCallback(Callback<void(const CarouselSubject&, bool stepped)> callback) {}  // UNBUILT
  void SetNavigateOutHandler(NavigateOutHandler handler) {}                                   // UNBUILT
  bool IsPanelActive() const { return false; }                                                // UNBUILT

  Ref<SelectionGroup> group;
};

}  // namespace pebblor
