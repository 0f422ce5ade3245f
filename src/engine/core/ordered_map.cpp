#include "engine/core/ordered_map.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/core/error.h"

namespace pebblor::detail {

void ThrowMissingKey(std::string_view key) { throw Error("No entry has the key '" + std::string(key) + "'"); }

void ThrowDuplicateKey(std::string_view key) { throw Error("The key '" + std::string(key) + "' is already in use"); }

void HashIndex::Append(size_t hash) {
  hashes.Add(hash);
  if (2 * hashes.Count() > slots.Count()) {
    // Twice the room that the positions need, so that it lasts while as many again are filed.
    Rebuild(4 * hashes.Count());
  } else {
    Place(hashes.Count() - 1);
  }
}

void HashIndex::Reserve(int count) {
  hashes.Reserve(count);
  if (2 * count > slots.Count()) Rebuild(2 * count);
}

void HashIndex::RemoveAt(int position) {
  hashes.RemoveAt(position);
  Rebuild(4 * hashes.Count());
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

void HashIndex::Rebuild(int fewestSlots) {
  constexpr int kFewestSlots = 8;
  int count = kFewestSlots;
  while (count < fewestSlots) count *= 2;
  slots = List<Slot>::Filled(count);
  for (int position = 0; position < hashes.Count(); ++position) Place(position);
}

List<HashIndex::Pending> HashIndex::InOrderOfHomes(int first) const {
  // A counting sort by the leading bits of the home, which keeps the order of the positions within each share: of two
  // equal keys, the first is filed first. A share is a few slots side by side.
  constexpr int kMostShareBits = 16;
  const int slotBits = std::countr_zero(static_cast<unsigned>(slots.Count()));
  const int shift = slotBits - std::min(slotBits, kMostShareBits);
  List<int> starts = List<int>::Filled((slots.Count() >> shift) + 1, 0);
  for (int position = first; position < hashes.Count(); ++position) ++starts[(Home(hashes[position]) >> shift) + 1];
  for (int share = 1; share < starts.Count(); ++share) starts[share] += starts[share - 1];
  List<Pending> ordered = List<Pending>::Filled(hashes.Count() - first, {});
  for (int position = first; position < hashes.Count(); ++position) {
    const size_t hash = hashes[position];
    const int home = Home(hash);
    ordered[starts[home >> shift]++] = {home, {Tag(hash), position}};
  }
  return ordered;
}

}  // namespace pebblor::detail
