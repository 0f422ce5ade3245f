/*
 * Resolves a speaker's declaration by trying one kind of source after another and stopping at the
 * first that matches. The match supplies the display name and usually replaces the key. Dice that
 * were picked rather than named are also recorded in the request, whose list of keys is handed to
 * later picks.
 */
#include "runlogic/presentation/dialogue/speaker.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/presentation/dialogue/speech_request.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"

namespace pebblor {

using namespace speaker_words;

Speaker::Speaker(std::string_view declaration, SpeechRequest& request) {
  constexpr size_t kIdAndBrackets = 3;
  // Guards the subtraction below, which is unsigned and would wrap. "A(Trio2)" has 8 characters,
  // so the id is "A" and the key is the 5 characters from position 2, "Trio2".
  if (declaration.size() < kIdAndBrackets) return;
  id = declaration.front();
  key = declaration.substr(2, declaration.size() - kIdAndBrackets);

  // Goes first, so that the lookups see the name without its digit.
  TakeVoiceIndex();
  if (BecomeCharacter()) return;
  // The marker is removed only from the argument; the key keeps it, because BecomeDie tests for it
  // again.
  if (BecomeDialogue(Replace(key, kSpeakerCatalogueMarker, ""), Contains(key, kSpeakerCatalogueMarker))) return;
  // Replaced only after the character and dialogue lookups, so a variable's value is resolved as a
  // die.
  if (const auto run = RunManager::Instance(); run->HasVariable(key)) key = run->GetVariable(key);
  BecomeDie(request);
}

void Speaker::TakeVoiceIndex() {
  if (std::ranges::none_of(kSpeakerVoiceMarks, [&](std::string_view mark) { return Contains(key, mark); })) return;
  Log::Debug("Voice index {}", key.back());
  // Exactly one digit is read, so '2' gives 2; a marked name must end in a digit.
  voiceIndex = key.back() - '0';
  key.pop_back();
}

bool Speaker::BecomeCharacter() {
  const auto profile = CharacterTable::GetProfile(key);
  if (!profile) return false;
  displayName = profile->title;
  side = SpeakerSide::Right;
  return true;
}

bool Speaker::BecomeDialogue(std::string_view name, bool ignoreCondition) {
  const auto dialogue = DialogueTable::FindDialogue(name, ignoreCondition);
  if (!dialogue) return false;
  displayName = dialogue->title;
  key = dialogue->name;
  return true;
}

void Speaker::BecomeDie(SpeechRequest& request) {
  // A marked name is looked up in the catalogue alone. If it is unknown, the display name stays
  // empty.
  if (Contains(key, kSpeakerCatalogueMarker)) {
    key = Replace(key, kSpeakerCatalogueMarker, "");
    if (const auto definition = DieCatalogue::GetByName(key)) Become(definition);
    return;
  }
  const auto dice = DiceInventory::Instance();
  // A die in the roster with this exact name wins over the random marker and the selectors.
  if (const auto named = dice->FindInRosterByName(key)) {
    Become(named->definition);
  } else if (key == kSpeakerRandomDieMarker) {
    BecomeSealedDie(request);
  } else if (const auto picked = dice->PickDieBySelector(key, request.speakerKeys)) {
    BecomePicked(picked->definition, request);
  }
}

void Speaker::BecomeSealedDie(SpeechRequest& request) {
  const auto isExcluded = [](const Ref<Die>& die) { return die->definition->name == kSpeakerExcludedDieName; };
  List<Ref<Die>> candidates = DiceInventory::Instance()->RosterWithSealedFaces();
  if (candidates.Count() > 1) {
    // With two candidates, one of them the excluded die, the other always speaks.
    candidates.RemoveIf(isExcluded);
  } else if (candidates.Any(isExcluded) && BecomeDialogue(kSpeakerFallbackDialogueName, /*ignoreCondition=*/true)) {
    return;
  }
  if (!candidates.IsEmpty()) BecomePicked(candidates[Random::Range(0, candidates.Count())]->definition, request);
}

void Speaker::Become(Ref<DieDefinition> definition) {
  displayName = definition->title;
  key = definition->name;
}

void Speaker::BecomePicked(Ref<DieDefinition> definition, SpeechRequest& request) {
  Become(definition);
  request.speakerNames.AddUnique(displayName);
  request.speakerKeys.AddUnique(key);
}

}  // namespace pebblor
