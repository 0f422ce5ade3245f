#include "scenes/shops/shop_parts.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/ease.h"
#include "engine/animation/feedback_player.h"
#include "engine/scene/component.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/screens/shop/consumable_bar.h"
#include "runlogic/ui/screens/shop/price_tag.h"
#include "runlogic/ui/screens/shop/shop_slot.h"

namespace pebblor {
namespace {

/// Keeps the word on a sold item's card just after the item's price, in the middle of its height and within the
/// card, while the price shows: in the card's corner it lay over the price of a card whose price stands at the right.
/// Where no price shows, the word stands where it was built.
class BesideThePrice final : public Component {
 public:
  void Start() override {
    const auto frame = GetTransform().As<RectTransform>();
    built = {frame->AnchorMin(), frame->Pivot(), frame->AnchoredPosition()};
  }

  void LateUpdate() override {
    const auto frame = GetTransform().As<RectTransform>();
    const auto room = frame->Parent().As<RectTransform>();
    const auto tag = price ? price->GetTransform().As<RectTransform>() : nullptr;
    if (!tag || !tag->GetGameObject()->ActiveInHierarchy() || !room) {
      frame->SetLocalScale(Vec3(1));
      PlaceAt(frame, built);
      return;
    }
    const Rect rect = tag->GetRect();
    const std::optional<Vec2> after = room->ScreenToLocal(tag->LocalToScreen({rect.XMax(), rect.Center().y}));
    if (!after) return;
    // The word keeps within the card's margin, off its rim. A narrow card leaves less than a gap on each side of it:
    // the two gaps then share what is left, and where even the word does not fit, it is drawn a little smaller, so
    // that it neither touches the price nor reaches the card's rim.
    const float roomLeft = room->GetRect().XMax() - MarginOf(*room) - after->x;
    const float width = frame->GetRect().width;
    const float scale = width > 0 ? std::clamp((roomLeft - 2 * kLeastGap) / width, kLeastScale, 1.0f) : 1;
    const float gap = std::clamp((roomLeft - width * scale) / 2, 0.0f, theme::kSmallGap);
    frame->SetLocalScale(Vec3(scale, scale, 1));
    const Vec2 middle{0.5f, 0.5f};
    PlaceAt(frame, {middle, {0, 0.5f}, *after - room->GetRect().Center() + Vec2(gap, 0)});
  }

  Ref<PriceTag> price;

 private:
  /// The least room between the word and the price, or the card's margin, and the least that the word is drawn at.
  static constexpr float kLeastGap = 2;
  static constexpr float kLeastScale = 0.7f;

  /// The card's own margin at its right, inside which its words stand: the word's ground covers the card.
  static float MarginOf(const RectTransform& room) {
    const Ref<Transform> card = room.Parent();
    const Ref<LayoutGroup> layout = card ? card->GetComponent<LayoutGroup>() : nullptr;
    return layout ? layout->GetPadding().right : 0;
  }

  struct Placing {
    Vec2 anchor;
    Vec2 pivot;
    Vec2 position;
  };

  static void PlaceAt(Ref<RectTransform> frame, const Placing& placing) {
    frame->SetAnchors(placing.anchor);
    frame->SetPivot(placing.pivot);
    frame->SetAnchoredPosition(placing.position);
  }

