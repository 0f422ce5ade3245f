#include "scenes/run/dialogue_panels.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/ui/framework/message_placement.h"
#include "scenes/audio/audio_setup.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

constexpr Vec2 kPanelSize{900, 230};
constexpr Vec2 kPanelInset{200, theme::kMargin};
/// Below the HUD's bar of counters and buttons.
constexpr float kBelowTheBar = 120;
/// The mark that says a click goes on, as high as the band between the words' foot and the panel's lip.
constexpr float kGoOnMarkSize = 28;
constexpr float kPanelLip = 7;
/// Between the speech and the speaker's portrait beside it.
constexpr float kPortraitGap = 10;

/// The speaker's name keeps to one line, shrinking a little in the narrow places: broken, "Pip, your guide" read as two
/// names.
SpeechPanel BuildSpeechPanel(ui::Parent parent, ui::Anchor corner) {
  const auto panel =
      ui::Panel(parent, "Speech").Size(kPanelSize).At(corner, kPanelInset).Gap(theme::kSmallGap).ClickThrough();
  panel.Fader()->SetAlpha(0);
  const SpeechPanel speech{.group = panel.Fader(),
                           .nameLabel = ui::Text(panel, theme::kHeading).Colored(theme::kKeyword).OneLine(),
                           .typewriter = ui::TypedText(panel).Grow()};
  // The mark stands in the band below the words, over the panel's lip: higher, it took the last letters of a line
  // that ran to the panel's edge.
  ui::Icon(panel, kGoOnMarkSize, Glyph::ChevronDown)
      .Named("Go on")
      .At(ui::Anchor::BottomRight, {theme::kGap, kPanelLip});
  return speech;
}

/// The places of the speech: the usual one at the lower left, then over the sky right of the board, at the top,
/// at the lower right and at the left, and last a narrower one in the lower right corner, for screens that fill the
/// rest, as the upgrade's choice beside a die's sheet does, and one at the left of a fight's board; and where the
/// speaker's portrait stands at each: above the speech at the left of the screen, and on its left elsewhere. Beside
/// the narrow ones there is no room for it, and it waits past the screen's edge: the speech names its speaker.
struct SpeechPlaces {
  List<MessagePlacement::Place> speech;
  List<MessagePlacement::Place> portrait;
};

