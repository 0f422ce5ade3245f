#pragma once

#include "engine/ui/pointer_events.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Component;
class FeedbackPlayer;
class GameObject;
class Image;
class KeywordLabel;
class StatusEffect;
class StatusEffectDefinition;
class TextLabel;
class Transform;

class StatusSlot;

using StatusSlotHandler = Callback<void(Ref<StatusSlot>, int count)>;

/// The icon of one status, framed by its kind, with its number of stacks.
class StatusSlot final : public UiPanel, public ISelectableItem, public IPointerClickHandler {
 public:
  void Setup(Ref<StatusEffect> shown, int stacks);
  void Clear();
  void SetSelected(bool selected) override;
  void SetNormal();
  void SetNormalVisible(bool visible);
  void HideFrames();
  /// Makes a new status spring into view.
  void PlayPop();
  void ResetScale();
  Ref<StatusEffect> Status() const { return status; }
  void SetHandler(StatusSlotHandler newHandler) { handler = newHandler; }
  void InvokeHandler() { handler(this, count); }
  /// The pad's press, which a lesson does not hold back.
  void Submit(bool pressed) override;
  /// A press that a lesson lets through only for the slot it points at.
  void OnSubmit();
  void OnPointerClick(PointerEvent& event) override;

  /// For a boon, a bane and a rule.
  List<Ref<Component>> frames;
  Ref<Image> icon;
  Ref<GameObject> badge;
  Ref<TextLabel> countLabel;
  Ref<GameObject> selectedLook;
  Ref<GameObject> normalLook;
  Ref<Transform> popTarget;
  /// Brings the pop target back to its size.
  Ref<FeedbackPlayer> effect;

 private:
  void ShowBadge();
  void ShowPoppedBadge();
  FloatCoroutine PopRoutine();

  Ref<StatusEffect> status;
  int count = 0;
  StatusSlotHandler handler;
};

/// One place of a grid, which holds its slot.
class StatusGridEntry final : public UiPanel {
 public:
  Ref<StatusSlot> Slot() const { return slot; }

  Ref<StatusSlot> slot;
};

/// A grid of statuses. Those that it has no place for are left out.
class StatusGrid final : public UiPanel {
 public:
  /// Returns the slots in use.
  SelectionGroup::Items Show(const List<Ref<StatusEffect>>& statuses, const List<Ref<StatusEffectDefinition>>& added);
  void HideAll();
  void SetAllNormal();
  void SetHandler(StatusSlotHandler handler);
  void SetNormalVisible(bool visible);

  List<Ref<StatusGridEntry>> entries;
};

/// The run's statuses, in the smallest grid that holds them, with the text of the chosen one.
///
/// It does not follow the run's statuses itself: the board's status panel adapter does, and refreshes it, so a change
/// rebuilds the grid once.
class StatusEffectListPanel final : public UiPanel {
 public:
  void Init();
  void SetSelectionHandler(NavigateOutHandler handler);
  /// The statuses of the `added` rows pop in.
  void Refresh(const List<Ref<StatusEffectDefinition>>& added = {});
  void Reset();
  void ShowDetail(Ref<StatusEffect> status);
  /// The notes on the symbols of the shown status's words ("drops an ● on its cell"), as the pointer on them brings.
  void ExplainDetail(bool shown);
  /// Put away, it takes the notes on its words along.
  void SetActiveIfChanged(bool shown) override;

  Ref<GameObject> detailObject;
  Ref<KeywordLabel> detailLabel;
  /// With two, three and four columns.
  List<Ref<StatusGrid>> grids;
  Ref<GameObject> selectionMarker;
  Ref<SelectionGroup> selection;

 private:
  void OnItemSelected(Ref<StatusSlot> slot, int);
  void SetDetailVisible(Ref<SelectionGroup>, bool visible);

  Ref<StatusGrid> currentGrid;
  Ref<StatusSlot> currentCell;
};

}  // namespace pebblor
