/*
 * Builds the widget trees of the event place panel, the story panel, the event group panel and the
 * screens that hold them. Each builder lays out widgets under a parent, adds a logic component to
 * one of them and stores handles to the parts in that component's fields; the texts and pictures
 * of a particular event are not set here. Slots and rows are made in fixed numbers and start
 * hidden. The tooltip stack is created before the panel, passed down to the builders that need it,
 * and moved to the front last.
 */
#include "scenes/events/event_screens.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_label.h"
#include "engine/ui/typewriter.h"
#include "runlogic//framework/input_action_id.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/framework/widgets/scrolling_list.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/events/choice_row.h"
#include "runlogic/ui/screens/events/event_choice_list.h"
#include "runlogic/ui/screens/events/event_screen.h"
#include "runlogic/ui/screens/events/offer_flow_controller.h"
#include "runlogic/ui/screens/events/offer_flow_panel.h"
#include "runlogic/ui/screens/events/offer_screen.h"
#include "runlogic/ui/screens/events/run_event_panel.h"
#include "runlogic/ui/screens/shared/info_panels.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/hub/offer_cards.h"
#include "scenes/shops/adapter_props.h"
#include "scenes/shops/shop_parts.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

// Matches kCorners in event_assets.cpp, the number of corner pictures filed for a place.
constexpr int kEventSlots = 3;
constexpr int kChoiceRows = 5;
constexpr Vec2 kCornersSize{900, 440};
// Has to hold the corners and the description side by side: 900 + 660 = 1560, which leaves 120 for
// the large gap between them and the panel's padding.
constexpr float kEventPanelWidth = 1680;
constexpr float kDescriptionWidth = 660;
// The text column takes 820 of this, so 360 remain for the gap, the padding and the item cards
// beside it.
constexpr float kStoryPanelWidth = 1180;
constexpr float kStoryTextWidth = 820;
/// A longer story scrolls.
constexpr float kTallestStory = 720;
constexpr float kRingWidth = 4;
constexpr float kEventGroupWidth = 640;
constexpr int kEventGroupRows = 4;

/// A thin line around a card: the row's resting frame, or the ring that shows its state.
ui::Widget<Image> Outline(ui::Parent card, Color color, float width) {
  // The negative inset pushes the box out past the card by the line's width, and the radius grows
  // by the same amount to keep the corners parallel. With a width of 4, the line covers the 4
  // units just outside the card's edge.
  const auto line = ui::Box(card, color, theme::kCardRadius + width).Fill(-width);
  line->shape->frameWidth = width;
  return line;
}

// All slots are anchored to the centre of the same area, so they lie on top of each other until
// they are given positions. The sparkle and the focus ring hang on the card and not in the body,
// which lets the body be hidden or shown without them.
Ref<EventSlotRow> BuildEventSlot(ui::Parent corners) {
  const auto card = ui::Card(corners, "Corner").Size(theme::kSlotSize).At(ui::Anchor::Center).Hidden();
  const auto slot = card.Add<EventSlotRow>();
  const auto body = ui::Column(card, "Body").Fill().Centered().Gap(theme::kSmallGap);
  slot->body = body.Add<PlainPanel>();
  slot->icon = ui::Icon(body, 180);
  slot->title = ui::Text(body, theme::kHeading).Centered();
  const auto empty = ui::Label(body, "EventNothing", theme::kCaption).Centered().Hidden();
  slot->emptyMarker = empty->GetGameObject();
  slot->specialMarker =
      ui::Icon(card, theme::kSmallIcon, Glyph::Sparkle).At(ui::Anchor::TopRight, {12, 12}).Hidden()->GetGameObject();
  slot->selectionFrame = ui::FocusRing(card)->GetGameObject();
  slot->pressFeedback = AddPunch(card);
  return slot;
}

ui::Widget<> BuildEventHeading(ui::Parent panel, Ref<OfferPanel> offer) {
  const auto heading = ui::Row(panel, "Heading").Gap(theme::kGap).AlignY(Align::Center);
  offer->placeIcon = ui::Icon(heading, theme::kIcon);
  const auto texts = ui::Column(heading).Grow();
  offer->titleText = ui::Text(texts, theme::kTitle).OneLine();
  ui::Label(texts, "EventHelp", theme::kCaption);
  return heading;
}

// Reads offer->tooltipStack for the two item cards, so the caller has to set that field first. The
// hint and the chosen event's content share one column and are handed over as separate objects, to
// be switched independently.
void BuildEventDescription(ui::Parent parent, Ref<OfferPanel> offer) {
  const auto column = ui::Column(parent, "Description").Width(kDescriptionWidth).Gap(theme::kSmallGap);
  const auto placeholder = ui::Label(column, "EventPickHint", theme::kStrong).Centered();
  offer->placeholder = placeholder->GetGameObject();
  const auto content = ui::Row(column, "Chosen").Gap(theme::kGap).AlignY(Align::Start);
  offer->selectionContent = content->GetGameObject();
  offer->descriptionImage = ui::Icon(content, 160);
  const auto texts = ui::Column(content, "Texts").Grow().Gap(theme::kSmallGap);
  offer->poolTitleText = ui::Text(texts, theme::kCaption).OneLine();
  const auto titleRow = ui::Row(texts, "Title").Gap(theme::kSmallGap).AlignY(Align::Center);
  offer->eventTitleText = ui::Text(titleRow, theme::kHeading).Grow();
  offer->eventFlagObject = ui::Icon(titleRow, theme::kSmallIcon, Glyph::Sword)->GetGameObject();
  offer->descriptionText = ui::Text(texts, theme::kBody);
  offer->eventExtraText = ui::Text(texts, theme::kCaption);
  const auto cards = ui::Row(column, "Items").Gap(theme::kGap);
  offer->gearPanel = BuildGearDetail(cards, offer->tooltipStack).Hidden();
  offer->relicPanel = BuildRelicDetail(cards, offer->tooltipStack).Hidden();
}

