/*
 * Gives the showcase effects their shared helpers for following transforms, delaying calls,
 * finding colliders, sampling curves and changing materials. The helpers hold no global state of
 * their own: what must outlast a call lies in an AnchorFollower, in a running coroutine or in the
 * CapturedMaterials handed to the caller. A follower is bound by Attach or Bind, and then moves
 * only when Follow is called. CaptureMaterials has to run before materials are replaced, cleared
 * or added, since RestoreMaterials brings back just what was captured.
 */
#include "runlogic/devtools/showcase/effects/effect_utilities.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"

namespace pebblor {

Ref<Transform> AnchorFollower::FindChildRecursive(Ref<Transform> parent, std::string_view name) {
  if (!parent) return nullptr;
  // The parent's own Find goes first, so a match there wins over one deeper down in an earlier
  // child.
  if (const auto child = parent->Find(name)) return child;
  for (const auto& child : parent->Children()) {
    if (const auto found = FindChildRecursive(child, name)) return found;
  }
  return nullptr;
}

void AnchorFollower::Attach(std::string_view childName, Ref<Transform> root, Ref<Transform> moved) {
  if (const auto found = FindChildRecursive(root, childName)) return Bind(found, moved);
  Log::Warning("There is no '{}' to attach to", childName);
}

void AnchorFollower::Bind(Ref<Transform> followed, Ref<Transform> moved) {
  anchor = followed;
  follower = moved;
  following = true;
}

void AnchorFollower::Detach() {
  following = false;
  follower = nullptr;
}

void AnchorFollower::Follow() const {
  // Detach clears the follower, so this flag has to be tested before the pointer is used.
  if (!following) return;
  follower->SetPositionAndRotation(anchor->Position() + positionOffset, anchor->Rotation() * Euler(rotationOffset));
}

void EffectTimer::After(Ref<Component> host, Callback<void()> call, float delay) {
  if (call && delay >= 0) host->StartCoroutine(CallAfter(call, delay));
}

// The callback is taken by value, because the coroutine lives on after the call that started it
// has returned.
Routine EffectTimer::CallAfter(Callback<void()> call, float delay) {
  co_yield Wait::Seconds(delay);
  call();
}

List<Ref<Collider>> ColliderSearch::FindInSphere(Vec3 center, float radius, int layerMask, std::string_view tagFilter,
                                                 std::string_view nameFilter) {
  return Physics::OverlapSphere(center, radius, layerMask).Where([&](const Ref<Collider>& collider) {
    const auto root = collider->GetTransform()->Root()->GetGameObject();
    return (tagFilter.empty() || root->tag == tagFilter) && Contains(ToLower(root->name), ToLower(nameFilter));
  });
}

BezierSamples BezierPath::Sample(const List<Ref<Transform>>& controlPoints, int segmentsPerCurve) {
  const List<Vec3> p = controlPoints.Map([](const Ref<Transform>& point) { return point->Position(); });
  BezierSamples samples;
  // Seven points give two curves, 0 to 3 and 3 to 6. Points left over after the last full curve
  // are ignored.
  for (int first = 0; first + 3 < p.Count(); first += 3) {
    // Starting at 1 keeps a shared end point from being sampled twice: 4 segments give t = 0.25,
    // 0.5, 0.75 and 1. With 0 segments the loop is skipped, and so is the division.
    for (int step = 1; step <= segmentsPerCurve; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(segmentsPerCurve);
      samples.Add(PointAt(t, p[first], p[first + 1], p[first + 2], p[first + 3]));
    }
  }
  return samples;
}

Vec3 BezierPath::PointAt(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
  const float u = 1 - t;
  // The weights add up to 1. At t = 0.5 they are 1/8, 3/8, 3/8 and 1/8, at t = 0 only p0 counts
  // and at t = 1 only p3.
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

void MaterialUtility::ReplaceMaterials(Ref<GameObject> object, Ref<Material> material) {
  const auto copy = material->Clone();
  for (const auto& renderer : object->GetComponentsInChildren<Renderer>()) {
    // The number of slots is kept, so a renderer with three materials gets the copy three times.
    renderer->sharedMaterials = List<Ref<Material>>::Filled(renderer->sharedMaterials.Count(), copy);
  }
}

void MaterialUtility::ClearMaterials(Ref<GameObject> object) {
  for (const auto& renderer : object->GetComponentsInChildren<Renderer>()) renderer->sharedMaterials.Clear();
}

void MaterialUtility::AddMaterial(Ref<GameObject> object, Ref<Material> material) {
  const auto copy = material->Clone();
  for (const auto& renderer : object->GetComponentsInChildren<Renderer>()) renderer->sharedMaterials.Add(copy);
}

CapturedMaterials MaterialUtility::CaptureMaterials(Ref<GameObject> object) {
  CapturedMaterials captured;
  for (const auto& renderer : object->GetComponentsInChildren<Renderer>())
    captured.Set(renderer, renderer->sharedMaterials);
  return captured;
}

void MaterialUtility::RestoreMaterials(const CapturedMaterials& captured) {
  for (const auto& [renderer, materials] : captured) renderer->sharedMaterials = materials;
}

void AnimatorStateCue::Apply(Ref<Transform> transform) const {
  // Only the root object itself is asked for an animator. A disabled cue or a root without one
  // does nothing.
  if (const auto animator = enabled ? transform->Root()->GetComponent<Animator>() : nullptr) animator->Play(stateName);
}

std::optional<RaycastHit> HitUnderMouse(float maxDistance, int layerMask) {
  return Physics::Raycast(Camera::Main()->ScreenPointToRay(Input::MousePosition()), maxDistance, layerMask);
}

Ref<GameObject> InstantiateAt(Ref<Prefab> prefab, Ref<Transform> point, Ref<Transform> parent) {
  return Instantiate(prefab, point->Position(), point->Rotation(), parent);
}

void PlayOnce(Ref<AudioSource> source, Ref<AudioClip> clip) {
  if (source && clip) source->PlayOneShot(clip);
}

void StandOn(Transform& transform, Vec3 normal) {
  // The turn is multiplied on the left, so it acts in world space on top of the present rotation
  // instead of replacing it.
  transform.SetRotation(FromToRotation(transform.Up(), normal) * transform.Rotation());
}

}  // namespace pebblor
