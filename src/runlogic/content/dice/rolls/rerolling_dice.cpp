/*
 * Defines four dice that answer what happens beside them, mostly by rolling again, and adds them
 * to the die table. A check such as CanPostReactToRoll decides whether a roll or an effect
 * concerns the die; the hooks behind it then queue the answer under the step or action that led to
 * it instead of carrying it out on the spot. What the dice remember between events is small: a
 * mark for a reroll that is still due, a count of changed faces, and a mark for a milestone
 * already met. The last die also listens to the run's variables, so it has to be unhooked when its
 * actor goes.
 */
#include "engine/animation/tweens.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/content/dice/die_families.h"
#include "runlogic/content/dice/die_keys.h"
#include "runlogic/content/dice/die_tools.h"
#include "runlogic/content/dice/reacting_die.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/encounter/roll_record.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/coroutines/coroutine_scheduler.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/rules/ability.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/scenes/scene_keys.h"

namespace pebblor {
namespace {

/// Rolls again when another die is thrown next to it.
class DieKind067 final : public ReactingDie<DieCategory3> {
  bool CanPostReactToRoll(Ref<RollAction> roll) override {
    // The target cell matters here, not where the thrower stood before, and a throw by a die whose
    // kind is not active is ignored.
    return IsOthersThrow(roll) && IsBeside(roll->targetCell) && roll->sourceDie->IsActiveKind();
  }

  void AnswerRoll(Ref<GameAction> step, Ref<RollAction>) override {
    Say();
    QueueRoll(step);
  }
};

/// Rolls again when a neighbour rolls an Ember face; at level 1 also a Dew face. At level 2 it does so when a Dew lands
/// next to it instead.
class DieKind091 final : public ReactingDie<DieCategory1> {
  static constexpr std::string_view kFaceLine = "Face";
  static constexpr std::string_view kDewLine = "Dew";

  // The level splits the two triggers: at level 2 every roll is refused here and
  // CanPostReactToEffect takes over, while at the other levels that check refuses every effect. A
  // roll that produced no ability has no face to judge, so it is turned away before the face is
  // read.
  bool CanPostReactToRoll(Ref<RollAction> roll) override {
    if (level == 2 || roll->sourceDie == this || !IsBeside(roll->targetCell) || !roll->rolledAbility) return false;
    const Ref<DieFace> rolled = roll->rolledAbility->face;
    return rolled->IsSpecialKindA() || (level == 1 && rolled->IsSpecialKindC());
  }

  // The mark set by OnActionSignal closes this check until the next face is rolled, so a Dew that
  // lands in between does not queue a second roll on top of the one already due.
  bool CanPostReactToEffect(Ref<EffectAction> effect) override {
    return level == 2 && !rerolled && !effect->Cancelled() && IsBeside(effect->targetCell) &&
           effect->placedItem->IsKind(StatusKind::Dew);
  }

  void AfterRoll(Ref<RollAction> roll) override { QueueReroll(roll, kFaceLine); }
  void AfterEffect(Ref<EffectAction> effect) override { QueueReroll(effect, kDewLine); }

  // Shared by both triggers, which differ just in the line spoken. The line and the roll sit
  // inside the queued step, so the die speaks when its turn in the queue comes and not when the
  // cause is noticed.
  void QueueReroll(Ref<GameAction> cause, std::string_view line) {
    QueueStep(cause, [this, line](Ref<GameAction> step) {
      Say(line);
      QueueRoll(step);
    });
  }

  void AfterRolledFace(Ref<RollRecord>) override { rerolled = false; }

  // Drops the mark here too, or a reroll that never came to a face would leave the die deaf to Dew
  // at level 2.
  void ClearFaceOverrides() override {
    Die::ClearFaceOverrides();
    rerolled = false;
  }

  /// Rolls again for an item of the kind that its face drops.
  void OnActionSignal(Ref<GameAction> action) override {
    // The signal may carry some other action, in which case the cast gives null and nothing
    // happens. A sealed current face also keeps the die still.
    const auto effect = action.As<EffectAction>();
    if (!effect || IsCurrentFaceSealed() || GetCurrentFace() != PlainFaceOf(effect->placedItem->kind)) return;
    QueueRoll(effect);
    rerolled = true;
  }

