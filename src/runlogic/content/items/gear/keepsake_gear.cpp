#include "runlogic/content/items/gear/gear_families.h"
#include "runlogic/content/items/gear/standard_gear.h"
#include "runlogic/run/inventories/gear_inventory.h"

namespace pebblor {
namespace {

/// Turns into a random piece of the pool the moment it is put on.
class MysteryGear final : public Gear {
  void OnAttached(bool) override {
    const Ref<GearInventory> inventory = GearInventory::Instance();
    if (const Ref<GearDefinition> row = inventory->PickAnyPoolRow()) inventory->AddGear(row)->AttachTo(owner, false);
  }
};

/// Has a word to say after every throw of its die.
class RollGroupVoiceGear final : public StandardGear {
  bool MatchesRollGroup(Ref<RollGroupAction> group) override { return IsOwn(group) && IsPlaced(); }
  void OnRollGroup(Ref<RollGroupAction>, Ref<GameAction>) override { Say(); }
};

/// Feels for any other die that is sealed.
class RowWatchGear final : public StandardGear {
  bool MatchesOther(Ref<GameAction> action) override { return IsCompletedSeal(action) && !SealedOwner(action); }
  void OnOther(Ref<GameAction>, Ref<GameAction>) override { Say(); }
};

/// Has the last word in every fight.
class EncounterEndVoiceGear final : public Gear {
  void OnEncounterFinished(Ref<EncounterDefinition>, Ref<Object>, int) override { Say(); }
};

/// Three keepsakes for stories to hand out, which do nothing but take up the slot.
class PlainGear final : public Gear {};
class SilentGear final : public Gear {};
class DieFlagGear final : public Gear {};

/// Two blanks that no row selects.
class InertGear : public Gear {};
class OrphanPlainGear : public Gear {};

}  // namespace

void AddKeepsakeGear(GearKindTable& table) {
  table.Add<MysteryGear>("Mystery");
  table.Add<RollGroupVoiceGear>("RollGroupVoice");
  table.Add<RowWatchGear>("RowWatch");
  table.Add<EncounterEndVoiceGear>("EncounterEndVoice");
  table.Add<PlainGear>("Plain");
  table.Add<SilentGear>("Silent");
  table.Add<DieFlagGear>("DieFlag");
}

}  // namespace pebblor
