#pragma once

#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/screens/compendium/compendium_tab.h"

namespace pebblor {

class CatalogueGrid;
class GamepadPrompt;
class Image;
class Prefab;
class ScrollingList;

/// A picture of one row in a catalogue grid, veiled while the player does not know the row.
class CatalogueCell : public UiPanel, public ISelectableItem, public IPointerClickHandler {
 public:
  using ClickAction = Callback<void(Ref<CatalogueCell>)>;

  virtual Ref<Object> Row() const = 0;
  virtual void Reset();
  void SetLockedActive(bool locked);
  virtual void SetMarkerActive(bool on);
  /// Quiet while the focus is on something else.
  void SetMarkerQuiet(bool quiet);
  void SetClickAction(ClickAction action) { clickAction = action; }

  void OnPointerClick(PointerEvent& event) override;
  /// Tells the owner that the cell was chosen.
  virtual void Click();
  /// The focused cell is at once the chosen one.
  void SetSelected(bool selected) override;
  void Submit(bool) override {}

  Ref<GameObject> lockedOverlay;
  Ref<GameObject> selectedMarker;
  /// Optional: fades the selected marker for its quiet look.
  Ref<CanvasGroup> markerFader;
  bool known = false;

 protected:
  ClickAction clickAction;
};

/// One section of a catalogue tab: its rows' cells in a grid, and the focus over them.
class CatalogueGrid : public UiPanel {
 public:
  using SelectionCallback = Callback<void(Ref<CatalogueCell>, Ref<CatalogueGrid>)>;

  void Init(int columns);
  void SetSelectionCallback(SelectionCallback callback) { selectionCallback = callback; }
  void SetNavigateOutHandler(NavigateOutHandler handler) { group->SetHandlers(handler, nullptr); }
  Ref<SelectionGroup> Group() const { return group; }

  void OnCellClicked(Ref<CatalogueCell> cell) { selectionCallback(cell, this); }
  void SelectFirst();
  /// Chooses the first cell of the row, if there is one.
  Ref<CatalogueCell> FindAndSelect(Ref<Object> row);
  /// Makes the row's cell the focus's current item, without highlighting it.
  void SetCurrentRow(Ref<Object> row);
  void ClearSelection() { group->ClearSelection(); }
  void DestroyCells();
  /// The arrows move the focus through the grid.
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount);

  Ref<Prefab> cellPrefab;
  /// Where the cells are made; the grid's own object when empty.
  Ref<Transform> cellRoot;
  List<Ref<CatalogueCell>> cells;

 protected:
  /// Gives cell i row i. The cells are made on the first fill, and only filled again after.
  void Fill(const List<Ref<Object>>& rows);
  virtual void BindCell(Ref<CatalogueCell> cell, Ref<Object> row) = 0;

 private:
  Ref<CatalogueCell> FindCell(Ref<Object> row) const;

  SelectionCallback selectionCallback;
  Ref<SelectionGroup> group;
  bool built = false;
};

/// A tab that lists the rows of a table as cells in sections, and shows the chosen one beside them. A section list
/// lets the gamepad jump between the sections, and the stick scrolls them.
class CatalogueTab : public CompendiumTab {
 public:
  /// Layout units a second at full deflection of the stick.
  static constexpr float kScrollSpeed = 800;

  void OnShown() override;
  void Hide() override;
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  /// False when the stick is at rest.
  bool Scroll(Vec2 vector);

  void OnCellSelected(Ref<CatalogueCell> cell, Ref<CatalogueGrid> grid);
  void OnNavigateOut(Ref<SelectionGroup> group, NavDirection direction);
  void OnSectionChosen(Ref<RectTransform> entry);
  bool SectionFocus() const { return sectionFocus; }
  bool CancelStaysInTab() const override { return sectionFocus; }
  Ref<CatalogueCell> CurrentCell() const { return currentCell; }
  Ref<CatalogueGrid> CurrentGrid() const { return currentGrid; }

  List<Ref<CatalogueGrid>> sections;
  Ref<UiPanel> content;
  Ref<ScrollingList> sectionList;
  Ref<GamepadPrompt> sectionPrompt;

 protected:
  /// Wires the sections and the section list, the first time.
  void InitSections(int columns);
  /// Fills every section with its rows.
  virtual void Populate() = 0;
  virtual void ShowRow(Ref<CatalogueCell> cell) = 0;
  virtual void HideTooltips() {}
  /// The buttons that the detail pane answers; consumed.
  virtual bool ForwardToDetail(InputActionId /*id*/, bool /*pressed*/) { return false; }
  /// Chooses the row's cell in the first section that has one, and scrolls to it at once.
  void SelectRow(Ref<Object> row);
  void RebuildContent();

  /// Whether the inputs that the section list does not answer still reach the section.
  bool sectionKeepsInput = false;
  /// Whether the section's answer to those inputs stands, so that what it leaves reaches the menu.
  bool sectionAnswers = false;

 private:
  bool OnSectionFocusInput(InputActionId id, Vec2 value, bool pressed, float amount);
  void ToggleSectionFocus();
  void LeaveSectionFocus();

  Ref<CatalogueCell> currentCell;
  Ref<CatalogueGrid> currentGrid;
  bool sectionFocus = false;
};

/// Sorts the rows with those for which `first` holds before the rest.
template <class Row, class Key>
List<Ref<Object>> SortedRows(List<Ref<Row>> rows, Key first) {
  List<Ref<Object>> sorted;
  for (const Ref<Row>& row : rows) {
    if (first(row)) sorted.Add(row);
  }
  for (const Ref<Row>& row : rows) {
    if (!first(row)) sorted.Add(row);
  }
  return sorted;
}

}  // namespace pebblor
