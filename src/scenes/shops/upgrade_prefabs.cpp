#include <algorithm>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/ease.h"
#include "engine/core/coroutine.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/screen_navigator.h"
#include "runlogic/framework/ui_screen.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/screens/repair/shop_flow_panel.h"
#include "runlogic/ui/screens/shared/badges.h"
#include "runlogic/ui/screens/upgrade/die_upgrade_flow_panel.h"
#include "runlogic/ui/screens/upgrade/die_upgrade_panel.h"
#include "runlogic/ui/screens/upgrade/die_upgrade_screen.h"
#include "runlogic/ui/screens/upgrade/upgrade_die_picker.h"
#include "runlogic/ui/screens/upgrade/upgrade_option_panel.h"
#include "scenes/art/glyphs.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/shops/shop_parts.h"
#include "scenes/shops/shop_screens.h"
#include "scenes/theme.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

constexpr Vec2 kSlotSize{286, 220};
/// Room under the cards, beside the panel's gaps, for the tail of an arrow that points up into one of them.
constexpr float kArrowLane = 52;
constexpr float kOptionWidth = 588;
/// The tallest that an upgrade's faces stand before they scroll: a die with many different faces would otherwise
/// push the hold button below the screen, and could not be upgraded.
constexpr float kTallestOptionFaces = 560;

/// The upgrade screen keeps its panels up while the player looks at another screen, so they are faded out meanwhile.
class VisibleWhileCurrent final : public Component {
 public:
  void LateUpdate() override {
    const Ref<UiScreen> screen = GetComponent<UiScreen>();
    const auto navigator = screen->Navigator();
    GetComponent<CanvasGroup>()->SetAlpha(navigator && navigator->CurrentScreen() == screen ? 1 : 0);
  }
};

Ref<UpgradeIntroPanel> BuildIntro(ui::Parent parent) {
  constexpr float kSeconds = 0.9f;
  const auto intro = With<UpgradeIntroPanel>(ui::Column(parent, "Intro").At(ui::Anchor::Center).Hidden());
  const auto addCard = [&](Glyph glyph, std::string_view key) {
    const auto card = ui::Column(intro).Centered();
    ui::Icon(card, theme::kPortrait, glyph).Colored(theme::kGold);
    ui::Label(card, key, theme::kTitle).OneLine().Outlined();
    return card;
  };
  intro->noCandidateObject = addCard(Glyph::Upgrade, "UpgradeIntro");
  intro->candidateObject = addCard(Glyph::Gem, "UpgradeIntroGeode");

  const auto animator = intro.Add<Animator>();
  intro->relay = intro.Add<AnimatorCallbackRelay>();
  intro->relay->animator = animator;
  animator->AddState(AnimatorCallbackRelay::kIdleState);
  for (const bool hasCandidate : {false, true}) {
    const std::string_view state = hasCandidate ? "Geode" : "Plain";
    const Ease ease = hasCandidate ? Ease::OutElastic : Ease::OutBack;
    animator->AddState(state, AnimationClip(kSeconds)
                                  .Scale(intro.Frame(), {{0, 0}, {kSeconds / 2, 1, ease}})
                                  .AtEnd({intro->relay, &AnimatorCallbackRelay::OnAnimationFinished}));
    animator->AddTransition(AnimatorCallbackRelay::kIdleState, state,
                            When::Bool(UpgradeIntroPanel::kHasCandidateParameter, hasCandidate));
  }
  return intro;
}

Ref<UpgradeDieSlot> BuildUpgradeSlot(ui::Parent parent) {
  // The whole card comes and goes with its die. It stands at its top edge, so that the lessons' arrow, which comes
  // from below, points into the card rather than at the button beneath the cards.
  constexpr Vec2 kTopEdge{0.5f, 1};
  const auto slot = With<UpgradeDieSlot>(ui::Card(parent, "Party die").Centered().Gap(4).Pivot(kTopEdge));
  slot->filledObject = slot;
  constexpr float kCornerInset = 10;
  constexpr float kClassIconSize = 44;
  constexpr float kBadgeSize = 44;
  // The name goes above the picture, clear of the arrow that comes up into the card's lower part, and between the
  // marks in its top corners: a long name shrinks rather than run under the level's badge. The marks are small
  // enough to leave the longest names, such as Weathervane, the type of the others.
  constexpr float kBesideTheMarks = 2 * (kCornerInset + std::max(kClassIconSize, kBadgeSize));
  slot->nameLabel = ui::Text(slot, theme::kStrong).OneLine().Centered().MaxWidth(kSlotSize.x - kBesideTheMarks);
  // The picture gives up room to the reason that a greyed card shows under it, so that a long reason, as a lone
  // Geode's, wraps within the card rather than run over its edges or across the face.
  constexpr float kPicture = 128;
  constexpr float kSmallestPicture = 64;
  slot->icon = ui::Icon(slot, kPicture).Grow().MinHeight(kSmallestPicture);
  slot->classIcon = ui::Icon(slot, kClassIconSize).At(ui::Anchor::TopLeft, Vec2(kCornerInset));
  slot->lockedMarker = ui::Veil(slot);
  slot->lockedReason = ui::Label(slot, {}, theme::kCaption).Centered().Self(Align::Stretch).Hidden();
  // The notes on the card's terms stand over it, clear of its reason and name, and over the heading or the cards above.
  slot->terms = ui::Empty(slot, "Terms").Size(0, 0).At(ui::Anchor::Center).Add<KeywordList>();
  const auto notes = BuildTooltipStack(slot).At(ui::Anchor::Top, {0, -theme::kSmallGap}).Pivot({0.5f, 0});
  notes.Add<Canvas>()->SetSortingOrder(1);
  notes->Init();
  slot->terms->SetHandlers(notes->TooltipHandler(), notes->ChangedHandler());
  slot->levelBadge = BuildNumberBadge(slot, kBadgeSize).At(ui::Anchor::TopRight, Vec2(kCornerInset));
  slot->upgradableMarker =
      BuildMark(slot, Glyph::Upgrade, theme::kGood, kClassIconSize).At(ui::Anchor::TopRight, Vec2(kCornerInset));
  slot->selectedMarker = ui::FocusRing(slot);
  ui::Hoverable(slot);
  return slot;
}

