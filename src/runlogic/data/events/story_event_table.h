#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "runlogic/actions/effect_code.h"
#include "runlogic/data/format/row_map.h"

namespace pebblor {

class DieDefinition;
class EncounterDefinition;
class Gear;
class GearDefinition;
class RelicDefinition;
class RunEventOutcome;
class UnlockGroup;

/// One choice of a story scene.
class StoryEvent : public Object {
 public:
  bool HasCondition() const { return !condition.IsNull(); }
  bool IsConditionMet() const;
  bool HasConditionText() const { return HasCondition() && !conditionText.empty(); }
  bool HasRequirement() const { return !requirement.IsNull(); }
  /// Whether the run can pay the cost or, without one, meets the requirement.
  bool IsAvailable() const;
  bool HasEntry(EffectCode code) const;
  Ref<RunEventOutcome> GetOutcome(EffectCode code) const;

  /// Settles what the outcomes offer, so that the player gets exactly what is shown.
  void Prepare();
  /// Applies the actions, then executes the outcomes.
  void RunActions();
  void RunActionsOnly() const;

  std::string id;
  std::string title;
  bool leadsToEncounter = false;
  std::string note;
  std::string description;
  std::string conditionText;
  int value = 0;
  std::string extraText;
  std::string choiceSpeech;  ///< Spoken before the choice takes effect.
  bool narrow = false;
  std::string resultKey;  ///< Names one of the pool's texts. A gamble overwrites it.
  Json condition;         ///< Decides whether the choice is listed. It does not see the run's variables.
  Json requirement;       ///< Decides whether the choice can be taken.
  Json actions;
  List<Ref<RunEventOutcome>> outcomes;
  Ref<EncounterDefinition> encounter;
  bool repeatable = false;
  bool locked = false;

  // Written by Prepare.
  Ref<GearDefinition> offeredGear;
  Ref<Gear> targetGear;
  Ref<RelicDefinition> offeredRelic;
  Ref<DieDefinition> offeredDie;
  int cost = 0;
  int rolledValue = 0;

 private:
  void PrepareItems();
};

/// What a story scene says after a choice.
class StoryEventText : public Object {
 public:
  std::string id;
  std::string key;
  std::string text;
};

/// A story scene: a text, a picture and its choices.
class StoryEventPool : public Object {
 public:
  Ref<StoryEventText> FindEntry(std::string_view key) const;
  /// True when it is tied to no group, or to one of this key.
  bool MatchesAny(Ref<UnlockGroup> group) const;
  bool InLevelRange(int level) const { return minLevel <= level && level <= maxLevel; }
  int LevelSpan() const { return maxLevel - minLevel + 1; }
  bool HasCondition() const { return !condition.IsNull(); }
  bool IsConditionMet() const;

  std::string id;
  bool excluded = false;  ///< Never drawn; a script or a tip may still name it.
  std::string pictureKey;
  std::string title;
  std::string text;
  int minLevel = 0;
  int maxLevel = 0;
  List<Ref<UnlockGroup>> unlockGroups;
  List<Ref<StoryEvent>> events;
  List<Ref<StoryEventText>> texts;
  Json condition;
  bool extraFlag = false;
};

/// The story scenes, their choices and their endings.
class StoryEventTable {
 public:
  static void LoadEvents();
  static void LoadTexts();
  static void LoadPools();

  static RowMap<StoryEvent> events;
  static RowMap<StoryEventText> texts;
  static RowMap<StoryEventPool> pools;
};

}  // namespace pebblor
