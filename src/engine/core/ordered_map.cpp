#include "engine/core/ordered_map.h"

#include <cstdint>

#include "engine/core/error.h"

namespace pebblor::detail {

void ThrowMissingKey(std::string_view key) { throw Error("No entry has the key '" + std::string(key) + "'"); }

void ThrowDuplicateKey(std::string_view key) { throw Error("The key '" + std::string(key) + "' is already in use"); }

void HashIndex::Append(size_t hash) {
  hashes.Add(hash);
  older.Add(-1);
  if (hashes.Count() > buckets.Count()) {
    Rebuild();
  } else {
    Chain(hashes.Count() - 1);
  }
}

void HashIndex::RemoveAt(int position) {
  hashes.RemoveAt(position);
  older.RemoveAt(position);
  Rebuild();
}

void HashIndex::Clear() {
  hashes.Clear();
  older.Clear();
  buckets.Clear();
}

int HashIndex::Bucket(size_t hash) const {
  // Numbers and addresses come unmixed; multiplying by the golden ratio spreads them.
  constexpr uint64_t kSpread = 0x9E3779B97F4A7C15;
  return static_cast<int>(static_cast<uint32_t>((hash * kSpread) >> 32) % static_cast<uint32_t>(buckets.Count()));
}

void HashIndex::Chain(int position) { older[position] = std::exchange(buckets[Bucket(hashes[position])], position); }

void HashIndex::Rebuild() {
  buckets = List<int>::Filled(2 * hashes.Count(), -1);
  for (int position = 0; position < hashes.Count(); ++position) Chain(position);
}

}  // namespace pebblor::detail
