#pragma once

#include "runlogic/framework/input_listener.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class AudioSource;
class Image;

/// Covers the screen with a cutscene and its looping sound, and fades out through black. It needs its canvas group.
class CutsceneOverlay final : public UiPanel, public IInputListener {
 public:
  void Reset();
  /// Fades the sound in.
  void Play();
  void MuteLoop();
  void FadeOutSound();
  void Close();

  /// Whether the player may close it.
  void SetClosable(bool value) { closable = value; }
  /// For a cutscene within a run, where the run's music ends instead.
  void SetSkipSoundFade() { skipSoundFade = true; }
  void SetOnClosed(Callback<void()> callback) { onClosed = callback; }

  bool IsBlocking() const override { return true; }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  List<Ref<GameObject>> cutsceneObjects;
  /// Lies over the cutscene, and turns black as it closes.
  Ref<Image> image;
  Ref<AudioSource> loopSource;

 private:
  void ShowCutsceneObjects(bool shown);
  void OnCloseFinished();

  Callback<void()> onClosed;
  bool closable = false;
  bool skipSoundFade = false;
  Ref<Sequence> soundTween;
  Ref<Sequence> closeSequence;
};

}  // namespace pebblor
