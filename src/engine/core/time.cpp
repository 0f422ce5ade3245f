/*
 * Keeps the frame loop's clocks in one resettable set of values. BeginFrame moves the frame
 * clocks; BeginFixedStep then lets the fixed clock catch up with scaled time. It must be called
 * until it answers false, since that answer also turns DeltaTime back to the frame's length.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/reset.h"

namespace pebblor {
namespace {

struct Clocks {
  double scaled = 0;
  double unscaled = 0;
  double fixed = 0;
  double real = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  int frame = 0;
  bool inFixedStep = false;
};

Resettable<Clocks> clocks;

}  // namespace

float Time::DeltaTime() { return clocks->inFixedStep ? kFixedStep : clocks->delta; }
float Time::UnscaledDeltaTime() { return clocks->unscaledDelta; }
float Time::Now() { return static_cast<float>(clocks->scaled); }
float Time::UnscaledNow() { return static_cast<float>(clocks->unscaled); }
float Time::FixedNow() { return static_cast<float>(clocks->fixed); }
float Time::RealNow() { return static_cast<float>(clocks->real); }
int Time::FrameCount() { return clocks->frame; }
float Time::Scale() { return clocks->scale; }
void Time::SetScale(float scale) { clocks->scale = std::max(scale, 0.0f); }

void Time::BeginFrame(float realSeconds) {
  ++clocks->frame;
  clocks->unscaledDelta = std::min(realSeconds, kLongestFrame);
  clocks->delta = clocks->unscaledDelta * clocks->scale;
  // Takes the uncapped length: after a stall of 2 seconds this clock gains 2, the unscaled one a
  // third.
  clocks->real += realSeconds;
  clocks->unscaled += clocks->unscaledDelta;
  clocks->scaled += clocks->delta;
}

bool Time::BeginFixedStep() {
  // What is left over waits for later frames: 0.05 scaled seconds give two steps and leave about
  // 0.01.
  clocks->inFixedStep = clocks->fixed + kFixedStep <= clocks->scaled;
  if (clocks->inFixedStep) clocks->fixed += kFixedStep;
  return clocks->inFixedStep;
}

}  // namespace pebblor
