#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/list.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"

namespace pebblor {

/// Where a coroutine sits.
struct CoroutineSlot {
  CoroutineSegment segment;
  int index;
};

/// A scheduler's bookkeeping: the slots of each segment, the tags, and who waits for whom. Slots are handed out in
/// rising order and are not used again before Compact, so starting and stopping cost the same however many there are.
/// A step of a coroutine can change all of this: keep no reference to an entry across one.
class CoroutineTable {
 public:
  static constexpr int kSegmentCount = 4;

  struct Entry {
    /// Empty once it has ended or been stopped.
    FloatCoroutine coroutine;
    CoroutineHandle handle;
    bool paused = false;
    /// It waits for another coroutine or for a key.
    bool held = false;

    bool IsRunnable() const { return coroutine && !paused && !held; }
  };

  struct Segment {
    std::vector<Entry> entries;
    /// How many slots a pass looks at. Those started during a pass lie beyond it.
    int passBound = 0;

    int Count() const { return static_cast<int>(entries.size()); }
  };

  CoroutineTable();

  Segment& operator[](CoroutineSegment segment) { return segments[static_cast<int>(segment)]; }
  Entry& operator[](CoroutineSlot slot) { return (*this)[slot.segment].entries[slot.index]; }
  /// A stopped coroutine keeps its slot, empty, until the next Compact.
  std::optional<CoroutineSlot> SlotOf(CoroutineHandle handle) const;

  CoroutineSlot Add(FloatCoroutine coroutine, CoroutineSegment segment, CoroutineHandle handle, std::string_view tag);
  /// Releases its waiters and drops it. Returns whether it was still there.
  bool Stop(CoroutineHandle handle);
  int StopTagged(std::string_view tag);
  /// Returns how many slots had been handed out.
  int Clear();
  void Swap(CoroutineSlot first, CoroutineSlot second);
  /// Closes the gaps that stopped coroutines have left, keeping the order of the others.
  void Compact();
  List<CoroutineHandle> Tagged(std::string_view tag) const;

  bool IsAwaited(CoroutineHandle handle) const { return waitersByKey.contains(handle.key); }
  void MarkAwaited(CoroutineHandle handle) { waitersByKey.try_emplace(handle.key); }
  void AddWaiter(CoroutineHandle awaited, CoroutineHandle waiter) { waitersByKey[awaited.key].AddUnique(waiter); }
  void RemoveWaiter(CoroutineHandle awaited, CoroutineHandle waiter);
  /// Lets each waiter go on that waits for nothing else.
  void ReleaseWaiters(CoroutineHandle awaited);
  List<CoroutineHandle> WaitersOf(CoroutineHandle awaited) const;
  List<CoroutineHandle> AwaitedBy(CoroutineHandle waiter) const;
  bool IsWaiting(CoroutineHandle handle) const { return !AwaitedBy(handle).IsEmpty(); }
  /// Whether it waits for the other, directly or through further coroutines.
  bool DependsOn(CoroutineHandle waiter, CoroutineHandle awaited) const;

 private:
  void ReserveInitialSlots();
  void RemoveTag(CoroutineHandle handle);
  void ReleaseIfFree(CoroutineHandle waiter);
  void SweepWaiters();
  void CompactSegment(Segment& segment);

  std::array<Segment, kSegmentCount> segments;
  /// The multiplier of the next growth, shared by the segments.
  int expansions = 1;
  std::unordered_map<int32_t, CoroutineSlot> slotByKey;
  std::unordered_map<int32_t, std::string> tagByKey;
  std::map<std::string, List<CoroutineHandle>, std::less<>> handlesByTag;
  std::map<int32_t, List<CoroutineHandle>> waitersByKey;
};

}  // namespace pebblor
