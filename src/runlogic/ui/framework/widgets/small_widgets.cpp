/*
 * Holds three independent widgets: a frame coloured by kind, a label for whole numbers, and a
 * player that sounds clips as a typewriter shows its characters.
 */
#include "runlogic/ui/framework/widgets/small_widgets.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/text_label.h"
#include "engine/ui/typewriter.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/framework/game_utils.h"

namespace pebblor {

void HighlightFrame::Show(bool on, int kind) {
  frame->SetEnabled(on);
  if (kind == 2 || kind == 3) {
    frame->color = GameUtils::GetColorPalette()->frameColorAlt;
  } else if (kind == 1 || kind == 4 || kind == 5 || kind == 7) {
    frame->color = GameUtils::GetColorPalette()->frameColorDefault;
  }
}

void HighlightFrame::Hide() {
  frame->SetEnabled(false);
  SetActiveIfChanged(false);
}

void NumberLabel::SetValue(int value) { text->SetText(std::to_string(value)); }

void TypingSoundPlayer::Start() {
  // Without a source or clips it never subscribes to the typewriter, as OnCharacter uses both
  // unchecked and takes a remainder by the number of clips.
  if (!source || clips.IsEmpty()) return;
  source->playOnAwake = false;
  source->loop = false;
  GetComponent<Typewriter>()->onCharacterShown.Add({this, &TypingSoundPlayer::OnCharacter});
  nextIndex = randomOrder ? Random::Range(0, clips.Count()) : 0;
}

void TypingSoundPlayer::OnCharacter(char32_t) {
  // A character that comes too soon is silent and does not use up a clip. At the default 0.07,
  // characters 0.03 seconds apart sound on every third one, 0.09 after the last.
  if (Time::Now() - lastPlayTime <= minimumInterval) return;
  source->clip = clips[nextIndex];
  if (restart) {
    source->Play();
  } else {
    source->PlayOneShot(source->clip);
  }
  nextIndex = randomOrder ? Random::Range(0, clips.Count()) : (nextIndex + 1) % clips.Count();
  lastPlayTime = Time::Now();
}

}  // namespace pebblor
