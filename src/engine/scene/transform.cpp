/*
 * Stores a pose against the parent and works out the world pose from it when asked. The world
 * getters go up through the parents and keep their results, while the world setters turn their
 * value into a local one and pass it to the local setters. Those call `ForgetWorldPose` when the
 * value has changed, which clears what was kept here and below. A change of parent goes through
 * `World::Reparent`, which updates the lists of children and tells the components.
 */
#include "engine/scene/transform.h"

#include <limits>
#include <utility>

#include "engine/scene/world.h"

namespace pebblor {
namespace {

/// An axis that is scaled to nothing has no way back, and gives 0.
Vec3 Unscale(Vec3 value, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
  return value;
}

}  // namespace

Vec3 Transform::LocalPosition() const {
  RequireAlive();
  return localPosition;
}

void Transform::SetLocalPosition(Vec3 position) {
  RequireAlive();
  // The exchange stores the new value and gives back the old, so setting an equal one keeps the
  // world pose and calls no hook.
  if (std::exchange(localPosition, position) != position) {
    ForgetWorldPose();
    OnPoseChanged();
  }
}

Quat Transform::LocalRotation() const {
  RequireAlive();
  return localRotation;
}

void Transform::SetLocalRotation(Quat rotation) {
  RequireAlive();
  const Quat normalized = Normalized(rotation);
  if (std::exchange(localRotation, normalized) != normalized) {
    ForgetWorldPose();
    OnPoseChanged();
  }
}

Vec3 Transform::LocalScale() const {
  RequireAlive();
  return localScale;
}

void Transform::SetLocalScale(Vec3 scale) {
  RequireAlive();
  if (std::exchange(localScale, scale) != scale) {
    ForgetWorldPose();
    OnPoseChanged();
  }
}

Vec3 Transform::Position() const {
  RequireAlive();
  if (!kept.position) {
    // `LocalPosition` is virtual, so it is called rather than the field read: a derived kind may
    // work its position out differently.
    kept.position = parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
    NoteKeptPose();
  }
  return *kept.position;
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const {
  RequireAlive();
  if (!kept.rotation) {
    kept.rotation = parent ? parent->Rotation() * localRotation : localRotation;
    NoteKeptPose();
  }
  return *kept.rotation;
}

void Transform::SetRotation(Quat rotation) {
  // Solves world = parent * local for the local rotation, hence the inverse on the left.
  SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vec3 Transform::LossyScale() const {
  RequireAlive();
  if (!kept.lossyScale) {
    kept.lossyScale = parent ? parent->LossyScale() * localScale : localScale;
    NoteKeptPose();
  }
  return *kept.lossyScale;
}

void Transform::Translate(Vec3 offset, Space space) {
  SetPosition(Position() + (space == Space::Self ? Rotation() * offset : offset));
}

void Transform::Rotate(Vec3 degrees, Space space) {
  if (space == Space::Self) {
    // Multiplied on the right, the turn is about the object's own axes; on the left, as below,
    // about the world's.
    SetLocalRotation(localRotation * Euler(degrees));
  } else {
    SetRotation(Euler(degrees) * Rotation());
  }
}

void Transform::LookAt(Vec3 point, Vec3 up) {
  // A point at the transform's own position gives no direction, so the rotation stays as it is.
  if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

Mat4 Transform::LocalMatrix() const { return Trs(LocalPosition(), localRotation, localScale); }

Mat4 Transform::LocalToWorld() const {
  RequireAlive();
  if (!kept.localToWorld) {
    kept.localToWorld = parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
    NoteKeptPose();
  }
  return *kept.localToWorld;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  // Scale, then rotation, then position: unrotated, with scale 2 and position x = 5, a local x of
  // 1 becomes 7.
  const Vec3 inParent = LocalPosition() + localRotation * (localScale * local);
  return parent ? parent->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
  // The same steps undone in reverse: 7 less 5 is 2, and divided by the scale of 2 it is 1 again.
  return Unscale(Inverse(localRotation) * (inParent - LocalPosition()), localScale);
}

Ref<Transform> Transform::Parent() const {
  RequireAlive();
  return parent;
}

Ref<Transform> Transform::Root() const { return parent ? parent->Root() : GetTransform(); }

void Transform::SetParent(Ref<Transform> newParent, bool keepWorldPose) {
  // A reference to a destroyed transform tests as false without being null, so it is made a real
  // null to compare equal to a root's parent.
  if (!newParent) newParent = nullptr;
  if (newParent == Parent()) return;
  if (newParent && newParent->IsChildOf(this)) throw Error("'" + Name() + "' cannot be put below itself");

  // The pose is worked out first, because the move may wake components that look at it.
  if (keepWorldPose) {
    // The getters still go through the old parent here, and each line overwrites only the local
    // value it has just used. A world x of 10 below an unrotated, unscaled parent at 4 becomes a
    // local 6. What the getters kept is cleared in `Reparent`.
    localPosition = newParent ? newParent->InverseTransformPoint(Position()) : Position();
    localRotation = newParent ? Inverse(newParent->Rotation()) * Rotation() : Rotation();
    localScale = newParent ? Unscale(LossyScale(), newParent->LossyScale()) : LossyScale();
  }
  World::Reparent(*this, newParent);
  // The messages sent by `Reparent` may have destroyed this object.
  if (IsAlive()) OnParentChanged(keepWorldPose);
}

bool Transform::IsChildOf(Ref<Transform> ancestor) const {
  return ancestor == this || (parent && parent->IsChildOf(ancestor));
}

Ref<Transform> Transform::Find(std::string_view path) const {
  // Each call matches one name and leaves the rest to the child: for "Body/Eyes", "Body" is looked
  // for here and "Eyes" in it. Without a slash the whole path is the name.
  const size_t slash = path.find('/');
  const auto child = children.Find([&](const Ref<Transform>& other) { return other->Name() == path.substr(0, slash); });
  return child && slash != std::string_view::npos ? child->Find(path.substr(slash + 1)) : child;
}

int Transform::SiblingIndex() const {
  return Parent() ? parent->children.IndexOf(this) : World::Roots().IndexOf(GetGameObject());
}

void Transform::SetSiblingIndex(int index) {
  if (!Parent()) return;
  List<Ref<Transform>>& siblings = parent->children;
  siblings.Remove(this);
  // Counted after the removal, so the largest index is the end: of three siblings two are left,
  // and an index of 5 becomes 2.
  siblings.Insert(Clamp(index, 0, siblings.Count()), this);
  World::TellChildrenChanged(parent);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Transform::RequireAlive() const {
  if (!IsAlive()) throw Error("The transform has been destroyed");
}

void Transform::ForgetWorldPose() {
  // An unset mark means that nothing is kept here or further down, so the whole branch can be
  // skipped.
  if (!keepsPoseBelow) return;
  keepsPoseBelow = false;
  kept = {};
  for (const auto& child : children) child->ForgetWorldPose();
}

void Transform::NoteKeptPose() const {
  // Whatever lies above a marked transform is marked too, so the walk may stop at the first mark
  // it meets. `ForgetWorldPose` relies on this to reach every kept value.
  for (const Transform* step = this; step && !step->keepsPoseBelow; step = step->parent.Get()) {
    step->keepsPoseBelow = true;
  }
}

}  // namespace pebblor
