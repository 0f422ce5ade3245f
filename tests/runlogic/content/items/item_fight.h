#pragma once

#include "runlogic/data/dice/die_class.h"
#include "runlogic/rules/gear.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/screens/dice/face_choice_panel.h"
#include "support/fight.h"

namespace pebblor {

/// A fight with three dice in the lineup, whose every face drops an Ember, a Dew and a Moss.
class ItemFight : public Fight {
 public:
  /// Strikes the die, which seals the face that it shows unless the options say otherwise.
  void Seal(Ref<Die> die, const SealOptions& options = {}) {
    die->QueueDieCommand(nullptr, options);
    Settle();
  }
  void Recall(Ref<Die> die) {
    die->QueueDieValue(nullptr);
    Settle();
  }
  /// Throws the die if it can be thrown at all, at `index` or else the first cell that takes it, and picks a face when
  /// asked to. Tells whether it was asked.
  bool Play(Ref<Die> die, int index) {
    const auto takesIt = [&](Ref<Cell> each) { return each->IsEmpty() && die->CanTargetCell(each); };
    const Ref<Cell> target = takesIt(cell(index)) ? cell(index) : board->cells.Find(takesIt);
    if (!target || !die->actor->stateFlags.IsInteractive()) return false;
    BeginThrow(die, target);
    const Ref<FaceChoicePanel> panel = die->actor->rollPanel;
    const auto isAsking = [&] { return panel->IsActiveAndEnabled(); };
    EXPECT_TRUE(RunUntil([&] { return isAsking() || !ActionQueue::Instance()->IsBusy(); }, kLongestThrow));
    const bool asked = isAsking();
    if (asked) panel->Select(panel->buttons.First(), true);
    Settle();
    return asked;
  }
  /// Four turns of throws, seals and recalls, the last two over the limit, and the start of the next fight.
  void PlayABusyFight() {
    for (int turn = 0; turn < 4; ++turn) {
      Play(ember, 1);
      Play(dew, 5);
      Seal(ember);
      Recall(dew);
      Play(moss, 2);
      Play(dew, 0);
      EndTurn();
    }
    Play(ember, 3);
    StartEncounter();
    Play(ember, 1);
  }
  static int RollsOf(Ref<Die> die) {
    return Actions<RollAction>().CountIf(
        [&](Ref<RollAction> roll) { return roll->sourceDie == die && !roll->Cancelled(); });
  }
  int ItemCount() const {
    int count = 0;
    for (Ref<Cell> each : board->cells) count += each->items.Count();
    return count;
  }
  void Reset() {
    ember = dew = moss = nullptr;
    Restart();
    JoinDice();
  }

  Ref<Die> ember;
  Ref<Die> dew;
  Ref<Die> moss;

 protected:
  void SetUp() override {
    Fight::SetUp();
    JoinDice();
  }
  void TearDown() override {
    ember = dew = moss = nullptr;
    Fight::TearDown();
  }

 private:
  static constexpr float kLongestThrow = 120;

  void JoinDice() {
    ember = DieShowing("PlainEmber");
    dew = DieShowing("PlainDew");
    moss = DieShowing("PlainMoss");
  }
};

/// What an item makes of a short scene, on cells numbered as in `Fight`.
struct ItemCase {
  const char* key;
  void (*play)(ItemFight& fight);
  /// The board afterwards, as `ItemMap` writes it; or, where luck picks the cells or kinds, only how many items it has.
  const char* items = nullptr;
  int itemCount = -1;
  int coins = 0;  ///< Gained.
  int seals = 0;  ///< On the Ember die.
};

inline void ExpectOutcome(ItemFight& fight, const ItemCase& expected) {
  if (expected.items) EXPECT_EQ(fight.ItemMap(), expected.items);
  if (expected.itemCount >= 0) EXPECT_EQ(fight.ItemCount(), expected.itemCount) << fight.ItemMap();
  EXPECT_EQ(Fight::Coins() - Fight::kCoins, expected.coins);
  EXPECT_EQ(fight.ember->sealedFaces.Count(), expected.seals);
}

/// The scenes.
namespace scene {

inline void First(ItemFight& f) { f.Throw(f.ember, f.cell(1)); }

inline void Second(ItemFight& f) {
  f.Throw(f.dew, f.cell(7));
  First(f);
}

inline void Last(ItemFight& f) {
  f.Throw(f.moss, f.cell(4));
  Second(f);
}

inline void ThenAcross(ItemFight& f) {
  First(f);
  f.Throw(f.dew, f.cell(5));
}

inline void Twice(ItemFight& f) {
  First(f);
  f.Throw(f.ember, f.cell(2));
}

inline void ThenSealed(ItemFight& f) {
  First(f);
  f.Seal(f.ember);
}

inline void OnASeal(ItemFight& f) {
  f.ember->sealedFaces = {3};
  f.Throw(f.ember, f.cell(1), 3);
}

inline void ThenNextTurn(ItemFight& f) {
  First(f);
  f.EndTurn();
}

/// Two of them are over the limit, and cost three coins each.
inline void FourTurns(ItemFight& f) {
  for (int i = 0; i < 4; ++i) f.EndTurn();
}

inline void NextFight(ItemFight& f) { f.StartEncounter(); }

}  // namespace scene
}  // namespace pebblor
