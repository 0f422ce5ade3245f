#include "scenes/tutorial/tutorial_prefabs.h"

#include "engine/animation/feedback_player.h"
#include "engine/ui/canvas.h"
#include "runlogic/framework/assets/asset_keys.h"
#include "runlogic/presentation/props/animated_prop.h"
#include "runlogic/tutorial/guided_step.h"
#include "runlogic/tutorial/run_tutorial.h"
#include "runlogic/ui/framework/message_placement.h"
#include "runlogic/ui/framework/tutorial_overlays.h"
#include "runlogic/ui/framework/widgets/hold_button.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/shared/tutorial_card_screen.h"
#include "scenes/art/glyphs.h"
#include "scenes/asset_catalog.h"
#include "scenes/menus/pointer_prefabs.h"
#include "scenes/tutorial/guide_prefab.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

constexpr float kBoxWidth = 640;
/// Above the lineup and the HUD's bottom bar, clear of the ears and hats of the dice that stand in the lineup.
constexpr Vec2 kBoxPlace{0, 270};
/// The first run's messages stand over the lineup's far end, clear of the board, the offers and the map above it,
/// of the first dice in the lineup and of the guide's speech on the left.
constexpr Vec2 kRunBoxPlace{200, 24};
constexpr int kLinesPerBox = 2;
/// The least height of a first run's message: it grows past this with its words, as a long line wraps to four or more
/// at some screen sizes and in Korean, so that its hint is never left under the button.
constexpr float kBoxHeight = 250;
constexpr std::string_view kHoldKey = "TutorialHoldToGoOn";
constexpr std::string_view kClickKey = "TutorialClickToGoOn";
/// The guide's name among the speakers of the dialogue table; beside its lines it shows its lantern.
constexpr std::string_view kGuideSpeaker = "Guide";

/// Lets a message stand, first, at its usual place and otherwise wherever it covers least of what it speaks of:
/// below the cards, beside the board, at the lower left, at the foot of the screen below a shop's shelves, in the
/// middle or in the lower right corner, beside the lineup's far end, in the upper left corner; and, where each of those
/// hides something that the player uses, as a die's sheet open at the right of a small screen, narrower beside the
/// board, as tall as its words then need, and in a fight narrower still, at the lower right or at the left of the
/// board, beside the arrow at the left edge or, where there is none, at the edge itself, below the fight's panel or
/// below its prize; and last, where even those hide something, below the prize in a smaller type.
void AddPlaces(const ui::Widget<Image>& card, Vec2 usual) {
  using Place = MessagePlacement::Place;
  // Below the cards and the tags that hang from their lower edge, such as "Wins the encounter".
  constexpr Vec2 kBelowTheCards{0, 324};
  // In the upper left corner, under the panel that names the fight and the first card, over the board's first cell,
  // for a fight whose dice stand on both rows and in the lineup while a held die's sheet takes the right.
  constexpr Vec2 kBelowTheFightsName{24, 300};
  // Clear of the board's left column of cells on a screen as wide as 16 to 9; its height follows its words.
  // At the left edge, clear of the arrow there that leads to the screen on the left.
  constexpr Vec2 kBesideTheLeftArrow{96, -40};
  constexpr Vec2 kNarrowBox{kBoxWidth - 80 - (kBesideTheLeftArrow.x - 24), 0};
  // In a fight, in the lower right corner above the turn's count and the end-turn button, below a die's sheet and
  // right of the props beside the board, narrow enough to leave the cells and the tray in sight.
  constexpr Vec2 kAboveTheTurn{24, 190};
  constexpr Vec2 kBesideTheProps{420, 0};
  // In a fight whose die sheet takes the right, at the left below the fight's panel and the cards, between the arrow
  // at the left edge and the board's cells.
  constexpr Vec2 kBelowTheFightsPanel{84, 300};
  constexpr Vec2 kLeftOfTheBoard{320, 0};
  // The same at the screen's edge and narrower, for a fight with no arrow at the left edge, whose board's front row
  // begins too near the left for the box above to leave its first cell whole in sight.
  constexpr Vec2 kBelowTheFightsPanelAtTheEdge{24, 300};
  constexpr Vec2 kFarLeftOfTheBoard{300, 0};
  // The same lower down, below the fight's prize, which tells what winning brings, for a fight that offers one: they
  // hang from the prize's foot, which a long panel above it pushes down, and stand here where there is no prize.
  constexpr Vec2 kBelowThePrize{84, 500};
  constexpr Vec2 kBelowThePrizeAtTheEdge{24, 500};
  // Beside an open die sheet, a long message below a long panel's prize finds room only with its words set smaller:
  // as wide as the room left of the board's front row, or narrower, to pass left of the tray and its first die.
  constexpr Vec2 kLeftOfTheTray{240, 0};
  constexpr float kSmallerWords = 0.8f;
  const auto belowThePrize = [](Vec2 inset, Vec2 size, float wordsScale = 1) {
    return Place{.anchor = {0, 1}, .inset = inset, .size = size, .wordsScale = wordsScale, .belowThePrize = true};
  };
  const auto placement = card.Add<MessagePlacement>();
  placement->leavesPrizeInSight = true;
  placement->places = {Place{{0.5f, 0}, usual},
                       Place{{0.5f, 1}, kBelowTheCards},
                       Place{{1, 0.5f}, {24, 60}},
                       Place{{0, 0.5f}, kBesideTheLeftArrow},
                       Place{{0, 0}, {24, 24}},
                       Place{{1, 0}, {24, 200}},
                       Place{{0.5f, 0}, {0, 24}},
                       Place{{0.5f, 0.5f}, {0, 0}},
                       Place{{1, 0}, {24, 24}},
                       Place{{0, 1}, kBelowTheFightsName},
                       Place{{0, 0.5f}, kBesideTheLeftArrow, kNarrowBox},
                       Place{{1, 0}, kAboveTheTurn, kBesideTheProps},
                       Place{{0, 1}, kBelowTheFightsPanel, kLeftOfTheBoard},
                       Place{{0, 1}, kBelowTheFightsPanelAtTheEdge, kFarLeftOfTheBoard},
                       belowThePrize(kBelowThePrize, kLeftOfTheBoard),
                       belowThePrize(kBelowThePrizeAtTheEdge, kFarLeftOfTheBoard),
                       belowThePrize(kBelowThePrizeAtTheEdge, kFarLeftOfTheBoard, kSmallerWords),
                       belowThePrize(kBelowThePrizeAtTheEdge, kLeftOfTheTray, kSmallerWords)};
}