Ref<ChoiceRow> BuildChoiceRow(ui::Parent list) {
  const auto card = ui::RowCard(list, "Choice").Width(ChoiceRow::kNormalWidth).Pad(18).Hidden();
  const auto row = card.Add<ChoiceRow>();
  const auto texts = ui::Column(card, "Texts").Grow().Gap(4);
  const auto heading = ui::Row(texts, "Heading").Gap(theme::kSmallGap).AlignY(Align::Center);
  row->title = ui::Text(heading, theme::kStrong).Grow();
  // The marker row and both of its icons start hidden. An icon appears only when the row and that
  // icon are both shown.
  const auto marker = ui::Row(heading, "Marker").Gap(4).Hidden();
  row->marker = marker.Add<ChoiceMarker>();
  row->marker->firstImage = ui::Icon(marker, theme::kSmallIcon, Glyph::Sword).Hidden()->GetGameObject();
  row->marker->secondImage = ui::Icon(marker, theme::kSmallIcon, Glyph::Skull).Hidden()->GetGameObject();
  row->bodyRules = ui::RuleText(texts, kCardRules);
  row->bodyRules->explainsEveryIcon = true;
  // Points at the text inside the rule widget, so body and bodyRules share one label: a change
  // through either shows in the other.
  row->body = row->bodyRules->text;
  const auto bubble = ui::Empty(texts, "Hint").Hidden();
  row->hintBubble = bubble.Add<TextBubble>();
  // Hidden inside a bubble that is hidden too, so a hint needs both switched on before it can be
  // seen.
  const auto bubbleFrame = ui::Chip(bubble, theme::kSand).Hidden();
  row->hintBubble->frame = bubbleFrame.Frame();
  row->hintBubble->text = ui::Text(bubbleFrame, theme::kCaption);
  row->frame = Outline(card, theme::kSand, 2)->GetGameObject();
  // Built after the resting frame, so it draws over it: the ring is 4 wide and the frame 2, both
  // starting at the card's edge, and the ring covers the frame whole.
  row->overlay = Outline(card, theme::kGold, kRingWidth);
  // Only the image is switched off here, while the object stays active. The resting frame above is
  // handed over as an object instead.
  row->overlay->SetEnabled(false);
  return row;
}

ui::Widget<OfferFlowController> BuildChoiceList(ui::Parent parent) {
  // With puts the controller on the column's own object and keeps the column's inside, which is
  // why the list can serve as the parent of its rows below.
  const auto list = With<OfferFlowController>(ui::Column(parent, "Choices").Gap(theme::kSmallGap));
  for (int i = 0; i < kChoiceRows; ++i) list->rows.Add(BuildChoiceRow(list));
  return list;
}

/// The notes come over the panel built after them: beside a card, they stood partly under the story's box.
void DrawOver(Ref<KeywordTooltipStack> tooltips) { tooltips->GetTransform()->SetAsLastSibling(); }

// Takes the controller that BuildChoiceList returned, since the cards are stored in it. The caller
// puts them next to the scrolling column, so they stay in place while the story scrolls.
void BuildStoryCards(ui::Parent parent, Ref<OfferFlowController> list, Ref<KeywordTooltipStack> tooltips) {
  const auto cards = ui::Column(parent, "Items").Gap(theme::kGap);
  list->gearCard = BuildGearDetail(cards, tooltips).Hidden();
  list->relicCard = BuildRelicDetail(cards, tooltips).Hidden();
}

void BuildFollowUp(ui::Parent parent, Ref<OfferFlowPanel> panel) {
  // Hiding the area hides the typed text, the button and its prompt together, so they need no
  // hidden state of their own.
  const auto area = ui::Column(parent, "Follow-up").Width(ChoiceRow::kNormalWidth).Gap(theme::kGap).Hidden();
  panel->followUpArea = area.Frame();
  panel->followUpTypewriter = ui::TypedText(area, theme::kBody);
  panel->continueButton = ui::TextButton(area, "StoryContinue").MinWidth(260).Self(Align::End);
  panel->continuePrompt = ui::Prompt(panel->continueButton, InputActionId::Down);
}

