#pragma once

#include "engine/scene/component.h"
#include "scenes/board/die_look.h"

namespace pebblor {

class CharacterModel;
class MeshRenderer;

/// The parts of a pebble that its look changes, and that its clips move.
class PebbleModel : public Component {
 public:
  void Dress(const DieLook& look);

  Ref<Transform> hop;     ///< Jumps and squashes, about the pebble's foot.
  Ref<Transform> tumble;  ///< Spins, about its middle.
  Ref<MeshRenderer> stone;
  Ref<MeshRenderer> visage;
  Ref<MeshRenderer> crest;
};

/// Gives a character model of any kind a pebble's body: every reference of `CharacterModel`, a collider, and an
/// animator with the roll and exit clips. The pebble's foot is at the object's origin.
Ref<PebbleModel> FitPebbleModel(Ref<CharacterModel> model, const DieLook& look = {});

/// Under a model's body: a point `lift` above the middle of a face, whose up is that face's outward direction.
Ref<Transform> AddPointOnFace(int faceNumber, Ref<Transform> parent, float lift);

/// The clips and states of a character's animator.
void AddPebbleAnimator(Ref<CharacterModel> model, Ref<PebbleModel> pebble);

}  // namespace pebblor
