/*
 * Keeps the ids of the rules added to it, each once; Add passes over a rule whose flag is set.
 */
#include "runlogic/save/sections/discovered_entries.h"

#include "runlogic/data/events/character_offer_table.h"
#include "runlogic/save/archive.h"

namespace pebblor {

void DiscoveredEntries::Add(Ref<CharacterOfferRule> rule) {
  if (!rule->flag) ids.AddUnique(rule->id);
}

bool DiscoveredEntries::Contains(Ref<CharacterOfferRule> rule) const { return ids.Contains(rule->id); }

void DiscoveredEntries::Serialize(Archive& archive) { archive.Field("Ids", ids); }

}  // namespace pebblor
