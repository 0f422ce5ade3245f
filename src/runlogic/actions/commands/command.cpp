/*
 * Builds, saves and fills the records of the run's steps. `Create` maps a step's type to the class
 * that records it, and `CreateForLoad` makes the same choice from stored data, so that the object
 * has the right fields for `Serialize`. The log methods append to the command's own `outcome`,
 * which the constructor makes, so they need no earlier call.
 */
#include "runlogic/actions/commands/command.h"

#include "engine/core/enum_names.h"
#include "runlogic/actions/commands/command_kinds.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/save/archive.h"

namespace pebblor {
namespace {

// `CreateForLoad` and `Serialize` have to agree on this key.
constexpr std::string_view kTypeKey = "Type";

}  // namespace

void CommandProgress::Serialize(Archive& archive) { archive.Field("First", first).Field("Second", second); }

// In the initialisers `type` is the parameter, not the member, so `typeName` does not depend on
// the order of the fields.
Command::Command(CommandType type, int value, std::string target, bool flag)
    : value(value),
      target(std::move(target)),
      typeName(EnumName(type)),
      flag(flag),
      type(type),
      outcome(New<CommandOutcome>()) {
  outcome->TakeFlagSnapshot();
}

// The last constructor argument is the command's `flag`. Types that share a class can differ in
// it: `DiceOffer` gives a `DiceOfferCommand` without the flag, `DieReward` one with it.
Ref<Command> Command::Create(CommandType type, int value, const std::string& target) {
  using enum CommandType;
  switch (type) {
    case DiceOffer:
    case EncounterNode: return New<DiceOfferCommand>(type, value, target, false);
    case CharacterStop:
    case DieReward: return New<DiceOfferCommand>(type, value, target, true);
    case CharacterVisit: return New<DialogueCommand>(type, value, target, false);
    case FightNode: return New<EncounterCommand>(type, value, target, false);
    case RepairNode: return New<PlainNodeCommand>(type, value, target, false);
    case SupplyNode: return New<SupplyOfferCommand>(type, value, target, false);
    case PlaceEncounterNode: return New<PlaceBattleCommand>(type, value, target, false);
    case BattleNode: return New<SetupBattleCommand>(type, value, target, false);
    case EventNode: return New<RunEventCommand>(type, value, target, false);
    case StoryNode: return New<StoryEventCommand>(type, value, target, false);
    case Kind36: return New<IdListCommand>(type, value, target, false);
    case StartTrackedEncounter:
    case BonusOffer: return New<Command>(type, value, target, true);
    default: return nullptr;
  }
}

Ref<Command> Command::CreateForLoad(const Json& stored) {
  // Read as a number, which makes the numbers of the enum part of the saved format.
  const auto type = static_cast<CommandType>(stored[kTypeKey].AsInt());
  const Ref<Command> ofKind = Create(type, 0, "");
  // A type for which `Create` returns null still gets a plain command, so a stored record is not
  // dropped for want of a kind.
  return ofKind ? ofKind : New<Command>(type, 0, "", false);
}

void Command::Serialize(Archive& archive) {
  archive.Field("Value", value)
      .Field("Target", target)
      .Field("TypeName", typeName)
      .Field("Flag", flag)
      .Field(kTypeKey, type)
      .Field("Progress", progress)
      .Field("Outcome", *outcome);
}

void Command::RefreshSummary() {
  outcome->turnsTaken = 0;
  outcome->turnsTakenAlt = 0;
}

void Command::LogDieEvent(const std::string& dieId, OutcomeEventCode code) {
  outcome->dieEvents.Add({OutcomeEvent(code), dieId});
}

void Command::LogItemEvent(const std::string& itemId, const std::string& dieId, OutcomeEventCode code) {
  outcome->itemEvents.Add({OutcomeEvent(code), itemId, dieId});
}

void Command::LogProgressEvent(const std::string& rowId, OutcomeEventCode code) {
  outcome->progressEvents.Add({OutcomeEvent(code), rowId});
}

void Command::LogRelicEvent(const std::string& relicId, OutcomeEventCode code) {
  outcome->relicEvents.Add({OutcomeEvent(code), relicId});
}

// A gain goes into the plain list and the event list, and the two have to be kept in step.
// `LogConsumableUsed` does the same, with a use logged as `Lost`.
void Command::LogConsumableGained(const std::string& id) {
  outcome->consumablesGained.Add(id);
  outcome->consumableEvents.Add({OutcomeEvent(OutcomeEventCode::Gained), id});
}

void Command::LogConsumableUsed(const std::string& id) {
  outcome->consumablesUsed.Add(id);
  outcome->consumableEvents.Add({OutcomeEvent(OutcomeEventCode::Lost), id});
}

}  // namespace pebblor
