#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/transform.h"

namespace pebblor {

class Canvas;
class CanvasGroup;
class Graphic;
class ILayoutContent;
class LayoutGroup;
class RectMask;

/// Where something goes along an axis. Start is left, or top. An element that has a size of its own is centred rather
/// than stretched.
enum class Align { Start, Center, End, Stretch };

/// What an element asks of the layout that sizes it.
struct LayoutHints {
  Vec2 minSize{0, 0};
  /// A text that would be wider wraps.
  float maxWidth = kInfinity;
  /// Its share of the spare room along a row or column.
  float grow = 0;
  /// Replaces the group's alignment across a row or column.
  std::optional<Align> align;
  /// The parent's layout passes it over, so its anchors place it.
  bool ignore = false;
};

/// The transform of an interface element: a rectangle that hangs on two anchors in its parent's. Y points up, anchors
/// and pivot run from (0, 0) at the bottom left to (1, 1), and the local origin is at the pivot.
class RectTransform final : public Transform {
 public:
  /// The components on the element that the canvas deals with, so that a frame need not search for them.
  struct Roles {
    Graphic* graphic = nullptr;
    ILayoutContent* content = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    RectMask* mask = nullptr;
    Canvas* canvas = nullptr;
    Component* pointerHandler = nullptr;
  };

  /// A new element without size at the middle of its parent.
  static Ref<RectTransform> Create(std::string name, Ref<Transform> parent = nullptr);
  /// The transform of a component's object; empty if that is no interface element.
  static Ref<RectTransform> Of(Ref<const Component> component) { return component->GetTransform().As<RectTransform>(); }
  /// The same as a dynamic cast of the transform, for the walks of the canvas and the layout, which ask it of every
  /// element in every frame.
  static RectTransform* Cast(Transform* transform) {
    return transform && transform->isRect ? static_cast<RectTransform*>(transform) : nullptr;
  }

  RectTransform() { isRect = true; }

  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchors(Vec2 both) { SetAnchors(both, both); }
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value) { Place(pivot, value); }
  /// The pivot's offset from the anchors.
  Vec2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(Vec2 position) { Place(anchoredPosition, position); }
  /// The size, less the distance between the anchors.
  Vec2 SizeDelta() const { return sizeDelta; }
  /// Layouts keep to a size above 0, and choose one for an axis that is given 0.
  void SetSizeDelta(Vec2 size) {
    givenSize = size;
    Place(sizeDelta, size);
  }
  /// Covers the parent, but for a margin.
  void Stretch(float margin = 0);

  /// In local coordinates.
  Rect GetRect() const;
  Vec2 Size() const { return GetRect().Size(); }
  /// The upright rectangle around it in another transform's coordinates, or in the world's for none.
  Rect BoundsIn(Ref<Transform> space) const;
  /// Where a screen point falls on the element's plane, in local coordinates.
  std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
  /// Where a point in local coordinates appears on the screen.
  Vec2 LocalToScreen(Vec2 local) const;

  Vec3 LocalPosition() const override;
  void SetLocalPosition(Vec3 position) override;

  /// For layouts: the size that was asked for, which is 0 along an axis that they may choose.
  Vec2 GivenSize() const;
  /// For layouts: sets the size delta without making it the given size.
  void SetLaidOutSize(Vec2 size) { Place(sizeDelta, size); }
  const Roles& GetRoles();

  LayoutHints layout;
  /// Scales the element about its centre for the eye and the pointer, and for nothing else.
  float emphasis = 1;

 private:
  friend class Layout;

  void OnParentChanged(bool keptWorldPose) override;
  void OnComponentsChanged() override { rolesKnown = false; }
  /// Sets one of the numbers that place the element and those below it.
  void Place(Vec2& field, Vec2 value) {
    if (field == value) return;
    field = value;
    ForgetWorldPose();
  }
  Rect ParentRect() const;
  Vec2 AnchorPoint() const;

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{0, 0};
  Vec2 givenSize{0, 0};
  std::uint64_t layoutDigest = 0;
  Roles roles;
  /// Until its object gains or loses a component.
  bool rolesKnown = false;
};

}  // namespace pebblor
