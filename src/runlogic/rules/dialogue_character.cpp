/*
 * Leads a visiting dealer from greeting to departure through queued speech and callbacks. Setup
 * speaks the greeting, whose callback continues to the offer; the chosen deal then comes in
 * through ShowDeal, is applied and ends in Finish. Each step starts the next from a callback or a
 * direct call, so a kind that overrides one must still lead on to the next or the visit never
 * ends.
 */
#include "runlogic/rules/dialogue_character.h"

#include "engine/scene/game_object.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/dialogue/speech_request.h"
#include "runlogic/run/run_manager.h"

namespace pebblor {
namespace {

constexpr float kGreetingDelay = 0.2f;

}  // namespace

void DialogueCharacter::Setup(Ref<CharacterOffer> offer) {
  data = offer;
  Speak();
}

void DialogueCharacter::Speak() {
  const auto request = New<SpeechRequest>(data->Greeting());
  // The completion slot would fire twice for a request that is held.
  request->plainCallback = {this, &DialogueCharacter::Continue};
  // The same flag decides in Continue whether deals follow, so the greeting is held just when
  // there is a choice to make.
  request->hold = data->flag;
  request->optionDelay = kGreetingDelay;
  DialogueManager::Instance()->Enqueue(request);
}

void DialogueCharacter::Continue() {
  // Only once the greeting has been shown: a visit left before it greets as a first meeting again.
  data->MarkMet();
  // Without the flag there is nothing to choose: an empty list of deals is reported and the
  // character leaves at once.
  if (!data->flag) {
    CommandQueue::ReportDealsOffered(data, {});
    return FinishAndAdvance();
  }
  const auto request = New<CharacterRequest>();
  request->offer = data;
  request->onFinished = {this, &DialogueCharacter::Finish};
  RunManager::Instance()->RequestCharacterLine(request);
  CommandQueue::ReportDealsOffered(data, data->deals);
}

void DialogueCharacter::ShowDeal(Ref<CharacterDeal> deal) {
  // A deal without a line of its own takes effect immediately. Otherwise it travels as the
  // callback's argument and is cast back there, so its effects wait for the speech.
  if (deal->text.empty()) return ApplyDeal(deal);
  const auto request = New<SpeechRequest>(deal->text);
  request->SetCallbackA({this, [this](Ref<Object> shown) { ApplyDeal(shown.As<CharacterDeal>()); }}, deal);
  DialogueManager::Instance()->Enqueue(request);
}

void DialogueCharacter::ApplyDeal(Ref<CharacterDeal> deal) {
  deal->ApplyEffects(data);
  Finish(true);
}

void DialogueCharacter::Finish(bool advance) {
  // Runs before the object is destroyed, so a kind's exit can still use the character.
  OnFinishing();
  if (advance) {
    CommandQueue::SetDialogueBypass();
    CommandQueue::Advance();
  }
  Destroy(GetGameObject());
}

}  // namespace pebblor
