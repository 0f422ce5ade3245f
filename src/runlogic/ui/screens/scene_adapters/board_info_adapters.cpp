/*
 * Fills the board's side panel, the list of an encounter's unlock groups, the tint of the lights
 * and the title text. The side panel keeps one view up at a time: a caller switches its view on,
 * `ShowOnly` switches the others off, and the placeholder is then worked out from what is still
 * active. `remembered` holds the object to come back to once the pointer leaves an item or a cell.
 * The light adapter passes its record on to the groups panel and picks a colour from the same
 * groups.
 */
#include "runlogic/ui/screens/scene_adapters/board_info_adapters.h"

#include "engine/core/color.h"
#include "engine/core/coroutine.h"
#include "engine/graphics/light.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/cell/cell_item.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/data/items/status_effect_table.h"
#include "runlogic/data/progress/unlock_keys.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/objects/sprite_board_object.h"
#include "runlogic/run/run_status_list.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/row_text_pair.h"
#include "runlogic/ui/framework/selection_group.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/screens/board/cell_overlay_info_panel.h"
#include "runlogic/ui/screens/map/place_panels.h"
#include "runlogic/ui/screens/scene_adapters/counter_panels.h"
#include "runlogic/ui/screens/statuses/status_grid.h"

namespace pebblor {
namespace {

/// The keyword that explains an item, if it is marked in any way.
std::string_view KeywordOf(const CellItem& item) {
  // The order of the tests decides which mark wins. An item both timed and reserved is "reserved",
  // and one both reserved and spent is "reserved" too. `locked` silences "timed" and "lasting" but
  // not the other two, so a locked, timed item with no further mark gets no keyword.
  if (item.timed && !item.locked && !item.reserved && !item.spent) return "timed";
  if (item.reserved) return "reserved";
  if (item.spent) return "spent";
  if (item.persistent && !item.locked) return "lasting";
  return {};
}

/// The keyword of the item's own kind for the rarer kinds, which nothing else on the board explains: a star of Spark
/// looks like no colour that a die drops. The common kinds are taught by the guided run and have none here.
std::string_view KindKeywordOf(const CellItem& item) {
  // The kind's own name doubles as the key into the keyword table and the badge sprites, so
  // renaming one of these kinds means renaming its row and its badge as well.
  switch (item.kind) {
    case StatusKind::Spark:
    case StatusKind::Tar:
    case StatusKind::Ash: return StatusKindName(item.kind);
    default: return {};
  }
}

}  // namespace

void AttachedRulePanel::Fill(Ref<Sprite> sprite, std::string name, std::string_view text) {
  ShowPicture(icon, sprite);
  title->SetText(std::move(name));
  description->SetText(text);
}

void AttachedRulePanel::Show(Ref<ConsumableDefinition> consumable) {
  Fill(PictureOf(consumable), consumable->title, consumable->description);
}

void AttachedRulePanel::Show(Ref<CellItem> item) {
  // A mark on the item tells more of what it does now than its kind, and is shown first.
  const std::string_view marked = KeywordOf(*item);
  const std::string_view key = marked.empty() ? KindKeywordOf(*item) : marked;
  const Ref<KeywordDefinition> row = key.empty() ? nullptr : KeywordTable::Get(key);
  // Leaves before anything is switched on or written, so the panel keeps both its state and its
  // earlier words when there is no keyword or no row for it.
  if (!row) return;
  SetShown(true);
  Fill(AssetLibrary::Instance()->GetBadgeSprite(key), row->name, row->description);
}

void StatusPanelAdapter::Init() {
  // Starts from an empty panel, so that no view or remembered object of an earlier board is left
  // when the first change arrives.
  Clear();
  if (statusList) statusList->Init();
  Subscribe();
}

void StatusPanelAdapter::Subscribe() {
  if (RunStatusList::HasInstance())
    RunStatusList::Instance()->changed.Add({this, &StatusPanelAdapter::OnStatusesChanged});
}

void StatusPanelAdapter::Unsubscribe() {
  // Asks before reaching for the instance, since the panel can be destroyed when there is no
  // status list.
  if (RunStatusList::HasInstance())
    RunStatusList::Instance()->changed.Remove({this, &StatusPanelAdapter::OnStatusesChanged});
}

void StatusPanelAdapter::OnDestroy() { Unsubscribe(); }

void StatusPanelAdapter::OnStatusesChanged(const List<Ref<StatusEffectDefinition>>& rows) {
  statusList->Refresh(rows);
  // Has to follow the refresh, as the placeholder depends on whether the list is active at that
  // moment.
  UpdatePlaceholder();
}

// Drops the references that were not set, so callers may use each view they get without a check of
// their own.
List<Ref<UiPanel>> StatusPanelAdapter::Views() const {
  // Only the detail panel must be there.
  return List<Ref<UiPanel>>{detailPanel, statusList, overlayPanel, itemPanel}.Where(
      [](Ref<UiPanel> view) { return static_cast<bool>(view); });
}

// Only switches views off. The caller must have activated `view` beforehand, or the closing update
// finds nothing active and puts the placeholder up beside it. Null matches no view and so hides
// them all.
void StatusPanelAdapter::ShowOnly(Ref<UiPanel> view) {
  for (Ref<UiPanel> each : Views()) {
    if (each != view) each->SetActiveIfChanged(false);
  }
  UpdatePlaceholder();
}

void StatusPanelAdapter::Show(Ref<SpriteBoardObject> object) {
  // Kept even when null: a later return from an item or a cell calls this method again with the
  // stored value and ends in the same branch.
  remembered = object;
  if (object) {
    detailPanel->SetActiveIfChanged(true);
    detailPanel->Show(object->entry->row);
    ShowOnly(detailPanel);
  } else {
    detailPanel->SetActiveIfChanged(false);
    OnStatusesChanged({});
  }
}

void StatusPanelAdapter::ShowCellItem(Ref<CellItem> item, bool entering) {
  // A plain item of a rarer kind shows its kind's words as well, where a plain common one leaves the panel as it was.
  if (entering && item && (item->timed || item->persistent || item->IsBlocked() || !KindKeywordOf(*item).empty())) {
    itemPanel->Show(item);
    ShowOnly(itemPanel);
  } else {
    // Reached when the pointer leaves, when there is no item, and for a plain item of a common
    // kind. All three bring back the remembered object, or the statuses' branch if there is none.
    itemPanel->SetActiveIfChanged(false);
    Show(remembered);
  }
}

void StatusPanelAdapter::ShowCell(Ref<Cell> cell, bool entering) {
  // Hidden first in every case, so that moving from a cell with an overlay to one without does not
  // leave the old overlay's words up.
  overlayPanel->SetActiveIfChanged(false);
  if (!entering) {
    Show(remembered);
  } else if (!cell->overlay) {
    // `remembered` is not touched here, so leaving the cell still brings the earlier object back.
    OnStatusesChanged({});
  } else {
    overlayPanel->SetActiveIfChanged(true);
    overlayPanel->Show(cell->overlay);
    ShowOnly(overlayPanel);
  }
}

void StatusPanelAdapter::Clear() {
  ClearToPlaceholder();
  // Must come second: hiding all the views has just made the placeholder appear, and this takes it
  // away again. `ClearToPlaceholder` alone leaves it up.
  ShowIfPresent(placeholder, false);
}

void StatusPanelAdapter::ClearToPlaceholder() {
  remembered = nullptr;
  ShowOnly(nullptr);
}

void StatusPanelAdapter::UpdatePlaceholder() {
  // The status list counts as a view too, so an active list is enough to keep the placeholder
  // away.
  ShowIfPresent(placeholder, !Views().Any([](Ref<UiPanel> view) { return view->GetGameObject()->ActiveSelf(); }));
}

void StatusPanelAdapter::SetSelectionHandler(NavigateOutHandler handler) { statusList->SetSelectionHandler(handler); }

Ref<SelectionGroup> StatusPanelAdapter::GetSelectionGroup() const { return statusList->selection; }

// A list that has no selection group yet counts as empty.
bool StatusPanelAdapter::HasEntries() const { return statusList->selection && statusList->selection->Count() > 0; }

void StatusPanelAdapter::SetStatusListActive(bool active) { statusList->SetActiveIfChanged(active); }

void StatusPanelAdapter::ExplainTerms(bool shown) {
  if (statusList) statusList->ExplainDetail(shown);
}

void UnlockGroupsPanel::Reset() {
  // Switches everything off, and both ways of showing start from here. Without it, going from
  // three groups to one would leave the rows of the three beside the single entry.
  SetShown(false);
  singleEntry->SetActiveIfChanged(false);
  singleGroupObject->SetActive(false);
  multiGroupObject->SetActive(false);
  ShowIfPresent(emptyObject, false);
  ShowIfPresent(filledObject, false);
  for (Ref<UnlockGroupEntry> entry : entries) entry->SetActiveIfChanged(false);
}

void UnlockGroupsPanel::Show(Ref<EncounterRecord> record) {
  const List<Ref<UnlockGroup>>& groups = record->definition->unlockGroups;
  if (groups.IsEmpty()) return ShowEmpty();
  Reset();
  ShowIfPresent(filledObject, true);
  SetShown(true);
  if (groups.Count() == 1) {
    singleEntry->SetGroup(groups.First(), false);
    singleEntry->SetActiveIfChanged(true);
    singleGroupObject->SetActive(true);
    return;
  }
  multiGroupObject->SetActive(true);
  // Stops at the shorter of the two lists. Five groups with three entries show the first three;
  // two groups fill two entries, and the third stays off from the reset.
  for (int i = 0; i < groups.Count() && i < entries.Count(); ++i) {
    entries[i]->SetGroup(groups[i], false);
    entries[i]->SetActiveIfChanged(true);
  }
}

void UnlockGroupsPanel::ShowEmpty() {
  Reset();
  SetShown(true);
  ShowIfPresent(emptyObject, true);
}

void LightColourAdapter::Show(Ref<EncounterRecord> record) {
  groupsPanel->Show(record);
  if (!record->definition) return;
  const List<Ref<UnlockGroup>>& groups = record->definition->unlockGroups;
  // The count is tested first, so `First` is not asked of an empty list. No groups give the first
  // colour and the pedlar alone the second; any other single group gives the third, and so do two
  // groups even if one is the pedlar.
  const bool isPedlar = groups.Count() == 1 && groups.First()->key == unlock_key::kPedlar;
  if (groups.IsEmpty()) {
    ApplyFirstColour();
  } else if (isPedlar) {
    ApplySecondColour();
  } else {
    ApplyThirdColour();
  }
}

void LightColourAdapter::Reset() {
  ApplyFirstColour();
  if (groupsPanel) groupsPanel->Reset();
}

void LightColourAdapter::ApplyFirstColour() {
  if (const auto palette = GameUtils::GetColorPalette()) Apply(palette->firstLightColor);
}

void LightColourAdapter::ApplySecondColour() {
  if (const auto palette = GameUtils::GetColorPalette()) Apply(palette->secondLightColor);
}

void LightColourAdapter::ApplyThirdColour() {
  if (const auto palette = GameUtils::GetColorPalette()) Apply(palette->thirdLightColor);
}

void LightColourAdapter::Apply(Color color) {
  // Lights and renderers take the same colour, so the surfaces match the light that falls on them.
  for (Ref<Light> light : lights) light->color = color;
  for (Ref<Renderer> renderer : renderers) renderer->GetMaterial()->SetMainColor(color);
}

void TitledTextAdapter::Show(Ref<EncounterRecord> record) {
  // The adapter's own object comes up even when no panel is set; only the text depends on the
  // panel.
  SetActiveIfChanged(true);
  if (panel) panel->Show(record);
}

void TitledTextAdapter::ShowStage(Ref<StageDefinition> stage) {
  if (panel) panel->ShowStage(stage);
}

void TitledTextAdapter::Clear() {
  if (panel) panel->Clear();
}

void TitledTextAdapter::ExplainTerms(bool shown) {
  if (panel) panel->ExplainTerms(shown);
}

}  // namespace pebblor