/// The message swells when a press elsewhere waits for it, so that the player sees what holds the game. It keeps
/// upright, so that its words stay inside their places as it swells.
Ref<FeedbackPlayer> NudgeOnRefusal(const ui::Element& card) {
  constexpr float kSwell = 0.15f;
  constexpr float kSwellSeconds = 0.4f;
  const auto feedback = card.Frame()->GetGameObject()->AddComponent<FeedbackPlayer>();
  feedback->AddPunchScale(card.Frame(), kSwell, kSwellSeconds);
  return feedback;
}

Ref<PromptedTextBox> BuildTextBox(ui::Parent parent) {
  const auto column = ui::Column(parent, "Text").Gap(theme::kSmallGap).Grow();
  const auto box = column.Add<PromptedTextBox>();
  box->frame = column;
  for (int i = 0; i < kLinesPerBox; ++i) box->labels.Add(ui::Label(column));
  const auto hints = ui::Row(column, "Hint").Gap(theme::kSmallGap);
  box->keyboardObject = ui::Label(hints, kClickKey, theme::kCaption).Named("Keyboard hint");
  box->prompt = ui::Prompt(hints, InputActionId::Submit);
  return box;
}

Ref<PromptedMessagePanel> BuildMessage(ui::Parent parent, int number) {
  const auto card = ui::Card(parent, "Message " + std::to_string(number))
                        .Width(kBoxWidth)
                        .MinHeight(kBoxHeight)
                        .At(ui::Anchor::Bottom, kRunBoxPlace);
  const auto panel = card.Add<PromptedMessagePanel>();
  AddPlaces(card, kRunBoxPlace);
  panel->textBoxes.Add(BuildTextBox(card));
  // The hint on clicking the message is the line that says so when a press beside it is refused.
  panel->refusalWords = panel->textBoxes.First()->keyboardObject->GetComponent<LocalizedLabel>();
  panel->confirmButton = ui::HoldToConfirm(card, kHoldKey);
  panel->refusedFeedback = NudgeOnRefusal(card);
  card.Hidden();
  return panel;
}

