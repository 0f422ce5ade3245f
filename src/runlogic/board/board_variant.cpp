/*
 * Fades a board's decorations out before switching it off, and fades them in again from full
 * transparency.
 */
#include "runlogic/board/board_variant.h"

#include "engine/animation/tweens.h"
#include "engine/graphics/sprite_renderer.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"

namespace pebblor {
namespace {

constexpr Color kFadedOut = Color::kWhite.WithAlpha(0);

// The ease starts slowly: halfway through the second only about 13 percent of the change has been
// made.
Ref<Sequence> FadeDecoration(Ref<SpriteRenderer> sprite, Color to) {
  constexpr float kFadeSeconds = 1;
  return Tweens::NewSequence()->Append(Tweens::Tint(sprite, to, kFadeSeconds)->SetEase(Ease::InCirc));
}

}  // namespace

void BoardVariant::FadeOutAndHide() {
  StopRoutine();
  for (Ref<Cell> cell : cells) cell->DisableInput();
  for (Ref<SpriteRenderer> sprite : decorationSprites) {
    // Each decoration's fade ends with this callback; once the first has switched the board off,
    // the others change nothing.
    FadeDecoration(sprite, kFadedOut)->AppendCallback({this, [this] { SetActiveIfChanged(false); }});
  }
}

void BoardVariant::ResetSpriteColours() {
  for (Ref<SpriteRenderer> sprite : decorationSprites) {
    sprite->color = kFadedOut;
    FadeDecoration(sprite, Color::kWhite);
  }
}

void BoardVariant::StopRoutine() { CoroutineScheduler::Kill(routineHandle); }

}  // namespace pebblor
