#pragma once

#include <optional>

#include "engine/ui/pointer_events.h"
#include "runlogic/actions/action_reactor.h"
#include "runlogic/actions/die_actions.h"
#include "runlogic/actions/handler_actions.h"
#include "runlogic/actions/projectile_actions.h"
#include "runlogic/actions/roll_actions.h"
#include "runlogic/board/actor/actor_state_flags.h"
#include "runlogic/board/actor/character_model.h"
#include "runlogic/board/side.h"
#include "runlogic/ui/framework/selection_group.h"

namespace pebblor {

class ActorAnimationConfig;
class Animator;
class DiceLineup;
class DieBadgePanel;
class FaceChoicePanel;
class FeedbackPlayer;
class FeedbackLoop;
class ObjectGroup;
class ParticleSystem;
class HudNavigator;
class RollRecord;
class SpriteRenderer;

/// How a body reports to its lineup that it was picked up or put down, or that the pointer came or left.
using ActorCallback = Callback<void(Ref<DieActor>, Ref<Die>, bool on)>;

/// The little acts that a body can play.
enum class ActorMotion {
  None = 0,
  Strike = 4,  ///< Lunges toward a side.
  Bump = 6,    ///< Runs into a side.
  Hit = 7,     ///< Knocks against a side; calls back on contact and nudges the second body.
  Shake = 8,
  SpinHop = 9,
  Hop = 10,
  LeapOut = 11,  ///< Jumps off toward a side.
  LeapIn = 12,   ///< Jumps onto the target cell.
  Recoil = 13,
  Vanish = 14,  ///< Rises, rattles and shrinks away; calls back after a second.
  Lean = 15,
  Rise = 16,  ///< Rises, rattles and comes down; calls back after two seconds.
};

/// The settings of a motion that only some need.
struct MotionOptions {
  Side side = Side::None;
  Callback<void()> callback;
  Ref<DieActor> secondActor;     ///< Nudged by `Hit`.
  Ref<Cell> targetCell;          ///< Where `LeapIn` lands.
  std::optional<Vec3> position;  ///< What the motion starts from; the body's own position unless given.
  Ref<DieActor> animatedActor;   ///< For a queued motion: another body that plays it.
};

/// The less common settings of a queued move.
struct MoveOptions {
  ProjectileCallback onArrived;
  ProjectileSecondCallback onBlocked;
  Ref<ProjectilePath> path;                              ///< Straight unless given.
  Callback<void(Ref<ProjectileAction>)> blockedRoutine;  ///< Replaces the bump.
  Side side = Side::None;                                ///< The way to bump; worked out from the target unless given.
  Ref<GameAction> extra;
};

/// The body of a die. It waits in the lineup, is thrown, draws its face and stands on a cell. It is also the reactor
/// that the queue knows: it answers for itself, for its die and for the die's gear.
class DieActor : public CharacterModel,
                 public IActionReactor,
                 public ISelectableItem,
                 public IPointerDownHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
 public:
  /// The main-phase test leaves these on an action that the body accepts; that it or its die does; or that any of the
  /// body, the die and the gear does.
  static constexpr const char* kActorReactionTag = "ActorReaction";
  static constexpr const char* kDieReactionTag = "DieReaction";
  static constexpr const char* kGearReactionTag = "GearReaction";
  /// The name of the one die that never comes up through the ground.
  static constexpr const char* kNoEntranceDie = "DieKind002";

  /// Runs once; a second call does nothing.
  void Setup() override;
  void Destroy();
  void SetLineupCallbacks(ActorCallback tapped, ActorCallback stateChanged);
  bool IsActiveKind() const;
  bool HasCategoryFlag() const;
  Ref<Animator> GetAnimator() const;
  Ref<ActorAnimationConfig> GetAnimationConfig();

  // The roll.

  /// Draws among the allowed faces and lands, or lets the player choose first. Takes only a `RollRecord`.
  void Roll(Ref<ThrowGesture> gesture) override;
  void Land(Ref<RollRecord> record);
  void ShowRolledFace(int value, Ref<ThrowGesture> gesture) override;
  void OnRollValueShown() override;
  void OnRollAnimationEnded() override;
  /// Settles the body and tells the die.
  virtual void FinishRollShow();
  /// Turns the body, with its face up, to look along a side. `Right` leaves it as it is.
  void TurnToSide(Side side);
  /// Counts landings in a row on a face that the die has only once.
  void TrackStreak(Ref<DieFace> row);

  // Cells and the lineup.

