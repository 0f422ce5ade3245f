/*
 * Fills the map's cards for a place or a waiting character, and lists the unlock groups that the
 * current save holds at a place. Both card overloads go through Fill, which leaves the card
 * dimmed, so a caller that wants it bright must undim it afterwards. The unlock panel clears
 * itself first, then writes a sentence on what the groups mean there and spreads them over two
 * columns by their completes flag. Its entries show icons alone, and their titles appear while the
 * pointer rests on them.
 */
#include "runlogic/ui/screens/map/place_panels.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/map/view/map_marker.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/progress_records.h"

namespace pebblor {
namespace {

constexpr float kDimmedAlpha = 0.5f;

Color TitleColorOf(std::string_view key) {
  using namespace unlock_key;
  constexpr std::string_view kDwellers[] = {kGardener, kStoker, kCreeper, kGrazer, kBeekeeper, kDigger, kLantern};
  if (key == kPedlar) return GameUtils::GetColorPalette()->unlockAccentColor;
  const bool isDweller = std::ranges::find(kDwellers, key) != std::end(kDwellers);
  return isDweller ? GameUtils::GetColorPalette()->unlockColor : Color::kWhite;
}

/// Whether some fight is drawn only where the group is: the fights of a place prefer those of its groups.
bool BringsFights(Ref<UnlockGroup> group) {
  return EncounterTable::definitions.Rows().Any(
      [&](Ref<EncounterDefinition> definition) { return definition->unlockGroups.Contains(group); });
}

// A key without a row gives an empty string, so a missing text leaves a blank line instead of a
// null access.
std::string TextOf(std::string_view key) {
  const Ref<UiText> row = UiTextTable::Get(key);
  return row ? row->text : std::string();
}

}  // namespace

void PlaceCardPanel::Show(Ref<PlaceDefinition> place) { Fill(place->key, place->title, place->description); }

void PlaceCardPanel::Show(Ref<CharacterProfile> character) {
  Fill(character->key, character->title, character->description);
}

void PlaceCardPanel::ShowNodePlace(Ref<MapLinkMarker> marker) {
  Show(marker->displayRecord);
  // This has to follow Show, because Fill ends by dimming the card.
  SetDimmed(false);
}

void PlaceCardPanel::SetDimmed(bool dimmed) {
  for (const auto& graphic : dimGraphics) graphic->SetEnabled(!dimmed);
}

void PlaceCardPanel::Fill(const std::string& artKey, const std::string& heading, const std::string& text) {
  art->sprite = AssetLibrary::Instance()->GetSprite36(artKey);
  // The image's state is read from the sprite just assigned, so art that was not found switches
  // the image off.
  art->SetEnabled(static_cast<bool>(art->sprite));
  title->SetText(heading);
  description->SetText(text);
  SetActiveIfChanged(true);
  SetDimmed(true);
}

void UnlockGroupEntry::SetGroup(Ref<UnlockGroup> group, bool hideTitle) {
  icon->sprite = AssetLibrary::Instance()->GetSpriteJ(group->key);
  if (mirrorIcon) mirrorIcon->sprite = icon->sprite;
  if (hideTitle) title->GetGameObject()->SetActive(false);
  // The flag never goes back to false: after one call with hideTitle, a later call without it
  // still leaves the title to the pointer handlers.
  titleHidden = titleHidden || hideTitle;
  title->color = TitleColorOf(group->key);
  title->SetText(group->title);
}

void UnlockGroupEntry::OnPointerEnter(PointerEvent&) {
  if (titleHidden) title->GetGameObject()->SetActive(true);
}

void UnlockGroupEntry::OnPointerExit(PointerEvent&) {
  if (titleHidden) title->GetGameObject()->SetActive(false);
}

void PlaceUnlockPanel::Show(Ref<PlaceDefinition> place) {
  SetActiveIfChanged(true);
  // This comes before the rest because it hides the entries and the meaning line left from the
  // last place, and ShowMeaning may switch that line on again.
  SetListing(true);
  int plainUsed = 0;
  int flaggedUsed = 0;
  const List<Ref<UnlockGroup>> groups = GameManager::Instance()->currentSave->progress->liveMap.Get(place);
  ShowMeaning(groups, place->kind == PlaceKind::Gateway);
  for (const auto& group : groups) {
    const auto& column = group->completes ? flaggedEntries : plainEntries;
    // Each column counts its own rows: a plain, a flagged and another plain group take plain 0,
    // flagged 0 and plain 1.
    const int row = group->completes ? flaggedUsed++ : plainUsed++;
    // A group beyond the column's last entry gets no icon, though ShowMeaning has already taken it
    // into account.
    if (!column.HasIndex(row)) continue;
    column[row]->SetGroup(group, /*hideTitle=*/true);
    column[row]->SetActiveIfChanged(true);
  }
}

void PlaceUnlockPanel::ShowMeaning(const List<Ref<UnlockGroup>>& groups, bool atAGate) {
  if (!meaning) return;
  List<std::string> bringing;
  // The starting marks bring no fights, and the usual line alone read the same for each of them: they say what
  // they are before it.
  List<std::string> described;
  for (const auto& group : groups) {
    // Groups that share a title are named once.
    if (BringsFights(group)) bringing.AddUnique(group->title);
    if (!group->description.empty()) described.AddUnique(group->description);
  }
  if (atAGate) {
    // Beside the gate's own fights in a row, a line on the road's usual fights would be untrue.
    meaning->SetText(Join(described, " "));
    meaning->GetGameObject()->SetActive(!described.IsEmpty());
    return;
  }
  // Without a group that brings fights, an empty list included, the usual line is used. Otherwise
  // the titles fill the placeholder, as "A, B" for two of them, and the descriptions are left out.
  std::string text = bringing.IsEmpty() ? TextOf(kUsualFightsKey)
                                        : fmt::format(fmt::runtime(TextOf(kOwnFightsKey)), Join(bringing, ", "));
  if (bringing.IsEmpty() && !described.IsEmpty()) text = Join(described, " ") + " " + text;
  meaning->SetText(text);
  meaning->GetGameObject()->SetActive(true);
}

void PlaceUnlockPanel::HideEntries() {
  if (meaning) meaning->GetGameObject()->SetActive(false);
  for (const auto& entry : plainEntries) entry->SetActiveIfChanged(false);
  for (const auto& entry : flaggedEntries) entry->SetActiveIfChanged(false);
}

void PlaceUnlockPanel::Dim() { SetListing(false); }

void PlaceUnlockPanel::SetListing(bool listing) {
  HideEntries();
  if (header) header->SetActive(listing);
  if (canvasGroup) canvasGroup->SetAlpha(listing ? 1 : kDimmedAlpha);
}

}  // namespace pebblor
