/*
 * Keeps a win count by die name and a won flag by die id. Both Reset methods clear their map and
 * let AfterLoad fill it, which only adds missing entries and so keeps loaded values.
 */
#include "runlogic/save/sections/die_wins.h"

#include <utility>

#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/sections/renamed_dice.h"

namespace pebblor {
namespace {

bool StartsAsWinner(Ref<DieDefinition> die) { return die->dieClass == DieClass::Geode; }

}  // namespace

void DieWinCounts::Reset() {
  counts.Clear();
  AfterLoad();
}

void DieWinCounts::AfterLoad() {
  FollowRenamedDice(counts);
  for (const auto& die : DieCatalogue::definitions) counts.TryAdd(die->name, 0);
}

void DieWinCounts::Serialize(Archive& archive) { archive.Field("Counts", counts); }

void DieWinCounts::RecordWin(Ref<Die> die) { ++counts[die->definition->name]; }

int DieWinCounts::Get(Ref<DieDefinition> die) { return counts[die->name]; }

void DieWinFlags::Reset() {
  won.Clear();
  AfterLoad();
}

void DieWinFlags::AfterLoad() {
  for (const auto& die : DieCatalogue::definitions) won.TryAdd(die->id, StartsAsWinner(die));
}

void DieWinFlags::Serialize(Archive& archive) { archive.Field("Won", won); }

// The exchange sets the flag and hands back the old one in a single step. Geode dice start out as
// true, so for them this gives false from the start.
bool DieWinFlags::MarkWon(Ref<Die> die) { return !std::exchange(won[die->definition->id], true); }

bool DieWinFlags::HasWon(Ref<DieDefinition> die) {
  won.TryAdd(die->id, StartsAsWinner(die));
  return won.At(die->id);
}

}  // namespace pebblor
