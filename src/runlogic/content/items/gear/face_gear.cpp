#include "runlogic/actions/flow_actions.h"
#include "runlogic/content/items/gear/gear_families.h"
#include "runlogic/content/items/gear/standard_gear.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/rules/ability.h"

namespace pebblor {
namespace {

/// Lets the player pick the face at every throw.
class GroupOptionGear final : public StandardGear {
  bool AcceptsPreRollGroup(Ref<RollGroupAction> group) override { return IsOwn(group); }
  void BeforeRollGroup(Ref<RollGroupAction> group) override {
    group->chooseFace = true;
    AnnounceWard();
  }
};

/// Lets the player pick the face at its die's first throw of a fight.
class FaceChoiceGear final : public StandardGear {
  bool AcceptsPreRoll(Ref<RollAction> roll) override { return !used && IsOwnThrow(roll); }
  void BeforeRoll(Ref<RollAction> roll) override {
    roll->chooseFace = true;
    used = true;
    Say();
  }
  void OnFaceOverridesCleared() override { used = false; }

  bool used = false;
};

/// Gear that acts on the face that has just fired, before anything that the face has queued.
class FiredFaceGear : public StandardGear {
 protected:
  static constexpr float kPause = 0.15f;

  explicit FiredFaceGear(float delay = kPause) : delay(delay) {}

  virtual bool Follows(Ref<AbilityEffectAction> fired) = 0;
  virtual void OnFired(Ref<DieFace> face) = 0;

 private:
  bool MatchesOther(Ref<GameAction> action) override {
    const Ref<AbilityEffectAction> fired = action.As<AbilityEffectAction>();
    return fired && fired->sourceDie == owner && IsPlaced() && Follows(fired);
  }
  void Defer(Ref<GameAction> cause) override {
    QueueStep(cause, {.delay = delay, .payload = cause, .front = true, .postDelay = kPause});
  }
  void OnOther(Ref<GameAction> action, Ref<GameAction>) override {
    const Ref<AbilityEffectAction> fired = action.As<AbilityEffectAction>();
    if (fired && fired->ability) OnFired(fired->ability->face);
  }

  float delay;
};

/// The face that a throw fires comes up again at the next roll.
class AbilityFaceLockGear : public FiredFaceGear {
  bool Follows(Ref<AbilityEffectAction> fired) override { return fired->isThrow; }
  void OnFired(Ref<DieFace> face) override {
    Say();
    owner->SetForcedFace(face);
  }
};

/// The same, but only for the last throw of the turn.
class LastAbilityFaceLockGear final : public AbilityFaceLockGear {
  bool Follows(Ref<AbilityEffectAction> fired) override { return fired->isThrow && fired->isLastThrow; }
};

/// A face that has fired cannot come up at the next roll.
class AbilityFaceBlockGear final : public FiredFaceGear {
 public:
  AbilityFaceBlockGear() : FiredFaceGear(kDelay) {}

 private:
  static constexpr float kDelay = 0.1f;

  bool Follows(Ref<AbilityEffectAction>) override { return true; }
  bool StillHolds(Ref<GameAction>) override { return true; }
  void OnFired(Ref<DieFace> face) override {
    owner->SetBlockedFace(face);
    AnnounceWard();
  }
};

/// Its die keeps its face for the next roll when a die rolls across from it.
class FacingLandingFaceLockGear final : public StandardGear {
  bool MatchesRoll(Ref<RollAction> roll) override {
    return IsFacing(roll->targetCell) && roll->sourceDie->IsActiveKind();
  }
  bool StillHolds(Ref<GameAction>) override { return true; }
  void OnRoll(Ref<RollAction>, Ref<GameAction>) override {
    Say();
    ForceCurrentFace(owner);
  }
};

/// A die thrown next to its own blocks that die's face; if it is blocked already, forces it instead.
class NeighbourLandingFaceGear final : public StandardGear {
  bool MatchesRoll(Ref<RollAction> roll) override {
    return roll->isThrow && !IsOwn(roll) && IsNeighbour(roll->targetCell);
  }
  bool StillHolds(Ref<GameAction>) override { return true; }
  void OnRoll(Ref<RollAction>, Ref<GameAction>) override {
    const Ref<DieFace> face = owner->GetCurrentFace();
    Say();
    if (face == owner->blockedFace) {
      owner->SetForcedFace(face);
    } else {
      owner->SetBlockedFace(face);
    }
  }
};

/// When its die rolls, blocks the face of the die across from it.
class FacingBlockGear final : public StandardGear {
  bool MatchesRoll(Ref<RollAction> roll) override { return IsOwn(roll) && IsPlaced(); }
  void OnRoll(Ref<RollAction>, Ref<GameAction>) override {
    const Ref<Die> other = owner->cell->facingCell->OccupantDie();
    if (!other) return;
    Say();
    other->SetBlockedFace(other->GetCurrentFace());
  }
};

/// Gear that fixes its die's next face in the lineup, after another die's throw.
class LineupFaceLockGear : public StandardGear {
  void OnRollGroup(Ref<RollGroupAction>, Ref<GameAction> step) override {
    Say();
    QueueFaceLock(owner, step);
  }
};

/// Fixes the face at every throw that its die waits out.
class BenchFaceLockGear final : public LineupFaceLockGear {
  bool MatchesRollGroup(Ref<RollGroupAction> group) override {
    return group->targetCell && !IsOwn(group) && group->die->IsActiveKind() && !IsPlaced();
  }
};

/// Fixes the face when one die is left to throw.
class LastDieFaceLockGear final : public LineupFaceLockGear {
  bool MatchesRollGroup(Ref<RollGroupAction> group) override {
    return !IsOwn(group) && EncounterLineup()->readyDice.Count() == 1;
  }
};

/// Fixes its die's next face when the third turn starts.
class TurnThreeFaceLockGear final : public StandardGear {
  static constexpr int kTurn = 3;

  bool MatchesOther(Ref<GameAction> action) override { return action.Is<TurnAction>() && CurrentTurn() == kTurn; }
  void OnOther(Ref<GameAction>, Ref<GameAction> step) override {
    Say();
    QueueFaceLock(owner, step);
  }
  void OnAsked(Ref<GameAction> action) override {
    owner->QueueTargetCallback(action, [](Ref<DieTargetAction> roll) { ForceCurrentFace(roll->die); });
  }
  bool HasOwnTrait() override { return CurrentTurn() == kTurn; }
};

}  // namespace

void AddFaceGear(GearKindTable& table) {
  table.Add<FaceChoiceGear>("FaceChoice");
  table.Add<LastAbilityFaceLockGear>("LastAbilityFaceLock");
  table.Add<AbilityFaceBlockGear>("AbilityFaceBlock");
  table.Add<FacingLandingFaceLockGear>("FacingLandingFaceLock");
  table.Add<NeighbourLandingFaceGear>("NeighbourLandingFace");
  table.Add<FacingBlockGear>("FacingBlock");
  table.Add<BenchFaceLockGear>("BenchFaceLock");
  table.Add<LastDieFaceLockGear>("LastDieFaceLock");
  table.Add<TurnThreeFaceLockGear>("TurnThreeFaceLock");
  table.Add<AbilityFaceLockGear>("AbilityFaceLock");
  table.Add<GroupOptionGear>(gear_key::kEvolved);
}

}  // namespace pebblor
