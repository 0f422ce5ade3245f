/*
 * Ties a die to others of the party, so that a throw of one acts on another. `DieKind074` hands
 * its place to its linked die, `DieKind086` echoes its roster neighbours, and `DieKind114` sets
 * off dice drawn at random. The last two save their links as die keys and look them up again in
 * the party on loading. A link can be null or point to a die that is off the board, so the code
 * checks before it acts.
 */
#include "runlogic/content/dice/party/linked_dice.h"

#include "engine/core/text.h"
#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/save/save_record.h"

namespace pebblor {
namespace {

constexpr std::string_view kLinkToken = "{linked}";
constexpr std::string_view kNameOpening = "<b>";
constexpr std::string_view kNameClosing = "</b>";
constexpr std::string_view kStandInLabel = "DieStandsInFor";

// These two keys and `kFriendsKey` name entries in saved records. Changing one loses that link
// from existing saves.
constexpr std::string_view kPreviousKey = "previousDie";
constexpr std::string_view kNextKey = "nextDie";
constexpr std::string_view kFollowsLabel = "DieFollows";

constexpr std::string_view kFriendsKey = "friends";
constexpr std::string_view kFriendsText = "DieFriends";
constexpr std::string_view kFriendsToken = "{names}";

}  // namespace

void DieKind074::AnswerRoll(Ref<GameAction>, Ref<RollAction>) {
  if (!linkedDie || !cell || !lastRoll) return;
  // Kept because `PlaceOnCell(nullptr)` below takes this die off its cell, and the linked die
  // still has to go there.
  const Ref<Cell> place = cell;
  DiceInventory::Instance()->RemoveDie(this);
  // Without a cell, the rolls that are still queued for this die come to nothing.
  PlaceOnCell(nullptr);
  DiceInventory::Instance()->UnbenchDie(linkedDie);

  const Ref<DieActor> body = linkedDie->actor;
  // The linked die counts as already rolled in this lineup and takes the current round as its
  // priority. Its body is set straight onto the stand point, without a move.
  lastRoll->lineup->MarkRolled(body);
  body->priority = body->basePriority = lastRoll->round;
  body->cell = place;
  body->CachedTransform()->SetPosition(place->standPoint->Position());
  linkedDie->PlaceOnCell(place);
  body->RestoreStateFlags();
}

// Expects the token inside one pair of bold tags. For "Calls {linked} in", with the token in bold,
// the text is cut at both tags, and "Calls ", the title and " in" are joined without them. With no
// linked die only the token disappears.
std::string DieKind074::FormatDescription(const std::string& text) {
  if (!Contains(text, kLinkToken)) return text;
  const std::string plain = Replace(text, kLinkToken, "");
  if (!linkedDie) return plain;
  const List<std::string> afterName = Split(plain, kNameClosing);
  return Split(plain, kNameOpening).First() + linkedDie->definition->title +
         (afterName.HasIndex(1) ? afterName[1] : "");
}

std::string DieKind074::ExtraDescription() {
  return linkedDie ? Labelled(kStandInLabel, linkedDie->definition->title) : std::string();
}

Ref<Die> DieKind086::RosterNeighbour(int offset) {
  const List<Ref<Die>>& roster = DiceInventory::Instance()->roster;
  const int index = roster.IndexOf(this);
  // Without the first test, a die that is not in the roster, at index -1, would get the first die
  // as its next. `HasIndex` handles both ends of the roster.
  return index >= 0 && roster.HasIndex(index + offset) ? roster[index + offset] : nullptr;
}

void DieKind086::LinkNext() {
  // The link is made once and then kept, even if the roster changes order. While there is no next
  // die the flag stays false, and a later call tries again.
  if (nextLinked) return;
  nextDie = GetNextInRoster();
  nextLinked = nextDie.Exists();
}

// At level 1 a die that joins behind it is linked as it joins, so that the next fight already sees it follow the die
// that its sheet names, rather than only once a fight has ended with it on the board.
void DieKind086::OnPartyChanged() {
  Die::OnPartyChanged();
  // Called for the link that it may make; the answer is not used.
  AskGearFlag();
}

bool DieKind086::AskGearFlag() {
  const bool answer = Die::AskGearFlag();
  if (level != 1 || nextLinked) return answer;
  LinkNext();
  return nextLinked;
}

void DieKind086::LogCommandEvent(Ref<DieUpgradeDefinition> row, bool silent) {
  Die::LogCommandEvent(row, silent);
  if (!silent && row->number == 1) LinkNext();
}

bool DieKind086::Follows(Ref<GameAction> action, Ref<Die> leader) {
  // The null test matters, because a null leader would otherwise equal an unset `previousDie` or
  // `nextDie`.
  return !action->Cancelled() && cell && leader && leader != this && (leader == previousDie || leader == nextDie);
}

bool DieKind086::FollowsBack(Ref<GameAction> action) {
  const auto recall = action.As<DieValueAction>();
  return recall && Follows(recall, recall->targetDie);
}

bool DieKind086::AcceptsPost(Ref<GameAction> action) { return FollowsBack(action) || ReactingDie::AcceptsPost(action); }

void DieKind086::AnswerRoll(Ref<GameAction> step, Ref<RollAction> roll) {
  if (!CanPostReactToRoll(roll)) return;
  Say();
  QueueRoll(step);
}

void DieKind086::AfterOther(Ref<GameAction> recall) {
  QueueStep(recall, [this, recall](Ref<GameAction> step) {
    // Tested again when the step runs, since the recall may have been cancelled or this die may
    // have lost its cell.
    if (!FollowsBack(recall)) return;
    Say();
    QueueDieValue(step);
  });
}

std::string DieKind086::ExtraDescription() {
  List<Ref<Die>> leaders = {previousDie, nextDie};
  leaders.RemoveIf([](Ref<Die> leader) { return !leader; });
  return Labelled(kFollowsLabel, JoinTitles(leaders));
}

Ref<SaveRecord> DieKind086::ToSaveRecord() {
  const Ref<SaveRecord> record = Die::ToSaveRecord();
  if (previousDie) record->entries.Set(kPreviousKey, previousDie->Key());
  if (nextDie) record->entries.Set(kNextKey, nextDie->Key());
  return record;
}

void DieKind086::LoadSaveRecord(Ref<SaveRecord> record, bool gearOnly) {
  Die::LoadSaveRecord(record, gearOnly);
  if (gearOnly) return;
  // A link that the record does not name stays as it is.
  if (const Json* previous = record->entries.Find(kPreviousKey)) previousDie = PartyDieNamed(previous->AsText());
  if (const Json* next = record->entries.Find(kNextKey)) {
    // Set even when the named die is no longer in the party. `nextDie` is then null, but
    // `LinkNext` will not choose another.
    if (!next->AsText().empty()) nextLinked = true;
    nextDie = PartyDieNamed(next->AsText());
  }
}

void DieKind114::Init() {
  Die::Init();
  // The flag is raised in the same step that tests it, so a second `Init` keeps the dice already
  // drawn.
  if (!std::exchange(linksBuilt, true)) BuildLinks();
}

// Passes its own key along with the count. Level 1 draws two dice; level 2 draws one, like level
// 0.
void DieKind114::BuildLinks() { linkedDice = DiceInventory::Instance()->DrawRandomDice(level == 1 ? 2 : 1, {Key()}); }

void DieKind114::LogCommandEvent(Ref<DieUpgradeDefinition> row, bool silent) {
  Die::LogCommandEvent(row, silent);
  // An upgrade that is not silent draws afresh and replaces the earlier links.
  if (!silent) BuildLinks();
}

void DieKind114::OnPartyChanged() {
  Die::OnPartyChanged();
  // Ownership is judged by definition, so a link stays as long as the party owns a die of that
  // definition.
  linkedDice.RemoveIf([](Ref<Die> die) { return !die || !DiceInventory::Instance()->OwnsDefinition(die->definition); });
}

Cells DieKind114::GetLinkedCells() const {
  const auto placed = linkedDice.Where([](Ref<Die> die) { return die && die->cell; });
  return placed.Map([](Ref<Die> die) { return die->cell; });
}

void DieKind114::AnswerRoll(Ref<GameAction> step, Ref<RollAction>) {
  for (Ref<Die> linked : linkedDice) {
    if (!linked || !linked->cell) continue;
    // Up to level 1 the linked dice roll again; above that each repeats its value instead.
    if (level <= 1) {
      linked->QueueRoll(step);
    } else {
      linked->QueueDieValue(step);
    }
  }
}

Cells DieKind114::GetAimCellsAlt(Ref<Cell> target) {
  // Once there are links, `target` plays no part: the marked cells are those where linked dice
  // stand now.
  return linkedDice.IsEmpty() ? Die::GetAimCellsAlt(target) : GetLinkedCells();
}

std::string DieKind114::ExtraDescription() {
  return linkedDice.IsEmpty() ? std::string() : Replace(UiTextOf(kFriendsText), kFriendsToken, JoinTitles(linkedDice));
}

Ref<SaveRecord> DieKind114::ToSaveRecord() {
  const Ref<SaveRecord> record = Die::ToSaveRecord();
  record->entries.Set(kFriendsKey, Json::ArrayOf(linkedDice.Map([](Ref<Die> die) { return die->Key(); })));
  return record;
}

void DieKind114::LoadSaveRecord(Ref<SaveRecord> record, bool gearOnly) {
  Die::LoadSaveRecord(record, gearOnly);
  linkedDice.Clear();
  if (gearOnly) return;
  const Json names = record->entries.Get(kFriendsKey);
  for (const Json& name : names.Items()) {
    // A name that matches no die in the party is dropped, so the list can come back shorter than
    // it was saved.
    if (const Ref<Die> linked = PartyDieNamed(name.AsText())) linkedDice.Add(linked);
  }
}

void AddLinkedDice(DieTable& table) {
  table.Add<DieKind074>("DieKind074");
  table.Add<DieKind086>("DieKind086");
  table.Add<DieKind114>("DieKind114");
}

}  // namespace pebblor
