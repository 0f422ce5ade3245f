#pragma once

#include <string>
#include <string_view>

#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Animator;
class Component;
class GamepadPrompt;
class Image;
class KeywordTooltipStack;
class OfferFlowController;
class OfferRequest;
class ScrollingList;
class StoryEvent;
class StoryEventText;
class Typewriter;
class UiButton;

/// A story on the offer screen: its picture, its text typed out, and its choices. Once the player has chosen, the
/// choice stays as a title over what follows from it, and the continue button ends the story.
class OfferFlowPanel final : public UiPanel {
 public:
  using ChoiceHandler = Callback<void(Ref<StoryEvent>)>;

  /// In a follow-up, stands for the number that the choice drew.
  static constexpr std::string_view kCounterMarker = "{count}";
  static constexpr float kTypingSpeed = 5;
  /// Korean has more to say in fewer letters.
  static constexpr float kDenseTypingSpeed = 8;
  static constexpr float kScrollSpeed = 500;
  static constexpr float kSelectVolume = 0.5f;

  void Init();
  void Open(Ref<OfferRequest> request);
  void SetHandlers(ChoiceHandler choice, Callback<void()> done);
  void ShowFollowUp(Ref<StoryEventText> entry, Ref<StoryEvent> chosen);
  void Close();
  void RefreshAvailability();
  void RebuildContent();
  void ScrollTo(Ref<RectTransform> element);
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  void Scroll(Vec2 value);
  static std::string BuildIntroText(std::string_view text);
  void ApplyTypingSpeed();
  void OnIntroTyped();
  void ForwardChoice(Ref<StoryEvent> choice);
  bool IsInFollowUp() const { return followUpMode; }

  static void PlayContinueClick();
  static void PlayContinueSelect();

  Ref<Image> portrait;
  Ref<Typewriter> introTypewriter;
  Ref<OfferFlowController> controller;
  Ref<Component> followUpArea;
  Ref<Typewriter> followUpTypewriter;
  Ref<RectTransform> content;
  Ref<UiButton> continueButton;
  Ref<KeywordTooltipStack> tooltipStack;
  Ref<Animator> animator;
  Ref<ScrollingList> scrollingList;
  /// Shows the pad's down button until a press of it has selected the continue button, and then the submit button,
  /// which alone does nothing before.
  Ref<GamepadPrompt> continuePrompt;

 private:
  void SetContinueSelected(bool selected);

  bool followUpMode = false;
  bool continueSelected = false;
  ChoiceHandler onChoice;
  Callback<void()> onDone;
};

}  // namespace pebblor
