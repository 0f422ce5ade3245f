/*
 * Tracks tips by name in two lists. QueueTip fills pending, MarkShown and MarkTaught move a name
 * to shown and report it to the achievements, and WasShown then keeps the tip from being queued or
 * reported again.
 */
#include "runlogic/save/sections/tip_records.h"

#include "engine/core/enum_names.h"
#include "runlogic/data/events/character_offer_table.h"
#include "runlogic/data/events/tip_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/run/steam_achievements.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_keys.h"
#include "runlogic/save/sections/discovered_entries.h"
#include "runlogic/save/sections/profile_values.h"

namespace pebblor {

void TipRecords::AfterLoad(Ref<SaveData> save) {
  // Tips that are already on stay on, whatever the save has discovered.
  if (tipsEnabled || !save) return;
  const auto introduction = CharacterOfferTable::rules.Find(save_keys::kTipsIntroductionRule);
  tipsEnabled = introduction && save->discovered->Contains(introduction);
}

void TipRecords::Serialize(Archive& archive) {
  archive.Field("TipsEnabled", tipsEnabled);
  archive.Field("Pending", pending);
  archive.Field("Shown", shown);
}

void TipRecords::QueueTip(TipId kind) {
  // A tip asked for while another waits is dropped, not lined up behind it, so it has to be asked
  // for again later.
  if (HasNoPendingTip() && !WasShown(kind)) pending.Add(EnumName(kind));
}

bool TipRecords::IsPending(TipId kind) const { return pending.Contains(EnumName(kind)); }

bool TipRecords::WasShown(TipId kind) const { return shown.Contains(EnumName(kind)); }

void TipRecords::MarkShown(TipId kind) {
  // The removal doubles as the pending test: a tip that was not waiting changes neither list and
  // reports nothing.
  if (WasShown(kind) || !pending.Remove(EnumName(kind))) return;
  shown.Add(EnumName(kind));
  SteamAchievements::Instance()->OnTipShown(kind);
}

void TipRecords::MarkTaught(TipId kind) {
  if (WasShown(kind)) return;
  RemovePending(kind);
  shown.Add(EnumName(kind));
  SteamAchievements::Instance()->OnTipShown(kind);
}

bool TipRecords::RemovePending(TipId kind) {
  if (!IsPending(kind)) return false;
  // This reaches through the current save, so one has to exist while the Relics tip is pending.
  if (kind == TipId::Relics) GameManager::Instance()->currentSave->profile->Remove(save_keys::kRelicTipProfileKey);
  return pending.Remove(EnumName(kind));
}

void TipRecords::DropResolvedTips() {
  for (const TipId kind : TipTable::ListDismissible()) RemovePending(kind);
}

}  // namespace pebblor
