#include "runlogic/board/board.h"
#include "runlogic/content/items/relics/relic_families.h"
#include "runlogic/content/items/relics/standard_relic.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/rules/objects/sprite_board_object.h"
#include "runlogic/run/inventories/item_keys.h"
#include "runlogic/ui/framework/row_text_pair.h"

namespace pebblor {
namespace {

/// A relic that widens the use of a consumable on a die, but for one consumable that it would break.
class WideningRelic : public InterceptingRelic<BoardSpriteAction> {
 protected:
  explicit WideningRelic(std::string_view excludedKey) : excludedKey(excludedKey) {}

  virtual void Widen(Ref<BoardSpriteAction> strike, Ref<Cell> struckCell) = 0;

 private:
  bool Wants(Ref<BoardSpriteAction> strike) override { return strike->object->entry->row->key != excludedKey; }
  void Intercept(Ref<BoardSpriteAction> strike) override {
    if (!strike->actor || !strike->actor->cell) return;
    Fire();
    Widen(strike, strike->actor->cell);
  }

  std::string_view excludedKey;
};

/// A consumable hits the dice around its target instead.
class StrikeSpreadRelic final : public WideningRelic {
 public:
  StrikeSpreadRelic() : WideningRelic(item_keys::kUnspreadConsumable) {}

 private:
  void Widen(Ref<BoardSpriteAction> strike, Ref<Cell> struckCell) override {
    for (Ref<Cell> cell : struckCell->groupCells) {
      if (!cell->IsEmpty()) strike->actors.Add(cell->occupant);
    }
  }
};

/// A consumable also hits the die across from its target.
class StrikeFacingRelic final : public WideningRelic {
 public:
  StrikeFacingRelic() : WideningRelic(item_keys::kUnmirroredConsumable) {}

 private:
  void Widen(Ref<BoardSpriteAction> strike, Ref<Cell> struckCell) override {
    const Ref<Cell> facing = struckCell->facingCell;
    if (facing->IsEmpty()) return;
    strike->cells.AddUnique(struckCell);
    strike->cells.AddUnique(facing);
    strike->actors.AddUnique(strike->actor);
    strike->actors.AddUnique(facing->occupant);
  }
};

/// A consumable drops a common item on the cell where it is used.
class StrikeCellEffectRelic final : public ReactingRelic<BoardSpriteAction> {
  bool Wants(Ref<BoardSpriteAction>) override { return true; }
  void Answer(Ref<BoardSpriteAction> strike, Ref<GameAction> step) override {
    Fire();
    if (strike->cell) EncounterBoard()->QueueEffects(strike->cell, None, 1, step);
  }
};

/// A die that a consumable sends back is unsealed, and first rolls once more.
class StruckDieUnsealRerollRelic final : public StandardRelic {
  void OnDieHit(Ref<Die> die, Ref<Object> strike) override {
    if (!die) return;
    Fire();
    die->UnsealAllFaces();
    die->QueueRoll(strike.As<GameAction>());
  }
};

}  // namespace

void AddStrikeRelics(RelicKindTable& table) {
  table.Add<StrikeSpreadRelic>("StrikeSpread");
  table.Add<StrikeFacingRelic>("StrikeFacing");
  table.Add<StrikeCellEffectRelic>("StrikeCellEffect");
  table.Add<StruckDieUnsealRerollRelic>("StruckDieUnsealReroll");
}

}  // namespace pebblor
