#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "runlogic/presentation/dialogue/speaker.h"

namespace pebblor {

class SpeechRequest;

/// One speaker's line, written "A: Hello!". "A(2,3): Hello!" speaks it with voice variant 2 or 3, and
/// "A,B: Mine^Or mine" gives a line to whichever of the two is declared first.
class SpeechPage final : public Object {
 public:
  SpeechPage(std::string_view pageText, const SpeechRequest& request);

  /// These three are empty for a page without a speaker.
  std::string SpeakerName() const { return speaker ? speaker->DisplayName() : ""; }
  std::string SpeakerKey() const { return speaker ? speaker->Key() : ""; }
  const std::string& Text() const { return line; }

  /// 0 if the page lists none.
  int PickVoiceVariant() const;

  Ref<Speaker> speaker;

 private:
  void TakeVariantGroup(std::string& speakerPart);

  std::string line;
  List<int> voiceVariants;
};

using SpeechCallback = Callback<void(Ref<Object> argument)>;
using SpeechEntryCallback = Callback<void(Ref<Object> first, Ref<Object> argumentA, bool hold, Ref<Object> fourth)>;
using SpeechFlagCallback = Callback<void(bool)>;

/// A piece of dialogue for the `DialogueManager`, and what is to happen once it has been shown.
///
/// Its text is a header that declares the speakers, and then the pages: "A(Pedlar),B(Any)|A: Hello!|B: Hello yourself."
/// `Speaker` says what a declaration may name. "A(a(Flint),b(Any))" declares the first alternative that is there.
class SpeechRequest final : public Object {
 public:
  static constexpr std::string_view kSpeechPageSeparator = "|";

  SpeechRequest() = default;
  explicit SpeechRequest(std::string markup) : text(std::move(markup)) {}

  /// Resolves the text's tokens and speakers, and cuts it into pages. Dice picked by an earlier call are not picked
  /// again.
  void Prepare();
  /// Whether every page has a speaker who is there.
  bool HasText() const;
  bool PrepareAndCheck();

  /// Runs the continuations: the entry callback, A, the flag callback, B to E, the plain one, the completion.
  void FireCallbacks();
  /// Drops all but the completion callback.
  void ClearCallbacks();

  void SetCallbackA(SpeechCallback callback, Ref<Object> argument) { continuationA = {callback, argument}; }
  void SetCallbackB(SpeechCallback callback, Ref<Object> argument) { continuationB = {callback, argument}; }
  void SetCallbackC(SpeechCallback callback, Ref<Object> argument) { continuationC = {callback, argument}; }
  void SetCallbackD(SpeechCallback callback, Ref<Object> argument) { continuationD = {callback, argument}; }
  void SetCallbackE(SpeechCallback callback, Ref<Object> argument) { continuationE = {callback, argument}; }
  void SetEntryCallback(SpeechEntryCallback callback, Ref<Object> first, Ref<Object> argumentA, bool holdOpen,
                        Ref<Object> fourth);
  void SetFlagCallback(SpeechFlagCallback callback) { flagCallback = callback; }

  std::string text;
  /// The speaker of the page on screen.
  std::string currentSpeakerName;
  float startDelay = 0;
  /// Keeps the last page on screen after the continuations, until `DialogueManager::RequestNext`.
  bool hold = false;
  bool flagArgument = false;
  Callback<void()> plainCallback;
  /// For a held request it runs a second time, after the fade.
  Callback<void()> completionCallback;

  /// Notes that callers leave for each other; the dialogue does not read them.
  bool optionFlag = false;
  std::string optionText;
  int optionNumber = 0;
  float optionDelay = 0;

  List<Ref<SpeechPage>> pages;
  OrderedMap<std::string, Ref<Speaker>> speakers;
  /// Everyone who has been resolved so far.
  List<std::string> speakerNames;
  List<std::string> speakerKeys;

 private:
  struct Continuation {
    void Fire() const { callback(argument); }

    SpeechCallback callback;
    Ref<Object> argument;
  };

  void ParseHeader(std::string_view header);
  bool ResolveDeclaration(std::string_view declaration, Ref<Speaker> parent);

  Continuation continuationA;
  Continuation continuationB;
  Continuation continuationC;
  Continuation continuationD;
  Continuation continuationE;
  SpeechEntryCallback entryCallback;
  Ref<Object> entryFirst;
  Ref<Object> entryFourth;
  SpeechFlagCallback flagCallback;
};

}  // namespace pebblor