Ref<UpgradeDiePicker> BuildPicker(ui::Parent parent) {
  const auto picker = With<UpgradeDiePicker>(ui::Panel(parent, "Picker").Width(1260).At(ui::Anchor::Center).Gap(24));
  const auto heading = BuildHeading(picker, Glyph::Upgrade, "UpgradePickTitle", "UpgradePickHelp");
  // Said in words, so that the number reads as the price of one upgrade, not as the points that the player holds.
  ui::Label(heading, "UpgradeCostCaption", theme::kCaption).OneLine();
  picker->costLabelA = ui::Counter(heading, Glyph::Upgrade, {}, theme::kNumber);
  picker->riseLabel = ui::Text(picker, theme::kCaption).OneLine().Self(Align::Center).Hidden();
  const auto grid = ui::Grid(picker, 4, kSlotSize).Centered();
  for (int i = 0; i < kPartyPlaces; ++i) picker->slots.Add(BuildUpgradeSlot(grid));

  // The lessons' arrow rises from below into a card, and its tail must not lie on the button under the cards.
  ui::Empty(picker, "Arrow lane").Size(kSlotSize.x, kArrowLane);
  const auto close = ui::TextButton(picker, "UpgradeSkip", ui::Look::Secondary).Self(Align::Center);
  picker->closeButton = close;
  picker->costLabelB = ui::Counter(close, Glyph::Upgrade);
  picker->closePrompt = ui::Prompt(close, InputActionId::Alternate);
  picker->keepLabel = ui::Text(picker, theme::kCaption).OneLine().Self(Align::Center).Hidden();
  return picker;
}

Ref<UpgradeOptionPanel> BuildOption(ui::Parent parent) {
  const auto card = ui::Card(parent, "Upgrade").Width(kOptionWidth).Gap(theme::kSmallGap);
  const auto option = card.Add<UpgradeOptionPanel>();
  option->tintGraphics = {card};
  const auto top = ui::Row(card).Gap(theme::kSmallGap);
  option->normalBadge = BuildNumberBadge(top, 56);
  option->specialBadge = BuildNumberBadge(top, 56);
  option->normalObjects = {ui::Label(top, "UpgradeOption", theme::kHeading).OneLine()};
  ui::Spacer(top);
  option->arrow = ui::Icon(top, 56, Glyph::ArrowUp);
  option->hintObject = ui::Label(top, "UpgradeHoldHint", theme::kCaption).OneLine();

  const auto faces = ui::FittedScrollColumn(card, kTallestOptionFaces, "Faces");
  option->facesView = faces;
  option->detail = BuildDieSheet(faces, /*withGear=*/false);
  // A die of more faces than the card's box holds, as the Mule, says so at the box's foot, as a report does: within
  // it, as the hold button stands close below.
  ui::SignMoreBelow(faces, /*within=*/true);
  const auto hold = ui::HoldToConfirm(card, "UpgradeHold");
  option->holdButton = hold;
  option->dimObject = ui::Veil(card);
  const auto focus = ui::FocusRing(card);
  ui::Prompt(focus, InputActionId::Submit).At(ui::Anchor::BottomRight, {44, 36});
  option->tooltipObject = focus;
  return option;
}

Ref<DieUpgradePanel> BuildUpgradePanel(ui::Parent parent) {
  const auto panel = With<DieUpgradePanel>(PanelBesideOverlay(parent, "Upgrades", /*dark=*/true));
  const auto heading = ui::Row(panel, "Heading");
  const auto glyph = ui::Icon(heading, theme::kIcon, Glyph::Upgrade);
  panel->tint = glyph;
  panel->normalObject = glyph;
  panel->specialObject = ui::Icon(heading, theme::kIcon, Glyph::Gem);
  panel->titleLabel = ui::Label(heading, {}, theme::kHeading).OneLine().Grow();
  const auto cost = ui::Counter(heading, Glyph::Upgrade, {}, theme::kNumber);
  panel->costLabel = cost;
  panel->costGroup = cost;
  const auto back = ui::TextButton(heading, Glyph::Back, ShopFlowPanel::kBackKey, ui::Look::Secondary);
  panel->backButton = back;
  panel->backPrompt = ui::Prompt(back, InputActionId::Cancel);

  const auto options = ui::Row(panel, "Options").AlignX(Align::Center).AlignY(Align::Stretch);
  panel->optionA = BuildOption(options);
  panel->infoBox = BuildTooltipBox(options).Width(theme::kTooltipWidth).Self(Align::Center);
  panel->optionB = BuildOption(options);
  return panel;
}

}  // namespace

Ref<DieUpgradeScreen> BuildDieUpgradeScreen(ui::Parent canvas) {
  const auto screen = With<DieUpgradeScreen>(ui::Layer(canvas, "Upgrade screen"));
  screen.Fader();
  screen.Add<VisibleWhileCurrent>();
  const auto flow = With<DieUpgradeFlowPanel>(ui::Layer(screen, "Upgrade").Hidden());
  screen->flowPanel = flow;
  flow->intro = BuildIntro(flow);
  flow->picker = BuildPicker(flow);
  flow->upgradePanel = BuildUpgradePanel(flow);
  flow->tooltips = BuildCornerTooltips(flow);
  return screen;
}

}  // namespace pebblor
