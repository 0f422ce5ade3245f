#pragma once

#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class AudioClip;
class AudioSource;
class Graphic;
class TextLabel;

/// A frame whose colour tells what kind of thing it surrounds.
class HighlightFrame : public UiPanel {
 public:
  /// Kinds 2 and 3 take the palette's alternative colour, and 1, 4, 5 and 7 its default. Others keep the last colour.
  void Show(bool on, int kind);
  void Hide();

  Ref<Graphic> frame;
};

/// Shows a whole number.
class NumberLabel : public UiPanel {
 public:
  void SetValue(int value);

  Ref<TextLabel> text;
};

/// Clicks along with the typewriter on the same object.
class TypingSoundPlayer final : public Component {
 public:
  void Start() override;
  void OnCharacter(char32_t character);

  Ref<AudioSource> source;
  float minimumInterval = 0.07f;
  /// Whether a click cuts the one before it short, rather than sounding over it.
  bool restart = true;
  bool randomOrder = false;
  List<Ref<AudioClip>> clips;

 private:
  float lastPlayTime = -1;
  int nextIndex = 0;
};

}  // namespace pebblor
