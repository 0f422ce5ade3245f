/*
 * Keeps coroutines in one array per segment, with maps that lead from a handle's key to its slot,
 * its tag and its waiters. Stopping empties an entry but leaves it in place, so the indexes of the
 * others stay valid until Compact closes the gaps and corrects the slot map. A waiter's held flag
 * is cleared only once it stands in no waiter list any more.
 */
#include "runlogic/framework/coroutines/coroutine_table.h"

#include <utility>

namespace pebblor {
namespace {

/// In the order of CoroutineSegment.
constexpr std::array<size_t, CoroutineTable::kSegmentCount> kInitialSlots{256, 64, 8, 64};
// Multiplied by `expansions`, so each growth asks for more than the last: a first growth at 256
// slots reserves 320, and if the same segment fills again, the next reserves 448.
constexpr size_t kGrowthChunk = 64;

}  // namespace

CoroutineTable::CoroutineTable() { ReserveInitialSlots(); }

void CoroutineTable::ReserveInitialSlots() {
  for (int i = 0; i < kSegmentCount; ++i) segments[i].entries.reserve(kInitialSlots[i]);
}

std::optional<CoroutineSlot> CoroutineTable::SlotOf(CoroutineHandle handle) const {
  const auto found = slotByKey.find(handle.key);
  return found != slotByKey.end() ? std::optional(found->second) : std::nullopt;
}

CoroutineSlot CoroutineTable::Add(FloatCoroutine coroutine, CoroutineSegment segment, CoroutineHandle handle,
                                  std::string_view tag) {
  std::vector<Entry>& entries = (*this)[segment].entries;
  if (entries.size() == entries.capacity()) entries.reserve(entries.size() + kGrowthChunk * expansions++);
  // The count before the push is the index that the new entry gets.
  const CoroutineSlot slot{segment, (*this)[segment].Count()};
  entries.push_back({.coroutine = coroutine, .handle = handle});
  slotByKey.insert_or_assign(handle.key, slot);
  if (!tag.empty()) {
    tagByKey.emplace(handle.key, tag);
    handlesByTag[std::string(tag)].Add(handle);
  }
  return slot;
}

bool CoroutineTable::Stop(CoroutineHandle handle) {
  const auto slot = SlotOf(handle);
  if (!slot) return false;
  ReleaseWaiters(handle);
  RemoveTag(handle);
  // Taken out first, so that whatever the frame's destructors do finds the table in order.
  const FloatCoroutine stopped = std::exchange((*this)[*slot].coroutine, nullptr);
  return static_cast<bool>(stopped);
}

int CoroutineTable::StopTagged(std::string_view tag) {
  int stopped = 0;
  // Tagged gives a copy, which the loop needs: Stop takes each handle out of the stored list and
  // erases that list with its last one.
  for (const CoroutineHandle handle : Tagged(tag)) {
    if (Stop(handle)) ++stopped;
    slotByKey.erase(handle.key);
  }
  return stopped;
}

int CoroutineTable::Clear() {
  int handedOut = 0;
  // Holds the old entries until the function returns, so that their coroutines are let go only
  // after the maps are empty and the segments ready for use.
  std::array<std::vector<Entry>, kSegmentCount> dropped;
  for (int i = 0; i < kSegmentCount; ++i) {
    handedOut += segments[i].Count();
    dropped[i].swap(segments[i].entries);
  }
  ReserveInitialSlots();
  slotByKey.clear();
  tagByKey.clear();
  handlesByTag.clear();
  waitersByKey.clear();
  // Halves the growth step rather than resetting it: after three growths the multiplier goes from
  // 4 to 3.
  expansions = expansions / 2 + 1;
  return handedOut;
}

void CoroutineTable::Swap(CoroutineSlot first, CoroutineSlot second) {
  std::swap((*this)[first], (*this)[second]);
  slotByKey.insert_or_assign((*this)[first].handle.key, first);
  slotByKey.insert_or_assign((*this)[second].handle.key, second);
}

void CoroutineTable::Compact() {
  // Must come first: it recognises an ended coroutine by its empty slot, and compacting the
  // segments erases the key that leads there.
  SweepWaiters();
  for (Segment& segment : segments) CompactSegment(segment);
}

void CoroutineTable::SweepWaiters() {
  std::erase_if(waitersByKey, [](const auto& entry) { return entry.second.IsEmpty(); });
  // Collected before releasing, because ReleaseWaiters removes entries from the map that this loop
  // walks. Keys without a slot, such as those of HoldUnderKey, keep their waiters.
  List<CoroutineHandle> ended;
  for (const auto& [key, waiters] : waitersByKey) {
    const auto slot = SlotOf({key});
    if (slot && !(*this)[*slot].coroutine) ended.Add({key});
  }
  for (const CoroutineHandle handle : ended) ReleaseWaiters(handle);
}

void CoroutineTable::CompactSegment(Segment& segment) {
  int kept = 0;
  for (int i = 0; i < segment.Count(); ++i) {
    const Entry& entry = segment.entries[i];
    if (!entry.coroutine) {
      slotByKey.erase(entry.handle.key);
      continue;
    }
    if (i != kept) {
      // With the slots A, empty, B, the entry B moves from index 2 to 1, and its key has to follow
      // or SlotOf would point at the wrong place.
      slotByKey.at(entry.handle.key).index = kept;
      segment.entries[kept] = entry;
    }
    ++kept;
  }
  segment.passBound -= segment.Count() - kept;
  segment.entries.resize(kept);
}

List<CoroutineHandle> CoroutineTable::Tagged(std::string_view tag) const {
  const auto found = handlesByTag.find(tag);
  return found != handlesByTag.end() ? found->second : List<CoroutineHandle>();
}

void CoroutineTable::RemoveTag(CoroutineHandle handle) {
  // The extracted node keeps the tag's text alive for both lookups below.
  const auto tag = tagByKey.extract(handle.key);
  if (!tag) return;
  List<CoroutineHandle>& handles = handlesByTag.at(tag.mapped());
  handles.Remove(handle);
  if (handles.IsEmpty()) handlesByTag.erase(tag.mapped());
}

void CoroutineTable::RemoveWaiter(CoroutineHandle awaited, CoroutineHandle waiter) {
  List<CoroutineHandle>& waiters = waitersByKey[awaited.key];
  waiters.Remove(waiter);
  if (waiters.IsEmpty()) waitersByKey.erase(awaited.key);
  ReleaseIfFree(waiter);
}

void CoroutineTable::ReleaseWaiters(CoroutineHandle awaited) {
  // Taken out before the waiters are looked at, since ReleaseIfFree would otherwise still count
  // this wait. One that also waits under a key stays held.
  const auto waiters = waitersByKey.extract(awaited.key);
  if (!waiters) return;
  for (const CoroutineHandle waiter : waiters.mapped()) ReleaseIfFree(waiter);
}

void CoroutineTable::ReleaseIfFree(CoroutineHandle waiter) {
  const auto slot = SlotOf(waiter);
  if (slot && !IsWaiting(waiter)) (*this)[*slot].held = false;
}

List<CoroutineHandle> CoroutineTable::WaitersOf(CoroutineHandle awaited) const {
  const auto found = waitersByKey.find(awaited.key);
  return found != waitersByKey.end() ? found->second : List<CoroutineHandle>();
}

List<CoroutineHandle> CoroutineTable::AwaitedBy(CoroutineHandle waiter) const {
  List<CoroutineHandle> awaited;
  for (const auto& [key, waiters] : waitersByKey) {
    if (waiters.Contains(waiter)) awaited.Add({key});
  }
  return awaited;
}

// Walks back from the awaited coroutine through its waiters. If A waits for B and B for C, asking
// whether A depends on C finds B first, then A. It ends only while the waits form no circle, which
// is why the scheduler asks before it adds a waiter.
bool CoroutineTable::DependsOn(CoroutineHandle waiter, CoroutineHandle awaited) const {
  return WaitersOf(awaited).Any([&](CoroutineHandle direct) { return direct == waiter || DependsOn(waiter, direct); });
}

}  // namespace pebblor
