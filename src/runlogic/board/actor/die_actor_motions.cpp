/*
 * Builds the tween sequences for a die body's motions and projectile flights, and fills the
 * actions that carry them to the queue. A motion goes through MotionBuilder and a flight through
 * BuildFlight; both come back paused, or null for a kind without a tween, so whoever receives the
 * sequence has to start it. The queueing methods fill in an action completely before handing it
 * over under its parent. Tweens are built at that moment, not when the action runs, so the
 * positions they use are those of the time of queueing.
 */
#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "runlogic/actions/action_queue.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/config/actor_animation_config.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"

namespace pebblor {
namespace {

// Recoil passes this negated and Lean as it stands, so the two are the same knock in opposite
// directions.
constexpr float kLeanDistance = 0.05f;
constexpr Vec3 kLevitation{0, 0.2f, 0};

// The clip and the pitch are both drawn anew for each call, so repeated motions don't sound
// identical.
void PlayMotionSound(std::string_view name, float volume, float lowestPitch, float highestPitch) {
  const Ref<AudioClip> clip = AssetLibrary::Instance()->GetRandomSound(name);
  const float pitch = Random::Range(lowestPitch, highestPitch);
  AudioManager::Instance()->PlaySound(AudioChannel::Effects, clip, volume, pitch, SoundPriority::Low);
}

void PlayLandingSound() { PlayMotionSound(sounds::kLanding, 0.9f, 0.9f, 1.1f); }

/// The Euler angles that tip a body over along a direction.
Vec3 TiltAlong(Vec3 direction, float degrees) { return Vec3(-direction.z, direction.y, direction.x) * degrees; }

/// A duration of 0 or less is replaced by the configured one.
float DurationOr(float& duration, float configured) {
  // The parameter is a reference, so the configured value is also written back to the path. With a
  // duration of 0 and a configured 0.4, the call returns 0.4 and the path holds 0.4 from then on.
  if (duration <= 0) duration = configured;
  return duration;
}

/// How far a tween goes, for how long, and with which ease.
struct Swing {
  float amount = 0;
  float duration = 0;
  // Refers into the config, so a Swing must not outlive it; the ones built here last only for the
  // call they are passed to.
  const Curve& ease;
};

/// Builds the sequence of one motion.
struct MotionBuilder {
  Ref<Sequence> Build(ActorMotion motion) const {
    switch (motion) {
      case ActorMotion::Strike:
        return Lunge({config.strikeReach, config.strikeMoveDuration, config.strikeMoveEase},
                     {config.strikeTiltAngle, config.strikeTiltDuration, config.strikeTiltEase});
      case ActorMotion::Bump:
        return Lunge({config.bumpDistance, config.hitMoveDuration, config.bumpMoveEase},
                     {config.bumpTiltAngle, config.hitTiltDuration, config.bumpTiltEase});
      case ActorMotion::Hit: return Hit();
      case ActorMotion::Recoil: return Knock(-kLeanDistance);
      case ActorMotion::Lean: return Knock(kLeanDistance);
      case ActorMotion::Shake:
        return Tweens::NewSequence()->Append(Tweens::ShakePosition(
            transform,
            {.duration = config.shakeDuration, .strength = config.shakeStrength, .vibrato = config.shakeVibrato}));
      case ActorMotion::SpinHop: return SpinHop();
      case ActorMotion::Hop: return HopInPlace({config.hopHeight, config.hopDuration, config.hopEase});
      case ActorMotion::LeapOut:
        return Leap(position + direction * config.leapOutDistance,
                    {config.leapOutHeight, config.leapOutDuration, config.leapOutEase});
      case ActorMotion::LeapIn:
        // The target cell is dereferenced without a check, so a LeapIn must be requested with
        // options.targetCell set.
        return Leap(options.targetCell->standPoint->Position(),
                    {config.leapInHeight, config.leapInDuration, config.leapInEase});
      case ActorMotion::Vanish:
        // Levitate(0.3, 1) lasts 1 second, its longest part being the rattle. The callback at 1
        // therefore falls where the shrinking begins, not at the end of the motion.
        return Levitate(0.3f, 1)->Append(Tweens::Scale(transform, kZero, 0.15f))->InsertCallback(1, options.callback);
      case ActorMotion::Rise:
        // The callback at 2 seconds comes after the 1.5-second lift is over. The closing move
        // returns the body to where it stood at building time, because Position() is read here,
        // before anything has played.
        return Levitate(1.5f, 1.2f)
            ->InsertCallback(2, options.callback)
            ->Append(Tweens::Move(transform, transform->Position(), 0.3f));
      default: return nullptr;
    }
  }

