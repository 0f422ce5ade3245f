/*
 * Turns rows of effect entries into objects whose tagged parameters are already parsed, so that
 * later code need not take the text apart. An amount given as a range is drawn at random, once as
 * the row is read and again for every copy.
 */
#include "runlogic/data/encounters/effect_entry_table.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "runlogic/actions/effect_param.h"
#include "runlogic/actions/effects/effect_engine.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/framework/game_utils.h"

namespace pebblor {

namespace {

Ref<EffectEntry> ReadEntry(const Record& record) {
  const auto entry = New<EffectEntry>();
  entry->id = record.Id();
  entry->title = record.Title(Segments::Last);
  entry->code = record.Parsed(record.FirstId(column::kEffect), EffectEngine::ParseEffectName);
  entry->parameterText = record.Text(column::kParams);

  const std::string& text = entry->parameterText;
  entry->amount = GameUtils::GetTaggedValue<int>(text, EffectParam::kAmount);
  entry->min = GameUtils::GetTaggedValue<int>(text, EffectParam::kMin);
  entry->max = GameUtils::GetTaggedValue<int>(text, EffectParam::kMax);
  entry->extraValue = GameUtils::GetTaggedValue<int>(text, EffectParam::kExtraValue);
  entry->offerNumber = GameUtils::GetTaggedValue<int>(text, EffectParam::kOfferNumber);
  entry->names = GameUtils::GetTaggedList<std::string>(text, EffectParam::kNames);
  entry->kinds = GameUtils::GetTaggedList<std::string>(text, EffectParam::kKinds).Map(ParseStatusKind);
  entry->counts = GameUtils::GetTaggedList<int>(text, EffectParam::kCounts);
  // Read as a list, since one effect gives several names under this key.
  const auto targets = GameUtils::GetTaggedList<std::string>(text, EffectParam::kId);
  if (!targets.IsEmpty()) entry->targetId = targets.First();
  // Has to follow the parsing of min and max, and replaces the tagged amount if both are set.
  entry->DrawAmount();
  return entry;
}

}  // namespace

RowMap<EffectEntry> EffectEntryTable::entries;

// Copies every field, then draws a new amount from the source's range. The new text is only
// stored, not parsed, so names, kinds, counts and bounds stay those of the source.
Ref<EffectEntry> EffectEntry::CopyFrom(Ref<EffectEntry> source, std::string parameterText) {
  const auto copy = New<EffectEntry>(*source);
  copy->DrawAmount();
  copy->parameterText = std::move(parameterText);
  return copy;
}

void EffectEntry::DrawAmount() {
  // The upper bound of Range is exclusive, hence the added 1: min 2 and max 5 can give 2, 3, 4 or
  // 5. If either bound is 0, the amount stays as it was.
  if (min != 0 && max != 0) amount = Random::Range(min, max + 1);
}

void EffectEntryTable::Load() { TableFile("effect_entries").Fill(entries, ReadEntry); }

}  // namespace pebblor
