/*
 * Gives each interface test a canvas of its own, helpers that put elements on it, and a rectangle
 * matcher whose failures print readable numbers. Elements are built by Add and then changed
 * through Frame or measured with Place.
 */
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "support/engine_test.h"
#include "support/user_input.h"

namespace pebblor {

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
}

// Compares the corner and the size each within 0.1, so that rounding in a layout does not fail a
// test.
MATCHER_P4(IsRect, x, y, width, height, "") {
  return Length(arg.Min() - Vec2(x, y)) < 0.1f && Length(arg.Size() - Vec2(width, height)) < 0.1f;
}

/// A canvas on the screen, and short ways to put elements on it.
class Interface : public testing::Test {
 protected:
  template <class T = Image>
  Ref<T> Add(Ref<Component> parent, Vec2 size = {0, 0}, Vec2 position = {0, 0}) {
    const Ref<RectTransform> element = RectTransform::Create("Element", parent->GetTransform());
    element->SetSizeDelta(size);
    element->SetAnchoredPosition(position);
    return element->GetGameObject()->AddComponent<T>();
  }

  Ref<TextLabel> AddText(Ref<Component> parent, std::string text, Vec2 size = {0, 0}) {
    const auto label = Add<TextLabel>(parent, size);
    label->SetText(std::move(text));
    return label;
  }

  static Ref<RectTransform> Frame(Ref<Component> component) { return RectTransform::Of(component); }

  /// An element's rectangle, with y counted down from its parent's top left corner.
  static Rect Place(Ref<Component> component) {
    const auto parent = Frame(component)->Parent().As<RectTransform>();
    const Rect bounds = Frame(component)->BoundsIn(parent);
    // The parent's origin lies at its pivot, so its own edges are taken off: in a parent 600 wide
    // with a central pivot, x = 250 becomes 250 + 300 = 550.
    return {bounds.x - parent->GetRect().x, parent->GetRect().YMax() - bounds.YMax(), bounds.width, bounds.height};
  }

  const Ref<Canvas> canvas = Canvas::CreateOnScreen("Canvas");
};

}  // namespace pebblor
