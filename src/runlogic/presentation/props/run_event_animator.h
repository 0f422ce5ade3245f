#pragma once

#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/movement/movable_object.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Animator;
class Component;
class CounterFadeAdapter;
class FeedbackPlayer;
class Image;
class InspectionPanel;
class InspectionRequest;
class RatioLabel;
class ScriptCommand;
class SpeechPage;
class SpeechRequest;
class TextLabel;
class UiButton;

/// Shows who is speaking.
class SpeakerPortraitPanel final : public UiPanel {
 public:
  /// A name without art of its own. A dialogue speaker whose portrait comes out as this one's is shown by name, or in
  /// the fallback frame, rather than as the library's stand-in picture between hidden frames.
  static constexpr std::string_view kPlaceholderPortrait = "Placeholder";

  void Clear();
  void ShowFallback();
  void Show(const std::string& speakerKey);

  Ref<Component> defaultFrame;
  Ref<Component> fallbackFrame;
  Ref<Image> portrait;
  Ref<TextLabel> nameLabel;

 private:
  void ShowPortrait(std::string_view picture, const std::string& name);
  static bool HasPortrait(std::string_view picture);
};

/// Shows the upgrade points against the price of the next upgrade.
class UpgradePointsProp final : public CachedBehaviour {
 public:
  static constexpr std::string_view kGainTrigger = "Gain";
  static constexpr std::string_view kSpendTrigger = "Spend";

  void Refresh();
  void OnPointsGained(int points);
  void OnPointsSpent(int points);
  void SetPrice(int price);

  Ref<RatioLabel> ratioLabel;
  Ref<FeedbackPlayer> gainFeedback;
  Ref<FeedbackPlayer> spendFeedback;
  Ref<Animator> animator;
};

/// The HUD's bar: coins, upgrade points, the speaker's portrait, and the buttons for the pause menu and the codex.
class RunEventAnimator final : public MovableObject {
 public:
  /// Set while the speaker stands on the left.
  static constexpr std::string_view kSpeakerSideFlag = "SpeakerSide";

  void Init();
  void Update() override;
  void SetHandlers(Callback<void()> left, Callback<void()> right);
  void SetSpeakerSide(bool left);
  /// Switches the counter between the run's coins and the profile's points; true when the coins are shown now.
  bool ToggleCurrencyView();
  void PlayButtonSound();
  /// Puts what a screen inspects in the speaker's place, or takes it away and then runs the request's continuation.
  void ShowInspection(Ref<InspectionRequest> request);

  Ref<CounterFadeAdapter> currencyCounter;
  /// The two panels that take turns in the speaker's place. The inspection panel may be left out.
  Ref<SpeakerPortraitPanel> speakerPanel;
  Ref<InspectionPanel> inspectionPanel;
  Ref<UpgradePointsProp> upgradePanel;
  Ref<UiButton> leftButton;
  Ref<UiButton> rightButton;
  Ref<Animator> animator;

 protected:
  void OnDestroy() override { Follow(false); }

 private:
  void Follow(bool follow);
  void OnMetaPointsChanged(int);
  void OnMetaPointsRemoved(int);
  void OnCommandExecuted(Ref<ScriptCommand>);
  void OnSpeakerPage(Ref<SpeechPage> page);
  void OnSpeechEnded(Ref<SpeechRequest>);
  void OnLeftButton();
  void OnRightButton();

  Callback<void()> onLeftButton;
  Callback<void()> onRightButton;
  /// What the inspection panel tells of while it is to stay in the speaker's place, until it is taken away.
  Ref<InspectionRequest> shownInspection;
};

}  // namespace pebblor
