/*
 * Fixes the rolls of two dice in advance. One takes its faces from a queue, an entry each time its
 * allowed faces are asked for, and rolls as usual once the queue is empty. The other follows its
 * script only in its opening throws.
 */
#include "runlogic/content/dice/lessons/scripted_dice.h"

#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/items/gear/projectile_echo_gear.h"
#include "runlogic/data/dice/die_face_table.h"

namespace pebblor {
namespace {

/// Lands on 5 in the first throw of a fight, and on 1 in the second.
class DieKind149 final : public Die {
  List<int> GetAllowedFaces(Ref<RollRecord>) override { return OpeningFaces(5, 1); }
};

}  // namespace

void DieKind072::LoadScript() {
  scriptedSides.AddRange<Side>({Side::Right, Side::Down, Side::Right, Side::Up, Side::Right});
  const Ref<DieFace> first = DieFaceTable::Get(die_faces::kLaunch);
  const Ref<DieFace> second = DieFaceTable::Get(die_faces::kLaunchWithMoss);
  // The third roll shows `first`, and the side queued with it is Right. The two queues are emptied
  // separately, so they match only while both are taken from once per roll.
  scriptedFaces.AddRange<Ref<DieFace>>({first, second, first, first, second});
  if (const auto echo = gear.As<ProjectileEchoGear>()) echo->Prime();
}

List<int> DieKind072::TakeScriptedFaces() {
  return scriptedFaces.IsEmpty() ? List<int>() : FacesShowing(scriptedFaces.RemoveAt(0));
}

List<int> DieKind072::GetAllowedFaces(Ref<RollRecord> record) {
  const List<int> scripted = TakeScriptedFaces();
  return scripted.IsEmpty() ? Die::GetAllowedFaces(record) : scripted;
}

// Leaves both queues as they are; only the flag is dropped.
void DieKind072::ClearFaceOverrides() {
  Die::ClearFaceOverrides();
  scriptFlag = false;
}

void AddScriptedDice(DieTable& table) {
  table.Add<DieKind072>("DieKind072");
  table.Add<DieKind149>("DieKind149");
}

}  // namespace pebblor
