/*
 * Plays speech through one coroutine, Show, which types out each page, waits for input, may hold
 * the last page, fades the panel and then starts the next request. Enqueue and TryShowNext feed it
 * from the queue whenever busy is false. The rest of the class talks to the coroutine through
 * flags that it polls each frame: OnInput sets advanceRequested, OnLineShown sets lineShown and
 * RequestNext sets nextRequested. SetBusy and Release hand control back to the game, and the order
 * in which they, the callbacks and speechEnded run decides whether a new request starts at once or
 * waits.
 */
#include "runlogic/presentation/dialogue/dialogue_manager.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text_label.h"
#include "engine/ui/typewriter.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"

namespace pebblor {
namespace {

constexpr float kNextFrame = CoroutineScheduler::kWaitForOneFrame;
/// How long input is ignored after a line starts and after it ends, so that one press never does two things.
constexpr float kInputGrace = 0.3f;
constexpr float kFadeTick = 0.03f;
constexpr float kFadeStep = 0.05f;
constexpr float kEnglishTypingSpeed = 3;
constexpr float kTypingSpeed = 2;

bool IsOnLeft(Ref<SpeechPage> page) { return page->speaker && page->speaker->side == SpeakerSide::Left; }

// Presentation mode silences these sounds; PlayVoice does not look at it.
void PlayDialogueSound(std::string_view name) {
  if (!GameManager::Instance()->presentationMode) PlayVariedEffect(name);
}

}  // namespace

// Starts the request at once if nothing is busy. That includes a held request, which is cut short.
void DialogueManager::Enqueue(Ref<SpeechRequest> request) {
  queue.Add(request);
  TryShowNext();
}

// onShown runs where the request's callbacks are fired: after the fade, when a hold begins, or
// when there is nothing to speak.
void DialogueManager::SayLineThen(Ref<TutorialText> line, Callback<void()> onShown) {
  const auto request = New<SpeechRequest>(line->text);
  request->completionCallback = onShown;
  Enqueue(request);
}

void DialogueManager::TryShowNext() {
  if (busy || queue.IsEmpty()) return;
  const auto request = queue.RemoveAt(0);
  if (!request) return;
  request->Prepare();
  if (!request->pages.IsEmpty() && IsOnLeft(request->pages.First())) PlayOpenSound();
  // A held sequence is not busy but still waits for RequestNext. Left alive, it would later fade
  // its panel and release the inputs under the new request.
  CoroutineScheduler::Kill(sequence);
  // A request that cannot be spoken never shows a panel, so the held one that it cuts short would stay on screen,
  // nameless words for the rest of the run; the held panel goes with its sequence.
  if (holding) ClearPanels();
  holding = false;
  sequence = CoroutineScheduler::RunCoroutine(CoroutineScheduler::CancelWith(Show(request), CachedGameObject()));
}

FloatCoroutine DialogueManager::Show(Ref<SpeechRequest> request) {
  ClearTypewriters();
  // Set before the first wait, so that requests arriving during the start delay are queued and do
  // not replace this one.
  SetBusy(true);
  fadingOut = false;
  // Forgets a RequestNext from before this request. One that comes while the pages are showing is
  // kept, and ends the hold as soon as it begins.
  nextRequested = false;
  InputManager::Instance()->AddListener(this);
  Log::Debug("Speech: {}", request->text);
  co_yield CoroutineScheduler::WaitForSeconds(request->startDelay);

  if (!request->HasText() || request->pages.IsEmpty()) {
    co_yield kNextFrame;
    SkipUnspeakable(request);
    co_return;
  }

  for (const auto& page : request->pages) {
    // The first page is left out because TryShowNext has already played the opening sound for it.
    if (page != request->pages.First() && IsOnLeft(page)) PlayPageSound();
    StartPage(request, page);
    co_yield CoroutineScheduler::WaitForSeconds(kInputGrace);
    // Input from the grace time is dropped here. A later press skips the typing, and the loop ends
    // when the typewriter reports the line as shown.
    for (advanceRequested = false; !lineShown; co_yield kNextFrame) {
      if (advanceRequested) PanelOf(page).typewriter->Skip();
    }
    // A second grace time, so that the press that skipped the typing does not also turn the page.
    // A line typed out in 0.2 s can thus be dismissed only about 0.6 s after its page began.
    co_yield CoroutineScheduler::WaitForSeconds(kInputGrace);
    for (advanceRequested = false; !advanceRequested;) co_yield kNextFrame;
    advanceRequested = false;
  }

  if (IsOnLeft(request->pages.Last())) PlayCloseSound();
  if (request->hold) {
    BeginHold(request);
    holding = true;
    while (!nextRequested) co_yield kNextFrame;
    holding = false;
    nextRequested = false;
    // Busy again for the fade, so that a request made by a speechEnded handler waits in the queue
    // and does not kill this sequence.
    SetBusy(true);
  }
  speechEnded.Raise(request);

  // The fade only finishes the look: a click meant for a button under it is not spent on the line that has gone.
  fadingOut = true;
  // SetBusy is not used here, because busy has to stay true until the fade is over; otherwise the
  // next request could start in the middle of it.
  GameManager::Instance()->dialogueShowing = false;
  // From full alpha, steps of 0.05 every 0.03 s take about 20 ticks, or 0.6 s. Visibility is read
  // before the wait, so one more tick passes after the panel has gone dark.
  for (const auto panel = PanelOf(request->pages.Last()).group;;) {
    const bool visible = panel->GetAlpha() > 0;
    co_yield CoroutineScheduler::WaitForSeconds(kFadeTick);
    if (!visible) break;
    panel->SetAlpha(Clamp01(panel->GetAlpha() - kFadeStep));
  }
  fadingOut = false;
  // The callbacks run while still busy, so what they enqueue is only started by the TryShowNext
  // below.
  request->FireCallbacks();
  Release();
  TryShowNext();
}

// Here busy falls before speechEnded is raised, so a handler that enqueues a request starts it
// immediately, whereas in Show it would wait for the fade.
void DialogueManager::SkipUnspeakable(Ref<SpeechRequest> request) {
  request->FireCallbacks();
  busy = false;
  speechEnded.Raise(request);
  // A handler may have started the next request, which is then not to be released.
  if (!busy) Release();
  TryShowNext();
}

void DialogueManager::StartPage(Ref<SpeechRequest> request, Ref<SpeechPage> page) {
  SpeechPanel& speaking = PanelOf(page);
  SpeechPanel& silent = IsOnLeft(page) ? right : left;
  request->currentSpeakerName = page->SpeakerName();
  speaking.nameLabel->SetText(page->SpeakerName());
  speaking.typewriter->SetHiddenText(page->Text());
  speaking.group->SetAlpha(1);
  silent.nameLabel->SetText("");
  silent.group->SetAlpha(0);
  PlayVoice(page->SpeakerKey(), page->PickVoiceVariant(), page->speaker->voiceIndex);

  advanceRequested = false;
  pressedOnPage = false;
  speakerPage.Raise(page);
  pageStarted.Raise(request);

  lineShown = false;
  speaking.typewriter->StartShowing(/*restart=*/true);
  ApplyTypewriterSpeed();
  // Each typewriter serves many pages; without the clearing, OnLineShown would be registered once
  // more for every page.
  speaking.typewriter->onTextShown.Clear();
  speaking.typewriter->onTextShown.Add({this, &DialogueManager::OnLineShown});
}

void DialogueManager::OnLineShown() {
  lineShown = true;
  advanceRequested = false;
}

// Gives play back while the panel stays up. Clearing the callbacks keeps Show from firing them a
// second time after the fade.
void DialogueManager::BeginHold(Ref<SpeechRequest> request) {
  SetBusy(false);
  request->FireCallbacks();
  request->ClearCallbacks();
}

void DialogueManager::SetBusy(bool showing) {
  busy = showing;
  GameManager::Instance()->dialogueShowing = showing;
}

void DialogueManager::Release() {
  SetBusy(false);
  InputManager::Instance()->RemoveListener(this);
}

SpeechPanel& DialogueManager::PanelOf(Ref<SpeechPage> page) { return IsOnLeft(page) ? left : right; }

void DialogueManager::Close() {
  if (!busy) return;
  speechEnded.Raise(nullptr);
  Release();
}

void DialogueManager::Stop() {
  CoroutineScheduler::Kill(sequence);
  holding = false;
  fadingOut = false;
  ClearPanels();
  // Done directly as well, since Close returns early when nothing is busy.
  GameManager::Instance()->dialogueShowing = false;
  // A stopped sequence never releases the inputs nor shows anything again, so the manager also stops being busy, and
  // the requests of the run that ended are dropped rather than shown in the next.
  queue.Clear();
  Close();
}

void DialogueManager::ClearPanels() {
  left.group->SetAlpha(0);
  right.group->SetAlpha(0);
  ClearTypewriters();
}

void DialogueManager::ClearTypewriters() {
  for (const auto& typewriter : {left.typewriter, right.typewriter}) {
    typewriter->SetHiddenText("");
    typewriter->StopShowing();
  }
}

void DialogueManager::SetNote(std::string text) {
  note = std::move(text);
  CoroutineScheduler::Kill(sequence);
  fadingOut = false;
}

// The voice index is put back behind the key: "Trio" with index 2 asks for "Trio2", while index 0
// leaves the key as it is.
void DialogueManager::PlayVoice(std::string_view key, int variant, int voiceIndex) {
  Log::Debug("Voice: {}", key);
  if (!voiceSource) voiceSource = GetComponent<AudioSource>();
  const std::string name = std::string(key) + (voiceIndex > 0 ? ToText(voiceIndex) : "");
  voiceSource->clip = AssetLibrary::Instance()->GetVoice(name, variant);
  voiceSource->Play();
}

void DialogueManager::PlayOpenSound() { PlayDialogueSound(sounds::kDialogueOpen); }
void DialogueManager::PlayPageSound() { PlayDialogueSound(sounds::kDialoguePage); }
void DialogueManager::PlayCloseSound() { PlayDialogueSound(sounds::kDialogueClose); }

// Sets both panels, and is called for each page, so a change of language takes effect from the
// next page.
void DialogueManager::ApplyTypewriterSpeed() {
  const bool english = GameManager::Instance()->Language() == GameLanguage::English;
  left.typewriter->speed = right.typewriter->speed = english ? kEnglishTypingSpeed : kTypingSpeed;
}

bool DialogueManager::OnInput(InputActionId id, Vec2, bool pressed, float) {
  using enum InputActionId;
  // A press made during the fade, or when nothing is busy, records false, so its release will not
  // count.
  if (id == Click && pressed) pressedOnPage = busy && !fadingOut;
  const bool ownClick = id == Click && !pressed && std::exchange(pressedOnPage, false);
  // Continue and Submit act on the press, a click on its release. The release of a click that
  // began before the page finds pressedOnPage cleared by StartPage and is not taken.
  const bool advances = pressed ? id == Continue || id == Submit : ownClick || id == ContactStart;
  if (!busy || fadingOut || !advances) return false;
  advanceRequested = true;
  return true;
}

}  // namespace pebblor
