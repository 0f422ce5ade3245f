/*
 * Runs a story as a chain of callbacks. Init gives each page three of the panel's own methods,
 * through which it reports itself ready, turns the page or asks for the next track. Begin shows
 * the first page, Advance plays out a ready one, and NextPage shows its successor or, when none is
 * left, goes to Finish. The flags ready, promptless, skipped and ended decide which calls still
 * count. Music runs beside the pages, on one track index and one fade sequence.
 */
#include "runlogic/ui/screens/story/story_panel.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/screens/story/story_page.h"

namespace pebblor {
namespace {

constexpr float kMusicOutSeconds = 1;

// The opening numbers its pages from 1, so index 0 gives "Opening1". The ending spends index 0 on
// its title, so index 0 gives "EndingTitle" and index 1 gives "Ending1".
std::string PageKey(int index, bool firstPageFixed) {
  if (!firstPageFixed) return fmt::format("Opening{}", index + 1);
  return index == 0 ? "EndingTitle" : fmt::format("Ending{}", index);
}

}  // namespace

void StoryPanel::WatchScheme() {
  if (!InputManager::HasInstance()) return;
  Log::Debug("{} follows the control scheme", Name());
  InputManager::Instance()->controlSchemeChanged.Add({this, &StoryPanel::ApplyControlScheme});
  ApplyControlScheme(InputManager::Instance()->CurrentScheme());
}

void StoryPanel::UnwatchScheme() {
  if (!InputManager::HasInstance()) return;
  Log::Debug("{} stops following the control scheme", Name());
  InputManager::Instance()->controlSchemeChanged.Remove({this, &StoryPanel::ApplyControlScheme});
}

void StoryPanel::ApplyControlScheme(ControlScheme scheme) {
  const bool gamepad = scheme == ControlScheme::Gamepad;
  mouseHint->SetActive(!gamepad);
  gamepadPrompt->SetActiveIfChanged(gamepad);
  // The second prompt stands for the optional pair: where it is set, secondMouseHint must be set
  // too, as it is used without a check.
  if (!secondGamepadPrompt) return;
  secondMouseHint->SetActive(!gamepad);
  secondGamepadPrompt->SetActiveIfChanged(gamepad);
}

void StoryPanel::Init(bool firstPageFixed) {
  for (int i = 0; i < pages.Count(); ++i) {
    const Ref<StoryPage> page = pages[i];
    page->InstanceMaterial();
    if (firstPageFixed && i == 0) page->SetNoPrompt();
    page->SetText(UiTextTable::Get(PageKey(i, firstPageFixed))->text);
    page->SetActiveIfChanged(false);
    page->SetCallbacks({this, &StoryPanel::OnPageReady}, {this, &StoryPanel::NextPage}, {this, &StoryPanel::NextTrack});
  }
  HideHints();
  gamepadPrompt->SetAction(InputActionId::Submit);
  if (secondGamepadPrompt) secondGamepadPrompt->SetAction(InputActionId::Confirm);
}

void StoryPanel::Begin() {
  pageIndex = 0;
  started = true;
  currentPage = pages.First();
  currentPage->Show();
  ShowSecondHint(true);
}

// After the end a late report from a page is ignored, since it would bring back the hints that
// Finish has hidden. A page without a prompt still becomes ready, but leaves the continue prompt
// hidden.
void StoryPanel::OnPageReady(bool showPrompt) {
  if (ended) return;
  ready = true;
  promptless = !showPrompt;
  if (showPrompt) continuePrompt->SetActive(true);
  ShowSecondHint(true);
}

void StoryPanel::Advance(bool manual) {
  // On a ready page without a prompt, Advance(false) stops here and Advance(true) goes on.
  if (!ready || skipped || (promptless && !manual)) return;
  // Cleared before the page plays out, so a second press meanwhile does nothing until the next
  // page reports ready.
  ready = false;
  HideHints();
  currentPage->PlayOut();
}

bool StoryPanel::FinishTyping() { return currentPage && currentPage->FinishTyping(); }

void StoryPanel::NextPage() {
  // With three pages, the call on the last one raises the index from 2 to 3 and finishes. The
  // return comes before the page is hidden, so the last page stays up during the end animation.
  if (++pageIndex >= pages.Count()) return Finish();
  currentPage->SetActiveIfChanged(false);
  currentPage = pages[pageIndex];
  currentPage->Show();
}

void StoryPanel::Finish() {
  if (!started || skipped) return;
  HideHints();
  if (panelAnimator) panelAnimator->SetTrigger(kEndTrigger);
  onEnded();
  ended = true;
}

void StoryPanel::Skip() {
  // Set before the handler runs, so an Advance or Finish called from it returns at once. The
  // handler is also taken out before its call, so one that it installs is kept.
  skipped = true;
  std::exchange(onSkipped, nullptr)();
}

void StoryPanel::ShowSecondHint(bool shown) {
  if (secondHint) secondHint->SetActive(shown);
}

void StoryPanel::HideHints() {
  continuePrompt->SetActive(false);
  ShowSecondHint(false);
}

void StoryPanel::PlayMusic() { StartPlaylist({.out = 0.7f, .in = 0.7f, .first = 1}); }

void StoryPanel::PlayMusicLong() {
  if (RunManager::HasInstance()) RunManager::Instance()->RaiseRunPhaseChanged(RunPhase::Silence);
  StartPlaylist({.out = 0.7f, .in = 3, .first = 3});
}

void StoryPanel::StartPlaylist(MusicFades fades) {
  trackIndex = 0;
  musicSource->clip = tracks.First();
  musicSource->SetEnabled(true);
  musicSource->SetVolume(0);
  FadeToCurrentTrack(fades);
}

void StoryPanel::NextTrack() {
  // A page that asks for a track beyond the last keeps the last one playing.
  if (trackIndex + 1 >= tracks.Count()) return;
  ++trackIndex;
  FadeToCurrentTrack({.out = 0.5f, .in = 0.5f, .first = 1});
}

// Before the first fade the track starts at once and rises over fades.first. Later the old track
// falls first: with 0.5 out and 0.5 in, the new one is at full volume after one second.
void StoryPanel::FadeToCurrentTrack(MusicFades fades) {
  const Ref<Sequence> earlier = std::exchange(musicFade, Tweens::NewSequence());
  musicFade->SetTarget(this);
  if (earlier) {
    // The earlier fade must stop, or two sequences would drive the same volume and its callback
    // could switch tracks a second time.
    earlier->Kill();
    musicFade->Append(Tweens::Volume(musicSource, 0, fades.out))
        ->AppendCallback({this, &StoryPanel::SwitchToCurrentTrack})
        ->Append(Tweens::Volume(musicSource, 1, fades.in));
  } else {
    SwitchToCurrentTrack();
    musicFade->Append(Tweens::Volume(musicSource, 1, fades.first));
  }
}

// Reads the index when the old track has faded, not when the fade was asked for. Two quick
// NextTrack calls from track 0 therefore go straight to track 2.
void StoryPanel::SwitchToCurrentTrack() {
  musicSource->SetVolume(0);
  musicSource->clip = tracks[trackIndex];
  musicSource->Play();
}

void StoryPanel::FadeMusicOut() {
  musicFade = Tweens::NewSequence()->Append(Tweens::Volume(musicSource, 0, kMusicOutSeconds));
}

}  // namespace pebblor
