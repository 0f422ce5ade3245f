/*
 * Turns requests made of a die into action objects and places them in the action tree, so handlers
 * and completions are stored here rather than called. The usual path is to create an action, stamp
 * it with this die and often its actor, copy the options across, and pass it to QueueUnder with
 * the parent. Two paths differ: a roll may join a roll group, and a row action is enqueued
 * straight on its parent. The multi-target methods differ in the selection they ask of NewCollect
 * and share QueueCollect for the rest. Fields are filled before the action is handed over, an
 * order that new code should keep.
 */
#include "runlogic/actions/flow_actions.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/cell/cell_item.h"
#include "runlogic/board/die/die.h"

namespace pebblor {
namespace {

// Sets only what to select. Die, cell, callback and targets are filled in later by QueueCollect,
// so the result is not ready to queue by itself. The defaults None and 0 serve selections that
// take no kind or count.
Ref<MultiTargetAction> NewCollect(ItemSelection selection, StatusKind itemKind = StatusKind::None, int count = 0) {
  const Ref<MultiTargetAction> action = New<MultiTargetAction>();
  action->selectionKind = selection;
  action->itemKind = itemKind;
  action->count = count;
  return action;
}

// The die must not be null, because its actor is read here. The actor is captured at creation, so
// the roll carries the one the die had at that moment.
Ref<RollAction> NewRoll(Ref<Die> die, Ref<Cell> target) {
  const Ref<RollAction> roll = New<RollAction>();
  roll->sourceDie = die;
  roll->sourceActor = die->actor;
  roll->targetCell = target;
  return roll;
}

// Leaves sourceDie and sourceActor unset; QueueEffects supplies them.
Ref<EffectAction> NewEffect(Ref<Cell> target, StatusKind kind, const EffectOptions& options) {
  const Ref<EffectAction> effect = New<EffectAction>();
  effect->kind = kind;
  effect->targetCell = target;
  effect->targets = options.targets;
  effect->onlyIfAbsent = options.onlyIfAbsent;
  effect->persistent = options.persistent;
  effect->timed = options.timed;
  effect->duration = options.duration;
  // Tar reserves for the occupant whatever the options say: with options.reserveForOccupant false
  // and kind Tar, the field still ends up true.
  effect->reserveForOccupant = options.reserveForOccupant || kind == StatusKind::Tar;
  effect->locksItem = options.locksItem;
  effect->allowWithoutCell = options.allowWithoutCell;
  effect->delay = options.delay;
  effect->condition = options.condition;
  effect->placeHandler = options.placeHandler;
  effect->source = options.source;
  effect->countFlag = options.countFlag;
  effect->group = options.collector;
  // Added only when set, so the placed list never receives an empty callback from here.
  if (options.placed) effect->placed.Add(options.placed);
  if (!options.tag.empty()) effect->AddTag(options.tag);
  return effect;
}

}  // namespace

// Queues one separate action per unit of count; zero or a negative count queues nothing.
void Die::QueueEffects(Ref<Cell> target, StatusKind itemKind, int count, Ref<GameAction> parent,
                       const EffectOptions& options) {
  for (int i = 0; i < count; ++i) {
    // KindOrRandom is called inside the loop, so the kind is resolved separately for each effect.
    // NewEffect then sees the resolved kind, which lets its Tar rule apply to a kind that was not
    // named by the caller.
    const Ref<EffectAction> effect = NewEffect(target, KindOrRandom(itemKind), options);
    effect->sourceDie = this;
    effect->sourceActor = actor;
    // Tests the effect's own field, not the option, so that Tar effects are covered too. The die's
    // handler is added after any options.placed callback.
    if (effect->reserveForOccupant) effect->placed.Add({this, &Die::OnEffectResolved});
    // Registers the effect with the collector before it is queued. With count 3, the collector
    // gains three expected entries.
    if (options.collector) options.collector->expected.Add(effect);
    QueueUnder(parent, effect);
  }
}

// Makes this die's throw within a group: the target cell, position flags, face choice, round and
// turn all come from the group, which must not be null. It is marked isThrow, whereas QueueRoll
// marks its rolls isExtraRoll.
void Die::QueueDetailedRoll(Ref<RollGroupAction> group) {
  const Ref<RollAction> roll = NewRoll(this, group->targetCell);
  roll->isThrow = true;
  roll->isFirstThrow = group->isFirstThrow;
  roll->isLastThrow = group->isLastThrow;
  roll->hadBlockedFace = group->hadBlockedFace;
  roll->hadForcedFace = group->hadForcedFace;
  roll->isLeftmost = group->isLeftmost;
  roll->isRightmost = group->isRightmost;
  roll->chooseFace = group->chooseFace;
  roll->round = group->round;
  roll->turn = group->turn;
  QueueUnder(group, roll);
}

Ref<RollAction> Die::QueueRoll(Ref<GameAction> parent, const RollOptions& options) {
  const Ref<RollAction> roll = NewRoll(this, options.target);
  roll->isExtraRoll = true;
  roll->redirectCell = options.redirectCell;
  roll->ignoreSeal = options.ignoreSeal;
  roll->forceJump = options.forceJump;
  roll->completion = options.completion;

  const Ref<RollGroupAction> group = parent.As<RollGroupAction>();
  // Joining needs both a parent that is a roll group and options.joinGroup. AddRoll then replaces
  // QueueUnder, so the roll must not be queued a second time.
  if (group && options.joinGroup) {
    group->AddRoll(roll);
    return roll;
  }
  // Keeps repeated rolls of one die side by side instead of nested ever deeper. If roll R of this
  // die sits under group G and something below R asks for another roll, the new one goes under G
  // beside R. When the roll found belongs to a different die, the new one stays under the given
  // parent.
  const Ref<RollAction> earlier = parent ? parent->FindAncestor<RollAction>() : nullptr;
  QueueUnder(earlier && earlier->sourceDie == this ? earlier->parent.Lock() : parent, roll);
  return roll;
}

void Die::QueueTargetCallback(Ref<GameAction> parent, DieTargetCallback completion, Callback<void()> beforeRoll,
                              Ref<DieFace> face) {
  const Ref<DieTargetAction> action = New<DieTargetAction>();
  action->die = this;
  action->actor = actor;
  action->completion = completion;
  action->beforeRoll = beforeRoll;
  action->forcedFace = face;
  QueueUnder(parent, action);
}

// Accepts a prepared signal or null, in which case a new one is made. A die already set on the
// signal is kept, while a given routine replaces the one it had.
void Die::QueueSignal(Ref<DieSignalAction> signal, Ref<GameAction> parent, SignalRoutine routine) {
  if (!signal) signal = New<DieSignalAction>();
  if (!signal->die.Exists()) signal->die = this;
  if (routine) signal->routine = routine;
  // A signal with no sequence, finish callback or routine has nothing to run and is dropped
  // without being queued.
  if (signal->sequence || signal->onFinish || signal->routine) QueueUnder(parent, signal);
}

void Die::QueueDieCommand(Ref<GameAction> parent, const SealOptions& options) {
  const Ref<DieCommandAction> command = New<DieCommandAction>();
  command->targetDie = this;
  command->actor = actor;
  command->allFaces = options.allFaces;
  command->count = options.count;
  command->completion = options.completion;
  if (!options.tag.empty()) command->AddTag(options.tag);
  QueueUnder(parent, command);
}

// Unlike QueueDieCommand, this requires a parent, since its tags are read and the child is
// enqueued on it directly.
Ref<DieRowAction> Die::QueueRowAction(Ref<GameAction> parent, const SealOptions& options) {
  const Ref<DieRowAction> seal = New<DieRowAction>();
  seal->targetDie = this;
  seal->actor = actor;
  seal->allFaces = options.allFaces;
  seal->count = options.count;
  seal->completion = options.completion;
  // Must come before AddTag: the assignment replaces the whole tag set and would discard a tag
  // added earlier.
  seal->tags = parent->tags;
  if (!options.tag.empty()) seal->AddTag(options.tag);
  parent->EnqueueChild(seal);
  return seal;
}

void Die::QueueDieValue(Ref<GameAction> parent, Callback<void()> completion, float value) {
  const Ref<DieValueAction> recall = New<DieValueAction>();
  recall->targetDie = this;
  recall->actor = actor;
  recall->value = value;
  recall->completion = completion;
  QueueUnder(parent, recall);
}

// This die is recorded as otherDie. The hit routine is attached only when options.playHit is set;
// the callback is stored either way.
void Die::QueueDieToDieAction(Ref<Cell> target, Ref<GameAction> parent, const DieToDieOptions& options) {
  const Ref<DieToDieAction> hit = New<DieToDieAction>();
  hit->cell = target;
  hit->otherDie = this;
  hit->delay = options.delay;
  hit->releaseMode = options.releaseMode;
  hit->callback = options.callback;
  hit->hit = options.playHit;
  if (options.playHit) hit->routine = {actor, &DieActor::HitRoutine};
  QueueUnder(parent, hit);
}

Ref<DieKindEffectAction> Die::QueueKindEffect(DieKindEffectHandler handler, Ref<GameAction> parent,
                                              const KindEffectOptions& options) {
  const Ref<DieKindEffectAction> effect = New<DieKindEffectAction>();
  effect->die = this;
  effect->actor = actor;
  effect->handler = handler;
  effect->delay = options.delay;
  effect->payload = options.payload;
  effect->followUp = options.followUp;
  QueueUnder(parent, effect);
  return effect;
}

Ref<GearEffectAction> Die::QueueGearEffect(Ref<Gear> source, GearEffectHandler handler, Ref<GameAction> parent,
                                           const GearEffectOptions& options) {
  const Ref<GearEffectAction> effect = New<GearEffectAction>();
  effect->die = this;
  effect->actor = actor;
  effect->gear = source;
  effect->handler = handler;
  effect->delay = options.delay;
  effect->payload = options.payload;
  effect->postDelay = options.postDelay;
  // options.front is passed on to QueueUnder, so a gear effect can ask for a different place in
  // the queue than the default used by the other methods here.
  QueueUnder(parent, effect, options.front);
  return effect;
}

void Die::QueueCellItemChange(Ref<CellItem> item, const ItemChange& change, Ref<GameAction> parent) {
  QueueUnder(parent, change.ToAction(item, this));
}

void Die::QueueItemTransfer(Ref<CellItem> item, Ref<Cell> source, Ref<Cell> target, Ref<GameAction> parent,
                            const ItemTransferOptions& options) {
  QueueUnder(parent, options.ToAction(item, source, target, this));
}

// Both cell lists are set from the same argument, so they start with the same cells in the same
// order.
void Die::QueueItemRotation(const List<Ref<Cell>>& cells, Ref<GameAction> parent, float delay) {
  const Ref<ItemRotationAction> rotation = New<ItemRotationAction>();
  rotation->die = this;
  rotation->cells = cells;
  rotation->receivingCells = cells;
  rotation->delay = delay;
  QueueUnder(parent, rotation);
}

// Stores both handlers; the choice between success and failure is left to the action.
void Die::QueuePairEffect(Ref<Cell> target, StatusKind itemKind, int count, PairEffectHandler onSuccess,
                          PairEffectHandler onFailure, Ref<GameAction> parent, Ref<Object> payload) {
  const Ref<PairEffectAction> test = New<PairEffectAction>();
  test->die = this;
  test->actor = actor;
  test->cell = target;
  test->itemKind = itemKind;
  test->count = count;
  test->onSuccess = onSuccess;
  test->onFailure = onFailure;
  test->payload = payload;
  QueueUnder(parent, test);
}

// Shared last step of the multi-target methods. It expects an action whose selection is already
// set and overwrites the other fields.
void Die::QueueCollect(Ref<MultiTargetAction> action, Ref<Cell> from, MultiTargetHandler handler,
                       Ref<GameAction> parent, const CollectOptions& options) {
  action->die = this;
  action->actor = actor;
  action->cell = from;
  action->callback = handler;
  action->alwaysReport = options.alwaysReport;
  action->targets = options.targets;
  // Derived from the list, so an empty targets list counts as none given.
  action->hasTargets = !options.targets.IsEmpty();
  action->destination = options.destination;
  action->payload = options.payload;
  QueueUnder(parent, action);
}

void Die::QueueMultiTarget(Ref<Cell> from, MultiTargetHandler handler, Ref<GameAction> parent,
                           const CollectOptions& options) {
  QueueCollect(NewCollect(ItemSelection::All), from, handler, parent, options);
}

// Takes no parent or options: null is passed as the parent and QueueCollect's default options
// apply.
void Die::QueueMultiTargetKind1(Ref<Cell> from, MultiTargetHandler handler) {
  QueueCollect(NewCollect(ItemSelection::OneOfEachKind), from, handler, nullptr);
}

// The count travels with StatusKind::None, so this selection is limited by number and not by kind;
// QueueMultiTargetKind4 sets both.
void Die::QueueMultiTargetKind3(Ref<Cell> from, int count, MultiTargetHandler handler, Ref<GameAction> parent,
                                const CollectOptions& options) {
  QueueCollect(NewCollect(ItemSelection::LastCount, StatusKind::None, count), from, handler, parent, options);
}

void Die::QueueMultiTargetKind4(Ref<Cell> from, StatusKind itemKind, int count, MultiTargetHandler handler,
                                Ref<GameAction> parent, const CollectOptions& options) {
  QueueCollect(NewCollect(ItemSelection::CountOfKind, itemKind, count), from, handler, parent, options);
}

void Die::QueueMultiTargetKind5(Ref<Cell> from, StatusKind itemKind, MultiTargetHandler handler, Ref<GameAction> parent,
                                const CollectOptions& options) {
  QueueCollect(NewCollect(ItemSelection::AllOfKind, itemKind), from, handler, parent, options);
}

void Die::QueueMultiTargetKind6(Ref<Cell> from, int count, MultiTargetHandler handler, Ref<GameAction> parent) {
  QueueCollect(NewCollect(ItemSelection::UpToCount, StatusKind::None, count), from, handler, parent);
}

void Die::QueueMultiTargetKind7(Ref<Cell> from, StatusKind itemKind, MultiTargetHandler handler, Ref<GameAction> parent,
                                const CollectOptions& options) {
  QueueCollect(NewCollect(ItemSelection::AllButKind, itemKind), from, handler, parent, options);
}

void Die::QueueLineupReset(Ref<GameAction> parent, float delay) {
  const Ref<DieAmountAction> reset = New<DieAmountAction>();
  reset->die = this;
  reset->amount = delay;
  QueueUnder(parent, reset);
}

void Die::QueueTurnAction(Ref<GameAction> parent, float delay) {
  const Ref<TurnAction> turn = New<TurnAction>();
  turn->owner = this;
  turn->delay = delay;
  QueueUnder(parent, turn);
}

}  // namespace pebblor
