#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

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
  /// Where a column has too little room, it gives up what is lacking before those that grow, down to its least height:
  /// a text that may shrink its type, beside a part that must keep its own height.
  bool yields = false;
  /// Replaces the group's alignment across a row or column.
  std::optional<Align> align;
  /// The parent's layout passes it over, so its anchors place it.
  bool ignore = false;

  bool operator==(const LayoutHints&) const = default;
};

/// The transform of an interface element: a rectangle that hangs on two anchors in its parent's. Y points up, anchors
/// and pivot run from (0, 0) at the bottom left to (1, 1), and the local origin is at the pivot.
class RectTransform final : public Transform {
 public:
  /// What the layout keeps of an element between frames.
  struct LayoutState {
    /// The content's preferred width, and its preferred height at the widths last asked, until it changes.
    std::optional<float> contentWidth;
    std::array<std::optional<Vec2>, 2> contentHeights;
    /// The children that its layout places, until one comes, goes, is switched on or off or changes its hints.
    std::optional<std::vector<RectTransform*>> laidOutChildren;
    /// The size at which it was last laid out as the root of a layout.
    std::optional<Vec2> laidOutAt;
    /// Its own layout must be redone: it, its content or one below it has changed.
    bool stale = true;
    /// Its rectangle has changed since the last refresh, and so have those of its children that stretch.
    bool resized = true;
    /// It or one below it is stale or resized, so the refresh walks down here.
    bool staleBelow = true;
  };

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
  void SetPivot(Vec2 value) { Place(pivot, value, Change::Wants); }
  /// The pivot's offset from the anchors.
  Vec2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(Vec2 position) { Place(anchoredPosition, position, Change::Moved); }
  /// The size, less the distance between the anchors.
  Vec2 SizeDelta() const { return sizeDelta; }
  /// Layouts keep to a size above 0, and choose one for an axis that is given 0.
  void SetSizeDelta(Vec2 size);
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
  Vec2 GivenSize() const {
    return {anchorMin.x == anchorMax.x ? std::max(givenSize.x, 0.0f) : 0,
            anchorMin.y == anchorMax.y ? std::max(givenSize.y, 0.0f) : 0};
  }
  /// For layouts: sets the size delta without making it the given size.
  void SetLaidOutSize(Vec2 size) { Place(sizeDelta, size, Change::Resized); }
  const Roles& GetRoles();

  /// For layouts: what they keep of this element.
  LayoutState& KeptByLayout() { return layoutState; }

  const LayoutHints& GetLayout() const { return layout; }
  void SetLayout(const LayoutHints& hints);
  /// Scales the element about its centre for the eye and the pointer, and for nothing else.
  float Emphasis() const { return emphasis; }
  void SetEmphasis(float scale);

  // Nothing looks for changes: whatever sets something that a layout or a canvas reads says so here.
  /// Something that the layouts read of this element or of its content has changed: its hints, its given size, its
  /// text, its children. The layout that places it, and those above, are redone in the next refresh.
  void NoteLayoutChanged() { NoteChange(Change::Wants); }
  /// Something that its canvas shows or hit-tests has changed, such as a fade, a mask or a pose.
  void NoteShownChanged() { NoteChange(Change::Shown); }

 private:
  /// What a change touches. Each includes the ones before it. A move of the outermost canvas itself touches nothing
  /// that the canvas gathered, since it compares its own pose.
  enum class Change { Moved, Shown, Resized, Wants };

  void OnParentChanged(bool keptWorldPose) override;
  void OnComponentsChanged() override;
  void OnPoseChanged() override { NoteChange(Change::Moved); }
  void OnActiveChanged() override {
    ForgetPlaceAmongSiblings();
    NoteLayoutChanged();
  }
  void OnChildrenChanged() override {
    layoutState.laidOutChildren.reset();
    NoteLayoutChanged();
  }
  /// Its parent's layout must count its children again: this one has come, gone, or changed whether it takes part.
  void ForgetPlaceAmongSiblings();
  /// Sets one of the numbers that place the element and those below it, and tells of the change: at least `least`,
  /// and more if its given size or its size changes with it.
  void Place(Vec2& field, Vec2 value, Change least) {
    // Layouts set every child's numbers each time they are redone, mostly to what they were.
    if (field != value) Replace(field, value, least);
  }
  void Replace(Vec2& field, Vec2 value, Change least);
  void NoteChange(Change change);
  Rect ParentRect() const;
  Vec2 AnchorPoint() const;

  LayoutHints layout;
  float emphasis = 1;

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{0, 0};
  Vec2 givenSize{0, 0};
  LayoutState layoutState;
  Roles roles;
  /// Until its object gains or loses a component.
  bool rolesKnown = false;
};

}  // namespace pebblor
