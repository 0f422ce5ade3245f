#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/text.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class TextLabel;

/// The interface's text widget. It fills the text beside it from the interface texts by key, or with a literal text.
/// It keeps what it shows when the language changes, until it is set again.
class LocalizedLabel : public UiPanel {
 public:
  /// A key without a text is shown behind this.
  static constexpr std::string_view kMissingKeyPrefix = "??";

  /// Resolves the key that the scene gave it, unless code has written a text by then.
  void Start() override;

  void SetKey(std::string_view newKey);
  /// The key's text is a format with one placeholder.
  void SetKeyFormat(std::string_view newKey, const TextArgument& argument);
  /// The key's text is a format with two placeholders.
  void SetKeyFormat(std::string_view newKey, const TextArgument& first, const TextArgument& second);
  void SetText(std::string literal);

  /// The text on its own object, unless the scene names one.
  Ref<TextLabel> text;
  std::string key;

 private:
  /// The text of the key; for an unknown key it shows the fallback and gives nothing.
  std::optional<std::string> Resolve(std::string_view newKey);

  bool applied = false;
};

}  // namespace pebblor
