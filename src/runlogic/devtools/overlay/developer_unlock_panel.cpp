/*
 * Draws the block of counts and grant buttons beside the developer's column, and carries out the
 * resets. Counts and button conditions are read from the current save again on each draw, so a
 * change shows without any cached state to update. A press changes the save's progress or unlock
 * records first and then, where more must follow, lets UnlockManager or GameManager act on the
 * change. Outside the plain perk grants, the route editor's views are refreshed last, so that they
 * show the finished result.
 */
#include <imgui.h>

#include <array>

#include "runlogic/data/progress/perk_table.h"
#include "runlogic/data/progress/unlock_keys.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/devtools/overlay/developer_overlay.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/map/editor/route_editor_panel.h"
#include "runlogic/run/unlocks/unlock_manager.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/progress_records.h"
#include "runlogic/save/sections/unlock_records.h"

namespace pebblor {
namespace {

// The groups and perks that the panel counts and grants.
constexpr std::string_view kMarkerA = unlock_key::kBramble;
constexpr std::string_view kMarkerB = unlock_key::kBlossom;
constexpr std::string_view kMarkerC = unlock_key::kCrystal;
constexpr std::string_view kMarkerD = unlock_key::kCinder;
constexpr std::string_view kCreepers = unlock_key::kCreeper;
constexpr std::string_view kBeekeepers = unlock_key::kBeekeeper;
constexpr std::string_view kGrazers = unlock_key::kGrazer;
constexpr std::string_view kStokers = unlock_key::kStoker;
constexpr std::string_view kGardeners = unlock_key::kGardener;
constexpr std::string_view kDiggers = unlock_key::kDigger;

// These three keys are spelled out here and must match the perk table's text exactly. The ones
// below come from UnlockManager's own constants and follow a change made there.
constexpr std::string_view kStokersSettle = "StokersSettle";
constexpr std::string_view kGrazerTamed = "GrazerTamed";
constexpr std::string_view kPedlarSettled = "PedlarSettled";
constexpr std::string_view kLanternsLit = UnlockManager::kLanternsPerk;
constexpr std::string_view kCreepersGone = UnlockManager::kCreepersGonePerk;
constexpr std::string_view kBeekeepersReturn = UnlockManager::kBeekeepersReturnPerk;
constexpr std::string_view kWanderersGone = UnlockManager::kWanderersGonePerk;
constexpr std::string_view kStokersReturn = UnlockManager::kStokersReturnPerk;
constexpr std::string_view kStokersGone = UnlockManager::kStokersGonePerk;

// The reset button at 150 is 20 high and ends at 170, which leaves 30 free before the first grant
// at 200. Grants are also 20 high, so a step of 30 keeps a gap of 10 between them.
constexpr float kColumnX = 210;
constexpr float kGrantWidth = 400;
constexpr float kGrantHeight = 20;
constexpr float kFirstGrantY = 200;
constexpr float kGrantStep = 30;

void Label(const Rect& rect, const std::string& text, const GuiStyle& style) {
  gui::LabelAt("label", rect, text, style);
}

}  // namespace

// Reads the current save without a check, so it must not be drawn before a save slot has been
// chosen.
void DeveloperOverlay::DrawUnlockPanel() {
  const auto save = GameManager::Instance()->currentSave;
  const auto progress = save->progress;
  const auto unlocks = save->unlockRecords;
  // A key that the table doesn't know counts as 0, so its label is still drawn.
  const auto count = [&](std::string_view key) {
    const auto group = UnlockTable::Get(key);
    return group ? progress->KeysHolding(group, false).Count() : 0;
  };
  Label({kColumnX, 10, 200, 40}, fmt::format("Shown {} times", notificationCount), whiteStyle);
  Label({kColumnX, 50, 200, 40}, fmt::format("Beekeepers {}, blossom {}", count(kBeekeepers), count(kMarkerB)),
        blueStyle);
  Label({kColumnX, 70, 200, 40}, fmt::format("Creepers {}, bramble {}", count(kCreepers), count(kMarkerA)), redStyle);
  Label({kColumnX, 90, 200, 40}, fmt::format("Stokers {}, crystal {}", count(kStokers), count(kMarkerC)), magentaStyle);
  Label({kColumnX, 110, 200, 40}, fmt::format("Gardeners {}", count(kGardeners)), blueStyle);
  Label({kColumnX, 130, 200, 40}, fmt::format("Diggers {}, cinder {}", count(kDiggers), count(kMarkerD)),
        secondRedStyle);
  ImGui::SetCursorPos({kColumnX, 150});
  // The labels above have already been drawn with the old counts and change on the next draw. The
  // conditions below are evaluated after the reset and already see the emptied records.
  if (ImGui::Button("Reset the progression", {kGrantWidth, kGrantHeight})) ResetProgress();

  const auto manager = UnlockManager::Instance();
  const auto group = [](std::string_view key) { return UnlockTable::Get(key); };
  const auto perk = [](std::string_view key) { return PerkTable::Get(key); };
  const auto refresh = [&] { routeEditor->RefreshViews(); };
  // For perks that need no step of their own from UnlockManager: the perk is recorded first,
  // because ApplyUnlocks is handed the whole set of records and must find the new one in it.
  const auto grantPerk = [&](std::string_view key) {
    unlocks->Unlock(perk(key));
    GameManager::Instance()->ApplyUnlocks(unlocks);
  };
  float y = kFirstGrantY;
  // A hidden button returns before y moves, so the shown ones close up without gaps. If the first
  // two are hidden, the third stands at 200 and the next shown one at 230.
  const auto grant = [&](const char* text, bool shown) {
    if (!shown) return false;
    ImGui::SetCursorPos({kColumnX, y});
    y += kGrantStep;
    return ImGui::Button(text, {kGrantWidth, kGrantHeight});
  };
  // Both conditions tell whether a button still has something to offer: open looks at a group in
  // the progress, lacks at a perk in the unlock records.
  const auto open = [&](std::string_view key) { return !progress->IsB(group(key)); };
  const auto lacks = [&](std::string_view key) { return !unlocks->GetValue(perk(key)); };

  // The group is marked before the manager's step, so that step runs on progress that already
  // includes it. The other buttons that open a group keep the same order.
  if (grant("Open the creepers", open(kCreepers))) {
    progress->MarkA(group(kCreepers));
    manager->StartCreepers();
    refresh();
  }
  if (grant("Open the beekeepers", open(kBeekeepers))) {
    progress->MarkA(group(kBeekeepers));
    manager->SpreadBeekeepers();
    refresh();
  }
  if (grant("Settle the stokers", lacks(kStokersSettle))) grantPerk(kStokersSettle);
  if (grant("Open the grazer", open(kGrazers))) {
    progress->MarkA(group(kGrazers));
    manager->KeepGrazer();
    refresh();
  }
  if (grant("Tame the grazer", lacks(kGrazerTamed))) grantPerk(kGrazerTamed);
  if (grant("Open the stokers", open(kStokers))) {
    progress->MarkA(group(kStokers));
    manager->StartStokers();
    refresh();
  }
  if (grant("Settle the pedlar", lacks(kPedlarSettled))) grantPerk(kPedlarSettled);
  if (grant("Light the lanterns", lacks(kLanternsLit))) grantPerk(kLanternsLit);
  if (grant("Open the gardeners", open(kGardeners))) {
    progress->MarkA(group(kGardeners));
    manager->StartGardeners();
    refresh();
  }
  // One press covers two stages: the creepers end and the wanderers spread. The creepers' group is
  // marked here as well, so the result doesn't depend on their own button having been pressed
  // before.
  if (grant("Send the creepers away", lacks(kCreepersGone))) {
    unlocks->Unlock(perk(kCreepersGone));
    manager->EndCreepers();
    progress->MarkA(group(kCreepers));
    manager->SpreadWanderers();
    refresh();
  }
  if (grant("Bring the beekeepers back", lacks(kBeekeepersReturn))) {
    unlocks->Unlock(perk(kBeekeepersReturn));
    manager->ReturnBeekeepers();
    refresh();
  }
  // The diggers have no button of their own; this is where the panel marks their group and spreads
  // them.
  if (grant("Send the wanderers away", lacks(kWanderersGone))) {
    unlocks->Unlock(perk(kWanderersGone));
    manager->EndWanderers();
    progress->MarkA(group(kDiggers));
    manager->SpreadDiggers();
    refresh();
  }
  // The mark is the whole grant here, with no manager step after it. The condition asks IsA, where
  // the buttons that open a group ask IsB.
  if (grant("Grant the cinder", !progress->IsA(group(kMarkerD)))) {
    progress->MarkA(group(kMarkerD));
    refresh();
  }
  // Each condition looks at one key alone, so the panel imposes no order on the grants: this
  // button can be used whether or not the stokers were ever opened or sent away.
  if (grant("Bring the stokers back", lacks(kStokersReturn))) {
    unlocks->Unlock(perk(kStokersReturn));
    manager->ReturnStokers();
    refresh();
  }
  if (grant("Send the stokers away", lacks(kStokersGone))) {
    unlocks->Unlock(perk(kStokersGone));
    manager->EndStokers();
    refresh();
  }
}

// CompleteAll runs while the old records are still in place. ApplyUnlocks has to come after both
// resets, since it passes on the emptied records; called earlier, it would apply the old unlocks
// again.
void DeveloperOverlay::ResetProgress() {
  notificationCount = 0;
  UnlockManager::Instance()->CompleteAll();
  const auto save = GameManager::Instance()->currentSave;
  save->progress->Reset();
  save->unlockRecords->Reset();
  GameManager::Instance()->ApplyUnlocks(save->unlockRecords);
  routeEditor->RefreshViews();
}

// Does nothing while no save is loaded, unlike ResetProgress, which needs one.
void DeveloperOverlay::ResetPlaceMarks() {
  const auto save = GameManager::Instance()->currentSave;
  if (!save) return;
  save->ClearEntryMarksAndRecordWin();
  routeEditor->RefreshViews();
}

}  // namespace pebblor
