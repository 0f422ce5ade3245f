#pragma once

#include <string>

#include "engine/scene/component.h"
#include "runlogic/actions/action_reactor.h"
#include "runlogic/actions/handler_actions.h"

namespace pebblor {

class Board;
class ChallengeDefinition;
class EncounterRecord;
class RelicDefinition;
class RollRecord;
class SaveRecord;

/// An item that acts for the whole run. While it is held it is a reactor, and does its work in effect actions of its
/// own. The `RelicInventory` calls each hook on every held relic in turn; by default a notice does nothing, a question
/// answers false, and an adjustment changes nothing.
class Relic : public Component, public IActionReactor {
 public:
  /// The factory's last step.
  void Init(Ref<RelicDefinition> row);
  /// Deactivates and destroys the relic.
  void Remove();
  /// When the relic joins the inventory: registers it with the queue.
  virtual void Activate();
  /// When it leaves: applies the row's saved texts, if it has any, and unregisters it.
  virtual void Deactivate();

  int Priority() override { return kEarlyPriority; }
  /// True for the relic's own effects, whose handlers `React` runs.
  bool Accepts(Ref<GameAction> action) override;
  FloatCoroutine React(Ref<GameAction> action) override;

  /// At both ends of an encounter: first when it starts, and last when it finishes.
  virtual void ResetEncounterState() {}
  virtual void OnEncounterStarted(Ref<EncounterRecord> record) {}
  /// When the board is first shown, after the encounter's own effects ran.
  virtual void OnDefinitionEffectsApplied(Ref<EncounterRecord> record) {}
  /// At every finish; `OnEncounterCompleted` follows on a win only.
  virtual void OnEncounterFinished(bool hasResult) {}
  virtual void OnEncounterCompleted(int turn) {}
  /// These two come just before the `TurnAction` is queued, while the encounter's turn is still the old one.
  virtual void BeforeTurnStart() {}
  virtual void OnTurnStart(int nextTurn) {}
  /// After the new turn has started.
  virtual void OnTurnClosing() {}
  virtual void OnRoundChanged(int round) {}
  /// A consumable strikes the die; `strike` is its `BoardSpriteAction`.
  virtual void OnDieHit(Ref<Die> die, Ref<Object> strike) {}
  /// A challenge was completed, which `wins` the encounter or not.
  virtual void OnChallengeResolved(Ref<ChallengeDefinition> challenge, bool wins) {}
  /// A relic was added or removed.
  virtual void OnInventoryChanged() {}

  /// `DiceLineup::ChooseTarget`: whether the throw counts as the turn's first, or as its last.
  virtual bool TreatAsFirstRoll(int rolledCount) { return false; }
  virtual bool TreatAsLastRoll(int readyCount) { return false; }
  /// The same two questions, as a die asks them for its ready pose.
  virtual bool ExtendsRolledTest(int rolledCount) { return false; }
  virtual bool ExtendsReadyTest(int readyCount) { return false; }
  /// `DieActor::Roll`: the face numbers that may come up, as the previous relic left them.
  virtual List<int> FilterAllowedFaces(Ref<RollRecord> record, List<int> faces) { return faces; }
  /// The cost of a turn over the limit, as it is shown and as it is charged.
  virtual int AdjustTurnCostPreview(int cost) { return cost; }
  virtual int AdjustTurnCost(int cost) { return cost; }
  /// A spare question for a kind to answer; nothing asks it yet. True by default.
  virtual bool SpareQuery() { return true; }

  /// The relic bar shows it unless it is empty.
  virtual std::string StatusText() { return {}; }
  /// A record under the row's key, to which a kind adds its counters.
  virtual Ref<SaveRecord> ToSaveRecord();
  /// When a run is restored, right after the relic was added.
  virtual void ReadSave(Ref<SaveRecord> record) {}

  /// Queues a call of `handler`, with pauses in seconds around it.
  Ref<RelicEffectAction> QueueEffect(RelicEffectHandler handler, Ref<GameAction> parent, Ref<Object> payload = nullptr,
                                     float delayBefore = 0.0f, float delayAfter = 0.0f);
  /// Tells the relic bar that the counter has changed.
  void RaiseTriggered();

  Ref<RelicDefinition> definition;
  /// The encounter's board at the time the relic was made.
  Ref<Board> board;
};

}  // namespace pebblor