  // Puts one item on a single cell other than its own. The board is reached through the last roll,
  // so before the die has rolled there is nothing to choose from and the effect is not copied.
  void CopyEffectAcrossBoard(Ref<Object>, Ref<GameAction> action) override {
    const auto effect = action.As<EffectAction>();
    if (!effect || !effect->HasPlacedItem() || !lastRoll) return;
    QueueEffects(PickOne(CellsExcept(lastRoll->board->cells, cell)), effect->kind, 1, effect, LastingLike(effect));
  }

  bool rerolled = false;
};

/// Its plain faces take on the kind of each item that lands next to it. At level 1 every ninth change sends it back to
/// the lineup; at level 2 its throw knocks a neighbour into rolling again.
class DieKind093 final : public ReactingDie<DieCategory1> {
  static constexpr int kAbsorbsPerReturn = 9;
  static constexpr float kTintSeconds = 0.2f;
  static constexpr float kTintVolume = 0.8f;
  static constexpr std::string_view kCounterSpeech = "Speech_Absorbed";
  static constexpr std::string_view kCounterLabel = "DieAbsorbed";

  // The flash may consist of several particle systems, and all of them are gathered here so that
  // ShowTint can colour them together. If the flash could not be spawned, the list stays empty and
  // the tinting loop does nothing.
  void OnActorSpawned() override {
    flashEffect = SpawnParticles(die_effects::kAbsorb, CachedTransform());
    if (flashEffect) tintedEffects = flashEffect->GetGameObject()->GetComponentsInChildren<ParticleSystem>();
    strikeEffect = SpawnParticles(die_effects::kKnock, CachedTransform());
  }

  bool CanPostReactToRoll(Ref<RollAction> roll) override { return level == 2 && IsOwnThrow(roll); }

  bool CanPostReactToEffect(Ref<EffectAction> effect) override {
    return IsBeside(effect->targetCell) && effect->HasPlacedItem() && !effect->placedItem->IsKind(StatusKind::Spark);
  }

  // Takes both kinds of cause: a roll is passed on to AfterRoll, an effect is absorbed here. The
  // tint starts before Absorb is asked, so the flash and its sound come even when no face changes;
  // the coroutine waits for the tween just when one did.
  FloatCoroutine PostReact(Ref<GameAction> action) override {
    if (const auto roll = action.As<RollAction>()) AfterRoll(roll);
    const auto effect = action.As<EffectAction>();
    if (!effect) co_return;
    const Ref<Sequence> tint = ShowTint(effect->placedItem->kind);
    if (!Absorb(effect)) co_return;
    while (tint->IsActive()) co_yield CoroutineScheduler::kWaitForOneFrame;
  }

  Ref<Sequence> ShowTint(StatusKind absorbed) {
    for (Ref<ParticleSystem> system : tintedEffects) system->SetStartColor(GameUtils::GetTypeColor(absorbed));
    PlayEffect(sounds::kEffect, kTintVolume);
    // The interval after the callback keeps the sequence active for 0.2 seconds, which is the time
    // PostReact waits.
    return Tweens::NewSequence()->AppendCallback({this, &DieKind093::Flash})->AppendInterval(kTintSeconds);
  }

  void Flash() {
    if (actor) ReplayUprightAt(flashEffect, actor->effectPointA);
  }

  // Returns whether a face was changed. Nothing changes while the current face is sealed, when
  // either face cannot be found, or when the face already has the ability it would take on; such
  // an item does not add to the count either.
  bool Absorb(Ref<EffectAction> effect) {
    const Ref<DieFace> plain = currentFaces.Find([](Ref<DieFace> face) { return face->isSpecial; });
    const Ref<DieFace> absorbed = PlainFaceOf(effect->placedItem->kind);
    if (IsCurrentFaceSealed() || !plain || !absorbed || IsFace(plain, absorbed->abilityKey)) return false;
    ReplaceFacesEverywhere(plain, absorbed);
    if (level == 1) CountAbsorb(effect);
    return true;
  }

  void CountAbsorb(Ref<EffectAction> effect) {
    ++absorbCount;
    // Spoken before the count is reset, so the ninth change is announced as 9 of 9. The count then
    // starts again from 0 and the return is queued.
    SayCounterLine(this, kCounterSpeech, absorbCount, kAbsorbsPerReturn);
    if (absorbCount < kAbsorbsPerReturn) return;
    absorbCount = 0;
    QueueDieValue(effect);
  }

