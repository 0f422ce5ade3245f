#pragma once

#include <string>
#include <string_view>

#include "engine/core/coroutine.h"
#include "engine/core/list.h"
#include "runlogic/data/dice/die_class.h"

namespace pebblor {

class Die;
class DieDefinition;
class DieUpgradeDefinition;

/// The keywords that the die panels explain without any text naming them.
namespace die_keywords {

/// Followed by the name of a class.
inline constexpr std::string_view kClassPrefix = "Class";
/// A Geode that would make a pair with one of the party.
inline constexpr std::string_view kGeodePair = "GeodePair";
/// The one upgrade of a Geode.
inline constexpr std::string_view kGeodeUpgrade = "GeodeUpgrade";
inline constexpr std::string_view kBlocked = "BlockedFace";
inline constexpr std::string_view kForced = "ForcedFace";
inline constexpr std::string_view kSealed = "SealedFace";
/// An upgrade that leaves the die's trait as it was.
inline constexpr std::string_view kSameTrait = "SameTrait";
inline constexpr std::string_view kNoGearSlot = "NoGearSlot";
inline constexpr std::string_view kRareGear = "RareGear";
inline constexpr std::string_view kUniqueGear = "UniqueGear";
inline constexpr std::string_view kBoundGear = "BoundGear";

std::string OfClass(DieClass dieClass);
/// The keyword of the die's class, after `kGeodePair` if that applies.
List<std::string> OfDie(Ref<Die> die);

}  // namespace die_keywords

/// The number whose picture stands for a Geode's upgrade.
inline constexpr int kGeodeUpgradeNumber = -1;

bool IsGeode(Ref<DieDefinition> definition);
/// Whether the die is a Geode from outside a party that holds one.
bool WouldPairGeodes(Ref<Die> die);
/// The die's own class or, when it has lost that, its definition's.
DieClass ShownClassOf(Ref<Die> die);
/// Whether `ShownClassOf` falls back on the definition.
bool ShowsInheritedClass(Ref<Die> die);
/// The number that an upgrade row is shown with.
int ShownUpgradeNumber(Ref<DieDefinition> definition, Ref<DieUpgradeDefinition> row);

}  // namespace pebblor
