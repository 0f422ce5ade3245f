#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace pebblor {

/// A component that knows how much room its element needs: a text, or a group of children.
class ILayoutContent {
 public:
  virtual ~ILayoutContent() = default;
  /// The width at which nothing wraps.
  virtual float PreferredWidth() = 0;
  /// The layouts keep the answers of both until the element says that something has changed.
  virtual float PreferredHeight(float width) = 0;
};

struct Padding {
  constexpr Padding(float all = 0) : Padding(all, all) {}
  constexpr Padding(float horizontal, float vertical) : Padding(horizontal, vertical, horizontal, vertical) {}
  constexpr Padding(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  bool operator==(const Padding&) const = default;

  float left, top, right, bottom;
};

/// Sizes and places the active children of its element, except those whose hints say to ignore them.
class LayoutGroup : public Component, public ILayoutContent {
 public:
  float PreferredWidth() final;
  float PreferredHeight(float width) final;
  /// Places the children, and theirs in turn where they have changed, inside the element's present rectangle.
  void Arrange();

  const Padding& GetPadding() const { return padding; }
  void SetPadding(const Padding& value);
  float GetSpacing() const { return spacing; }
  void SetSpacing(float value);
  /// Where the children go when there is room to spare. Start is left, or top.
  Align GetAlignX() const { return alignX; }
  void SetAlignX(Align align);
  Align GetAlignY() const { return alignY; }
  void SetAlignY(Align align);

 protected:
  /// Tells the layouts that something that this one reads has changed.
  void NoteChanged();

  using Children = std::vector<RectTransform*>;

  virtual float NaturalWidth(const Children& children) const = 0;
  /// A box for each child, with y counted down from the top. Without a height, they take what they need.
  virtual std::vector<Rect> Plan(const Children& children, float width, std::optional<float> height) const = 0;

  Padding padding;
  float spacing = 0;
  Align alignX = Align::Start;
  Align alignY = Align::Start;

 private:
  const Children& LaidOutChildren() const;
};

/// Children side by side. Those that grow share the spare width; when there is too little, the widest give way.
class HorizontalLayout final : public LayoutGroup {
 private:
  float NaturalWidth(const Children& children) const override;
  std::vector<Rect> Plan(const Children& children, float width, std::optional<float> height) const override;
};

/// Children one below the other. Those that grow take up the spare height, or give up what is lacking once those that
/// yield have given up theirs.
class VerticalLayout final : public LayoutGroup {
 private:
  float NaturalWidth(const Children& children) const override;
  std::vector<Rect> Plan(const Children& children, float width, std::optional<float> height) const override;
};

/// Children in rows of equal cells, each row as high as its highest child.
class GridLayout final : public LayoutGroup {
 public:
  /// With 0, as many as fit.
  int GetColumns() const { return columns; }
  void SetColumns(int count);
  /// On an axis where it is 0, cells are as large as their children need.
  Vec2 GetCellSize() const { return cellSize; }
  void SetCellSize(Vec2 size);

 private:
  int columns = 0;
  Vec2 cellSize{0, 0};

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

/// Keeps layouts up to date. Whatever changes something that a layout reads says so to its element, which marks it and
/// the elements above; each frame, the refresh walks down only to the marked, and redoes the layouts that changed.
/// A layout keeps the preferred sizes of the elements it asks until they change, so that one changed text in a large
/// layout asks anew only the text and the elements that hold it.
///
/// An element with a text or a group fits itself to that content along each axis on which it is not stretched between
/// anchors and has not been given a size.
class Layout {
 public:
  /// Redoes at once the layout that an element is part of, and all below it. It need not be active.
  static void Rebuild(Ref<RectTransform> element);
  /// Redoes the layouts at and below an element that have changed.
  static void Refresh(RectTransform& element, bool placedByParent = false, bool parentResized = false);
  /// How many times a layout has been redone, for measurements.
  static int PassCount();
};

}  // namespace pebblor
