#pragma once

#include <string_view>

#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class AnimatedPanel;
class AnimatorCallbackRelay;
class StoryPanel;

/// Plays a story, passes the player's input to it, and then hands the screen to the side panel, if there is one.
class PanelSwitch final : public CachedBehaviour {
 public:
  static constexpr std::string_view kStartTrigger = "Start";
  static constexpr std::string_view kCloseTrigger = "Close";

  /// Prepares the story. One with a fixed first page cannot be finished early.
  void SetOpen(bool firstPageFixed);
  void SetOnFinished(Callback<void()> callback);
  /// For the close clip of a switch without a side panel.
  void RunFinished() { onFinished(); }
  /// Despite its name, this starts the story.
  void PlayClose();
  void PlayCloseTrigger();
  void AdvanceStory();
  /// A click on the sky behind the pages. The click whose press finished a page's line turns no page.
  void OnSkyClicked();
  void PlayStoryMusic();
  void FadeStoryMusic();
  bool OnInput(InputActionId id);

  Ref<AnimatorCallbackRelay> relay;
  Ref<AnimatedPanel> sidePanel;
  Ref<GameObject> storyObject;
  Ref<StoryPanel> storyPanel;

 private:
  void BeginStory();
  void OnStorySkipped();
  void ShowSidePanel();

  Callback<void()> onFinished;
  bool finishable = false;
  bool pressFinishedLine = false;
};

}  // namespace pebblor
