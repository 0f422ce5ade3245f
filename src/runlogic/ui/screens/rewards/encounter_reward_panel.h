#pragma once

#include <string_view>

#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/screens/rewards/subject_carousel.h"

namespace pebblor {

class ChallengeDefinition;
class CodexEntry;
class Die;
class EncounterRecord;
class FeedbackPlayer;
class GamepadPrompt;
class GearDefinition;
class Image;
class LocalizedLabel;

/// Shows what an encounter gives: a die, a choice of dice, a gear, coins, or the choices that its codex describes.
class EncounterRewardPanel : public UiPanel, public ISelectableItem {
 public:
  static constexpr std::string_view kCountKey = "RewardCoins";

  void Init();
  void Hide();
  /// False when the encounter ought to have a reward and has none.
  bool Show(Ref<EncounterRecord> record);
  void ShowDiePortrait(Ref<Die> die);
  void ShowDice(const List<Ref<Die>>& dice);
  void ShowEntries(const List<Ref<CodexEntry>>& entries);
  void ShowEmpty();
  void ShowRewardIcon(Ref<GearDefinition> gear);
  void ShowCount(int coins);
  /// Where the card just claimed wins one of the offered dice, shows that die: it is the one that comes along.
  void ShowClaimedOffer(Ref<ChallengeDefinition> claimed);

  void SetCarouselCallback(CarouselCallback callback) { carousel->SetCallback(callback); }
  void SetAllowedDice(const List<Ref<Die>>& dice) { carousel->SetAllowedDice(dice); }
  void SetPromptsVisible(bool visible);
  void HidePrompts();
  void Confirm();

  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  void SetSelected(bool focused) override { SetPromptsVisible(focused); }
  void Submit(bool) override { Confirm(); }

  Ref<Image> diePortrait;
  Ref<Image> rewardIcon;
  Ref<GameObject> countGroup;
  Ref<LocalizedLabel> countLabel;
  Ref<SubjectCarousel> carousel;
  /// The first plays for a count above the threshold, the second for any other.
  Ref<FeedbackPlayer> aboveThresholdEffect;
  Ref<FeedbackPlayer> otherEffect;
  int countThreshold = 0;
  Ref<GameObject> promptGroup;
  Ref<GamepadPrompt> previousPrompt;
  Ref<GamepadPrompt> nextPrompt;
  Ref<GamepadPrompt> confirmPrompt;

 private:
  bool ShowWithoutItem(Ref<EncounterRecord> record);
  bool IsCarouselShown() const { return carousel->CachedGameObject()->ActiveInHierarchy(); }

  CarouselMode mode = CarouselMode::None;
};

}  // namespace pebblor
