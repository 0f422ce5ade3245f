/*
 * Shows a die's upgrades by reusing a fixed set of row widgets, which move between two lists.
 * ShowForDie and ShowForDefinition both go through ShowHeading, which stores the definition and
 * tells whether there is a track. Only after it returns true may ShowRows run, since that reads
 * the stored definition. The click handler looks up the same stored definition.
 */
#include "runlogic/ui/screens/die_info/upgrade_track_panel.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/screens/die_info/die_keywords.h"

namespace pebblor {

void UpgradeTrackRow::Setup(int number, bool open) {
  picture->sprite = AssetLibrary::Instance()->GetSpriteForNumber(number);
  openMarker->SetActive(open);
  // The rows serve every die in turn; a plain row must not keep the keyword of the single upgrade shown before it.
  keywords->Clear();
  if (number < 0) keywords->SetKeywords({std::string(die_keywords::kGeodeUpgrade)});
}

void UpgradeTrackRow::SetKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed) {
  keywords->SetHandlers(tooltip, changed);
}

void UpgradeTrackPanel::Hide() {
  root->SetActive(false);
  HideAll();
}

// Leaves `root` alone, which lets ShowHeading call this after it has switched the root on.
void UpgradeTrackPanel::HideAll() {
  for (const auto& part : {takenList, openList, normalHeader, specialHeader, takenMarker, specialTakenMarker}) {
    part->SetActive(false);
  }
  for (const auto& row : rows) row->SetActiveIfChanged(false);
}

void UpgradeTrackPanel::SetKeywordHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed) {
  for (const auto& row : rows) row->SetKeywordHandlers(tooltip, changed);
}

void UpgradeTrackPanel::ShowForDefinition(Ref<DieDefinition> shown) {
  if (ShowHeading(shown, /*upgradesEnabled=*/true)) ShowRows(0, /*open=*/false);
}

void UpgradeTrackPanel::ShowForDie(Ref<Die> die) {
  if (!ShowHeading(die->definition, die->flags.upgradesEnabled)) return;
  const bool upgraded = die->level > 0;
  (IsGeode(definition) ? specialTakenMarker : takenMarker)->SetActive(upgraded);
  ShowRows(die->level, !upgraded);
}

bool UpgradeTrackPanel::ShowHeading(Ref<DieDefinition> shown, bool upgradesEnabled) {
  definition = shown;
  titleLabel->SetKey(IsGeode(definition) ? kGeodeHeadingKey : kHeadingKey);
  const bool hasTrack = upgradesEnabled && !definition->upgrades.IsEmpty();
  root->SetActive(hasTrack);
  // Without a track the old rows and markers keep their state beneath the inactive root; the next
  // successful heading clears them.
  if (!hasTrack) return false;
  HideAll();
  (IsGeode(definition) ? specialHeader : normalHeader)->SetActive(true);
  return true;
}

void UpgradeTrackPanel::ShowRows(int level, bool open) {
  // A Geode uses `takenList` even at level 0; other dice move there only once upgraded.
  const Ref<GameObject> list = level > 0 || IsGeode(definition) ? takenList : openList;
  list->SetActive(true);
  for (int i = 0; i < definition->upgrades.Count(); ++i) {
    const auto upgrade = definition->upgrades[i];
    // The level doubles as the number of the upgrade taken: at level 2, upgrades numbered 1, 2 and
    // 3 leave only the second row showing.
    if (level > 0 && upgrade->number != level) continue;
    rows[i]->GetTransform()->SetParent(list->GetTransform(), /*keepWorldPose=*/false);
    // Rows may come from either list, so each goes to the end in turn to keep the order of the
    // upgrades.
    rows[i]->GetTransform()->SetAsLastSibling();
    rows[i]->SetActiveIfChanged(true);
    rows[i]->Setup(ShownUpgradeNumber(definition, upgrade), open);
  }
}

void UpgradeTrackPanel::OnPointerClick(PointerEvent& event) {
  if (GameManager::Instance()->tutorialRestricted || !event.IsLeft() || !definition) return;
  RunManager::Instance()->RequestHudScreen({.die = definition});
}

}  // namespace pebblor
