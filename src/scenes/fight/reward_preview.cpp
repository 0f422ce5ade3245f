/*
 * Builds the prize card as a tree of widgets and hands its pieces to the components that drive it.
 * BuildRewardPreview makes the adapter and the panel inside it, then has the helpers fill one
 * shared stage with coins, carousel and prompts. These views overlap on that stage, and nothing
 * here picks which of them is seen: the builders just leave references in the fields of the
 * adapter, panel and carousel.
 */
#include "scenes/fight/reward_preview.h"

#include "engine/animation/feedback_player.h"
#include "engine/scene/game_object.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/screens/rewards/encounter_reward_panel.h"
#include "runlogic/ui/screens/rewards/subject_carousel.h"
#include "runlogic/ui/screens/scene_adapters/encounter_reward_adapter.h"
#include "scenes/art/glyphs.h"
#include "scenes/die_info/die_info_prefabs.h"

namespace pebblor {
namespace {

constexpr float kPicture = 96;
constexpr float kStageHeight = 132;
constexpr float kArrowSize = 48;
/// The arrows stand this much below the stage's middle, beside the portrait.
constexpr float kArrowDrop = 16;
/// The pad's submit prompt rises this much from the stage's corner, into the heading's row, so that it leaves the
/// arrow below it clear.
constexpr float kConfirmPromptRise = 24;
/// A prize of more coins than this is cheered rather than shrugged at.
constexpr int kSmallPrize = 3;

// Portrait and entry icon take the same spot, so they are meant to be seen one at a time. A
// picture of 96 at the top of the 132 high stage leaves 36 for the name along the bottom.
Ref<SubjectCarousel> BuildCarousel(ui::Parent stage) {
  const auto carousel = With<SubjectCarousel>(ui::Layer(stage, "Carousel"));
  carousel->portrait = ui::Icon(carousel, kPicture).At(ui::Anchor::Top);
  carousel->entryIcon = ui::Icon(carousel, kPicture).At(ui::Anchor::Top);
  carousel->placeholder = ui::Icon(carousel, kPicture, Glyph::Question).At(ui::Anchor::Center).Get();
  carousel->nameText = ui::Text(carousel, theme::kStrong).OneLine().Centered().At(ui::Anchor::Bottom).FillWidth();
  carousel->marker = ui::FocusRing(carousel);
  // The offsets of 48 are half of kPicture and put the marks at the picture's two sides, so they
  // must change along with it.
  carousel->kindBadge = BuildMark(carousel, Glyph::Gem, theme::kKeyword).At(ui::Anchor::Top, {-48, 0});
  carousel->notEligibleMarker = BuildMark(carousel, Glyph::Ban, theme::kBad).At(ui::Anchor::Top, {48, 0});
  carousel->previousButton = ui::IconButton(carousel, Glyph::ChevronLeft, ui::Look::Secondary, kArrowSize)
                                 .At(ui::Anchor::Left, {0, kArrowDrop});
  carousel->nextButton = ui::IconButton(carousel, Glyph::ChevronRight, ui::Look::Secondary, kArrowSize)
                             .At(ui::Anchor::Right, {0, kArrowDrop});
  return carousel;
}

void AddCoins(Ref<EncounterRewardPanel> panel, ui::Parent stage) {
  const auto coins = ui::Row(stage, "Coins").Gap(theme::kSmallGap).At(ui::Anchor::Center);
  ui::Icon(coins, theme::kIcon, Glyph::Coin);
  panel->countGroup = coins;
  panel->countLabel = ui::Label(coins, {}, theme::kTitle).OneLine();
  panel->countThreshold = kSmallPrize;
  // Both players sit on the same row object, so these two fields are what tells them apart. Each
  // moves icon and number together.
  panel->aboveThresholdEffect = coins.Add<FeedbackPlayer>();
  panel->aboveThresholdEffect->AddPunchScale(coins, 0.25f);
  panel->otherEffect = coins.Add<FeedbackPlayer>();
  panel->otherEffect->AddPunchRotation(coins, 8);
}

void AddPrompts(Ref<EncounterRewardPanel> panel, ui::Parent stage) {
  const auto prompts = ui::Layer(stage, "Prompts");
  panel->promptGroup = prompts;
  // Switched on once here; as a child of the prompt group, the ring then comes and goes with it.
  ui::FocusRing(prompts)->GetGameObject()->SetActive(true);
  panel->previousPrompt = ui::Prompt(prompts, InputActionId::Up).At(ui::Anchor::BottomLeft);
  panel->nextPrompt = ui::Prompt(prompts, InputActionId::Down).At(ui::Anchor::BottomRight);
  // Offsets count downwards, as with kArrowDrop, so the minus sign lifts the prompt.
  panel->confirmPrompt = ui::Prompt(prompts, InputActionId::Submit).At(ui::Anchor::TopRight, {0, -kConfirmPromptRise});
}

}  // namespace

Ref<EncounterRewardAdapter> BuildRewardPreview(ui::Parent side) {
  const auto adapter = With<EncounterRewardAdapter>(ui::Column(side, "Reward"));
  // Stands beside the panel, not in it, so either can be shown without the other.
  adapter->placeholder = ui::Label(adapter, "RewardNone", theme::kCaption).Centered();
  const auto panel = With<EncounterRewardPanel>(ui::DarkPanel(adapter, "Prize").Pad(theme::kGap).Gap(0));
  adapter->panel = panel;
  ui::Label(panel, "RewardHeading", theme::kCaption).Centered();
  const auto stage = ui::Empty(panel, "Stage").Height(kStageHeight);
  panel->diePortrait = ui::Icon(stage, theme::kLargeIcon).At(ui::Anchor::Center);
  panel->rewardIcon = ui::Icon(stage, theme::kLargeIcon).At(ui::Anchor::Center);
  AddCoins(panel, stage);
  panel->carousel = BuildCarousel(stage);
  AddPrompts(panel, stage);
  return adapter;
}

}  // namespace pebblor
