#pragma once

#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/scene/component.h"
#include "runlogic/framework/coroutines/coroutine_handle.h"

namespace pebblor {

class Cell;
class ChallengeDefinition;
class Die;
class DieRowAction;
class EffectAction;
class EncounterDefinition;
class EncounterRecord;
class GameAction;
class GearDefinition;
class GearEffectAction;
class KeywordDefinition;
class ProjectileAction;
class RollAction;
class RollGroupAction;
class SaveRecord;
class SpeechLine;

/// The one piece of equipment that a die can carry. Gear is not registered with the action queue: its die and the
/// die's body ask it about the actions they see, and pass on what they are told.
///
/// Unless a hook says otherwise, its caller is the die's hook of the same name, and by default it does nothing.
class Gear : public Component {
 public:
  static constexpr int kGearPriority = 999;

  /// The body, in the three phases. The tests are false by default, and the coroutines empty. Mind that `React` is run
  /// for every action that the die accepts, even one that `Accepts` refused.
  virtual bool AcceptsPre(Ref<GameAction> action) { return false; }
  virtual FloatCoroutine PreReact(Ref<GameAction> action);
  virtual bool Accepts(Ref<GameAction> action) { return false; }
  virtual FloatCoroutine React(Ref<GameAction> action);
  virtual bool AcceptsPost(Ref<GameAction> action) { return false; }
  virtual FloatCoroutine PostReact(Ref<GameAction> action);

  /// Tests by kind of action, which only a kind's own phase tests ask. All are false by default.
  virtual bool AcceptsPreEffect(Ref<EffectAction> effect) { return false; }
  virtual bool AcceptsPreRollGroup(Ref<RollGroupAction> group) { return false; }
  virtual bool AcceptsPreRoll(Ref<RollAction> roll) { return false; }
  virtual bool AcceptsRollGroup(Ref<RollGroupAction> group) { return false; }
  virtual bool AcceptsRoll(Ref<RollAction> roll) { return false; }
  virtual bool AcceptsProjectile(Ref<ProjectileAction> move) { return false; }
  virtual bool AcceptsDieRow(Ref<DieRowAction> seal) { return false; }
  /// The same for the post phase.
  virtual bool MatchesEffect(Ref<EffectAction> effect) { return false; }
  virtual bool MatchesRollGroup(Ref<RollGroupAction> group) { return false; }
  virtual bool MatchesRoll(Ref<RollAction> roll) { return false; }
  virtual bool MatchesOther(Ref<GameAction> action) { return false; }

  /// The die's main-phase test. By default true for an effect of this gear whose cause has not been cancelled.
  virtual bool AcceptsOwnEffect(Ref<GearEffectAction> effect);

  /// Puts the gear on the die, breaking what that carried. A silent attach is neither counted nor logged.
  virtual void AttachTo(Ref<Die> die, bool silent);
  /// Ends gear that is used up or replaced.
  virtual void Break();
  /// Destroys the gear without ceremony. It may run more than once.
  virtual void Remove();
  /// `AttachTo`, `Break` and `Remove` call these, in that order of names.
  virtual void OnAttached(bool silent) {}
  virtual void OnBreaking() {}
  virtual void OnRemoving() {}
  /// `Die::DespawnActor`.
  virtual void RemoveVisuals() {}
  /// Shows that the gear has acted, or gone: by default the body of its die, if it has one, gives its little jolt.
  virtual void TriggerFeedback();
  /// `Board::SpawnDieCopy`, for the gear of the copy.
  virtual void OnOwnerIsCopy() {}
  /// `Die::KnockOut`.
  virtual void OnKnockedOut() {}

  /// `Die::CanTargetCell`.
  virtual bool AllowsTarget(Ref<Cell> cell) { return true; }
  /// `Die::GetAimCellsAlt`: the cells to mark while the held die hovers over `cell`.
  virtual List<Ref<Cell>> GetHoverCells(Ref<Cell> cell) { return {}; }
  /// The die, before it unseals a face.
  virtual bool PermitsUnseal() { return true; }
  /// `Die::CanLeaveCellNow`: whether `action` may send the die back to the lineup.
  virtual bool PermitsAction(Ref<GameAction> action) { return true; }
  /// `Die::IsAvailable`: whether the die can be sealed.
  virtual bool PermitsUse() { return true; }
  /// False keeps the die on its cell when the turn ends.
  virtual bool LeavesCellOnReturn() { return true; }
  /// `Die::AdjustOfferValue`.
  virtual int AdjustValue(int value) { return value; }
  /// Whether the die counts towards the cost of a turn over the limit, which is being shown or, if `charging`, paid.
  virtual bool SharesTurnLimitValue(bool charging) { return true; }
  virtual void OnTurnLimitCharged(int share) {}

  /// The end of `Die::ClearFaceOverrides`.
  virtual void OnFaceOverridesCleared() {}
  /// `Die::OnSelectedChanged`; false also at every landing.
  virtual void OnSelectionChanged(bool selected) {}
  /// `Die::AskGear`.
  virtual void OnAsked(Ref<GameAction> action) {}
  virtual void OnEncounterEntered(Ref<EncounterRecord> record) {}
  /// `result` is empty when the encounter was closed without a win.
  virtual void OnEncounterFinished(Ref<EncounterDefinition> encounter, Ref<Object> result, int turn) {}
  /// The first step of a change of turn, with the turn to come.
  virtual void OnNextTurn(int turn) {}
  /// After the new turn has started.
  virtual void OnTurnClosing() {}
  virtual void OnRoundChanged(int round) {}
  virtual void OnPartyChanged() {}
  /// `Die::OnOtherDieAdded`.
  virtual void OnPartyDieAdded(Ref<Die> die) {}
  virtual void OnOutOfCoins() {}
  virtual void OnChallengePlayed(Ref<ChallengeDefinition> challenge) {}
  virtual void OnChallengeChosen(Ref<ChallengeDefinition> challenge) {}

  /// `Die::ReadyPoseTest` asks these six, each beside the die's own answer: an own trait alone; trait A with any trait
  /// (the die's answer is whether it would throw first); trait B with trait C as filtered (whether it would throw
  /// last). Traits A and B are by default the row's flags.
  virtual bool HasOwnTrait() { return false; }
  virtual bool HasTraitA();
  virtual bool HasTraitB();
  virtual bool HasAnyTrait() { return HasOwnTrait() || HasTraitA() || HasTraitB(); }
  virtual bool HasTraitC() { return false; }
  virtual bool FilterTrait(bool value) { return value; }

  /// Late, as the reactors that carry an action out. Nothing asks it, since gear is no reactor.
  virtual int Priority() { return kGearPriority; }
  /// The gear panels, which show it after the description, and the keywords in the tooltip.
  virtual std::string StatusText() { return {}; }
  virtual List<Ref<KeywordDefinition>> GetKeywords() { return {}; }
  /// The die, with its own record, after it has written the gear's name or attached the gear again.
  virtual void WriteSave(Ref<SaveRecord> record) {}
  virtual void ReadSave(Ref<SaveRecord> record) {}

  /// Has the owner say the gear's line, or the variant of it with that suffix. False when there is no such line.
  bool Say(std::string_view suffix = {});
  /// The line followed by a number, and by "a/b".
  void SayWithValue(int value, std::string_view suffix = {});
  void SayWithValues(int a, int b, std::string_view suffix = {});
  Ref<SpeechLine> FindSpeechLine(std::string_view suffix) const;

  /// Set by the inventory right after the factory.
  Ref<GearDefinition> definition;
  Ref<Die> owner;
};

}  // namespace pebblor
