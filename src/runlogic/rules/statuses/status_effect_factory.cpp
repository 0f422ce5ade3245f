/*
 * Turns a status name into a new status object, through a table that maps each name to a maker
 * function. Create does the bare lookup, and the other two build on it by attaching a row from
 * StatusEffectTable, CreateForKind also setting the item kind. The table is filled on first use
 * and shared by later calls.
 */
#include "runlogic/rules/statuses/status_effect_factory.h"

#include "runlogic/data/items/status_effect_table.h"
#include "runlogic/rules/statuses/encounter_statuses.h"
#include "runlogic/rules/statuses/item_statuses.h"
#include "runlogic/rules/statuses/overlay_statuses.h"
#include "runlogic/rules/statuses/roll_statuses.h"
#include "runlogic/rules/statuses/status_keys.h"

namespace pebblor {
namespace {

// TrackedVariableStatus needs its variant in the constructor, but a maker is called without
// arguments. Each variant therefore becomes a function of its own: MakeTracked<-1> makes the
// status that takes one point away per throw.
template <int kVariant>
Ref<StatusEffect> MakeTracked() {
  return New<TrackedVariableStatus>(kVariant);
}

// A new status class needs a line here, or Create returns empty for its name. kMatchingRollActive
// has no line because it names only a row, which a MatchingRollStatus switches to by itself.
void AddStatusKinds(KindTable<StatusEffect>& table) {
  using namespace StatusKey;
  table.Add<DieKindFlagStatus>(kDieKindFlag);
  table.Add<EffectLabelStatus>(kEffectLabel);
  table.Add<EncounterCoinRollStatus>(kEncounterCoinRoll);
  table.Add<ClearSpriteObjectsStatus>(kClearSpriteObjects);
  table.Add<RollMultiTargetStatus>(kRollMultiTarget);
  table.Add(kTrackedPlusOne, MakeTracked<1>);
  table.Add(kTrackedPlusTwo, MakeTracked<2>);
  table.Add(kTrackedLessOne, MakeTracked<-1>);
  table.Add<EncounterTotalStatus>(kEncounterTotal);
  table.Add<EncounterTallyStatus>(kEncounterTally);
  table.Add<AuxSignalCommandStatus>(kAuxSignalCommand);
  table.Add<MirrorEffectStatus>(kMirrorEffect);
  table.Add<CellOverlayFieldStatus>(kCellOverlayField);
  table.Add<RollEffectStatus>(kRollEffect);
  table.Add<DieOverlayStatus>(kDieOverlay);
  table.Add<ConfiguredOverlayStatus>(kConfiguredOverlay);
  table.Add<LineupFirstFlagStatus>(kLineupFirstFlag);
  table.Add<LineupSecondFlagStatus>(kLineupSecondFlag);
  table.Add<NextRollStatus>(kNextRoll);
  table.Add<EffectKindSwapStatus>(kEffectKindSwap);
  table.Add<MatchingRollStatus>(kMatchingRoll);
  table.Add<UpgradeSuppressionStatus>(kUpgradeSuppression);
  table.Add<TurnFlagStatus>(kTurnFlag);
  table.Add<RollLimitStatus>(kRollLimit);
  // Both names make the same class; what tells the two apart is the row that CreateWithRow looks
  // up by name.
  table.Add<PlainStatus>(kPlainWarning);
  table.Add<PlainStatus>(kPlainReminder);
  table.Add<RandomKindStatus>(kRandomKind);
  table.Add<ExtraRollStatus>(kExtraRoll);
  table.Add<KindOneBonusStatus>(kKindOneBonus);
  table.Add<TurnRollBonusStatus>(kTurnRollBonus);
  table.Add<FlaggedRollBonusStatus>(kFlaggedRollBonus);
  table.Add<RollCounterStatus>(kRollCounter);
  table.Add<NextTurnBoardStatus>(kNextTurnBoard);
  table.Add<TurnBoardEffectsStatus>(kTurnBoardEffects);
}

}  // namespace

Ref<StatusEffect> StatusEffectFactory::Create(std::string_view name) {
  const auto make = Kinds().Find(name);
  return make ? make() : nullptr;
}

Ref<StatusEffect> StatusEffectFactory::CreateWithRow(std::string_view name) {
  const Ref<StatusEffect> status = Create(name);
  // Only the row is set here. A NextRollStatus made this way would keep StatusKind::None, so
  // statuses that carry a kind go through CreateForKind.
  if (status) status->definition = StatusEffectTable::Get(name);
  return status;
}

Ref<StatusEffect> StatusEffectFactory::CreateForKind(std::string_view name, StatusKind kind) {
  const Ref<KindStatus> status = Create(name).As<KindStatus>();
  // A name such as "ExtraRoll" ends here, since its class does not derive from KindStatus.
  if (!status) return nullptr;
  status->kind = kind;
  status->definition = StatusEffectTable::Get(StatusKey::ForKind(name, kind));
  return status;
}

const KindTable<StatusEffect>& StatusEffectFactory::Kinds() {
  // A local static is built once, on the first call, so the table does not depend on the order in
  // which globals are initialised.
  static const KindTable<StatusEffect> kinds = FilledBy(AddStatusKinds);
  return kinds;
}

}  // namespace pebblor
