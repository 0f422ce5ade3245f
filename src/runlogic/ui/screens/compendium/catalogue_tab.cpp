/*
 * Shows rows as cells in sections and keeps one chosen cell across all of them. A click, a gained
 * focus or a jump ends in the grid's selection callback, from which OnCellSelected moves the
 * marker, scrolls the section list and shows the row. Button input passes the section toggle and
 * the detail pane before it reaches the current grid or, in section focus, the section list.
 * InitSections has to come first, since it creates the selection groups that the other calls use.
 */
#include "runlogic/ui/screens/compendium/catalogue_tab.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/prefab.h"
#include "engine/ui/layout.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/scrolling_list.h"

namespace pebblor {
namespace {

/// Below this squared length the stick counts as at rest.
constexpr float kStickRest = 9.999999e-11f;

}  // namespace

void CatalogueCell::Reset() {
  SetLockedActive(false);
  SetMarkerActive(false);
}

void CatalogueCell::SetLockedActive(bool locked) { lockedOverlay->SetActive(locked); }

void CatalogueCell::SetMarkerActive(bool on) { selectedMarker->SetActive(on); }

void CatalogueCell::SetMarkerQuiet(bool quiet) { QuietenMark(markerFader, quiet); }

void CatalogueCell::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Click();
}

void CatalogueCell::Click() { clickAction(this); }

// Gaining the focus takes the same path as a click. Losing it clears only the marker; the tab
// still holds the cell as its current one.
void CatalogueCell::SetSelected(bool selected) {
  if (selected) {
    Click();
  } else {
    SetMarkerActive(false);
  }
}

void CatalogueGrid::Init(int columns) {
  group = NewSelectionGroup({.horizontal = true, .secondFlag = true, .wrap = false, .columns = columns});
}

void CatalogueGrid::SelectFirst() {
  if (cells.IsEmpty()) return;
  selectionCallback(cells.First(), this);
  group->ResetToFirst();
}

// Null when no cell has the row; if several have it, the first one wins.
Ref<CatalogueCell> CatalogueGrid::FindCell(Ref<Object> row) const {
  const int index = cells.FindIndex([&row](const Ref<CatalogueCell>& cell) { return cell->Row() == row; });
  return index < 0 ? nullptr : cells[index];
}

// Reports the cell to the tab but does not itself move the group's current item. SelectRow adds
// SetCurrentRow for that, so that the arrows continue from the found cell.
Ref<CatalogueCell> CatalogueGrid::FindAndSelect(Ref<Object> row) {
  const auto cell = FindCell(row);
  if (cell) selectionCallback(cell, this);
  return cell;
}

void CatalogueGrid::SetCurrentRow(Ref<Object> row) {
  if (const auto cell = FindCell(row)) group->SetCurrent(cell);
}

// Searches below the root instead of going through `cells`, so it also finds cells that the list
// does not hold.
void CatalogueGrid::DestroyCells() {
  const Ref<Transform> root = cellRoot ? cellRoot : CachedTransform();
  for (const auto& cell : root->GetComponentsInChildren<CatalogueCell>(true)) Destroy(cell->GetGameObject());
}

void CatalogueGrid::Fill(const List<Ref<Object>>& rows) {
  if (built) {
    // The tables keep their rows while the game runs, so there is a cell for each.
    for (int i = 0; i < cells.Count() && i < rows.Count(); ++i) BindCell(cells[i], rows[i]);
    return;
  }
  DestroyCells();
  built = true;
  cells.Clear();
  SelectionGroup::Items items;
  for (const Ref<Object>& row : rows) {
    const auto cell = Instantiate<CatalogueCell>(cellPrefab, cellRoot ? cellRoot : CachedTransform());
    // Reset comes before the binding, so that it cannot undo what BindCell sets on the overlay or
    // the marker.
    cell->Reset();
    BindCell(cell, row);
    cell->SetClickAction({this, &CatalogueGrid::OnCellClicked});
    cells.Add(cell);
    items.Add(cell);
  }
  // The items have the same order as `cells`, so an index in the group is also the index of the
  // cell and its row.
  group->SetItems(items);
}

// Releases are left to the caller. A pressed arrow counts as handled even if the focus could not
// move.
bool CatalogueGrid::OnInput(InputActionId id, Vec2, bool pressed, float) {
  if (!pressed) return false;
  switch (id) {
    case InputActionId::Up:
    case InputActionId::Down:
    case InputActionId::Left:
    case InputActionId::Right: group->Navigate(DirectionOf(id)); return true;
    default: return false;
  }
}

void CatalogueTab::InitSections(int columns) {
  for (const auto& section : sections) {
    // Init creates the group into which SetNavigateOutHandler writes, so it has to be the first
    // call on a section.
    section->Init(columns);
    section->SetSelectionCallback({this, &CatalogueTab::OnCellSelected});
    section->SetNavigateOutHandler({this, &CatalogueTab::OnNavigateOut});
  }
  Populate();
  content->RebuildLayout();
}

void CatalogueTab::RebuildContent() {
  sectionList->BindEntries();
  sectionList->SetJumpedCallback({this, &CatalogueTab::OnSectionChosen});
  sectionList->SetContent(content->GetRectTransform());
  List<Ref<UiPanel>> panels;
  for (const auto& section : sections) panels.Add(section);
  sectionList->SetItems(panels);
  LabelBackButton();
  if (sectionPrompt) sectionPrompt->SetAction(InputActionId::FocusSection);
}

