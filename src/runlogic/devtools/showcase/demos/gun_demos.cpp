#include "runlogic/devtools/showcase/demos/gun_demos.h"

#include "engine/core/time.h"
#include "engine/graphics/particle_system.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "runlogic/devtools/showcase/effects/curve_effects.h"

namespace pebblor {

void DemoGun::Start() { MuzzleEffect()->GetTransform()->SetRotation(Muzzle()->Rotation()); }

void DemoGun::Ready() {
  if (muzzleOnReady) Flash();
}

void DemoGun::Shoot() {
  if (!muzzleOnReady) Flash();
  if (const auto projectile = InstantiateAt(projectilePrefab, Muzzle())->GetComponent<DemoProjectile>()) {
    projectile->speed = projectileSpeed;
    projectile->impactPrefab = impactPrefab;
  }
  if (fireEffect) fireEffect->Play();
  PlayOnce(audioSource, fireClip);
}

// A gun is readied in the frame that makes it, which is before it has started.
Ref<ParticleSystem> DemoGun::MuzzleEffect() {
  if (!muzzleEffect) muzzleEffect = Instantiate<ParticleSystem>(muzzleEffectPrefab, GetTransform());
  return muzzleEffect;
}

void DemoGun::Flash() {
  MuzzleEffect()->GetTransform()->SetPositionAndRotation(Muzzle()->Position(), Muzzle()->Rotation());
  muzzleEffect->Play();
}

void WeaponMountDemo::Launch() {
  equipEffect->Play();
  follower.Attach(anchorName, owner, GetTransform());
  gun->Ready();
}

void DemoProjectile::Update() {
  if (!hit) GetTransform()->Translate(kForward * (speed * Time::DeltaTime()));
}

void DemoProjectile::OnCollisionEnter(const Collision& collision) {
  if (hit || collision.contacts.IsEmpty()) return;
  if (destroyOnHit) Destroy(GetGameObject(), destroyDelay);
  if (disableColliderOnHit) collider->SetEnabled(false);
  const auto impact = Instantiate<ParticleSystem>(impactPrefab);
  StandOn(*impact->GetTransform(), collision.contacts.First().normal);
  impact->GetTransform()->SetPosition(collision.contacts.First().point);
  impact->Play();
  PlayOnce(audioSource, impactClip);
  flightEffect->Stop();
  hit = true;
}

void MouseTurretDemo::Update() {
  const auto hit = HitUnderMouse();
  // A press counts only over something to aim at, but a release counts anywhere: a turret let go of over empty
  // space would otherwise fire on with the button up once the mouse came back.
  if (hit && Input::GetMouseButtonDown(MouseButton::Left)) {
    firing = true;
  } else if (!Input::GetMouseButton(MouseButton::Left)) {
    firing = false;
  }
  if (!hit) return;
  GetTransform()->LookAt(hit->point);
  timer += Time::DeltaTime();
  if (!firing || timer < fireInterval) return;
  tracers->Emit(1);
  muzzleFlash->Play();
  shells->Emit(1);
  PlayOnce(audioSource, fireClip);
  timer = 0;
}

}  // namespace pebblor
