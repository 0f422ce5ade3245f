#include "runlogic/content/items/gear/gear_families.h"
#include "runlogic/content/items/gear/standard_gear.h"
#include "runlogic/encounter/dice_lineup.h"

namespace pebblor {
namespace {

/// Every throw of its die counts as the first of the turn.
class FirstThrowMarkGear final : public StandardGear {
  bool AcceptsPreRollGroup(Ref<RollGroupAction> group) override { return IsOwn(group); }
  void BeforeRollGroup(Ref<RollGroupAction> group) override {
    group->isFirstThrow = true;
    AnnounceWard();
  }
  bool HasOwnTrait() override { return owner->ReadyHookTraitA(); }
  bool HasTraitA() override { return owner->ReadyHookTraitA(); }
};

/// A first throw of its die also counts as the last.
class FirstAlsoLastGear final : public StandardGear {
  bool AcceptsPreRollGroup(Ref<RollGroupAction> group) override { return IsOwn(group) && group->isFirstThrow; }
  void BeforeRollGroup(Ref<RollGroupAction> group) override {
    group->isLastThrow = true;
    AnnounceWard();
  }
  bool AcceptsPreRoll(Ref<RollAction> roll) override { return IsOwn(roll) && roll->isFirstThrow; }
  void BeforeRoll(Ref<RollAction> roll) override {
    roll->isLastThrow = true;
    AnnounceWard();
  }
  bool HasOwnTrait() override { return owner->ReadyHookTraitB() && owner->ReadyHookOwnerCount(); }
  bool HasTraitA() override { return owner->ReadyHookTraitB(); }
};

/// Its die counts as the last even with one more still to throw.
class LastInLineGear final : public StandardGear {
  static constexpr int kDiceLeft = 1;

  bool AcceptsPreRollGroup(Ref<RollGroupAction> group) override { return IsOwn(group); }
  void BeforeRollGroup(Ref<RollGroupAction> group) override {
    if (EncounterLineup()->readyDice.Count() > kDiceLeft) return;
    group->isLastThrow = true;
    AnnounceWard();
  }
  bool HasOwnTrait() override {
    // Before the throw, the die itself is among the ready ones.
    const Ref<DiceLineup> lineup = EncounterLineup();
    return owner->ReadyHookTraitB() && (lineup->lastRollStatus || lineup->readyDice.Count() <= kDiceLeft + 1);
  }
};

/// Every throw of its die counts as both the first and the last.
class GroupFlagGear final : public StandardGear {
  bool AcceptsPreRollGroup(Ref<RollGroupAction> group) override { return IsOwn(group); }
  void BeforeRollGroup(Ref<RollGroupAction> group) override {
    group->isFirstThrow = true;
    group->isLastThrow = true;
    Say();
  }
  bool HasTraitA() override { return owner->ReadyHookTraitA(); }
  bool HasTraitB() override { return owner->ReadyHookTraitB(); }
  bool HasTraitC() override { return HasTraitA() || HasTraitB(); }
};

/// Its die counts as the last exactly when it is not.
class GroupToggleGear final : public StandardGear {
  bool AcceptsPreRollGroup(Ref<RollGroupAction> group) override { return IsOwn(group); }
  void BeforeRollGroup(Ref<RollGroupAction> group) override {
    group->isLastThrow = !group->isLastThrow;
    if (group->isLastThrow) {
      AnnounceWard();
    } else {
      Say(gear_line::kSetback);
    }
  }
  bool FilterTrait(bool value) override { return !value; }
};

/// Drops an Ember for a first throw and a Moss for a last, and seals its die at any other.
class ThrowOrderGear final : public StandardGear {
  bool AcceptsRoll(Ref<RollAction> roll) override { return IsPlacedThrow(roll); }
  void OnRoll(Ref<RollAction> roll, Ref<GameAction> step) override {
    if (roll->isFirstThrow) Reward(Ember, step);
    if (roll->isLastThrow) Reward(Moss, step);
    if (roll->isFirstThrow || roll->isLastThrow) return;
    Say();
    owner->QueueDieCommand(step);
  }
  void Reward(StatusKind kind, Ref<GameAction> step) {
    Drop(owner->cell, kind, step);
    PlayWardSound();
  }
};

}  // namespace

void AddThrowOrderGear(GearKindTable& table) {
  table.Add<FirstThrowMarkGear>("FirstThrowMark");
  table.Add<FirstAlsoLastGear>("FirstAlsoLast");
  table.Add<LastInLineGear>("LastInLine");
  table.Add<GroupFlagGear>("GroupFlag");
  table.Add<GroupToggleGear>("GroupToggle");
  table.Add<ThrowOrderGear>("ThrowOrder");
}

}  // namespace pebblor
