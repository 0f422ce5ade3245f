#include "scenes/widgets/containers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_label.h"

namespace pebblor::ui {
namespace {

/// Leaves room for focus rings and swelling inside a scroll view's mask.
constexpr float kScrollInset = 14;
constexpr float kScrollBarWidth = 10;
constexpr float kSmallestScrollView = 160;
/// A surface that has not been given a width wraps its texts rather than leave the screen.
constexpr float kWidestSurface = Canvas::kReferenceSize.x - 2 * theme::kMargin;

template <class T>
Widget<T> AsRow(Widget<T> widget) {
  widget.template Add<HorizontalLayout>();
  return widget.Gap(theme::kGap).AlignY(Align::Center);
}

template <class T>
Widget<T> AsColumn(Widget<T> widget) {
  widget.template Add<VerticalLayout>();
  return widget.Gap(theme::kGap).AlignX(Align::Stretch);
}

Widget<Image> Ground(Parent parent, std::string name, Color color, BoxShape shape) {
  const Widget<Image> ground(Empty(parent, std::move(name)).Add<Image>());
  ground->color = color;
  ground->shape = shape;
  return ground.MaxWidth(kWidestSurface);
}

Widget<Image> CardGround(Parent parent, std::string name) {
  if (IsOnCream(parent)) {
    return Ground(parent, std::move(name), theme::kPaper,
                  {.radius = theme::kCardRadius, .rimWidth = 2, .rimColor = theme::kSand});
  }
  return Ground(parent, std::move(name), theme::kCream, {.radius = theme::kCardRadius, .shade = 0.03f, .shadow = 22});
}

float RadiusOf(Parent parent) {
  const Ref<Image> ground = parent.transform->GetComponent<Image>();
  return ground && ground->shape ? ground->shape->radius : theme::kCardRadius;
}

Color SunkenColor(Parent parent) {
  return IsOnCream(parent) ? theme::kSand.WithAlpha(0.55f) : theme::kNight.WithAlpha(0.5f);
}

/// Builds what both kinds of scroll view have. `content` gets its layout from the caller.
Widget<ScrollView> ScrollFrame(Parent parent, std::string name) {
  const Widget<> frame = Empty(parent, std::move(name)).MinWidth(kSmallestScrollView);
  const auto view = frame.Add<ScrollView>();
  view->content = Empty(Layer(frame, "Viewport").Masked(), "Content").At(Anchor::TopLeft);
  return {view, frame, view->content};
}

/// Marks a heading that the view is not to leave alone at its foot.
class KeptWithWhatFollows final : public Component {};

/// Ends a vertical scroll view's mask above the line of text, the card or the picture that the view's foot would cut
/// through, where the content runs past it, so that the view first shows whole lines and cards, and the first that it
/// leaves out lies wholly below it.
class MaskEndsBetweenLines final : public Component {
 public:
  void LateUpdate() override {
    const auto viewport = content ? content->Parent().As<RectTransform>() : nullptr;
    if (!viewport) return;
    const float height = RectTransform::Of(this)->GetRect().height;
    float lift = height - EndBetweenLines(height);
    // A view with no margin below it to lend keeps the sign within its own foot, ending its lines above it.
    if (moreBelow && signWithin && MoreWaits(height, *viewport)) {
      lift = std::max(lift, height - EndBetweenLines(height - moreBelow->GetRect().height));
    }
    if (moreBelow) SignWhileMoreWaits(height, lift, *viewport);
    if (std::abs(lift - lifted) <= kSlack) return;
    lifted = lift;
    viewport->SetSizeDelta({viewport->SizeDelta().x, -lift});
    viewport->SetAnchoredPosition({viewport->AnchoredPosition().x, lift * (1 - viewport->Pivot().y)});
  }

  Ref<RectTransform> content;
  /// Where it is set, a sign at the view's foot that shows while more of the content waits below the mask.
  Ref<RectTransform> moreBelow;
  /// Whether the sign stays within the view, rather than reach on into the margin below it.
  bool signWithin = false;

 private:
  /// A change smaller than this is the sums' own.
  static constexpr float kSlack = 0.5f;

