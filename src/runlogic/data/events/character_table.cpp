/*
 * Loads the visiting characters with their deals, and carries a visit through from greeting to
 * effects. Links are resolved while rows are read, so deal effects load before deals, deals and
 * profiles before offers, and offers before sets. For a deal, PreviewRewards stores the amounts in
 * the effects, and ApplyEffects later hands those same objects to the effect engine. What a
 * speaker says depends on a value in the profile, the run's seed and the command history. Offers
 * that wait on the map are saved by id and looked up again after loading.
 */
#include "runlogic/data/events/character_table.h"

#include <algorithm>

#include "engine/core/ref.h"
#include "engine/core/text.h"
#include "runlogic/actions/commands/command_kinds.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/actions/effect_code.h"
#include "runlogic/actions/effect_param.h"
#include "runlogic/actions/effects/effect_engine.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/rules/row_actions.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/run/random_pick.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_random.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/item_records.h"
#include "runlogic/save/sections/profile_values.h"

namespace pebblor {

namespace {

Ref<CharacterDealEffect> ReadDealEffect(const Record& record) {
  const auto effect = New<CharacterDealEffect>();
  // Without an effect in the row the code stays EffectCode::None.
  if (record.Has(column::kEffect)) {
    effect->code = record.Parsed(record.LastId(column::kEffect), EffectEngine::ParseEffectName);
  }
  effect->parameters = record.OptionalText(column::kParams);
  return effect;
}

Ref<CharacterProfile> ReadProfile(const Record& record) {
  if (!record.Checked(column::kInclude)) return nullptr;
  const auto profile = New<CharacterProfile>();
  profile->id = record.Id();
  profile->title = record.LocalTitle(Segments::First);
  profile->key = record.Text(column::kKey);
  profile->description = record.LocalText(column::kDescription);
  return profile;
}

Ref<CharacterDeal> ReadDeal(const Record& record) {
  const auto deal = New<CharacterDeal>();
  deal->id = record.Id();
  deal->title = GameUtils::ReplaceTextTokens(record.LocalTitle(Segments::First));
  deal->effects = record.Links(column::kEffects, CharacterTable::dealEffects);
  deal->text = GameUtils::ReplaceTextTokens(record.OptionalLocalText(column::kText));
  deal->note = record.OptionalLocalText(column::kNote);
  deal->kind = record.Parsed(record.OptionOrEmpty(column::kKind), CharacterTable::ParseDealKind);
  deal->variableChanges = record.EmbeddedValue(column::kActions);
  // The record is not echoed to the log before its condition is read: a condition that does not parse already
  // fails naming the file, the record and the column.
  deal->condition = record.EmbeddedObject(column::kCondition);
  return deal;
}

/// The profile value that says that a speaker has been met.
constexpr std::string_view kMetPrefix = "met";
constexpr std::string_view kMet = "true";

// A profile with the key "Fox" is remembered under "metFox". The name is stored in the save's
// profile, so changing the prefix or a character's key makes existing profiles count as never
// having met that speaker. The argument must not be null; both callers check first.
std::string MetKey(Ref<CharacterProfile> profile) { return std::string(kMetPrefix) + profile->key; }

Ref<CharacterOffer> ReadOffer(const Record& record) {
  if (!record.Checked(column::kInclude)) return nullptr;
  const auto offer = New<CharacterOffer>();
  offer->id = record.Id();
  offer->text = record.LocalText(column::kText);
  // Not in the offer's columns as first laid out: a visit that speaks of an earlier one needs other words for the
  // profile that has had none.
  offer->firstText = record.OptionalLocalText(column::kFirstText);
  // Each line of the cell is one alternative. Empty lines are dropped because Greeting counts the
  // entries and would otherwise pick a blank text: two lines with an empty one between them give
  // two entries.
  offer->otherTexts =
      Split(GameUtils::NormalizeText(record.OptionalLocalText(column::kOtherTexts)), '\n', EmptyPieces::Drop);
  // An offer may have no speaker. Its profile then stays null, which Greeting and MarkMet both
  // allow for.
  if (record.Has(column::kSpeaker)) offer->profile = record.Link(column::kSpeaker, CharacterTable::profiles);
  offer->flag = record.Checked(column::kFlag);
  offer->deals = record.Links(column::kDeals, CharacterTable::deals);
  return offer;
}

Ref<CharacterSet> ReadSet(const Record& record) {
  const auto set = New<CharacterSet>();
  set->name = record.Text(column::kName);
  set->offers = record.Links(column::kOffers, CharacterTable::offers);
  return set;
}

}  // namespace

RowMap<CharacterProfile> CharacterTable::profiles;
RowMap<CharacterDeal> CharacterTable::deals;
RowMap<CharacterOffer> CharacterTable::offers;
RowMap<CharacterSet> CharacterTable::sets;
RowMap<CharacterDealEffect> CharacterTable::dealEffects;

// The result is kept in the effect itself, which is a shared row of the table, so another call
// replaces an amount that has already been shown. A gain is rolled between two bounds, while a
// loss is copied as it stands. Effects with other codes have nothing to settle, and a gear id that
// finds no gear is passed over.
void CharacterDealEffect::Prepare() {
  if (code == EffectCode::AddMetaPoints) {
    rolledValue = RollMetaPoints(GameUtils::GetTaggedValue<int>(parameters, EffectParam::kDealMin),
                                 GameUtils::GetTaggedValue<int>(parameters, EffectParam::kDealMax));
  } else if (code == EffectCode::RemoveMetaPoints) {
    rolledValue = GameUtils::GetTaggedValue<int>(parameters, EffectParam::kAmount);
  } else if (code == EffectCode::AddGear) {
    const auto gear = GearTable::Get(GameUtils::GetTaggedValue<std::string>(parameters, EffectParam::kGearId));
    if (gear) GameManager::Instance()->currentSave->itemRecords->MarkGearSeen(gear);
  }
}

// Does not roll anything. The engine receives this object and with it `rolledValue`, so Prepare
// has to come first; otherwise the value is still 0 or the one left by an earlier preview.
void CharacterDealEffect::Apply(Ref<CharacterOffer> dealer) {
  EffectEngine::Execute(code, parameters, {.dealEffect = this, .dealer = dealer});
}

void CharacterDeal::PreviewRewards() {
  for (const auto& effect : effects) effect->Prepare();
}

// Reads what PreviewRewards stored, gains and losses alike: amounts of 5 and 12 give 12. A deal
// with no effects, or with none that sets an amount, gives 0.
int CharacterDeal::MaxEntryValue() const {
  int most = 0;
  for (const auto& effect : effects) most = std::max(most, effect->rolledValue);
  return most;
}

bool CharacterDeal::IsConditionMet() const { return HoldsInRun(condition); }

// The variable changes go first, then the effects in the order of the row's links.
void CharacterDeal::ApplyEffects(Ref<CharacterOffer> dealer) {
  ApplyRunAndEncounterActions(variableChanges);
  for (const auto& effect : effects) effect->Apply(dealer);
}

bool CharacterDeal::HasEffect(EffectCode code) const {
  return effects.Any([&](const auto& effect) { return effect->code == code; });
}

// Returns a reference into this offer, so it must not outlive the offer.
const std::string& CharacterOffer::Greeting() const {
  const auto save = GameManager::Instance()->currentSave;
  // Without a speaker or a save there is no first meeting to tell, so both cases count as met and
  // go on to the ordinary texts.
  const bool met = !profile || !save || save->profile->Get(MetKey(profile)) == kMet;
  if (!met && !firstText.empty()) return firstText;
  const Ref<RunRandom> random = RunManager::HasInstance() ? RunManager::Instance()->random : nullptr;
  if (otherTexts.IsEmpty() || !random) return text;
  // Read from the stream's seed, not drawn, so that no other draw of the run shifts.
  const int seed = random->streams[static_cast<int>(RunStream::TextCast)].seed;
  // The extra one is `text` itself, at position 0. The remainder of a negative seed is negative in
  // C++, hence the added count: with a seed of -7 and two other texts, -7 % 3 is -1, which becomes
  // 2 and picks the second of `otherTexts`. After one visit the pick is 3 % 3, or 0, which is
  // `text`, and so the choice goes round.
  const int count = otherTexts.Count() + 1;
  // A speaker met again in the same run goes on to its next words rather than say the same ones twice.
  const int pick = ((seed % count + count) % count + VisitsThisRun()) % count;
  return pick == 0 ? text : otherTexts[pick - 1];
}

// Counts from the command history instead of keeping a counter, by comparing the source id of each
// dialogue command with this offer's id. The visit at hand is included once its own command is in
// the history.
int CharacterOffer::VisitsThisRun() const {
  int visits = 0;
  for (const Ref<Command>& command : CommandQueue::history) {
    const auto visit = command.As<DialogueCommand>();
    if (visit && visit->dealSourceId == id) ++visits;
  }
  return visits;
}

// Call this after Greeting has been read for the visit: from here on Greeting no longer returns
// `firstText`. All offers of the same speaker share the mark.
void CharacterOffer::MarkMet() const {
  const auto save = GameManager::Instance()->currentSave;
  if (profile && save) save->profile->Set(MetKey(profile), std::string(kMet));
}

// An offer with no text needs no speaker and passes. Only `text` is checked, not the first or the
// other texts.
bool CharacterOffer::IsSpeakable() const { return text.empty() || DialogueTable::CanBeSpoken(text); }

Ref<CharacterOffer> CharacterSet::PickRandom() const { return PickOrNone(offers); }

// Serialize writes just the three ids, so this has to run before saving. A reference that is null
// leaves its id as it was, and a node that is set must have a place.
void NodeOfferRecord::CaptureForSave() {
  if (offer) offerId = offer->id;
  if (firstNode) firstPlaceId = firstNode->place->id;
  if (secondNode) secondPlaceId = secondNode->place->id;
}

// Needs the offer and place tables to be loaded. An id that finds nothing leaves its reference
// unchanged. The places come back, but the two node references are not restored here.
void NodeOfferRecord::ResolveAfterLoad() {
  if (const auto found = CharacterTable::offers.Find(offerId)) offer = found;
  if (const auto found = PlaceTable::places.Find(firstPlaceId)) firstPlace = found;
  if (const auto found = PlaceTable::places.Find(secondPlaceId)) secondPlace = found;
}

void NodeOfferRecord::Serialize(Archive& archive) {
  archive.Field("OfferId", offerId).Field("FirstPlaceId", firstPlaceId).Field("SecondPlaceId", secondPlaceId);
}

void CharacterTable::LoadDealEffects() { TableFile("deal_effects").Fill(dealEffects, ReadDealEffect); }

void CharacterTable::LoadProfiles() { TableFile::Localized("characters").Fill(profiles, ReadProfile); }

void CharacterTable::LoadDeals() { TableFile::Localized("deals").Fill(deals, ReadDeal); }

void CharacterTable::LoadOffers() { TableFile::Localized("character_offers").Fill(offers, ReadOffer); }

void CharacterTable::LoadSets() { TableFile("character_sets").Fill(sets, ReadSet); }

Ref<CharacterProfile> CharacterTable::GetProfile(std::string_view key) {
  return profiles.FirstWith(&CharacterProfile::key, key);
}

Ref<CharacterSet> CharacterTable::GetSet(std::string_view name) { return sets.FirstWith(&CharacterSet::name, name); }

// The test relies on the order of the enum: Gift, Trade, Wager and Fight lie side by side, and
// everything outside them becomes None. "Unused6" names a member and still gives None, and so
// would a new kind added after Fight until this range is widened.
DealKind CharacterTable::ParseDealKind(std::string_view name) {
  const auto kind = EnumNamed<DealKind>(name);
  return kind >= DealKind::Gift && kind <= DealKind::Fight ? kind : DealKind::None;
}

}  // namespace pebblor
