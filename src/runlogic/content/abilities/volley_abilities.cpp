/*
 * Throws a counted number of random items over the cells linked to the die's own, and animates how
 * each one lands. ActOn queues a lead-in signal, the throws and a lead-out signal under one step,
 * in that order. Place is called back for an item and either drops it into its slot or bounces it
 * away. Subclasses supply the count, the timing group and a matching pair of cloud switches.
 */
#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "runlogic/actions/die_actions.h"
#include "runlogic/actions/item_actions.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/cell/cell_item.h"
#include "runlogic/board/cell/cell_item_view.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/abilities/ability_families.h"
#include "runlogic/content/abilities/ability_tools.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/party/showy_dice.h"
#include "runlogic/data/config/board_configs.h"
#include "runlogic/data/config/config_asset_registry.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"

namespace pebblor {
namespace {

/// Rains random items onto its area, one for each of something in the lineup. A `DieKind064` puts up a cloud for it.
class Volley : public CellAbility {
 public:
  // The cloud goes up before the volley and is given time, and goes out after it; each volley has a cloud of its own.
  FloatCoroutine Kind064ParticleBurstRoutine(Ref<DieSignalAction> signal, Ref<Object> argument) {
    const auto rainmaker = owner.As<DieKind064>();
    // Leaving here also skips the wait, so other dice have no lead-in.
    if (!rainmaker) co_return;
    ((*rainmaker).*showCloud)();
    co_yield CoroutineScheduler::WaitForSeconds(Timing().leadIn);
  }

  // Public because the subclasses name it as a member of Volley when they take its address, which
  // protected access would refuse.
  FloatCoroutine Kind064StopFirstParticleRoutine(Ref<DieSignalAction> signal, Ref<Object> argument) {
    PutOutCloud(&DieKind064::StopFirstParticles);
    // Makes this function a coroutine; without it, a FloatCoroutine would have to be returned by
    // hand.
    co_return;
  }

  FloatCoroutine Kind064StopSecondParticleRoutine(Ref<DieSignalAction> signal, Ref<Object> argument) {
    PutOutCloud(&DieKind064::StopSecondParticles);
    co_return;
  }

 protected:
  using CloudSwitch = void (DieKind064::*)();
  using Group = VolleyConfig (AbilityConfig::*)() const;
  using Routine = FloatCoroutine (Volley::*)(Ref<DieSignalAction>, Ref<Object>);

  Volley(Group group, CloudSwitch showCloud, Routine leadOut) : group(group), showCloud(showCloud), leadOut(leadOut) {}

  virtual int CountDrops() const = 0;

 private:
  VolleyConfig Timing() {
    // The config is fetched on first use and then kept, while the group is read from it afresh on
    // each call.
    if (!config) config = ConfigAssetRegistry::AbilityConfig();
    return ((*config).*group)();
  }

  void ActOn(Ref<Cell> here, Ref<GameAction> step) override {
    const int drops = CountDrops();
    // Returns before the first signal, so an empty volley shows no cloud.
    if (drops <= 0) return;
    owner->QueueSignal(nullptr, step, {this, &Volley::Kind064ParticleBurstRoutine});
    for (int i = 0; i < drops; ++i) {
      const VolleyConfig timing = Timing();
      // Each item draws its own delay, and delays don't add up, so a later item may have a shorter
      // one.
      const float delay = Random::Range(timing.throwDelayMin, timing.throwDelayMax);
      ThrowItems(nullptr, kRandomKind, 1, step,
                 {.targets = here->linkedCells, .delay = delay, .placeHandler = {this, &Volley::Place}});
    }
    owner->QueueSignal(nullptr, step, {this, leadOut});
  }

  void PutOutCloud(CloudSwitch hideCloud) {
    if (const auto rainmaker = owner.As<DieKind064>()) ((*rainmaker).*hideCloud)();
  }

  void Place(Ref<CellItem> item, Ref<EffectAction> effect, Vec3 slot) {
    item->view->SetValue(0);
    // A detached item gets no slot: its view bounces off near the target cell and is then
    // destroyed.
    if (item->detached) {
      BounceAway(item->view, effect->targetCell);
    } else {
      // Starts from the source if the effect has one, or else at an offset from the slot.
      DropIn(item->view, effect->source ? effect->source->GetTransform()->Position() : slot + Timing().dropOffset,
             slot);
    }
  }

  void DropIn(Ref<CellItemView> view, Vec3 start, Vec3 slot) {
    const VolleyConfig timing = Timing();
    view->CachedTransform()->SetPosition(start);
    Tweens::NewSequence()
        ->Append(Tweens::Move(view->CachedTransform(), slot, Random::Range(timing.dropTimeMin, timing.dropTimeMax)))
        ->Join(view->FadeTo(1, timing.fadeInTime))
        ->SetTarget(view)
        ->OnComplete({view, &CellItemView::MoveToAnchor});
  }

  void BounceAway(Ref<CellItemView> view, Ref<Cell> cell) {
    const VolleyConfig timing = Timing();
    const Vec3 hit = Cell::RandomPointAround(cell, timing.bounceRadiusMin, timing.bounceRadiusMax);
    const float x = Random::Range(-1.0f, 1.0f);
    const float z = Random::Range(-1.0f, 1.0f);
    const float distance = Random::Range(timing.bounceDistanceMin, timing.bounceDistanceMax);
    const float height = Random::Range(timing.bouncePowerMin, timing.bouncePowerMax);
    // Normalising makes the distance independent of the drawn length, and the zero keeps the
    // direction level. With x 0.3, z 0.4 and distance 2, the offset is (1.2, 0, 1.6).
    const Vec3 rest = hit + Normalized(Vec3(x, 0, z)) * distance;
    Tweens::NewSequence()
        ->Join(view->FadeTo(1, timing.fadeInTime))
        ->Append(Tweens::Jump(view->CachedTransform(), rest, height, 1, timing.bounceTime))
        ->Append(view->FadeTo(0, timing.fadeOutTime))
        ->SetTarget(view)
        ->OnComplete({view, &CellItemView::DestroySelf});
  }

  Group group;
  CloudSwitch showCloud;
  Routine leadOut;
  Ref<AbilityConfig> config;
};

/// One item for each roll of this turn, its own included.
class RolledCountVolleyAbility final : public Volley {
 public:
  // The switches must be a pair, since the lead-out stops only the particles that it names.
  RolledCountVolleyAbility()
      : Volley(&AbilityConfig::Rolled, &DieKind064::PlayFirstParticles, &Volley::Kind064StopFirstParticleRoutine) {}

 private:
  // On the third roll of a turn this gives three items.
  int CountDrops() const override { return context->lineup->rollsThisTurn; }
};

/// One item for each die that still waits.
class ReadyCountVolleyAbility final : public Volley {
 public:
  ReadyCountVolleyAbility()
      : Volley(&AbilityConfig::Ready, &DieKind064::PlaySecondParticles, &Volley::Kind064StopSecondParticleRoutine) {}

 private:
  // Counted when the step runs; with no dice waiting, nothing is thrown.
  int CountDrops() const override { return context->ReadyDice().Count(); }
};

}  // namespace

void AddVolleyAbilities(AbilityTable& table) {
  table.Add<RolledCountVolleyAbility>("RolledCountVolley");
  table.Add<ReadyCountVolleyAbility>("ReadyCountVolley");
}

}  // namespace pebblor