  // Moves and tilts at the same time. A negative amount moves the body backwards, but the tilt has
  // its own amount and keeps its direction. For direction (1, 0, 0) and a tilt of 30 degrees, the
  // angles added are (0, 0, 30).
  Ref<Sequence> Lunge(Swing move, Swing tilt) const {
    return Tweens::NewSequence()
        ->Append(Tweens::Move(transform, position + direction * move.amount, move.duration)->SetEase(move.ease))
        ->Join(Tweens::Rotate(transform, TiltAlong(direction, tilt.amount), tilt.duration, RotateMode::LocalAxisAdd)
                   ->SetEase(tilt.ease));
  }

  // Hit, Recoil and Lean share the timing, tilt and eases of a hit and differ only in the
  // distance.
  Ref<Sequence> Knock(float distance) const {
    return Lunge({distance, config.hitMoveDuration, config.hitMoveEase},
                 {config.hitTiltAngle, config.hitTiltDuration, config.hitTiltEase});
  }

  Ref<Sequence> Hit() const {
    constexpr float kNudgeDistance = 0.02f;
    constexpr float kNudgeSeconds = 0.1f;
    // Contact comes a quarter of the way through the move: with a hitMoveDuration of 0.4 the
    // callback and the nudge both start at 0.1 seconds.
    const float contact = 0.25f * config.hitMoveDuration;
    const Ref<Sequence> sequence = Knock(config.hitDistance)->InsertCallback(contact, options.callback);
    if (options.secondActor) {
      const Ref<Transform> struck = options.secondActor->CachedTransform();
      // The struck body is pushed the same way as the blow. Its goal is worked out from where it
      // stands while the sequence is built, not at contact.
      const Vec3 nudged = struck->Position() + direction * kNudgeDistance;
      sequence->Insert(contact, Tweens::Move(struck, nudged, kNudgeSeconds)->SetEase(config.hitMoveEase));
    }
    return sequence;
  }

  Ref<Tween> Jump(Vec3 to, Swing jump) const {
    return Tweens::Jump(transform, to, jump.amount, 1, jump.duration)->SetEase(jump.ease);
  }

  // The jump ends where it starts, so only the height shows. The sound hangs on the jump's own
  // completion because SpinHop joins a spin to this sequence: with a hop of 0.4 seconds and a spin
  // of 0.6, the landing is still heard at 0.4.
  Ref<Sequence> HopInPlace(Swing jump) const {
    return Tweens::NewSequence()->Append(Jump(transform->Position(), jump)->OnComplete(&PlayLandingSound));
  }

  Ref<Sequence> SpinHop() const {
    // Plays while the sequence is being built, so the sound is heard even if the paused sequence
    // is started later or not at all.
    PlayMotionSound(sounds::kHop, 0.5f, 1, 1.2f);
    return HopInPlace({config.spinHopHeight, config.spinHopDuration, config.spinHopEase})
        ->Join(
            Tweens::Rotate(transform, kUp * config.spinHopAngle, config.spinHopSpinDuration, RotateMode::LocalAxisAdd)
                ->SetEase(config.spinHopSpinEase));
  }

  Ref<Sequence> Leap(Vec3 to, Swing jump) const {
    return Tweens::NewSequence()->Append(Jump(to, jump))->AppendCallback(&PlayLandingSound);
  }

  // The parts run side by side, so the whole lasts as long as the longest of the rise, the rattle
  // and the half-second spin of two full turns. Callers place their callbacks by that length.
  Ref<Sequence> Levitate(float riseSeconds, float rattleSeconds) const {
    return Tweens::NewSequence()
        ->Join(Tweens::Move(transform, transform->Position() + kLevitation, riseSeconds))
        ->Join(Tweens::ShakePosition(transform, {.duration = rattleSeconds, .strength = 0.015f, .vibrato = 100}))
        ->Join(Tweens::ShakeRotation(transform, {.duration = rattleSeconds, .strength = 30, .vibrato = 50}))
        ->Join(Tweens::Rotate(transform, Vec3(0, 720, 0), 0.5f));
  }

