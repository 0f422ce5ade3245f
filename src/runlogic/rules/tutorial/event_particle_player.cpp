/*
 * Shows particle hints in answer to encounter events: marks on certain party dice, bursts over
 * items on the board, and an effect at the counter prop. Start subscribes to the
 * EncounterController and OnDisable undoes that. It also places a scripted die on the board in one
 * particular encounter and removes it when the encounter finishes or the component is disabled.
 * The markers, the counter particles and the scripted die are kept in fields between events, so
 * that the later handlers can clear them away.
 */
#include "runlogic/rules/tutorial/event_particle_player.h"

#include "engine/graphics/particle_system.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/actions/roll_actions.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/cell/cell_item_view.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/encounter/encounter_controller.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/presentation/props/counter_prop.h"
#include "runlogic/rules/rule_prefabs.h"
#include "runlogic/rules/rule_utils.h"
#include "runlogic/rules/scripted_dice.h"
#include "runlogic/run/inventories/dice_inventory.h"

namespace pebblor {
namespace {

constexpr int kScriptedDieCell = 1;
constexpr float kBurstInterval = 0.2f;

Ref<Prefab> Hint(std::string_view name) { return AssetLibrary::Instance()->GetPrefabD(name); }

Ref<GameObject> MarkPartyDie(std::string_view name) {
  // A party without that die gives an empty result, and the encounter then simply has no mark.
  const Ref<Die> die = DiceInventory::Instance()->party.Find([name](Ref<Die> member) { return member->Key() == name; });
  if (!die) return nullptr;
  const Ref<Transform> body = die->actor->GetTransform();
  // The die's own transform is passed as the parent, so the hint moves along with the die.
  return Instantiate(Hint(rule_prefabs::kDieHint), body->Position(), body->Rotation(), body);
}

Ref<Prefab> BurstOf(StatusKind kind) {
  switch (kind) {
    case StatusKind::Ember: return Hint(rule_prefabs::kEmberBurst);
    case StatusKind::Dew: return Hint(rule_prefabs::kDewBurst);
    case StatusKind::Moss: return Hint(rule_prefabs::kMossBurst);
    // Other kinds have no burst, so callers must be ready for an empty prefab.
    default: return nullptr;
  }
}

}  // namespace

void EventParticlePlayer::Start() {
  const Ref<EncounterController> encounter = EncounterController::Instance();
  encounter->encounterStarted.Add({this, &EventParticlePlayer::OnEncounterStarted});
  encounter->encounterFinished.Add({this, &EventParticlePlayer::OnEncounterFinished});
  encounter->dieChosen.Add({this, &EventParticlePlayer::OnDieChosen});
  encounter->rollResolved.Add({this, &EventParticlePlayer::OnRollResolved});
  encounter->turnStarted.Add({this, &EventParticlePlayer::OnTurnStarted});
  counterProp = FindObjectOfType<CounterProp>();
}

void EventParticlePlayer::OnDisable() {
  // Comes before the check for the controller, so that the scripted die goes even when the
  // controller is already gone.
  DespawnScriptedDie();
  if (!EncounterController::HasInstance()) return;
  const Ref<EncounterController> encounter = EncounterController::Instance();
  // These mirror the Add calls in Start, with the same object and method. A handler that is added
  // there needs its Remove here, or the controller would go on calling a disabled component.
  encounter->encounterStarted.Remove({this, &EventParticlePlayer::OnEncounterStarted});
  encounter->encounterFinished.Remove({this, &EventParticlePlayer::OnEncounterFinished});
  encounter->dieChosen.Remove({this, &EventParticlePlayer::OnDieChosen});
  encounter->rollResolved.Remove({this, &EventParticlePlayer::OnRollResolved});
  encounter->turnStarted.Remove({this, &EventParticlePlayer::OnTurnStarted});
}

void EventParticlePlayer::Stop() {
  StopCounterParticles();
  // Destroys the whole game object, as destroying the component alone would leave the object in
  // the scene. Clearing the field makes the next resolved roll create a new one.
  if (counterParticles) Destroy(counterParticles->GetGameObject());
  counterParticles = nullptr;
  Destroy(markerA);
  Destroy(markerB);
}

void EventParticlePlayer::OnEncounterStarted(Ref<EncounterRecord> record) {
  const std::string& id = record->definition->id;
  if (id == kScriptedEncounter) SpawnDieInTheWay();
  if (id == kFirstMarkedEncounter) markerA = MarkPartyDie(kFirstMarkedDie);
  if (id == kSecondMarkedEncounter) markerB = MarkPartyDie(kSecondMarkedDie);
}

void EventParticlePlayer::OnEncounterFinished(Ref<ChallengeDefinition>) {
  DespawnScriptedDie();
  // From here on OnDieChosen returns at once, so the item bursts belong to the time before the
  // first finished encounter.
  hasFinishedEncounter = true;
  Stop();
}

void EventParticlePlayer::OnDieChosen(Ref<ChallengeDefinition>) {
  if (hasFinishedEncounter) return;
  StopCounterParticles();
  // CancelWith ties the bursts to this game object, so the routine does not run on after it is
  // gone.
  CoroutineScheduler::RunCoroutine(CoroutineScheduler::CancelWith(ShowItemBursts(), GetGameObject()));
}

// A RollGroupAction without a parent plays the effect, and so does an empty roll. A RollAction, or
// any action queued under another, does not.
void EventParticlePlayer::OnRollResolved(Ref<GameAction> roll, Ref<Die>) {
  // A scene without the counter prop has nowhere to draw the eye to; only a throw from the lineup does.
  if ((roll && (roll->parent || roll.Is<RollAction>())) || !counterProp) return;
  // Created at the first roll that qualifies and replayed from then on, until Stop destroys it.
  if (!counterParticles) {
    const Ref<Transform> prop = counterProp->GetTransform();
    counterParticles =
        Instantiate<ParticleSystem>(Hint(rule_prefabs::kCounterHint), prop->Position(), prop->Rotation());
  }
  counterParticles->Play();
}

void EventParticlePlayer::SpawnDieInTheWay() {
  const Ref<DieActor> body = SpawnScriptedDie(kScriptedDie);
  scriptedDie = body->die;
  ShowFirstFace(body);
  // The board must be in place by now and have at least two cells, since the index is 1.
  StandOn(body, EncounterBoard()->cells[kScriptedDieCell]);
}

void EventParticlePlayer::DespawnScriptedDie() {
  if (!scriptedDie) return;
  // The body is reached through the die, so it has to go first. The field is cleared last, which
  // makes a second call, from OnDisable after a finished encounter, do nothing.
  RemoveScriptedBody(scriptedDie->actor);
  scriptedDie->DestroyDie();
  scriptedDie = nullptr;
}

void EventParticlePlayer::StopCounterParticles() {
  if (counterParticles) counterParticles->Stop();
}

FloatCoroutine EventParticlePlayer::ShowItemBursts() {
  const Ref<Board> board = EncounterBoard();
  for (const Ref<Cell> cell : board->cells) {
    if (!cell->HasItems()) continue;
    // Only the first item of a cell gets a burst, however many lie there.
    const Ref<CellItem> item = cell->items.First();
    if (const Ref<Prefab> burst = BurstOf(item->kind))
      Instantiate(burst, item->view->GetTransform()->Position(), kIdentity);
    // The wait follows each cell with items, even one whose kind has no burst, while empty cells
    // take no time. With three filled cells the bursts come at about 0, 0.2 and 0.4 seconds.
    co_yield CoroutineScheduler::WaitForSeconds(kBurstInterval);
  }
}

}  // namespace pebblor
