#pragma once

#include "engine/ui/pointer_events.h"
#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/movement/movable_object.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class DieDefinition;
class GearDefinition;
class Graphic;
class InspectHeaderPanel;
class InspectInfoPanel;
class InspectTitlePanel;
class KeywordTooltipStack;
class MilestoneDefinition;
class Sequence;

/// A keepsake that stands for one milestone. It can be picked up once its lid has been opened.
class InspectableObject : public MovableObject, public ISelectableItem, public IPointerClickHandler {
 public:
  void ShowRow(Ref<MilestoneDefinition> row);
  void ShowDice(const List<Ref<DieDefinition>>& dice);
  void ClearInfo();
  Ref<MilestoneDefinition> GetDefinition() const;
  void ResetLid();
  /// Only the first call does anything.
  void Open();
  void SetHome(Ref<Transform> slot, Callback<void()> onReturned);
  void SetAfterReturn(Callback<void()> onReturned) { afterReturn = onReturned; }
  /// Without a home it stays where it is, and reports nothing.
  void ReturnHome();
  /// A sequence that moves and turns the object onto a point.
  Ref<Sequence> FlyTo(Ref<Transform> point);
  void Select();
  void HideBadge();

  void SetSelected(bool focused) override;
  void Submit(bool) override { Select(); }
  void OnPointerClick(PointerEvent& event) override;

  /// By group, from 1.
  List<Color> groupColours;
  Ref<InspectInfoPanel> infoPanel;
  Ref<Transform> lid;
  Ref<Graphic> groupRenderer;
  Callback<void(Ref<InspectableObject>)> onSelected;

 private:
  Ref<Transform> homeSlot;
  Callback<void()> afterReturn;
  bool opened = false;
};

/// Holds the card of a die beside the object that presents it.
class InspectDieMount : public MovableObject {
 public:
  void Show(Ref<DieDefinition> die);
  void Pop();

  Ref<InspectTitlePanel> card;
};

/// Holds the card of a gear beside the milestone that unlocks it.
class InspectGearMount : public MovableObject {
 public:
  void Show(Ref<GearDefinition> gear);
  void BindKeywordHandlers(Ref<KeywordTooltipStack> stack);
  void Pop();

  Ref<InspectHeaderPanel> card;
};

/// The places of one group of milestones.
class SlotRow : public UiPanel {
 public:
  /// Puts the oldest object away, if there is one, and gives the next free slot.
  Ref<Transform> TakeFirst();
  /// Makes the object a child of the next free slot, at the local pose that it has.
  void Add(Ref<InspectableObject> object);
  Ref<InspectableObject> Last() const { return held.IsEmpty() ? nullptr : held.Last(); }

  List<Ref<Transform>> slots;

 private:
  List<Ref<InspectableObject>> held;
};

class SlotRowGroup : public CachedBehaviour {
 public:
  List<Ref<SlotRow>> rows;
};

}  // namespace pebblor
