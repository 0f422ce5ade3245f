/*
 * Fills the tokens in texts with the names of dice, gear and relics. `Shuffle` draws the orders
 * once, and they stay in `orders` until the next shuffle, so that texts filled later and code that
 * reads the orders through the getters agree on who stands at each position. `FillPlaceholders`
 * splits a text into words and passes each through `FillWord`, which tries the markers one after
 * another with `ReplaceToken`. `FillSpeakers` uses the same replacement on the speaker part of a
 * speech, but puts in keys where texts get titles.
 */
#include "runlogic/run/text_cast.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/core/korean_particles.h"
#include "engine/core/reset.h"
#include "engine/core/text.h"
#include "runlogic/actions/effect_param.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/effect_entry_table.h"
#include "runlogic/data/events/run_event_table.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/dialogue/speech_request.h"
#include "runlogic/rules/gear.h"
#include "runlogic/rules/relic.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/item_keys.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_keys.h"
#include "runlogic/run/run_manager.h"

namespace pebblor {
namespace {

constexpr char kWordSeparator = ' ';

// Positions count within one list, so "{castdie:1}" and "{castslot:1}" may name different dice.
struct Orders {
  List<Ref<Die>> dice;
  List<Ref<Die>> gearableDice;
  List<Ref<Gear>> gear;
  List<Ref<Relic>> relics;
};
Resettable<Orders> orders;

// The list is taken by value because the loop empties it, while `Shuffle` passes in the party and
// the held relics themselves.
template <class T>
List<Ref<T>> InSeededOrder(List<Ref<T>> items) {
  List<Ref<T>> order;
  while (!items.IsEmpty()) order.Add(RunManager::Instance()->random->Take(RunStream::TextCast, items));
  return order;
}

/// Replaces the first token of the marker, if the word has one, by what `name` makes of its position in an order.
template <class Name>
void ReplaceToken(std::string& word, std::string_view marker, Name name) {
  const size_t markerStart = word.find(marker);
  if (markerStart == std::string::npos) return;
  // Looks backwards from the marker for the opening brace and forwards for the closing one. A
  // marker without both is left in the text as it stands.
  const size_t open = word.rfind('{', markerStart);
  const size_t close = word.find('}', markerStart);
  if (open == std::string::npos || close == std::string::npos) return;

  // After the marker: a position, a Korean particle's pair, or both, as in "{castdie:1:이가}".
  const size_t numberStart = std::min(markerStart + marker.size() + 1, close);
  const std::string inside = word.substr(numberStart, close - numberStart);
  const size_t colon = inside.find(':');
  // Without a colon the inside is either a number or a particle pair, and it is a pair if
  // `KoreanParticle` accepts it as one.
  const bool pairOnly = colon == std::string::npos && KoreanParticle({}, inside);
  const std::string pair = colon != std::string::npos ? inside.substr(colon + 1) : pairOnly ? inside : std::string();
  // Positions in texts start at 1. A missing or unreadable one becomes 0, so `name` is called with
  // -1, which the markers without a position ignore.
  const int position = pairOnly ? 0 : TryParseInt(inside.substr(0, colon)).value_or(0);
  std::string filled = name(position - 1);
  // The particle depends on the word before it, so it can be chosen only after the name is known.
  filled += KoreanParticle(filled, pair).value_or("");
  word.replace(open, close - open + 1, filled);
}

std::string TitleOf(Ref<DieDefinition> definition) {
  return definition ? definition->title : UiTextTable::Get(TextCast::kFallbackTextKey)->text;
}

std::string DieTitleAt(const List<Ref<Die>>& order, int index) {
  return TitleOf(order.HasIndex(index) && order[index] ? order[index]->definition : nullptr);
}

/// Picks the die that the challenge will give, and keeps it there so that text and effect agree.
Ref<DieDefinition> PrepareRewardDie(Ref<ChallengeDefinition> challenge) {
  // Each early return leaves `rewardDie` as it was, and the text then shows the fallback title.
  const Ref<EffectEntry> entry = challenge->GetEntryByCode(EffectCode::OfferRewardDie);
  if (!entry) return nullptr;
  const auto className = GameUtils::GetTaggedValue<std::string>(entry->parameterText, EffectParam::kDieClass);
  const DieClass dieClass = TryParseEnum<DieClass>(className).value_or(DieClass::None);
  if (dieClass == DieClass::None) return nullptr;
  return challenge->rewardDie = DiceInventory::Instance()->PickRandomDefinitionOfClass(dieClass);
}

std::string FillWord(std::string word, Ref<RunEvent> event, Ref<ChallengeDefinition> challenge) {
  // The gear, holder and relic tokens index their orders unchecked, whereas the die tokens fall
  // back to a substitute title.
  ReplaceToken(word, TextCast::kGearMarker, [](int i) { return orders->gear[i]->definition->title; });
  ReplaceToken(word, TextCast::kGearHolderMarker, [](int i) { return orders->gear[i]->owner->definition->title; });
  ReplaceToken(word, TextCast::kRelicMarker, [](int i) { return orders->relics[i]->definition->title; });
  ReplaceToken(word, TextCast::kDieMarker, [](int i) { return DieTitleAt(orders->dice, i); });
  ReplaceToken(word, TextCast::kGearableDieMarker, [](int i) { return DieTitleAt(orders->gearableDice, i); });
  // Reads the event directly, as the amount token does, so a text with either token has to be
  // passed together with its event.
  ReplaceToken(word, TextCast::kRewardMarker, [&](int) { return event->offeredGear.First()->title; });
  for (std::string_view marker : TextCast::kSubjectDieMarkers) {
    ReplaceToken(word, marker, [&](int) {
      // An event goes before a challenge. Its die is already chosen, while for a challenge the die
      // is picked at this moment and written into it.
      if (event) return TitleOf(event->offeredDie);
      return TitleOf(challenge ? PrepareRewardDie(challenge) : nullptr);
    });
  }
  ReplaceToken(word, TextCast::kAmountMarker, [&](int) { return ToText(event->price); });
  return word;
}

}  // namespace

void TextCast::Shuffle() {
  const List<Ref<Die>>& party = DiceInventory::Instance()->party;
  const List<Ref<Die>> dice = InSeededOrder(party);
  // Both lists come from one shuffle, so the dice they share stand in the same relative order.
  orders->dice = dice.Where([](Ref<Die> die) { return die->Key() != die_names::kStray; });
  orders->gearableDice = dice.Where(DiceInventory::CanTakeGear);

  const List<Ref<Gear>> worn = party.Map([](Ref<Die> die) { return die->gear; });
  // Gear and relics draw from the same random stream as the dice before them, so swapping these
  // steps would change the casts that a seed gives.
  orders->gear = InSeededOrder(worn.Where([](Ref<Gear> gear) { return gear && !gear->definition->notInPool; }));
  orders->relics = InSeededOrder(RelicInventory::Instance()->held);
}

std::string TextCast::FillPlaceholders(std::string_view text, Ref<RunEvent> event, Ref<ChallengeDefinition> challenge) {
  const List<std::string> words = Split(text, kWordSeparator);
  std::string result;
  for (int i = 0; i < words.Count(); ++i) {
    // Empty words are dropped, so two spaces in a row come out as one.
    if (words[i].empty()) continue;
    result += FillWord(words[i], event, challenge);
    if (i + 1 < words.Count()) result += kWordSeparator;
  }
  return result;
}

std::string TextCast::FillSpeakers(std::string_view speech) {
  // Without a separator the search gives the largest size, and the minimum makes the whole speech
  // the speaker part.
  const size_t end = std::min(speech.find(SpeechRequest::kSpeechPageSeparator), speech.size());
  std::string speakers(speech.substr(0, end));
  ReplaceToken(speakers, kDieMarker, [](int i) {
    const bool there = orders->dice.HasIndex(i) && orders->dice[i];
    return there ? orders->dice[i]->Key() : std::string(speaker_selectors::kAnyDie);
  });
  return speakers + std::string(speech.substr(end));
}

const List<Ref<Die>>& TextCast::DiceOrder() { return orders->dice; }

const List<Ref<Die>>& TextCast::GearableDice() { return orders->gearableDice; }

const List<Ref<Gear>>& TextCast::GearOrder() { return orders->gear; }

const List<Ref<Relic>>& TextCast::RelicOrder() { return orders->relics; }

}  // namespace pebblor