  /// Shows the sign while more of the content waits below the mask, in the band that the mask leaves at the foot, and
  /// where that band is narrower than the sign, reaching on below the view's foot into the margin under it: a mask
  /// that ended just above a line left no room for it, and the box then read as the list's end.
  void SignWhileMoreWaits(float height, float lift, const RectTransform& viewport) {
    const bool more = MoreWaits(height, viewport);
    if (moreBelow->GetGameObject()->ActiveSelf() != more) moreBelow->GetGameObject()->SetActive(more);
    const float below = std::min(0.0f, lift - moreBelow->GetRect().height);
    if (more && std::abs(moreBelow->AnchoredPosition().y - below) > kSlack) {
      moreBelow->SetAnchoredPosition({moreBelow->AnchoredPosition().x, below});
    }
  }

  bool MoreWaits(float height, const RectTransform& viewport) const {
    return content->GetRect().height > height + kSlack && ReachesBelow(viewport);
  }

  /// Whether something that the content paints, a line's letters, a card or a picture, lies below the mask's foot,
  /// where the player has not scrolled to it. The empty foot of a box below its last line, as of the planet's bar at a
  /// report's end, is nothing to scroll to: the sign over it promised more that never came.
  bool ReachesBelow(const RectTransform& viewport) const {
    const float painted = content->GetRect().YMax() - DeepestPainted();
    const float foot = viewport.InverseTransformPoint(content->TransformPoint({0, painted, 0})).y;
    return foot < viewport.GetRect().y - kSlack;
  }

  /// How far down from the content's top its deepest letters, card or picture reach.
  float DeepestPainted() const {
    float deepest = 0;
    for (const Ref<TextLabel>& label : content->GetComponentsInChildren<TextLabel>()) {
      if (label->GetText().empty()) continue;
      for (const auto& [top, foot] : SpansOf(*label, content->GetRect().height).first)
        deepest = std::max(deepest, foot);
    }
    for (const auto& [top, foot] : CardsWithin(std::numeric_limits<float>::infinity())) {
      deepest = std::max(deepest, foot);
    }
    return deepest;
  }

  /// How far the letters of a line reach above and below its baseline, in ems.
  static constexpr float kLetterTop = 0.8f;
  static constexpr float kLetterTail = 0.25f;

  /// The share of a text's spare height that stands above its lines, as the text is painted.
  static float ShareAbove(Align align) { return align == Align::Start ? 0.0f : align == Align::End ? 1.0f : 0.5f; }

  /// How far down from the content's top the view is to end, at most the room: above the texts and cards that it
  /// would cut, and above those that it would then cut in turn, such as a row's figure beside the row's words, or the
  /// card that holds a cut picture. Where keeping them whole would leave more than a band of empty room at the foot,
  /// as a long text that reaches past it would, the view ends between that text's lines, and cuts a card or a
  /// picture that starts higher up: a list that stops at mid-box reads as its end, with the next words out of sight.
  float EndBetweenLines(float room) const {
    if (content->GetRect().height <= room) return room;
    List<std::pair<float, float>> lines;
    List<std::pair<float, float>> wholes = CardsWithin(room);
    for (const Ref<TextLabel>& label : content->GetComponentsInChildren<TextLabel>()) {
      if (label->GetText().empty()) continue;
      const auto [each, whole] = SpansOf(*label, room);
      lines.AddRange(each);
      if (whole) wholes.Add(*whole);
    }
    for (const Ref<KeptWithWhatFollows>& heading : content->GetComponentsInChildren<KeptWithWhatFollows>()) {
      if (const auto span = WithWhatFollows(heading->GetTransform())) lines.Add(*span);
    }
    // A name that leads its row's words, as a face's name with its "New" tag, never ends the view alone.
    for (const Ref<TextLabel>& label : content->GetComponentsInChildren<TextLabel>()) {
      const Ref<Transform> lead = label->GetText().empty() ? nullptr : NameRowOf(label->GetTransform());
      if (const auto span = lead ? WithWhatFollows(lead) : std::nullopt) lines.Add(*span);
    }
    List<std::pair<float, float>> spans = lines;
    spans.AddRange(wholes);
    const float end = EndAbove(spans, room);
    if (room - end <= kWidestBand) return end;
    // A card cut short must show more of itself than the words that lead it, as its name.
    spans = lines;
    for (const Ref<TextLabel>& label : content->GetComponentsInChildren<TextLabel>()) {
      if (!label->GetText().empty() && IsFirstShown(label->GetTransform())) {
        if (const auto span = WithWhatFollows(label->GetTransform())) spans.Add(*span);
      }
    }
    spans.AddRange(
        wholes.Where([room](const std::pair<float, float>& span) { return room - span.first <= kWidestBand; }));
    return EndAbove(spans, room);
  }

