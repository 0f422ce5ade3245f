/*
 * Turns the tree of interface elements into a flat list, then paints from it and searches it for
 * the pointer. UpdateAll fits and lays out the root canvases; GetDrawList and HitTest each call
 * Gather first, which fills `shown` in painting order. Painting walks that list forwards and the
 * pointer search backwards, so what is painted last is hit first. The list is kept between calls,
 * so a setter that alters what was gathered has to report it through NoteShownChanged.
 */
#include "engine/ui/canvas.h"

#include <utility>

#include "engine/graphics/active_list.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace pebblor {
namespace {

/// How far shadows, glows and overflowing texts may reach beyond their rectangle, in canvas units.
constexpr float kPaintMargin = 64;

Affine Flattened(const Mat4& matrix) { return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}; }

// Emphasis scales about the centre of the rectangle: with the centre at x = 10 and an emphasis of
// 1.5, the offset is -5, and 10 * 1.5 - 5 is 10 again. Descendants inherit it through `toCanvas`.
Affine ToParent(const RectTransform& element) {
  const Affine pose = Flattened(element.LocalMatrix());
  const float emphasis = element.Emphasis();
  if (emphasis == 1) return pose;
  return pose * Affine{{emphasis, 0}, {0, emphasis}, element.GetRect().Center() * (1 - emphasis)};
}

bool IsOn(const Component* component) { return component && component->IsEnabled(); }

bool StopsPointer(RectTransform& element) {
  const RectTransform::Roles& roles = element.GetRoles();
  return (IsOn(roles.graphic) && roles.graphic->GetRaycastTarget()) || IsOn(roles.pointerHandler);
}

void NoteShownChanged(Component& component) {
  if (!component.IsAlive()) return;
  if (RectTransform* element = RectTransform::Cast(component.GetTransform().Get())) element->NoteShownChanged();
}

// The margin is added before the mapping, so it scales with the element. At scale 1, a rectangle
// 50 units outside the clip is still painted, one 70 units outside is not.
bool IsClippedAway(const Rect& rect, const Placement& placement) {
  const Rect reach = Rect::FromMinMax(rect.Min() - kPaintMargin, rect.Max() + kPaintMargin);
  return placement.clip && !placement.clip->Overlaps(placement.toCanvas.BoundsOf(reach));
}

}  // namespace

void Graphic::SetRaycastTarget(bool stops) {
  if (std::exchange(raycastTarget, stops) != stops) NoteShownChanged(*this);
}

void CanvasGroup::SetAlpha(float value) {
  if (std::exchange(alpha, value) != value) NoteShownChanged(*this);
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
  if (std::exchange(blocksRaycasts, blocks) != blocks) NoteShownChanged(*this);
}

Ref<Canvas> Canvas::CreateOnScreen(std::string name, Ref<Transform> parent, int sortingOrder) {
  const auto canvas = RectTransform::Create(std::move(name), parent)->GetGameObject()->AddComponent<Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  if (canvas->IsRoot()) {
    canvas->FitToScreen();
  } else {
    canvas->GetRectTransform()->Stretch();
  }
  return canvas;
}

// The scale turns canvas units into the parent's units: a `size.x` of 200 and a `worldWidth` of 2
// give 0.01. `size.x` must not be 0.
Ref<Canvas> Canvas::CreateInWorld(std::string name, Ref<Transform> parent, Vec2 size, float worldWidth) {
  const Ref<RectTransform> element = RectTransform::Create(std::move(name), parent);
  element->SetSizeDelta(size);
  element->SetLocalScale(Vec3(worldWidth / size.x));
  const auto canvas = element->GetGameObject()->AddComponent<Canvas>();
  canvas->space = CanvasSpace::World;
  return canvas;
}

// The climb ends at the first parent that is no RectTransform, so a canvas above a plain object is
// not found. Null if there is none; a disabled canvas counts.
Ref<Canvas> Canvas::RootOf(Ref<Transform> transform) {
  Canvas* outermost = nullptr;
  for (RectTransform* element = RectTransform::Cast(transform.Get()); element && element->IsAlive();
       element = RectTransform::Cast(element->Parent().Get())) {
    if (Canvas* canvas = element->GetRoles().canvas) outermost = canvas;
  }
  return outermost;
}