  Placing built;
};

}  // namespace

ui::Widget<Image> PanelBesideOverlay(ui::Parent screen, std::string name, bool dark) {
  constexpr float kWidth = 1260;
  constexpr float kLeftMargin = 124;
  const auto panel = dark ? ui::DarkPanel(screen, std::move(name)) : ui::Panel(screen, std::move(name));
  return panel.Width(kWidth).At(ui::Anchor::TopLeft, {kLeftMargin, kPanelTop});
}

ui::Widget<> BuildHeading(ui::Parent parent, Glyph glyph, std::string_view titleKey, std::string_view helpKey) {
  const auto row = ui::Row(parent, "Heading").Gap(theme::kGap);
  ui::Icon(row, theme::kIcon, glyph);
  const auto texts = ui::Column(row).Grow().Gap(0);
  ui::Label(texts, titleKey, theme::kHeading).OneLine();
  ui::Label(texts, helpKey, theme::kCaption).OneLine();
  return row;
}

Ref<Animator> AddPopIn(const ui::Element& widget) {
  constexpr float kSeconds = 0.25f;
  constexpr std::string_view kResting = "Resting";
  constexpr std::string_view kEntering = "Entering";
  const Ref<Animator> animator = With<Animator>(widget);
  animator->AddState(kResting, AnimationClip(kSeconds).Scale(widget.Frame(), {{0, 1}}));
  animator->AddState(kEntering,
                     AnimationClip(kSeconds).Scale(widget.Frame(), {{0, 0.92f}, {kSeconds, 1, Ease::OutBack}}));
  animator->AddTransition(kResting, kEntering, When::Bool(kShownParameter, true));
  return animator;
}

Ref<FeedbackPlayer> AddPunch(const ui::Element& widget) {
  const Ref<FeedbackPlayer> feedback = With<FeedbackPlayer>(widget);
  feedback->AddPunchScale(widget.Frame(), 0.12f);
  return feedback;
}

Ref<FeedbackPlayer> AddRefusalShake(const ui::Element& widget) {
  const Ref<FeedbackPlayer> feedback = With<FeedbackPlayer>(widget);
  feedback->AddPunchRotation(widget.Frame(), 6);
  return feedback;
}

ui::Widget<PriceTag> BuildPriceTag(ui::Parent parent) {
  const auto tag = With<PriceTag>(ui::Chip(parent, theme::kNight).Named("Price").Gap(4));
  tag->priceLabel = ui::Text(tag, theme::kStrong).OneLine();
  tag->secondaryLabel = ui::Text(tag, theme::kAccent).OneLine().Hidden();
  tag->affordableColour = theme::kCream;
  tag->tooDearColour = theme::kBad;
  tag->unavailableColour = theme::kAsh;
  return tag;
}

void AddSlotStates(Ref<ShopSlot> slot, const ui::Element& card) {
  slot->idleObject = ui::Veil(card);
  const auto sold = ui::Veil(card);
  // Over the button, which a sold item no longer needs, so that its name and words stay readable; just after the
  // price while that shows, greyed, to tell what the item cost.
  const auto chip = ui::Chip(sold, theme::kGood).At(ui::Anchor::BottomRight, {theme::kGap, theme::kGap});
  chip.Add<BesideThePrice>()->price = slot->priceTag;
  // In the type of the price beside it, the word fits a gear's narrow card as it stands on the potions' wider ones:
  // larger, it was drawn smaller there than on the cards beside it.
  slot->soldOutLabel = ui::Label(chip, ShopSlot::kSoldKey, theme::kStrong).OneLine();
  slot->soldOutChip = chip;
  slot->soldColour = theme::kGood;
  slot->notForSaleColour = theme::kFadedInk;
  slot->soldOutObject = sold;
  slot->detailsObject = ui::FocusRing(card);
}

ui::Widget<NumberBadgePanel> BuildNumberBadge(ui::Parent parent, float size) {
  const auto badge = With<NumberBadgePanel>(ui::Empty(parent, "Upgrade number").Size(size, size));
  const auto number = ui::Icon(badge, size).At(ui::Anchor::Center);
  badge->badge = number;
  badge->numberObject = number;
  return badge;
}

ui::Widget<ConsumableBar> BuildConsumableBar(ui::Parent parent) {
  const auto bar = With<ConsumableBar>(ui::Row(parent, "Consumables held").Gap(theme::kSmallGap));
  for (int i = 0; i < GameManager::kExtendedSlotCount; ++i) {
    const auto slot = With<ConsumableBarSlot>(ui::Box(bar, theme::kSand, theme::kRound).Size(Vec2(theme::kIcon)));
    ui::Icon(slot, theme::kSmallIcon, Glyph::Potion).Colored(theme::kCream).At(ui::Anchor::Center);
    slot->icon = ui::Icon(slot, theme::kIcon).At(ui::Anchor::Center);
    bar->slots.Add(slot);
    bar->feedbacks.Add(AddRefusalShake(slot));
  }
  return bar;
}

Ref<KeywordTooltipStack> BuildCornerTooltips(ui::Parent screen) {
  const auto stack = BuildTooltipStack(screen).At(ui::Anchor::BottomRight, {theme::kGap, theme::kGap});
  stack->standsBesideItsWords = true;
  return stack;
}

}  // namespace pebblor