  /// Throws the die at an empty cell, or puts it down when it may not be thrown.
  void TryMoveToCell(Ref<Cell> target);
  /// The same at one of these cells. `animate` brings the die up through the ground.
  void RequestThrow(const List<Ref<Cell>>& candidates, Ref<GameAction> parent, bool animate = false);
  /// Changes the books only. False when the die refuses.
  bool MoveToCell(Ref<Cell> target);
  void ClearCell() { cell = nullptr; }
  /// Frees its cell, unless another body has taken it meanwhile.
  void VacateCell();
  /// The die forgets its cell when it must or may leave it; the cell's occupant is left alone.
  void ReturnToLineup(bool inHand, bool forceLeave);
  FloatCoroutine LeaveCellRoutine(Ref<GameAction> action);
  /// These two pass the lineup's notice on to the die.
  void OnTurnEnding();
  void OnTurnClosing();
  /// Shows a body that was hidden for the turn, and lets it roll again.
  void OnTurnStarted();
  /// For the end of an encounter: also unblocks it, and shows it if it was kept hidden.
  void ResetStateFlags();
  /// Opens every gate but `inHand`, and shows the body.
  void RestoreStateFlags();

  // What the player sees and does.

  void ShowFaces(const CharacterFaceDisplayData& data) override;
  void ShowSealedMarkers(const List<int>& faceNumbers);
  void ShowBlockedMarkers();
  void ShowForcedMarkers();
  bool HasBlockedFaces() const;
  bool HasForcedFaces() const;
  void PlaySealEffect();
  void PlayUnsealEffect();
  void SetLevelTint(bool upgraded);
  /// Picks the body up or puts it down.
  void SetLifted(bool value) override;
  /// The gamepad's focus acts as the pointer over the body.
  void SetSelected(bool focused) override { SetToggleObject(focused); }
  void OnTapped(PointerEvent& event);
  void OnTappedWith(bool pressed);
  /// Whether the HUD shows the run's map, where the lineup stands below the stops.
  bool OnTheMap();
  void Submit(bool pressed) override { OnTappedWith(pressed); }
  virtual void PlayTapFeedback();
  virtual void SetVisible(bool visible);
  void SetSelectable(bool selectable);
  /// Dims the faces of a die that may not be thrown.
  void RefreshDim();
  /// Shows the hover ring, and tells the lineup.
  void SetToggleObject(bool on);
  void SetAlertMarker(bool on);
  void SetBadgeState(bool shown);
  void HideRollPanel();
  /// Closes the face-choice panel, if it is open, without a choice.
  void StopThrowPresenter();
  /// Switches the ready pose.
  void SetAnimatorFlag(bool ready);
  /// Plays the exit clip, and calls back at its end.
  void PlayExitTrigger(Callback<void()> callback);
  void StartCollectFeedback(int mode = 1);
  void StopCollectFeedback(int mode = 1);

  // Reactions.

  /// `priority` on a cell; early for a die that is off the board or special.
  int Priority() override;
  void ResetPriority() { priority = basePriority; }
  bool AcceptsPre(Ref<GameAction> action) override;
  FloatCoroutine PreReact(Ref<GameAction> action) override;
  bool Accepts(Ref<GameAction> action) override;
  FloatCoroutine React(Ref<GameAction> action) override;
  bool AcceptsPost(Ref<GameAction> action) override;
  FloatCoroutine PostReact(Ref<GameAction> action) override;
  /// Passed on to the die.
  void StatusTriggered(Ref<GameAction> action, const std::string& kindName) override;

  virtual FloatCoroutine HandleCallback(Ref<CallbackAction> action);
  virtual FloatCoroutine HandlePlacement(Ref<RollGroupAction> group);
  virtual FloatCoroutine HandleProjectile(Ref<ProjectileAction> move);
  virtual FloatCoroutine HandleRoll(Ref<RollAction> roll);
  virtual FloatCoroutine HandleDieTarget(Ref<DieTargetAction> action);
  virtual FloatCoroutine HandleAbilityEffect(Ref<AbilityEffectAction> effect);
  FloatCoroutine HandleGroupSignal(Ref<GroupSignalAction> group);
  FloatCoroutine ChooseTargetRoutine(Ref<RollGroupAction> group);
  /// Sinks into the ground and marks the body as removed; the die is destroyed when the queue drains.
  FloatCoroutine ExitRoutine(Ref<GameAction> action);
  /// Sinks into the ground for a die-to-die action that asks for it, without being removed.
  FloatCoroutine HitRoutine(Ref<GameAction> action);

