#pragma once

#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/progress/unlock_keys.h"

namespace pebblor {

/// Something that a place can hold between runs, and that encounters and stories there may require.
class UnlockGroup : public Object {
 public:
  std::string id;
  std::string key;
  std::string title;
  /// Optional: what the mark is, for a mark that brings no fights of its own and so is not told by them.
  std::string description;
  bool isEnabled = true;
  bool completes = false;  ///< A dweller: it occupies its place, and does not count as one of its three markers.
};

/// A page of the compendium that gathers unlock groups.
class UnlockDefinition : public Object {
 public:
  std::string id;
  std::string key;
  std::string title;
  std::string description;
  List<Ref<UnlockGroup>> primaryGroups;
  List<Ref<UnlockGroup>> secondaryGroups;
};

/// The unlock groups and their pages.
class UnlockTable {
 public:
  /// The groups that decide what happens at a place, the most telling first.
  static constexpr std::string_view kPreferredGroupKeys[] = {
      unlock_key::kPedlar, unlock_key::kGrazer,  unlock_key::kGardener, unlock_key::kStoker, unlock_key::kCreeper,
      unlock_key::kDigger, unlock_key::kCrystal, unlock_key::kBramble,  unlock_key::kCinder, unlock_key::kLantern};

  static void LoadGroups();
  static void LoadUnlocks();
  static Ref<UnlockGroup> Get(std::string_view key);
  static Ref<UnlockDefinition> GetDefinition(std::string_view key);
  /// Null when none of the rows has a preferred key.
  static Ref<UnlockGroup> FindPreferred(const List<Ref<UnlockGroup>>& rows);

  static RowMap<UnlockGroup> groups;
  static RowMap<UnlockDefinition> definitions;
};

}  // namespace pebblor
