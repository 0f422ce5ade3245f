#pragma once

#include <string>

#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class TextLabel;

/// The base of the bubbles in which dice speak.
class SpeechBubble : public UiPanel {
 public:
  /// The die calls it right after it has made the bubble.
  virtual void Show(const std::string& text) = 0;
  /// For a kind to call when its text has been up for long enough.
  virtual void OnRead() {}
  void Dismiss() { Destroy(CachedGameObject()); }

  /// The words on show.
  Ref<TextLabel> label;
};

}  // namespace pebblor
