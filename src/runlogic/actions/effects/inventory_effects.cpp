// The effects on the party, its gear, relics and consumables, and on what the current step offers.

#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/actions/effects/effect_call.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/events/run_event_table.h"
#include "runlogic/data/events/story_event_table.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/gear.h"
#include "runlogic/rules/relic.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/text_cast.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/item_records.h"

namespace pebblor {
namespace {

using Call = const EffectCall&;

constexpr int kDroppedDice = 2;

Ref<DiceInventory> Dice() { return DiceInventory::Instance(); }

/// The member of a cast that the entry names by the same marker as the text that goes with it; may be empty.
template <class T>
Ref<T> CastMember(Call call, std::string_view marker, const List<Ref<T>>& order) {
  // Entries count the cast from 1: a marker value of 2 reads index 1. A value of 0 becomes -1,
  // which `HasIndex` must reject, and the caller then gets null.
  const int index = call.Int(marker) - 1;
  return order.HasIndex(index) ? order[index] : nullptr;
}

void RecruitDie(Call call) {
  if (const Ref<DieDefinition> definition = DieCatalogue::GetByName(call.Id())) Dice()->AddDieByName(definition->name);
}

// Besides joining the party, the new die needs the encounter's current record, so the inventory
// notifies its dice once the die is in. This requires an encounter, unlike `RecruitDie`. An
// unknown name adds nothing.
void RecruitDieMidFight(Call call) {
  const Ref<DieDefinition> definition = DieCatalogue::GetByName(call.Id());
  if (!definition) return;
  Dice()->AddDie(Dice()->CreateDie(definition));
  Dice()->NotifyAll(EncounterController::Instance()->currentRecord);
}

// The cast decides which die is meant, but just its key is handed to the inventory for the
// removal.
void RemoveDieOfCast(Call call) {
  if (const Ref<Die> die = CastMember(call, TextCast::kDieMarker, TextCast::DiceOrder())) {
    Dice()->RemoveDieByName(die->Key());
  }
}

void Dismiss(Ref<Die> die) {
  if (die) Dice()->DismissDie(die);
}

// Queues one vanishing signal for each die and does not run the queue; the callers do that when
// they queue their board routine. The first sound is the signal's callback, the second is set as
// its `onFinish`.
void QueueVanishing(const List<Ref<Die>>& dice, Callback<void()> startSound, Callback<void()> endSound) {
  for (const Ref<Die> die : dice) {
    die->actor->QueueAnimatedSignal(ActorMotion::Vanish, nullptr, {.callback = startSound})->onFinish = endSound;
  }
}

// The signals are queued while the party is still whole, because they are built from its dice and
// their actors. `QueueRoutine` then adds the clearing and runs the queue.
void ClearParty(Call call) {
  QueueVanishing(Dice()->party, EffectEngine::SignalStartSound, EffectEngine::SignalEndSound);
  call.QueueRoutine(&Board::ClearParty);
}

void DropDice(Call) {
  const auto candidates = Dice()->party.Where([](Ref<Die> die) { return !IsCompanion(die); });
  // The pick is random, so it is made once and the same list serves both the signals and the
  // removal. Picking again for the routine could remove dice other than those shown vanishing.
  const auto dropped = GameUtils::PickDistinct(candidates, kDroppedDice);
  QueueVanishing(dropped, EffectEngine::DropStartSound, EffectEngine::DropEndSound);
  const Ref<Board> board = EncounterBoard();
  board->QueueCoroutineAndRun({board, &Board::RemoveTargetDiceFromParty}, {}, {}, {}, dropped);
}

// The gear enters the inventory first, and what `AddGear` returns is then listed as offered. A
// null row is ignored, so callers may pass on a failed lookup or draw.
void OfferGear(Ref<GearDefinition> row) {
  if (row) CommandQueue::offeredGear.Add(GearInventory::Instance()->AddGear(row));
}

void OfferNamedGear(Call call) {
  const Ref<GearDefinition> row = GearTable::Get(call.Text(EffectParam::kGearId));
  OfferGear(row);
  const Ref<SaveData> save = GameManager::Instance()->currentSave;
  // Unlocking is separate from the offer: the gear is offered even when there is no current save
  // or the row is not unlockable.
  if (row && row->unlockable && save) save->itemRecords->UnlockGear(row);
}

void Equip(Call call, Ref<Die> die) {
  if (die) GearInventory::Instance()->AddGearToDie(call.Text(EffectParam::kGearId), die);
}

// Gives the same gear id to each party member that `CanTakeGear` accepts, in one call per die.
void EquipParty(Call call) {
  for (const Ref<Die> die : Dice()->party.Where(DiceInventory::CanTakeGear)) Equip(call, die);
}

void BreakGearOfCast(Call call) {
  const Ref<Gear> gear = CastMember(call, TextCast::kGearMarker, TextCast::GearOrder());
  if (!gear) return;
  // What the gear has put on the board, such as the copy of its die, goes with it, as when its die leaves the board;
  // a gear released outside that way would leave its copy standing.
  gear->RemoveVisuals();
  gear->Break();
  gear->TriggerFeedback();
}

void RemoveRelic(Ref<Relic> relic) {
  if (relic) RelicInventory::Instance()->RemoveById(relic->definition->key);
}

// A negative amount removes nothing, while zero or a missing amount removes one. `amount:3`
// removes up to three from the end of the list.
void RemoveNewestRelics(Call call) {
  if (call.Amount() < 0) return;
  // This must stay a reference: `Last` and `IsEmpty` have to see the list shrink, whereas a copy
  // would name the same relic on every pass.
  const List<Ref<Relic>>& held = RelicInventory::Instance()->held;
  for (int left = call.AmountOrOne(); left > 0 && !held.IsEmpty(); --left) RemoveRelic(held.Last());
}

// Has no early exit for a negative amount, so -2 still adds one consumable, unlike the removal of
// relics.
void AddAnyConsumables(Call call) {
  for (int left = call.AmountOrOne(); left > 0; --left) ConsumableInventory::Instance()->AddRandom();
}

// There is a single slot for the offered die, so a later offer replaces an earlier one, whereas
// gear and relic offers pile up in lists.
void OfferDie(Ref<DieDefinition> definition) {
  if (definition) CommandQueue::offeredDie = Dice()->CreateDie(definition);
}

void OfferDieOfStory(Call call) {
  if (call.context.storyEvent) OfferDie(call.context.storyEvent->offeredDie);
}

// The first source present decides, in the order run event, story event, challenge. A run event
// without a prepared die offers nothing, even if a story event has one.
void OfferPreparedDie(Call call) {
  const EffectContext& context = call.context;
  if (context.runEvent) {
    OfferDie(context.runEvent->offeredDie);
  } else if (context.storyEvent) {
    OfferDie(context.storyEvent->offeredDie);
  } else if (context.challenge) {
    context.challenge->OfferRewardDie();
  }
}

// The price is paid once for all the rows together. Exactly enough coins will do: with 6 coins a
// price of 6 is paid, with 5 nothing is bought or offered.
void BuyGear(int price, const List<Ref<GearDefinition>>& rows) {
  const Ref<RunManager> run = RunManager::Instance();
  if (run->coins < price) return;
  run->SpendCoins(price);
  for (const Ref<GearDefinition> row : rows) OfferGear(row);
}

/// A story that found no gear to sell takes no coins for it.
void BuyPreparedGear(Call call) {
  if (const Ref<RunEvent> event = call.context.runEvent) {
    BuyGear(event->price, event->offeredGear);
  } else if (const Ref<StoryEvent> story = call.context.storyEvent; story && story->offeredGear) {
    BuyGear(story->cost, {story->offeredGear});
  }
}

// Serves both the named and the unnamed offer code. An id without a row adds no relic.
void OfferRelic(Call call) {
  if (const Ref<RelicDefinition> row = RelicTable::Get(call.Id())) CommandQueue::relicOffers.relics.Add(row);
}

using enum EffectCode;

// The two mode rows set how relics are offered and leave the relics already listed alone, so an
// entry for the mode and one for a relic can be combined. The random gear row may draw no gear,
// which `OfferGear` tolerates.
constexpr EffectRow kRows[] = {
    {AddDieByName, RecruitDie},
    {AddDieNow, RecruitDieMidFight},
    {AddTopStatDice, [](Call call) { call.QueueRoutine(&Board::AddTopDiceToParty); }},
    {RemoveDieByName, [](Call call) { Dice()->RemoveDieByName(call.Id()); }},
    {RemoveCastDie, RemoveDieOfCast},
    {DismissRandomDie, [](Call) { Dismiss(Dice()->PickRandomDieFiltered()); }},
    {DismissRandomIdleDie, [](Call) { Dismiss(Dice()->PickRandomUnhighlightedDie()); }},
    {ClearPartyDice, ClearParty},
    {DropTwoPartyDice, DropDice},

    {AddGear, OfferNamedGear},
    {AddRandomGear, [](Call) { OfferGear(GearInventory::Instance()->PickRandomRow(0, false)); }},
    {GiveGearToCastDie,
     [](Call call) { Equip(call, CastMember(call, TextCast::kGearableDieMarker, TextCast::GearableDice())); }},
    {GiveGearToPartyDice, EquipParty},
    {ReleaseCastGear, BreakGearOfCast},

    {RemoveLastRelics, RemoveNewestRelics},
    {RemoveCastRelic, [](Call call) { RemoveRelic(CastMember(call, TextCast::kRelicMarker, TextCast::RelicOrder())); }},
    {AddRandomConsumables, AddAnyConsumables},
    {AddConsumable, [](Call call) { ConsumableInventory::Instance()->AddById(call.Id()); }},

    {OfferDieByName, [](Call call) { OfferDie(DieCatalogue::GetByName(call.Text(EffectParam::kDieName))); }},
    {OfferStoryDie, OfferDieOfStory},
    {OfferRewardDie, OfferPreparedDie},
    {BuyEventGear, BuyPreparedGear},
    {AddRelicOffer, OfferRelic},
    {AddRelicOfferUnnamed, OfferRelic},
    {SetRelicOfferModeOne, [](Call) { CommandQueue::relicOffers.mode = RelicOfferMode::AnyTier; }},
    {SetRelicOfferModeTwo, [](Call) { CommandQueue::relicOffers.mode = RelicOfferMode::HigherTier; }},
};

}  // namespace

std::span<const EffectRow> InventoryEffects() { return kRows; }

}  // namespace pebblor
