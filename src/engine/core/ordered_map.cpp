#include "engine/core/ordered_map.h"

#include <cstdint>

#include "engine/core/error.h"

namespace pebblor::detail {

void ThrowMissingKey(std::string_view key) { throw Error("No entry has the key '" + std::string(key) + "'"); }

void ThrowDuplicateKey(std::string_view key) { throw Error("The key '" + std::string(key) + "' is already in use"); }

void HashIndex::Append(size_t hash) {
  hashes.Add(hash);
  if (2 * hashes.Count() > slots.Count()) {
    Rebuild();
  } else {
    Place(hashes.Count() - 1);
  }
}

void HashIndex::RemoveAt(int position) {
  hashes.RemoveAt(position);
  Rebuild();
}

void HashIndex::Clear() {
  hashes.Clear();
  slots.Clear();
}

int HashIndex::Home(size_t hash) const {
  // Numbers and addresses come unmixed; multiplying by the golden ratio spreads them.
  constexpr uint64_t kSpread = 0x9E3779B97F4A7C15;
  return static_cast<int>(static_cast<uint32_t>((hash * kSpread) >> 32) & static_cast<uint32_t>(slots.Count() - 1));
}

void HashIndex::Place(int position) {
  const size_t hash = hashes[position];
  int at = Home(hash);
  while (slots[at].position >= 0) at = (at + 1) & (slots.Count() - 1);
  slots[at] = {Tag(hash), position};
}

void HashIndex::Rebuild() {
  constexpr int kFewestSlots = 8;
  int count = kFewestSlots;
  while (count < 4 * hashes.Count()) count *= 2;
  slots = List<Slot>::Filled(count);
  for (int position = 0; position < hashes.Count(); ++position) Place(position);
}

}  // namespace pebblor::detail
