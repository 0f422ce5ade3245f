/*
 * Builds the cards that explain or offer gear, relics, goals, modifiers and die faces, and hands
 * each back with its component's fields already pointing at the widgets. Most texts stay empty
 * here, because the component fills them once its owner has called it. The goal card is the shared
 * piece: modifier choices and goal props are both built around it. A modifier offer holds a single
 * card and a choice of three side by side in one panel, both hidden, so it shows nothing until one
 * of them is asked for.
 */
#include "scenes/hub/offer_cards.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "runlogic/ui/screens/goals/goal_props.h"

#include "engine/scene/transform.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/world_anchored_label.h"
#include "runlogic/ui/screens/goals/goal_card.h"
#include "runlogic/ui/screens/hub/die_recruit_panel.h"
#include "runlogic/ui/screens/rewards/item_detail_panels.h"
#include "runlogic/ui/screens/rewards/modifier_offer_panel.h"
#include "scenes/art/glyphs.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/fight/challenge_prefabs.h"
#include "scenes/hub/hub_widgets.h"

namespace pebblor {
namespace {

constexpr float kDetailWidth = 340;
constexpr float kRuleSize = 23;
constexpr float kArrowSize = 48;
constexpr int kMostGoalIcons = 3;
constexpr float kGoalIconSize = 30;
constexpr int kModifierChoices = 3;

// Makes one icon and one row of anchors on each pass, so it ends with three icons and with rows of
// one, two and three anchors. The row for n icons is `iconAnchors[n - 1]`. At a size of 30 the
// offsets are 0, then -15 and 15, then -30, 0 and 30, so neighbouring icons just touch. The icons
// wait hidden in the middle.
void AddGoalIcons(Ref<GoalCard> card, ui::Parent face) {
  const auto strip = ui::Empty(face, "Icons").Height(kGoalIconSize);
  for (int count = 1; count <= kMostGoalIcons; ++count) {
    card->icons.Add(ui::Icon(strip, kGoalIconSize, Glyph::Spark).At(ui::Anchor::Center).Hidden());
    List<Ref<Transform>> anchors;
    for (int i = 0; i < count; ++i) {
      const float x = kGoalIconSize * static_cast<float>(2 * i + 1 - count) / 2;
      anchors.Add(ui::Empty(strip, "Anchor").At(ui::Anchor::Center, {x, 0}));
    }
    card->iconAnchors.Add(anchors);
  }
}

// The item sits on the same object as the goal card it wraps. It adds a focus ring of its own
// besides the card's `frameObject`, and the veil comes last so that it covers everything else on
// the card.
Ref<ModifierChoiceItem> BuildModifierItem(ui::Parent parent) {
  const auto card = BuildGoalCard(parent);
  const auto item = card.Add<ModifierChoiceItem>();
  item->goalCard = card;
  item->highlight = ui::FocusRing(card);
  item->veil = ui::Veil(card);
  return item;
}

Ref<SingleModifierOffer> BuildSingleModifier(ui::Parent parent) {
  const auto offer = With<SingleModifierOffer>(ui::Column(parent, "Single").Hidden());
  offer->item = BuildModifierItem(offer);
  offer->cardTransform = offer->item->GetTransform();
  const auto extra = ui::Text(offer).Centered();
  // Both fields point at the same widget, one to set its words and one to show or hide it.
  offer->extraText = extra;
  offer->extraTextObject = extra;
  const auto buttons = BuildButtonRow(offer);
  offer->declineButton = ui::TextButton(buttons, "RelicSkip", ui::Look::Secondary);
  offer->acceptButton = ui::TextButton(buttons, "RelicTake");
  return offer;
}

Ref<ModifierChoiceList> BuildModifierList(ui::Parent parent) {
  const auto list = With<ModifierChoiceList>(ui::Column(parent, "Choice").Hidden());
  const auto cards = ui::Row(list, "Cards").AlignY(Align::Stretch);
  for (int i = 0; i < kModifierChoices; ++i) list->items.Add(BuildModifierItem(cards));
  const auto buttons = BuildButtonRow(list);
  list->secondButton = ui::TextButton(buttons, "RelicSkipAll", ui::Look::Secondary);
  // Built without a text key, so its words must be set later; the minimum width keeps it from
  // shrinking around a short text.
  list->confirmButton = ui::TextButton(buttons).MinWidth(360);
  // Until a card is chosen the hint stands where the button will come, in words of its own, not as a greyed button.
  list->hint = ui::Label(buttons, "HubChooseHint", theme::kStrong).OneLine().Outlined();
  return list;
}

}  // namespace

ui::Widget<GearDetailPanel> BuildGearDetail(ui::Parent parent, Ref<KeywordTooltipStack> tooltips) {
  const auto card = With<GearDetailPanel>(ui::Card(parent, "Gear details").Width(kDetailWidth));
  card->tooltipStack = tooltips;
  card->icon = ui::Icon(card, theme::kLargeIcon);
  card->title = ui::Text(card, theme::kHeading).Centered();
  card->description = ui::RuleText(card).FontSize(kRuleSize).AlignX(Align::Center);
  // The arrows are anchored to the card's corners. Offsets count inwards from the chosen corner,
  // so the same {16, 48} mirrors them on the left and the right.
  card->previousButton =
      ui::IconButton(card, Glyph::ChevronLeft, ui::Look::Secondary, kArrowSize).At(ui::Anchor::TopLeft, {16, 48});
  card->nextButton =
      ui::IconButton(card, Glyph::ChevronRight, ui::Look::Secondary, kArrowSize).At(ui::Anchor::TopRight, {16, 48});
  return card;
}

// Differs from the gear card in its icon and in having no arrows, as it shows one relic at a time
// and not a list.
ui::Widget<RelicDetailPanel> BuildRelicDetail(ui::Parent parent, Ref<KeywordTooltipStack> tooltips) {
  const auto card = With<RelicDetailPanel>(ui::Card(parent, "Relic details").Width(kDetailWidth));
  card->tooltipStack = tooltips;
  card->icon = BuildRelicIcon(card);
  card->title = ui::Text(card, theme::kHeading).Centered();
  card->description = ui::RuleText(card).FontSize(kRuleSize).AlignX(Align::Center);
  return card;
}

ui::Widget<GoalCard> BuildGoalCard(ui::Parent parent) {
  const auto card = With<GoalCard>(ui::Card(parent, "Goal card").Width(kRewardCardSize.x).Gap(theme::kSmallGap));
  card->titleLabel = ui::Text(card, theme::kStrong).Centered().OneLine();
  const auto area = ui::Well(card, "Goal").Pad(6).MinHeight(theme::kLargeIcon).AlignY(Align::Center);
  card->goalArea = area;
  AddGoalSections(area, card);
  card->descriptionLabel = ui::RuleText(card).FontSize(kRuleSize).AlignX(Align::Center);
  AddGoalIcons(card, card);
  // Each mark has a corner to itself and starts hidden, so they can be shown in any combination
  // without covering one another.
  card->checkMark = BuildMark(card, Glyph::Check, theme::kGood).At(ui::Anchor::TopRight).Hidden();
  card->markerObject = BuildMark(card, Glyph::Sparkle, theme::kKeyword).At(ui::Anchor::TopLeft).Hidden();
  card->detailObject = BuildMark(card, Glyph::Info, theme::kTwilight).At(ui::Anchor::BottomRight).Hidden();
  card->frameObject = ui::FocusRing(card);
  return card;
}

ui::Widget<GoalProp> BuildGoalPropCard(ui::Parent parent) {
  constexpr float kIconSize = 44;
  const auto prop = With<GoalProp>(ui::Column(parent, "Prop"));
  prop->card = BuildGoalCard(prop);
  const auto icons = ui::Empty(prop, "Icons").Size(kRewardCardSize.x, kIconSize);
  // Makes the places for one, two or three icons in advance. At a size of 44 the pair stands at
  // -44 and 44 and the triple at -88, 0 and 88, which leaves one icon's width free between
  // neighbours. The icons themselves all start in the middle.
  const auto anchor = [&](float x) {
    return ui::Empty(icons, "Anchor").Size(kIconSize, kIconSize).At(ui::Anchor::Center, {x, 0}).Frame();
  };
  prop->singleAnchor = anchor(0);
  prop->pairAnchors = {anchor(-kIconSize), anchor(kIconSize)};
  prop->tripleAnchors = {anchor(-2 * kIconSize), anchor(0), anchor(2 * kIconSize)};
  for (int i = 0; i < 3; ++i) {
    prop->icons.Add(
        ui::Icon(icons, kIconSize, Glyph::Sparkle).Colored(theme::kGold).At(ui::Anchor::Center)->GetGameObject());
  }
  return prop;
}

ui::Widget<GoalPropB> BuildGoalProp(ui::Parent parent) {
  const auto slot = ui::Column(parent, "Goal prop").Gap(theme::kSmallGap);
  const auto holder = With<GoalPropB>(slot);
  holder->prop = BuildGoalPropCard(slot);
  holder->highlight = ui::FocusRing(slot)->GetGameObject();
  const auto press = With<PropPressButton>(ui::IconButton(slot, Glyph::Bell).Self(Align::Center));
  press->animator = With<Animator>(press);
  press->animator->AddState("Resting", AnimationClip(0.1f).Scale(press.Frame(), {{0, 1}}));
  // A press drops the bell to 0.9 at once and lets it spring back to 1, a little past it on the
  // way, within 0.2 seconds. The state then stays Pressed until the rest trigger comes, and no
  // transition leads from Pressed to itself, so a new press animates only after that.
  press->animator->AddState("Pressed", AnimationClip(0.2f).Scale(press.Frame(), {{0, 0.9f}, {0.2f, 1, Ease::OutBack}}));
  press->animator->AddTransition("Resting", "Pressed", When::Trigger(PropPressButton::kPressTrigger));
  press->animator->AddTransition("Pressed", "Resting", When::Trigger(PropPressButton::kRestTrigger));
  return holder;
}

ui::Widget<ModifierOfferPanel> BuildModifierOffer(ui::Parent parent, Ref<KeywordTooltipStack> tooltips) {
  const auto panel = With<ModifierOfferPanel>(ui::Column(parent, "Modifier offer"));
  panel->tooltips = tooltips;
  panel->singleOffer = BuildSingleModifier(panel);
  panel->choiceList = BuildModifierList(panel);
  return panel;
}

ui::Widget<FaceCountList> BuildFaceCountList(ui::Parent parent) {
  const auto list = With<FaceCountList>(ui::Column(parent, "Face counts").Gap(theme::kSmallGap));
  // One row for each face of a die, in face order. The column of texts grows, which lines the
  // counts up at the right edge.
  for (int i = 0; i < DieCatalogue::kFaceCount; ++i) {
    const auto row = With<FaceCountRow>(ui::RowCard(list, "Face").Pad(theme::kSmallGap));
    row->icon = ui::Icon(row);
    const auto texts = ui::Column(row).Gap(0).Grow();
    row->title = ui::Text(texts, theme::kStrong);
    row->description = ui::RuleText(texts).FontSize(kRuleSize);
    row->countText = ui::Text(row, theme::kHeading).OneLine();
    list->rows.Add(row);
  }
  return list;
}

Ref<WorldAnchoredLabel> BuildWorldAnchoredLabel(ui::Parent screen) {
  const auto label = With<WorldAnchoredLabel>(ui::Card(screen, "Note").Width(kDetailWidth).At(ui::Anchor::Center));
  label->text = ui::Text(label).Centered();
  // The button is kept in no field, so its handler is bound here, straight to the label's own
  // CloseNow.
  ui::TextButton(label, "HubContinue")->SetClickHandler({label.Get(), &WorldAnchoredLabel::CloseNow});
  return label;
}

}  // namespace pebblor
