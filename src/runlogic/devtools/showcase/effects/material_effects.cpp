/*
 * Changes how objects look for a while, by overlaying or swapping their materials, and sheds
 * fading copies of them. The overlay and swap effects capture the old materials first, and a timer
 * later puts them back. An afterimage is built by copying the shapes of an object tree, giving
 * them one fresh material, and adding components that fade and destroy the copy. AfterimageSpawner
 * decides when that happens and sends each ghost drifting; its Prepare must run first, because it
 * sets the source.
 */
#include "runlogic/devtools/showcase/effects/material_effects.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "runlogic/devtools/showcase/effects/motion_effects.h"

namespace pebblor {
namespace {

// On references typeid gives the dynamic type, so the match is exact: a derived type does not
// count as its base.
bool HaveSameType(const Component& a, const Component& b) { return typeid(a) == typeid(b); }

// Materials are not copied here; SpawnAfterimage sets them once the tree is complete.
void CopyShape(Ref<Component> component, GameObject& copy) {
  if (const auto mesh = component.As<MeshRenderer>()) copy.AddComponent<MeshRenderer>()->mesh = mesh->mesh;
  if (const auto sprite = component.As<SpriteRenderer>()) {
    const auto renderer = copy.AddComponent<SpriteRenderer>();
    renderer->sprite = sprite->sprite;
    renderer->size = sprite->size;
  }
}

/// Copies the tree's transforms and shapes, working off the front of `removeList` as it goes.
Ref<GameObject> CopyShapes(const GameObject& source, Ref<Transform> parent, List<Ref<Component>>& removeList) {
  const auto copy = GameObject::Create(source.name + " ghost", parent);
  const auto from = source.GetTransform();
  // The ghost's root has no parent, so it needs the full world scale: a source scaled 2 under a
  // parent scaled 3 gives 6. Children keep their local scale, since their copied parents already
  // carry the rest.
  copy->GetTransform()->SetLocalScale(parent ? from->LocalScale() : from->LossyScale());
  copy->GetTransform()->SetPositionAndRotation(from->Position(), from->Rotation());
  copy->SetActive(source.ActiveSelf());
  for (const auto& component : source.Components()) {
    // Only the front entry is compared, and the list is shared by the whole recursion. Its order
    // must therefore follow the walk, an object's components before its children's; an entry that
    // finds no match holds back those behind it.
    if (!removeList.IsEmpty() && HaveSameType(*component, *removeList.First())) {
      removeList.RemoveAt(0);
    } else if (component->IsEnabled()) {
      CopyShape(component, *copy);
    }
  }
  for (const auto& child : from->Children()) CopyShapes(*child->GetGameObject(), copy->GetTransform(), removeList);
  return copy;
}

}  // namespace

void MaterialOverlayEffect::Play() {
  playing = true;
  startTime = Time::Now();
  // Playing again while the overlay is on only moves the start time; a second pass would save the
  // overlay as if it were an original material.
  if (std::exchange(applied, true)) return;
  for (const auto& target : targets.IsEmpty() ? List<Ref<GameObject>>{GetGameObject()} : targets) {
    for (const auto& [renderer, materials] : MaterialUtility::CaptureMaterials(target)) saved.Set(renderer, materials);
    MaterialUtility::AddMaterial(target, overlayMaterial);
  }
  StopAfter(minimumTime);
}

void MaterialOverlayEffect::Stop() {
  playing = false;
  // A timer set by an earlier Play may come too soon. With a minimum of 2 s and plays at 0 and
  // 1.5, the call at 2 finds 1.5 s left and waits again.
  if (const float left = minimumTime - (Time::Now() - startTime); left > 0) return StopAfter(left);
  MaterialUtility::RestoreMaterials(std::exchange(saved, {}));
  applied = false;
}

void MaterialOverlayEffect::StopAfter(float seconds) {
  EffectTimer::After(this, {this, &MaterialOverlayEffect::Stop}, seconds);
}

void MaterialSwapEffect::Prepare() {
  captured = MaterialUtility::CaptureMaterials(GetGameObject());
  MaterialUtility::ReplaceMaterials(GetGameObject(), swapMaterial);
}

void MaterialSwapEffect::Play() {
  playing = true;
  // The exchange leaves the map empty, so a second timer from a repeated Play restores nothing.
  EffectTimer::After(this, {this, [this] { MaterialUtility::RestoreMaterials(std::exchange(captured, {})); }},
                     duration);
}

void RenderQueueOverride::Start() {
  for (const auto& renderer : GetComponentsInChildren<Renderer>())
    renderer->SharedMaterial()->renderQueue = renderQueue;
}

Ref<GameObject> SpawnAfterimage(Ref<GameObject> source, const GhostSettings& settings) {
  if (!source) return nullptr;
  // CopyShapes uses up the list, so it works on a copy and the settings stay whole for the next
  // ghost.
  List<Ref<Component>> removeList = settings.removeList;
  const auto ghost = CopyShapes(*source, nullptr, removeList);
  AutoDestroyEffect::Doom(ghost, settings.lifetime);
  MaterialUtility::ClearMaterials(ghost);
  // The material is cloned anew for each ghost, so ghosts of different ages do not share one.
  MaterialUtility::AddMaterial(ghost, settings.material);
  const auto fade = ghost->AddComponent<CurveMaterial>();
  fade->bindings = {{settings.fade, property::kColor, MaterialCurveKind::ColorAlpha}};
  fade->Prepare();
  fade->PlayDelayed();
  return ghost;
}

void AfterimageSpawner::Play() {
  playing = true;
  timer = 0;
  if (settings.spawnOnce) SpawnNow();
}

void AfterimageSpawner::Update() {
  if (!playing || settings.spawnOnce) return;
  timer += Time::DeltaTime();
  // The timer restarts from 0 and drops the excess: an interval of 0.1 s with frames of 0.04 s
  // spawns every 0.12 s.
  if (timer >= settings.interval) SpawnNow();
}

void AfterimageSpawner::SpawnNow() {
  timer = 0;
  const auto ghost = SpawnAfterimage(source, settings.ghost);
  if (!ghost) return;
  const auto drift = ghost->AddComponent<ProjectileMotion>();
  drift->startPoint = source->GetTransform()->Position();
  drift->endPoint =
      drift->startPoint + (settings.randomDirection ? Random::InsideUnitSphere() * settings.randomDistance
                                                    : GetTransform()->Forward() * settings.forwardDistance);
  drift->duration = settings.driftDuration;
  drift->Play();
}

// The source is not copied, so Prepare has to be called on the result before it can spawn.
Ref<AfterimageSpawner> AfterimageSpawner::CopyComponent(Ref<GameObject> destination) const {
  auto copy = destination->GetComponent<AfterimageSpawner>();
  if (!copy) copy = destination->AddComponent<AfterimageSpawner>();
  copy->settings = settings;
  copy->prepareOnStart = prepareOnStart;
  copy->playOnStart = playOnStart;
  copy->startDelay = startDelay;
  return copy;
}

}  // namespace pebblor
