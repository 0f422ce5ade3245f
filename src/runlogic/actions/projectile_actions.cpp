/*
 * Lets several dice move as one step and describes the moves for display. The moves in
 * `projectiles` are not children of the group, so whatever was queued under them is handed over
 * when the group completes. Arrivals are collected in `arrived`, whose count against `projectiles`
 * tells when the group is done.
 */
#include "runlogic/actions/projectile_actions.h"

#include "runlogic/actions/describe.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"

namespace pebblor {

std::string ProjectileAction::Describe() const { return "Move" + Mention("of", sourceDie) + Mention("to", targetCell); }

void GroupSignalAction::Complete() {
  for (const Ref<ProjectileAction> projectile : projectiles) {
    for (const Ref<GameAction> child : projectile->children) EnqueueChild(child);
    projectile->children.Clear();
  }
  GameAction::Complete();
}

bool GroupSignalAction::HasSource(Ref<DieActor> actor) const { return FindProjectile(actor) != nullptr; }

Ref<ProjectileAction> GroupSignalAction::FindProjectile(Ref<DieActor> actor) const {
  return projectiles.Find([&](const Ref<ProjectileAction>& projectile) { return projectile->sourceActor == actor; });
}

// A move reported twice counts once; otherwise `AllArrived`, which compares only the counts, could
// miss its match.
void GroupSignalAction::MarkArrived(Ref<ProjectileAction> projectile) { arrived.AddUnique(projectile); }

bool GroupSignalAction::AllArrived() const { return arrived.Count() == projectiles.Count(); }

// Follows target cell to occupant to that occupant's own move. If A aims at B's cell and B at an
// empty one, A passes; if A and B swap, the walk returns to A and passes too.
bool GroupSignalAction::IsChainIntact(Ref<ProjectileAction> projectile) const {
  List<Ref<ProjectileAction>> visited;
  for (Ref<ProjectileAction> link = projectile; visited.AddUnique(link);) {
    if (!link->sourceDie->CanShift()) return false;
    if (!link->targetCell || link->targetCell->IsEmpty()) return true;
    link = FindProjectile(link->targetCell->occupant);
    if (!link) return false;
    if (link == projectile) return true;
  }
  // The chain runs into a ring of other dice, one of which will take the cell.
  return false;
}

void GroupSignalAction::DropLinks() {
  GameAction::DropLinks();
  arrived.Clear();
  projectiles.Clear();
}

std::string GroupSignalAction::Describe() const { return "Group move"; }

}  // namespace pebblor
