/*
 * Fills the compendium's places tab: a column of great places, and a detail panel with the chosen
 * one's text, twists and dice. Pointer clicks and gamepad selection both end in OnEntrySelected,
 * which moves the marker and has the panel show the place, while a submit hands the focus to the
 * dice. The tab's activeGroup records whether the list or the dice take the input, so code that
 * moves the focus has to keep it current. Init creates the selection groups and must run before
 * OnShown or any input.
 */
#include "runlogic/ui/screens/compendium/places_tab.h"

#include "engine/core/enum_names.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/encounters/encounter_twist_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/texts/codex_table.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/die_records.h"
#include "runlogic/save/sections/location_counters.h"
#include "runlogic/save/sections/location_unlocks.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/screens/codex/codex_category.h"
#include "runlogic/ui/screens/compendium/catalogue_tab.h"
#include "runlogic/ui/screens/compendium/dice_tab.h"

namespace pebblor {
namespace {

/// The great places are known by the kind of fight at their end, and listed in this order.
constexpr AssetKind kMainPlaceKinds[] = {AssetKind::Battle, AssetKind::SceneB, AssetKind::SceneA};
constexpr std::string_view kUnknownPlaceText = "CompendiumUnknownPlaceText";

}  // namespace

void PlaceTwistCell::Bind(Ref<EncounterTwist> twist) {
  title->SetText(twist->title);
  description->SetText(twist->description);
  icon->sprite = AssetLibrary::Instance()->GetSpriteL(twist->iconName);
}

void PlaceTwistCell::SetConnectorVisible(bool on) { connector->GetGameObject()->SetActive(on); }

void PlaceTwistCell::SetConnectorTint(bool unlocked) { connector->color = unlocked ? kOpenTint : kClosedTint; }

// A locked twist keeps its cell, with icon and connector greyed and its title and text gone. This
// also lifts the overlay that ShowHidden puts up, so a cell last used for a locked place can be
// read again.
void PlaceTwistCell::SetLocked(bool locked) {
  hiddenOverlay->SetActive(false);
  icon->color = locked ? kClosedTint : kOpenTint;
  title->GetGameObject()->SetActive(!locked);
  description->SetShown(!locked);
  SetConnectorVisible(true);
  SetConnectorTint(!locked);
}

void PlaceTwistCell::ShowHidden() { hiddenOverlay->SetActive(true); }

// The reverse of MainPlaces: the place's key is compared with the names of the kinds, so keys and
// enumerator names must stay the same. Any other place gives None.
AssetKind PlaceTwistList::LevelOf(Ref<PlaceDefinition> place) {
  for (const AssetKind kind : kMainPlaceKinds) {
    if (place->key == EnumName(kind)) return kind;
  }
  return AssetKind::None;
}

void PlaceTwistList::Show(Ref<PlaceDefinition> place) {
  const auto twists = EncounterTwistTable::ListForKind(LevelOf(place));
  // The counter is the number of twists opened so far. At 2, with four twists, cells 0 and 1 are
  // open while 2 and 3 are greyed; at 0 all four are greyed.
  const int opened = CompendiumSave()->locationCounters->Get(place);
  // A place whose fights have no twists shows no empty list.
  SetActiveIfChanged(!twists.IsEmpty());
  for (int i = 0; i < twists.Count() && i < cells.Count(); ++i) {
    cells[i]->SetActiveIfChanged(true);
    cells[i]->Bind(twists[i]);
    cells[i]->SetLocked(i >= opened);
    // SetLocked has just switched the connector on, so the first cell, which has no twist before
    // it, must lose it afterwards.
    if (i == 0) cells[i]->SetConnectorVisible(false);
  }
}

// Has to follow Show, whose SetLocked calls take these overlays away.
void PlaceTwistList::HideAll() {
  for (const auto& cell : cells) cell->ShowHidden();
}

void CatalogueEntryCell::Bind(Ref<PlaceDefinition> row) {
  place = row;
  icon->sprite = CompendiumPlacesTab::PictureOf(row);
  nameLabel->SetText(row->title);
  RefreshLock();
}

void CatalogueEntryCell::RefreshLock() {
  // Read from the save each time, so that a place unlocked since Bind opens at the next refresh.
  unlocked = CompendiumSave()->locationUnlocks->IsUnlocked(place);
  SetLocked(!unlocked);
}

void CatalogueEntryCell::SetLocked(bool locked) {
  lockedOverlay->SetActive(locked);
  nameLabel->GetGameObject()->SetActive(!locked);
}

void CatalogueEntryCell::SetMarkerActive(bool on) { selectedMarker->SetActive(on); }

void CatalogueEntryCell::SetHandlers(Callback<void(Ref<CatalogueEntryCell>)> click,
                                     Callback<void(Ref<CatalogueEntryCell>, bool)> submit) {
  clickAction = click;
  submitAction = submit;
}

void CatalogueEntryCell::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Click();
}

