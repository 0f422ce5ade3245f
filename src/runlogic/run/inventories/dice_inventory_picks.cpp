// How the dice inventory chooses: offers, targets, speakers, remarks and upgrades.

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/overlays/cell_overlay.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/inventories/item_keys.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/random_pick.h"
#include "runlogic/run/run_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/save_data.h"

namespace pebblor {
namespace {

using Definitions = List<Ref<DieDefinition>>;

// RandomizeLoadout asks for this many consumables, whatever number of dice and relics it managed
// to add.
constexpr int kLoadoutConsumables = 3;
constexpr std::string_view kNoClass5Text = "-";
constexpr std::string_view kTitleSeparator = ", ";

/// The offers before the first node keep to the simple dice.
bool SuitsLevel(Ref<DieDefinition> definition, int level) {
  // Level 0 admits tiers 0 and 1, a level above 0 admits every tier, and a negative level admits
  // tier 0 alone.
  return level > 0 || definition->tier == 0 || (level == 0 && definition->tier == 1);
}

// Takes the entry out of the caller's list, so repeated calls on one list cannot give the same
// entry twice. Each call uses the dice stream of the run, so adding, dropping or reordering calls
// changes the dice that later draws give for the same seed.
template <class T>
T TakeSeeded(List<T>& items) {
  return RunManager::Instance()->random->Take(RunStream::Dice, items);
}

std::string NamesOf(const Definitions& definitions) {
  return Join(definitions.Map([](Ref<DieDefinition> definition) { return definition->name; }), ", ");
}

// An empty result tells PickDieBySelector that the selector is not one of the three finale
// selectors and has to be read in another way.
std::optional<AssetKind> FinaleOfSelector(std::string_view selector) {
  if (selector == speaker_selectors::kSceneAVeteran) return AssetKind::SceneA;
  if (selector == speaker_selectors::kBattleVeteran) return AssetKind::Battle;
  if (selector == speaker_selectors::kSceneBVeteran) return AssetKind::SceneB;
  return std::nullopt;
}

}  // namespace

// Draws distinct definitions without taking them out of the draw pool, because the candidates are
// a separate list. Dice that are really handed out leave the pool through RemoveFromDrawPool.
Definitions DiceInventory::DrawDefinitionsOfClass(int count, DieClass dieClass, int level, const Definitions& excluded,
                                                  bool refill) {
  const auto qualifies = [&](Ref<DieDefinition> definition) {
    return definition->dieClass == dieClass && SuitsLevel(definition, level) && !excluded.Contains(definition);
  };
  // The refill comes before the candidates are collected, so that they include the returned
  // definitions. With a count of 2 and one match left, the pool is refilled; if there is still one
  // match afterwards, one definition is returned.
  if (refill && drawPool.CountIf(qualifies) < count) RefillPools();

  Definitions candidates = drawPool.Where(qualifies);
  Definitions drawn;
  while (drawn.Count() < count && !candidates.IsEmpty()) drawn.Add(TakeSeeded(candidates));
  return drawn;
}

// Gives at most one definition per class, so a count above the number of classes is never reached.
// Callers have to accept a shorter offer, even an empty one.
Definitions DiceInventory::DrawOfferDefinitions(int count, int level) {
  Definitions chosen = DrawOnePerClass(count, level);
  // The second attempt replaces the first instead of topping it up, which keeps the rule of one
  // die per class. The first attempt has already used up draws of the dice stream by then.
  if (chosen.Count() < count) {
    RefillPools();
    chosen = DrawOnePerClass(count, level);
  }
  // The order of the offer is drawn too, one seed of the dice stream for each place.
  Definitions offer;
  while (!chosen.IsEmpty()) {
    const int seed = RunManager::Instance()->random->Next(RunStream::Dice);
    const int index = GameUtils::SeededRange(seed, chosen.Count());
    Log::Debug("The offer's place {} takes choice {} by seed {}", offer.Count() + 1, index, seed);
    offer.Add(chosen.RemoveAt(index));
  }
  Log::Debug("Offering {}", NamesOf(offer));
  return offer;
}

Definitions DiceInventory::DrawOnePerClass(int count, int level) {
  List<DieClass> classes = {DieClass::Flint, DieClass::Slate, DieClass::Quartz, DieClass::Amber, DieClass::Geode};
  // With one of the five classes excluded, an offer can hold four dice at most.
  classes.Remove(excludedOfferClass);
  Definitions chosen;
  // The class is drawn first and then a die within it. A class without a suitable die adds nothing
  // but is used up all the same, so the loop moves on to another class and ends when none is left.
  while (chosen.Count() < count && !classes.IsEmpty()) {
    chosen.AddRange(DrawDefinitionsOfClass(1, TakeSeeded(classes), level));
  }
  // Lifting a ban can put a die of the party back into the pool.
  chosen.RemoveIf([this](Ref<DieDefinition> definition) { return OwnsDefinition(definition); });
  Log::Debug("Chose {} dice for an offer: {}", chosen.Count(), NamesOf(chosen));
  return chosen;
}

// Touches the draw pool only; the pool of unowned definitions keeps its entries.
void DiceInventory::RemoveFromDrawPool(const List<Ref<Die>>& dice) {
  for (Ref<Die> die : dice) drawPool.Remove(die->definition);
}

// Uses the pool as it stands, without a refill, so the result is none when the class has run out
// or the player owns what is left of it.
Ref<DieDefinition> DiceInventory::PickRandomDefinitionOfClass(DieClass dieClass) const {
  return PickOrNone(drawPool.Where(
      [&](Ref<DieDefinition> definition) { return definition->dieClass == dieClass && !OwnsDefinition(definition); }));
}

// Refills only an empty pool. The definition stays in the pool, and the result is none if even the
// refill brings nothing.
Ref<DieDefinition> DiceInventory::PickPoolDefinition() {
  if (drawPool.IsEmpty()) RefillPools();
  return PickOrNone(drawPool);
}

// Works on its own copy of the dice, so the caller's list stays whole. Names are resolved through
// the roster, which means that a name can only remove the die the roster finds for it.
List<Ref<Die>> DiceInventory::Without(List<Ref<Die>> dice, const List<std::string>& names) const {
  for (const std::string& name : names) dice.Remove(FindInRosterByName(name));
  return dice;
}

Ref<Die> DiceInventory::PickRandomDie() const { return PickOrNone(party); }

List<Ref<Die>> DiceInventory::DrawRandomDice(int count, List<std::string> excludedNames) const {
  List<Ref<Die>> drawn;
  // Each drawn die adds its key to the excluded names, which keeps the next round from drawing it
  // again. With a count of 4 and three dice available, the fourth round finds none and three dice
  // are returned.
  while (drawn.Count() < count) {
    const Ref<Die> die = PickOrNone(Without(party, excludedNames));
    if (!die.Exists()) break;
    drawn.Add(die);
    excludedNames.Add(die->Key());
  }
  return drawn;
}

// Chooses among the interactive actors on the board, not among the party. It reads the board
// without a test, so call it only during an encounter.
Ref<Die> DiceInventory::PickRandomBoardDie(const List<std::string>& excludedNames) const {
  List<Ref<Die>> candidates;
  for (Ref<DieActor> actor : EncounterController::Instance()->board->GetAllActors()) {
    if (actor->stateFlags.IsInteractive()) candidates.Add(actor->die);
  }
  return PickOrNone(Without(candidates, excludedNames));
}

Ref<Die> DiceInventory::PickRandomUnhighlightedDie() const {
  // The hidden flag is read before the companion is ruled out, so every die of the party needs an
  // actor here, the companion included.
  return PickOrNone(party.Where([](Ref<Die> die) { return !die->actor->stateFlags.IsHidden() && !IsCompanion(die); }));
}

List<Ref<Die>> DiceInventory::PlacedDice(PlacedDieFilter filter) const {
  return party.Where([filter](Ref<Die> die) {
    // The missing cell has to be ruled out first, because the next line reads the overlay through
    // the cell.
    if (!die->cell || (IsCompanion(die) && !filter.includeCompanion)) return false;
    return !filter.respectOverlays || !die->cell->overlay || die->cell->overlay->AllowsDiePick();
  });
}

List<Ref<Die>> DiceInventory::PickRandomPlacedDice(int count) const {
  // A count of zero or less asks for as many dice as the party has, which is enough to cover every
  // placed die.
  return GameUtils::PickDistinct(PlacedDice({.includeCompanion = true}), count > 0 ? count : party.Count());
}

Ref<Die> DiceInventory::PickRandomDieFiltered(PlacedDieFilter filter) const { return PickOrNone(PlacedDice(filter)); }

Ref<Die> DiceInventory::PickRandomPlacedDiePreferUntagged(PlacedDieFilter filter) const {
  const List<Ref<Die>> placed = PlacedDice(filter);
  // A die with a single tag still passes as untagged. Of three placed dice with 0, 1 and 3 tags,
  // the pick is between the first two; if all had 2 or more, it would be among all of them.
  const List<Ref<Die>> untagged = placed.Where([](Ref<Die> die) { return die->tags.Count() <= 1; });
  return PickOrNone(untagged.IsEmpty() ? placed : untagged);
}

Ref<Die> DiceInventory::PickDieBySelector(std::string_view selector, List<std::string> excludedNames) const {
  // Finale selectors go by the roster of a past win and return before the speakers are gathered,
  // so the excluded names have no effect on them.
  if (const auto finale = FinaleOfSelector(selector)) return PickOrNone(DiceOfLastWinAtPlaceKind(*finale));

  List<Ref<Die>> speakers = party;
  speakers.AddRange(bench);
  // The companion never speaks through the selectors below, whether or not the caller excluded it.
  excludedNames.Add(std::string(die_names::kCompanion));
  speakers = Without(speakers, excludedNames).Where([](Ref<Die> die) { return die->IsActiveKind(); });

  if (selector == speaker_selectors::kAnyDie) return PickOrNone(speakers);
  if (selector == speaker_selectors::kLastRunWon) return PickVeteran(speakers, true);
  if (selector == speaker_selectors::kLastRunLost) return PickVeteran(speakers, false);

  const bool negated = selector.starts_with(speaker_selectors::kNegation);
  // The negation prefix is cut off before parsing, and the comparison below is then turned round:
  // the prefix followed by the name of Quartz picks among the speakers of any other kind. Text
  // that names no class gives none.
  const auto dieClass =
      TryParseEnum<DieClass>(negated ? selector.substr(speaker_selectors::kNegation.size()) : selector);
  if (!dieClass) return nullptr;
  return PickOrNone(speakers.Where([&](Ref<Die> die) { return (die->kind == *dieClass) != negated; }));
}

// Answers only if the last run ended the way the caller asks: with a lost last run, a request for
// winners gives none, however many of its dice are among the candidates.
Ref<Die> DiceInventory::PickVeteran(const List<Ref<Die>>& candidates, bool won) const {
  const Ref<RunRecord> lastRun = GameManager::Instance()->lastRunRecord;
  if (!lastRun || lastRun->won != won) return nullptr;
  List<Ref<Die>> veterans;
  for (Ref<Die> die : candidates) {
    if (lastRun->HasRosterDie(die->Key())) veterans.AddUnique(FindInRosterByName(die->Key()));
  }
  return PickOrNone(veterans);
}

// Takes the latest win at this kind of place, which need not be the last run. The companion and
// the stray are passed over, and so are names for which no die is found.
List<Ref<Die>> DiceInventory::DiceOfLastWinAtPlaceKind(AssetKind kind) const {
  const Ref<RunRecord> lastWin = CurrentSave()->FindLastWin(kind);
  if (!lastWin) return {};
  List<Ref<Die>> veterans;
  for (const std::string& name : lastWin->rosterDieNames) {
    if (name == die_names::kCompanion || name == die_names::kStray) continue;
    if (const Ref<Die> die = FindByDefinitionName(name)) veterans.Add(die);
  }
  return veterans;
}

// The order of the calls below is a ranking, because PickRemark uses only the first situation that
// applies. A lone geode in a party of two gets the geode remark, since PartyOfTwo comes later. A
// new situation must be placed by its importance.
List<RemarkSituation> DiceInventory::RemarkSituations(Ref<Die> die) const {
  const Ref<RunRecord> lastRun = GameManager::Instance()->lastRunRecord;
  // Holds if the last run had both this die and at least one party member other than the
  // companion. The later reads of lastRun->won rely on it, as it is false without a last run.
  const bool reunited = lastRun && lastRun->HasRosterDie(die->Key()) && party.Any([&](Ref<Die> member) {
    return !IsCompanion(member) && lastRun->HasRosterDie(member->Key());
  });
  const int quartzCount = CountOfClass(DieClass::Quartz);

  List<RemarkSituation> situations;
  const auto add = [&](RemarkSituation situation, bool applies) {
    if (applies) situations.Add(situation);
  };
  add(RemarkSituation::LoneGeode, die->kind == DieClass::Geode && CountOfClass(DieClass::Geode) == 1);
  add(RemarkSituation::WonTogether, reunited && lastRun->won);
  add(RemarkSituation::LostTogether, reunited && !lastRun->won);
  add(RemarkSituation::PartyFull, party.Count() == capacity);
  add(RemarkSituation::LoneQuartz, die->kind == DieClass::Quartz && quartzCount == 1);
  add(RemarkSituation::AmberMeetsQuartz, die->kind == DieClass::Amber && quartzCount > 0);
  add(RemarkSituation::FlintMeetsQuartz, die->kind == DieClass::Flint && quartzCount > 0);
  add(RemarkSituation::PartyOfTwo, party.Count() == 2);
  // With a capacity of 5 this needs exactly four dice, at least one of them flint.
  add(RemarkSituation::AlmostFullWithFlint, party.Count() == capacity - 1 && CountOfClass(DieClass::Flint) > 0);
  return situations;
}

Ref<DieRemark> DiceInventory::PickRemark(Ref<Die> die) const {
  if (!die) return nullptr;
  const List<RemarkSituation> situations = RemarkSituations(die);
  return situations.IsEmpty() ? nullptr : DialogueTable::PickRemark(situations.First());
}

bool DiceInventory::HasClass5Pair() const { return CountOfClass(DieClass::Geode) >= 2; }

// Geodes hold their upgrades only as a pair. With fewer than two, each one above level 0 is put
// back to 0; dice already at 0 are skipped, so repeated calls change nothing more.
void DiceInventory::ResetUnpairedClass5() {
  if (HasClass5Pair()) return;
  for (Ref<Die> die : party) {
    // Either the present kind or the class in the definition is enough, so a die for which the two
    // differ is reset as well.
    const bool isGeode = die->kind == DieClass::Geode || die->definition->dieClass == DieClass::Geode;
    if (isGeode && die->level > 0) die->ApplyUpgrade(0);
  }
}

// This is more than a query: it resets unpaired geodes before it looks. The first upgradable geode
// in party order is returned, so the result is not random.
Ref<Die> DiceInventory::PickUpgradeCandidate() {
  ResetUnpairedClass5();
  if (!HasClass5Pair()) return nullptr;
  return party.Find([](Ref<Die> die) { return die->kind == DieClass::Geode && die->CanBeUpgraded(); });
}

bool DiceInventory::CanUpgradeSomething() {
  // The candidate search, with its reset of unpaired geodes, runs only when the run cannot afford
  // an upgrade.
  if (!RunManager::Instance()->CanAffordUpgrade() && !PickUpgradeCandidate()) return false;
  return party.Any([](Ref<Die> die) { return die->definition->dieClass != DieClass::Geode && die->CanBeUpgraded(); });
}

std::string DiceInventory::Class5TitlesText() const {
  if (!HasClass5()) return std::string(kNoClass5Text);
  // Lists the geodes of the whole roster, not just those of the party.
  const List<Ref<Die>> geodes = roster.Where([](Ref<Die> die) { return die->kind == DieClass::Geode; });
  return Join(geodes.Map([](Ref<Die> die) { return die->definition->title; }), kTitleSeparator);
}

// Replaces the dice and relics with random ones. The dice and gear picks are not seeded, so the
// same run seed does not bring back the same loadout.
void DiceInventory::RandomizeLoadout() {
  ClearAll();
  for (int i = 0; i < kRunCapacity; ++i) {
    const Ref<DieDefinition> definition = PickPoolDefinition();
    const Ref<GearDefinition> gear = GearInventory::Instance()->PickRandomRow(0, true);
    const Ref<Die> die = definition ? AddDieByName(definition->name) : nullptr;
    // A failed pick or add uses up its turn, so the party can end up with fewer than kRunCapacity
    // dice.
    if (!die) continue;
    if (gear) GearInventory::Instance()->AddGearToDie(gear->key, die);
    die->UpgradeRandomly();
  }

  const auto relics = RelicInventory::Instance();
  relics->RemoveAll();
  for (int i = 0; i < RelicInventory::kCapacity; ++i) {
    if (const Ref<RelicDefinition> row = relics->PickRandomRow()) relics->Add(row->key);
  }
  // Away from an encounter there is no board to clear.
  if (const Ref<Board> board = EncounterController::Instance()->board) board->ClearObjects();
  for (int i = 0; i < kLoadoutConsumables; ++i) ConsumableInventory::Instance()->AddRandom();
}

}  // namespace pebblor
