/*
 * Drives three independent sprites: one that drifts and can be dragged, a character run by the
 * keyboard, and a plant that bends on contact. The first two work in Update, while the plant works
 * in fixed steps and sleeps until a trigger contact wakes it. The character has two clocks: Update
 * moves the body and picks the motion, and AdvanceFrame, which re-arms itself, shows that motion's
 * frames. Both write the motion and the frame index, so a change to one has to respect the other.
 */
#include "runlogic/devtools/showcase/sprites/sprite_actors.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace pebblor {
namespace {

constexpr float kJumpCooldown = 0.2f;
constexpr float kLandingCooldown = 0.1f;
constexpr float kShortestJump = 0.3f;

Resettable<Ref<Material>> restingPlantMaterial;

bool IsHeld(Key one, Key other) { return Input::GetKey(one) || Input::GetKey(other); }

float FrameSeconds(SpriteCharacterController::Motion motion) {
  using enum SpriteCharacterController::Motion;
  return motion == Idle || motion == Jump ? 0.07f : motion == Land ? 0.09f : 0.042f;
}

}  // namespace

void HoverDragSprite::Start() {
  spriteRenderer = GetComponent<SpriteRenderer>();
  WriteGlow();
}

void HoverDragSprite::Update() {
  const float glowBefore = glow;
  if (hovered || dragging) {
    FollowMouse();
  } else {
    idle += 2 * Time::DeltaTime();
    glow = 0;
  }
  // Idle regains 2 a second, so a sprite let go of is fully at rest again within half a second.
  idle = Clamp01(idle);
  GetTransform()->SetLocalScale(Vec3(0.5f - 0.1f * idle));
  Drift();
  if (glow != glowBefore) WriteGlow();
}

// Runs only while the sprite is hovered or already dragged, so a drag can't begin away from it but
// does survive the pointer leaving it. On the frame of release `dragging` is still true from the
// frame before, which sets idle back to 1 and lets the drift resume at once.
void HoverDragSprite::FollowMouse() {
  idle -= idle * 3 * Time::DeltaTime();
  const bool held = Input::GetMouseButton(MouseButton::Left) || Input::GetMouseButton(MouseButton::Right);
  if (held || dragging) idle = held ? 0 : 1;
  dragging = held;
  glow = dragging ? 1 : 0.5f;
  if (!dragging) return;
  GetTransform()->SetPosition(Vec3(Vec2(Camera::Main()->ScreenToWorldPoint(Vec3(Input::MousePosition(), 0))), 0));
}

void HoverDragSprite::Drift() {
  constexpr float kDip = 3;
  constexpr float kCatchUpRate = 2.5f;
  phase += Time::DeltaTime() * speed * idle;
  const float swing = std::sin(phase);
  // The dip grows towards both ends: at swing 0 the target is the midpoint itself, at swing 1 it
  // is pointB lowered by 3. As idle scales both the phase and the catching up, a held sprite isn't
  // pulled away from the mouse.
  const Vec3 target = Lerp(pointA, pointB, (swing + 1) / 2) + kDown * (kDip * std::abs(swing));
  GetTransform()->SetPosition(Lerp(GetTransform()->Position(), target, Time::DeltaTime() * idle * kCatchUpRate));
}

void HoverDragSprite::WriteGlow() {
  spriteRenderer->GetMaterial()->SetFloat(property::kGlow, glow);
  spriteRenderer->color = Color::kWhite.WithAlpha(0.75f * glow + 0.25f);
}

void SpriteCharacterController::Start() {
  spriteRenderer = GetTransform()->Find(kSpriteChild)->GetComponent<SpriteRenderer>();
  body = GetComponent<Rigidbody>();
  shape = GetComponent<SphereCollider>();
  AdvanceFrame();
}

void SpriteCharacterController::Update() {
  Move();
  TestGround();
  if (grounded) ChooseMotion();
}