void CatalogueEntryCell::Click() {
  // Gamepad selection comes through here too, and an entry that is not on screen must not change
  // the chosen place.
  if (CachedGameObject()->ActiveInHierarchy()) clickAction(this);
}

// Losing the selection only takes the marker away; the detail panel goes on showing the place
// until another is chosen.
void CatalogueEntryCell::SetSelected(bool selected) {
  if (selected) {
    Click();
  } else {
    SetMarkerActive(false);
  }
}

void PlaceDetailPanel::Init() {
  for (const auto& cell : dieCells) cell->Reset();
  dieGroup = NewSelectionGroup({.horizontal = true, .secondFlag = true, .wrap = true, .columns = 0});
  submitPrompt->SetAction(InputActionId::Submit);
}

void PlaceDetailPanel::SetDieJumpHandler(Callback<void(Ref<CatalogueIconCell>)> action) {
  for (const auto& cell : dieCells) {
    // The cells report themselves by their base type, so each gets a wrapper that casts back. The
    // action is captured by value and thus outlives this call.
    cell->SetClickAction(Unowned([action](Ref<CatalogueCell> chosen) { action(chosen.As<CatalogueIconCell>()); }));
  }
}

void PlaceDetailPanel::HideDieCells() {
  for (const auto& cell : dieCells) cell->SetActiveIfChanged(false);
}

void PlaceDetailPanel::ShowPlace(Ref<PlaceDefinition> place) {
  // The die cells are about to be bound to another place's dice, so the old selection goes first.
  dieGroup->ClearSelection();
  dieGroup->ForgetSelection();
  lockedOverlay->SetActive(false);
  icon->sprite = CompendiumPlacesTab::PictureOf(place);
  nameLabel->SetText(place->title);
  textLabel->SetText(place->description);
  twists->Show(place);
  // Only the cells needed are shown again below: after a place with five dice, one with three
  // leaves the last two hidden.
  HideDieCells();
  const auto records = CompendiumSave()->dieRecords;
  const auto dice = SortedRows(DieCatalogue::ListForPlace(place), [&records](const Ref<DieDefinition>& die) {
    // A die that was merely seen counts the same here as one that is unlocked.
    return records->IsUnlocked(die) || records->IsSeen(die);
  });
  SelectionGroup::Items items;
  // A place with more dice than the row has cells shows the first of them.
  for (int j = 0; j < dice.Count() && j < dieCells.Count(); ++j) {
    const auto cell = dieCells[j];
    cell->SetFocusMode(true);
    items.Add(cell);
    cell->SetActiveIfChanged(true);
    cell->Bind(dice[j].As<DieDefinition>());
  }
  dieGroup->SetItems(items);
  RebuildLayout(layoutRoot);
  // This comes last because it overwrites the name, text and twist cells filled in above. The
  // picture and the dice of a locked place stay as they are.
  if (!CompendiumSave()->locationUnlocks->IsUnlocked(place)) ShowLocked();
}

void PlaceDetailPanel::ShowLocked() {
  nameLabel->SetText(CompendiumText(compendium_texts::kUnknownName));
  textLabel->SetText(CompendiumText(kUnknownPlaceText));
  lockedOverlay->SetActive(true);
  twists->HideAll();
}