  /// Moves the end up above each span that it falls within, until it falls within none.
  static float EndAbove(const List<std::pair<float, float>>& spans, float room) {
    float end = room;
    for (bool moved = true; moved;) {
      moved = false;
      for (const auto& [from, to] : spans) {
        if (from < end && end < to) {
          end = from;
          moved = true;
        }
      }
    }
    return end;
  }

  /// Where a text's lines reach, as far down as their tops and feet lie: each line, and all of them as one where the
  /// room could show them whole, since a text cut short between its lines reads as whole where it is cut.
  std::pair<List<std::pair<float, float>>, std::optional<std::pair<float, float>>> SpansOf(TextLabel& label,
                                                                                           float room) const {
    const Ref<RectTransform> element = label.GetRectTransform();
    const TextLayout& layout = label.Lines();
    const Rect rect = element->GetRect();
    const float top = rect.YMax() - (rect.height - layout.size.y) * ShareAbove(label.alignY);
    const float em = label.GetStyle().size * layout.scale;
    List<std::pair<float, float>> lines;
    for (const TextLayout::Line& line : layout.lines) {
      const float baseline = top - line.baseline;
      lines.Add({DepthOf(*element, baseline + kLetterTop * em), DepthOf(*element, baseline - kLetterTail * em)});
    }
    if (lines.IsEmpty() || lines.Last().second - lines.First().first > room) return {lines, std::nullopt};
    return {lines, std::pair{lines.First().first, lines.Last().second}};
  }

  /// Where the content's cards, wells and pictures reach, as far down as their tops and feet lie. One taller than the
  /// room can never be shown whole, so the view may cut it.
  List<std::pair<float, float>> CardsWithin(float room) const {
    List<std::pair<float, float>> cards;
    for (const Ref<Image>& image : content->GetComponentsInChildren<Image>()) {
      if (!image->IsEnabled() || (!image->sprite && (!image->shape || image->color.a <= 0))) continue;
      const Ref<RectTransform> element = image->GetRectTransform();
      const Rect rect = element->GetRect();
      const float top = DepthOf(*element, rect.YMax());
      const float foot = DepthOf(*element, rect.y);
      if (foot - top <= room) cards.Add({top, foot});
    }
    return cards;
  }

  /// From the top of a heading, or of the words that lead a card, to just past the top of what follows them, so that a
  /// view ending in between ends above them. Nothing where nothing follows them.
  std::optional<std::pair<float, float>> WithWhatFollows(Ref<Transform> own) const {
    const Ref<Transform> parent = own->Parent();
    const auto element = own.As<RectTransform>();
    if (!parent || !element) return std::nullopt;
    for (int index = own->SiblingIndex() + 1; index < parent->ChildCount(); ++index) {
      const auto next = parent->GetChild(index).As<RectTransform>();
      if (!next || !next->GetGameObject()->ActiveSelf()) continue;
      const float top = DepthOf(*element, element->GetRect().YMax());
      const float nextTop = DepthOf(*next, next->GetRect().YMax());
      // Past the top by more than the sums' slack: a view fitted to end above a cut card ends at its top.
      constexpr float kPastTheTop = 1;
      return std::pair{top, nextTop + kPastTheTop};
    }
    return std::nullopt;
  }

