#pragma once

#include "runlogic/framework/cached_behaviour.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/nav_direction.h"

namespace pebblor {

class DieDefinition;
class Graphic;
class InspectDieMount;
class InspectGearMount;
class InspectableObject;
class KeywordTooltipStack;
class MilestoneDefinition;
class PlacementAdapter;
class SelectionGroup;
class Sequence;
class SlotRow;
class UiButton;

/// Runs the room of keepsakes. New milestones are revealed one at a time, each when the player has put the last away;
/// then a special object presents any new dice; after that the player may pick up whatever has been opened.
class SceneObjectInspector : public CachedBehaviour {
 public:
  using Rows = List<Ref<MilestoneDefinition>>;

  /// Something that slides in during the intro.
  struct Mover {
    Ref<Transform> object;
    Ref<Transform> restPoint;
    Ref<Transform> target;
  };

  void Init();

  // The screen calls these in this order.
  void SetDisplayedRows(const Rows& rows);
  /// Of each group, only the last one is shown.
  void SetOwnedRows(const Rows& rows);
  void HoldNewObjects();
  void SetRevealQueue(const Rows& rows) { revealQueue = rows; }
  void ShowSpecialDice(const List<Ref<DieDefinition>>& dice);
  void SetButtonHandlers(Callback<void()> click, Callback<void()> back = nullptr);
  void StartIntro();

  /// Runs when the last milestone has been put away, and must lead to `RevealSpecial`.
  void SetRevealDoneHandler(Callback<void()> handler) { onRevealDone = handler; }
  void RestartIntro();
  void RevealNext();
  void RevealSpecial();
  void InspectSpecial() { Inspect(specialObject); }
  void StartBrowsing();
  /// Skips the reveal.
  void PlaceAllAtOnce();

  Ref<Sequence> Inspect(Ref<InspectableObject> object);
  void EndInspect();
  void SetInputEnabled(bool enable);
  bool InputEnabled() const { return inputEnabled; }
  void HideButtons();
  void SetBackdrop(bool show);
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  /// Object i shows displayed row i.
  List<Ref<InspectableObject>> objects;
  /// By group, from 1.
  List<Ref<SlotRow>> slotRows;
  /// The homes of the objects without a group.
  List<Ref<Transform>> freeSpots;
  Ref<PlacementAdapter> placement;
  Ref<InspectableObject> specialObject;
  Ref<Transform> specialStart;
  Ref<Transform> specialTarget;
  Ref<UiButton> continueButton;
  Ref<UiButton> closeButton;
  List<Ref<InspectGearMount>> gearMounts;
  List<Ref<InspectDieMount>> dieMounts;
  Ref<Transform> gearCardHolder;
  Ref<Transform> diceCardHolder;
  Ref<Transform> holderRestPoint;
  Ref<Transform> holderTarget;
  Mover firstMover;
  Mover secondMover;
  Ref<Transform> focusPoint;
  /// Where an object makes room for its cards.
  Ref<Transform> asidePoint;
  Ref<Graphic> backdrop;
  Ref<KeywordTooltipStack> tooltipStack;

 private:
  Ref<InspectableObject> FindObjectForRow(Ref<MilestoneDefinition> row) const;
  void ArrangeByGroup(const Rows& rows);
  /// Gives the slot that is now the object's home.
  Ref<Transform> SettleInRow(Ref<InspectableObject> object, Ref<SlotRow> row);
  void SettleOnFreeSpot(Ref<InspectableObject> object, Callback<void()> afterReturn);
  void RestMovers();
  void HideCardHolders();
  void AppendCards(Ref<Sequence> sequence, Ref<Transform> holder, Callback<void()> pop);
  void PopGearPanels();
  void PopDiePanels();
  void ShowCloseButton();
  void Navigate(NavDirection direction);
  void MoveFocus(Ref<SelectionGroup> from, Ref<SelectionGroup> to, bool toLast);

  void OnObjectSelected(Ref<InspectableObject> object);
  void OnObjectReturned();
  void OnLooseGroupNavigateOut(Ref<SelectionGroup>, NavDirection direction);
  void OnRowGroupNavigateOut(Ref<SelectionGroup>, NavDirection direction);

  Rows displayedRows;
  Rows newRows;
  Rows revealQueue;
  int nextFreeSpot = 0;
  int revealCounter = 0;
  Ref<InspectableObject> current;
  bool inputEnabled = false;
  bool browsing = false;
  bool specialHasDice = false;
  Callback<void()> onRevealDone;
  Callback<void()> onBack;
  Ref<SelectionGroup> looseGroup;
  Ref<SelectionGroup> rowGroup;
  Ref<SelectionGroup> currentGroup;
  Ref<Sequence> backdropTween;
};

}  // namespace pebblor
