/*
 * Sorts each action a gear is offered by its class, and passes it to the typed tests and reactions
 * that a kind overrides. In the pre phase the reaction runs at once and can still change the
 * action. In the main and post phases the action becomes the payload of a queued gear effect, and
 * `RunStep` tests it again before it calls the reaction. The counting and twin gear at the end
 * build on this with a shared counter and a search through the party.
 */
#include "runlogic/content/items/gear/standard_gear.h"

#include "runlogic/data/format/record_keys.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/save/save_record.h"

namespace pebblor {
namespace {

// Both count functions use this one key, so a gear that saves a second value needs another key for
// it.
constexpr std::string_view kCountKey = record_key::kNumber;

}  // namespace

bool StandardGear::AcceptsPre(Ref<GameAction> action) {
  if (const auto effect = action.As<EffectAction>()) return AcceptsPreEffect(effect);
  if (const auto group = action.As<RollGroupAction>()) return AcceptsPreRollGroup(group);
  if (const auto roll = action.As<RollAction>()) return AcceptsPreRoll(roll);
  if (const auto seal = action.As<DieRowAction>()) return AcceptsDieRow(seal);
  return false;
}

bool StandardGear::Accepts(Ref<GameAction> action) {
  if (const auto group = action.As<RollGroupAction>()) return AcceptsRollGroup(group);
  if (const auto roll = action.As<RollAction>()) return AcceptsRoll(roll);
  if (const auto move = action.As<ProjectileAction>()) return AcceptsProjectile(move);
  return false;
}

// A kind that passes the same roll both here and in `Accepts` can have `OnRoll` queued twice, once
// for each phase. `MatchesOther` gets what is none of the three classes, such as a seal.
bool StandardGear::AcceptsPost(Ref<GameAction> action) {
  if (const auto effect = action.As<EffectAction>()) return MatchesEffect(effect);
  if (const auto group = action.As<RollGroupAction>()) return MatchesRollGroup(group);
  if (const auto roll = action.As<RollAction>()) return MatchesRoll(roll);
  return action && MatchesOther(action);
}

FloatCoroutine StandardGear::PreReact(Ref<GameAction> action) {
  Intercept(action);
  co_return;
}

FloatCoroutine StandardGear::React(Ref<GameAction> action) {
  // By default this lets rolls through, so an accepted roll group or projectile gets no step
  // unless the kind overrides `DefersInMainPhase`.
  if (DefersInMainPhase(action)) Defer(action);
  co_return;
}

FloatCoroutine StandardGear::PostReact(Ref<GameAction> action) {
  Defer(action);
  co_return;
}

void StandardGear::Intercept(Ref<GameAction> action) {
  if (const auto effect = action.As<EffectAction>()) return BeforeEffect(effect);
  if (const auto group = action.As<RollGroupAction>()) return BeforeRollGroup(group);
  if (const auto roll = action.As<RollAction>()) return BeforeRoll(roll);
  if (const auto seal = action.As<DieRowAction>()) return BeforeSeal(seal);
}

void StandardGear::QueueStep(Ref<GameAction> parent, const GearEffectOptions& options) {
  // `parent` places the step in the queue, while the reaction gets its action from the payload in
  // `options`. Without that payload the step ends with no effect.
  owner->QueueGearEffect(this, {this, &StandardGear::RunStep}, parent, options);
}

void StandardGear::RunStep(Ref<GearEffectAction> step) {
  const Ref<GameAction> cause = step->payload.As<GameAction>();
  // The board may have changed since the step was queued, for instance when the die has left its
  // cell, so the test is asked again here.
  if (!cause || !StillHolds(cause)) return;
  if (const auto effect = cause.As<EffectAction>()) return OnEffect(effect, step);
  if (const auto group = cause.As<RollGroupAction>()) return OnRollGroup(group, step);
  if (const auto roll = cause.As<RollAction>()) return OnRoll(roll, step);
  // Seals and projectiles have no branch of their own and end up here too.
  OnOther(cause, step);
}

bool StandardGear::LandedOnOwnCell(Ref<EffectAction> effect) const {
  return IsPlaced() && AimsAtOwnCell(effect) && effect->HasPlacedItem();
}

bool StandardGear::IsCompletedSeal(Ref<GameAction> action) {
  const Ref<DieRowAction> seal = action.As<DieRowAction>();
  return seal && !seal->Cancelled() && seal->somethingSealed;
}

bool StandardGear::SealedOwner(Ref<GameAction> action) const {
  // The first test also proves that the action is a seal, so the cast after it can't give null.
  return IsCompletedSeal(action) && action.As<DieRowAction>()->targetDie == owner;
}

void StandardGear::Drop(Ref<Cell> cell, StatusKind kind, Ref<GameAction> parent, const EffectOptions& options) {
  owner->QueueEffects(cell, kind, 1, parent, options);
}

void StandardGear::Deliver(Ref<Cell> cell, const List<StatusKind>& kinds, Ref<GameAction> parent,
                           std::string_view line) {
  // The line and the sound come once per call, however many kinds are dropped.
  Say(line);
  for (StatusKind kind : kinds) Drop(cell, kind, parent);
  PlayEffectSound();
}

void StandardGear::AnnounceWard(std::string_view line) {
  Say(line);
  PlayWardSound();
}

void StandardGear::PlayEffectSound() { PlayEffect(sounds::kEffect); }

void StandardGear::PlayWardSound() { PlayEffect(sounds::kWard); }

void StandardGear::PlayActionSound() { PlayEffect(sounds::kActivate); }

void StandardGear::PlayReleaseSound() { PlayEffect(sounds::kHeal); }

void StandardGear::WriteCount(Ref<SaveRecord> record, int count) { record->entries.Add(kCountKey, count); }

void StandardGear::ReadCount(Ref<SaveRecord> record, int& count) {
  if (const Json* saved = record->entries.Find(kCountKey)) count = saved->AsInt();
}

std::string StandardGear::Status(std::string_view text) const {
  // Empty text gives no brackets, and "Dew" becomes " (Dew)" with a leading space.
  return owner && !text.empty() ? fmt::format(" ({})", text) : std::string();
}

void CountingGear::CountAloud() {
  // Counts before speaking, so the line shows the new number. Reaching the limit has no effect
  // here; the caller has to check for it.
  ++count;
  SayWithValues(count, limit);
}

void CountingGear::BreakIfWornOut() {
  // Also catches a count above the limit, which a loaded record can bring in. With a limit of 5,
  // the fifth `Wear` raises the count from 4 to 5 and breaks the gear.
  if (count >= limit) Break();
}

void CountingGear::Wear() {
  ++count;
  BreakIfWornOut();
}

// Reads the key from `definition`, which must therefore be set before the gear is attached. Until
// this has run, the search would look for the first key, whichever half this is.
void TwinGear::OnAttached(bool) { isFirst = definition->key == firstKey; }

Ref<Die> TwinGear::FindPlacedTwin() const {
  const std::string_view wanted = isFirst ? secondKey : firstKey;
  // The checks for gear and cell come before the key is read, as a party die may have neither.
  return DiceInventory::Instance()->party.Find(
      [&](Ref<Die> die) { return die != owner && die->gear && die->cell && die->gear->definition->key == wanted; });
}

}  // namespace pebblor
