#pragma once

#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/items/gear/gear_keys.h"
#include "runlogic/content/items/item_helpers.h"
#include "runlogic/rules/gear.h"
#include "runlogic/rules/rule_utils.h"

namespace pebblor {

/// The base of the catalogue's gear. A kind overrides a typed test of `Gear`, which also picks its phase, and the
/// reaction for that class of action.
///
/// In the pre phase the reaction changes the action on the spot. In the main and post phases it is put off into a
/// gear effect under the action, the `step`, and runs only if the test still holds by then.
class StandardGear : public Gear {
 public:
  using enum StatusKind;

  bool AcceptsPre(Ref<GameAction> action) override;
  FloatCoroutine PreReact(Ref<GameAction> action) override;
  bool Accepts(Ref<GameAction> action) override;
  FloatCoroutine React(Ref<GameAction> action) override;
  bool AcceptsPost(Ref<GameAction> action) override;
  FloatCoroutine PostReact(Ref<GameAction> action) override;

 protected:
  /// The pre phase's reactions.
  virtual void BeforeEffect(Ref<EffectAction> effect) {}
  virtual void BeforeRollGroup(Ref<RollGroupAction> group) {}
  virtual void BeforeRoll(Ref<RollAction> roll) {}
  virtual void BeforeSeal(Ref<DieRowAction> seal) {}

  /// The reactions that were put off.
  virtual void OnEffect(Ref<EffectAction> effect, Ref<GameAction> step) {}
  virtual void OnRollGroup(Ref<RollGroupAction> group, Ref<GameAction> step) {}
  virtual void OnRoll(Ref<RollAction> roll, Ref<GameAction> step) {}
  virtual void OnOther(Ref<GameAction> action, Ref<GameAction> step) {}

  /// Whether the main phase puts a reaction to the action off. The die offers its gear all that it accepts itself.
  virtual bool DefersInMainPhase(Ref<GameAction> action) { return action.Is<RollAction>(); }
  /// Queues the step for `cause`; by default as its last child, without a pause.
  virtual void Defer(Ref<GameAction> cause) { QueueStep(cause, {.payload = cause}); }
  /// The second test. By default the first again.
  virtual bool StillHolds(Ref<GameAction> cause) { return Accepts(cause) || AcceptsPost(cause); }

  /// Runs the pre phase's reaction to the action, without a test.
  void Intercept(Ref<GameAction> action);
  /// Queues the reaction to the action that is the options' payload.
  void QueueStep(Ref<GameAction> parent, const GearEffectOptions& options);

  bool IsPlaced() const { return owner->cell.Exists(); }
  bool IsNeighbour(Ref<Cell> cell) const { return IsPlaced() && owner->cell->groupCells.Contains(cell); }
  bool IsFacing(Ref<Cell> cell) const { return IsPlaced() && cell == owner->cell->facingCell; }
  /// Whether the cell that the owner is placed on also counts it as its occupant.
  bool HoldsItsCell() const { return IsPlaced() && owner->cell->occupant == owner->actor; }

  bool IsOwn(Ref<RollGroupAction> group) const { return group->die == owner; }
  bool IsOwn(Ref<RollAction> roll) const { return roll->sourceDie == owner; }
  bool IsOwn(Ref<EffectAction> effect) const { return effect->sourceDie == owner; }
  bool IsOwnThrow(Ref<RollAction> roll) const { return IsOwn(roll) && roll->isThrow; }
  bool IsPlacedThrow(Ref<RollAction> roll) const { return IsOwnThrow(roll) && IsPlaced(); }
  /// An item of the owner's that is meant for the owner's cell; and one that has come to lie there.
  bool AimsAtOwnCell(Ref<EffectAction> effect) const { return IsOwn(effect) && effect->targetCell == owner->cell; }
  bool LandedOnOwnCell(Ref<EffectAction> effect) const;
  /// A seal that has taken on some die, or on the owner. Known only in the post phase.
  static bool IsCompletedSeal(Ref<GameAction> action);
  bool SealedOwner(Ref<GameAction> action) const;

  /// Has the owner throw one item. Without a cell it goes to a random one, and `None` draws a common kind.
  void Drop(Ref<Cell> cell, StatusKind kind, Ref<GameAction> parent, const EffectOptions& options = {});
  /// Speaks, and drops these items with the sound that goes with it.
  void Deliver(Ref<Cell> cell, const List<StatusKind>& kinds, Ref<GameAction> parent, std::string_view line = {});
  /// Speaks, with the sound of an action that was changed.
  void AnnounceWard(std::string_view line = {});

  static void PlayEffectSound();
  static void PlayWardSound();
  static void PlayActionSound();
  static void PlayReleaseSound();

  /// Gear keeps its one counter in its die's record. A record without it leaves the counter as it is.
  static void WriteCount(Ref<SaveRecord> record, int count);
  static void ReadCount(Ref<SaveRecord> record, int& count);
  /// `text` as it is shown after the description; nothing while no die carries the gear.
  std::string Status(std::string_view text) const;

 private:
  void RunStep(Ref<GearEffectAction> step);
};

/// Gear that answers its die's throw as a whole, in the main phase. The die is not on its cell yet when the test is
/// first asked, so the step is queued for every throw, and only the second test decides.
class RollGroupGear : public StandardGear {
 protected:
  bool DefersInMainPhase(Ref<GameAction> action) override { return action.Is<RollGroupAction>(); }
};

/// Gear that counts towards a limit, shows how far it is, and keeps the count in the save.
class CountingGear : public StandardGear {
 public:
  std::string StatusText() override { return Status(CounterText(count, limit)); }
  void WriteSave(Ref<SaveRecord> record) override { WriteCount(record, count); }
  void ReadSave(Ref<SaveRecord> record) override { ReadCount(record, count); }

 protected:
  explicit CountingGear(int limit) : limit(limit) {}

  void CountAloud();
  void BreakIfWornOut();
  /// Counts without a word, and breaks at the limit.
  void Wear();

  int limit;
  int count = 0;
};

/// Gear that comes as a pair of two rows, and works with the party die that carries the other.
class TwinGear : public StandardGear {
 public:
  void OnAttached(bool silent) override;

 protected:
  TwinGear(std::string_view firstKey, std::string_view secondKey) : firstKey(firstKey), secondKey(secondKey) {}

  /// None while that die is not on the board.
  Ref<Die> FindPlacedTwin() const;

 private:
  std::string_view firstKey;
  std::string_view secondKey;
  bool isFirst = false;
};

}  // namespace pebblor
