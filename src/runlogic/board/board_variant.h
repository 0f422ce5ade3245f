#pragma once

#include "runlogic/board/board.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"

namespace pebblor {

class CellLink;
class SpriteRenderer;

/// A board with decorations that fade in and out, for scenes that switch from one board to another.
class BoardVariant : public Board {
 public:
  /// Stops taking input at once, and switches off when the decorations have faded.
  void FadeOutAndHide();
  /// Fades the decorations in.
  void ResetSpriteColours();
  void StopRoutine();

  List<Ref<SpriteRenderer>> decorationSprites;
  List<Ref<CellLink>> cellLinks;
  CoroutineHandle routineHandle;
};

}  // namespace pebblor