std::optional<Canvas::Hit> Canvas::HitTestAll(Vec2 screenPoint) {
  std::optional<Hit> best;
  int bestOrder = 0;
  for (const Ref<Canvas>& canvas : ActiveList<Canvas>::All()) {
    const std::optional<Hit> hit = canvas->IsRoot() ? canvas->HitTest(screenPoint) : std::nullopt;
    if (!hit) continue;
    // The nearest hit wins, and screen hits have distance 0, so they come before those in the
    // world. At equal distance the higher sorting order wins, then the later in the list.
    if (!best || hit->distance < best->distance ||
        (hit->distance == best->distance && canvas->sortingOrder >= bestOrder)) {
      best = hit;
      bestOrder = canvas->sortingOrder;
    }
  }
  return best;
}

void Canvas::UpdateAll() {
  for (const Ref<Canvas>& canvas : ActiveList<Canvas>::All()) {
    if (canvas->IsRoot()) Guarded(canvas->Name(), [&] { canvas->Refresh(); });
  }
}

Ref<RectTransform> Canvas::GetRectTransform() const { return RectTransform::Of(this); }

float Canvas::ScaleFactor() const { return RootOf(GetTransform())->GetTransform()->LossyScale().x; }

Mat4 Canvas::ModelMatrix() const { return GetTransform()->LocalToWorld(); }

// The order of an inner canvas decides where its elements land in the root's list, hence the new
// gathering.
void Canvas::SetSortingOrder(int order) {
  if (std::exchange(sortingOrder, order) != order) GetRectTransform()->NoteShownChanged();
}

void Canvas::OnEnable() {
  DrawSurface::OnEnable();
  ActiveList<Canvas>::Add(this);
}

void Canvas::OnDisable() {
  ActiveList<Canvas>::Remove(this);
  DrawSurface::OnDisable();
  drawList.Clear();
  shown.clear();
  pointerTargets.clear();
  // Without this, the emptied list would pass for current when the canvas is enabled again.
  shownKnown = false;
}

bool Canvas::IsRoot() const { return RootOf(GetTransform()) == this; }

void Canvas::Refresh() {
  if (IsScreenSpace()) {
    FitToScreen();
  } else if (faceCamera && Camera::Main()) {
    GetTransform()->SetRotation(Camera::Main()->GetTransform()->Rotation());
  }
  Layout::Refresh(*GetRectTransform());
}

void Canvas::FitToScreen() {
  // At least one pixel, so that a window of size 0 does not give a scale of 0.
  const Vec2 screen = glm::max(Screen::Size(), Vec2(1));
  // The smaller ratio makes the whole canvas fit: 2560 x 1080 gives min(1.33, 1) = 1 and leaves
  // 640 pixels of the width uncovered.
  const float scale = std::min(screen.x / kReferenceSize.x, screen.y / kReferenceSize.y);
  const Ref<RectTransform> element = GetRectTransform();
  element->SetSizeDelta(kReferenceSize);
  element->SetLocalScale(Vec3(scale));
  element->SetPosition(Vec3(screen / 2.0f, 0));
}

void Canvas::Gather() {
  // The elements tell of their own changes, but not of a move of a parent that is no interface element.
  const Mat4 pose = IsScreenSpace() ? ModelMatrix() : Mat4(1);
  // Placements on the screen are in pixels and depend on the pose. Those in the world stay in
  // canvas units, so the pose compared is the identity and a move costs no gathering.
  if (shownKnown && pose == shownAt) return;
  shownKnown = true;
  shownAt = pose;
  shown.clear();
  pointerTargets.clear();
  std::vector<Reached> lifted;
  Placement root;
  if (IsScreenSpace()) {
    root.toCanvas = Flattened(pose);
    root.clip = root.toCanvas.BoundsOf(GetRectTransform()->GetRect());
  }
  GatherElement({GetRectTransform().Get(), root, true}, lifted);
  // Lifted canvases follow from the lowest order up, equal ones as they were found. Gathering one
  // may add more: with 2 and 5 waiting, a 1 found inside the 2 still goes before the 5.
  while (!lifted.empty()) {
    const auto lowest = std::min_element(lifted.begin(), lifted.end(), [](const Reached& a, const Reached& b) {
      return a.element->GetRoles().canvas->sortingOrder < b.element->GetRoles().canvas->sortingOrder;
    });
    Reached next = *lowest;
    next.placement.clip = root.clip;
    // Copied and erased before the call below, which may grow `lifted` and invalidate the
    // iterator.
    lifted.erase(lowest);
    GatherElement(next, lifted);
  }
}

