/*
 * Moves dice between the party, the roster and the bench, and keeps the pools for offers in step
 * with them. AddDie is where a die enters party and roster together, and AddDieByName creates a
 * die and passes it on to there. Leaving has several forms: RemoveDie takes a die out of both
 * lists, while dismissing and benching leave it in the roster. The notify methods pass an event on
 * to the party in party order, so benched and dismissed dice hear nothing.
 */
#include "runlogic/run/inventories/dice_inventory.h"

#include <algorithm>

#include "engine/core/text.h"
#include "runlogic/actions/commands/command_outcome.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/board/board.h"
#include "runlogic/board/die/die.h"
#include "runlogic/board/die/die_categories.h"
#include "runlogic/board/die/die_factory.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/rules/gear.h"
#include "runlogic/run/current_save.h"
#include "runlogic/run/inventories/item_keys.h"
#include "runlogic/run/run_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/die_records.h"
#include "runlogic/save/sections/die_statistics.h"
#include "runlogic/save/sections/excluded_dice.h"

namespace pebblor {
namespace {

// Dice of these names are marked as seen when they join, and are left out of the acquisition
// counts.
bool JoinsByStory(std::string_view name) { return name == die_names::kStray || name == die_names::kGuest; }

// Keeps special dice, the companion, and dice with a tutorial or test mark anywhere in their name
// out of the pools.
bool CanBeOffered(Ref<DieDefinition> definition) {
  const std::string& name = definition->name;
  return !definition->isSpecial && name != die_names::kCompanion && !Contains(name, die_names::kTutorialMark) &&
         !Contains(name, die_names::kTestMark);
}

Ref<Die> FindNamed(const List<Ref<Die>>& dice, std::string_view name) {
  return dice.Find([name](Ref<Die> die) { return die->Key() == name; });
}

bool HasSpecialGear(Ref<Die> die) { return die->gear && die->gear->definition->notInPool; }

}  // namespace

void DiceInventory::ResetForRun() {
  // Dice that are still in the party at this point stay out of the refilled pools.
  RefillPools();
  LoadAcquisitionCounts(CurrentSave());
  FollowSavedStrings();
}

void DiceInventory::FollowSavedStrings() {
  auto& changed = RunManager::Instance()->savedStringChanged;
  // Both enabling and the start of a run come here. Removing first keeps a single subscription,
  // where two would handle each change twice.
  changed.Remove({this, &DiceInventory::OnSaveStringChanged});
  changed.Add({this, &DiceInventory::OnSaveStringChanged});
}

void DiceInventory::OnDisable() {
  // Without a run manager there is no event left to unsubscribe from.
  if (!RunManager::HasInstance()) return;
  RunManager::Instance()->savedStringChanged.Remove({this, &DiceInventory::OnSaveStringChanged});
}

// A lower capacity sends no die away; it only makes AddDie refuse further ones.
void DiceInventory::SetCapacity(int newCapacity) {
  capacity = newCapacity;
  capacityChanged.Raise();
}

void DiceInventory::RefreshParty() {
  for (Ref<Die> die : party) die->OnPartyChanged();
  // Two Quartz dice give a cycle of 6 - 2 = 4, and the length stops falling at 1.
  cycleLength = std::max(1, kCycleLengthCap - CountOfClass(DieClass::Quartz));
  // A change of 0 only clamps the step again, for instance from 5 to 4 when the cycle has just
  // become that short.
  AdjustCycleStep(0);
  capacityChanged.Raise();
}

// Both ends count, so a cycle of length 4 has the five steps 0 to 4.
void DiceInventory::AdjustCycleStep(int delta) { cycleStep = std::clamp(cycleStep + delta, 0, cycleLength); }

void DiceInventory::RefillPools() {
  const Ref<SaveData> save = CurrentSave();
  drawPool = DieCatalogue::definitions.Rows().Where([&](Ref<DieDefinition> definition) {
    // Ownership is judged by the party alone, so a refill can bring back the definition of a
    // dismissed or benched die.
    return CanBeOffered(definition) && !OwnsDefinition(definition) && save->dieRecords->IsUnlocked(definition) &&
           !save->excludedDice->Contains(definition);
  });
  unownedPool = drawPool;
}

void DiceInventory::RemoveFromPools(Ref<DieDefinition> definition) {
  drawPool.Remove(definition);
  unownedPool.Remove(definition);
}

Ref<Die> DiceInventory::CreateDie(Ref<DieDefinition> definition) {
  if (!definition) return nullptr;
  const Ref<Die> die = DieFactory::Create(definition);
  die->Bind({.definition = definition, .trait = definition->trait});
  // Only the draw pool loses the definition: a die made for an offer should not be drawn again,
  // but it stays unowned until AddDie takes it in.
  drawPool.Remove(definition);
  return die;
}

bool DiceInventory::AddDie(Ref<Die> die, AddDieOptions options) {
  // No die means nothing was refused, so this counts as success.
  if (!die) return true;
  if (party.Count() >= capacity && !options.force) {
    RunManager::Instance()->ReportPartyFull(die);
    return false;
  }
  if (die->Key() == die_names::kCompanion) companion = die;
  RemoveFromPools(die->definition);
  party.Add(die);
  // The die has to be in both lists before the event below, so that listeners find it there.
  roster.Add(die);
  if (die->IsActiveKind()) {
    CommandQueue::AddDieEntry(die);
    CommandQueue::LogDieEvent(die->definition,
                              options.restored ? OutcomeEventCode::Recruited : OutcomeEventCode::Gained);
  }
  dieAdded.Raise(die);
  // The tray alone does not tell a newcomer from the dice that were there, so a die that joins in play says so. The
  // guided runs introduce their dice in their own words, and a bubble there would stand over their lessons, unless
  // the die comes where no lesson speaks of it.
  const bool introducedByLesson = RunManager::Instance()->isTutorial && !options.announced;
  if (!options.restored && !options.quiet && die->IsActiveKind() && !introducedByLesson) SayJoined(die);

  CountAcquisition(die, options);
  // The newcomer is already a member, so it hears of the party change too. The others learn of it
  // next, and its own OnAdded runs last, with the cycle already up to date.
  RefreshParty();
  NotifyDieJoined(die);
  die->OnAdded();
  if (!options.quiet) CurrentSave()->dieStatistics->CountAcquired(die->definition);
  return true;
}

void DiceInventory::CountAcquisition(Ref<Die> die, AddDieOptions options) {
  const std::string& name = die->Key();
  if (JoinsByStory(name)) {
    // A story die is marked as seen instead of counted, even when its joining was forced or quiet.
    CurrentSave()->dieRecords->MarkSeen(die->definition);
  } else if (!options.force && !options.quiet && die->IsActiveKind() && name != die_names::kCompanion) {
    ++acquisitionCounts[die->definition];
  }
  // Saved on every path, also when this die changed no count.
  SaveAcquisitionCounts(CurrentSave());
}

void DiceInventory::SayJoined(Ref<Die> die) {
  const std::string line = SpeechOf(kJoinedSpeechKey);
  // With no text for the key the die joins silently.
  if (!line.empty()) die->SayText(FormatText(line, die->definition->title));
}

void DiceInventory::NotifyDieJoined(Ref<Die> joined) {
  for (Ref<Die> die : party) {
    if (die != joined) die->OnOtherDieAdded(joined);
  }
}

Ref<Die> DiceInventory::AddDieByName(std::string_view name, AddDieOptions options) {
  const Ref<DieDefinition> definition = DieCatalogue::GetByName(name);
  // Checked before the name is judged, so a full party gets its 8 coins even for an unknown name
  // or a die that it already has.
  if (party.Count() >= capacity && !options.force) {
    RunManager::Instance()->AddCoins(kCoinsForRefusedDie);
    // The summary then shows the die left behind beside the coins that came back, not the coins alone.
    if (definition && !options.restored && !options.quiet) {
      CommandQueue::LogDieEvent(definition, OutcomeEventCode::Skipped);
    }
    return nullptr;
  }
  // Force lets in a second die of the same name, but an unknown name still yields none.
  if (!definition || (OwnsDefinition(definition) && !options.force)) return nullptr;

  const Ref<Die> die = CreateDie(definition);
  AddDie(die, options);
  RemoveFromPools(definition);
  return die;
}

void DiceInventory::RemoveDie(Ref<Die> die) {
  // Raised while the die is still a member, so listeners can look it up. Its definition does not
  // return to the pools until the next refill.
  dieRemoved.Raise(die);
  party.Remove(die);
  roster.Remove(die);
  RefreshParty();
}

void DiceInventory::RemoveDieByName(std::string_view objectName) {
  // Matches the name of the object, not the key that the other lookups compare.
  const Ref<Die> die = party.Find([objectName](Ref<Die> member) { return member && member->Name() == objectName; });
  if (!die) return;
  CommandQueue::RemoveDieEntry(die);
  CommandQueue::LogDieEvent(die->definition, OutcomeEventCode::Lost);
  // Logged before the removal and as a separate loss, since the gear goes with the die.
  if (die->gear) CommandQueue::LogItemEvent(die->gear->definition->key, die->Key(), OutcomeEventCode::Lost);
  RemoveDie(die);
}

// The die's key is stored in a run variable, which still names it after it has left the party.
// Lookups that search the roster go on finding it.
void DiceInventory::DismissDie(Ref<Die> die) {
  RunManager::Instance()->SetVariable(run_variables::kDismissedDie, die->Key());
  die->KnockOut();
  EncounterController::Instance()->board->lineup->RemoveDie(die);
  party.Remove(die);
}

// A benched die frees its place in the party but remains in the roster, so UnbenchDie need not add
// it there again.
void DiceInventory::BenchDie(Ref<Die> die) {
  die->Deactivate();
  bench.Add(die);
  party.Remove(die);
}

void DiceInventory::UnbenchDie(Ref<Die> die) {
  die->Activate();
  bench.Remove(die);
  // There is no capacity check, so a die returns from the bench even to a full party.
  party.Add(die);
  RefreshParty();
}

void DiceInventory::ClearAll() {
  // A separate pass, so that every listener is told before the first actor is gone.
  for (Ref<Die> die : party) dieRemoved.Raise(die);
  for (Ref<Die> die : party) die->DespawnActor();
  roster.Clear();
  party.Clear();
  // Has to follow the clearing, or the dice that just left would still count as owned and be
  // missing from the pools.
  RefillPools();
}

void DiceInventory::NotifyAll(Ref<EncounterRecord> record) {
  for (Ref<Die> die : party) die->OnEncounterEntered(record);
}

void DiceInventory::OnRoundChanged(int round) {
  // Round 1 leaves the step alone. With a length of 4 the steps run 0, 1, 2, 3, 4 and then return
  // to 0. The step moves before the dice are told of the round, so they read the new one.
  if (round > 1 && CountOfClass(DieClass::Quartz) > 0) AdjustCycleStep(cycleStep == cycleLength ? -cycleLength : 1);
  for (Ref<Die> die : party) die->OnRoundChanged(round);
}

void DiceInventory::NotifyNextTurn(int turn) {
  for (Ref<Die> die : party) die->OnNextTurn(turn);
}

void DiceInventory::NotifyEncounterFinished(Ref<EncounterDefinition> definition, Ref<ChallengeDefinition> result,
                                            int turn) {
  if (!definition) return;
  for (Ref<Die> die : party) die->OnEncounterFinished(definition, result, turn);
}

void DiceInventory::NotifyDieChosen(Ref<ChallengeDefinition> challenge) {
  for (Ref<Die> die : party) die->OnChallengeChosen(challenge);
}

void DiceInventory::NotifyDefinitionEffects() {
  for (Ref<Die> die : party) die->OnDefinitionEffectsApplied();
}

void DiceInventory::NotifyMapEvent(Ref<ChallengeDefinition> challenge) {
  for (Ref<Die> die : party) die->OnChallengePlayed(challenge);
}

void DiceInventory::NotifyCoinsSpent() {
  for (Ref<Die> die : party) die->OnOutOfCoins();
}

void DiceInventory::NotifyChoiceConfirmed(int gearBought, int consumablesBought) {
  for (Ref<Die> die : party) die->OnChoiceConfirmed(gearBought, consumablesBought);
}

void DiceInventory::NotifyChoiceApplied(int gearBought, int consumablesBought) {
  for (Ref<Die> die : party) die->OnChoiceApplied(gearBought, consumablesBought);
}

int DiceInventory::AdjustOfferValue(int value) {
  // Each die receives the price as the die before it left it, so the order of the party can affect
  // the result.
  for (Ref<Die> die : party) value = die->AdjustOfferValue(value);
  return value;
}

List<Ref<Die>> DiceInventory::UnsealAllFaces() {
  // The filter does the work here: its test unseals each die and keeps those that report a change.
  return party.Where([](Ref<Die> die) { return die->UnsealAllFaces(); });
}

int DiceInventory::ApplyDiceToTurnLimitValue(int base) {
  int value = 0;
  if (EncounterController::Instance()->IsTurnLimitReached()) {
    // A base of 2 with two sharing dice that give 1 each makes 4.
    value = base;
    for (Ref<Die> die : party) {
      if (die->SharesTurnLimitValue(false)) value += die->TurnLimitValueShare(1);
    }
  }
  // Runs before the limit as well, starting from 0, so a die can set a cost even then.
  for (Ref<Die> die : party) value = die->AdjustTurnLimitValue(value);
  return value;
}

bool DiceInventory::OwnsDefinition(Ref<DieDefinition> definition) const {
  // Compares by name and looks at the party only. A null definition is not owned.
  return definition && FindNamed(party, definition->name).Exists();
}

bool DiceInventory::OwnsGearRow(Ref<GearDefinition> row) const {
  // Compares keys, so gear counts as owned whichever die wears it.
  return row && party.Any([&](Ref<Die> die) { return die->gear && die->gear->definition->key == row->key; });
}

Ref<Die> DiceInventory::FindByDefinitionName(std::string_view name) const {
  const Ref<Die> member = FindNamed(party, name);
  // The party comes first, so a present member wins over a dismissed die of the same name.
  return member ? member : FindInRosterByName(name);
}

Ref<Die> DiceInventory::FindInRosterByName(std::string_view name) const { return FindNamed(roster, name); }

int DiceInventory::CountOfClass(DieClass dieClass) const {
  return party.CountIf([dieClass](Ref<Die> die) { return die->kind == dieClass; });
}

bool DiceInventory::HasClass5() const { return CountOfClass(DieClass::Geode) > 0; }

int DiceInventory::CountDiceWithPlainGear() const {
  // Plain gear is any whose definition is not kept out of the pool.
  return party.CountIf([](Ref<Die> die) { return die->gear && !HasSpecialGear(die); });
}

int DiceInventory::CountFlaggedDiceWithoutSpecialGear() const { return party.CountIf(CanTakeGear); }

// Plain gear does not stand in the way, so a die that already wears some still qualifies.
bool DiceInventory::CanTakeGear(Ref<Die> die) { return die->flags.gearSlotOpen && !HasSpecialGear(die); }

List<Ref<Die>> DiceInventory::RosterWithSealedFaces() const {
  return roster.Where([](Ref<Die> die) { return die->HasSealedFaces(); });
}

List<Ref<Die>> DiceInventory::PartyWithSealedFaces() const {
  return party.Where([](Ref<Die> die) { return die->HasSealedFaces(); });
}

void DiceInventory::SetCategory3Upgrades(bool on) {
  // Switching on needs a pair of class 5 dice, while switching off goes through without one.
  if (on && !HasClass5Pair()) return;
  // Walks the roster, so benched and dismissed dice change as well and are in the right state if
  // they return.
  for (Ref<Die> die : roster) {
    if (die.Is<DieCategory3>()) die->ApplyUpgrade(on ? 1 : 0);
  }
}

}  // namespace pebblor
