// The sound effects. Nearly all keep to the pentatonic scale on C, so that any that meet sound well together.

#include "runlogic/presentation/audio/sound_names.h"
#include "scenes/audio/recipes.h"

namespace pebblor {
namespace {

using namespace pitches;
using namespace sounds;
using enum Timbre;

/// One note that dies away.
SoundRecipe Tone(Timbre timbre, float pitch, float length, float volume, float glide = 0) {
  // Attack and decay are not set, so they keep the defaults of Note; Swell changes them
  // afterwards.
  return {{{.length = length, .pitch = pitch, .timbre = timbre, .volume = volume, .glide = glide}}};
}

/// One note that swells and fades.
SoundRecipe Swell(Timbre timbre, float pitch, float length, float volume, float glide) {
  SoundRecipe sound = Tone(timbre, pitch, length, volume, glide);
  // The attack takes two fifths of the length: a gust of 5 seconds swells for 2. Tone gives
  // exactly one note, so index 0 is the whole sound.
  sound.notes[0].attack = length * 0.4f;
  sound.notes[0].decay = 4;
  return sound;
}

/// Notes one after another, each ringing on under the next.
SoundRecipe Run(Timbre timbre, std::initializer_list<float> pitches, float step, float ring, float volume) {
  SoundRecipe sound;
  for (const float pitch : pitches) {
    // The count of notes so far gives the start. Three notes with a step of 0.05 and a ring of 0.3
    // start at 0, 0.05 and 0.1, and the last ends at 0.4. A step of 0 makes a chord, and a ring
    // shorter than the step leaves gaps.
    const float start = step * static_cast<float>(sound.notes.size());
    sound.notes.push_back({.start = start, .length = ring, .pitch = pitch, .timbre = timbre, .volume = volume});
  }
  return sound;
}

SoundRecipe After(float delay, SoundRecipe sound) {
  // Adds to the starts that are there, so a run keeps its spacing and nested delays add up. The
  // echo and the loop length are left alone.
  for (Note& note : sound.notes) note.start += delay;
  return sound;
}

SoundRecipe Echoing(SoundRecipe sound) {
  // The echo belongs to the whole recipe, not to a note, so Echoing goes round a finished sum. On
  // the right of a plus it would be lost.
  sound.echoDelay = 0.11f;
  sound.echoLevel = 0.28f;
  return sound;
}

/// Both at once.
SoundRecipe operator+(SoundRecipe sound, const SoundRecipe& other) {
  // Only the notes of the right side are taken over; the loop length and the echo stay those of
  // the left.
  sound.notes.insert(sound.notes.end(), other.notes.begin(), other.notes.end());
  return sound;
}

SoundRecipe Knock(float pitch, float volume = 0.6f) {
  // The wood carries the pitch, and a very short burst of noise adds the tap at a quarter of the
  // volume: 0.6 gives 0.15.
  return Tone(Wood, pitch, 0.09f, volume) + Tone(Noise, C7, 0.015f, volume / 4);
}

SoundRecipe Thud(float pitch, float volume = 0.7f) {
  // The negative glide makes the pitch sink as the note dies. The noise has a third of the volume,
  // about 0.23 at the default, and a third of the length.
  return Tone(Sine, pitch, 0.18f, volume, -10) + Tone(Noise, C5, 0.06f, volume / 3);
}

SoundRecipe Whoosh(float pitch, float glide, float length = 0.22f) { return Swell(Noise, pitch, length, 0.3f, glide); }
SoundRecipe Drip(float pitch) { return Tone(Sine, pitch, 0.11f, 0.55f, 14); }
SoundRecipe Crackle() { return Run(Noise, {G7, C7, C8, E7}, 0.04f, 0.025f, 0.35f); }
// The ring of 0.08 outlasts the step of 0.045, so the bursts run together. In Crackle the ring is
// the shorter, which leaves gaps.
SoundRecipe Rustle() { return Run(Noise, {E7, G7, C7}, 0.045f, 0.08f, 0.2f); }
SoundRecipe Clink(float first, float second) { return Run(Bell, {first, second}, 0.06f, 0.32f, 0.35f); }

/// Gusts that overlap and wrap round.
SoundRecipe Breeze() {
  // The gusts start at 0, 2 and 4 and last 5 each, so they end at 5, 7 and 9.
  SoundRecipe sound =
      Swell(Noise, G4, 5, 0.1f, 7) + After(2, Swell(Noise, C5, 5, 0.08f, -5)) + After(4, Swell(Noise, E4, 5, 0.1f, 9));
  // Less than the 9 seconds that the notes take: the second gust runs 1 second past the loop and
  // the third 3 seconds, and these tails cover the start of the next round, where the first gust
  // is still swelling.
  sound.loopLength = 6;
  return sound;
}

RecipeBook InterfaceSounds() {
  // Each pair becomes a NamedRecipe, its name without the family's prefix, which ClipOf adds.
  // Opposites mirror each other: kOpen has a rising whoosh, then D5 and A5, while kClose has a
  // falling one and plays A5 before D5.
  return {
      {kClick, Knock(G5, 0.5f)},
      {kHover, Tone(Sine, E6, 0.04f, 0.15f)},
      {kSelect, Tone(Wood, C6, 0.07f, 0.35f)},
      {kChoose, Run(Pluck, {E5, A5}, 0.06f, 0.22f, 0.45f)},
      {kConfirm, Run(Pluck, {C5, G5, C6}, 0.055f, 0.28f, 0.45f)},
      {sounds::kBack, Run(Wood, {G5, D5}, 0.06f, 0.12f, 0.45f)},
      {kOpen, Whoosh(C6, 12, 0.16f) + After(0.05f, Run(Wood, {D5, A5}, 0.05f, 0.14f, 0.35f))},
      {kClose, Whoosh(C7, -12, 0.14f) + After(0.04f, Run(Wood, {A5, D5}, 0.05f, 0.12f, 0.3f))},
      {kToggle, Knock(D5, 0.35f) + After(0.045f, Knock(A5, 0.4f))},
      {kTab, Knock(E5, 0.4f) + Whoosh(C7, 5, 0.07f)},
      {kPage, Whoosh(E7, -9, 0.16f)},
      {kPopup, Drip(C5) + After(0.07f, Tone(Bell, G6, 0.25f, 0.2f))},
      {kTooltip, Tone(Sine, A5, 0.06f, 0.16f, 5)},
      {kRefusal, Run(Square, {E3, C3}, 0.1f, 0.14f, 0.4f)},
      {kSkip, Whoosh(C6, 14, 0.15f) + Knock(A4, 0.3f)},
      {kDecline, Run(Pluck, {A4, E4}, 0.09f, 0.25f, 0.45f)},
      {kCard, Whoosh(C7, 7, 0.1f) + After(0.08f, Knock(C5, 0.3f))},
      {kFlip, Whoosh(G6, 14, 0.09f) + After(0.07f, Knock(A5, 0.3f))},
      {kReveal, Echoing(Run(Bell, {G5, C6, E6, A6}, 0.05f, 0.45f, 0.25f))},
      {kPick, Drip(E5) + Knock(E5, 0.25f)},
      {kTick, Tone(Wood, G6, 0.035f, 0.3f)},
      {kTyping, Tone(Triangle, A5, 0.03f, 0.14f)},
      {kAlert, Run(Triangle, {A5, E5, A5}, 0.1f, 0.16f, 0.4f)},
      {kCodexClick, Knock(C5, 0.4f) + Tone(Noise, E7, 0.07f, 0.1f)},
      {kHoldStart, Swell(Triangle, C4, 0.5f, 0.3f, 12)},
      {kHoldStop, Tone(Triangle, G4, 0.14f, 0.3f, -7)},
  };
}

RecipeBook ProgressSounds() {
  // kWin shows how parts are timed: its plucks start at 0, 0.11, 0.22 and 0.33, then the bells
  // enter between 0.5 and 0.56, nearly as a chord, and ring until 1.66. In kLose the step of 0
  // makes the three pads start together at 0.62.
  return {
      {kCoin, Clink(E6, A6)},
      {kSpend, Clink(G6, D6)},
      {kCoinGain, Run(Bell, {E6, G6, C7}, 0.05f, 0.3f, 0.28f)},
      {kCoinSpend, Run(Bell, {A6, E6, D6}, 0.05f, 0.25f, 0.26f)},
      {kUpgradePoint, Run(Pluck, {G5, D6}, 0.06f, 0.3f, 0.35f) + After(0.1f, Tone(Bell, G6, 0.35f, 0.18f))},
      {kPurchase, Knock(C5, 0.4f) + After(0.05f, Run(Bell, {G6, E6, C7}, 0.05f, 0.38f, 0.28f))},
      {kShopSlot, Knock(A4, 0.4f) + After(0.03f, Tone(Bell, A6, 0.2f, 0.16f))},
      {kReroll, Run(Wood, {E5, A5, D5, G5, C6}, 0.045f, 0.08f, 0.45f)},
      {kUpgrade, Echoing(Run(Pluck, {C5, E5, G5, C6, E6}, 0.06f, 0.4f, 0.35f) + Swell(Pad, C4, 0.6f, 0.25f, 0))},
      {kUnlock, Echoing(Knock(G4) + After(0.09f, Run(Bell, {D6, G6, A6}, 0.08f, 0.6f, 0.28f)))},
      {kRemoval, Whoosh(C7, -20) + Tone(Triangle, G4, 0.28f, 0.35f, -12)},
      {kCollect, Run(Sine, {G5, C6, G6}, 0.035f, 0.13f, 0.35f)},
      {kConsume, Drip(G4) + After(0.09f, Drip(C5)) + After(0.18f, Drip(G5))},
      {kConsumableSelect, Drip(A4) + After(0.06f, Tone(Bell, E6, 0.22f, 0.2f))},
      {kConsumableRemove, Tone(Sine, A5, 0.16f, 0.45f, -14) + Rustle()},
      {kSuccess, Echoing(Run(Pluck, {G5, C6, E6}, 0.07f, 0.4f, 0.38f))},
      {kGoalMet, Echoing(Run(Bell, {C6, G6}, 0.1f, 0.6f, 0.35f))},
      {kFull, Run(Bell, {C6, E6, G6}, 0.015f, 0.5f, 0.22f)},
      {kWin, Echoing(Run(Pluck, {G4, C5, E5, G5}, 0.11f, 0.4f, 0.4f) +
                     After(0.5f, Run(Bell, {C5, G5, C6, E6}, 0.02f, 1.1f, 0.2f)))},
      {kLose, Echoing(Run(Pluck, {E5, D5, C5}, 0.2f, 0.5f, 0.38f) + After(0.62f, Run(Pad, {A3, E4, A4}, 0, 1, 0.22f)))},
      {kAchievement, Echoing(Run(Bell, {C6, G5, C6, E6, G6, C7}, 0.08f, 0.6f, 0.24f))},
      {kStep, Knock(D4, 0.45f)},
      {kArrival,
       Echoing(Whoosh(C7, -24, 0.5f) + After(0.4f, Thud(C3, 0.5f) + Run(Bell, {G5, C6}, 0.09f, 0.6f, 0.25f)))},
      {kDepart, Whoosh(C5, 26, 0.8f) + Swell(Pad, C4, 0.8f, 0.3f, 12)},
  };
}

RecipeBook BoardSounds() {
  // kLanding bounces: its knocks at 0, 0.085 and 0.14 have volumes of 0.6, 0.3 and 0.14. kRise and
  // kFall share a glide of 19, the distance from C4 at 60 to G5 at 79, with opposite signs.
  return {
      {kTap, Knock(C5)},
      {kLift, Tone(Sine, G4, 0.12f, 0.45f, 9)},
      {kLiftUpgraded, Tone(Sine, G4, 0.12f, 0.45f, 9) + After(0.06f, Tone(Bell, G6, 0.3f, 0.2f))},
      {kLiftGeode, Tone(Sine, C4, 0.14f, 0.45f, 9) + After(0.04f, Run(Bell, {E6, A6, E7}, 0.04f, 0.3f, 0.15f))},
      {kDrop, Knock(G4) + Thud(G3, 0.3f)},
      {kThrow, Whoosh(C6, 14)},
      {kLanding, Thud(E3, 0.45f) + Knock(A4) + After(0.085f, Knock(C5, 0.3f)) + After(0.14f, Knock(D5, 0.14f))},
      {kHop, Tone(Triangle, C4, 0.14f, 0.45f, 12)},
      {kRise, Swell(Triangle, C4, 0.4f, 0.35f, 19)},
      {kFall, Swell(Triangle, G5, 0.4f, 0.35f, -19)},
      {kStrike, Whoosh(G6, -10, 0.08f) + After(0.05f, Thud(G3) + Knock(E5, 0.4f))},
      {kBump, Thud(C3, 0.6f) + Knock(C4, 0.4f)},
      {kLaunch, Tone(Sine, E4, 0.16f, 0.35f, 17) + Whoosh(C6, 10, 0.14f)},
      {kImpact, Thud(A2, 0.8f) + Tone(Noise, C6, 0.12f, 0.3f, -12)},
      {kBurst, Tone(Noise, C6, 0.45f, 0.55f, -30) + Tone(Sine, A2, 0.35f, 0.6f, -12)},
      {kFire, Whoosh(G4, 14, 0.35f) + After(0.08f, Crackle())},
      {kSplash, Tone(Noise, G7, 0.25f, 0.25f, -8) + Drip(G4) + After(0.08f, Drip(D5))},
      {kGrow, Rustle() + Run(Pluck, {C4, G4, D5}, 0.06f, 0.2f, 0.35f)},
      {kSpark, Run(Bell, {A6, E7}, 0.04f, 0.25f, 0.22f) + Tone(Noise, G8, 0.04f, 0.2f)},
      {kSeal, Tone(Saw, G3, 0.28f, 0.45f, -12) + After(0.12f, Thud(G2, 0.6f))},
      {kUnseal, Drip(C4) + After(0.08f, Run(Bell, {G5, D6}, 0.06f, 0.3f, 0.25f))},
      {kWard, Run(Bell, {D5, A5}, 0, 0.5f, 0.3f) + Knock(D6, 0.3f)},
      {kBreak, Crackle() + Run(Wood, {A5, E5, G4, D4}, 0.04f, 0.09f, 0.4f)},
      {kVanish, Echoing(Tone(Sine, C5, 0.3f, 0.3f, 24) + Whoosh(C7, 12, 0.3f))},
      {kSwap, Tone(Sine, C5, 0.11f, 0.4f, 7) + After(0.1f, Tone(Sine, G5, 0.11f, 0.4f, -7))},
      {kActivate, Run(Pluck, {D5, A5}, 0.04f, 0.25f, 0.38f)},
      {kEffect, Run(Triangle, {E5, G5, D6}, 0.035f, 0.18f, 0.3f)},
      {kHeal, Echoing(Run(Sine, {E5, G5, C6}, 0.09f, 0.4f, 0.3f))},
      {kEndTurn, Thud(G3, 0.4f) + Run(Wood, {G4, C4}, 0.11f, 0.25f, 0.55f)},
      {kEncounter, Thud(C3, 0.45f) + Run(Pluck, {A4, D5, E5}, 0.08f, 0.35f, 0.35f)},
      {kGearRare, Echoing(Run(Sine, {G4, C5, E5}, 0.08f, 0.35f, 0.3f))},
      {kGearUnique, Echoing(Run(Sine, {C5, E5, G5, C6}, 0.08f, 0.4f, 0.3f))},
      {kGearBound, Thud(C3, 0.4f) + Run(Pluck, {G4, G5}, 0.14f, 0.4f, 0.35f)},
      {kItemEmber, Whoosh(C5, 10, 0.14f) + Crackle()},
      {kItemDew, Drip(C5)},
      {kItemMoss, Rustle() + Tone(Pluck, G4, 0.14f, 0.35f)},
      {kItemOther, Knock(E5, 0.35f) + Tone(Sine, E4, 0.1f, 0.3f, -5)},
  };
}

RecipeBook SceneSounds() {
  // The countdown climbs in pitch and volume: C5 at 0.4, G5 at 0.5, then C6 at 0.6 with a square
  // tone on top. kWind is the one sound with a loop length.
  return {
      {kLever, Run(Wood, {D4, E4, G4}, 0.05f, 0.05f, 0.4f) + After(0.18f, Thud(C3))},
      {kWheelTurn, Run(Wood, {A5, G5, A5, G5, A5}, 0.06f, 0.04f, 0.35f)},
      {kWheelStop, Knock(C4) + After(0.04f, Tone(Bell, C6, 0.45f, 0.3f))},
      {kPropPress, Thud(A3, 0.45f) + Knock(A4, 0.45f)},
      {kCountdownCalm, Knock(C5, 0.4f)},
      {kCountdownHalf, Knock(G5, 0.5f)},
      {kCountdownUrgent, Knock(C6) + Tone(Square, C6, 0.07f, 0.15f)},
      {kCountdownEnd, Run(Bell, {A5, A5, A5, A5}, 0.07f, 0.45f, 0.28f)},
      {kDialogueOpen, Run(Sine, {E5, A5}, 0.05f, 0.12f, 0.28f)},
      {kDialoguePage, Tone(Wood, A5, 0.07f, 0.28f)},
      {kDialogueClose, Run(Sine, {A5, E5}, 0.05f, 0.12f, 0.24f)},
      {kSpeech, Tone(Triangle, G5, 0.07f, 0.3f, 3) + After(0.08f, Tone(Triangle, E5, 0.09f, 0.3f, 5))},
      {kWind, Breeze()},
      {kTwinkle, Echoing(Run(Bell, {A6, E7, D6}, 0.17f, 0.8f, 0.07f))},
  };
}

}  // namespace

RecipeBook SoundRecipes() {
  RecipeBook book = InterfaceSounds();
  // Names have to be unique across the four books. Clips are kept by name, so a second recipe
  // under a used name would not be heard: ClipOf would hand back the clip made from the first.
  book.AddRange(ProgressSounds());
  book.AddRange(BoardSounds());
  book.AddRange(SceneSounds());
  return book;
}

}  // namespace pebblor