  // Queueing. Call each on the body that is to act. The action becomes the last child of `parent`, or goes to the end
  // of the queue without one.

  Ref<AbilityEffectAction> QueueAbilityEffect(Ref<Ability> ability, AbilityEffectHandler handler,
                                              Ref<GameAction> parent, float delay = 0, Ref<Object> payload = nullptr);
  /// Takes the die off the board by `routine`, or else by `ExitRoutine`.
  Ref<CallbackAction> QueueCallback(Ref<GameAction> parent, ActionRoutineCallback routine = {});
  /// Moves the die to another cell; it bumps instead when that is missing, taken or in another zone.
  Ref<ProjectileAction> QueueProjectile(Ref<Cell> target, float value, Ref<GameAction> parent,
                                        const MoveOptions& options = {});
  /// The same move, not queued and without a default path or side: for a `GroupSignalAction`.
  Ref<ProjectileAction> CreateProjectile(Ref<Cell> target, float value, const MoveOptions& options = {});
  /// The caller may still set the signal's callbacks and delays, unless the queue was idle.
  Ref<DieSignalAction> QueueAnimatedSignal(ActorMotion motion, Ref<GameAction> parent,
                                           const MotionOptions& options = {});
  /// Does nothing without a side.
  void QueueBump(Side side, Ref<GameAction> parent, Ref<DieActor> secondActor = nullptr);
  /// Finishes the body's running tweens, and gives the motion as a paused sequence; none for an unknown motion.
  Ref<Sequence> BuildActionTween(ActorMotion motion, const MotionOptions& options = {});
  /// A paused flight along the path; none for an unknown path type.
  Ref<Sequence> BuildProjectileTween(Ref<ProjectilePath> path);

  Ref<FaceChoicePanel> rollPanel;
  Ref<DieBadgePanel> badge;
  Ref<FeedbackPlayer> tapFeedback;
  Ref<GameObject> alertMarker;
  Ref<ParticleSystem> unsealParticles;
  Ref<ParticleSystem> sealParticles;
  Ref<SpriteRenderer> levelTint;
  Ref<Transform> speechAnchor;
  Ref<ObjectGroup> sealedMarkers;
  Ref<ObjectGroup> blockedMarkers;
  Ref<ObjectGroup> forcedMarkers;
  Ref<FeedbackLoop> collectFeedback;
  Ref<GameObject> toggleObject;
  /// Called when the body learns which die it belongs to, so that the prefab can give it that kind's look.
  Callback<void(Ref<Die>)> onDieBound;

  Ref<DiceLineup> lineup;
  Ref<Die> die;
  Ref<Cell> cell;
  Ref<Transform> payload;  ///< Its slot in the lineup.
  Ref<RollRecord> currentRoll;
  int priority = 0;
  int basePriority = 0;  ///< The round in which it was placed, so dice react in the order they were thrown.
  int streakCount = 0;
  Ref<DieFace> streakFace;
  ActorStateFlags stateFlags;

 private:
  void OnPointerDown(PointerEvent& event) override { OnTapped(event); }
  /// Whether a die is in hand and aimed while this body, on the board, may be under the pointer.
  bool IsAimedPast() const;
  void OnPointerEnter(PointerEvent& event) override { SetToggleObject(true); }
  void OnPointerExit(PointerEvent& event) override { SetToggleObject(false); }

  void BindFlagCallbacks();
  void SubscribeQueue();
  void UnsubscribeQueue();
  void OnQueueDrained();
  void DrawFace(Ref<RollRecord> record);
  void ApplyAndLand(Ref<RollRecord> record);
  bool IsChoosingFace() const;
  void Throw(Ref<Cell> target, const List<Ref<Cell>>& candidates, Ref<GameAction> parent, bool animate);

  bool IsAddressedBy(Ref<GameAction> action);
  bool UnlessRemoved(bool accepted, Ref<GameAction> action);
  FloatCoroutine HandlerFor(Ref<GameAction> action);
  FloatCoroutine SinkRoutine();
  FloatCoroutine WaitUntilSettled();
  static Ref<ProjectilePath> StraightPathTo(Ref<ProjectileAction> move);
  Ref<Sequence> StartFlight(Ref<ProjectileAction> move);
  void FinishFlight(Ref<ProjectileAction> move, Ref<GameAction> under, Ref<Cell> start);

  ActorCallback onTapped;
  ActorCallback onStateChanged;
  Ref<ActorAnimationConfig> animationConfig;
  Ref<HudNavigator> hud;
  bool isSetUp = false;
  bool hasSunk = false;
};

}  // namespace pebblor