  /// The row that a text leads as a name, with the tags and badges beside it, where the row comes first in a column
  /// with more below it: a row no taller than the text. Empty for a text that only starts a taller row, as a count
  /// before a face's picture and words, or that leads nothing.
  Ref<Transform> NameRowOf(Ref<Transform> text) const {
    Ref<Transform> lead = text;
    for (Ref<Transform> row = lead->Parent(); row && row != content; row = row->Parent()) {
      const auto own = lead.As<RectTransform>();
      const auto around = row.As<RectTransform>();
      if (!own || !around || !IsFirstShown(lead)) return nullptr;
      const float top = DepthOf(*own, own->GetRect().YMax());
      const float foot = DepthOf(*own, own->GetRect().y);
      // A tag beside a name stands out above and below it by its rim, no more.
      const float rim = (foot - top) / 2;
      if (DepthOf(*around, around->GetRect().YMax()) < top - rim || DepthOf(*around, around->GetRect().y) > foot + rim)
        return nullptr;
      lead = row;
      const auto column = row->Parent().As<RectTransform>();
      if (column && column != content && IsFirstShown(row) && HasShownAfter(row)) return row;
    }
    return nullptr;
  }

  /// Whether something of the element's parent follows it in sight.
  static bool HasShownAfter(Ref<Transform> own) {
    const Ref<Transform> parent = own->Parent();
    for (int index = own->SiblingIndex() + 1; index < parent->ChildCount(); ++index) {
      if (parent->GetChild(index)->GetGameObject()->ActiveSelf()) return true;
    }
    return false;
  }

  /// Whether the element comes first among its parent's children in sight.
  static bool IsFirstShown(Ref<Transform> own) {
    const Ref<Transform> parent = own->Parent();
    if (!parent) return false;
    for (int index = 0; index < parent->ChildCount(); ++index) {
      const Ref<Transform> child = parent->GetChild(index);
      if (child->GetGameObject()->ActiveSelf()) return child == own;
    }
    return false;
  }

  /// How far below the content's top a height of the element lies.
  float DepthOf(const RectTransform& element, float y) const {
    const Vec3 local = content->InverseTransformPoint(element.TransformPoint({0, y, 0}));
    return content->GetRect().YMax() - local.y;
  }

  /// The most empty room that the view leaves at its foot to keep a text or a card whole: about two lines of body
  /// text.
  static constexpr float kWidestBand = 72;

  /// How far the mask's foot stands above the view's.
  float lifted = 0;
};

/// Asks of a scroll view as much room as its content takes, up to a limit.
class FitToScrolledContent final : public Component, public ILayoutContent {
 public:
  float PreferredWidth() override { return Content() ? Content()->PreferredWidth() : 0; }
  float PreferredHeight(float width) override {
    return Content() ? std::min(Content()->PreferredHeight(width), tallest) : 0;
  }
  /// Follows the content of a scroll view up to a height.
  void Follow(Ref<RectTransform> scrolled, float highest) {
    content = scrolled;
    tallest = highest;
    RectTransform::Of(this)->NoteLayoutChanged();
  }

 private:
  // The content lies below this element, so the layouts hear of its changes here too.
  Ref<RectTransform> content;
  float tallest = 0;

  LayoutGroup* Content() const { return content ? content->GetRoles().layoutGroup : nullptr; }
};

/// Gives a scroll view's content room on its right for the bar, and a gap beside it, only while the bar shows.
class RoomForTheBarWhileItShows final : public Component {
 public:
  void LateUpdate() override {
    if (!view || !view->thumb || !view->content) return;
    const bool shows = view->thumb->Parent()->GetGameObject()->ActiveSelf();
    LayoutGroup* group = view->content->GetRoles().layoutGroup;
    if (!group || shows == roomMade) return;
    roomMade = shows;
    // Its words wrap a little narrower then, and so run taller still: the bar, once it shows, stays.
    Padding padding = group->GetPadding();
    padding.right = shows ? kScrollBarWidth + kBesideTheBar : 0;
    group->SetPadding(padding);
  }

  Ref<ScrollView> view;

