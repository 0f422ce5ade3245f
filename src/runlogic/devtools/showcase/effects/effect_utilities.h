#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/physics/physics.h"
#include "engine/scene/prefab.h"

namespace pebblor {

class AudioClip;
class AudioSource;
class Material;
class Renderer;

/// Glues one transform to another, such as a prop to a hand.
struct AnchorFollower {
  /// The child of that name or path, however deep it lies.
  static Ref<Transform> FindChildRecursive(Ref<Transform> parent, std::string_view name);

  /// If there is no such child, it warns and stays as it was.
  void Attach(std::string_view childName, Ref<Transform> root, Ref<Transform> moved);
  void Bind(Ref<Transform> followed, Ref<Transform> moved);
  void Detach();
  void Follow() const;

  Ref<Transform> anchor;
  Ref<Transform> follower;
  /// In the world, and in degrees about the anchor's own axes.
  Vec3 positionOffset = kZero;
  Vec3 rotationOffset = kZero;
  bool following = false;
};

/// Delayed calls that end with their host's object.
class EffectTimer {
 public:
  /// A delay of 0 calls in the next frame, a negative one never.
  static void After(Ref<Component> host, Callback<void()> call, float delay);
  static Routine CallAfter(Callback<void()> call, float delay);
};

class ColliderSearch {
 public:
  /// The filters test the collider's root object: its whole tag, and a part of its name in any case. Empty ones pass
  /// all.
  static List<Ref<Collider>> FindInSphere(Vec3 center, float radius, int layerMask, std::string_view tagFilter,
                                          std::string_view nameFilter);
};

/// What an effect looks for around a point.
struct TargetQuery {
  List<Ref<Collider>> Find(Vec3 center) const {
    return ColliderSearch::FindInSphere(center, radius, layerMask, rootTagFilter, rootNameFilter);
  }

  float radius = 0;
  int layerMask = 0;
  std::string rootTagFilter;
  std::string rootNameFilter;
};

using BezierSamples = List<Vec3>;

/// Cubic curves in a chain, each sharing its last control point with the next.
class BezierPath {
 public:
  /// The very first point is not among the samples.
  static BezierSamples Sample(const List<Ref<Transform>>& controlPoints, int segmentsPerCurve);
  static Vec3 PointAt(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
};

using CapturedMaterials = OrderedMap<Ref<Renderer>, List<Ref<Material>>>;

/// Changes the materials of all the active renderers of an object tree. They share one copy of a material that is
/// given.
class MaterialUtility {
 public:
  static void ReplaceMaterials(Ref<GameObject> object, Ref<Material> material);
  static void ClearMaterials(Ref<GameObject> object);
  static void AddMaterial(Ref<GameObject> object, Ref<Material> material);
  static CapturedMaterials CaptureMaterials(Ref<GameObject> object);
  static void RestoreMaterials(const CapturedMaterials& captured);
};

/// Plays a state on the animator of whatever a transform belongs to.
struct AnimatorStateCue {
  void Apply(Ref<Transform> transform) const;

  bool enabled = false;
  std::string stateName;
};

/// What the main camera shows under the mouse.
std::optional<RaycastHit> HitUnderMouse(float maxDistance = kInfinity, int layerMask = Physics::kRaycastLayers);

/// Makes the prefab at the point's position and rotation.
Ref<GameObject> InstantiateAt(Ref<Prefab> prefab, Ref<Transform> point, Ref<Transform> parent = nullptr);

/// Silent unless both are there.
void PlayOnce(Ref<AudioSource> source, Ref<AudioClip> clip);

/// Turns a transform so that its up axis points along the normal.
void StandOn(Transform& transform, Vec3 normal);

}  // namespace pebblor
