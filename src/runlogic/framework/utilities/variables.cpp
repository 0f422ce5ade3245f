// GameUtils' conditions and the variables that they read.

#include <utility>

#include "engine/core/text.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/framework/utilities/variable_names.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/content_unlocks.h"

namespace pebblor {
namespace {

using namespace variable_names;

// A variable's value is handed on as text, so a yes or no becomes one of GameUtils' two shared
// words.
std::string TruthText(bool value) { return std::string(value ? GameUtils::kTrue : GameUtils::kFalse); }

Ref<SaveData> CurrentSave() { return GameManager::Instance()->currentSave; }

std::string DiceOfClass(DieClass dieClass) { return ToText(DiceInventory::Instance()->CountOfClass(dieClass)); }

std::string HasVeteranOf(AssetKind finale) {
  return TruthText(!DiceInventory::Instance()->DiceOfLastWinAtPlaceKind(finale).IsEmpty());
}

std::string SealedDiceInParty() { return ToText(DiceInventory::Instance()->PartyWithSealedFaces().Count()); }

// The origin of the encounter decides this, not the kind of place. With no current record the
// answer is the false text, and the origin is not read.
std::string IsOrdinaryFight() {
  const auto record = EncounterController::Instance()->currentRecord;
  return TruthText(record && record->origin == CommandType::FightNode);
}

// Names are matched whole, and only the reader of the name asked for runs, so a value is taken
// fresh at each question. The readers are plain function pointers, which a lambda fits only while
// it captures nothing. Turn 0 counts as even.
constexpr std::pair<std::string_view, std::string (*)()> kPlainVariables[] = {
    {kLevel, [] { return ToText(RunManager::Instance()->level); }},
    {kCoins, [] { return ToText(RunManager::Instance()->coins); }},
    {kUpgradePoints, [] { return ToText(RunManager::Instance()->upgradePoints); }},
    {kEvenTurn, [] { return TruthText(EncounterController::Instance()->turn % 2 == 0); }},
    {kOrdinaryFight, IsOrdinaryFight},
    {kDiceOfClass1, [] { return DiceOfClass(DieClass::Flint); }},
    {kDiceOfClass2, [] { return DiceOfClass(DieClass::Slate); }},
    {kDiceOfClass3, [] { return DiceOfClass(DieClass::Quartz); }},
    {kDiceOfClass4, [] { return DiceOfClass(DieClass::Amber); }},
    {kDiceOfClass5, [] { return DiceOfClass(DieClass::Geode); }},
    {kPartySize, [] { return ToText(DiceInventory::Instance()->party.Count()); }},
    {kDiceWithGear, [] { return ToText(DiceInventory::Instance()->CountDiceWithPlainGear()); }},
    {kDiceWithGearSlot, [] { return ToText(DiceInventory::Instance()->CountFlaggedDiceWithoutSpecialGear()); }},
    {kSealedDice, SealedDiceInParty},
    {kHasBattleVeteran, [] { return HasVeteranOf(AssetKind::Battle); }},
    {kHasSceneAVeteran, [] { return HasVeteranOf(AssetKind::SceneA); }},
    {kHasSceneBVeteran, [] { return HasVeteranOf(AssetKind::SceneB); }},
    {kConsumableCount, [] { return ToText(ConsumableInventory::Instance()->Count()); }},
    {kConsumableRoom, [] { return TruthText(!ConsumableInventory::Instance()->IsFull()); }},
    {kConsumableSpace, [] { return ToText(ConsumableInventory::Instance()->FreeSlots()); }},
    {kRelicCount, [] { return ToText(RelicInventory::Instance()->held.Count()); }},
    {kWinsAtDifficulty, [] { return ToText(CurrentSave()->GetWinsAtLevel()); }},
    {kMetaPoints, [] { return ToText(CurrentSave()->metaPoints); }},
    {kMilestoneLevel, [] { return ToText(CurrentSave()->contentUnlocks->HighestLevel()); }},
};

/// What follows the prefix and its separator.
std::string After(std::string_view prefix, const std::string& name) {
  // The cut goes by length from the start of the name, so the prefix has to stand there, and the
  // separator may be any character. "hasDie_Pip" is cut at 6 + 1 = 7 and gives "Pip". A bare
  // "hasDie" is cut at its own size, 6, and gives an empty text, where substr(7) would throw.
  return name.substr(std::min(prefix.size() + 1, name.size()));
}

}  // namespace

ConditionEvaluator GameUtils::MakeConditionEvaluator(ConditionEvaluator::Lookup lookup) {
  return ConditionEvaluator(lookup);
}

ConditionEvaluator GameUtils::MakeConditionEvaluatorFromTable(const OrderedMap<std::string, std::string>& values) {
  return ConditionEvaluator(values);
}

// ResolveVariable is static, so its bare address can serve as the lookup, and the condition is
// answered from the live run and save.
bool GameUtils::EvaluateCondition(const Json& condition) { return MakeConditionEvaluator(&ResolveVariable)(condition); }

// The order is prefixed names, then the plain table, then the save's profile. An empty text from
// the first step means that no prefix fitted, so a prefixed answer that came out empty would be
// looked up further down instead.
std::string GameUtils::ResolveVariable(const std::string& name) {
  if (std::string value = ResolvePrefixedVariable(name); !value.empty()) return value;
  for (const auto& [variable, read] : kPlainVariables) {
    if (variable == name) return read();
  }
  // A misspelt name also ends here, since nothing above reports an unknown one. Without a save the
  // answer is the marker for a missing variable.
  return CurrentSave() ? CurrentSave()->GetProfileValue(name) : std::string(kMissingVariable);
}

// The tests look for the prefix anywhere in the name, and the first that fits wins. They run
// before the plain table, so a new plain variable must not contain one of these texts:
// "diceWithGear" reaches the table because it does not contain "hasGear".
std::string GameUtils::ResolvePrefixedVariable(const std::string& name) {
  if (Contains(name, kPlaceKindPrefix)) return EnumName(RunManager::Instance()->GetCurrentPlaceKind());
  if (Contains(name, kOwnedDiePrefix)) {
    const auto die = DieCatalogue::GetByName(After(kOwnedDiePrefix, name));
    // A name that the catalogue does not know gives the false text, just as a die that is not
    // owned does.
    return TruthText(die && DiceInventory::Instance()->OwnsDefinition(die));
  }
  if (Contains(name, kHeldGearPrefix)) {
    const auto gear = GearTable::Get(After(kHeldGearPrefix, name));
    // An unknown gear key likewise counts as gear that nobody wears.
    return TruthText(gear && DiceInventory::Instance()->OwnsGearRow(gear));
  }
  return {};
}

}  // namespace pebblor
