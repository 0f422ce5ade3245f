/*
 * Derives an element's rectangle and position on request from its anchors, pivot, size delta and
 * parent's rectangle, so children that stretch need no update when the parent's size changes. The
 * setters of those numbers go through Place to Replace, which weighs the change and passes it to
 * NoteChange. That walks up once, marking layout state for the next refresh and telling the
 * outermost canvas. GetRoles gathers the components that guide the walk and keeps them until they
 * change.
 */
#include "engine/ui/rect_transform.h"

#include <utility>

#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_events.h"

namespace pebblor {
namespace {

// An element without a canvas counts as being on the screen.
bool IsInWorld(Ref<Transform> element) {
  const Ref<Canvas> canvas = Canvas::RootOf(element);
  return canvas && !canvas->IsScreenSpace();
}

template <class Role>
void TakeRole(Role*& role, Component* component) {
  if (!role) role = dynamic_cast<Role*>(component);
}

}  // namespace

Ref<RectTransform> RectTransform::Create(std::string name, Ref<Transform> parent) {
  const auto element = GameObject::Create<RectTransform>(std::move(name), parent)->GetTransform().As<RectTransform>();
  element->SetAnchoredPosition({0, 0});
  return element;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Place(anchorMin, min, Change::Moved);
  Place(anchorMax, max, Change::Moved);
}

void RectTransform::SetSizeDelta(Vec2 size) {
  // Compared apart from the size delta, which a layout may already have set to the same number: an
  // element given 0 and laid out at 120 that is now given 120 skips Place, yet the layouts must
  // hear of it.
  if (givenSize != size) {
    givenSize = size;
    NoteLayoutChanged();
  }
  Place(sizeDelta, size, Change::Moved);
}

void RectTransform::SetLayout(const LayoutHints& hints) {
  if (std::exchange(layout, hints) == hints) return;
  ForgetPlaceAmongSiblings();
  NoteLayoutChanged();
}

void RectTransform::ForgetPlaceAmongSiblings() {
  if (RectTransform* above = Cast(parent.Get())) above->layoutState.laidOutChildren.reset();
}

void RectTransform::SetEmphasis(float scale) {
  if (std::exchange(emphasis, scale) != scale) NoteChange(Change::Moved);
}

void RectTransform::Replace(Vec2& field, Vec2 value, Change least) {
  // Both sizes derive from the field, so they are read before it is written. Stretching the
  // anchors of an element given a width of 100 takes its given width to 0, which raises Moved to
  // Wants.
  const Vec2 sizeBefore = Size();
  const Vec2 givenBefore = GivenSize();
  field = value;
  ForgetWorldPose();
  if (GivenSize() != givenBefore) least = Change::Wants;
  if (least < Change::Resized && Size() != sizeBefore) least = Change::Resized;
  NoteChange(least);
}

void RectTransform::NoteChange(Change change) {
  if (!IsAlive()) return;
  if (change >= Change::Resized) layoutState.resized = true;
  if (change == Change::Wants) layoutState.stale = true;
  // One walk up finds the canvas that shows the element, and tells the layouts above of the change.
  Canvas* outermost = nullptr;
  for (RectTransform* step = this; step; step = Cast(step->parent.Get())) {
    const Roles& found = step->GetRoles();
    if (found.canvas) outermost = found.canvas;
    // Smaller changes climb on just to find the outermost canvas.
    if (change < Change::Resized) continue;
    LayoutState& state = step->layoutState;
    state.staleBelow = true;
    if (change == Change::Wants) {
      state.contentWidth.reset();
      state.contentHeights = {};
      if (found.content) state.stale = true;
    }
  }
  const bool onlyTheCanvasMoved = change == Change::Moved && GetRoles().canvas == outermost;
  if (outermost && !onlyTheCanvasMoved) outermost->ForgetShown();
}

void RectTransform::Stretch(float margin) {
  SetAnchors({0, 0}, {1, 1});
  SetSizeDelta(Vec2(-2 * margin));
  // Keeps the margin even for any pivot: with a margin of 10, a pivot at 0 moves by 10, one at 0.5
  // by 0 and one at 1 by -10.
  SetAnchoredPosition(margin * (1.0f - 2.0f * pivot));
}

Rect RectTransform::ParentRect() const {
  RequireAlive();
  const RectTransform* above = Cast(parent.Get());
  return above ? above->GetRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect frame = ParentRect();
  return frame.Min() + frame.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Rect RectTransform::GetRect() const {
  Vec2 size = sizeDelta;
  // In a parent 400 wide, anchors at 0.25 and 0.75 with a size delta of -20 give 400 * 0.5 - 20 =
  // 180.
  if (anchorMin != anchorMax) size += ParentRect().Size() * (anchorMax - anchorMin);
  return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Rect RectTransform::BoundsIn(Ref<Transform> space) const {
  // Climbing rather than going through the world keeps this right below an ancestor that is scaled to nothing.
  Mat4 matrix(1);
  Ref<const Transform> step = this;
  for (; step && step != space; step = step->Parent()) matrix = step->LocalMatrix() * matrix;
  // If the climb ran out without meeting the space, the matrix leads to the world and still has to
  // be brought into the space.
  if (space && !step) matrix = space->WorldToLocal() * matrix;
  return Affine{Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}.BoundsOf(GetRect());
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const {
  Ray ray{Vec3(screenPoint, Position().z - 1), kForward};
  if (IsInWorld(GetTransform())) {
    if (!Camera::Main()) return std::nullopt;
    ray = Camera::Main()->ScreenPointToRay(screenPoint);
  }
  const std::optional<float> distance = ray.HitPlane(Forward(), Position());
  if (!distance) return std::nullopt;
  return Vec2(InverseTransformPoint(ray.GetPoint(*distance)));
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
  const Vec3 world = TransformPoint(Vec3(local, 0));
  return IsInWorld(GetTransform()) ? Camera::Main()->WorldToScreenPoint(world) : world;
}

Vec3 RectTransform::LocalPosition() const { return {AnchorPoint() + anchoredPosition, Transform::LocalPosition().z}; }

void RectTransform::SetLocalPosition(Vec3 position) {
  SetAnchoredPosition(Vec2(position) - AnchorPoint());
  Transform::SetLocalPosition(position);
}

void RectTransform::OnParentChanged(bool keptWorldPose) {
  // The base holds the pose to keep, which becomes an offset from the new parent's anchor point.
  // Otherwise the anchored position stays and the element goes where the new parent puts it.
  if (keptWorldPose) SetLocalPosition(Transform::LocalPosition());
  NoteLayoutChanged();
}

void RectTransform::OnComponentsChanged() {
  // Must come before the notice, whose walk calls GetRoles and would otherwise read the old
  // components.
  rolesKnown = false;
  NoteLayoutChanged();
}

const RectTransform::Roles& RectTransform::GetRoles() {
  RequireAlive();
  if (rolesKnown) return roles;

  const List<Ref<Component>>& components = GetGameObject()->Components();
  rolesKnown = true;
  roles = {};
  for (const Ref<Component>& component : components) {
    TakeRole(roles.graphic, component.Get());
    TakeRole(roles.content, component.Get());
    TakeRole(roles.layoutGroup, component.Get());
    TakeRole(roles.canvasGroup, component.Get());
    TakeRole(roles.mask, component.Get());
    TakeRole(roles.canvas, component.Get());
    if (component.Is<IPointerHandler>()) roles.pointerHandler = component.Get();
  }
  return roles;
}

}  // namespace pebblor
