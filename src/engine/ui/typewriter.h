#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/text_label.h"

namespace pebblor {

/// Reveals the text of a label character by character, in unscaled time.
class Typewriter final : public Component {
 public:
  /// The label on the same object, unless one has been set.
  Ref<TextLabel> GetLabel();

  /// Types a new text from its beginning.
  void ShowText(std::string text);
  /// Gives the label a text of which nothing is visible yet.
  void SetHiddenText(std::string text);
  /// Types on from what is visible or, with `restart`, from the beginning.
  void StartShowing(bool restart = false);
  /// Stops where it is, without reporting the text as shown.
  void StopShowing() { showing = false; }
  /// Reveals the rest of a text that is being typed.
  void Skip();
  bool IsShowing() const { return showing; }

  Ref<TextLabel> label;
  /// Multiplies the pace.
  float speed = 1;
  Event<void(char32_t)> onCharacterShown;
  /// Raised when all is visible, always in a later frame than the call that started or skipped the typing.
  Event<void()> onTextShown;

  void Update() override;

 private:
  bool showing = false;
  int frameOfLastCall = 0;
  /// The time that has not been spent on characters yet.
  float credit = 0;
};

}  // namespace pebblor