Ref<EventChoiceRow> BuildEventChoiceRow(ui::Parent list) {
  const auto card = ui::DarkPanel(list, "Event").Pad(16).Gap(4).Hidden();
  const auto row = card.Add<EventChoiceRow>();
  row->titleText = ui::Text(card, theme::kStrong);
  row->descriptionText = ui::Text(card, kCardRules);
  row->secondText = ui::Text(card, theme::kCaption);
  row->selectedMarker = ui::FocusRing(card)->GetGameObject();
  // The whole card is the button. A click goes to the row's Toggle.
  ui::Pressable(card)->SetClickHandler({row, &EventChoiceRow::Toggle});
  return row;
}

}  // namespace

ui::Widget<OfferPanel> BuildEventPlacePanel(ui::Parent parent, Ref<KeywordTooltipStack> tooltips) {
  const auto body = ui::Panel(parent, "Event place").Width(kEventPanelWidth).Gap(theme::kGap);
  const auto offer = With<OfferPanel>(body);
  // Has to come before BuildEventDescription, which passes this stack on to the gear and relic
  // cards.
  offer->tooltipStack = tooltips;
  BuildEventHeading(body, offer);
  const auto middle = ui::Row(body, "Middle").Gap(theme::kLargeGap).AlignY(Align::Start);
  const auto corners = ui::Empty(middle, "Corners").Size(kCornersSize);
  for (int i = 0; i < kEventSlots; ++i) offer->slots.Add(BuildEventSlot(corners));
  BuildEventDescription(middle, offer);
  const auto footer = ui::Row(body, "Footer").AlignX(Align::End);
  const auto confirm = ui::TextButton(footer, "EventTake").MinWidth(280).Hidden();
  offer->confirmButton = confirm;
  offer->confirmPrompt = ui::Prompt(confirm, InputActionId::Confirm);
  return offer;
}

ui::Widget<OfferFlowPanel> BuildStoryPanel(ui::Parent parent, Ref<KeywordTooltipStack> tooltips) {
  const auto body = ui::Panel(parent, "Story").Width(kStoryPanelWidth);
  const auto panel = With<OfferFlowPanel>(body);
  panel->animator = AddPopIn(body);
  panel->tooltipStack = tooltips;
  const auto columns = ui::Row(body, "Columns").Gap(theme::kLargeGap).AlignY(Align::Start);
  // Grows with its content up to 720 and scrolls beyond that. Intro, choices and follow-up are all
  // its children and scroll as one.
  const auto scroll = ui::FittedScrollColumn(columns, kTallestStory, "Story text")
                          .Width(kStoryTextWidth)
                          .Gap(theme::kGap)
                          .AlignX(Align::Start);
  panel->content = scroll->content;
  panel->scrollingList = scroll.Add<ScrollingList>();
  const auto intro = ui::Row(scroll, "Intro").Gap(theme::kGap).AlignY(Align::Start);
  panel->portrait = ui::Icon(intro, 160);
  // The text takes what the portrait leaves: 820 less 160 and the gap, so under 660.
  panel->introTypewriter = ui::TypedText(ui::Column(intro, "Text").Grow(), theme::kBody);
  panel->controller = BuildChoiceList(scroll);
  BuildFollowUp(scroll, panel);
  // Needs panel->controller, set two steps earlier.
  BuildStoryCards(columns, panel->controller, tooltips);
  return panel;
}

ui::Widget<EventGroupPanel> BuildEventGroupPanel(ui::Parent parent) {
  const auto body = ui::Panel(parent, "Event group").Width(kEventGroupWidth).Gap(theme::kSmallGap);
  const auto header = With<EventGroupPanel>(body);
  header->placeText = ui::Text(body, theme::kCaption).OneLine();
  header->groupText = ui::Text(body, theme::kHeading);
  // The list sits on an inner column, apart from the header's component on the panel, so its rows
  // can be hidden while the place and group texts stay.
  const auto list = With<OfferQueuePanel>(ui::Column(body, "Events").Gap(theme::kSmallGap));
  header->list = list;
  for (int i = 0; i < kEventGroupRows; ++i) list->rows.Add(BuildEventChoiceRow(list));
  return header;
}

Ref<EventScreen> BuildEventScreen(ui::Parent canvas) {
  const auto screen = With<EventScreen>(ui::Layer(canvas, "Event screen"));
  const Ref<KeywordTooltipStack> tooltips = BuildCornerTooltips(screen);
  screen->panel = BuildOfferPanel(screen, tooltips).At(ui::Anchor::Top, {0, kPanelTop}).Hidden();
  // Must stay last. The panel needs the stack when it is built and so becomes the later sibling,
  // which would draw over the notes.
  DrawOver(tooltips);
  return screen;
}

// Follows the same order as BuildEventScreen, with the story panel in the place panel's stead:
// stack, hidden panel, then the stack to the front.
Ref<OfferScreen> BuildOfferScreen(ui::Parent canvas) {
  const auto screen = With<OfferScreen>(ui::Layer(canvas, "Offer screen"));
  const Ref<KeywordTooltipStack> tooltips = BuildCornerTooltips(screen);
  screen->panel = BuildStoryPanel(screen, tooltips).At(ui::Anchor::Top, {0, kPanelTop}).Hidden();
  DrawOver(tooltips);
  return screen;
}

}  // namespace pebblor
