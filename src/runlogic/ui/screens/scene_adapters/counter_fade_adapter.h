#pragma once

#include <string_view>

#include "engine/ui/pointer_events.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"

namespace pebblor {

class CanvasGroup;
class CountLabelPanel;
class FeedbackPlayer;
class LocalizedLabel;
class ProfileCounterLabel;

/// A counter with two views in one place: the run's coins, and the profile's points. A change of the points shows
/// them for a while; a click switches for good.
class CounterFadeAdapter final : public CachedBehaviour, public IPointerClickHandler {
 public:
  static constexpr std::string_view kProfileNameKey = "CounterStardust";
  static constexpr std::string_view kProfileGainKey = "CounterStardustGained";
  static constexpr std::string_view kProfileLossKey = "CounterStardustLost";
  static constexpr std::string_view kCoinsKeptKey = "CounterCoinsKept";

  void Init();
  void ShowValue(int value) { ShowNumber(value, gainFeedback); }
  void ShowValueSpent(int value) { ShowNumber(value, spendFeedback); }
  void ShowProfileGain() { ShowProfileChange(profileGainFeedback); }
  void ShowProfileLoss() { ShowProfileChange(profileLossFeedback); }
  void ShowMain() { SetView(true); }
  /// Shows the profile's points.
  void ResetFade() { SetView(false); }
  void StopAndShowMain();
  void ToggleView();
  void ToggleWithSound();
  bool MainShown() const { return mainShown; }
  void PlayToggleSound();
  void OnPointerClick(PointerEvent& event) override;

  Ref<CountLabelPanel> numberLabel;
  Ref<FeedbackPlayer> gainFeedback;
  Ref<FeedbackPlayer> spendFeedback;
  /// Optional; the members after it are needed only with it.
  Ref<ProfileCounterLabel> profileLabel;
  Ref<FeedbackPlayer> profileGainFeedback;
  Ref<FeedbackPlayer> profileLossFeedback;
  Ref<CanvasGroup> mainGroup;
  Ref<CanvasGroup> profileGroup;
  /// Optional, in the profile's view: names the points, and by how much they changed when that brought the view up,
  /// since the coins would otherwise turn into another number with no word why.
  Ref<LocalizedLabel> profileCaption;
  /// Optional, in the profile's view: that the run's coins are still there, which the points standing in their place
  /// do not say.
  Ref<LocalizedLabel> coinsKeptNote;

 private:
  void SetView(bool main);
  void ShowNumber(int value, Ref<FeedbackPlayer> feedback);
  void ShowProfileChange(Ref<FeedbackPlayer> feedback);
  /// Says the gain with the run's reason for the last points, and what gave them, when it gave them.
  void ShowGain(int amount);
  FloatCoroutine CounterFadeRoutine();

  bool mainShown = true;
  /// The coins as last shown, for the note in the profile's view.
  int coins = 0;
  CoroutineHandle timer;
};

}  // namespace pebblor