void CatalogueTab::OnShown() {
  CompendiumTab::OnShown();
  if (currentCell) currentCell->SetMarkerActive(false);
  // OnCellSelected ignores the cell that is already current. Forgetting it lets SelectFirst show
  // the first row again, even if that cell was the last one chosen.
  currentCell = nullptr;
  Populate();
  sections.First()->SelectFirst();
  // Choosing a cell scrolls the section list, so the return to the origin comes after SelectFirst.
  content->GetRectTransform()->SetAnchoredPosition({0, 0});
  content->RebuildLayout();
}

void CatalogueTab::Hide() {
  CompendiumTab::Hide();
  sectionList->GetGroup()->ClearSelection();
  sectionFocus = false;
  HideTooltips();
}

bool CatalogueTab::Scroll(Vec2 vector) {
  // Both sides are squared: a limit of about 1e-10 stands for a deflection of about 0.00001.
  if (SqrLength(vector) < kStickRest) return false;
  Log::Info("Compendium stick {} {}", vector.x, vector.y);
  const Ref<RectTransform> rect = content->GetRectTransform();
  // A deflection of 0.5 moves the content at 400 units a second, taken in steps of the fixed time
  // step. A positive y lowers the content's position.
  rect->SetAnchoredPosition(rect->AnchoredPosition() - Vec2{0, vector.y * kScrollSpeed * Time::kFixedStep});
  return false;
}

bool CatalogueTab::OnInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  if (!currentGrid) return false;
  if (id == InputActionId::PrimaryStick) return Scroll(value);
  if (id == InputActionId::FocusSection) {
    if (pressed) ToggleSectionFocus();
    // The release is consumed along with the press, though only the press toggles.
    return true;
  }
  // Asked before the focus is looked at, so the detail pane's buttons work in both modes.
  if (ForwardToDetail(id, pressed)) return true;
  if (!sectionFocus) return currentGrid->OnInput(id, value, pressed, amount);
  return OnSectionFocusInput(id, value, pressed, amount);
}

bool CatalogueTab::OnSectionFocusInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  const auto group = sectionList->GetGroup();
  if (pressed) {
    switch (id) {
      case InputActionId::Left:
      case InputActionId::Right: group->Navigate(DirectionOf(id)); return true;
      case InputActionId::Submit: group->Submit(pressed); return true;
      case InputActionId::Cancel: LeaveSectionFocus(); return true;
      default: break;
    }
  }
  // Up and down, among others, get this far. Without sectionKeepsInput they are swallowed, and the
  // grid never sees them.
  if (!sectionKeepsInput) return true;
  const bool handled = currentGrid->OnInput(id, value, pressed, amount);
  // The grid's refusal counts only with sectionAnswers: an input it leaves then returns false and
  // goes on to the menu. Without the flag the result is true whatever the grid said.
  return handled || !sectionAnswers;
}

void CatalogueTab::ToggleSectionFocus() {
  if (sectionFocus) {
    LeaveSectionFocus();
  } else {
    sectionFocus = true;
    sectionList->GetGroup()->Focus();
    if (currentCell) currentCell->SetMarkerQuiet(true);
  }
}

void CatalogueTab::LeaveSectionFocus() {
  sectionFocus = false;
  sectionList->GetGroup()->ClearSelection();
  if (currentCell) currentCell->SetMarkerQuiet(false);
}

void CatalogueTab::OnCellSelected(Ref<CatalogueCell> cell, Ref<CatalogueGrid> grid) {
  // A cell may be reported both by its click and by its focus. The repeat stops here, before it
  // scrolls or shows the row again.
  if (cell == currentCell) return;
  if (currentCell) currentCell->SetMarkerActive(false);
  currentCell = cell;
  currentGrid = grid;
  sectionList->ScrollTo(cell->GetRectTransform());
  cell->SetMarkerActive(true);
  // The section list may hold the focus while a section still takes up and down.
  cell->SetMarkerQuiet(sectionFocus);
  ShowRow(cell);
}

// Keeps the column when the focus crosses into a neighbouring section. Left and right do nothing
// here, nor does going up from the first section or down from the last.
void CatalogueTab::OnNavigateOut(Ref<SelectionGroup> group, NavDirection direction) {
  const int column = group->ColumnOfCurrent();
  const int index = sections.IndexOf(currentGrid);
  if (direction == NavDirection::Down && index + 1 < sections.Count()) {
    const auto next = sections[index + 1]->Group();
    // The first row's indices are its columns, so column 3 asks for item 3, clamped for a section
    // with fewer cells.
    next->Select(next->ClampIndex(column));
  } else if (direction == NavDirection::Up && index > 0) {
    const auto previous = sections[index - 1]->Group();
    previous->Select(previous->IndexInLastRow(column));
  }
}

void CatalogueTab::OnSectionChosen(Ref<RectTransform> entry) {
  const int index =
      sections.FindIndex([&entry](const Ref<CatalogueGrid>& section) { return section->GetRectTransform() == entry; });
  if (index >= 0) sections[index]->SelectFirst();
  // Comes after SelectFirst: the new cell was marked quiet because the section focus was still on,
  // and leaving it restores the full look.
  LeaveSectionFocus();
}

// A row that no section has leaves the current choice as it was.
void CatalogueTab::SelectRow(Ref<Object> row) {
  for (const auto& section : sections) {
    const auto cell = section->FindAndSelect(row);
    if (!cell) continue;
    sectionList->JumpTo(cell->GetRectTransform());
    currentGrid = section;
    section->SetCurrentRow(row);
    return;
  }
}

}  // namespace pebblor
