/*
 * Loads the interface's texts and the notices for options switched on or off, and finds them by
 * key. Both loaders draw on the same translated texts and replace text tokens once, at load, so a
 * lookup hands out the stored text as it is.
 */
#include "runlogic/data/texts/ui_text_table.h"

#include "engine/core/ref.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/framework/game_utils.h"

namespace pebblor {

RowMap<UiText> UiTextTable::entries;
RowMap<UiTextVariant> UiTextTable::variants;

void UiTextTable::LoadTexts() {
  TableFile::Localized(kTextsName).Fill(entries, [](const Record& record) {
    const auto entry = New<UiText>();
    entry->id = record.Id();
    // Normalizing comes before the replacement, so what a token expands to is not normalized.
    // Variants are not normalized at all.
    entry->text = GameUtils::ReplaceTextTokens(GameUtils::NormalizeText(record.LocalText(column::kText)));
    entry->key = record.Text(column::kKey);
    return entry;
  });
}

void UiTextTable::LoadVariants() {
  TableFile::Localized("ui_text_variants", kTextsName).Fill(variants, [](const Record& record) {
    const auto variant = New<UiTextVariant>();
    variant->id = record.Id();
    variant->text = GameUtils::ReplaceTextTokens(record.LocalText(column::kText));
    variant->key = record.Text(column::kOption);
    variant->whenOn = record.Checked(column::kWhenOn);
    variant->whenOff = record.Checked(column::kWhenOff);
    return variant;
  });
}

Ref<UiText> UiTextTable::Get(std::string_view key) { return entries.FirstWith(&UiText::key, key); }

// A row with both flags set answers for either state. If a key's only row has just whenOn set,
// asking with on false matches nothing.
Ref<UiTextVariant> UiTextTable::GetVariant(std::string_view key, bool on) {
  return variants.Rows().Find(
      [&](const auto& variant) { return variant->key == key && (on ? variant->whenOn : variant->whenOff); });
}

}  // namespace pebblor