/// A message of one, two or three lines over the button that is held to dismiss it.
template <class Box>
Ref<Box> BuildLinedMessage(ui::Parent parent, int lines) {
  const auto card = ui::Card(parent, "Message")
                        .Width(kBoxWidth)
                        .At(ui::Anchor::Bottom, kBoxPlace)
                        .Pad(theme::kLargeGap)
                        .Gap(theme::kSmallGap);
  const auto box = card.Add<Box>();
  AddPlaces(card, kBoxPlace);
  Ref<LocalizedLabel> labels[3];
  for (int i = 0; i < lines; ++i) labels[i] = ui::Label(card, {}, i == 0 ? theme::kStrong : theme::kBody);
  if constexpr (requires { box->line1; }) box->line1 = labels[0];
  if constexpr (requires { box->line2; }) box->line2 = labels[1];
  if constexpr (requires { box->line3; }) box->line3 = labels[2];
  box->confirmButton = ui::HoldToConfirm(card, kHoldKey);
  box->refusedFeedback = NudgeOnRefusal(card);
  card.Hidden();
  return box;
}

/// The scene tutorial's messages, which share the run tutorial's prefab.
void BuildSceneTutorialMessages(Ref<GameObject> host, ui::Parent layer) {
  const auto overlay = host->AddComponent<SceneTutorialOverlay>();
  for (auto& box : overlay->threeLinePanels) box = BuildLinedMessage<ThreeLineMessagePanel>(layer, 3);
  overlay->twoLinePanel = BuildLinedMessage<TwoLineMessagePanel>(layer, 2);
  for (auto& box : overlay->oneLinePanels) box = BuildLinedMessage<OneLineMessagePanel>(layer, 1);
}

}  // namespace

Ref<RunTutorialOverlay> BuildRunTutorialOverlay(ui::Parent parent) {
  const auto layer = ui::Layer(parent, "Run tutorial messages");
  const auto overlay = layer.Add<RunTutorialOverlay>();
  for (int number = 1; number <= RunTutorialOverlay::kPanelCount; ++number) {
    overlay->panels[number - 1] = BuildMessage(layer, number);
  }
  BuildSceneTutorialMessages(layer, layer);
  return overlay;
}

Ref<EncounterTutorialOverlay> BuildEncounterTutorialOverlay(ui::Parent parent) {
  const auto layer = ui::Layer(parent, "Fight tutorial messages");
  const auto overlay = layer.Add<EncounterTutorialOverlay>();
  for (auto& box : overlay->oneLinePanels) box = BuildLinedMessage<OneLineMessagePanel>(layer, 1);
  overlay->twoLinePanel = BuildLinedMessage<TwoLineMessagePanel>(layer, 2);
  overlay->threeLinePanel = BuildLinedMessage<ThreeLineMessagePanel>(layer, 3);
  return overlay;
}

Ref<HudScreen> BuildTutorialCardScreen(ui::Parent canvas) {
  // Nothing of its own: the guide stands in front of it.
  return ui::Layer(canvas, "Guide screen").Add<HudScreen16>();
}

void RegisterTutorialPrefabs() {
  RegisterPrefab(asset_keys::kOverlay, guided_step::kMarkerPrefab, BuildWorldMarker);
  RegisterPrefab(asset_keys::kOverlay, RunTutorial::kOverlayPrefab, BuildRunTutorialOverlay);
  RegisterPrefab(asset_keys::kMarker, RunTutorial::kGuidePrefab, BuildGuide);
  RegisterIcon(asset_keys::kIcon, kGuideSpeaker, {Plate::Circle, theme::kTwilight, {Glyph::Lantern}});
}

Ref<RectTransform> BuildTutorialCanvas(Ref<Transform> parent) {
  const auto canvas = Canvas::CreateOnScreen(std::string(RunTutorial::kCanvasRootName), parent, theme::kTutorialOrder);
  const auto layer = ui::Layer(canvas, "Tutorial layer");
  BuildDirectionHint(layer);
  return canvas->GetComponent<RectTransform>();
}

}  // namespace pebblor
