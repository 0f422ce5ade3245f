/*
 * Carries out what the chained calls of a `Widget` ask for, by setting the size, anchors, pivot,
 * layout hints and components of its `frame`. Pinning and stretching also take the frame out of
 * its parent's layout. The kind of ground is kept in a marker component: `SetLightSurface` writes
 * it and `IsOnCream` looks upwards for the nearest one, so a ground has to be set before the texts
 * that ask for it are built.
 */
#include "scenes/widgets/widget.h"

namespace pebblor::ui {
namespace {

/// Marks an element as the ground of the texts below it.
class Surface final : public Component {
 public:
  bool light = false;
};

template <class Part>
Part& Require(Ref<Part> part, const RectTransform& frame, const char* what) {
  if (!part) throw Error("The widget '" + frame.Name() + "' has no " + what);
  return *part;
}

}  // namespace

void Element::SetLength(int axis, float length) const {
  Vec2 size = frame->SizeDelta();
  size[axis] = length;
  frame->SetSizeDelta(size);
}

// `Anchor` runs row by row from the top left, while anchor points count up from the bottom, hence
// `2 - row`. `TopRight` is 2, so column 2 and row 0 give the point (1, 1). Both signs turn there,
// and an inset of (10, 20) becomes (-10, -20).
void Element::PlaceAt(Anchor anchor, Vec2 inset) const {
  const int column = static_cast<int>(anchor) % 3;
  const int row = static_cast<int>(anchor) / 3;
  const Vec2 point = Vec2(column, 2 - row) / 2.0f;
  Hint([](LayoutHints& hints) { hints.ignore = true; });
  frame->SetSizeDelta(frame->GivenSize());
  frame->SetAnchors(point);
  frame->SetPivot(point);
  frame->SetAnchoredPosition(inset * Vec2(point.x == 1 ? -1 : 1, point.y == 1 ? -1 : 1));
}

void Element::StretchAlong(int axis, float margin) const {
  const auto with = [axis](Vec2 vector, float value) {
    vector[axis] = value;
    return vector;
  };
  Hint([](LayoutHints& hints) { hints.ignore = true; });
  frame->SetAnchors(with(frame->AnchorMin(), 0), with(frame->AnchorMax(), 1));
  frame->SetPivot(with(frame->Pivot(), 0.5f));
  frame->SetAnchoredPosition(with(frame->AnchoredPosition(), 0));
  // The anchors now span the parent, so the length counts relative to it: a margin of 10 gives
  // -20, ten at either end.
  SetLength(axis, -2 * margin);
}

void Element::SetAlignment(int axis, Align align) const {
  if (inside->GetRoles().layoutGroup) {
    if (axis == 0) {
      Group().SetAlignX(align);
    } else {
      Group().SetAlignY(align);
    }
  } else {
    (axis == 0 ? Lettering().alignX : Lettering().alignY) = align;
  }
}

void Element::SetLightSurface(bool light) const {
  const Ref<Surface> surface = frame->GetComponent<Surface>();
  (surface ? surface : frame->GetGameObject()->AddComponent<Surface>())->light = light;
}

LayoutGroup& Element::Group() const { return Require(inside->GetComponent<LayoutGroup>(), *frame, "layout"); }

TextLabel& Element::Lettering() const {
  return Require(frame->GetComponentInChildren<TextLabel>(true), *frame, "text");
}

Graphic& Element::Paint() const { return Require(frame->GetComponentInChildren<Graphic>(true), *frame, "graphic"); }

bool IsOnCream(Parent place) {
  const Ref<Surface> surface = place.transform ? place.transform->GetComponentInParent<Surface>(true) : nullptr;
  return surface && surface->light;
}

}  // namespace pebblor::ui
