/*
 * Turns a key into a text from the interface text table and writes it to the label. The key
 * setters go through Resolve, which remembers the key and finds the label if none is set, and then
 * through SetText, which sets applied so that a later Start leaves the text alone.
 */
#include "runlogic/ui/framework/widgets/localized_label.h"

#include "engine/ui/text_label.h"
#include "runlogic/data/texts/ui_text_table.h"

namespace pebblor {

void LocalizedLabel::Start() {
  if (!applied) SetKey(key);
}

void LocalizedLabel::SetKey(std::string_view newKey) {
  if (const auto found = Resolve(newKey)) SetText(*found);
}

void LocalizedLabel::SetKeyFormat(std::string_view newKey, const TextArgument& argument) {
  if (const auto found = Resolve(newKey)) SetText(FormatTextList(*found, {argument}));
}

void LocalizedLabel::SetKeyFormat(std::string_view newKey, const TextArgument& first, const TextArgument& second) {
  if (const auto found = Resolve(newKey)) SetText(FormatTextList(*found, {first, second}));
}

void LocalizedLabel::SetText(std::string literal) {
  text->SetText(std::move(literal));
  applied = true;
}

std::optional<std::string> LocalizedLabel::Resolve(std::string_view newKey) {
  key = std::string(newKey);
  if (!text) text = GetComponent<TextLabel>();
  if (const auto row = UiTextTable::Get(key)) return row->text;
  // Writes to the label directly, which leaves applied as it was: a Start still to come may look
  // the key up again.
  text->SetText(std::string(kMissingKeyPrefix) + key);
  return std::nullopt;
}

}  // namespace pebblor