  // Picks one ordinary die from the cell's group and strikes towards it; without any, the throw
  // has no further result.
  void AnswerRoll(Ref<GameAction> step, Ref<RollAction>) override {
    const List<Ref<Die>> neighbours = Board::OrdinaryDiceOn(cell ? cell->groupCells : Cells());
    if (neighbours.IsEmpty()) return;
    const Ref<Die> struck = PickOne(neighbours);
    const Ref<Cell> target = struck->cell;
    const Side side = cell->GetSideOf(target);
    const auto knock = [this, side] { ShowKnock(strikeEffect, actor, side); };
    const Ref<DieSignalAction> signal = actor->QueueAnimatedSignal(
        ActorMotion::Hit, step, {.side = side, .callback = {this, knock}, .secondActor = struck->actor});
    // The cell is looked at again when the filter runs, because the struck die may have left since
    // the signal was queued. The roll is queued from onFinish, so it follows the blow.
    signal->filter = Unowned([target](Ref<DieSignalAction>) { return !target->IsEmpty(); });
    signal->onFinish = Unowned([struck, step] { struck->QueueRoll(step); });
  }

  std::string ExtraDescription() override {
    return level == 1 ? CounterText(UiTextOf(kCounterLabel), absorbCount, kAbsorbsPerReturn) : std::string();
  }

  int absorbCount = 0;
  Ref<ParticleSystem> flashEffect;
  List<Ref<ParticleSystem>> tintedEffects;
  Ref<ParticleSystem> strikeEffect;
};

/// A foe that rolls again when a die is thrown next to it, and gives up once the score is high enough.
class DieKind138 final : public ReactingDie<DieCategory1> {
  /// The well's count of points, to which its own faces add.
  static constexpr std::string_view kWatchedCount = scene_keys::kQuotaPointsVariable;
  static constexpr int kMilestone = 72;
  static constexpr std::string_view kNeighbourLine = "Neighbour";
  static constexpr std::string_view kMilestoneLine = "Milestone";

  void Bind(const DieBinding& binding) override {
    Die::Bind(binding);
    // Removing the handler first keeps a die that is bound more than once from being registered
    // twice.
    StopWatching();
    RunManager::Instance()->variableChanged.Add({this, &DieKind138::OnVariableChanged});
  }

  void DespawnActor() override {
    Die::DespawnActor();
    StopWatching();
  }

  void StopWatching() {
    // The die can be torn down after the run manager, and then there is no list left to leave.
    if (RunManager::HasInstance())
      RunManager::Instance()->variableChanged.Remove({this, &DieKind138::OnVariableChanged});
  }

  bool CanPostReactToRoll(Ref<RollAction> roll) override {
    return roll->isThrow && IsBeside(roll->targetCell) && roll->sourceDie->IsActiveKind() && HoldsItsCell();
  }

  void AnswerRoll(Ref<GameAction> step, Ref<RollAction>) override {
    Say(kNeighbourLine);
    QueueRoll(step);
  }

  // The number passed along is ignored and the total is read afresh. A total of 71 does nothing,
  // 72 or more sets the mark, and later changes stop at that mark, so the milestone is answered
  // once.
  void OnVariableChanged(const std::string& key, int) {
    if (key != kWatchedCount || milestoneDone) return;
    if (RunManager::Instance()->GetIntVariable(key) < kMilestone) return;
    milestoneDone = true;
    // A changed variable is not an action, so the step has no parent to hang from, and the queue
    // is run from here once the step is in it.
    QueueStep(nullptr, [this](Ref<GameAction> step) {
      Say(kMilestoneLine);
      actor->QueueCallback(step);
    });
    RunQueue();
  }

  bool milestoneDone = false;
};

}  // namespace

// The four types are local to this file, so other code can reach them just through the table
// filled here.
void AddRerollingDice(DieTable& table) {
  table.Add<DieKind067>("DieKind067");
  table.Add<DieKind091>("DieKind091");
  table.Add<DieKind093>("DieKind093");
  table.Add<DieKind138>("DieKind138");
}

}  // namespace pebblor
