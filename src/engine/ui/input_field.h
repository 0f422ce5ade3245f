#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text_label.h"

namespace pebblor {

/// One line of text that the player types. A click gives it the keyboard; Enter, Escape or a click elsewhere ends that.
class InputField final : public Selectable {
 public:
  std::string GetText() const;
  /// Notifies if that is a change.
  void SetText(const std::string& newText);
  bool IsFocused() const;
  void Focus();
  void Unfocus();

  void OnPointerDown(PointerEvent& event) override;

  /// Left-aligned, unwrapped, and with its pivot at the left of a masking parent, in which it slides to show the caret.
  Ref<TextLabel> label;
  /// Shown while the field is empty; optional.
  Ref<Graphic> placeholder;
  /// A child of the label.
  Ref<Graphic> caret;
  int characterLimit = 256;
  Event<void(const std::string&)> onValueChanged;
  /// Raised by Enter.
  Event<void(const std::string&)> onSubmit;

  void Update() override;
  void OnDisable() override;

 private:
  void ReadKeys();
  void Insert(const std::string& typed);
  void Replace(int start, int count, const std::u32string& replacement);
  float OffsetOf(int index) const;
  void ShowCaret();

  std::u32string text;
  int caretIndex = 0;
  float lastEditTime = 0;
};

}  // namespace pebblor
