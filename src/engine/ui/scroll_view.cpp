#include "engine/ui/scroll_view.h"

#include "engine/core/list.h"
#include "engine/ui/layout.h"

namespace pebblor {
namespace {

constexpr float kUnitsPerNotch = 90;
constexpr float kSmallestThumb = 0.08f;
/// Turns an offset, which runs right and down, into the content's anchored position, and back.
constexpr Vec2 kFlip{-1, 1};

Ref<RectTransform> ParentOf(Ref<RectTransform> element) { return element->Parent().As<RectTransform>(); }

}  // namespace

Vec2 ScrollView::Overflow() const { return glm::max(content->Size() - ParentOf(content)->Size(), Vec2(0)); }

Vec2 ScrollView::Offset() const { return content->AnchoredPosition() * kFlip; }

void ScrollView::SetOffset(Vec2 offset) {
  const Vec2 reachable = glm::clamp(offset, Vec2(0), Overflow());
  content->SetAnchoredPosition(Vec2(horizontal ? reachable.x : Offset().x, vertical ? reachable.y : Offset().y) *
                               kFlip);
}

Vec2 ScrollView::NormalizedPosition() const {
  return {InverseLerp(0, Overflow().x, Offset().x), 1 - InverseLerp(0, Overflow().y, Offset().y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) { SetOffset(Vec2(position.x, 1 - position.y) * Overflow()); }

void ScrollView::ScrollTo(Ref<RectTransform> item) {
  const Rect bounds = item->BoundsIn(content);
  const Rect whole = content->GetRect();
  const Vec2 start{bounds.x - whole.x, whole.YMax() - bounds.YMax()};
  SetOffset(glm::min(glm::max(Offset(), start + bounds.Size() - ParentOf(content)->Size()), start));
}

void ScrollView::TurnPage(bool forward) {
  // A child that reaches this little past the view's edge still counts as in view.
  constexpr float kSlack = 1;
  const float view = ParentOf(content)->Size().x;
  const float at = Offset().x;
  const float contentLeft = content->GetRect().x;
  List<Rect> children;
  for (int i = 0; i < content->ChildCount(); ++i) {
    const Ref<RectTransform> child = content->GetChild(i).As<RectTransform>();
    if (child && child->GetGameObject()->ActiveSelf()) children.Add(child->BoundsIn(content));
  }
  if (children.IsEmpty()) return;
  // Each page starts as the first one does, with the content's own margin before its first child.
  const float margin = children[0].x - contentLeft;
  for (const Rect& bounds : children) {
    const float left = bounds.x - contentLeft;
    // On, a child wider than the view still moves the page along rather than standing still.
    const bool next = forward ? left + bounds.width > at + view + kSlack && left - margin > at + kSlack
                              : left - margin >= at - view - kSlack;
    if (!next) continue;
    SetOffset({left - margin, Offset().y});
    return;
  }
  if (forward) SetOffset({Overflow().x, Offset().y});
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
  const std::optional<Vec2> onBar = thumb ? ParentOf(thumb)->ScreenToLocal(event.pressPosition) : std::nullopt;
  const bool byThumb = onBar && ParentOf(thumb)->GetRect().Contains(*onBar);
  dragRate = byThumb ? -kFlip * content->Size() / glm::max(ParentOf(content)->Size(), Vec2(1)) : kFlip;
}

void ScrollView::OnDrag(PointerEvent& event) {
  const std::optional<Vec2> from = ParentOf(content)->ScreenToLocal(event.position - event.delta);
  const std::optional<Vec2> to = ParentOf(content)->ScreenToLocal(event.position);
  if (event.IsLeft() && from && to) SetOffset(Offset() + (*to - *from) * dragRate);
}

void ScrollView::OnScroll(PointerEvent& event) {
  const Vec2 notches = vertical ? Vec2(event.scroll.x, -event.scroll.y) : Vec2(event.scroll.x - event.scroll.y, 0);
  SetOffset(Offset() + notches * kUnitsPerNotch);
}

void ScrollView::LateUpdate() {
  // Whoever filled the content in this frame may have scrolled to a part that has not been laid out yet.
  if (Offset() != Vec2(0)) Layout::Refresh(*content);
  SetOffset(Offset());
  if (thumb) ShowThumb();
  if (std::exchange(reported, NormalizedPosition()) != NormalizedPosition()) onValueChanged.Raise(reported);
}

void ScrollView::ShowThumb() {
  const int axis = vertical ? 1 : 0;
  const bool overflows = Overflow()[axis] >= 1;
  thumb->Parent()->GetGameObject()->SetActive(overflows);
  if (!overflows) return;
  const float share = std::max(1 - Overflow()[axis] / content->Size()[axis], kSmallestThumb);
  Vec2 min = thumb->AnchorMin();
  Vec2 max = thumb->AnchorMax();
  min[axis] = NormalizedPosition()[axis] * (1 - share);
  max[axis] = min[axis] + share;
  thumb->SetAnchors(min, max);
}

}  // namespace pebblor
