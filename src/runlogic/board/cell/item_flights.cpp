/*
 * Animates a new item's view in one of two ways: onto its cell, or off a cell that cannot take it.
 * Both set the view's value to 0 and fade it in during the first jump. They differ in the
 * completion callback, which either settles the view or destroys it.
 */
#include "runlogic/board/cell/item_flights.h"

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/cell/cell_item_view.h"
#include "runlogic/data/config/board_configs.h"

namespace pebblor {

void FlyItemToCell(Ref<CellItemView> view, Vec3 start, Vec3 landing, const ItemFlightConfig& config) {
  const Ref<Transform> transform = view->CachedTransform();
  transform->SetPosition(start);
  view->SetValue(0);
  Tweens::NewSequence()
      ->Append(
          Tweens::Jump(transform, landing, config.jumpPower, 1, config.landingDuration)->SetEase(config.landingEase))
      ->Join(view->FadeTo(1, config.fadeInDuration)->SetEase(config.fadeInEase))
      ->SetTarget(view)
      ->OnComplete({view, &CellItemView::MoveToAnchor});
}

// The jump starts from wherever the view stands, so the caller has to place it first.
void BounceItemOff(Ref<CellItemView> view, Vec3 origin, Ref<Cell> cell, const ItemFlightConfig& config) {
  const Vec3 hit = Cell::RandomPointAround(cell);
  const Vec3 direction = Normalized(hit - origin);
  const float distance = Random::Range(config.reboundDistanceMin, config.reboundDistanceMax);
  const float height = Random::Range(config.reboundPowerMin, config.reboundPowerMax);
  // Height is dropped after normalising, so a steep approach rebounds less far. If hit lies (3,
  // -4, 0) from origin, the direction is (0.6, -0.8, 0) and a distance of 0.5 moves the view 0.3
  // sideways.
  const Vec3 rest = hit + Vec3(direction.x, 0, direction.z) * distance;

  const Ref<Transform> transform = view->CachedTransform();
  view->SetValue(0);
  Tweens::NewSequence()
      ->Append(Tweens::Jump(transform, hit, config.jumpPower, 1, config.bounceDuration)->SetEase(config.bounceEase))
      ->Join(view->FadeTo(1, config.fadeInDuration)->SetEase(config.fadeInEase))
      ->Append(Tweens::Jump(transform, rest, height, 1, config.reboundDuration)->SetEase(config.reboundEase))
      ->Append(view->FadeTo(0, config.fadeOutDuration)->SetEase(config.fadeOutEase))
      ->SetTarget(view)
      ->OnComplete({view, &CellItemView::DestroySelf});
}

}  // namespace pebblor
