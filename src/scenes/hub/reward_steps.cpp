/*
 * Builds the widget trees of the hub's reward pages and gives each panel component references to
 * the parts it works with. A page's builder starts from a hub page, nests cards, texts and buttons
 * in it, stores them in the panel's fields and adds the entrance last. The relic step differs: it
 * is a plain layer around two complete offer pages, each with an entrance of its own. Nothing here
 * picks a reward, so the names and rules that depend on one are built without words.
 */
#include "scenes/hub/reward_steps.h"

#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/data/encounters/path_tables.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/ui/screens/hub/die_recruit_panel.h"
#include "runlogic/ui/screens/hub/gear_reveal_panel.h"
#include "runlogic/ui/screens/hub/relic_step_panel.h"
#include "runlogic/ui/screens/hub/seeded_choice_panel.h"
#include "runlogic/ui/screens/party/gear_assign_panel.h"
#include "runlogic/ui/screens/relics/relic_card.h"
#include "scenes/art/glyphs.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/hub/hub_widgets.h"

namespace pebblor {
namespace {

// The gear and party slot faces share this size and the rule size below, so that the two look
// alike when they stand side by side in a row of choices.
constexpr float kCardIcon = 140;
constexpr float kCardRuleSize = 25;
/// Wide enough that a face's rule of two clauses stays on one line: with six such faces on two lines each, the new
/// die's page ran off the top of the screen and over the tray's dice.
constexpr float kRecruitWidth = 1280;
// The relic choice and the seeded choice both show this hint, so changing the key changes the two
// pages together.
constexpr std::string_view kChooseHintKey = "HubChooseHint";

Ref<KeywordLabelPanel> BuildGearFace(ui::Parent card) {
  const auto face = With<KeywordLabelPanel>(ui::Column(card, "Gear"));
  face->icon = ui::Icon(face, kCardIcon);
  face->title = ui::Text(face, theme::kHeading).Centered();
  face->description = ui::RuleText(face).FontSize(kCardRuleSize).AlignX(Align::Center);
  return face;
}

Ref<PartySlotCard> BuildPartySlotFace(ui::Parent card) {
  const auto face = With<PartySlotCard>(ui::Column(card, "Party slot"));
  // The picture is the same for every party slot, so it is composed here and the face keeps no
  // reference to it, only to its title and description.
  ui::Icon(face, kCardIcon, ComposeIcon("Party slot", {Plate::Circle, theme::kMoss, {Glyph::Pebble, Glyph::Plus}}));
  face->title = ui::Text(face, theme::kHeading).Centered();
  face->description = ui::RuleText(face).FontSize(kCardRuleSize).AlignX(Align::Center);
  return face;
}

// Each card holds a relic, a gear and a party slot face at once, so any place in the row can offer
// any of the three kinds without being rebuilt.
Ref<ChoiceCard> BuildChoiceCard(ui::Parent row) {
  const auto card = With<ChoiceCard>(ui::Card(row, "Choice").Width(kRewardCardSize.x).Pad(24));
  // The common reward height is only the least: when a long rule makes one card taller, the others
  // stretch with the row and their lower edges stay level.
  card.MinHeight(kRewardCardSize.y).Self(Align::Stretch);
  const auto relicFace = With<RelicCard>(ui::Column(card, "Relic"));
  FillRelicCard(relicFace, relicFace);
  card->relicFace = relicFace;
  card->gearFace = BuildGearFace(card);
  card->partySlotFace = BuildPartySlotFace(card);
  card->highlight = BuildMark(card, Glyph::Check, theme::kGood, 52).At(ui::Anchor::TopRight, {12, 12});
  card->veil = ui::Veil(card);
  card->focusFrame = ui::FocusRing(card);
  ui::Hoverable(card);
  return card;
}

void AddPortrait(Ref<DieRecruitPanel> panel, ui::Parent column) {
  const auto stand = ui::Box(column, theme::kSand, theme::kRound).Size(260, 260);
  // Both anchors are empty objects that mark points in the stand without drawing anything, the
  // first ten units off the middle and the second on it.
  panel->anchorA = ui::Empty(stand, "Low").At(ui::Anchor::Center, {0, -10});
  panel->anchorB = ui::Empty(stand, "Middle").At(ui::Anchor::Center);
  const auto portrait = ui::Icon(stand, theme::kPortrait).At(ui::Anchor::Center);
  panel->portrait = portrait;
  // One image fills both roles, so whatever moves the placed object moves the portrait too.
  panel->placed = portrait;
  panel->classIcon = ui::Icon(stand, theme::kIcon).At(ui::Anchor::BottomRight);
}

/// Gives the row that holds the two buttons.
ui::Widget<> AddOfferButtons(Ref<RelicOfferPanel> offer, ui::Parent page, std::string_view skipKey,
                             std::string_view takeKey) {
  const auto row = BuildButtonRow(page);
  const PromptedButton skip = BuildPromptedButton(row, skipKey, InputActionId::Alternate, ui::Look::Secondary);
  const PromptedButton take = BuildPromptedButton(row, takeKey, InputActionId::Confirm);
  offer->skipButton = skip.button;
  offer->skipPrompt = skip.prompt;
  offer->takeButton = take.button;
  offer->takePrompt = take.prompt;
  // Returned so that a caller can add to the row behind the two buttons, as the relic choice does
  // with its hint.
  return row;
}

Ref<SingleRelicOffer> BuildSingleRelicOffer(ui::Parent screen) {
  const auto offer = With<SingleRelicOffer>(BuildHubPage(screen, "HubNewRelic"));
  offer->card = BuildRelicOfferCard(offer).Width(420).Self(Align::Center);
  // The offer is named twice because it is both the panel whose button fields are set and the page
  // that the row goes under.
  AddOfferButtons(offer, offer, "RelicSkip", "RelicTake");
  offer->animator = AddEntrance(offer);
  return offer;
}

Ref<RelicChoicePanel> BuildRelicChoice(ui::Parent screen) {
  const auto choice = With<RelicChoicePanel>(BuildHubPage(screen, "HubChooseRelic"));
  const auto cards = ui::Row(choice, "Cards").Gap(24);
  // There is one card for each place in the relic inventory, so the row grows with that capacity.
  // Unlike the single offer's card these react to hovering, since one of several has to be picked.
  for (int i = 0; i < RelicInventory::kCapacity; ++i) {
    const auto card = BuildRelicOfferCard(cards);
    ui::Hoverable(card);
    choice->cards.Add(card);
  }
  const auto buttons = AddOfferButtons(choice, choice, "RelicSkipAll", {});
  // This must follow AddOfferButtons, which sets takeButton. No text key was given for that
  // button, and the minimum width keeps it from shrinking around a short caption.
  ui::Widget<UiButton>(choice->takeButton).MinWidth(360);
  // Until a card is chosen the hint stands where the take button will come, in words of its own: set inside the
  // greyed button, it read as a button that could not be pressed.
  choice->hint = ui::Label(buttons, kChooseHintKey, theme::kStrong).OneLine().Outlined();
  choice->animator = AddEntrance(choice);
  return choice;
}

}  // namespace

Ref<SeededChoicePanel> BuildSeededChoice(ui::Parent screen) {
  const auto panel = With<SeededChoicePanel>(BuildHubPage(screen, "HubChooseOne"));
  const auto cards = ui::Row(panel, "Cards").Gap(24);
  // The count comes from the panel's own class, so the list filled here cannot differ from it in
  // length.
  for (int i = 0; i < SeededChoicePanel::kCardCount; ++i) panel->cards.Add(BuildChoiceCard(cards));
  const auto footer = BuildButtonRow(panel);
  // Added before the confirm button, so the hint comes first in the footer; in the relic choice it
  // comes after both buttons.
  panel->hint = ui::Label(footer, kChooseHintKey, theme::kStrong).OneLine().Outlined();
  const PromptedButton confirm = BuildPromptedButton(footer, {}, InputActionId::Confirm);
  panel->confirmButton = confirm.button;
  panel->confirmPrompt = confirm.prompt;
  panel->animator = AddEntrance(panel);
  return panel;
}

Ref<DieRecruitPanel> BuildDieRecruit(ui::Parent screen) {
  // The page gets no heading key, as its heading goes into the left column below, and is therefore
  // named by hand.
  const auto panel = With<DieRecruitPanel>(BuildHubPage(screen, {}).Named("HubNewDie"));
  const auto body = ui::Panel(panel, "Die").Width(kRecruitWidth);
  panel->body = body;
  const auto sides = ui::Row(body).Gap(theme::kLargeGap).AlignY(Align::Start);
  const auto who = ui::Column(sides, "Who").Width(380).Gap(theme::kSmallGap);
  // The heading stands over the portrait, beside the faces, where it takes no height of its own: the card of a die
  // with many long faces fills the height between the bar and the tray by itself.
  ui::Label(who, "HubNewDie", theme::kHeading).Centered().OneLine();
  AddPortrait(panel, who);
  panel->title = ui::Text(who, theme::kTitle).Centered().OneLine();
  panel->subtitle = ui::Text(who, theme::kAccent).Centered();
  panel->description = ui::Text(who).FontSize(23).Centered();
  panel->extraDescription = ui::Text(who, theme::kCaption).Centered();
  // The faces take what the row has left: of 1280 units the left column has 380, so fewer than 900
  // remain once the gap is taken off. Widening that column narrows the faces and may break their
  // rules into two lines again.
  panel->facePanel = BuildDieSheet(sides, false).Grow();
  const PromptedButton welcome = BuildPromptedButton(BuildButtonRow(panel), "HubWelcome", InputActionId::Confirm);
  panel->continueButton = welcome.button;
  panel->continuePrompt = welcome.prompt;
  panel->animator = AddEntrance(panel);
  return panel;
}

Ref<GearRevealPanel> BuildGearReveal(ui::Parent screen) {
  const auto panel = With<GearRevealPanel>(BuildHubPage(screen, "HubNewGear"));
  const auto card = ui::Panel(panel, "Gear").Width(600);
  panel->frame1 = card;
  const auto halo = ui::Box(card, theme::kSand, theme::kRound).Size(260, 260);
  panel->frame2 = halo;
  panel->icon = ui::Icon(halo, theme::kPortrait).At(ui::Anchor::Center);
  const auto category = ui::Row(card, "Category").Gap(theme::kSmallGap).At(ui::Anchor::TopLeft, {24, 24});
  panel->categoryIcon = ui::Icon(category, theme::kSmallIcon);
  panel->categoryLabel = ui::Text(category, theme::kCaption).OneLine();
  panel->title = ui::Text(card, theme::kTitle).Centered();
  panel->frame3 = ui::Box(card, theme::kGold, theme::kRound).Size(160, 6);
  panel->description = ui::RuleText(card).AlignX(Align::Center);
  panel->extraText = ui::Text(card, theme::kCaption).Centered();
  const PromptedButton give = BuildPromptedButton(BuildButtonRow(panel), "HubGiveGear", InputActionId::Confirm);
  panel->continueButton = give.button;
  panel->continuePrompt = give.prompt;
  // The other pages use the standard entrance as it is. Here the clip is made separately so that a
  // call can hang on its end: the category's sound starts once the card has come in, not on the
  // way.
  panel->animator = AddEntrance(panel, EntranceClip(panel).AtEnd({panel.Get(), &GearRevealPanel::PlayCategorySound}));
  return panel;
}

Ref<RelicStepPanel> BuildRelicStep(ui::Parent screen) {
  // Both offers are children of this hidden layer, so neither can be seen until the step itself is
  // switched on, whatever their own state.
  const auto step = With<RelicStepPanel>(ui::Layer(screen, "Relics").Hidden());
  step->singleOffer = BuildSingleRelicOffer(step);
  step->relicChoice = BuildRelicChoice(step);
  return step;
}

}  // namespace pebblor
