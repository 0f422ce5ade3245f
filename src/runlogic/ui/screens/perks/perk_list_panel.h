#pragma once

#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class PerkDefinition;
class PerkEntry;
class SelectionGroup;

/// The grid of perks on sale, of which one at a time can be selected.
class PerkListPanel final : public UiPanel {
 public:
  static constexpr int kColumns = 3;

  void Init();
  /// The handler hears of the selected perk, or of none when it is deselected.
  void SetSelectionHandler(Callback<void(Ref<PerkDefinition>)> handler);
  /// Perks beyond the last entry are not shown.
  void Fill(const List<Ref<PerkDefinition>>& perks, int points, int currency);
  void ClearEntries();
  void OnEntryClicked(Ref<PerkEntry> entry);
  void ClearSelection();
  void SetAvailableMarks(bool shown);
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  /// Puts the focus on the first perk, which it selects as a move of the focus does.
  void FocusFirst();

  List<Ref<PerkEntry>> entries;

 private:
  void SelectFocused();

  Ref<PerkEntry> selectedEntry;
  Callback<void(Ref<PerkDefinition>)> selectionHandler;
  Ref<SelectionGroup> selection;
};

}  // namespace pebblor
