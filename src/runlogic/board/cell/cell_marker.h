#pragma once

#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class CellEffectDefinition;
class Sequence;
class Sprite;
class SpriteRenderer;

/// Shows a cell's overlay: its picture, a badge, and a pulse when it acts.
class CellMarker : public CachedBehaviour {
 public:
  /// Stays hidden without a definition, or without a picture for it.
  void ShowOverlay(Ref<CellEffectDefinition> definition);
  /// None hides the badge.
  void SetBadge(Ref<Sprite> sprite);
  void ClearSprite();
  void Clear();
  Ref<Sequence> Pulse();
  void ResetPulse();

  Ref<SpriteRenderer> mainSprite;
  Ref<SpriteRenderer> pulseSprite;
  Ref<SpriteRenderer> badgeSprite;
  Ref<GameObject> badgeObject;
};

}  // namespace pebblor
