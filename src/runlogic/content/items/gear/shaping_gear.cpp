#include "engine/scene/game_object.h"
#include "runlogic/board/cell/cell_item.h"
#include "runlogic/content/items/gear/gear_families.h"
#include "runlogic/content/items/gear/standard_gear.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/save/save_record.h"

namespace pebblor {
namespace {

/// Turns every item of its die into Dew.
class FixedKindGear final : public StandardGear {
  bool AcceptsPreEffect(Ref<EffectAction> effect) override { return IsOwn(effect) && IsPlaced(); }
  void BeforeEffect(Ref<EffectAction> effect) override {
    if (effect->kind == Dew) return;
    effect->kind = Dew;
    AnnounceWard();
  }
};

/// Draws a common kind anew for every item of its die.
class ShuffledKindGear final : public StandardGear {
  bool AcceptsPreEffect(Ref<EffectAction> effect) override { return IsOwn(effect) && IsPlaced(); }
  void BeforeEffect(Ref<EffectAction> effect) override {
    effect->kind = RandomCommonKind();
    AnnounceWard();
  }
};

/// Turns every item of its die into a kind that is drawn for each fight.
class AssignedKindGear final : public StandardGear {
  bool AcceptsPreEffect(Ref<EffectAction> effect) override { return IsOwn(effect) && IsPlaced(); }
  void BeforeEffect(Ref<EffectAction> effect) override {
    if (effect->kind != kind) Say();
    // A queued effect no longer draws a kind for itself.
    effect->kind = KindOrRandom(kind);
    PlayWardSound();
  }
  void OnFaceOverridesCleared() override { kind = RandomCommonKind(); }
  std::string StatusText() override { return kind == None ? "" : Status(GameUtils::GetTypeTag(kind)); }

  StatusKind kind = None;
};

/// Turns what its die drops on its own cell into one kind, which is drawn when the gear is put on.
class RandomKindGear final : public StandardGear {
  static constexpr std::string_view kKindKey = "gearKind";

  void OnAttached(bool silent) override {
    if (!silent) kind = RandomCommonKind();
  }
  bool AcceptsPreEffect(Ref<EffectAction> effect) override { return AimsAtOwnCell(effect); }
  void BeforeEffect(Ref<EffectAction> effect) override {
    if (effect->kind == kind) return;
    // A kind that a damaged record left unknown still gives the effect a kind of its own.
    effect->kind = KindOrRandom(kind);
    AnnounceWard();
  }
  std::string StatusText() override {
    return Status(ItemText(item_text::kChosenKind) + ": " + GameUtils::GetTypeTag(kind));
  }
  void WriteSave(Ref<SaveRecord> record) override { record->entries.Add(kKindKey, StatusKindName(kind)); }
  void ReadSave(Ref<SaveRecord> record) override {
    if (const Json* name = record->entries.Find(kKindKey)) kind = ParseStatusKind(name->AsText());
  }

  StatusKind kind = None;
};

/// Makes every Moss of its die outlast the turn.
class ItemTriggerGear final : public StandardGear {
  bool MatchesEffect(Ref<EffectAction> effect) override {
    return IsOwn(effect) && IsPlaced() && effect->HasPlacedItem() && effect->placedItem->IsKind(Moss);
  }
  void OnEffect(Ref<EffectAction> effect, Ref<GameAction> step) override {
    owner->QueueCellItemChange(effect->placedItem, {.kind = Moss, .trigger = true, .makePersistent = true}, step);
    AnnounceWard();
  }
  void OnAsked(Ref<GameAction> action) override { Defer(action); }
};

/// Makes the items of a fight's very first throw outlast the turn.
class InstantEffectGear final : public RollGroupGear {
  bool AcceptsRollGroup(Ref<RollGroupAction> group) override {
    return IsOwn(group) && group->turn == 1 && group->round == 1 && group->isFirstThrow;
  }
  void OnRollGroup(Ref<RollGroupAction>, Ref<GameAction>) override { armed = true; }

  bool AcceptsPreEffect(Ref<EffectAction> effect) override { return armed && IsOwn(effect) && effect->placedItem; }
  void BeforeEffect(Ref<EffectAction> effect) override {
    effect->persistent = true;
    effect->timed = false;
    effect->duration = 0;
    PlayWardSound();
  }

  void OnTurnClosing() override { armed = false; }
  void OnFaceOverridesCleared() override { armed = false; }
  void OnRoundChanged(int round) override {
    if (round > 1) armed = false;
  }
  void OnAsked(Ref<GameAction> action) override {
    const Ref<RollAction> roll = action.As<RollAction>();
    if (!roll || roll->turn != 1 || roll->round != 1) armed = false;
  }
  bool HasOwnTrait() override { return owner->ReadyHookOwnerCount() && CurrentTurn() == 1; }

