/*
 * Answers questions about the die events of one command's outcome, notes the text switches of the
 * current profile, and passes everything to an archive. The outcome writes its own totals and its
 * lists of events; each event type writes the shared code fields first and then its own.
 */
#include "runlogic/actions/commands/command_outcome.h"

#include "engine/core/enum_names.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/profile_values.h"

namespace pebblor {
namespace {

bool HasDieEvent(const List<DieEvent>& events, OutcomeEventCode code) {
  return events.Any([code](const DieEvent& event) { return event.code == code; });
}

std::string FirstDieWith(const List<DieEvent>& events, OutcomeEventCode code) {
  return events.Find([code](const DieEvent& event) { return event.code == code; }).dieId;
}

}  // namespace

// Both initialisers read the parameter, which hides the member of the same name, so it does not
// matter that `codeName` is declared first and set before `code`. A later change to `code` alone
// leaves the old name.
OutcomeEvent::OutcomeEvent(OutcomeEventCode code) : codeName(EnumName(code)), code(code) {}

void OutcomeEvent::Serialize(Archive& archive) { archive.Field("CodeName", codeName).Field("Code", code); }

// `Serialize` is not virtual, so this one hides the base's and has to call it by name; without
// that call the code and its name would be left out.
void ItemEvent::Serialize(Archive& archive) {
  OutcomeEvent::Serialize(archive);
  archive.Field("ItemId", itemId).Field("DieId", dieId);
}

void ProgressEvent::Serialize(Archive& archive) {
  OutcomeEvent::Serialize(archive);
  archive.Field("RowId", rowId);
}

void RelicEvent::Serialize(Archive& archive) {
  OutcomeEvent::Serialize(archive);
  archive.Field("RelicId", relicId);
}

void DieEvent::Serialize(Archive& archive) {
  OutcomeEvent::Serialize(archive);
  archive.Field("DieId", dieId);
}

void ConsumableEvent::Serialize(Archive& archive) {
  OutcomeEvent::Serialize(archive);
  archive.Field("ConsumableId", consumableId).Field("Count", count);
}

bool CommandOutcome::HasDieAdded() const { return HasDieEvent(dieEvents, OutcomeEventCode::Gained); }

bool CommandOutcome::HasDieRemoved() const { return HasDieEvent(dieEvents, OutcomeEventCode::Lost); }

bool CommandOutcome::HasDieAddedFlagged() const { return HasDieEvent(dieEvents, OutcomeEventCode::Recruited); }

std::string CommandOutcome::FirstDieAdded() const { return FirstDieWith(dieEvents, OutcomeEventCode::Gained); }

std::string CommandOutcome::FirstDieAddedFlagged() const {
  return FirstDieWith(dieEvents, OutcomeEventCode::Recruited);
}

// Without a current save the flags stay as they are.
void CommandOutcome::TakeFlagSnapshot() {
  const Ref<SaveData> save = GameManager::Instance()->currentSave;
  if (!save) return;
  for (const Ref<UiTextVariant> variant : UiTextTable::variants) {
    // A variant for which the profile holds no value reads as `kFalse` and is thus noted as off.
    const std::string stored = save->profile->values.Get(variant->key, std::string(GameUtils::kFalse));
    const bool isOn = stored == GameUtils::kTrue;
    // A stored value that is neither of the two texts is no switch, so its key is left out.
    if (isOn || stored == GameUtils::kFalse) textFlags.TryAdd(variant->key, isOn);
  }
}

// A new field has to be added here too, or it does not reach the archive.
void CommandOutcome::Serialize(Archive& archive) {
  archive.Field("TurnsTaken", turnsTaken)
      .Field("TurnsTakenAlt", turnsTakenAlt)
      .Field("GainTotal", gainTotal)
      .Field("CoinsGained", coinsGained)
      .Field("CoinsSpent", coinsSpent)
      .Field("TurnCoinsSpent", turnCoinsSpent)
      .Field("MetaPointsGained", metaPointsGained)
      .Field("MetaPointsLost", metaPointsLost)
      .Field("UpgradePointsGained", upgradePointsGained)
      .Field("UpgradePointsSpent", upgradePointsSpent)
      .Field("ConsumablesGained", consumablesGained)
      .Field("ConsumablesUsed", consumablesUsed)
      .Field("ItemEvents", itemEvents)
      .Field("ProgressEvents", progressEvents)
      .Field("Notes", notes)
      .Field("RelicEvents", relicEvents)
      .Field("DieEvents", dieEvents)
      .Field("ConsumableEvents", consumableEvents)
      .Field("TextFlags", textFlags);
}

}  // namespace pebblor
