#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/input_listener.h"
#include "runlogic/framework/singleton.h"
#include "runlogic/presentation/dialogue/speech_request.h"

namespace pebblor {

class AudioSource;
class CanvasGroup;
class TextLabel;
class TutorialText;
class Typewriter;

/// One of the two places where speech is shown.
struct SpeechPanel {
  Ref<CanvasGroup> group;
  Ref<TextLabel> nameLabel;
  Ref<Typewriter> typewriter;
};

/// Shows the queued speech requests one at a time, a page at a time: dice speak on the left and characters on the
/// right. Meanwhile it blocks ordinary play and takes the inputs that advance it.
class DialogueManager final : public Singleton<DialogueManager>, public IInputListener {
 public:
  void Enqueue(Ref<SpeechRequest> request);
  void SayLine(Ref<TutorialText> line) { SayLineThen(line, nullptr); }
  void SayLineThen(Ref<TutorialText> line, Callback<void()> onShown);
  void TryShowNext();
  /// Lets a held request go.
  void RequestNext() { nextRequested = true; }

  /// Stops being busy, but leaves the panels and the sequence as they are.
  void Close();
  /// Ends all speech, shown or queued, without running its continuations.
  void Stop();
  void ClearPanels();
  void HidePanels() { ClearPanels(); }
  void ClearTypewriters();
  /// Also halts the sequence that is showing.
  void SetNote(std::string text);

  bool IsBusy() const { return busy; }
  bool IsQueueEmpty() const { return queue.IsEmpty(); }

  void PlayVoice(std::string_view key, int variant, int voiceIndex);
  void PlayOpenSound();
  void PlayPageSound();
  void PlayCloseSound();
  void ApplyTypewriterSpeed();

  bool IsBlocking() const override { return busy && !fadingOut; }
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  SpeechPanel left;
  SpeechPanel right;
  /// The source on its own object, unless the scene names one.
  Ref<AudioSource> voiceSource;

  /// The request is empty when the dialogue was closed early.
  Event<void(Ref<SpeechRequest>)> speechEnded;
  Event<void(Ref<SpeechRequest>)> pageStarted;
  Event<void(Ref<SpeechPage>)> speakerPage;

 private:
  FloatCoroutine Show(Ref<SpeechRequest> request);
  void SkipUnspeakable(Ref<SpeechRequest> request);
  void StartPage(Ref<SpeechRequest> request, Ref<SpeechPage> page);
  void OnLineShown();
  void BeginHold(Ref<SpeechRequest> request);
  void SetBusy(bool showing);
  void Release();
  SpeechPanel& PanelOf(Ref<SpeechPage> page);

  List<Ref<SpeechRequest>> queue;
  std::string note;
  CoroutineHandle sequence;
  bool busy = false;
  bool lineShown = false;
  bool advanceRequested = false;
  /// The button went down while this page was up. A click that began before it, such as the hold of the button whose
  /// use brought the speech, must not take the page away as the button comes up.
  bool pressedOnPage = false;
  bool nextRequested = false;
  /// The line has been put away and its panel is fading: the sequence still runs, but the screen is the player's.
  bool fadingOut = false;
  /// A held request's panel is still on screen.
  bool holding = false;
};

}  // namespace pebblor
