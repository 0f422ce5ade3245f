/*
 * Reveals a label's text by raising its visibleCharacters, paid for with a credit of time that
 * grows in each frame. Starting and skipping note the current frame, and Update does nothing until
 * a later one, which is where the end is reported.
 */
#include "engine/ui/typewriter.h"

#include "engine/core/time.h"

namespace pebblor {
namespace {

constexpr float kSecondsPerCharacter = 0.04f;
constexpr float kSlowestSpeed = 0.001f;

/// How long the typing rests after a character.
float PauseAfter(char32_t character) {
  constexpr float kSentenceEnd = 6;
  constexpr float kClauseEnd = 3;
  if (character == '.' || character == '!' || character == '?') return kSentenceEnd * kSecondsPerCharacter;
  if (character == ',' || character == ';' || character == ':') return kClauseEnd * kSecondsPerCharacter;
  return kSecondsPerCharacter;
}

}  // namespace

Ref<TextLabel> Typewriter::GetLabel() {
  if (!label) label = GetComponent<TextLabel>();
  return label;
}

void Typewriter::ShowText(std::string text) {
  SetHiddenText(std::move(text));
  StartShowing();
}

void Typewriter::SetHiddenText(std::string text) {
  GetLabel()->SetText(std::move(text));
  label->visibleCharacters = 0;
}

void Typewriter::StartShowing(bool restart) {
  if (restart) GetLabel()->visibleCharacters = 0;
  showing = true;
  frameOfLastCall = Time::FrameCount();
  credit = 0;
}

void Typewriter::Skip() {
  // Skipping again in every frame must not put the event off for ever.
  if (!showing || GetLabel()->visibleCharacters == TextLabel::kAllCharacters) return;
  label->visibleCharacters = TextLabel::kAllCharacters;
  frameOfLastCall = Time::FrameCount();
}

void Typewriter::Update() {
  if (!showing || Time::FrameCount() == frameOfLastCall) return;
  credit += Time::UnscaledDeltaTime() * std::max(speed, kSlowestSpeed);
  // Handlers of the event may stop the typing, so `showing` is tested every time round.
  while (showing && credit > 0 && GetLabel()->visibleCharacters < label->CharacterCount()) {
    const char32_t character = label->CharacterAt(label->visibleCharacters++);
    // The credit may fall below zero, and that debt is the pause: a full stop costs 6 * 0.04 =
    // 0.24 seconds at speed 1, and nothing follows until later frames have repaid it.
    credit -= PauseAfter(character);
    onCharacterShown.Raise(character);
  }
  // Also true at once for an empty text and after Skip.
  if (showing && GetLabel()->visibleCharacters >= label->CharacterCount()) {
    showing = false;
    onTextShown.Raise();
  }
}

}  // namespace pebblor
