/*
 * Turns mouse input into an aimed attack and plays its effects. AimAndFireController finds the
 * target, then has the spawner place an effect there and the player start an animation of the same
 * name. AttackEffectPlayer creates its effects by name and hands those that take a target the
 * controller's latest aim, so Fire must have set that aim before such an effect is played.
 */
#include "runlogic/devtools/showcase/demos/casting.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/particle_system.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"

namespace pebblor {
namespace {

constexpr float kAimRange = 500;

}  // namespace

// Prefers the collider's centre, because an object's own position may lie elsewhere, such as at
// its feet. Without a target, the bare point is used.
Vec3 ITargetedEffect::ResolvedTarget() const {
  if (!target) return targetPoint;
  const auto collider = target->GetComponent<Collider>();
  return collider ? collider->WorldCenter() : target->Position();
}

void EffectSpawner::Spawn(std::string_view name, Vec3 position) {
  const SpawnableEffect effect = effects.Find([&](const SpawnableEffect& each) { return each.effectName == name; });
  if (!effect.prefab) return;
  const auto object = Instantiate(effect.prefab);
  object->GetTransform()->SetPosition(position + effect.offset);
  PlayOnce(object->GetComponent<AudioSource>(), effect.sound);
  if (const auto notified = object->GetComponentInChildren<ISpawnNotified>()) notified->OnSpawned();
}

void AttackEffectPlayer::Start() {
  aim = GetComponent<AimAndFireController>();
  animator = GetComponent<Animator>();
}

void AttackEffectPlayer::PlayAnimation(std::string_view name) {
  if (const auto* definition = Find(name)) animator->Play(definition->animationState);
}

void AttackEffectPlayer::PlayEffect(std::string_view name) {
  const auto* definition = Find(name);
  if (!definition) return;
  const auto effect = InstantiateAt(definition->prefab, GetTransform());
  // Placed before the particles play and before Launch, so that both start from the bone.
  if (definition->attachToBone) PlaceAtBone(*effect->GetTransform(), *definition);
  if (const auto particles = effect->GetComponent<ParticleSystem>()) particles->Play();
  if (definition->keepActive) activeEffects.Set(name, effect);
  if (const auto targeted = effect->GetComponent<ITargetedEffect>()) Launch(*targeted);
}

void AttackEffectPlayer::StopEffect(std::string_view name) {
  if (!Find(name)) return;
  const auto effect = activeEffects.At(name);
  // The entry goes before the checks below, so it is used up even when the effect isn't told to
  // stop.
  activeEffects.Remove(name);
  if (!effect || (aim && !aim->hasTarget)) return;
  if (const auto stoppable = effect->GetComponent<IStoppableEffect>()) stoppable->StopPersistent();
}

// Gives null for an unknown name. The pointer leads into the list itself and holds only as long as
// the list isn't changed.
const AttackEffectDefinition* AttackEffectPlayer::Find(std::string_view name) const {
  const int index = definitions.FindIndex([&](const AttackEffectDefinition& each) { return each.effectName == name; });
  return index >= 0 ? &definitions[index] : nullptr;
}

void AttackEffectPlayer::PlaceAtBone(Transform& effect, const AttackEffectDefinition& definition) const {
  const auto bone = AnchorFollower::FindChildRecursive(GetTransform()->Root(), definition.boneName);
  // Without the named bone, the effect stays where it was created.
  if (!bone) return;
  effect.SetPositionAndRotation(bone->Position(),
                                definition.useBoneRotation ? bone->Rotation() : Euler(definition.rotationOffset));
}

void AttackEffectPlayer::Launch(ITargetedEffect& effect) const {
  // The fields are filled before Launch because effects read them there. The target is left alone
  // when the aim found a point but no object, and ResolvedTarget then falls back on the point.
  effect.owner = GetTransform();
  effect.targetPoint = aim->targetPoint;
  if (!aim->targets.IsEmpty() && aim->targets.First()) effect.target = aim->targets.First()->GetTransform();
  effect.Launch();
}

void AimAndFireController::Start() {
  if (!cursorPrefab) return;
  cursor = Instantiate(cursorPrefab);
  cursor->SetActive(false);
}

void AimAndFireController::Update() {
  if (Input::GetMouseButtonDown(aimButton)) SetAiming(true);
  // The release is handled before the fire button, so letting go of aim and firing in the same
  // frame doesn't shoot.
  if (Input::GetMouseButtonUp(aimButton)) SetAiming(false);
  if (!aiming) return;
  if (Input::GetMouseButtonDown(fireButton)) Fire();
  UpdateCursor();
}

void AimAndFireController::SetAiming(bool on) {
  // Aiming depends on the cursor: without a cursor prefab, it can't be turned on and Update
  // doesn't reach Fire.
  if (!cursor) return;
  // Moved while still hidden, so that it doesn't appear for a moment at its previous place.
  UpdateCursor();
  cursor->SetActive(on);
  aiming = on;
}

void AimAndFireController::UpdateCursor() {
  if (!cursor) return;
  if (const auto hit = HitUnderMouse(kAimRange, layerMask))
    cursor->GetTransform()->SetPosition(hit->point + cursorOffset);
}

void AimAndFireController::Aim() {
  targets.Clear();
  targetPoint = kZero;
  const auto hit = HitUnderMouse(kAimRange, layerMask);
  if (hit && targetMode == TargetMode::NearbyCollider) targets = targetQuery.Find(hit->point);
  // In HitPoint mode, a hit on any surface is enough and the hit itself becomes the point. In
  // NearbyCollider mode, a hit at (3, 0, 4) with nothing near it gives no target; with an object
  // found at (3.5, 0, 4.2), that position is used instead.
  hasTarget = hit && (targetMode == TargetMode::HitPoint || !targets.IsEmpty());
  if (hasTarget) targetPoint = targets.IsEmpty() ? hit->point : targets.First()->GetTransform()->Position();
}

void AimAndFireController::Fire() {
  Aim();
  if (!hasTarget) return;
  // Looking at its own height keeps the body upright: from a height of 1, a target at (5, 0, 3) is
  // faced as (5, 1, 3), before the offset is added.
  if (faceTarget) GetTransform()->LookAt(Vec3(targetPoint.x, GetTransform()->Position().y, targetPoint.z) + lookOffset);
  if (spawner) spawner->Spawn(effectName, targetPoint);
  if (player) player->PlayAnimation(effectName);
}

}  // namespace pebblor
