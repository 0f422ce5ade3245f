#include "runlogic/actions/item_actions.h"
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

/// Does nothing when rolled. No rule asks for its drop yet.
class PassiveKinds123Ability final : public Ability {
 public:
  void DropOneOfEach(Ref<GameAction> parent) { ThrowAll(owner, {Here(Ember), Here(Dew), Here(Moss)}, parent); }
};

/// Does nothing when rolled. No rule asks yet for the Dew and Moss with which it refills a cell that was collected.
class MultiTargetKinds23Ability final : public Ability {
 public:
  void Refill(Ref<MultiTargetAction> collect) {
    for (StatusKind kind : {Dew, Moss}) collect->die->QueueEffects(collect->cell, kind, 1, collect);
  }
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
