#pragma once

#include "engine/core/math.h"
#include "runlogic/actions/game_action.h"

namespace pebblor {

class Cell;
class Die;
class DieActor;
class ProjectileAction;
enum class Side;

enum class ProjectilePathType { None = 0, Straight = 1, Dash = 2, Arc = 3, Hop = 5 };

/// How a die's body travels from one cell to another.
class ProjectilePath : public Object {
 public:
  ProjectilePath() = default;
  ProjectilePath(ProjectilePathType type, Vec3 start, Vec3 end) : type(type), start(start), end(end) {}

  ProjectilePathType type = ProjectilePathType::None;
  /// Seconds for the move and for its spin. Where they are 0 or less, the configured ones are written in.
  float firstDuration = 0.0f;
  float secondDuration = 0.0f;
  Vec3 start{0.0f, 0.0f, 0.0f};
  Vec3 end{0.0f, 0.0f, 0.0f};
  Callback<void()> onComplete;
};

/// A die has moved: the action to queue under, the cell it left, the cell it reached, its body, and the move's `extra`
/// or else the move itself.
using ProjectileCallback = Callback<void(Ref<GameAction>, Ref<Cell>, Ref<Cell>, Ref<DieActor>, Ref<GameAction>)>;
/// A die could not move: the action to queue under, its cell, the cell it aimed at, and its body.
using ProjectileSecondCallback = Callback<void(Ref<GameAction>, Ref<Cell>, Ref<Cell>, Ref<DieActor>)>;

/// Moves a die to another cell. When that is missing, occupied or in another zone, the die bumps and the action ends
/// cancelled.
class ProjectileAction : public GameAction {
 public:
  std::string Describe() const override;

  Ref<DieActor> sourceActor;
  Ref<Die> sourceDie;
  Ref<Cell> sourceCell;
  Ref<Cell> targetCell;
  float value = 0.0f;
  /// Handed to `onArrived`.
  Ref<GameAction> extra;
  ProjectileCallback onArrived;
  /// Replaces the bump.
  Callback<void(Ref<ProjectileAction>)> blockedRoutine;
  ProjectileSecondCallback onBlocked;
  Ref<ProjectilePath> path;
  /// The way the die bumps when it is blocked.
  Side side{};
};

/// Moves several dice at once, so that one may take the cell that another leaves. The moves themselves are not queued;
/// what is queued under them runs after the group.
class GroupSignalAction : public GameAction {
 public:
  void Complete() override;
  std::string Describe() const override;

  bool HasSource(Ref<DieActor> actor) const;
  /// The first move of that body, if any.
  Ref<ProjectileAction> FindProjectile(Ref<DieActor> actor) const;
  void MarkArrived(Ref<ProjectileAction> projectile);
  bool AllArrived() const;
  /// Whether the die can shift and its target is free, or is being left by a die of which the same holds.
  bool IsChainIntact(Ref<ProjectileAction> projectile) const;

  List<Ref<ProjectileAction>> projectiles;
  List<Ref<ProjectileAction>> arrived;

 protected:
  void DropLinks() override;
};

}  // namespace pebblor