SpeechPlaces PlacesOfSpeech(float portraitWidth, Vec2 usualPortrait) {
  using Place = MessagePlacement::Place;
  const float leftOfTheLeftSpeech = kPanelInset.x - portraitWidth - kPortraitGap;
  const float leftOfTheRightSpeech = theme::kMargin + kPanelSize.x + kPortraitGap;
  constexpr float kSkyRightOfTheBoard = -40;
  constexpr float kBesideTheBoard = -40;
  // At the top the speech stands a little left of the middle, clear of the way up at the top's middle.
  constexpr float kAtTheTop = 20;
  constexpr float kTopSpeechMiddle = -70;
  // The portrait's pivot is its top middle there, so this is where its middle stands.
  const float besideTheTopSpeech = kTopSpeechMiddle - (kPanelSize.x + portraitWidth) / 2 - kPortraitGap;
  // Under the die sheet that stands at the right of the upgrade's choice, and clear of the choice's panel.
  constexpr Vec2 kNarrowSpeech{500, 270};
  const float pastTheRightEdge = -(theme::kMargin + portraitWidth);
  // At the top left and short of the middle, clear of a centred title such as the run's result has; and as short
  // at the top right, clear of the result's panel and its first lines, with the portrait past the screen's edge.
  constexpr Vec2 kShortSpeech{480, 0};
  // In a fight whose die sheet takes the right, a narrow speech at the left below the fight's panel and its prize,
  // between the arrow at the left edge and the board's cells, with the portrait past the screen's left edge. Where
  // the side text under the panel ends lower, the speech's top comes down below it, and its foot stays.
  constexpr Vec2 kBelowTheFightsPanel{84, 480};
  constexpr Vec2 kLeftOfTheBoard{320, 330};
  // The same at the screen's edge and narrower, for a fight with no arrow at the left edge, whose board's front row
  // begins too near the left for the speech above to leave its first cell whole in sight.
  constexpr Vec2 kBelowTheFightsPanelAtTheEdge{24, kBelowTheFightsPanel.y};
  constexpr Vec2 kFarLeftOfTheBoard{290, kLeftOfTheBoard.y};
  const float pastTheLeftEdge = -(theme::kMargin + portraitWidth);
  return {
      .speech =
          {Place{{0, 0}, kPanelInset}, Place{{1, 0.5f}, {theme::kMargin, kSkyRightOfTheBoard}},
           Place{{1, 1}, {theme::kMargin, kBelowTheBar}}, Place{{0, 1}, {kPanelInset.x, kBelowTheBar}},
           Place{{0.5f, 1}, {kTopSpeechMiddle, kAtTheTop}}, Place{{1, 0}, Vec2(theme::kMargin)},
           Place{{0, 0.5f}, {kPanelInset.x, kBesideTheBoard}}, Place{{1, 0}, Vec2(theme::kMargin), kNarrowSpeech},
           Place{{0, 1}, {kPanelInset.x, kBelowTheBar}, kShortSpeech},
           Place{{1, 1}, {theme::kMargin, kBelowTheBar}, kShortSpeech},
           Place{.anchor = {0, 1}, .inset = kBelowTheFightsPanel, .size = kLeftOfTheBoard, .belowTheSideText = true},
           Place{.anchor = {0, 1},
                 .inset = kBelowTheFightsPanelAtTheEdge,
                 .size = kFarLeftOfTheBoard,
                 .belowTheSideText = true}},
      .portrait = {Place{{0, 0}, usualPortrait}, Place{{1, 0.5f}, {leftOfTheRightSpeech, kSkyRightOfTheBoard}},
                   Place{{1, 1}, {leftOfTheRightSpeech, kBelowTheBar}},
                   Place{{0, 1}, {leftOfTheLeftSpeech, kBelowTheBar}},
                   Place{{0.5f, 1}, {besideTheTopSpeech, kAtTheTop}},
                   Place{{1, 0}, {leftOfTheRightSpeech, theme::kMargin}},
                   Place{{0, 0.5f}, {usualPortrait.x, kBesideTheBoard + usualPortrait.y - kPanelInset.y}},
                   Place{{1, 0}, {pastTheRightEdge, theme::kMargin}},
                   Place{{0, 1}, {leftOfTheLeftSpeech, kBelowTheBar}}, Place{{1, 1}, {pastTheRightEdge, kBelowTheBar}},
                   Place{{0, 1}, {pastTheLeftEdge, kBelowTheFightsPanel.y}},
                   Place{{0, 1}, {pastTheLeftEdge, kBelowTheFightsPanelAtTheEdge.y}}},
  };
}

/// The left panel carries the guide's and the dice's words, which often speak of what lies at the lower left: the
/// lineup, the cards' buttons. Each page looks for the place that hides least of the screen.
void PlaceSpeechAsItComes(Ref<DialogueManager> dialogue) {
  const auto placement = dialogue->left.group->GetGameObject()->AddComponent<MessagePlacement>();
  placement->places = PlacesOfSpeech(0, {}).speech;
  placement->keepsLooking = true;
  placement->titleSize = theme::kHeading.size;
  placement->leavesButtonsInSight = true;
  dialogue->pageStarted.Add({placement, [placement](Ref<SpeechRequest>) { placement->PlaceAgain(); }});
}

}  // namespace

void SeatPortraitBySpeech(Ref<DialogueManager> dialogue, Ref<RectTransform> portrait, Vec2 usualInset) {
  const auto placement = dialogue->left.group->GetComponent<MessagePlacement>();
  if (!placement) return;
  const SpeechPlaces places = PlacesOfSpeech(portrait->GetRect().width, usualInset);
  placement->places = places.speech;
  placement->companion = portrait;
  placement->companionPlaces = places.portrait;
}

Ref<DialogueManager> BuildDialogue(Ref<Transform> parent) {
  const auto canvas = Canvas::CreateOnScreen("Dialogue", parent, theme::kDialogueOrder);
  const auto dialogue = canvas->GetGameObject()->AddComponent<DialogueManager>();
  dialogue->left = BuildSpeechPanel(canvas, ui::Anchor::BottomLeft);
  dialogue->right = BuildSpeechPanel(canvas, ui::Anchor::BottomRight);
  PlaceSpeechAsItComes(dialogue);
  dialogue->voiceSource = AddVoiceSource(canvas->GetGameObject());
  return dialogue;
}

}  // namespace pebblor
