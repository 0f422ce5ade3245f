#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "runlogic/run/inventories/item_keys.h"

namespace pebblor {

class DieDefinition;
class SpeechRequest;

/// The words that a speech's header may use in place of a name, besides those that pick a die of the party.
namespace speaker_words {

/// Within a name: the speaker need not be in the party, nor meet a condition.
inline constexpr std::string_view kSpeakerCatalogueMarker = "*";
/// A random die with a sealed face.
inline constexpr std::string_view kSpeakerRandomDieMarker = "Sealed";

/// The die that is a random speaker only when no other die has a sealed face.
inline constexpr std::string_view kSpeakerExcludedDieName = die_names::kCompanion;
/// Who speaks when that die is the only one with a sealed face.
inline constexpr std::string_view kSpeakerFallbackDialogueName = "Narrator";
/// The characters who are several. Their name is followed by the digit of the one who speaks: "Trio2".
inline constexpr std::string_view kSpeakerVoiceMarks[] = {"Trio", "Twins", "Chorus"};

}  // namespace speaker_words

enum class SpeakerSide { Left = 1, Right = 2 };

/// Someone whom a speech declares, as "A(name)". The name is tried as a character, a dialogue row, a run variable
/// that holds a name, a die, and lastly as a way to pick a die. A speaker who is not there has no display name.
class Speaker final : public Object {
 public:
  Speaker(std::string_view declaration, SpeechRequest& request);

  /// These two are the chosen alternative's, if there is one.
  const std::string& DisplayName() const { return chosenAlternative ? chosenAlternative->DisplayName() : displayName; }
  const std::string& Key() const { return chosenAlternative ? chosenAlternative->Key() : key; }

  /// The character by which pages refer to the speaker.
  std::string id;
  SpeakerSide side = SpeakerSide::Left;
  int voiceIndex = 0;
  Ref<Speaker> chosenAlternative;

 private:
  void TakeVoiceIndex();
  bool BecomeCharacter();
  bool BecomeDialogue(std::string_view name, bool ignoreCondition);
  void BecomeDie(SpeechRequest& request);
  void BecomeSealedDie(SpeechRequest& request);
  void Become(Ref<DieDefinition> definition);
  void BecomePicked(Ref<DieDefinition> definition, SpeechRequest& request);

  std::string displayName;
  std::string key;
};

}  // namespace pebblor
