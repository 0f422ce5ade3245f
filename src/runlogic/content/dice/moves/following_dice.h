#pragma once

#include <optional>

#include "runlogic/content/dice/reacting_die.h"

namespace pebblor {

/// When thrown, picks a partner among the dice that wait. When that one is thrown, it goes back to the lineup, and
/// showing a Dew it leaps next to the partner. Showing its blank face, or a sealed one, it stays.
class DieKind054 final : public ReactingDie<DieCategory4> {
 public:
  void ChoosePartner();

  void OnActorSpawned() override;
  bool CanPostReactToRoll(Ref<RollAction> roll) override { return IsOwnThrow(roll) || FollowsThrow(roll); }
  void OnActionSignal(Ref<GameAction> action) override { QueueAnnouncement(action); }
  std::string ExtraDescription() override;

  Ref<Die> partner;

 private:
  void AfterRoll(Ref<RollAction> roll) override;
  bool FollowsThrow(Ref<RollAction> roll);
  void QueueAnnouncement(Ref<GameAction> parent);
  void Follow(Ref<GameAction> step, Ref<RollAction> roll);
  void JumpToPartner(Ref<GameAction> step);

  Ref<ParticleSystem> effect;
};

/// While it shows a Dew, it trades places with a die that is thrown next to it, and then rolls.
class DieKind056 final : public ReactingDie<DieCategory1> {
 public:
  /// Its neighbour in `direction`, if it has one.
  Ref<Cell> GetFacingCell() const { return cell ? cell->GetNeighbour(direction) : nullptr; }

  bool CanPostReactToRoll(Ref<RollAction> roll) override;

  std::optional<Side> direction;

 private:
  void AnswerRoll(Ref<GameAction> step, Ref<RollAction> roll) override;
  bool HasLandedBeside(Ref<RollAction> roll) const;
};

}  // namespace pebblor
