/*
 * Fills the compendium's unlock tab: a grid of unlocks beside a panel with the chosen one's
 * picture, texts, items and dice. Choosing an entry, by click or gamepad, leads to
 * OnEntrySelected, which marks it and calls the panel's Show; submitting it moves the focus to its
 * dice, if it has some. The tab's activeGroup tells which of the two groups takes the input. Init
 * creates both groups and binds the entries, so it must come before OnShown.
 */
#include "runlogic/ui/screens/compendium/unlock_tab.h"

#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/die_records.h"
#include "runlogic/save/sections/progress_records.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/screens/compendium/catalogue_tab.h"
#include "runlogic/ui/screens/compendium/dice_tab.h"

namespace pebblor {
namespace {

constexpr std::string_view kLockedText = "CompendiumUnknownUnlockText";

// Items and whole unlocks are recorded apart: an item can still be closed although its unlock is
// open.
bool IsOpen(const Ref<UnlockGroup>& item) { return CompendiumSave()->progress->IsA(item); }

bool IsUnlocked(Ref<UnlockDefinition> definition) { return CompendiumSave()->progress->IsDefinitionMarked(definition); }

}  // namespace

void UnlockItemCell::SetLocked(bool locked) {
  lockOverlay->SetActive(locked);
  title->GetGameObject()->SetActive(!locked);
}

void UnlockItemCell::Bind(Ref<UnlockGroup> item) {
  icon->sprite = AssetLibrary::Instance()->GetSpriteJ(item->key);
  title->SetText(item->title);
  // Each item shows its own state here; ShowLocked overrides that when the unlock as a whole is
  // locked.
  SetLocked(!IsOpen(item));
}

void UnlockPicture::Bind(Ref<UnlockGroup> item) { image->sprite = AssetLibrary::Instance()->GetSpriteJ(item->key); }

void UnlockDetailPanel::Init() {
  picture->SetLocked(false);
  for (const auto& cell : itemCells) cell->Reset();
  for (const auto& cell : dieCells) cell->Reset();
  diceGroup = NewSelectionGroup({.horizontal = true, .secondFlag = true, .wrap = true, .columns = 0});
  if (submitPrompt) submitPrompt->SetAction(InputActionId::Submit);
}

void UnlockDetailPanel::SetDieCellAction(Callback<void(Ref<CatalogueIconCell>)> action) {
  for (const auto& cell : dieCells) {
    // The cells hand over their base type, so the wrapper casts back before it calls the action,
    // of which it keeps a copy.
    cell->SetClickAction(Unowned([action](Ref<CatalogueCell> chosen) { action(chosen.As<CatalogueIconCell>()); }));
  }
}

// Counts the group's items, which Show replaces, so the answer is about the unlock shown last.
bool UnlockDetailPanel::HasDice() const { return diceGroup->Count() > 0; }

void UnlockDetailPanel::HideCells() {
  for (const auto& cell : itemCells) cell->SetShown(false);
  for (const auto& cell : dieCells) cell->SetShown(false);
}

void UnlockDetailPanel::Show(Ref<UnlockDefinition> definition) {
  // The selection belongs to the dice of the previous unlock and is dropped before the cells are
  // bound anew.
  diceGroup->ClearSelection();
  diceGroup->ForgetSelection();
  // Cells are shown again one by one below, so those beyond the new unlock's items and dice stay
  // hidden.
  HideCells();
  lockBanner->SetActive(false);
  headerIcon->sprite = AssetLibrary::Instance()->GetSprite18B(definition->key);
  title->SetText(definition->title);
  description->SetText(definition->description);
  // A picture that was locked for another unlock would otherwise stay locked.
  picture->Unlock();
  // Only the first primary group gives the picture; the secondary groups fill the item cells.
  picture->Bind(definition->primaryGroups.First());
  const auto items = SortedRows(definition->secondaryGroups, &IsOpen);
  // Stops at the shorter of the two lists, so items beyond the last cell are not shown.
  for (int k = 0; k < items.Count() && k < itemCells.Count(); ++k) {
    itemCells[k]->SetShown(true);
    itemCells[k]->Bind(items[k].As<UnlockGroup>());
  }
  const auto records = CompendiumSave()->dieRecords;
  const auto dice = SortedRows(DieCatalogue::ListForUnlock(definition), [&records](const Ref<DieDefinition>& die) {
    return records->IsUnlocked(die) || records->IsSeen(die);
  });
  SelectionGroup::Items selectable;
  for (int l = 0; l < dice.Count() && l < dieCells.Count(); ++l) {
    const auto cell = dieCells[l];
    selectable.Add(cell);
    cell->SetFocusMode(true);
    cell->SetShown(true);
    cell->Bind(dice[l].As<DieDefinition>());
  }
  // The prompt is offered only when there are dice to enter, which matches the check in
  // OnEntrySubmitted. It is optional, hence the test.
  if (submitPrompt) submitPrompt->SetIconEnabled(!selectable.IsEmpty());
  diceGroup->SetItems(selectable);
  // Has to come last, since it replaces texts and lock states that were set above.
  if (!IsUnlocked(definition)) ShowLocked();
}

void UnlockDetailPanel::ShowLocked() {
  title->SetText(CompendiumText(compendium_texts::kUnknownName));
  description->SetText(CompendiumText(kLockedText));
  lockBanner->SetActive(true);
  picture->SetLocked(true);
  // Closes every item cell, even one whose item is open by itself. The dice keep their own state.
  for (const auto& cell : itemCells) cell->SetLocked(true);
}

void UnlockEntryCell::SetHandlers(Callback<void(Ref<UnlockEntryCell>)> select,
                                  Callback<void(Ref<UnlockEntryCell>)> submit) {
  selectAction = select;
  submitAction = submit;
}

void UnlockEntryCell::Bind(Ref<UnlockDefinition> row) {
  definition = row;
  icon->sprite = AssetLibrary::Instance()->GetSprite18B(row->key);
  title->SetText(row->title);
  Refresh();
}

// Reads the save again, so a cell bound long ago catches up with progress made since. Bind must
// have set the definition.
void UnlockEntryCell::Refresh() { SetLocked(!IsUnlocked(definition)); }

void UnlockEntryCell::SetLocked(bool lock) {
  locked = lock;
  lockOverlay->SetActive(lock);
  title->GetGameObject()->SetActive(!lock);
}

void UnlockEntryCell::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Choose();
}

