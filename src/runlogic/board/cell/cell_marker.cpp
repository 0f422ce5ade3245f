/*
 * Shows a cell's overlay on three sprite renderers: the main picture, a badge, and a second copy
 * of the picture for the pulse. ShowOverlay looks the picture up by the definition's key, and
 * Pulse animates the copy and then resets it.
 */
#include "runlogic/board/cell/cell_marker.h"

#include "engine/animation/tweens.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "runlogic/data/encounters/cell_effect_table.h"
#include "runlogic/framework/assets/asset_library.h"

namespace pebblor {
namespace {

constexpr float kPulseSeconds = 1;
constexpr float kPulseScale = 1.5f;

}  // namespace

void CellMarker::ShowOverlay(Ref<CellEffectDefinition> definition) {
  // Clearing first keeps an old picture from staying when the lookup below fails. It hides the
  // badge too, so SetBadge has to come after ShowOverlay.
  ClearSprite();
  if (!definition) return;
  const Ref<Sprite> sprite = AssetLibrary::Instance()->GetSpriteN(definition->key);
  if (!sprite) return;
  mainSprite->sprite = sprite;
  mainSprite->SetEnabled(true);
  // The copy only receives its picture here; Pulse switches it on.
  pulseSprite->sprite = sprite;
}

void CellMarker::SetBadge(Ref<Sprite> sprite) {
  badgeObject->SetActive(static_cast<bool>(sprite));
  if (sprite) badgeSprite->sprite = sprite;
}

void CellMarker::ClearSprite() {
  mainSprite->sprite = nullptr;
  mainSprite->SetEnabled(false);
  SetBadge(nullptr);
}

void CellMarker::Clear() {
  ClearSprite();
  ResetPulse();
}

Ref<Sequence> CellMarker::Pulse() {
  // Fading out and growing to 1.5 times the size run together for one second. ResetPulse then
  // brings back alpha and scale, without which the next pulse would start out transparent.
  pulseSprite->SetEnabled(true);
  return Tweens::NewSequence()
      ->Append(Tweens::Tint(pulseSprite, Color::kWhite.WithAlpha(0), kPulseSeconds))
      ->Join(Tweens::Scale(pulseSprite->GetTransform(), kPulseScale, kPulseSeconds))
      ->AppendCallback({this, &CellMarker::ResetPulse});
}

void CellMarker::ResetPulse() {
  pulseSprite->SetEnabled(false);
  pulseSprite->color.a = 1;
  pulseSprite->GetTransform()->SetLocalScale(kOne);
}

}  // namespace pebblor
