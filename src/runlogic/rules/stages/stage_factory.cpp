/*
 * Turns the name of a stage row into a stage component on a new game object. Create looks the name
 * up in a table of makers, which is filled once and then shared by later calls. Kinds that need
 * settings have a maker function here that adds the component and sets it up; the others are
 * entered by type alone. The stage comes back without its definition, so it cannot begin yet.
 */
#include "runlogic/rules/stages/stage_factory.h"

#include "engine/scene/game_object.h"
#include "runlogic/data/encounters/stage_table.h"
#include "runlogic/rules/stages/dice_stages.h"
#include "runlogic/rules/stages/item_stages.h"
#include "runlogic/rules/stages/marking_stages.h"
#include "runlogic/rules/stages/stage_keys.h"

namespace pebblor {
namespace {

using StageKindTable = KindTable<Stage, Ref<GameObject>>;

// Shared by the three marked cell rows, which differ only in the change per throw.
constexpr int kMarkedCellBonus = 4;
constexpr int kKindSwapMarks = 2;

// The setting is a template argument because the table calls a maker with nothing but the host.
// MakeMarkedCells<-1> is thus a function of its own that calls Configure(4, 1, -1).
template <int kPerThrowChange>
Ref<Stage> MakeMarkedCells(Ref<GameObject> host) {
  const auto stage = host->AddComponent<MarkedCellsStage>();
  stage->Configure(kMarkedCellBonus, 1, kPerThrowChange);
  return stage;
}

template <int kAmount>
Ref<Stage> MakeThrowTally(Ref<GameObject> host) {
  const auto stage = host->AddComponent<ThrowTallyStage>();
  stage->amount = kAmount;
  return stage;
}

Ref<Stage> MakeKindSwap(Ref<GameObject> host) {
  const auto stage = host->AddComponent<KindSwapCellsStage>();
  stage->markCount = kKindSwapMarks;
  return stage;
}

template <StatusKind kKind, int kCount>
Ref<Stage> MakeTargetCell(Ref<GameObject> host) {
  const auto stage = host->AddComponent<TargetCellStage>();
  stage->Configure(kKind, kCount);
  return stage;
}

void AddStageKinds(StageKindTable& table) {
  using namespace StageKey;
  table.Add(kMarkedCellsCostly, MakeMarkedCells<-1>);
  table.Add(kMarkedCellsFair, MakeMarkedCells<1>);
  table.Add(kMarkedCellsRich, MakeMarkedCells<2>);
  table.Add(kThrowTallyOne, MakeThrowTally<1>);
  table.Add(kThrowTallyTwo, MakeThrowTally<2>);
  table.Add(kKindSwap, MakeKindSwap);
  table.Add(kTargetOneSpark, MakeTargetCell<StatusKind::Spark, 1>);
  table.Add(kTargetTwoSparks, MakeTargetCell<StatusKind::Spark, 2>);
  // None leaves the kind open, where the two rows above fix it to Spark.
  table.Add(kTargetOneItem, MakeTargetCell<StatusKind::None, 1>);
  table.Add(kTargetTwoItems, MakeTargetCell<StatusKind::None, 2>);
  table.Add<DimmedItemsStage>(kDimmedItems);
  // The key and the class need not share a name; the lookup goes by the key's text alone.
  table.Add<FirstRowSpentItemsStage>(kFirstRowAsh);
  table.Add<SecondRowItemsStage>(kSecondRowSparks);
  table.Add<FirstRowZoneStage>(kFirstRowZone);
  table.Add<RingVolleyStage>(kRingVolley);
  table.Add<RandomCellItemsStage>(kRandomCells);
  table.Add<MarkedCellCommandStage>(kMarkedCommand);
  table.Add<FirstItemTimerStage>(kFirstItemTimer);
  table.Add<ExtraDieStage>(kExtraDie);
  table.Add<GuardDiceStage>(kGuardDice);
  table.Add<UnmarkedCellCommandStage>(kUnmarkedCommand);
}

}  // namespace

Ref<Stage> StageFactory::Create(Ref<StageDefinition> definition) {
  const Ref<GameObject> host = GameObject::Create(definition->name);
  const StageKindTable::Maker make = Kinds().Find(definition->name);
  return make ? make(host) : New<Stage>();
}

const StageKindTable& StageFactory::Kinds() {
  // A local static is filled on the first call, so the table does not depend on the order in which
  // other globals are set up.
  static const StageKindTable kinds = FilledBy(AddStageKinds);
  return kinds;
}

}  // namespace pebblor
