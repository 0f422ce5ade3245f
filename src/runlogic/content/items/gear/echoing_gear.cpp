#include "runlogic/actions/flow_actions.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell_item.h"
#include "runlogic/content/items/gear/gear_families.h"
#include "runlogic/content/items/gear/standard_gear.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/framework/game_utils.h"

namespace pebblor {
namespace {

/// Gear that answers an item which its die has dropped on its own cell.
class EchoGear : public StandardGear {
 protected:
  bool MatchesEffect(Ref<EffectAction> effect) override { return LandedOnOwnCell(effect); }
};

/// Drops the item once more, to last as long as the first. The echo has no echo.
class ItemEchoGear final : public EchoGear {
  bool MatchesEffect(Ref<EffectAction> effect) override {
    return LandedOnOwnCell(effect) && !effect->HasTag(definition->key);
  }
  void OnEffect(Ref<EffectAction> effect, Ref<GameAction> step) override {
    Say();
    Drop(owner->cell, effect->placedItem->kind, step,
         {.persistent = effect->placedItem->persistent,
          .timed = effect->timed,
          .duration = effect->duration,
          .tag = definition->key});
    PlayEffectSound();
  }
  void OnAsked(Ref<GameAction> action) override { Defer(action); }
};

/// Repeats a Dew on the facing cell.
class FacingEchoGear final : public EchoGear {
  bool MatchesEffect(Ref<EffectAction> effect) override { return LandedOnOwnCell(effect) && effect->kind == Dew; }
  // Not tested again but for the cell: a die that has left it meanwhile has no facing cell to repeat the Dew on.
  bool StillHolds(Ref<GameAction>) override { return IsPlaced(); }
  void OnEffect(Ref<EffectAction>, Ref<GameAction> step) override { Deliver(owner->cell->facingCell, {Dew}, step); }
  void OnAsked(Ref<GameAction> action) override {
    if (AcceptsPost(action)) Defer(action);
  }
};

/// Repeats any item on the facing cell.
class FacingKindEchoGear final : public EchoGear {
  void OnEffect(Ref<EffectAction> effect, Ref<GameAction> step) override {
    Deliver(owner->cell->facingCell, {effect->placedItem->kind}, step);
  }
};

/// Repeats the item in the far corner of the other row.
class FarCornerEchoGear final : public EchoGear {
  void OnEffect(Ref<EffectAction> effect, Ref<GameAction> step) override {
    const Ref<Cell> corner = effect->targetCell->board->GetFarCornerCell(effect->targetCell);
    Say();
    Drop(corner, effect->kind, step,
         {.persistent = effect->persistent, .timed = effect->timed, .duration = effect->duration});
    PlayEffectSound();
  }
};

/// Repeats the item on a random cell; and again, if that happens to be its own.
class EffectEchoGear final : public EchoGear {
  void OnEffect(Ref<EffectAction> effect, Ref<GameAction> step) override {
    Deliver(nullptr, {effect->placedItem->kind}, step);
  }
};

/// Repeats the item on a random neighbour. It breaks when a die of its own die's class joins the party.
class ClassBreakEchoGear final : public EchoGear {
  void OnEffect(Ref<EffectAction> effect, Ref<GameAction>) override {
    Say();
    Drop(nullptr, effect->placedItem->kind, effect, {.targets = owner->cell->groupCells});
    PlayEffectSound();
  }
  void OnPartyDieAdded(Ref<Die> die) override {
    if (die != owner && die->kind == owner->kind) Break();
  }
};

/// Repeats an Ember to the left and to the right.
class ItemSpreadGear final : public EchoGear {
  bool MatchesEffect(Ref<EffectAction> effect) override {
    return LandedOnOwnCell(effect) && !effect->Cancelled() && effect->placedItem->IsKind(Ember);
  }
  void OnEffect(Ref<EffectAction>, Ref<GameAction> step) override {
    Say();
    if (owner->cell->leftCell) Drop(owner->cell->leftCell, Ember, step);
    if (owner->cell->rightCell) Drop(owner->cell->rightCell, Ember, step);
  }
};

/// Drops one of each common kind for every twenty items that its die drops on its own cell.
class EffectTallyGear final : public CountingGear {
 public:
  EffectTallyGear() : CountingGear(20) {}

 private:
  static constexpr const char* kPayoutTag = "TallyPayout";

  bool MatchesEffect(Ref<EffectAction> effect) override {
    return AimsAtOwnCell(effect) && !effect->Cancelled() && effect->HasPlacedItem() && !effect->HasTag(kPayoutTag);
  }
  void OnEffect(Ref<EffectAction>, Ref<GameAction> step) override {
    if (++count < limit || !armed) return SayWithValues(count, limit, gear_line::kProgress);
    Say(gear_line::kPayout);
    count = 0;
    for (StatusKind kind : kCommonKinds) Drop(owner->cell, kind, step, {.tag = kPayoutTag});
    owner->QueueGearEffect(this, {this, &EffectTallyGear::StartOver}, step);
    armed = false;
    PlayEffectSound();
  }
  void StartOver(Ref<GearEffectAction>) {
    count = 0;
    armed = true;
  }
  // The end of a fight may drop the step that starts over.
  void OnTurnClosing() override { armed = true; }
  void OnFaceOverridesCleared() override { armed = true; }

  bool armed = true;
};

/// Collects the items on and around its die's cell at a throw, and scatters them again when the die is back in the
/// lineup.
class RecordReplayGear final : public StandardGear {
  bool AcceptsRoll(Ref<RollAction> roll) override { return IsPlacedThrow(roll); }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override {
    Say(gear_line::kRecord);
    owner->QueueMultiTarget(owner->cell, {this, &RecordReplayGear::Record}, step,
                            {.alwaysReport = true, .targets = owner->cell->linkedCells});
  }
  void Record(Ref<MultiTargetAction>, List<StatusKind> taken) { kinds = taken; }

  bool MatchesOther(Ref<GameAction> action) override {
    const Ref<DieValueAction> recall = action.As<DieValueAction>();
    return !kinds.IsEmpty() && (action.Is<TurnAction>() || (recall && recall->targetDie == owner));
  }
  void OnOther(Ref<GameAction>, Ref<GameAction> step) override {
    Say(gear_line::kPayout);
    for (StatusKind kind : kinds) Drop(nullptr, kind, step, {.allowWithoutCell = true});
    kinds.Clear();
  }
  void RemoveVisuals() override { kinds.Clear(); }

  std::string StatusText() override {
    OrderedMap<StatusKind, int> tally;
    for (StatusKind kind : kinds) ++tally[kind];
    std::string text;
    for (StatusKind kind : tally.Keys()) text += fmt::format("{}{}", GameUtils::GetTypeTag(kind), tally[kind]);
    return Status(text);
  }

  List<StatusKind> kinds;
};

}  // namespace

void AddEchoingGear(GearKindTable& table) {
  table.Add<ItemEchoGear>("ItemEcho");
  table.Add<FacingEchoGear>("FacingEcho");
  table.Add<FacingKindEchoGear>("FacingKindEcho");
  table.Add<FarCornerEchoGear>("FarCornerEcho");
  table.Add<EffectEchoGear>("EffectEcho");
  table.Add<ClassBreakEchoGear>("ClassBreakEcho");
  table.Add<ItemSpreadGear>("ItemSpread");
  table.Add<EffectTallyGear>("EffectTally");
  table.Add<RecordReplayGear>("RecordReplay");
}

}  // namespace pebblor
