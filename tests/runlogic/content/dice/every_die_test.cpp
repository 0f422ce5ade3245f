/*
 * Plays every kind of die the factory lists, alongside two plain dice, through a whole encounter
 * at every level. The kind's name is the test's parameter: it looks up the definition, which sets
 * how many levels there are and whether the die is spawned or joined.
 */
#include "runlogic/board/die/die_factory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "support/fight.h"

namespace pebblor {
namespace {

class EveryDie : public Fight, public testing::WithParamInterface<std::string> {
 protected:
  /// Throws each die that is ready, once, at the first cell that takes it.
  void PlayTurn(const List<Ref<Die>>& dice) {
    for (Ref<Die> die : dice) {
      if (!die || !die->actor || die->cell || !die->actor->stateFlags.IsInteractive()) continue;
      const Ref<Cell> target = board->CellsAt({1, 2, 5, 0, 6, 3, 4, 7}).Find([die](Ref<Cell> each) {
        return each->IsEmpty() && die->CanTargetCell(each);
      });
      if (target) Throw(die, target);
    }
    EndTurn();
  }
};

TEST_P(EveryDie, PlaysAmongOthersAtEveryLevelAndLeaves) {
  const Ref<DieDefinition> definition = DieCatalogue::GetByName(GetParam());
  const Ref<Die> first = DieWithFaces({"PlainEmber", "PlainDew"});
  const Ref<Die> last = DieWithFaces({"PlainMoss", "PlainSpark"});
  // The bound is inclusive, since level 0 comes before the first upgrade: two upgrades give levels
  // 0, 1 and 2.
  for (int level = 0; level <= definition->upgrades.Count(); ++level) {
    const Ref<Die> die = definition->isSpecial ? Spawn(GetParam(), cell(6)) : Join(GetParam(), level);
    if (definition->isSpecial) {
      PlayTurn({first, last});
      PlayTurn({last, first});
    } else {
      PlayTurn({die, first, last});
      PlayTurn({first, last, die});
    }
    FinishEncounter();
    if (DiceInventory::Instance()->Contains(die)) DiceInventory::Instance()->RemoveDie(die);
    StartEncounter();
  }
}

// The keys double as test names, so gtest needs each to be unique, non-empty and without spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryDie, testing::ValuesIn(DieFactory::Kinds().Keys()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace pebblor