  // The config and the options are held by reference, so a builder must not be kept beyond the
  // call that made it.
  const ActorAnimationConfig& config;
  const MotionOptions& options;
  Ref<Transform> transform;
  // Lunges and LeapOut are measured from here, which may differ from where the body is now. Hops
  // and Levitate read the transform's own position instead.
  Vec3 position;
  Vec3 direction;
};

// Takes the path by mutable reference because DurationOr fills in its missing durations.
Ref<Sequence> BuildFlight(Ref<Transform> transform, ProjectilePath& path, const ActorAnimationConfig& config) {
  const Vec3 direction = Normalized(path.end - path.start);
  switch (path.type) {
    case ProjectilePathType::Straight: {
      const float seconds = DurationOr(path.firstDuration, config.projectileStraightDuration);
      return Tweens::NewSequence()->Append(
          Tweens::Move(transform, path.end, seconds)->SetEase(config.projectileStraightEase));
    }
    case ProjectilePathType::Dash: {
      const float seconds = DurationOr(path.firstDuration, config.projectileDashDuration);
      // The spin has its own duration, so it may end before or after the move; the sequence lasts
      // as long as the longer of the two.
      const float spinSeconds = DurationOr(path.secondDuration, config.projectileDashSpinDuration);
      return Tweens::NewSequence()
          ->Append(Tweens::Move(transform, path.end, seconds)->SetEase(config.projectileDashEase))
          ->Join(Tweens::Rotate(transform, TiltAlong(direction, config.projectileDashSpinAngle), spinSeconds)
                     ->SetEase(config.projectileDashSpinEase));
    }
    case ProjectilePathType::Arc: {
      const float seconds = DurationOr(path.firstDuration, config.projectileArcDuration);
      // Bends the arc sideways at its midpoint. From (0, 0, 0) to (4, 0, 0) with a bend of 0.5,
      // the middle point is (2, 0, 0) plus (0, 0, 0.5). A negative bend, or flying the other way,
      // curves to the opposite side.
      const Vec3 bend = (path.start + path.end) / 2.0f + Cross(direction, kUp) * config.projectileArcBend;
      return Tweens::NewSequence()->Append(
          Tweens::Path(transform, {path.start, bend, path.end}, seconds)->SetEase(config.projectileArcEase));
    }
    case ProjectilePathType::Hop: {
      const float seconds = DurationOr(path.firstDuration, config.projectileHopDuration);
      const Vec3 spin = TiltAlong(direction, config.projectileHopSpinAngle);
      return Tweens::NewSequence()
          ->Append(Tweens::Jump(transform, path.end, config.projectileHopHeight, 1, seconds)
                       ->SetEase(config.projectileHopEase))
          ->Join(Tweens::Rotate(transform, spin, config.projectileHopSpinDuration, RotateMode::LocalAxisAdd)
                     ->SetEase(config.projectileHopSpinEase));
    }
    default: return nullptr;
  }
}

}  // namespace

Ref<Sequence> DieActor::BuildActionTween(ActorMotion motion, const MotionOptions& options) {
  const Ref<Transform> transform = CachedTransform();
  // Ends the tweens still running on this body before its position is read below; otherwise the
  // new motion would start from a moving point and compete with the old one.
  Tweens::Kill(transform, true);
  // Without a position in the options, the motion is measured from where the body is now.
  const MotionBuilder builder{*GetAnimationConfig(), options, transform,
                              options.position.value_or(transform->Position()),
                              GameUtils::DirectionFromIndex(static_cast<int>(options.side))};
  const Ref<Sequence> sequence = builder.Build(motion);
  if (sequence) sequence->Pause();
  return sequence;
}

Ref<Sequence> DieActor::BuildProjectileTween(Ref<ProjectilePath> path) {
  // The path is shared with the caller, who sees the durations filled in during the build.
  const Ref<Sequence> sequence = BuildFlight(CachedTransform(), *path, *GetAnimationConfig());
  // The path's onComplete hangs on the sequence, so a path type that yields no sequence doesn't
  // trigger it from here.
  if (sequence) sequence->OnComplete(path->onComplete)->Pause();
  return sequence;
}

Ref<DieSignalAction> DieActor::QueueAnimatedSignal(ActorMotion motion, Ref<GameAction> parent,
                                                   const MotionOptions& options) {
  const Ref<DieSignalAction> signal = New<DieSignalAction>();
  signal->die = die;
  // Another actor's body may do the moving, while the signal still belongs to this die. Building
  // also ends that body's running tweens right away, before the signal's turn in the queue.
  signal->sequence = (options.animatedActor ? options.animatedActor : this)->BuildActionTween(motion, options);
  die->QueueSignal(signal, parent);
  return signal;
}

void DieActor::QueueBump(Side side, Ref<GameAction> parent, Ref<DieActor> secondActor) {
  // Side::None gives no direction to bump in, so nothing is queued.
  if (side != Side::None) QueueAnimatedSignal(ActorMotion::Bump, parent, {.side = side, .secondActor = secondActor});
}

// Only prepares and queues the effect; HandleAbilityEffect later waits for the delay and calls the
// handler.
Ref<AbilityEffectAction> DieActor::QueueAbilityEffect(Ref<Ability> ability, AbilityEffectHandler handler,
                                                      Ref<GameAction> parent, float delay, Ref<Object> payload) {
  const Ref<AbilityEffectAction> effect = New<AbilityEffectAction>();
  effect->sourceActor = this;
  effect->sourceDie = die;
  effect->ability = ability;
  effect->handler = handler;
  effect->delay = delay;
  effect->payload = payload;
  // An effect that comes from a roll takes over its throw flags, so the handler can tell which
  // throw it belongs to. Under any other parent they keep their initial values.
  if (const auto roll = parent.As<RollAction>()) {
    effect->isThrow = roll->isThrow;
    effect->isFirstThrow = roll->isFirstThrow;
    effect->isLastThrow = roll->isLastThrow;
  }
  QueueUnder(parent, effect);
  return effect;
}

Ref<CallbackAction> DieActor::QueueCallback(Ref<GameAction> parent, ActionRoutineCallback routine) {
  const Ref<CallbackAction> action = New<CallbackAction>();
  action->die = die;
  action->actor = this;
  // Without a routine of its own, the action runs ExitRoutine, so a call with a null routine takes
  // the body out.
  action->routine = routine ? routine : ActionRoutineCallback(this, &DieActor::ExitRoutine);
  QueueUnder(parent, action);
  ActionQueue::Instance()->RunNext();
  return action;
}

Ref<ProjectilePath> DieActor::StraightPathTo(Ref<ProjectileAction> move) {
  // A move without a target cell gets kZero as its end. The source cell has no such fallback and
  // must be set.
  const Vec3 end = move->targetCell ? move->targetCell->standPoint->Position() : kZero;
  return New<ProjectilePath>(ProjectilePathType::Straight, move->sourceCell->standPoint->Position(), end);
}

// Fills the action without queueing it, and the path may still be null afterwards. The source cell
// is the die's present one; HandleProjectile drops the move if the body stands elsewhere by then.
Ref<ProjectileAction> DieActor::CreateProjectile(Ref<Cell> target, float value, const MoveOptions& options) {
  const Ref<ProjectileAction> move = New<ProjectileAction>();
  move->sourceActor = this;
  move->sourceDie = die;
  move->sourceCell = die->cell;
  move->targetCell = target;
  move->value = value;
  move->path = options.path;
  move->onArrived = options.onArrived;
  move->onBlocked = options.onBlocked;
  move->blockedRoutine = options.blockedRoutine;
  move->side = options.side;
  move->extra = options.extra;
  return move;
}

Ref<ProjectileAction> DieActor::QueueProjectile(Ref<Cell> target, float value, Ref<GameAction> parent,
                                                const MoveOptions& options) {
  const Ref<ProjectileAction> move = CreateProjectile(target, value, options);
  if (!move->path) move->path = StraightPathTo(move);
  // A blocked move bumps towards this side, and QueueBump does nothing for None, so the side is
  // worked out from the body's cell when the options give none.
  if (move->side == Side::None && cell) move->side = cell->GetSideOf(target);
  QueueUnder(parent, move);
  return move;
}

}  // namespace pebblor
