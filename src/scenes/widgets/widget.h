#pragma once

#include <string>
#include <type_traits>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_label.h"
#include "scenes/theme.h"

namespace pebblor::ui {

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The part of a `Widget` that does not depend on its type.
class Element {
 public:
  /// The widget's outermost rectangle.
  Ref<RectTransform> Frame() const { return frame; }
  /// Where its children go.
  Ref<RectTransform> Inside() const { return inside; }

 protected:
  Element(Ref<RectTransform> frame, Ref<RectTransform> inside) : frame(frame), inside(inside) {}

  void SetLength(int axis, float length) const;
  void PlaceAt(Anchor anchor, Vec2 inset) const;
  void StretchAlong(int axis, float margin) const;
  void SetAlignment(int axis, Align align) const;
  void SetLightSurface(bool light) const;
  // These throw, with the widget's name, if it has no such part.
  LayoutGroup& Group() const;
  TextLabel& Lettering() const;
  /// Changes the element's layout hints, or its text's style, through their setters.
  template <class Change>
  void Hint(Change change) const {
    LayoutHints hints = frame->GetLayout();
    change(hints);
    frame->SetLayout(hints);
  }
  template <class Change>
  void Restyle(Change change) const {
    TextStyle style = Lettering().GetStyle();
    change(style);
    Lettering().SetStyle(style);
  }
  Graphic& Paint() const;

  Ref<RectTransform> frame;
  Ref<RectTransform> inside;
};

/// What the functions of widgets.h give back: a handle for shaping what has just been built, in a chain of calls.
/// It serves as the parent of further widgets, and converts to a `Ref` of its component, its object or its rectangle,
/// so it can be assigned straight to a field. Keep the `Ref`s, not the handle.
template <class T = RectTransform>
class Widget : public Element {
  template <class U>
  static constexpr bool kIsFrame = std::is_same_v<U, Transform> || std::is_same_v<U, RectTransform>;

 public:
  explicit Widget(Ref<T> part) : Widget(part, RectTransform::Of(part)) {}
  Widget(Ref<T> part, Ref<RectTransform> frame) : Widget(part, frame, frame) {}
  Widget(Ref<T> part, Ref<RectTransform> frame, Ref<RectTransform> inside) : Element(frame, inside), part(part) {}

  T* operator->() const { return part.operator->(); }
  Ref<T> Get() const { return part; }

  template <class U,
            std::enable_if_t<kIsFrame<U> || std::is_same_v<U, GameObject> || __is_convertible(T*, U*), int> = 0>
  operator Ref<U>() const {
    if constexpr (std::is_same_v<U, GameObject>) {
      return frame->GetGameObject();
    } else if constexpr (kIsFrame<U>) {
      return frame;
    } else {
      return part;
    }
  }

  /// Adds a component to the widget's object.
  template <class C>
  Ref<C> Add() const {
    return frame->GetGameObject()->template AddComponent<C>();
  }

  // clang-format off
  Widget Named(std::string name) const { frame->GetGameObject()->name = std::move(name); return *this; }
  /// Starts switched off.
  Widget Hidden() const { frame->GetGameObject()->SetActive(false); return *this; }

  // Without these, a widget is as large as its content needs.
  Widget Width(float width) const { SetLength(0, width); return *this; }
  Widget Height(float height) const { SetLength(1, height); return *this; }
  Widget Size(float width, float height) const { return Width(width).Height(height); }
  Widget Size(Vec2 size) const { return Size(size.x, size.y); }
  Widget MinWidth(float width) const { Hint([&](LayoutHints& hints) { hints.minSize.x = width; }); return *this; }
  Widget MinHeight(float height) const { Hint([&](LayoutHints& hints) { hints.minSize.y = height; }); return *this; }
  Widget MaxWidth(float width) const { Hint([&](LayoutHints& hints) { hints.maxWidth = width; }); return *this; }
  /// Takes a share of the spare room along its row or column.
  Widget Grow(float share = 1) const { Hint([&](LayoutHints& hints) { hints.grow = share; }); return *this; }
  /// In a column with too little room, it is the first to give up height, down to its least: a text then shrinks.
  Widget Yields() const { Hint([](LayoutHints& hints) { hints.yields = true; }); return *this; }
  /// Its own place across its row or column.
  Widget Self(Align align) const { Hint([&](LayoutHints& hints) { hints.align = align; }); return *this; }
  /// The point of it that stands for its place, from (0, 0) at the bottom left; the layout still places all of it.
  Widget Pivot(Vec2 point) const { frame->SetPivot(point); return *this; }

  // These take the widget out of its parent's layout.
  /// Pins it to a point of its parent. The inset leads inwards from an edge, and right or up from the middle.
  Widget At(Anchor anchor, Vec2 inset = {0, 0}) const { PlaceAt(anchor, inset); return *this; }
  Widget Fill(float margin = 0) const { return FillWidth(margin).FillHeight(margin); }
  /// After `At`, these make a bar along an edge.
  Widget FillWidth(float margin = 0) const { StretchAlong(0, margin); return *this; }
  Widget FillHeight(float margin = 0) const { StretchAlong(1, margin); return *this; }

  // For containers.
  Widget Pad(Padding padding) const { Group().SetPadding(padding); return *this; }
  Widget Gap(float gap) const { Group().SetSpacing(gap); return *this; }
  /// Gives the texts built inside it from now on the ink for that ground. Panels and cards do so by themselves.
  Widget OnCream() const { SetLightSurface(true); return *this; }
  Widget OnNight() const { SetLightSurface(false); return *this; }
  /// Hides what sticks out.
  Widget Masked() const { Add<RectMask>(); return *this; }
  /// Lets the pointer pass through it and all that it holds.
  Widget ClickThrough() const { Fader()->SetBlocksRaycasts(false); return *this; }

  // Where a container puts its children, or a text its lines.
  Widget AlignX(Align align) const { SetAlignment(0, align); return *this; }
  Widget AlignY(Align align) const { SetAlignment(1, align); return *this; }
  Widget Centered() const { return AlignX(Align::Center).AlignY(Align::Center); }

  // For texts; the first also for images and surfaces.
  Widget Colored(Color color) const { Paint().color = color; return *this; }
  Widget FontSize(float size) const { Restyle([&](TextStyle& style) { style.size = size; }); return *this; }
  /// Shrinks rather than wraps.
  Widget OneLine() const { Restyle([](TextStyle& style) { style.wrap = false; }); return *this; }
  /// One line, which ends in an ellipsis where it runs out of its room.
  Widget CutShort() const {
    Restyle([](TextStyle& style) { style.wrap = false; style.ellipsis = true; });
    return *this;
  }
  /// For a text that stands directly on the world.
  Widget Outlined(Color color = theme::kNight) const { Lettering().outlineColor = color; return *this; }
  // clang-format on

  /// The canvas group of its object, which is added if there is none.
  Ref<CanvasGroup> Fader() const {
    const Ref<CanvasGroup> group = frame->template GetComponent<CanvasGroup>();
    return group ? group : Add<CanvasGroup>();
  }

 private:
  Ref<T> part;
};

/// Whatever a widget can be built under: another widget, an object, or any component of one.
struct Parent {
  Parent(std::nullptr_t) {}
  Parent(const Element& element) : transform(element.Inside()) {}
  template <class T>
  Parent(const Ref<T>& owner) : transform(owner ? owner->GetTransform() : nullptr) {}

  Ref<Transform> transform;
};

/// Whether the nearest surface at or above a place is cream. Where there is none, the ground is night.
bool IsOnCream(Parent place);

}  // namespace pebblor::ui