void SpriteCharacterController::AdvanceFrame() {
  // Re-armed before the early return, so the frames start by themselves once the motion is no
  // longer None.
  Invoke({this, &SpriteCharacterController::AdvanceFrame}, FrameSeconds(motion));
  if (motion == Motion::None) return;
  if (++frameIndex >= Frames().Count()) {
    if (motion == Motion::Land) motion = Motion::Idle;
    // A jump holds its last frame until ChooseMotion ends it, while the other motions start over.
    // A landing that has run out of frames has just become Idle, so index 0 is then read from
    // idleFrames.
    frameIndex = motion == Motion::Jump ? jumpFrames.Count() - 1 : 0;
  }
  spriteRenderer->sprite = Frames()[frameIndex];
}

void SpriteCharacterController::Move() {
  // Opposite keys cancel out to 0, which slows the body but leaves it facing as it was.
  input = (IsHeld(Key::D, Key::RightArrow) ? 1.0f : 0.0f) - (IsHeld(Key::A, Key::LeftArrow) ? 1.0f : 0.0f);
  if (motion == Motion::Land) input = 0;
  body->velocity.x = Lerp(body->velocity.x, runSpeed * input, Time::DeltaTime() * acceleration);
  if (input != 0) GetTransform()->SetEulerAngles({0, input > 0 ? 0 : 180, 0});

  const bool wantsJump = IsHeld(Key::W, Key::UpArrow) || Input::GetKeyDown(Key::Space);
  // TestGround renews lastAirTime on every frame in the air, so the second wait allows a jump only
  // after more than 0.1 seconds on the ground. No separate test of `grounded` is needed here.
  if (!wantsJump || Time::Now() <= lastJumpTime + kJumpCooldown || Time::Now() <= lastAirTime + kLandingCooldown)
    return;
  lastJumpTime = Time::Now();
  body->velocity.y = jumpSpeed;
  motion = Motion::Jump;
  frameIndex = 0;
}

void SpriteCharacterController::TestGround() {
  constexpr float kProbeLength = 0.04f;
  // The ray starts just inside the sphere, at 0.98 of its radius. With a radius of 0.5 it runs
  // from 0.49 to 0.53 below the centre, so ground up to 0.03 under the sphere counts.
  const Vec3 sole = GetTransform()->Position() + kDown * (2 * shape->radius * 0.49f);
  // Keeps the ray from hitting the character's own collider. Afterwards the layer is set to 0
  // whatever it was, so the character has to live on layer 0.
  GetGameObject()->layer = Physics::kIgnoreRaycastLayer;
  grounded = Physics::Raycast({sole, kDown}, kProbeLength, Physics::kRaycastLayers).has_value();
  GetGameObject()->layer = 0;
  if (!grounded) lastAirTime = Time::Now();
}

void SpriteCharacterController::ChooseMotion() {
  // Back on the ground 0.5 seconds after the jump, the character lands; after 0.25 seconds it goes
  // straight to running or idling. Land is left only by AdvanceFrame, when its frames run out.
  if (motion == Motion::Jump && Time::Now() > lastJumpTime + kShortestJump) {
    SetMotion(Motion::Land);
  } else if (motion != Motion::Land && Time::Now() > lastJumpTime + kJumpCooldown) {
    SetMotion(input != 0 ? Motion::Run : Motion::Idle);
  }
}

void SpriteCharacterController::SetMotion(Motion next) {
  if (std::exchange(motion, next) != next) frameIndex = 0;
}

const List<Ref<Sprite>>& SpriteCharacterController::Frames() const {
  switch (motion) {
    case Motion::Run: return runFrames;
    case Motion::Jump: return jumpFrames;
    case Motion::Land: return landFrames;
    default: return idleFrames;
  }
}

void ContactBendSprite::ConfigureTrigger(BoxCollider& trigger) {
  trigger.isTrigger = true;
  trigger.size = {2, 1, 1};
  trigger.center = {0, -0.5f, 0};
}

