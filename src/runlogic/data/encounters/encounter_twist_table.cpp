/*
 * Reads the twists and carries out what they bring to an encounter: statuses, a cell effect, an
 * effect and a die. The everyTurn mark splits the work: ApplyAtEncounterStart and Apply do nothing
 * for a twist that has it, and ApplyStatuses does nothing for one that lacks it. None of the three
 * looks at the chance, which RollChance answers on its own. The table finds twists by destination
 * kind and order.
 */
#include "runlogic/data/encounters/encounter_twist_table.h"

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "runlogic/actions/effect_param.h"
#include "runlogic/actions/effects/effect_engine.h"
#include "runlogic/board/board.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/encounters/cell_effect_table.h"
#include "runlogic/data/encounters/effect_entry_table.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/data/items/status_effect_table.h"
#include "runlogic/data/rules/row_actions.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/statuses/status_effect.h"
#include "runlogic/rules/statuses/status_effect_factory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_random.h"
#include "runlogic/run/run_status_list.h"

namespace pebblor {

namespace {

Ref<EncounterTwist> ReadTwist(const Record& record) {
  const auto twist = New<EncounterTwist>();
  twist->id = record.Id();
  twist->order = record.Int(column::kOrder);
  twist->status = record.Link(column::kStatus, StatusEffectTable::definitions);
  twist->cellEffect = record.Link(column::kCellEffect, CellEffectTable::definitions);
  twist->die = record.Link(column::kDie, DieCatalogue::definitions);
  twist->effect = record.Link(column::kEffect, EffectEntryTable::entries);
  twist->chance = record.Float(column::kChance, 0);
  twist->title = record.LocalTitle(Segments::FirstOrEmpty);
  // The tokens are replaced once, while loading, so the description keeps that wording until the
  // next load.
  twist->description = GameUtils::ReplaceTextTokens(record.LocalText(column::kDescription));
  twist->parameters = record.Text(column::kParams);
  twist->iconName = record.Text(column::kIcon);
  twist->kind = record.Parsed(record.OptionOrEmpty(column::kKind), EnumNamed<AssetKind>);
  twist->condition = record.EmbeddedObject(column::kCondition);
  twist->everyTurn = record.Checked(column::kEveryTurn);
  return twist;
}

}  // namespace

RowMap<EncounterTwist> EncounterTwistTable::twists;

bool EncounterTwist::IsConditionMet() const { return HoldsInRun(condition); }

bool EncounterTwist::RollChance() const {
  // With a chance of 0 the result is false and the stream is not touched, so the later draws of
  // the run stay the same. A caller must look at the chance itself to tell this case from a failed
  // roll. Otherwise the drawn value must be strictly below the chance: for 0.25, a draw of 0.25
  // fails.
  return chance != 0 && RunManager::Instance()->random->Value(RunStream::Twists) < chance;
}

void EncounterTwist::ApplyAtEncounterStart() const {
  if (everyTurn || !IsConditionMet()) return;
  AddStatuses();
  // The cell effect reads the same parameter text from which AddStatuses takes its count.
  if (cellEffect) EncounterController::Instance()->PlaceOverlaysByParameters(cellEffect, parameters);
}

// Only the everyTurn mark is tested here; unlike its two siblings, this method does not ask for
// the condition.
void EncounterTwist::Apply() const {
  if (everyTurn) return;
  if (effect) EffectEngine::Execute(effect->code, effect->parameterText);
  if (die) {
    const Ref<Board> board = EncounterController::Instance()->board;
    // The number of dice is fixed at 1. The amount in the parameters is not consulted for it.
    board->SpawnDice(die->name, 1, board->cells, nullptr);
  }
}

void EncounterTwist::ApplyStatuses() const {
  // The condition is asked anew at each call, so such a twist can pause and resume as the run
  // changes.
  if (everyTurn && IsConditionMet()) AddStatuses();
}

// An amount of 0 counts as 1, so a twist need not state one. An amount of 3 adds three separate
// statuses, and a negative one adds none. All of them come from the same key, so the first that
// cannot be made ends the loop.
void EncounterTwist::AddStatuses() const {
  if (!status) return;
  const int count = GameUtils::GetTaggedValue<int>(parameters, EffectParam::kAmount);
  for (int i = 0; i < (count == 0 ? 1 : count); ++i) {
    const Ref<StatusEffect> added = StatusEffectFactory::Create(status->key);
    // A status that no class plays is passed over, as at an encounter's start, rather than break the fight.
    if (!added) return;
    // The definition and the parameters are set before the status joins the run's list, so that it
    // is complete once others can find it there.
    added->definition = status;
    added->ApplyParameters(parameters);
    RunStatusList::Instance()->Add(added);
  }
}

void EncounterTwistTable::Load() {
  const TableFile file = TableFile::Localized("twists");
  // The old rows go first, so that a second load leaves no twist that the file no longer has. A
  // reference kept from before points to an object outside the table.
  twists.Clear();
  file.FillQuietly(twists, ReadTwist);
}

List<Ref<EncounterTwist>> EncounterTwistTable::ListForKind(AssetKind kind) {
  auto listed = twists.AllWith(&EncounterTwist::kind, kind);
  listed.SortBy([](const auto& twist) { return twist->order; });
  return listed;
}

int EncounterTwistTable::GetHighestOrder(AssetKind kind) {
  const auto listed = ListForKind(kind);
  // Relies on the rising order of ListForKind. It gives the order, not the number of twists:
  // orders 1, 2 and 5 give 5. 0 means that the kind has no twists.
  return listed.IsEmpty() ? 0 : listed.Last()->order;
}

// Null when no twist matches. If two share kind and order, the first row wins.
Ref<EncounterTwist> EncounterTwistTable::Find(AssetKind kind, int order) {
  return twists.Rows().Find([&](const auto& twist) { return twist->kind == kind && twist->order == order; });
}

}  // namespace pebblor
