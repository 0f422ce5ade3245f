/*
 * Decides which keywords, class and upgrade number the die panels show, with one set of rules for
 * both pages, so that their markers and keywords agree.
 */
#include "runlogic/ui/screens/die_info/die_keywords.h"

#include "engine/core/enum_names.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/run/inventories/dice_inventory.h"

namespace pebblor {

std::string die_keywords::OfClass(DieClass dieClass) { return std::string(kClassPrefix) + EnumName(dieClass); }

List<std::string> die_keywords::OfDie(Ref<Die> die) {
  List<std::string> keys;
  if (WouldPairGeodes(die)) keys.Add(std::string(kGeodePair));
  // The class that the badge shows; a die of none has words for that too.
  keys.Add(OfClass(ShownClassOf(die)));
  return keys;
}

bool IsGeode(Ref<DieDefinition> definition) { return definition->dieClass == DieClass::Geode; }

bool WouldPairGeodes(Ref<Die> die) {
  const auto dice = DiceInventory::Instance();
  // A die already in the party is ruled out, so it does not count as its own partner.
  return die->kind == DieClass::Geode && dice->HasClass5() && !dice->Contains(die);
}

// A die of kind None whose definition says Geode shows as Geode, yet WouldPairGeodes, which reads
// the kind, is false for it.
DieClass ShownClassOf(Ref<Die> die) { return die->kind == DieClass::None ? die->definition->dieClass : die->kind; }

bool ShowsInheritedClass(Ref<Die> die) { return ShownClassOf(die) != die->kind; }

int ShownUpgradeNumber(Ref<DieDefinition> definition, Ref<DieUpgradeDefinition> row) {
  return IsGeode(definition) ? kGeodeUpgradeNumber : row->number;
}

}  // namespace pebblor
