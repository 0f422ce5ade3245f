#include "engine/animation/tweens.h"
#include "runlogic/board/die/die_categories.h"
#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/inventories/consumable_inventory.h"

namespace pebblor {
namespace {

/// Brings a flask of Dew into every fight, two at level 1. Once thrown, it keeps its cell.
class DieKind037 final : public DieCategory2 {
  static constexpr std::string_view kConsumable = "DewFlask";

  void OnEncounterEntered(Ref<EncounterRecord> record) override {
    Die::OnEncounterEntered(record);
    ConsumableInventory::Instance()->AddById(kConsumable);
    if (level == 1) ConsumableInventory::Instance()->AddById(kConsumable);
  }

  bool LeavesCellOnReturn() override { return !flags.knockedOut && (!cell || actor->stateFlags.IsHidden()); }
};

/// Shares a consumable that is used on it or its cell with the cell that it faces; at level 2 with all its neighbours.
/// At level 1 it brings a random consumable into every fight.
class DieKind046 final : public DieCategory2 {
  void OnActorSpawned() override { effect = SpawnParticles(die_effects::kFizz, GetTransform()); }

  void OnEncounterEntered(Ref<EncounterRecord> record) override {
    Die::OnEncounterEntered(record);
    if (level == 1) ConsumableInventory::Instance()->AddRandom();
  }

  bool AcceptsPre(Ref<GameAction> action) override {
    const auto use = action.As<BoardSpriteAction>();
    return use && actor && cell && (use->actor == actor || use->cell == cell);
  }

  FloatCoroutine PreReact(Ref<GameAction> action) override {
    if (const auto use = action.As<BoardSpriteAction>()) Share(use);
    co_return;
  }

  void Share(Ref<BoardSpriteAction> use) {
    QueueFizz(use);
    if (level > 2) return;
    const Cells reach = level == 2 ? cell->linkedCells : Cells{cell, cell->facingCell};
    use->cells.AddRange(reach);
    use->actors.Add(actor);
    for (Ref<Cell> neighbour : OccupiedOf(CellsExcept(reach, cell))) use->actors.Add(neighbour->occupant);
  }

  void OnActionSignal(Ref<GameAction> action) override { QueueFizz(action); }

  void QueueFizz(Ref<GameAction> parent) {
    constexpr ShakeOptions kShake{.duration = 0.5f, .strength = 0.03f, .vibrato = 100, .randomness = 90};
    const Ref<DieSignalAction> signal = New<DieSignalAction>();
    signal->sequence = Tweens::NewSequence()->Append(Tweens::ShakePosition(actor->CachedTransform(), kShake));
    signal->sequence->Pause();
    signal->onStart = {this, &DieKind046::Fizz};
    QueueSignal(signal, parent);
  }

  void Fizz() {
    Say();
    ReplayAt(effect, actor->effectPointA);
    PlayDieSound(sounds::kSplash, Random::Range(0.7f, 0.9f));
  }

  Ref<ParticleSystem> effect;
};

}  // namespace

void AddSupplyingDice(DieTable& table) {
  table.Add<DieKind037>("DieKind037");
  table.Add<DieKind046>("DieKind046");
}

}  // namespace pebblor
