#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace pebblor {

/// Whether a movement is along an object's own axes or the world's.
enum class Space { Self, World };

/// An object's place in the tree, and its position, rotation and scale against its parent.
class Transform : public Component {
 public:
  virtual Vec3 LocalPosition() const;
  virtual void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const;
  void SetLocalRotation(Quat rotation);
  Vec3 LocalEulerAngles() const { return pebblor::EulerAngles(LocalRotation()); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  Vec3 LocalScale() const;
  void SetLocalScale(Vec3 scale);

  // The same in world space.
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 EulerAngles() const { return pebblor::EulerAngles(Rotation()); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
  void SetPositionAndRotation(Vec3 position, Quat rotation);
  /// The product of the scales down to here; exact unless a rotated object lies below an unevenly scaled one.
  Vec3 LossyScale() const;

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  void Translate(Vec3 offset, Space space = Space::Self);
  void Rotate(Vec3 degrees, Space space = Space::Self);
  void LookAt(Vec3 point, Vec3 up = kUp);

  Mat4 LocalMatrix() const;
  Mat4 LocalToWorld() const;
  Mat4 WorldToLocal() const { return Inverse(LocalToWorld()); }
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }

  Ref<Transform> Parent() const;
  Ref<Transform> Root() const;
  /// Becomes the last child of `newParent`, or a root. Either the world pose is kept, or the local one.
  void SetParent(Ref<Transform> newParent, bool keepWorldPose = true);
  /// True also of the transform itself.
  bool IsChildOf(Ref<Transform> ancestor) const;

  const List<Ref<Transform>>& Children() const { return children; }
  int ChildCount() const { return children.Count(); }
  Ref<Transform> GetChild(int index) const { return children[index]; }
  /// The child of that name, or of a path of names such as "Body/Eyes"; inactive ones count.
  Ref<Transform> Find(std::string_view path) const;

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

 protected:
  /// For kinds of transform that derive their position from their parent's. If the world pose was kept,
  /// `Transform::LocalPosition` holds the local position that keeps it.
  virtual void OnParentChanged(bool keptWorldPose) {}
  /// Its local position, rotation or scale has changed.
  virtual void OnPoseChanged() {}
  /// Its object has been switched on or off, or one above it has. It may hear of one change twice.
  virtual void OnActiveChanged() {}
  /// Its object has gained or lost a component, or switched one on or off.
  virtual void OnComponentsChanged() {}
  /// A child has come, gone or moved among its siblings.
  virtual void OnChildrenChanged() {}

 private:
  friend class Component;
  friend class GameObject;
  friend class World;
  friend class RectTransform;

  void RequireAlive() const;
  /// Drops what this transform and those below it keep of their world pose: it has moved, or its parent has changed.
  void ForgetWorldPose();
  /// Marks this transform and those above it as keeping something below them.
  void NoteKeptPose() const;

  /// The world pose, worked out as it is asked for and kept until this transform or one above it moves. The numbers
  /// are those of the walk up the tree, so that keeping them changes no result.
  struct KeptPose {
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<Vec3> lossyScale;
    std::optional<Mat4> localToWorld;
  };

  Vec3 localPosition = kZero;
  Quat localRotation = kIdentity;
  Vec3 localScale = kOne;
  Ref<Transform> parent;
  List<Ref<Transform>> children;
  /// Set by the interface's kind of transform, so that telling the kinds apart needs no dynamic cast.
  bool isRect = false;
  mutable KeptPose kept;
  /// Whether this transform or one below it keeps anything of its world pose. A moved transform walks down only
  /// where this is set.
  mutable bool keepsPoseBelow = false;
};

}  // namespace pebblor
