#pragma once

#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

namespace pebblor {

class Archive;
class PlaceDefinition;
class SaveRecord;
class UnlockDefinition;
class UnlockGroup;

/// Which unlock groups the player holds at each place of the star map, and the flags that go with them. The lists
/// are worked on as rows and stored as ids. A place without a list holds nothing and takes nothing.
class ProgressRecords final : public Object {
 public:
  using Groups = List<Ref<UnlockGroup>>;

  /// Completing groups do not count towards this.
  static constexpr int kMaxGroupsPerPlace = 3;

  void Reset();
  void AfterLoad();
  void RebuildLiveMap();
  void SyncSavedForm();
  void Serialize(Archive& archive);

  bool HasCompletedEntry(Ref<PlaceDefinition> place) const;
  Ref<UnlockGroup> GetCompletedEntry(Ref<PlaceDefinition> place) const;
  bool CanAdd(Ref<PlaceDefinition> place, Ref<UnlockGroup> group) const;
  bool Contains(Ref<PlaceDefinition> place, Ref<UnlockGroup> group) const;
  /// The places on the map that hold the group.
  List<Ref<PlaceDefinition>> KeysHolding(Ref<UnlockGroup> group, bool skipCompleted) const;
  /// The places on the map that are not completed.
  List<Ref<PlaceDefinition>> OpenKeys() const;

  /// These two also note the change in the current command.
  void Add(Ref<PlaceDefinition> place, Ref<UnlockGroup> group);
  bool Remove(Ref<PlaceDefinition> place, Ref<UnlockGroup> group);
  void RemoveEverywhere(Ref<UnlockGroup> group);
  void RemoveCompletingEntries();

  /// Flag A: a milestone has granted the group.
  void MarkA(Ref<UnlockGroup> group);
  bool IsA(Ref<UnlockGroup> group);
  /// Flag B: the unlock manager has acted on that grant.
  void MarkB(Ref<UnlockGroup> group);
  bool IsB(Ref<UnlockGroup> group);
  void MarkDefinition(Ref<UnlockDefinition> definition);
  bool IsDefinitionMarked(Ref<UnlockDefinition> definition);
  void MarkKey(std::string_view key) { keyFlags.Set(key, true); }
  bool IsKeyMarked(std::string_view key) { return keyFlags[key]; }

  OrderedMap<std::string, List<std::string>> savedLists;
  OrderedMap<Ref<PlaceDefinition>, Groups> liveMap;
  /// The unlock rules' own records.
  List<Ref<SaveRecord>> records;
  OrderedMap<std::string, bool> definitionFlags;
  OrderedMap<std::string, bool> groupFlagsA;
  OrderedMap<std::string, bool> groupFlagsB;
  OrderedMap<std::string, bool> keyFlags;
};

}  // namespace pebblor
