/*
 * Counts how dice are used, and ranks dice and places by those counts. Gear and place counts are
 * stored under a joined key, which PairKey builds and SplitPairKey takes apart when a ranking
 * walks the map. The rankings collect Ranked entries, skip ids whose row is gone, and reduce them
 * to the leading rows. TopDice differs in that it reads the acquisition records of the current
 * save, not the timesAcquired map held here.
 */
#include "runlogic/save/sections/die_statistics.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/events/run_event_table.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_keys.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/save/save_record.h"

namespace pebblor {
namespace {

using Definition = Ref<DieDefinition>;

constexpr int kFewestPairingsForFavourite = 2;

template <class Row>
struct Ranked {
  Ref<Row> row;
  int count = 0;
};

using RankedDice = List<Ranked<DieDefinition>>;

// The order matters: the gear or place id goes first and the die id second, and the rankings read
// them back that way. Neither id may contain the separator, or the key would split in the wrong
// place.
std::string PairKey(const std::string& first, const std::string& second) {
  return first + std::string(SaveManager::kPathSeparator) + second;
}

/// The two ids of a pair key.
std::pair<std::string, std::string> SplitPairKey(const std::string& key) {
  const List<std::string> ids = Split(key, SaveManager::kPathSeparator);
  return {ids[0], ids.HasIndex(1) ? ids[1] : ""};
}

template <class Row>
void SortByCount(List<Ranked<Row>>& ranking) {
  // Negated so that the highest count comes first.
  ranking.SortBy([](const Ranked<Row>& entry) { return -entry.count; });
}

template <class Row>
List<Ref<Row>> RowsOf(const List<Ranked<Row>>& ranking) {
  return ranking.Map([](const Ranked<Row>& entry) { return entry.row; });
}

/// The rows that share the highest count.
template <class Row>
List<Ref<Row>> Leaders(List<Ranked<Row>> ranking) {
  // The filter below takes the first entry as the highest, so the sort has to come before it.
  // Counts of 3, 5 and 5 become 5, 5 and 3, and the two rows with 5 are returned. An empty ranking
  // gives an empty list.
  SortByCount(ranking);
  return RowsOf(ranking.Where([&](const Ranked<Row>& entry) { return entry.count == ranking.First().count; }));
}

List<Ref<PlaceDefinition>> LeadingPlaces(const DieStatistics::Counts& counts, Definition die) {
  List<Ranked<PlaceDefinition>> ranking;
  for (const auto& [key, count] : counts) {
    const auto [placeId, dieId] = SplitPairKey(key);
    const auto place = PlaceTable::places.Find(placeId);
    // Zero counts are left out because GetPlaceVisits and GetPlaceWins add a 0 entry for a pair
    // they do not find. Otherwise a die that has no visits would have every place it was asked
    // about as a leader.
    if (count > 0 && dieId == die->id && place) ranking.Add({place, count});
  }
  return Leaders(ranking);
}

bool IsRanked(Definition die) {
  // The null test comes first, since a recorded name may have no die in the catalogue.
  return die && !die->isSpecial && !die->isHidden && die->name != save_keys::kCompanionDie &&
         die->name != save_keys::kUnrankedDie && die->name != save_keys::kRelockedDie;
}

RankedDice RankByAcquisitions() {
  RankedDice ranking;
  for (const auto& record : GameManager::Instance()->currentSave->dieAcquisitions) {
    const Definition die = DieCatalogue::GetByName(record->id);
    if (IsRanked(die)) ranking.Add({die, record->entries.Get(SaveData::kAcquisitionCountKey).AsInt()});
  }
  SortByCount(ranking);
  for (const auto& [die, count] : ranking) Log::Debug("{} has joined {} times", die->title, count);
  return ranking;
}

int CountOfKind(const RankedDice& dice, StatusKind kind) {
  return dice.CountIf([&](const auto& entry) { return entry.row->statusKind == kind; });
}

/// The position of the least acquired pick whose going leaves no item kind uncovered, or -1.
int FindSparePick(const RankedDice& picks) {
  int spare = -1;
  for (int i = 0; i < picks.Count(); ++i) {
    const StatusKind kind = picks[i].row->statusKind;
    // Take picks of kinds A, A and B with counts 9, 4 and 1. B is the only one of its kind, so the
    // spare is the second A, although B has the lower count. A pick of kind None can always go.
    const bool isSpare = kind == StatusKind::None || CountOfKind(picks, kind) > 1;
    if (isSpare && (spare < 0 || picks[i].count < picks[spare].count)) spare = i;
  }
  return spare;
}

}  // namespace

void DieStatistics::Reset() {
  for (Counts* counts : {&timesAcquired, &eventPoolVisits, &gearPairings, &placeVisits, &placeWins}) counts->Clear();
}

void DieStatistics::Serialize(Archive& archive) {
  archive.Field("TimesAcquired", timesAcquired);
  archive.Field("EventPoolVisits", eventPoolVisits);
  archive.Field("GearPairings", gearPairings);
  archive.Field("PlaceVisits", placeVisits);
  archive.Field("PlaceWins", placeWins);
}

void DieStatistics::CountAcquired(Definition die) {
  if (die) ++timesAcquired[die->id];
}

// Looking up a die that has no entry adds one with 0, which is why the getters are not const.
int DieStatistics::GetAcquired(Definition die) { return timesAcquired[die->id]; }

void DieStatistics::CountEventPoolVisit(Ref<RunEventPool> pool) {
  if (pool) ++eventPoolVisits[pool->id];
}

int DieStatistics::GetEventPoolVisits(Ref<RunEventPool> pool) { return eventPoolVisits[pool->id]; }

void DieStatistics::CountGearPairing(Ref<GearDefinition> gear, Definition die) {
  if (gear && die) ++gearPairings[PairKey(gear->id, die->id)];
}

int DieStatistics::GetGearPairings(Ref<GearDefinition> gear, Definition die) {
  return gearPairings[PairKey(gear->id, die->id)];
}

void DieStatistics::CountPlaceVisit(Ref<PlaceDefinition> place, Definition die) {
  if (place && die) ++placeVisits[PairKey(place->id, die->id)];
}

int DieStatistics::GetPlaceVisits(Ref<PlaceDefinition> place, Definition die) {
  return placeVisits[PairKey(place->id, die->id)];
}

void DieStatistics::CountPlaceWin(Ref<PlaceDefinition> place, Definition die) {
  if (place && die) ++placeWins[PairKey(place->id, die->id)];
}

int DieStatistics::GetPlaceWins(Ref<PlaceDefinition> place, Definition die) {
  return placeWins[PairKey(place->id, die->id)];
}

int DieStatistics::GetEventVisitsAt(Ref<PlaceDefinition> place) {
  // Each opening counts every pool of the place, so any of them tells; the highest also holds after a pool is added.
  int visits = 0;
  for (const auto& pool : RunEventTable::ListPoolsForPlace(place)) visits = std::max(visits, GetEventPoolVisits(pool));
  return visits;
}

Definition DieStatistics::FavouriteDieForGear(Ref<GearDefinition> gear) const {
  RankedDice ranking;
  for (const auto& [key, count] : gearPairings) {
    const auto [gearId, dieId] = SplitPairKey(key);
    const Definition die = DieCatalogue::definitions.Find(dieId);
    if (count >= kFewestPairingsForFavourite && gearId == gear->id && die) ranking.Add({die, count});
  }
  List<Definition> leaders = Leaders(ranking);
  // Settles ties by name without regard to case, so the result does not hang on the order of the
  // map. If "Birch" and "alder" are tied, alder wins.
  leaders.SortBy([](Definition die) { return ToLower(die->name); });
  return leaders.IsEmpty() ? nullptr : leaders.First();
}

// Starts from the most acquired dice and swaps one out for each common kind they lack. With a
// count of 3, a ranking of A 9, A 7, B 5, C 2 and common kinds A, B and C, the first picks lack C.
// The second A is spare, so the result is A 9, B 5, C 2.
List<Definition> DieStatistics::TopDice(int count) const {
  const RankedDice ranking = RankByAcquisitions();
  const RankedDice firstPicks = ranking.Slice(0, count);
  RankedDice picks = firstPicks;
  for (const StatusKind kind : kCommonKinds) {
    // Testing the first picks is enough: FindSparePick does not give up the last die of a kind, so
    // a kind covered at the start stays covered.
    if (CountOfKind(firstPicks, kind) > 0) continue;
    const int spare = FindSparePick(picks);
    // The ranking is sorted, so the first match is the most acquired die of that kind.
    const int replacement = ranking.FindIndex([&](const auto& entry) { return entry.row->statusKind == kind; });
    // It is all or nothing: if one kind cannot be covered, earlier swaps are dropped too. With two
    // picks of kind A and both B and C lacking, B replaces one A, then nothing is spare for C, and
    // the two A dice are returned.
    if (spare < 0 || replacement < 0) return RowsOf(firstPicks);
    picks.RemoveAt(spare);
    // Replacements go to the end, and the list is not sorted again.
    picks.Add(ranking[replacement]);
  }
  return RowsOf(picks);
}

List<Ref<PlaceDefinition>> DieStatistics::PlacesWithMostVisits(Definition die) const {
  return LeadingPlaces(placeVisits, die);
}

List<Ref<PlaceDefinition>> DieStatistics::PlacesWithMostWins(Definition die) const {
  return LeadingPlaces(placeWins, die);
}

}  // namespace pebblor
