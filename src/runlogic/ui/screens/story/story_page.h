#pragma once

#include <string>
#include <string_view>

#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Animator;
class Graphic;
class Material;
class Typewriter;

/// Hears whether the player should be prompted to go on.
using StoryPageReadyHandler = Callback<void(bool)>;
using StoryPageNextHandler = Callback<void()>;
using StoryTrackHandler = Callback<void()>;

/// One illustrated page of a story. Its clips drive it, and each of its callbacks runs once at most.
class StoryPage final : public UiPanel {
 public:
  static constexpr std::string_view kOutTrigger = "Out";
  static constexpr std::string_view kWobbleProperty = "wobble";

  /// Gives the picture a material of its own.
  void InstanceMaterial();
  void SetNoPrompt() { noPrompt = true; }
  void SetCallbacks(StoryPageReadyHandler ready, StoryPageNextHandler next, StoryTrackHandler track);
  void SetText(std::string newText) { text = std::move(newText); }
  void Show();
  void PlayOut();

  // For the clips' events.
  void Play();
  void PlayInstant();
  /// While the text is being typed, shows all of it at once.
  bool FinishTyping();
  void OnShowAnimationDone() { TrySignalReady(); }
  void OnHideAnimationDone();
  void RequestNext();
  void RequestNextIfHidden();
  void RequestNextTrack();
  void SignalReady();
  void TrySignalReady();

  Ref<Animator> pageAnimator;
  Ref<Typewriter> typewriter;
  Ref<Graphic> graphic;

 private:
  /// Flips the picture between two distortions, like the frames of a drawn film.
  FloatCoroutine CreateWobble();
  void OnTextShown();

  Ref<Material> material;
  std::string text;
  StoryPageReadyHandler onReady;
  StoryPageNextHandler onNext;
  StoryTrackHandler onTrack;
  bool textShown = false;
  bool hidden = false;
  bool noPrompt = false;
  bool wobbleStarted = false;
};

}  // namespace pebblor