void ContactBendSprite::Start() {
  constexpr float kMostDepth = 0.1f;
  box = GetComponent<BoxCollider>();
  spriteRenderer = GetComponent<SpriteRenderer>();
  // Fetched before the shared material is put on, so that bending later writes to this plant's
  // material and not to the one that all resting plants draw with.
  material = spriteRenderer->GetMaterial();
  // The first plant to start settles the resting material for all of them; the settings of later
  // plants don't change it.
  if (!*restingPlantMaterial) {
    *restingPlantMaterial = useAssignedMaterial ? assignedMaterial : New<Material>(shaderName, BlendMode::Alpha);
  }
  if (!swapMaterial) return;
  spriteRenderer->SetMaterial(*restingPlantMaterial);
  if (randomDepth) GetTransform()->Translate(kForward * Random::Range(0.0f, kMostDepth), Space::World);
}

void ContactBendSprite::OnTriggerEnter(Ref<Collider> other) {
  constexpr float kSlightBend = 0.2f;
  // Tested before the body is added, or the list would never be empty. A body that joins while the
  // plant is clearly bent leaves the direction alone, so the plant doesn't flip over.
  if (touching.IsEmpty() || std::abs(bend) < kSlightBend) fresh = true;
  touching.AddUnique(other);
  if (swapMaterial && !active) spriteRenderer->SetMaterial(material);
  active = true;
}

void ContactBendSprite::FixedUpdate() {
  if (!active) return;
  const std::optional<float> offset = ContactOffset();
  offset ? Yield(*offset) : Relax();
  ApplyBend();
}

void ContactBendSprite::ApplyBend() { material->SetFloat(kBendProperty, -bend * bendScale); }

std::optional<float> ContactBendSprite::ContactOffset() const {
  std::optional<float> offset;
  for (const auto& collider : touching) {
    if (!collider) continue;
    const float own = collider->WorldCenter().x - GetTransform()->Position().x;
    // A fresh contact blends the offsets, so 0.4 and 0.8 give 0.6. After that the body furthest
    // through counts: with direction 1, offsets of 0.6 and -0.2 give -0.2.
    if (offset && fresh) {
      offset = (*offset + own) / 2;
    } else if (!offset || direction * (own - *offset) < 0) {
      offset = own;
    }
  }
  return offset;
}

void ContactBendSprite::Relax() {
  constexpr float kAtRest = 0.005f;
  bend = Lerp(bend, 0.0f, Time::kFixedStep * releaseRate);
  // The easing only nears zero, so below this bend the plant goes back to sleep and FixedUpdate
  // stops working on it.
  if (std::abs(bend) >= kAtRest) return;
  active = false;
  peakAmount = 0;
  if (swapMaterial) spriteRenderer->SetMaterial(*restingPlantMaterial);
}

void ContactBendSprite::Yield(float offset) {
  if (std::exchange(fresh, false)) direction = Sign(offset);
  // Grows from 0 to 1 as the body crosses from the side it came from. With a box 2 wide and
  // direction 1, an offset of 1 gives 0, 0 gives 0.5 and -1 gives 1.
  const float amount = Clamp01(0.5f - Sign(direction) * offset / box->size.x);
  if (snapToContact) {
    targetAmount = amount;
  } else {
    TrackMovement(offset, amount);
  }
  bend = Lerp(bend, direction * targetAmount, Time::kFixedStep * followRate);
}

void ContactBendSprite::TrackMovement(float offset, float amount) {
  constexpr float kNearlyUpright = 0.01f;
  const float step = offset - std::exchange(lastOffset, offset);
  const bool moved = std::abs(step) > Time::kFixedStep * moveThreshold;
  // The first movement after a rest counts whichever way it goes, later ones only if they carry on
  // away from the side of entry. `tracking` grants one more step after the pushing stops.
  const bool pushing = moved && (peakAmount == 0 || (step > 0) != (direction > 0));
  if (pushing || tracking) {
    targetAmount = peakAmount = amount;
    tracking = pushing;
  } else {
    targetAmount = Lerp(targetAmount, 0.0f, Time::kFixedStep * followRate);
    // The plant has straightened although a body is still inside, so the next step takes its
    // direction from where that body now stands.
    if (std::abs(bend) < kNearlyUpright) fresh = true;
  }
}

}  // namespace pebblor