void UnlockEntryCell::SetSelected(bool selected) {
  if (selected) {
    Choose();
  } else {
    // Only the marker goes; the detail panel keeps showing this unlock until another is chosen.
    SetMarker(false);
  }
}

void CompendiumUnlockTab::Init() {
  for (const auto& entry : entries) entry->HideMarker();
  detail->Init();
  LabelBackButton();
  entryGroup = NewSelectionGroup({.horizontal = true, .secondFlag = true, .wrap = true, .columns = 2});
  activeGroup = entryGroup;
  Build();
}

void CompendiumUnlockTab::Build() {
  // Entries and keys are paired by index, so the order of kKeys is the order of the grid.
  // std::ssize gives a signed count that compares cleanly with the int index.
  for (int i = 0; i < entries.Count() && i < std::ssize(kKeys); ++i) {
    entries[i]->Bind(UnlockTable::GetDefinition(kKeys[i]));
  }
  SelectionGroup::Items items;
  for (const auto& entry : entries) {
    entry->HideMarker();
    items.Add(entry);
    entry->SetHandlers({this, &CompendiumUnlockTab::OnEntrySelected}, {this, &CompendiumUnlockTab::OnEntrySubmitted});
  }
  entryGroup->SetItems(items);
}

bool CompendiumUnlockTab::DiceHaveFocus() const { return activeGroup == detail->DiceGroup(); }

void CompendiumUnlockTab::OnShown() {
  CompendiumTab::OnShown();
  if (currentEntry) currentEntry->SetMarker(false);
  // Forgotten so that OnEntrySelected does not return early below and the panel is filled again
  // from the current save.
  currentEntry = nullptr;
  for (const auto& entry : entries) entry->Refresh();
  // Clears the dice while activeGroup still points at them; the list becomes the active group only
  // at the end.
  if (DiceHaveFocus()) activeGroup->ClearSelection();
  OnEntrySelected(entries.First());
  entryGroup->ResetToFirst();
  activeGroup = entryGroup;
}

void CompendiumUnlockTab::OnEntrySelected(Ref<UnlockEntryCell> entry) {
  // Selecting the shown entry again changes nothing, so ResetToFirst may select it a second time
  // without harm.
  if (entry == currentEntry) return;
  if (currentEntry) currentEntry->SetMarker(false);
  currentEntry = entry;
  entry->SetMarker(true);
  entry->SetMarkerQuiet(false);
  detail->Show(entry->Definition());
}

void CompendiumUnlockTab::OnEntrySubmitted(Ref<UnlockEntryCell>) {
  // Without dice the focus stays in the grid, as an empty group would leave the gamepad nothing to
  // move on.
  if (!detail->HasDice()) return;
  activeGroup = detail->DiceGroup();
  activeGroup->Focus();
  // The unlock stays marked as the one shown, but quietly while one of its dice has the focus.
  if (currentEntry) currentEntry->SetMarkerQuiet(true);
}

bool CompendiumUnlockTab::OnInput(InputActionId id, Vec2, bool pressed, float) {
  if (!pressed) return false;
  // The callback gives the marker its full look back. It uses currentEntry unchecked, which
  // OnShown has set.
  return SteerEntriesAndDice(id, activeGroup, entryGroup, detail->DiceGroup(), true,
                             {this, [this] { currentEntry->SetMarkerQuiet(false); }});
}

}  // namespace pebblor
