#include "runlogic/actions/item_actions.h"
#include "runlogic/actions/projectile_actions.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/abilities/ability_families.h"
#include "runlogic/content/abilities/ability_tools.h"
#include "runlogic/content/abilities/throw_list.h"
#include "runlogic/rules/die_attachment.h"
#include "runlogic/rules/standard_ability.h"
#include "runlogic/rules/status_kind.h"

namespace pebblor {
namespace {

using enum StatusKind;

/// Does nothing, but in a step of its own, to which the die and its gear can react.
class IdleStepAbility final : public StandardAbility {
  void Act(Ref<GameAction> step) override {}
};

using EmptyEffectAbility1 = IdleStepAbility;
using EmptyEffectAbility2 = IdleStepAbility;
using EmptyEffectAbility3 = IdleStepAbility;
using EmptyEffectAbility4 = IdleStepAbility;
using EmptyEffectAbility5 = IdleStepAbility;

/// Does not even queue a step.
class InertAbility final : public Ability {};

using PassThroughAbility = InertAbility;

/// Does nothing when rolled. Once its die has been moved to another cell, it drops one of each common kind on its cell.
class PassiveKinds123Ability final : public Ability {
 public:
  // A face that is silent when rolled acts on the move, the notice that reaches the face its die shows with an action
  // to hang the throws under. The spare notice drops the same, though nothing sends it.
  void OnProjectile(Ref<ProjectileAction> move) override { DropOneOfEach(move); }
  void OnExtraTrigger(Ref<Object> action) override {
    if (const auto collect = action.As<GameAction>()) DropOneOfEach(collect);
  }

 private:
  void DropOneOfEach(Ref<GameAction> parent) { ThrowAll(owner, {Here(Ember), Here(Dew), Here(Moss)}, parent); }
};

/// Does nothing when rolled, and keeps the roll. Given a collect of one cell by the spare notice, which nothing sends,
/// it refills that cell with a Dew and a Moss.
class MultiTargetKinds23Ability final : public Ability {
 public:
  void OnRolled(Ref<RollRecord> record) override {
    Ability::OnRolled(record);
    lastRoll = record;
  }

  void OnExtraTrigger(Ref<Object> action) override {
    const auto collect = action.As<MultiTargetAction>();
    // A collect over several cells has no one cell to refill.
    if (!collect || !collect->cell || !collect->die) return;
    for (StatusKind kind : {Dew, Moss}) collect->die->QueueEffects(collect->cell, kind, 1, collect);
  }

  /// A second hold on the roll that last fired the face, besides `context`.
  Ref<RollRecord> lastRoll;
};

}  // namespace

void AddIdleAbilities(AbilityTable& table) {
  AddVariants<IdleStepAbility>(table, "IdleStep", 20);
  table.Add<EmptyEffectAbility1>("EmptyEffect1");
  table.Add<EmptyEffectAbility2>("EmptyEffect2");
  table.Add<EmptyEffectAbility3>("EmptyEffect3");
  table.Add<EmptyEffectAbility4>("EmptyEffect4");
  table.Add<EmptyEffectAbility5>("EmptyEffect5");
  table.Add<InertAbility>(FaceSnapshotAttachment::kFaceKey);
  AddVariants<InertAbility>(table, "Inert", 10);
  AddVariants<PassThroughAbility>(table, "PassThrough", 2);
  table.Add<PassiveKinds123Ability>("PassiveKinds123");
  table.Add<MultiTargetKinds23Ability>("MultiTargetKinds23");
}

}  // namespace pebblor
