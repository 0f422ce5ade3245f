/*
 * Runs one story page: its typed text, its wobbling picture and its calls to the owner. Play types
 * the text, whose end signals that the page is ready, and the end of the hide clip requests the
 * next page. InstanceMaterial and SetCallbacks must come before Show and the clips, which use what
 * they set.
 */
#include "runlogic/ui/screens/story/story_page.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/graphics/material.h"
#include "engine/ui/graphic.h"
#include "engine/ui/typewriter.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"

namespace pebblor {
namespace {

constexpr float kWobbleSeconds = 0.5f;
constexpr Vec4 kWobbles[] = {{0.1f, 0.1f, 0, 0}, {0.15f, 0.1f, 0, 0}};

}  // namespace

void StoryPage::InstanceMaterial() {
  material = graphic->material->Clone();
  graphic->material = material;
}

void StoryPage::SetCallbacks(StoryPageReadyHandler ready, StoryPageNextHandler next, StoryTrackHandler track) {
  onReady = ready;
  onNext = next;
  onTrack = track;
}

void StoryPage::Show() {
  SetActiveIfChanged(true);
  // The flag starts the loop once, however often the page is shown; a second loop would write to
  // the same material.
  if (!std::exchange(wobbleStarted, true)) CoroutineScheduler::RunCoroutine(CreateWobble());
}

FloatCoroutine StoryPage::CreateWobble() {
  co_yield CoroutineScheduler::WaitForSeconds(kWobbleSeconds);
  // The frame alternates between 0 and 1, so the distortion changes every half second for as long
  // as the page lives.
  for (int frame = 0; IsAlive(); frame = 1 - frame) {
    material->SetVector(kWobbleProperty, kWobbles[frame]);
    co_yield CoroutineScheduler::WaitForSeconds(kWobbleSeconds);
  }
}

void StoryPage::PlayOut() { pageAnimator->SetTrigger(kOutTrigger); }

void StoryPage::Play() {
  // Added before the typing starts, so that the end of even an empty text is heard.
  typewriter->onTextShown.Add({this, &StoryPage::OnTextShown});
  typewriter->ShowText(text);
}

void StoryPage::PlayInstant() {
  Play();
  typewriter->Skip();
}

bool StoryPage::FinishTyping() {
  if (textShown || !typewriter->IsShowing()) return false;
  typewriter->Skip();
  return true;
}

void StoryPage::OnTextShown() {
  textShown = true;
  TrySignalReady();
}

void StoryPage::TrySignalReady() {
  if (pageAnimator && textShown) SignalReady();
}

// Empties the handler before calling it, so one set during the call is kept.
void StoryPage::SignalReady() { std::exchange(onReady, nullptr)(!noPrompt); }

void StoryPage::OnHideAnimationDone() {
  hidden = true;
  RequestNext();
}

void StoryPage::RequestNext() { std::exchange(onNext, nullptr)(); }

void StoryPage::RequestNextIfHidden() {
  if (hidden) RequestNext();
}

void StoryPage::RequestNextTrack() { std::exchange(onTrack, nullptr)(); }

}  // namespace pebblor