  bool armed = false;
};

/// Turns the Sparks around its die into common items at every roll.
class NeighbourItemGear final : public StandardGear {
  bool AcceptsRoll(Ref<RollAction> roll) override { return IsOwn(roll) && IsPlaced(); }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override {
    List<Ref<CellItem>> sparks;
    for (Ref<Cell> cell : owner->cell->groupCells) sparks.AddRange(cell->GetItemsOfKind(Spark));
    for (Ref<CellItem> spark : sparks) owner->QueueCellItemChange(spark, {.kindOnly = true}, step);
    if (!sparks.IsEmpty()) Say();
  }
  void OnAsked(Ref<GameAction> action) override {
    if (Accepts(action)) Defer(action);
  }
};

/// Sends what its die would drop on its own cell to a random one.
class OwnCellDeflectGear final : public StandardGear {
  bool AcceptsPreEffect(Ref<EffectAction> effect) override { return IsPlaced() && AimsAtOwnCell(effect); }
  void BeforeEffect(Ref<EffectAction> effect) override {
    effect->targetCell = nullptr;
    effect->Begin();
    AnnounceWard();
  }
  void OnAsked(Ref<GameAction> action) override { Intercept(action); }
};

/// Passes an item that its die's cell has already on to the cell of the twin.
class TwinRedirectGear final : public TwinGear {
 public:
  TwinRedirectGear() : TwinGear(gear_key::kTwinRedirectKeyA, gear_key::kTwinRedirectKeyB) {}

 private:
  bool AcceptsPreEffect(Ref<EffectAction> effect) override {
    return IsPlaced() && AimsAtOwnCell(effect) && owner->cell->HasItem(effect->kind) && FindPlacedTwin();
  }
  void BeforeEffect(Ref<EffectAction> effect) override {
    const Ref<Die> twin = FindPlacedTwin();
    if (!twin) return;
    effect->targetCell = twin->cell;
    AnnounceWard();
  }
};

/// For five throws, turns what its die drops on its own cell into Sparks that outlast the turn.
class ConvertWardGear final : public CountingGear {
 public:
  ConvertWardGear() : CountingGear(5) {}

 private:
  bool AcceptsRoll(Ref<RollAction> roll) override { return IsPlacedThrow(roll); }
  void OnRoll(Ref<RollAction>, Ref<GameAction>) override { Wear(); }

  bool AcceptsPreEffect(Ref<EffectAction> effect) override { return AimsAtOwnCell(effect); }
  void BeforeEffect(Ref<EffectAction> effect) override {
    effect->persistent = true;
    effect->kind = Spark;
    AnnounceWard();
  }
};

/// For five rolls, swallows what its die drops on its own cell.
class CancelWardGear final : public CountingGear {
 public:
  CancelWardGear() : CountingGear(5) {}

 private:
  bool MatchesRoll(Ref<RollAction> roll) override { return IsOwn(roll); }
  void OnRoll(Ref<RollAction>, Ref<GameAction>) override { Wear(); }

  bool AcceptsPreEffect(Ref<EffectAction> effect) override { return AimsAtOwnCell(effect); }
  void BeforeEffect(Ref<EffectAction> effect) override {
    effect->SetCancelled(true);
    AnnounceWard();
  }
};

/// Swallows every item of its die, and at the tenth throw hatches into the gear that lets the player pick faces.
class ShieldEvolveGear final : public CountingGear {
 public:
  ShieldEvolveGear() : CountingGear(10) {}

 private:
  bool AcceptsRoll(Ref<RollAction> roll) override { return IsPlacedThrow(roll); }
  void OnRoll(Ref<RollAction>, Ref<GameAction>) override {
    CountAloud();
    if (count >= limit) Evolve();
  }
  void Evolve() {
    Break();
    const Ref<GearDefinition> row = GearTable::Get(gear_key::kEvolved);
    const Ref<Gear> evolved = GearFactory::Create(row);
    evolved->GetGameObject()->name = fmt::format("Evolved {} gear", owner->Key());
    evolved->definition = row;
    evolved->AttachTo(owner, false);
  }

  bool AcceptsPreEffect(Ref<EffectAction> effect) override { return IsOwn(effect); }
  void BeforeEffect(Ref<EffectAction> effect) override {
    effect->SetCancelled(true);
    PlayWardSound();
  }
};

}  // namespace

void AddShapingGear(GearKindTable& table) {
  table.Add<FixedKindGear>("FixedKind");
  table.Add<ShuffledKindGear>("ShuffledKind");
  table.Add<AssignedKindGear>("AssignedKind");
  table.Add<RandomKindGear>("RandomKind");
  table.Add<ItemTriggerGear>("ItemTrigger");
  table.Add<InstantEffectGear>("InstantEffect");
  table.Add<NeighbourItemGear>("NeighbourItem");
  table.Add<OwnCellDeflectGear>("OwnCellDeflect");
  table.Add<ConvertWardGear>("ConvertWard");
  table.Add<CancelWardGear>("CancelWard");
  table.Add<ShieldEvolveGear>("ShieldEvolve");
  table.Add<TwinRedirectGear>(gear_key::kTwinRedirectKeyA);
  table.Add<TwinRedirectGear>(gear_key::kTwinRedirectKeyB);
}

}  // namespace pebblor
