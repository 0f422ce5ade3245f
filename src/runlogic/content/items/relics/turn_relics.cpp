#include "runlogic/actions/flow_actions.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell_item.h"
#include "runlogic/content/items/relics/relic_families.h"
#include "runlogic/content/items/relics/standard_relic.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_random.h"

namespace pebblor {
namespace {

/// A relic that acts once in a fight, as turn `kTurn` starts.
template <int kTurn>
class FixedTurnRelic : public StandardRelic {
 protected:
  void OnTurnStart(int nextTurn) override {
    if (nextTurn > kTurn) SetEnabled(false);
    SetArmed(nextTurn == kTurn - 1);
    if (nextTurn == kTurn) QueueAct();
  }
  void OnEncounterStarted(Ref<EncounterRecord> record) override {
    if (record->savedTurn == kTurn) {
      Spend();
      Resume();
    } else if (record->savedTurn < kTurn) {
      // Every fixed-turn relic shows its full state here, so that a fight resumed just before its turn glows.
      OnInventoryChanged();
    } else {
      ShowState(false, false);
    }
  }
  void OnInventoryChanged() override { ShowState(CurrentTurn() < kTurn, CurrentTurn() == kTurn - 1); }
  void Act(Ref<GameAction>) override {
    Spend();
    Grant();
  }

  virtual void Grant() = 0;
  /// What it does in a fight that is entered again in that very turn.
  virtual void Resume() { Grant(); }

 private:
  void Spend() {
    SetEnabled(false);
    Fire();
  }
};

void GiveTwoConsumables() {
  ConsumableInventory::Instance()->AddRandom();
  ConsumableInventory::Instance()->AddRandom();
}

/// Unseals the party in the fifth turn.
class TurnFiveUnsealRelic final : public FixedTurnRelic<5> {
  void Grant() override { DiceInventory::Instance()->UnsealAllFaces(); }
};

/// Gives two consumables in the fourth turn.
class TurnFourConsumablesRelic final : public FixedTurnRelic<4> {
  void Grant() override { GiveTwoConsumables(); }
};

/// Throws up to three dice of the lineup for the fourth turn, and brings them back.
class TurnFourAutoThrowRelic final : public FixedTurnRelic<4> {
  static constexpr int kDice = 3;

  void Grant() override {
    const auto isThrowable = [](Ref<DieActor> actor) { return actor->stateFlags.IsInteractive(); };
    const auto picked = GameUtils::PickDistinct(EncounterLineup()->readyDice.Where(isThrowable), kDice);
    for (Ref<DieActor> actor : picked) ThrowAnywhere(actor->die);
    for (Ref<DieActor> actor : picked) actor->die->QueueDieValue(nullptr);
  }
  void Resume() override { GiveTwoConsumables(); }
};

/// Scatters a common item in the new turn for every die that sat the last one out.
class UnthrownDiceBoardEffectsRelic final : public InterceptingRelic<TurnAction> {
  bool Wants(Ref<TurnAction>) override { return true; }
  void Intercept(Ref<TurnAction>) override {
    QueueAct();
    unthrown = EncounterLineup()->CountUnrolledDice();
  }
  void Act(Ref<GameAction> step) override {
    Fire();
    Scatter(None, unthrown, step);
  }

  int unthrown = 0;
};

/// A relic that acts at the start of every turn, the first included.
class EveryTurnRelic : public ReactingRelic<TurnAction> {
  bool Wants(Ref<TurnAction>) override { return true; }
  void Notice(Ref<TurnAction>) override { QueueAct(); }
  void OnDefinitionEffectsApplied(Ref<EncounterRecord>) override { QueueAct(); }
};

/// Drops one of each common kind on one random cell.
class RandomCellTripleEffectRelic final : public EveryTurnRelic {
  void Act(Ref<GameAction> step) override {
    const Ref<Cell> cell = EncounterBoard()->GetRandomCell();
    for (StatusKind kind : kCommonKinds) EncounterBoard()->QueueEffects(cell, kind, 1, step);
    Fire();
  }
  void OnInventoryChanged() override { ShowState(true, false); }
};

/// Scatters eight Sparks.
class BoardKindFourStormRelic final : public EveryTurnRelic {
  static constexpr int kSparks = 8;

