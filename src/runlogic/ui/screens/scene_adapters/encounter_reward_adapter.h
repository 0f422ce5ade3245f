#pragma once

#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/screens/rewards/subject_carousel.h"

namespace pebblor {

class ChallengeDefinition;
class Die;
class EncounterRecord;
class EncounterRewardPanel;

/// The board screen's view of what the encounter gives, with a placeholder for when there is nothing to show.
class EncounterRewardAdapter final : public CachedBehaviour {
 public:
  void Init();
  void Show(Ref<EncounterRecord> record);
  void Reset();
  void ShowPlaceholder();
  void SetAllowedDice(const List<Ref<Die>>& dice);
  void ShowCount(int coins);
  void ShowClaimedOffer(Ref<ChallengeDefinition> claimed);
  void SetCarouselCallback(CarouselCallback callback);
  void SetNavigateOutHandler(NavigateOutHandler handler) { group->SetHandlers(handler, nullptr); }
  bool IsPanelActive() const;
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  /// Only `Init` needs it; without one the other calls do nothing.
  Ref<EncounterRewardPanel> panel;
  Ref<GameObject> placeholder;
  /// Its only item is the panel.
  Ref<SelectionGroup> group;
};

}  // namespace pebblor
