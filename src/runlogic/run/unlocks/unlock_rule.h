#pragma once

#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class PlaceDefinition;
class ProgressionConfig;
class SaveRecord;
class UnlockGroup;

/// The names are written to the save.
enum class UnlockRuleState { Idle = 0, Working = 1, Paused = 2, Dormant = 3 };

/// Something that lives on the world map and outlasts the run. A rule is itself a marker at a place; with every step
/// of the player it may count, change the other markers there, move on, or end. Three kinds have no place, and spawn
/// the others.
class UnlockRule : public CachedBehaviour {
 public:
  /// The entries of a rule's save record. The unlock manager reads the first two.
  static constexpr std::string_view kRowEntry = "row";
  static constexpr std::string_view kPlaceEntry = "place";
  static constexpr std::string_view kStateEntry = "state";
  static constexpr std::string_view kCounterEntry = "counter";
  static constexpr std::string_view kVisitsEntry = "visits";
  static constexpr std::string_view kRunCountEntry = "runCount";

  virtual void Init(Ref<UnlockGroup> ownRow, Ref<PlaceDefinition> startPlace);
  /// The player is about to choose the next node.
  virtual void OnStep() {}
  /// A run starts, or moves on to its second map.
  virtual void OnRunStart() {}
  /// A run has reached its destination.
  virtual void OnDestination() {}
  /// Moves to a random linked place that no rule occupies, if there is one.
  virtual void Relocate();
  virtual Ref<SaveRecord> ToSaveRecord() const;
  virtual void FromSaveRecord(Ref<SaveRecord> /*record*/) {}

  Ref<ProgressionConfig> GetConfig();
  /// These three work on the rule's own place, and do nothing for a key that names no marker.
  bool HasMarker(std::string_view key) const;
  void AddMarker(std::string_view key);
  bool RemoveMarker(std::string_view key);
  /// Nothing when the place is occupied.
  void MoveToPlace(Ref<PlaceDefinition> target);
  /// Takes the rule off its place and destroys it.
  void Complete();

  Ref<UnlockGroup> row;
  Ref<PlaceDefinition> place;
  std::string placeName;
  UnlockRuleState state = UnlockRuleState::Idle;

 protected:
  bool IsIdle() const { return state == UnlockRuleState::Idle; }
  List<Ref<PlaceDefinition>> FreeLinkedPlaces() const;
  /// Stays where it is when there are none.
  void MoveToOneOf(const List<Ref<PlaceDefinition>>& places);

 private:
  Ref<ProgressionConfig> config;
};

/// A rule that counts steps, and saves its state and its count.
class CountingRule : public UnlockRule {
 public:
  Ref<SaveRecord> ToSaveRecord() const override;
  void FromSaveRecord(Ref<SaveRecord> record) override;

  int counter = 0;

 protected:
  /// What the saved record names as the rule's row.
  virtual std::string SavedKey() const;
  /// Counts this step; an idle rule starts working with it.
  void Work();
  /// Removes the marker if it is there and has been worked on for `steps`.
  bool ClearWhenDue(std::string_view marker, int steps);
  /// After `steps`, leaves the marker and goes idle.
  void LeaveWhenDue(std::string_view marker, int steps);
  /// Removes the marker and goes idle.
  void FinishClearing(std::string_view marker);
  /// Leaves the count as it is unless the entry holds a number.
  static void ReadCount(Ref<SaveRecord> record, std::string_view entry, int& count);
};

}  // namespace pebblor