List<Ref<PlaceDefinition>> CompendiumPlacesTab::MainPlaces() {
  List<Ref<PlaceDefinition>> places;
  for (const AssetKind kind : kMainPlaceKinds) places.Add(PlaceTable::Get(EnumName(kind)));
  return places;
}

Ref<Sprite> CompendiumPlacesTab::PictureOf(Ref<PlaceDefinition> place) {
  const auto assets = AssetLibrary::Instance();
  const auto entry = CodexTable::Get(place, EnumName(CodexCategory::Place));
  // A place that has no codex page yet shows its own picture, not an empty frame.
  return entry ? assets->GetSpriteO(entry->key) : assets->GetSprite36(place->key);
}

void CompendiumPlacesTab::Init() {
  for (const auto& entry : entries) entry->SetMarkerActive(false);
  detail->Init();
  LabelBackButton();
  entryGroup = NewSelectionGroup({.horizontal = false, .secondFlag = false, .wrap = true, .columns = 0});
  activeGroup = entryGroup;
  FillEntries();
}

void CompendiumPlacesTab::FillEntries() {
  const auto places = MainPlaces();
  SelectionGroup::Items items;
  for (int i = 0; i < entries.Count() && i < places.Count(); ++i) {
    entries[i]->Bind(places[i]);
    // Only entries that got a place receive handlers and join the group; spare entries stay out of
    // the navigation.
    entries[i]->SetHandlers({this, &CompendiumPlacesTab::OnEntrySelected},
                            {this, &CompendiumPlacesTab::OnEntrySubmitted});
    items.Add(entries[i]);
  }
  entryGroup->SetItems(items);
}

void CompendiumPlacesTab::SetDieJumpHandler(Callback<void(Ref<CatalogueIconCell>)> action) {
  detail->SetDieJumpHandler(action);
}

void CompendiumPlacesTab::OnShown() {
  CompendiumTab::OnShown();
  if (currentEntry) currentEntry->SetMarkerActive(false);
  // Without this, OnEntrySelected would take the first entry for the current one and return early,
  // leaving the panel with its old content.
  currentEntry = nullptr;
  for (const auto& entry : entries) entry->RefreshLock();
  OnEntrySelected(entries.First());
  entryGroup->ResetToFirst();
}

bool CompendiumPlacesTab::DiceHaveFocus() const { return activeGroup == detail->DieGroup(); }

void CompendiumPlacesTab::OnEntrySelected(Ref<CatalogueEntryCell> entry) {
  if (entry == currentEntry) return;
  if (currentEntry) currentEntry->SetMarkerActive(false);
  // A place chosen while a die has the focus, by a click for instance, takes the focus back to the
  // list.
  if (DiceHaveFocus()) detail->DieGroup()->ClearSelection();
  activeGroup = entryGroup;
  currentEntry = entry;
  entry->SetMarkerActive(true);
  // The entry may still have the quiet look from the last time its dice were entered.
  entry->SetMarkerQuiet(false);
  detail->ShowPlace(entry->place);
}

// Moves the input on to the shown place's dice. If the dice group has no current item after Focus,
// the marker keeps its full look.
void CompendiumPlacesTab::OnEntrySubmitted(Ref<CatalogueEntryCell>, bool) {
  activeGroup = detail->DieGroup();
  activeGroup->Focus();
  // The place stays marked as the one shown, but quietly while one of its dice has the focus.
  if (currentEntry) currentEntry->SetMarkerQuiet(static_cast<bool>(activeGroup->GetCurrent()));
}

bool CompendiumPlacesTab::OnInput(InputActionId id, Vec2, bool pressed, float) {
  if (!pressed) return false;
  // The places stand in one column, so the side arrows move only among the dice.
  return SteerEntriesAndDice(id, activeGroup, entryGroup, detail->DieGroup(), false,
                             {this, [this] { currentEntry->SetMarkerQuiet(false); }});
}

}  // namespace pebblor
