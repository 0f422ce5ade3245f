/*
 * Chains the entries through their own `next` pointers, newest first, and resets each on demand.
 */
#include "engine/core/reset.h"

#include <utility>

namespace pebblor {
namespace {

// Set before any constructor runs, so entries in any source file can link themselves in during
// start-up.
constinit const detail::ResetEntry* newestEntry = nullptr;

}  // namespace

detail::ResetEntry::ResetEntry() : next(std::exchange(newestEntry, this)) {}

void ResetStatics() {
  for (const detail::ResetEntry* entry = newestEntry; entry; entry = entry->next) entry->Reset();
}

}  // namespace pebblor
