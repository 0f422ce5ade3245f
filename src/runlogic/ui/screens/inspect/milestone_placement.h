#pragma once

#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class InspectableObject;
class MilestoneDefinition;
class SlotRow;
class UiButton;

/// Keeps the objects of milestones that have no home yet on its anchors.
class PlacementAdapter : public CachedBehaviour {
 public:
  using Rows = List<Ref<MilestoneDefinition>>;

  static constexpr int kCapacity = 10;

  Ref<InspectableObject> Find(Ref<MilestoneDefinition> row) const;
  /// Holds these objects, closed, instead of any others. Those beyond the capacity are hidden.
  void Collect(const List<Ref<InspectableObject>>& objects);
  /// Shows each row on the held object of its index, and gives the number shown.
  int ShowRows(const Rows& rows);
  void HideBadges();

  // These let go of the objects that they act on.
  Ref<InspectableObject> PlaceAt(Ref<MilestoneDefinition> row, Ref<Transform> target, Callback<void()> done = nullptr);
  void ReturnAll(const Rows& rows, Ref<SlotRow> receiver);
  /// Stops at the first row that it has no object for.
  void HideRows(const Rows& rows);
  /// The rest close up, still centred on the anchors' row.
  Ref<InspectableObject> TakeFirst();

  /// Sends each row's object to the slots of its group or, without a group, to the next of the free spots.
  void PlaceByGroup(const Rows& rows, const List<Ref<SlotRow>>& slotRows, const List<Ref<Transform>>& freeSpots);

  List<Ref<Transform>> anchors;
  List<Ref<InspectableObject>> held;

 private:
  /// Where the held object of that index stands, on the table, with the held row centred on the anchors' row.
  Vec3 CentredPlace(int index) const;
};

/// Puts new milestones in their places at the press of a button, without the inspector's ceremony.
class MilestonePlacementPanel : public UiPanel {
 public:
  using Rows = PlacementAdapter::Rows;

  void Init();
  void SetDoneHandler(Callback<void()> handler);
  void SetItems(const Rows& rows) { placement->ShowRows(rows); }
  /// Those that `PlaceAll` places.
  void SetMilestones(const Rows& rows) { milestones = rows; }
  /// Arranges those that were reached before, and offers the button that places the rest.
  void ShowMilestones(const Rows& rows);
  void Arrange(const Rows& rows);
  void PlaceAll();

  List<Ref<SlotRow>> slotRows;
  Ref<PlacementAdapter> placement;
  Ref<UiButton> placeButton;
  Ref<UiButton> doneButton;
  List<Ref<Transform>> freeAnchors;

 private:
  Rows milestones;
};

/// The rows of one group, in their order.
List<Ref<MilestoneDefinition>> MilestonesOfGroup(const List<Ref<MilestoneDefinition>>& rows, int group);

}  // namespace pebblor
