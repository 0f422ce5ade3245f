#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace pebblor {

/// A digest of everything that a layout depends on. While it stays the same, the layout is not redone.
class LayoutDigest {
 public:
  template <class... Numbers>
  void Add(Numbers... numbers) {
    (Mix(static_cast<float>(numbers)), ...);
  }
  void AddIdentity(const void* object);
  std::uint64_t Value() const { return value; }

 private:
  void Mix(float number);
  void MixBits(std::uint64_t bits);

  std::uint64_t value = 1;
};

/// A component that knows how much room its element needs: a text, or a group of children.
class ILayoutContent {
 public:
  virtual ~ILayoutContent() = default;
  /// The width at which nothing wraps.
  virtual float PreferredWidth() = 0;
  virtual float PreferredHeight(float width) = 0;
  virtual void Digest(LayoutDigest& digest) const = 0;
};

struct Padding {
  constexpr Padding(float all = 0) : Padding(all, all) {}
  constexpr Padding(float horizontal, float vertical) : Padding(horizontal, vertical, horizontal, vertical) {}
  constexpr Padding(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  float left, top, right, bottom;
};

/// Sizes and places the active children of its element, except those whose hints say to ignore them.
class LayoutGroup : public Component, public ILayoutContent {
 public:
  float PreferredWidth() final;
  float PreferredHeight(float width) final;
  void Digest(LayoutDigest& digest) const override;
  /// Places the children, and theirs in turn, inside the element's present rectangle.
  void Arrange();

  Padding padding;
  float spacing = 0;
  /// Where the children go when there is room to spare. Start is left, or top.
  Align alignX = Align::Start;
  Align alignY = Align::Start;

 protected:
  using Children = std::vector<RectTransform*>;

  virtual float NaturalWidth(const Children& children) const = 0;
  /// A box for each child, with y counted down from the top. Without a height, they take what they need.
  virtual std::vector<Rect> Plan(const Children& children, float width, std::optional<float> height) const = 0;

 private:
  Children LaidOutChildren() const;
};

/// Children side by side. Those that grow share the spare width; when there is too little, the widest give way.
class HorizontalLayout final : public LayoutGroup {
 private:
  float NaturalWidth(const Children& children) const override;
  std::vector<Rect> Plan(const Children& children, float width, std::optional<float> height) const override;
};

/// Children one below the other. Those that grow take up the spare height, or give up what is lacking.
class VerticalLayout final : public LayoutGroup {
 private:
  float NaturalWidth(const Children& children) const override;
  std::vector<Rect> Plan(const Children& children, float width, std::optional<float> height) const override;
};

/// Children in rows of equal cells, each row as high as its highest child.
class GridLayout final : public LayoutGroup {
 public:
  void Digest(LayoutDigest& digest) const override;

  /// With 0, as many as fit.
  int columns = 0;
  /// On an axis where it is 0, cells are as large as their children need.
  Vec2 cellSize{0, 0};

 private:
  float CellWidth(const Children& children) const;
  float NaturalWidth(const Children& children) const override;
  std::vector<Rect> Plan(const Children& children, float width, std::optional<float> height) const override;
};

/// Children on top of each other, such as pages of which one is active.
class StackLayout final : public LayoutGroup {
 private:
  float NaturalWidth(const Children& children) const override;
  std::vector<Rect> Plan(const Children& children, float width, std::optional<float> height) const override;
};

/// Keeps layouts up to date. Nobody has to announce a change: each frame, those whose digest differs are redone.
///
/// An element with a text or a group fits itself to that content along each axis on which it is not stretched between
/// anchors and has not been given a size.
class Layout {
 public:
  /// Redoes at once the layout that an element is part of, and all below it. It need not be active.
  static void Rebuild(Ref<RectTransform> element);
  /// Redoes the layouts at and below an element that have changed.
  static void Refresh(RectTransform& element, bool placedByParent = false);
  /// How many times a layout has been redone, for measurements.
  static int PassCount();
};

}  // namespace pebblor
