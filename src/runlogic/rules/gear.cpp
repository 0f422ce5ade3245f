/*
 * Ties a piece of gear to a die, ends that tie when the gear breaks, and lets the gear speak
 * through its die. AttachTo sets the owner that the speech methods and the effect filter depend
 * on, so it comes before them. Break takes the gear off the die, runs the hooks and goes through
 * Remove, which destroys the object. Gains and losses are logged under the keys of both gear and
 * die.
 */
#include "runlogic/rules/gear.h"

#include "engine/animation/feedback_player.h"
#include "engine/scene/game_object.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/actions/handler_actions.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/texts/speech_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/sections/die_statistics.h"

namespace pebblor {

// The three default reactions finish at once without waiting for anything.
FloatCoroutine Gear::PreReact(Ref<GameAction>) { co_return; }

FloatCoroutine Gear::React(Ref<GameAction>) { co_return; }

FloatCoroutine Gear::PostReact(Ref<GameAction>) { co_return; }

// Accepts an effect only if it names this very gear and its current owner, so a second gear of the
// same kind doesn't answer for it.
bool Gear::AcceptsOwnEffect(Ref<GearEffectAction> effect) {
  if (!effect->gear || effect->die != owner || effect->gear != this) return false;
  // The effect's own cancellation counts only when it carries a payload, while a cancelled parent
  // always rules it out. An effect without a parent passes the last test.
  if (effect->payload && effect->Cancelled()) return false;
  return !effect->parent || !effect->parent->Cancelled();
}

void Gear::AttachTo(Ref<Die> die, bool silent) {
  if (!die) return;
  owner = die;
  // The die holds the gear before OnAttached runs, so the hook finds both sides linked.
  die->SetGear(this);
  OnAttached(silent);
  // A silent attachment still links and runs the hook, but is neither counted nor logged.
  if (silent) return;
  // With no current save the pairing isn't counted, yet the gain is still logged.
  if (const Ref<SaveData> save = GameManager::Instance()->currentSave) {
    save->dieStatistics->CountGearPairing(definition, die->definition);
  }
  CommandQueue::LogItemEvent(definition->key, die->Key(), OutcomeEventCode::Gained);
}

void Gear::Break() {
  if (!owner) return;
  owner->RemoveGear();
  OnBreaking();
  PlayEffect(sounds::kBreak);
  Remove();
  CommandQueue::LogItemEvent(definition->key, owner->Key(), OutcomeEventCode::Lost);
}

void Gear::TriggerFeedback() {
  if (owner && owner->actor && owner->actor->tapFeedback) owner->actor->tapFeedback->Play();
}

void Gear::Remove() {
  OnRemoving();
  // The hook above may already have ended the gear, and an object that is gone isn't destroyed
  // again.
  if (IsAlive()) Destroy(GetGameObject());
}

bool Gear::HasTraitA() { return definition->flagB; }

bool Gear::HasTraitB() { return definition->flagC; }

// As with a die's own lines, the answer is whether a line was shown, since the sound call gives nothing back.
bool Gear::Say(std::string_view suffix) {
  const Ref<SpeechLine> line = FindSpeechLine(suffix);
  if (!line) return false;
  owner->SayText(line->text);
  return true;
}

void Gear::SayWithValue(int value, std::string_view suffix) {
  // The number follows the text after a space, so a line "Left" with 3 is said as "Left 3". A
  // missing line says nothing.
  if (const Ref<SpeechLine> line = FindSpeechLine(suffix)) owner->SayText(fmt::format("{} {}", line->text, value));
}

void Gear::SayWithValues(int a, int b, std::string_view suffix) {
  if (const Ref<SpeechLine> line = FindSpeechLine(suffix)) owner->SayText(fmt::format("{} {}/{}", line->text, a, b));
}

Ref<SpeechLine> Gear::FindSpeechLine(std::string_view suffix) const {
  // The separator is added only with a suffix, so a call without one looks up the gear's plain
  // line.
  std::string key = Die::kSpeechPrefix + definition->key;
  if (!suffix.empty()) key.append(Die::kSpeechSeparator).append(suffix);
  return SpeechTable::Get(key);
}

}  // namespace pebblor
