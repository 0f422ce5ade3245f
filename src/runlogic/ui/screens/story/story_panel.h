#pragma once

#include <string_view>

#include "runlogic/framework/input_listener.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Animator;
class AudioClip;
class AudioSource;
class GamepadPrompt;
class StoryPage;

using StorySkipHandler = Callback<void()>;

/// Tells a story page by page, over a playlist that the pages move on.
class StoryPanel final : public UiPanel {
 public:
  static constexpr std::string_view kEndTrigger = "End";

  // One watch from enable to disable, which also shows the hints of the scheme in use: a first-time watch beside it
  // would hear every change twice, and a panel brought back would show the scheme it last saw.
  void OnEnable() override { WatchScheme(); }
  void OnDisable() override { UnwatchScheme(); }
  void ApplyControlScheme(ControlScheme scheme);

  /// Fills the pages with the opening or, with a fixed first page, with the ending.
  void Init(bool firstPageFixed);
  void Begin();
  /// A fixed page is left only by a manual advance.
  void Advance(bool manual);
  /// A press while the page types shows the whole line and turns no page; the next press does.
  bool FinishTyping();
  /// Goes straight to the end animation.
  void Finish();
  void Skip();
  void SetSkipCallback(StorySkipHandler callback) { onSkipped = callback; }
  void SetEndedCallback(Callback<void()> callback) { onEnded = callback; }

  void PlayMusic();
  /// Silences the run's music, if any, and fades in slowly.
  void PlayMusicLong();
  void FadeMusicOut();

  List<Ref<AudioClip>> tracks;
  Ref<AudioSource> musicSource;
  Ref<Animator> panelAnimator;
  List<Ref<StoryPage>> pages;
  Ref<GameObject> continuePrompt;
  Ref<GameObject> mouseHint;
  Ref<GamepadPrompt> gamepadPrompt;
  /// Tells how to finish at once. It is optional, with its two forms below.
  Ref<GameObject> secondHint;
  Ref<GameObject> secondMouseHint;
  Ref<GamepadPrompt> secondGamepadPrompt;

 private:
  /// In seconds: out and in again when music has played before, or in from silence.
  struct MusicFades {
    float out;
    float in;
    float first;
  };

  void WatchScheme();
  void UnwatchScheme();
  void OnPageReady(bool showPrompt);
  void NextPage();
  void ShowSecondHint(bool shown);
  void HideHints();
  void NextTrack();
  void StartPlaylist(MusicFades fades);
  void FadeToCurrentTrack(MusicFades fades);
  void SwitchToCurrentTrack();

  Ref<StoryPage> currentPage;
  int pageIndex = 0;
  bool started = false;
  bool ready = false;
  bool promptless = false;
  bool skipped = false;
  bool ended = false;
  StorySkipHandler onSkipped;
  Callback<void()> onEnded;
  int trackIndex = 0;
  Ref<Sequence> musicFade;
};

}  // namespace pebblor