// `entry` is a copy, so what is changed here reaches the descendants but no siblings. Alphas
// multiply, 0.5 within 0.5 giving 0.25, and a group cannot give back the pointer that one above
// has refused.
void Canvas::GatherElement(Reached entry, std::vector<Reached>& lifted) {
  const RectTransform::Roles& roles = entry.element->GetRoles();
  Placement& placement = entry.placement;
  if (IsOn(roles.canvasGroup)) {
    placement.alpha *= Clamp01(roles.canvasGroup->GetAlpha());
    entry.takesPointer = entry.takesPointer && roles.canvasGroup->GetBlocksRaycasts();
  }
  if (placement.alpha <= 0) return;
  if (roles.graphic || roles.pointerHandler) {
    // Whether it stops the pointer is known now: each of its parts tells of a change.
    if (entry.takesPointer && StopsPointer(*entry.element)) pointerTargets.push_back(shown.size());
    shown.push_back({entry.element, entry.placement, entry.takesPointer});
  }
  // Set after the element itself was added, so a mask does not clip its own graphic. The clip is
  // an upright box: a rotated mask clips to its bounds.
  if (IsOn(roles.mask)) {
    const Rect bounds = placement.toCanvas.BoundsOf(entry.element->GetRect());
    placement.clip = placement.clip ? placement.clip->Intersection(bounds) : bounds;
  }

  for (const Ref<Transform>& child : entry.element->Children()) {
    Reached below = entry;
    RectTransform* element = RectTransform::Cast(child.Get());
    if (!element || !child->GetGameObject()->ActiveSelf()) continue;
    below.element = element;
    below.placement.toCanvas = placement.toCanvas * ToParent(*below.element);
    const Canvas* inner = below.element->GetRoles().canvas;
    // A disabled inner canvas hides its whole subtree; one with an order of 0 or less is gathered
    // in place like any other element.
    if (inner && !inner->IsEnabled()) continue;
    if (inner && inner->sortingOrder > 0) {
      lifted.push_back(below);
    } else {
      GatherElement(below, lifted);
    }
  }
}

const DrawList& Canvas::GetDrawList() {
  drawList.Clear();
  // The root's list already holds the elements of inner canvases.
  if (!IsRoot()) return drawList;
  Gather();
  for (const Shown& entry : shown) {
    if (!entry.element) continue;
    Graphic* graphic = entry.element->GetRoles().graphic;
    const Rect rect = entry.element->GetRect();
    if (!IsOn(graphic) || IsClippedAway(rect, entry.placement)) continue;
    Painter painter(drawList, entry.placement, graphic->material);
    Guarded(graphic->Name(), [&] { graphic->Paint(painter, rect); });
  }
  return drawList;
}

std::optional<Canvas::Hit> Canvas::HitTest(Vec2 screenPoint) {
  Gather();
  if (pointerTargets.empty()) return std::nullopt;
  const std::optional<Vec2> point = IsScreenSpace() ? screenPoint : GetRectTransform()->ScreenToLocal(screenPoint);
  if (!point) return std::nullopt;
  for (auto target = pointerTargets.rbegin(); target != pointerTargets.rend(); ++target) {
    const Shown* entry = &shown[*target];
    const Placement& placement = entry->placement;
    if (!entry->element) continue;
    if (placement.clip && !placement.clip->Contains(*point)) continue;
    const std::optional<Vec2> local = placement.toCanvas.Invert(*point);
    if (!local || !entry->element->GetRect().Contains(*local)) continue;
    if (IsScreenSpace()) return Hit{entry->element};
    // The distance lets HitTestAll compare canvases in the world with one another.
    const Vec3 eye = Camera::Main()->ScreenPointToRay(screenPoint).origin;
    return Hit{entry->element, Distance(eye, GetTransform()->TransformPoint(Vec3(*point, 0)))};
  }
  return std::nullopt;
}

}  // namespace pebblor
