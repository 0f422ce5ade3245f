/*
 * Keeps a throw's measured distance in step with its two ends, and reads a roll's dice through its
 * lineup.
 */
#include "runlogic/encounter/roll_record.h"

#include <cmath>

#include "runlogic/encounter/dice_lineup.h"

namespace pebblor {
namespace {

/// Points that are closer than this, squared, are the same.
constexpr float kSameSquaredDistance = 1e-10f;

// Outlives each call, so a roll without a lineup can still return a reference.
const List<Ref<DieActor>> kNoDice;

float GroundDistance(Vec3 from, Vec3 to) { return std::hypot(to.x - from.x, to.z - from.z); }

}  // namespace

void ThrowGesture::SetStart(Vec3 point) {
  start = point;
  distance = GroundDistance(start, end);
}

void ThrowGesture::SetEnd(Vec3 point) {
  end = point;
  distance = GroundDistance(start, end);
  // Height counts here though not in the distance, and a later origin leaves the flag set.
  if (point.x * point.x + point.y * point.y + point.z * point.z >= kSameSquaredDistance) hasEnd = true;
}

const List<Ref<DieActor>>& RollRecord::UsedDice() const { return lineup ? lineup->usedDice : kNoDice; }

const List<Ref<DieActor>>& RollRecord::ReadyDice() const { return lineup ? lineup->readyDice : kNoDice; }

}  // namespace pebblor
