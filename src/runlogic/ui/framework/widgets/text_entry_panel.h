#pragma once

#include <string>

#include "engine/core/callback.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Button;
class InputField;

using TextSubmittedHandler = Callback<void(const std::string&)>;

/// Asks for a line of text, and closes when one has been confirmed.
class TextEntryPanel : public UiPanel {
 public:
  void Init(TextSubmittedHandler callback);
  /// Does nothing while the field is empty.
  void Confirm();

  Ref<InputField> inputField;
  Ref<Button> confirmButton;

 private:
  TextSubmittedHandler submitted;
};

}  // namespace pebblor
