/*
 * Works out the sizes and boxes of interface elements from their content, hints and given sizes,
 * and writes them back to the elements. Sizes are asked upwards: a group's preferred size comes
 * from the wanted sizes of its children, which come from their own content. Boxes are handed out
 * downwards: Refresh fits an element that no layout places to its content, then Arrange turns the
 * boxes of Plan into positions and goes on into child groups. The same Plan serves for measuring,
 * without a height, and for placing, with one. Answers are kept in the state of each element, so a
 * change that is not noted there leaves old ones in use.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/reset.h"

namespace pebblor {
namespace {

constexpr Vec2 kTopLeft{0, 1};
/// Sums of sizes come back a little off after a round trip through a parent's rectangle.
constexpr float kSlack = 0.01f;

Resettable<int> passCount;

/// A stretch along one axis.
struct Span {
  float start;
  float length;
};

// The part of the spare room that goes before the content. Stretch counts as Start here.
float ShareBefore(Align align) { return align == Align::Center ? 0.5f : align == Align::End ? 1.0f : 0.0f; }

// With a room of 100, a length of 40 starts at 30 when centred and at 60 at the end. A length of
// 120 at the end starts at -20, so it sticks out on the near side.
Span Aligned(float length, bool given, float room, Align align) {
  if (align != Align::Stretch) return {(room - length) * ShareBefore(align), length};
  // A given size is not stretched but centred.
  return given ? Span{(room - length) / 2, length} : Span{0, room};
}

/// The content's preferred width, kept until the element tells of a change.
float ContentWidth(RectTransform& element) {
  std::optional<float>& kept = element.KeptByLayout().contentWidth;
  if (!kept) {
    ILayoutContent* content = element.GetRoles().content;
    // An element without content keeps 0, so that its hints alone decide its size.
    kept = content ? content->PreferredWidth() : 0;
  }
  return *kept;
}

/// The content's preferred height at a width. The two widths last asked are kept: a layout asks at the natural width
/// and at the width it gives.
float ContentHeight(RectTransform& element, float width) {
  // In each answer x is the width asked and y the height found. Widths are compared exactly, so
  // one that differs by a rounding error is measured anew.
  std::array<std::optional<Vec2>, 2>& kept = element.KeptByLayout().contentHeights;
  for (const std::optional<Vec2>& answer : kept) {
    if (answer && answer->x == width) return answer->y;
  }
  ILayoutContent* content = element.GetRoles().content;
  const float height = content ? content->PreferredHeight(width) : 0;
  // The newest answer goes first and the older one drops out: after asking at 200, 120 and 90,
  // those for 90 and 120 remain.
  kept[1] = kept[0];
  kept[0] = Vec2(width, height);
  return height;
}

float WantedWidth(RectTransform& element) {
  // A size of 0 means that none was given. A given one wins over the hints, even below the
  // minimum.
  if (element.GivenSize().x > 0) return element.GivenSize().x;
  return Clamp(ContentWidth(element), element.GetLayout().minSize.x, element.GetLayout().maxWidth);
}

float WantedHeight(RectTransform& element, float width) {
  if (element.GivenSize().y > 0) return element.GivenSize().y;
  return std::max(ContentHeight(element, width), element.GetLayout().minSize.y);
}

// The child's own alignment hint goes before that of the group.
Span AcrossWidth(RectTransform& child, float room, Align align) {
  align = child.GetLayout().align.value_or(align);
  const bool given = child.GivenSize().x > 0;
  if (given) return Aligned(child.GivenSize().x, true, room, align);
  // Returns before the content is measured, since its width does not matter here.
  if (align == Align::Stretch) return {0, room};
  // A width that was not given is cut to the room: a child that wants 300 in a room of 200 gets
  // 200.
  return Aligned(std::min(WantedWidth(child), room), false, room, align);
}

/// A child's box in a cell. Only a child that has been given a size can overflow it.
Rect BoxInCell(RectTransform& child, const Rect& cell, Align alignX, Align alignY) {
  // The width is settled first, because the height of wrapped content depends on it.
  const Span x = AcrossWidth(child, cell.width, alignX);
  const bool given = child.GivenSize().y > 0;
  const float height = given ? child.GivenSize().y : std::min(WantedHeight(child, x.length), cell.height);
  const Span y = Aligned(height, given, cell.height, alignY);
  return {cell.x + x.start, cell.y + y.start, x.length, y.length};
}

// Takes the width by the same steps as BoxInCell, so that a cell measured here has the height that
// the child asks for when it is placed.
float HeightInCell(RectTransform& child, float cellWidth, Align alignX) {
  return WantedHeight(child, AcrossWidth(child, cellWidth, alignX).length);
}

float Widest(const std::vector<RectTransform*>& children) {
  float widest = 0;
  for (RectTransform* child : children) widest = std::max(widest, WantedWidth(*child));
  return widest;
}

// The count is unsigned, so without the test an empty group would wrap round to a huge number of
// gaps.
float Gaps(std::size_t count, float spacing) { return count > 1 ? static_cast<float>(count - 1) * spacing : 0; }

float Sum(const std::vector<float>& lengths) {
  float sum = 0;
  for (float length : lengths) sum += length;
  return sum;
}

float TotalGrowth(const std::vector<RectTransform*>& children) {
  float total = 0;
  for (const RectTransform* child : children) total += child->GetLayout().grow;
  return total;
}

/// Caps the widths that were not given at the highest level at which the row fits.
void NarrowTheWidest(const std::vector<RectTransform*>& children, std::vector<float>& widths, float room) {
  // Twenty halvings narrow the level down to about a millionth of the room.
  constexpr int kHalvings = 20;
  const auto cappedAt = [&](float level) {
    std::vector<float> capped = widths;
    for (std::size_t i = 0; i < capped.size(); ++i) {
      // A child keeps at least its minimum and never ends up wider than it was. Widths that were
      // given stay as they are.
      if (children[i]->GivenSize().x == 0) capped[i] = Clamp(level, children[i]->GetLayout().minSize.x, widths[i]);
    }
    return capped;
  };
  // Bisects for the level. Widths of 300, 100 and 50 in a room of 300 end at the level 150, as 150
  // + 100 + 50 fills the room and the two narrow children keep theirs.
  float low = 0;
  float high = room;
  for (int i = 0; i < kHalvings; ++i) {
    const float level = (low + high) / 2;
    (Sum(cappedAt(level)) > room ? high : low) = level;
  }
  // The low end is taken because it has been found to fit. If even the minimums are too wide it is
  // still 0, and the row overflows with every child that may shrink at its minimum.
  widths = cappedAt(low);
}

bool IsPlacedByParent(RectTransform& element) {
  const Ref<RectTransform> parent = element.Parent().As<RectTransform>();
  return parent && parent->GetRoles().layoutGroup && !element.GetLayout().ignore;
}

// True if the anchors differ on either axis, which makes the size follow that of the parent.
bool Stretches(const RectTransform& element) { return element.AnchorMin() != element.AnchorMax(); }

/// Drops all that the layouts keep of an element and those below it.
void ForgetAllBelow(RectTransform& element) {
  // Inactive elements are cleared too. Refresh turns back at an element with neither `staleBelow`
  // nor `resized` set, so Rebuild depends on the defaults that this brings back.
  element.KeptByLayout() = {};
  for (const Ref<Transform>& child : element.Children()) {
    if (RectTransform* below = RectTransform::Cast(child.Get())) ForgetAllBelow(*below);
  }
}

void FitToContent(RectTransform& root) {
  const Vec2 stretch = root.AnchorMax() - root.AnchorMin();
  // The width is set before the height is asked, since the next line reads it back through Size.
  // On a stretched axis the size is left to the anchors.
  if (stretch.x == 0) root.SetLaidOutSize({WantedWidth(root), root.SizeDelta().y});
  if (stretch.y == 0) root.SetLaidOutSize({root.SizeDelta().x, WantedHeight(root, root.Size().x)});
}

/// The child as an element that its parent's layout places, or null.
RectTransform* LaidOut(const Ref<Transform>& child) {
  RectTransform* element = RectTransform::Cast(child.Get());
  return element && !element->GetLayout().ignore && element->GetGameObject()->ActiveSelf() ? element : nullptr;
}

}  // namespace

void LayoutGroup::NoteChanged() {
  // A setter still stores its value when the group is not alive; there is just nobody to tell.
  if (!IsAlive()) return;
  if (RectTransform* element = RectTransform::Cast(GetTransform().Get())) element->NoteLayoutChanged();
}

void LayoutGroup::SetPadding(const Padding& value) {
  // The exchange stores the new value and returns the old one, so that setting an equal value does
  // not cause a new layout.
  if (std::exchange(padding, value) != value) NoteChanged();
}

void LayoutGroup::SetSpacing(float value) {
  if (std::exchange(spacing, value) != value) NoteChanged();
}

void LayoutGroup::SetAlignX(Align align) {
  if (std::exchange(alignX, align) != align) NoteChanged();
}

void LayoutGroup::SetAlignY(Align align) {
  if (std::exchange(alignY, align) != align) NoteChanged();
}

void GridLayout::SetColumns(int count) {
  if (std::exchange(columns, count) != count) NoteChanged();
}

void GridLayout::SetCellSize(Vec2 size) {
  if (std::exchange(cellSize, size) != size) NoteChanged();
}

// The list lives in the state of the element, so the reference holds only until that state is
// dropped. The order is that of the children in the hierarchy.
const LayoutGroup::Children& LayoutGroup::LaidOutChildren() const {
  RectTransform* element = RectTransform::Cast(GetTransform().Get());
  if (!element) throw Error("A layout group works only on an interface element: " + Name());
  std::optional<Children>& kept = element->KeptByLayout().laidOutChildren;
  if (!kept) {
    // The list is made before the loop, so that a group without children also keeps its answer.
    kept.emplace();
    for (const Ref<Transform>& child : element->Children()) {
      if (RectTransform* placed = LaidOut(child)) kept->push_back(placed);
    }
  }
  return *kept;
}

float LayoutGroup::PreferredWidth() { return NaturalWidth(LaidOutChildren()) + padding.left + padding.right; }

// Plans without a height and takes the lowest edge. Boxes from 0 to 30 and from 38 to 68, with a
// padding of 10 above and below, give 88. Padding wider than the element leaves a width of 0
// rather than a negative one.
float LayoutGroup::PreferredHeight(float width) {
  float bottom = 0;
  for (const Rect& box : Plan(LaidOutChildren(), std::max(width - padding.left - padding.right, 0.0f), std::nullopt)) {
    bottom = std::max(bottom, box.YMax());
  }
  return bottom + padding.top + padding.bottom;
}

void LayoutGroup::Arrange() {
  // A copy, since arranging a child may tell this element of a change.
  const Children children = LaidOutChildren();
  const Vec2 margins{padding.left + padding.right, padding.top + padding.bottom};
  const Vec2 room = glm::max(RectTransform::Of(this)->Size() - margins, Vec2(0));
  const std::vector<Rect> boxes = Plan(children, room.x, room.y);
  for (std::size_t i = 0; i < children.size(); ++i) {
    RectTransform& child = *children[i];
    const Rect& box = boxes[i];
    // Plan counts y down from the top, while positions count up from the anchor at the top left.
    // With padding of 10, a box at (0, 38) of 100 by 30 has its bottom left at (10, -78); a pivot
    // in its middle then lies at (60, -63).
    const Vec2 bottomLeft{padding.left + box.x, -(padding.top + box.YMax())};
    child.SetAnchors(kTopLeft);
    child.SetLaidOutSize(box.Size());
    child.SetAnchoredPosition(bottomLeft + box.Size() * child.Pivot());
    // A child whose box and content are as they were is still placed as it was.
    RectTransform::LayoutState& state = child.KeptByLayout();
    LayoutGroup* group = child.GetRoles().layoutGroup;
    if (group && (state.stale || state.resized)) {
      group->Arrange();
      // `resized` stays set, because Refresh reads it later to reach the stretched elements below.
      state.stale = false;
    }
  }
}

// Finds the width at which each growing child gets what it wants. Children that grow by 1 and 2
// and want 100 and 120 need 100 and 60 per unit; the larger counts, so they take 100 * 3 = 300
// together.
float HorizontalLayout::NaturalWidth(const Children& children) const {
  float fixed = Gaps(children.size(), spacing);
  float share = 0;
  for (RectTransform* child : children) {
    if (child->GetLayout().grow > 0) {
      share = std::max(share, WantedWidth(*child) / child->GetLayout().grow);
    } else {
      fixed += WantedWidth(*child);
    }
  }
  return fixed + share * TotalGrowth(children);
}

std::vector<Rect> HorizontalLayout::Plan(const Children& children, float width, std::optional<float> height) const {
  const float room = width - Gaps(children.size(), spacing);
  std::vector<float> widths;
  // Growing children start at 0, so that the spare width is what the others leave.
  for (RectTransform* child : children) widths.push_back(child->GetLayout().grow > 0 ? 0 : WantedWidth(*child));
  const float spare = room - Sum(widths);
  const float growth = TotalGrowth(children);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const LayoutHints& hints = children[i]->GetLayout();
    // With 240 to spare, children that grow by 1 and 2 get 80 and 160. Minimums can push the sum
    // past the room, which is why the check for narrowing comes after this.
    if (hints.grow > 0) widths[i] = std::max(spare * hints.grow / growth, hints.minSize.x);
  }
  // Without the slack, a row at exactly its natural width could be narrowed by a rounding error,
  // and its texts would wrap.
  if (Sum(widths) > room + kSlack) NarrowTheWidest(children, widths, room);

  std::vector<float> heights;
  // Heights are asked only now that the widths are final.
  for (std::size_t i = 0; i < children.size(); ++i) heights.push_back(WantedHeight(*children[i], widths[i]));
  const float rowHeight = height.value_or(heights.empty() ? 0 : *std::max_element(heights.begin(), heights.end()));

  std::vector<Rect> boxes;
  // If the row still overflows this is negative, and a centred row sticks out equally on both
  // sides.
  float x = (room - Sum(widths)) * ShareBefore(alignX);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const bool given = children[i]->GivenSize().y > 0;
    const Align align = children[i]->GetLayout().align.value_or(alignY);
    const Span y = Aligned(given ? heights[i] : std::min(heights[i], rowHeight), given, rowHeight, align);
    boxes.push_back({x, y.start, widths[i], y.length});
    x += widths[i] + spacing;
  }
  return boxes;
}

float VerticalLayout::NaturalWidth(const Children& children) const { return Widest(children); }

std::vector<Rect> VerticalLayout::Plan(const Children& children, float width, std::optional<float> height) const {
  std::vector<Rect> boxes;
  float needed = Gaps(children.size(), spacing);
  for (RectTransform* child : children) {
    const Span x = AcrossWidth(*child, width, alignX);
    boxes.push_back({x.start, 0, x.length, WantedHeight(*child, x.length)});
    needed += boxes.back().height;
  }

  // Without a height this is 0, so nothing yields or grows and the children keep the heights they
  // want.
  float spare = height.value_or(needed) - needed;
  for (std::size_t i = 0; i < children.size() && spare < 0; ++i) {
    const LayoutHints& hints = children[i]->GetLayout();
    if (!hints.yields) continue;
    // The first children yield first. With 50 lacking, one of height 100 and minimum 70 gives 30,
    // and the next gives up to 20. The loop runs only while `spare` is negative, which keeps the
    // upper bound above 0.
    const float given = std::clamp(boxes[i].height - hints.minSize.y, 0.0f, -spare);
    boxes[i].height -= given;
    spare += given;
  }
  const float growth = TotalGrowth(children);
  // Growing children use up the spare height themselves. What is lacking is not shared out by
  // alignment, so an overflow goes out at the bottom.
  float y = growth > 0 ? 0 : std::max(spare, 0.0f) * ShareBefore(alignY);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const LayoutHints& hints = children[i]->GetLayout();
    // Here the share is added to the child's own height, unlike in a row. With 90 to spare,
    // heights of 20 and 40 that grow by 1 and 2 become 50 and 100. A negative share shrinks a
    // child down to its minimum.
    if (hints.grow > 0) boxes[i].height = std::max(boxes[i].height + spare * hints.grow / growth, hints.minSize.y);
    boxes[i].y = y;
    y += boxes[i].height + spacing;
  }
  return boxes;
}

float GridLayout::CellWidth(const Children& children) const { return cellSize.x > 0 ? cellSize.x : Widest(children); }

float GridLayout::NaturalWidth(const Children& children) const {
  const std::size_t across = columns > 0 ? std::min<std::size_t>(columns, children.size()) : children.size();
  return static_cast<float>(across) * CellWidth(children) + Gaps(across, spacing);
}

std::vector<Rect> GridLayout::Plan(const Children& children, float width, std::optional<float> height) const {
  // With no children `across` would be 0, which the code below divides by and steps by.
  if (children.empty()) return {};
  float cellWidth = CellWidth(children);
  // Each cell but the last brings a gap, so one spacing is added to the width: 320 with cells of
  // 100 and gaps of 10 gives 330 / 110 = 3. The slack keeps 319.999 from giving 2.
  const int fitting = std::max(FloorToInt((width + spacing + kSlack) / (cellWidth + spacing)), 1);
  const std::size_t across = std::min<std::size_t>(columns > 0 ? columns : fitting, children.size());
  const float room = width - Gaps(across, spacing);
  const float evenWidth = room / static_cast<float>(across);
  // Cells without a set width shrink to fit the columns, and widen only when stretched. A set
  // width is kept even if the row overflows.
  if (cellSize.x <= 0) cellWidth = alignX == Align::Stretch ? evenWidth : std::min(cellWidth, evenWidth);
  const float left = (room - cellWidth * static_cast<float>(across)) * ShareBefore(alignX);

  std::vector<Rect> boxes;
  float y = 0;
  for (std::size_t first = 0; first < children.size(); first += across) {
    const std::size_t end = std::min(first + across, children.size());
    float rowHeight = cellSize.y;
    // A set cell height skips the measuring altogether.
    for (std::size_t i = first; i < end && cellSize.y <= 0; ++i) {
      rowHeight = std::max(rowHeight, HeightInCell(*children[i], cellWidth, Align::Stretch));
    }
    for (std::size_t i = first; i < end; ++i) {
      const Rect cell{left + static_cast<float>(i - first) * (cellWidth + spacing), y, cellWidth, rowHeight};
      boxes.push_back(BoxInCell(*children[i], cell, Align::Stretch, Align::Stretch));
    }
    y += rowHeight + spacing;
  }
  // `y` has run one gap past the last row, so that is taken off. All rows then move down together.
  const float spare = height ? std::max(*height - (y - spacing), 0.0f) : 0;
  for (Rect& box : boxes) box.y += spare * ShareBefore(alignY);
  return boxes;
}

float StackLayout::NaturalWidth(const Children& children) const { return Widest(children); }

std::vector<Rect> StackLayout::Plan(const Children& children, float width, std::optional<float> height) const {
  Rect cell{0, 0, width, height.value_or(0)};
  if (!height) {
    // The alignment must be the one used for placing below, as it decides the width at which the
    // heights are asked.
    for (RectTransform* child : children) cell.height = std::max(cell.height, HeightInCell(*child, width, alignX));
  }
  std::vector<Rect> boxes;
  for (RectTransform* child : children) boxes.push_back(BoxInCell(*child, cell, alignX, alignY));
  return boxes;
}

void Layout::Rebuild(Ref<RectTransform> element) {
  // Climbs to the topmost layout involved, since a new size here can move everything in the groups
  // above. It stops at an inactive element, which its parent's layout leaves out, and lays that
  // out by itself.
  while (element->GetGameObject()->ActiveSelf() && IsPlacedByParent(*element)) {
    element = element->Parent().As<RectTransform>();
  }
  ForgetAllBelow(*element);
  Refresh(*element, false);
}

void Layout::Refresh(RectTransform& element, bool placedByParent, bool parentResized) {
  RectTransform::LayoutState& state = element.KeptByLayout();
  bool resized = state.resized || (parentResized && Stretches(element));
  // Turns back where nothing below is marked and the size is the same, which keeps the walk short.
  if (!state.staleBelow && !resized) return;
  const RectTransform::Roles roles = element.GetRoles();
  // An element that a group places has been arranged by that group already. The comparison of
  // sizes catches one whose rectangle has changed without its content being stale.
  if (roles.content && !placedByParent && (state.stale || state.laidOutAt != element.Size())) {
    ++*passCount;
    FitToContent(element);
    if (roles.layoutGroup) roles.layoutGroup->Arrange();
    // Read after the fitting, which may itself have changed the size.
    state.laidOutAt = element.Size();
  }
  // Laying out marks what it moves, this element too; all of that is dealt with in this walk.
  resized = resized || state.resized;
  state.stale = state.resized = false;
  for (const Ref<Transform>& child : element.Children()) {
    auto* below = RectTransform::Cast(child.Get());
    // The test of the flags comes first, since a large layout has many children and few of them change.
    if (!below || (!below->KeptByLayout().staleBelow && !(resized && Stretches(*below)))) continue;
    // An inactive child is passed over with its marks left in place.
    if (!below->GetGameObject()->ActiveSelf()) continue;
    Refresh(*below, roles.layoutGroup && !below->GetLayout().ignore, resized);
  }
  state.staleBelow = false;
}

int Layout::PassCount() { return *passCount; }

}  // namespace pebblor
