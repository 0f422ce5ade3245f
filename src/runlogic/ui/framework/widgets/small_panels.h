#pragma once

#include <string>

#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class TextLabel;
class Toggle;
class Typewriter;

using UiToggleChangedHandler = Callback<void(bool)>;

/// A toggle with one callback for its value.
class UiToggle : public UiPanel {
 public:
  /// The owner calls this once; until then the callback hears nothing.
  void Bind();
  void SetCallback(UiToggleChangedHandler handler) { onChanged = handler; }
  void SetValue(bool on);
  void SetValueWithoutNotify(bool on);
  void RaiseChanged(bool on) { onChanged(on); }

  Ref<Toggle> toggle;

 private:
  UiToggleChangedHandler onChanged;
};

/// A text that is typed out if it has a typewriter, and set at once otherwise.
class TypewriterLabel : public UiPanel {
 public:
  void SetText(std::string newText);

  Ref<TextLabel> text;
  Ref<Typewriter> typewriter;
};

/// Types a text and reports when all of it is shown.
class TypewriterText : public UiPanel {
 public:
  void Clear();
  /// The callback of an earlier text is dropped.
  void Type(std::string text, Callback<void()> onFinished = nullptr);

  Ref<Typewriter> typewriter;
};

/// Gives several canvas groups one alpha.
class CanvasGroupAlpha : public UiPanel {
 public:
  void OnEnable() override { Apply(); }

  float GetAlpha() const { return alpha; }
  void SetAlpha(float newAlpha);
  void Apply();

  List<Ref<CanvasGroup>> canvasGroups;

 private:
  float alpha = 1;
};

}  // namespace pebblor
