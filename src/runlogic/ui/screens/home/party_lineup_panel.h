#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Die;
class DieSummaryCard;
class GameObject;
class Graphic;
class HoverCaption;
class Transform;

/// The die that was picked, the card that shows it, whether the die info keeps its tab, and whether to clear the pick.
using SlotPickedHandler = Callback<void(Ref<Die> die, Ref<DieSummaryCard> card, bool keepTab, bool clear)>;

/// One place of the home screen's party row: a die's card and a marker for each of its upgrade options.
class LineupDieSlot : public UiPanel, public ISelectableItem {
 public:
  static constexpr std::string_view kMarkerColourProperty = "_Color";
  static constexpr std::string_view kSlotPickSound = sounds::kPick;

  void Init();
  void Show(Ref<Die> shown);
  void Clear();
  void SetLocked(bool locked);
  void HideMarkers();
  /// Turns every marker back to its face-down pose.
  void ResetMarkers();
  /// Set, it picks the card as a click would, even past a tutorial that points elsewhere; unset, it clears the pick.
  void SetCardState(bool value);
  void SetPickedHandler(SlotPickedHandler handler) { onPicked = handler; }
  Ref<pebblor::Die> ShownDie() const { return die; }
  bool Interactable() const { return interactable; }
  void PlayPickSound();

  /// The gamepad's focus picks the die as a click would, tutorial and all, and keeps the die info on its tab. It also
  /// says what the upgrade marks stand for, as the pointer on them does.
  void SetSelected(bool selected) override;
  void Submit(bool) override {}

  Ref<DieSummaryCard> card;
  List<Ref<Transform>> markers;
  List<Ref<Graphic>> markerRenderers;
  /// Says what the markers stand for.
  Ref<HoverCaption> markersNote;
  Ref<GameObject> lockedMarker;

 private:
  void OnCardClicked(Ref<DieSummaryCard> clicked, bool fromCard, bool value);
  void RefreshMarkers();
  bool ShowsMarkers() const;

  Ref<pebblor::Die> die;
  bool interactable = true;
  SlotPickedHandler onPicked;
};

/// The party's dice on the home screen, with the places beyond the capacity locked. One focus group of four columns.
class PartyLineupPanel : public UiPanel {
 public:
  static constexpr int kColumns = 4;

  void Init();
  void Refresh();
  void ForgetSelection() { selection->ForgetSelection(); }
  void SetSlotPickedHandler(SlotPickedHandler handler) { onSlotPicked = handler; }
  void SetNavigateOutHandler(NavigateOutHandler handler) { selection->ReplaceHandlers(handler, nullptr); }
  Ref<SelectionGroup> Selection() const { return selection; }
  int SlotCount() const { return slots.Count(); }
  /// The party's die count, which the home screen's focus rules ask for.
  int ShownCount() const { return selection->Count(); }

  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  List<Ref<LineupDieSlot>> slots;

 private:
  void ForwardPick(Ref<pebblor::Die> die, Ref<DieSummaryCard> card, bool keepTab, bool clear);

  SlotPickedHandler onSlotPicked;
  Ref<SelectionGroup> selection;
};

}  // namespace pebblor
