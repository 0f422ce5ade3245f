#pragma once

#include "engine/core/list.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace pebblor {

class Die;
class DieFace;
class Texture;

/// The number of faces on a die or a battle character. Face numbers run from 1, face indices from 0.
inline constexpr int kFaceCount = 6;

inline List<int> AllFaceNumbers() { return {1, 2, 3, 4, 5, 6}; }

/// The faces that a model is to show.
struct CharacterFaceDisplayData {
  virtual ~CharacterFaceDisplayData() = default;

  List<Ref<DieFace>> faces;
  List<Ref<Texture>> icons;  ///< One for each face.
  bool firstShow = false;    ///< The icons appear at once instead of fading in.
};

/// The faces that a die hands to its body.
struct FaceDisplayData : CharacterFaceDisplayData {
  Ref<Die> die;
};

}  // namespace pebblor