  void Act(Ref<GameAction> step) override {
    Scatter(Spark, kSparks, step);
    Fire();
    SetEnabled(false);
  }
};

/// Throws a random die for the player, and brings it back.
class RandomAutoThrowRelic final : public EveryTurnRelic {
  void Act(Ref<GameAction> step) override {
    const Ref<Die> die = DiceInventory::Instance()->PickRandomBoardDie();
    if (!die) return;
    ThrowAnywhere(die, step);
    die->QueueDieValue(step);
    Fire();
  }
  void OnInventoryChanged() override { ShowState(true, false); }
};

/// Fixes the next face of every die in the lineup.
class HoldFaceRelic final : public EveryTurnRelic {
  void Act(Ref<GameAction> step) override {
    Fire();
    for (Ref<DieActor> actor : EncounterLineup()->readyDice) QueueFaceLock(actor->die, step);
  }
};

void KeepAllItems() {
  for (Ref<Cell> cell : EncounterBoard()->cells) cell->SkipNextItemExpiry();
}

/// All items stay when an even turn starts.
class EvenTurnKeepItemsRelic final : public StandardRelic {
  static bool IsOdd(int turn) { return turn % 2 != 0; }

  void OnTurnStart(int nextTurn) override { IsOdd(nextTurn) ? SetArmed(true) : QueueAct(); }
  void Act(Ref<GameAction>) override {
    Fire();
    SetArmed(false);
    KeepAllItems();
  }
  void OnEncounterStarted(Ref<EncounterRecord> record) override {
    SetEnabled(record->savedTurn <= 0 || IsOdd(record->savedTurn));
  }
  void OnInventoryChanged() override { ShowState(true, IsOdd(CurrentTurn())); }
};

/// All items stay when a turn is ended with a die still to throw.
class UnthrownKeepItemsRelic final : public StandardRelic {
  void OnTurnStart(int) override {
    if (EncounterLineup()->readyDice.IsEmpty()) return;
    Fire();
    KeepAllItems();
  }
};

/// Two of the items that would go at the end of a turn stay.
class KeepTwoItemsRelic final : public StandardRelic {
  static constexpr int kKept = 2;

  static bool IsPlain(Ref<CellItem> item) { return !item->persistent && !item->IsBlocked(); }

  void OnTurnStart(int) override { QueueAct(); }
  void Act(Ref<GameAction>) override {
    List<Ref<CellItem>> candidates;
    for (Ref<Cell> cell : EncounterBoard()->cells) candidates.AddRange(cell->items.Where(IsPlain));
    Fire();
    for (int i = 0; i < kKept && !candidates.IsEmpty(); ++i) {
      RunManager::Instance()->random->Take(RunStream::Choices, candidates)->skipOnce = true;
    }
  }
};

/// Pays for a fight that is won in its first turn.
class FirstTurnWinCoinsRelic final : public StandardRelic {
  static constexpr int kCoins = 8;

  void OnEncounterCompleted(int turn) override {
    if (turn > 1) return;
    Fire();
    RunManager::Instance()->AddCoins(kCoins);
  }
  void OnTurnStart(int nextTurn) override {
    if (nextTurn > 1) SetEnabled(false);
  }
  void OnEncounterStarted(Ref<EncounterRecord> record) override {
    if (record->savedTurn > 0) SetEnabled(record->savedTurn == 1);
  }
  void OnInventoryChanged() override { ShowState(CurrentTurn() <= 1, false); }
};

}  // namespace

void AddTurnRelics(RelicKindTable& table) {
  table.Add<TurnFiveUnsealRelic>("TurnFiveUnseal");
  table.Add<TurnFourConsumablesRelic>("TurnFourConsumables");
  table.Add<TurnFourAutoThrowRelic>("TurnFourAutoThrow");
  table.Add<UnthrownDiceBoardEffectsRelic>("UnthrownDiceBoardEffects");
  table.Add<RandomCellTripleEffectRelic>("RandomCellTripleEffect");
  table.Add<BoardKindFourStormRelic>("BoardKindFourStorm");
  table.Add<RandomAutoThrowRelic>("RandomAutoThrow");
  table.Add<HoldFaceRelic>("HoldFace");
  table.Add<EvenTurnKeepItemsRelic>("EvenTurnKeepItems");
  table.Add<UnthrownKeepItemsRelic>("UnthrownKeepItems");
  table.Add<KeepTwoItemsRelic>("KeepTwoItems");
  table.Add<FirstTurnWinCoinsRelic>("FirstTurnWinCoins");
}

}  // namespace pebblor
