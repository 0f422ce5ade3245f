#include "runlogic/board/board.h"
#include "runlogic/content/items/relics/relic_families.h"
#include "runlogic/content/items/relics/standard_relic.h"
#include "runlogic/data/encounters/cell_effect_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/rules/overlays/cell_overlay.h"
#include "runlogic/rules/overlays/cell_overlay_factory.h"
#include "runlogic/rules/overlays/overlay_keys.h"
#include "runlogic/run/inventories/consumable_inventory.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/random_pick.h"
#include "runlogic/run/run_manager.h"

namespace pebblor {
namespace {

/// Takes a coin off every turn over the limit.
class TurnCostDiscountRelic final : public StandardRelic {
  static constexpr int kDiscount = 1;

  int AdjustTurnCostPreview(int cost) override { return cost - kDiscount; }
  int AdjustTurnCost(int cost) override {
    Fire();
    return cost - kDiscount;
  }
};

/// A fight's first turn over the limit is free.
class FirstTurnCostFreeRelic final : public StandardRelic {
  // The preview shows nothing to pay for as long as the charge is still free, so that it agrees with the charge.
  int AdjustTurnCostPreview(int cost) override {
    if (used) return cost;
    if (cost != 0 && !previewShown) {
      previewShown = true;
      SetArmed(true);
    }
    return 0;
  }
  int AdjustTurnCost(int cost) override {
    if (used) return cost;
    Fire();
    ShowState(false, false);
    used = true;
    return 0;
  }
  void ResetEncounterState() override {
    used = false;
    previewShown = false;
    ShowState(true, false);
  }
  void OnInventoryChanged() override { ShowState(!used, previewShown); }

  bool used = false;
  bool previewShown = false;
};

/// A relic that acts when the board is first shown, and is dimmed from then on.
class OpeningRelic : public StandardRelic {
 protected:
  void OnDefinitionEffectsApplied(Ref<EncounterRecord>) override { QueueAct(); }
  void OnInventoryChanged() override { ShowState(false, false); }

  void Spend() {
    Fire();
    SetEnabled(false);
  }
};

/// Gives a consumable.
class EncounterConsumableRelic final : public OpeningRelic {
  void Act(Ref<GameAction>) override {
    Spend();
    ConsumableInventory::Instance()->AddRandom();
  }
};

/// Scatters two common items.
class EncounterDoubleEffectRelic final : public OpeningRelic {
  static constexpr int kItems = 2;

  void Act(Ref<GameAction> step) override {
    Scatter(None, kItems, step);
    Spend();
  }
};

/// Puts a spring on a random cell that has no overlay.
class OverlayPlantRelic final : public OpeningRelic {
  void OnDefinitionEffectsApplied(Ref<EncounterRecord>) override {
    const Ref<Cell> cell = PickOrNone(EncounterBoard()->cells.Where([](Ref<Cell> cell) { return !cell->overlay; }));
    if (!cell) return;
    cell->SetOverlay(CellOverlayFactory::Create(CellEffectTable::Get(OverlayKey::kSpring)));
    Spend();
  }
};

/// Pays at the start of the map's ordinary fights.
class SpecialEncounterCoinsRelic final : public OpeningRelic {
  static constexpr int kCoins = 4;

  void OnDefinitionEffectsApplied(Ref<EncounterRecord> record) override {
    if (record->origin == CommandType::FightNode) QueueAct();
  }
  void Act(Ref<GameAction>) override { RunManager::Instance()->AddCoins(kCoins); }
};

/// Lowers the targets of counter goals.
class EncounterTotalCutRelic final : public Relic {
  static constexpr int kCut = 3;

  void OnEncounterStarted(Ref<EncounterRecord>) override { EncounterController::Instance()->AddToTotal(-kCut); }
};

/// Unseals the party after every fight, won or not.
class EncounterEndUnsealRelic final : public StandardRelic {
  void OnEncounterFinished(bool) override {
    Fire();
    DiceInventory::Instance()->UnsealAllFaces();
  }
};

/// A keepsake, which only takes up a place.
class PlainRelic final : public Relic {};

}  // namespace

void AddEncounterRelics(RelicKindTable& table) {
  table.Add<TurnCostDiscountRelic>("TurnCostDiscount");
  table.Add<FirstTurnCostFreeRelic>("FirstTurnCostFree");
  table.Add<EncounterConsumableRelic>("EncounterConsumable");
  table.Add<EncounterDoubleEffectRelic>("EncounterDoubleEffect");
  table.Add<OverlayPlantRelic>("OverlayPlant");
  table.Add<SpecialEncounterCoinsRelic>("SpecialEncounterCoins");
  table.Add<EncounterTotalCutRelic>("EncounterTotalCut");
  table.Add<EncounterEndUnsealRelic>("EncounterEndUnseal");
  table.Add<PlainRelic>("Plain");
}

}  // namespace pebblor
