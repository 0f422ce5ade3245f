/*
 * Turns each record of the localized info card table into a card with a title, a description whose
 * text tokens are already replaced, and a count, and keeps the cards in one static map.
 */
#include "runlogic/data/texts/info_card_table.h"

#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/framework/game_utils.h"

namespace pebblor {

RowMap<InfoCard> InfoCardTable::cards;

void InfoCardTable::Load() {
  TableFile::Localized("info_cards").Fill(cards, [](const Record& record) {
    const auto card = New<InfoCard>();
    card->title = record.LocalTitle(Segments::FirstOrEmpty);
    card->description = GameUtils::ReplaceTextTokens(record.LocalText(column::kDescription));
    card->count = record.Int(column::kCount, 1);
    return card;
  });
}

}  // namespace pebblor
