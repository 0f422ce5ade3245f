/*
 * Reads typed values out of an effect entry's text and passes board work on to the queue. Nothing
 * is cached: asking twice for a key parses the text twice. `QueueRoutine` hands the board the same
 * text, so a routine finds its parameters there and not in the call object.
 */
#include "runlogic/actions/effects/effect_call.h"

#include <algorithm>

#include "runlogic/board/board.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/rule_utils.h"

namespace pebblor {

int EffectCall::Int(std::string_view key) const { return GameUtils::GetTaggedValue<int>(parameters, key); }

bool EffectCall::Flag(std::string_view key) const { return GameUtils::GetTaggedValue<bool>(parameters, key); }

std::string EffectCall::Text(std::string_view key) const {
  return GameUtils::GetTaggedValue<std::string>(parameters, key);
}

// Only a kind's name names it: a number, which the enumeration's own parser would take, gives no kind.
StatusKind EffectCall::Kind(std::string_view key) const { return ParseStatusKind(Text(key)); }

// Raises anything below one, so 0 and -3 both give 1, while 4 stays 4.
int EffectCall::AmountOrOne() const { return std::max(Amount(), 1); }

List<int> EffectCall::Counts() const { return GameUtils::GetTaggedList<int>(parameters, EffectParam::kCounts); }

List<StatusKind> EffectCall::Kinds() const {
  return GameUtils::GetTaggedList<std::string>(parameters, EffectParam::kKinds).Map([](const std::string& name) {
    return ParseStatusKind(name);
  });
}

// `StatusKind.Ember` is cut to `Ember` before parsing; `Kinds` hands the text to the parser uncut.
List<StatusKind> EffectCall::KindsWithoutFiller() const {
  return GameUtils::GetTaggedList<std::string>(parameters, EffectParam::kKinds).Map([](const std::string& name) {
    return ParseStatusKind(EffectParam::WithoutKindFiller(name));
  });
}

DieClass EffectCall::Class() const { return DieCatalogue::ParseDieClass(Text(EffectParam::kDieClass)); }

List<Ref<Cell>> EffectCall::TargetCells() const {
  return EncounterBoard()->CellsAt(GameUtils::GetTaggedList<int>(parameters, EffectParam::kCells));
}

void EffectCall::QueueRoutine(BoardRoutine routine) const {
  const Ref<Board> board = EncounterBoard();
  board->QueueCoroutineAndRun({board, routine}, parameters);
}

}  // namespace pebblor
