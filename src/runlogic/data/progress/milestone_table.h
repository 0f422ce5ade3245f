#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

class GearDefinition;
class PerkDefinition;
class PlaceDefinition;
class SaveData;
class UnlockDefinition;

/// What a milestone is about. Rows of the kinds None and Draft are not loaded.
enum class MilestoneKind { None, Content, Feature, Highlight, Draft, Story, Extra };

/// Names the icon of what a milestone gives or asks for.
enum class MilestoneCategory {
  None = 0,
  Win,
  Gear,
  Perk,
  Place,
  Dweller,
  Bonus = 6,  ///< Such rows do not count towards the profile's level.
  Relic,
  Consumable,
  Character,
  Story,
  Twist,
  Shop,
  Event,
  Coins,
  Upgrade,
  Codex,
  Companion,
  MetPedlar,
  MetGardener,
  MetStoker,
  MetDigger,
  MetWanderer,
  Ending,
  Dice = 24,
  Flint,
  Slate,
  Quartz,
  Amber,
};

/// Something that the profile gains on reaching a level.
class MilestoneDefinition : public Object {
 public:
  /// The requirement of a row that comes with its level but has no say in reaching it.
  static constexpr std::string_view kExcludedKey = "Companion";
  static constexpr std::string_view kWinKey = "Win";
  /// The requirements that are met by a profile string of that name being true.
  static constexpr std::string_view kProfileKeys[] = {"MetPedlar", "MetGardener", "MetStoker", "MetDigger",
                                                      "MetWanderer"};

  bool IsLevelCandidate() const { return requirementKey != kExcludedKey; }
  bool NeedsWin() const { return requirementKey == kWinKey; }
  bool IsRequirementMet() const;
  /// Applying it again changes nothing.
  void ApplyToProfile(Ref<SaveData> save) const;

  int order = 0;
  std::string id;
  MilestoneKind kind = MilestoneKind::None;
  int level = 0;
  int value = 0;
  std::string title;
  std::string firstText;
  std::string secondText;
  std::string thirdText;
  bool flag = false;
  std::string requirementKey;
  Json profileValues;
  List<Ref<GearDefinition>> unlockedGear;
  List<Ref<PerkDefinition>> unlockedPerks;
  List<Ref<PlaceDefinition>> unlockedPlaces;
  List<Ref<UnlockDefinition>> unlockedEntries;
  bool marked = false;
  int tierCeiling = 0;  ///< The highest tier of dice that it unlocks.
  MilestoneCategory category = MilestoneCategory::None;
  MilestoneCategory secondCategory = MilestoneCategory::None;  ///< The requirement's icon.
  int group = 0;                                               ///< Its page on the milestone screens.
  bool shown = false;
};

/// The milestones of a profile.
class MilestoneTable {
 public:
  static void Load();
  /// By rising order.
  static List<Ref<MilestoneDefinition>> ListShown();
  static List<Ref<MilestoneDefinition>> ListShownInGroup(int group);

  static RowMap<MilestoneDefinition> milestones;
  /// Those that a save keeps track of.
  static RowMap<MilestoneDefinition> listed;
};

}  // namespace pebblor