 private:
  static constexpr float kBesideTheBar = theme::kSmallGap;
  bool roomMade = false;
};

Widget<Image> ScrollBar(Widget<ScrollView> view) {
  const Widget<Image> bar = Box(view.Frame(), SunkenColor(view), theme::kRound).Named("Scroll bar").Hidden();
  view->thumb = Box(bar, IsOnCream(view) ? theme::kFadedInk.WithAlpha(0.6f) : theme::kMist, theme::kRound).Fill();
  return bar;
}

}  // namespace

Widget<> Layer(Parent parent, std::string name) { return Empty(parent, std::move(name)).Fill(); }

Widget<> Empty(Parent parent, std::string name) {
  const Ref<Transform> above = parent.transform;
  if (above && !above.Is<RectTransform>() && above->GetComponentInParent<Canvas>(true)) {
    Log::Warning("'{}' will not be seen, because its parent '{}' is no interface element", name, above->Name());
  }
  return Widget<>(RectTransform::Create(std::move(name), parent.transform));
}

Widget<> Row(Parent parent, std::string name) { return AsRow(Empty(parent, std::move(name))); }

Widget<> Column(Parent parent, std::string name) { return AsColumn(Empty(parent, std::move(name))); }

Widget<> Grid(Parent parent, int columns, Vec2 cellSize) {
  const Widget<> grid = Empty(parent, "Grid");
  const auto layout = grid.Add<GridLayout>();
  layout->SetColumns(columns);
  layout->SetCellSize(cellSize);
  return grid.Gap(theme::kGap).AlignX(cellSize.x > 0 ? Align::Center : Align::Stretch);
}

Widget<> Stack(Parent parent, std::string name) {
  const Widget<> stack = Empty(parent, std::move(name));
  stack.Add<StackLayout>();
  return stack.AlignX(Align::Stretch).AlignY(Align::Stretch);
}

Widget<> Spacer(Parent parent) { return Empty(parent, "Spacer").Grow(); }

Widget<ScrollView> ScrollColumn(Parent parent, std::string name) {
  const Widget<ScrollView> view = ScrollFrame(parent, std::move(name));
  AsColumn(Widget<>(view->content))
      .FillWidth()
      .Pad({kScrollInset, kScrollInset, kScrollInset + kScrollBarWidth, kScrollInset});
  ScrollBar(view).At(Anchor::Right).Width(kScrollBarWidth).FillHeight(kScrollInset);
  view.Add<MaskEndsBetweenLines>()->content = view->content;
  return view.Grow().Self(Align::Stretch).MinHeight(kSmallestScrollView);
}

Widget<ScrollView> FittedScrollColumn(Parent parent, float tallest, std::string name) {
  const Widget<ScrollView> view = ScrollColumn(parent, std::move(name));
  const auto fit = view.Add<FitToScrolledContent>();
  fit->Follow(view->content, tallest);
  return view;
}

void FlushUntilItScrolls(Widget<ScrollView> view) {
  const Widget<> content(view->content);
  content.Pad({0, 0, 0, 0});
  view.Add<RoomForTheBarWhileItShows>()->view = view.Get();
}

void SignMoreBelow(Widget<ScrollView> view, const Element& sign, bool within) {
  const auto mask = view.Frame()->GetComponent<MaskEndsBetweenLines>();
  if (!mask) return;
  mask->moreBelow = sign.Frame();
  mask->signWithin = within;
  sign.Frame()->GetGameObject()->SetActive(false);
}

void KeepWithWhatFollows(const Element& heading) {
  heading.Frame()->GetGameObject()->AddComponent<KeptWithWhatFollows>();
}

Widget<ScrollView> ScrollRow(Parent parent, float height, std::string name) {
  const Widget<ScrollView> view = ScrollFrame(parent, std::move(name));
  view->horizontal = true;
  view->vertical = false;
  AsRow(Widget<>(view->content))
      .FillHeight()
      .Pad({kScrollInset, kScrollInset, kScrollInset, kScrollInset + kScrollBarWidth});
  ScrollBar(view).At(Anchor::Bottom).Height(kScrollBarWidth).FillWidth(kScrollInset);
  return view.Self(Align::Stretch).Height(height);
}

Widget<Image> Panel(Parent parent, std::string name) {
  const BoxShape shape{.radius = theme::kPanelRadius, .shade = 0.025f, .lip = 7, .shadow = 48};
  return AsColumn(Ground(parent, std::move(name), theme::kCream, shape)).Pad({32, 28, 32, 28 + shape.lip}).OnCream();
}

Widget<Image> DarkPanel(Parent parent, std::string name) {
  const BoxShape shape{.radius = 26, .rimWidth = 2, .rimColor = theme::kTwilight, .shade = 0.18f, .shadow = 28};
  return AsColumn(Ground(parent, std::move(name), theme::kDusk.WithAlpha(0.95f), shape)).Pad({24, 20}).OnNight();
}

Widget<Image> Card(Parent parent, std::string name) {
  return AsColumn(CardGround(parent, std::move(name))).Pad({20, 18}).Gap(theme::kSmallGap).OnCream();
}

Widget<Image> RowCard(Parent parent, std::string name) {
  return AsRow(CardGround(parent, std::move(name))).Pad({18, 12}).OnCream();
}

Widget<Image> Well(Parent parent, std::string name) {
  return AsColumn(Ground(parent, std::move(name), SunkenColor(parent), {.radius = theme::kCardRadius}))
      .Pad(theme::kGap);
}

Widget<Image> Chip(Parent parent, Color color) {
  const Widget<Image> chip = AsRow(Ground(parent, "Chip", color, {.radius = theme::kRound}));
  chip.Pad({16, 6}).Gap(theme::kSmallGap).Centered().Self(Align::Center);
  return theme::IsLight(color) ? chip.OnCream() : chip.OnNight();
}

Widget<Image> Backdrop(Parent parent) { return Ground(parent, "Backdrop", theme::kNight.WithAlpha(0.76f), {}).Fill(); }

Widget<Image> NightSky(Parent parent) {
  constexpr int kStars = 90;
  // Stepping by these irrational shares scatters the stars evenly without drawing random numbers.
  constexpr Vec3 kScatter{0.8191725f, 0.6710436f, 0.5497005f};
  const Widget<Image> sky =
      Ground(parent, "Night sky", Lerp(theme::kNight, theme::kDusk, 0.7f), {.shade = 0.55f}).Fill();
  for (int i = 1; i <= kStars; ++i) {
    const Vec3 share = glm::fract(kScatter * static_cast<float>(i * i));
    const Widget<Image> star = Box(sky, theme::kMist.WithAlpha(Lerp(0.2f, 0.8f, share.z)), theme::kRound);
    star.Size(Vec2(Lerp(2.5f, 6.0f, share.z * share.z))).Frame()->SetAnchors(Vec2(share));
  }
  return sky;
}

Widget<Image> Box(Parent parent, Color color, float radius) {
  const Widget<Image> box = Ground(parent, "Box", color, {.radius = radius});
  box->SetRaycastTarget(false);
  return box;
}

Widget<Image> Divider(Parent parent) {
  return Box(parent, IsOnCream(parent) ? theme::kSand : theme::kTwilight, theme::kRound).Height(3).Self(Align::Stretch);
}

Widget<Image> FocusRing(Parent parent) {
  constexpr float kReach = 8;
  constexpr float kWidth = 5;
  const bool onCream = IsOnCream(parent.transform->Parent());
  const Widget<Image> ring =
      Box(parent, onCream ? Lerp(theme::kGold, theme::kKeyword, 0.4f) : theme::kGold, RadiusOf(parent) + kReach);
  ring->shape->frameWidth = kWidth;
  return ring.Named("Focus ring").Fill(-kReach).Hidden();
}

Widget<Image> Veil(Parent parent) {
  const Color ground =
      IsOnCream(parent.transform->Parent()) ? theme::kSand : Lerp(theme::kTwilight, theme::kMist, 0.3f);
  return Box(parent, ground.WithAlpha(0.55f), RadiusOf(parent)).Named("Veil").Fill().Hidden();
}

}  // namespace pebblor::ui
