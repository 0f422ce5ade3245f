/*
 * Builds the cup game, in which the player picks a cup for a prize, and ties its widgets to the
 * components that run it. BuildGearOfferScreen makes the panel, the board and the buttons, and has
 * BuildCup fill the board. A cup stacks its faces on a flipper inside a body, with one animator to
 * pulse each of the two. Play begins with the panel's intro flag: it starts the pop from
 * AddOpening, whose end calls StartIntro.
 */
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/cups/cup_offer_panel.h"
#include "runlogic/ui/screens/cups/gear_offer_screen.h"
#include "runlogic/ui/screens/relics/relic_icon.h"
#include "scenes/art/glyphs.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/shops/shop_parts.h"
#include "scenes/shops/shop_screens.h"
#include "scenes/theme.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

constexpr Vec2 kCupSize{240, 300};
constexpr float kCupSpacing = 320;
constexpr float kOpeningSeconds = 0.35f;
constexpr float kResultSeconds = 0.5f;
constexpr float kPrizeSeconds = 0.6f;
constexpr std::string_view kIdle = AnimatorCallbackRelay::kIdleState;

/// A relay whose animator plays one clip when the trigger is set, and tells the relay at its end.
Ref<AnimatorCallbackRelay> BuildRelay(const ui::Element& host, std::string_view trigger, Ref<Transform> moved,
                                      float seconds) {
  const Ref<AnimatorCallbackRelay> relay = With<AnimatorCallbackRelay>(host);
  const Ref<Animator> animator = relay->animator = With<Animator>(host);
  animator->AddState(kIdle);
  // The size peaks at 1.15 halfway, at 0.25 of 0.5 seconds, and ends at 1. The idle state has no
  // clip to restore it, so the last key has to.
  animator->AddState(trigger, AnimationClip(seconds)
                                  .Scale(moved, {{0, 1}, {seconds / 2, 1.15f, Ease::OutBack}, {seconds, 1}})
                                  .AtEnd({relay, &AnimatorCallbackRelay::OnAnimationFinished}));
  animator->AddTransition(kIdle, trigger, When::Trigger(trigger));
  // Returns to idle by itself, since the trigger is only heard there and the clip could not play a
  // second time otherwise.
  animator->AddTransition(trigger, kIdle, When::ClipEnded());
  return relay;
}

ui::Widget<OfferCup> BuildCup(ui::Parent board, Vec2 place) {
  const auto root = ui::Empty(board, "Cup").Size(kCupSize).At(ui::Anchor::Center, place);
  const auto cup = With<OfferCup>(root);
  // Body and flipper are separate frames because each relay scales one of them: pulses that
  // overlap then multiply, where on a single frame they would overwrite each other.
  const auto body = ui::Empty(root, "Body").Fill();
  cup->body = body->GetTransform();
  const auto flipper = ui::Empty(body, "Flipper").Fill();
  cup->flipper = flipper->GetTransform();

  const auto back = ui::Card(flipper, "Back").Fill();
  ui::Icon(back, 150, Glyph::Cup).Colored(theme::kTwilight).At(ui::Anchor::Center);
  cup->backFace = back->GetGameObject();
  // Only the back starts visible. The three faces fill the same flipper, so turning the cup means
  // hiding one as the next shows.
  const auto empty = ui::Card(flipper, "Empty").Fill().Hidden();
  ui::Icon(empty, 110, Glyph::Cross).Colored(theme::kFadedInk).At(ui::Anchor::Center);
  ui::Label(empty, "CupEmpty", theme::kStrong).At(ui::Anchor::Bottom, {0, 24});
  cup->emptyFace = empty->GetGameObject();
  const auto prize = ui::Card(flipper, "Prize").Fill().Hidden();
  cup->prizeFace = prize->GetGameObject();
  // The frame and the sparkle hang on the flipper, not on the prize face, so hiding that face
  // leaves them as they are.
  const auto frame = ui::Box(flipper, theme::kGold).Fill().Hidden();
  frame->shape->frameWidth = 6;
  cup->prizeFrame = frame.Get();
  cup->gearIconShadow = ui::Icon(prize, 140).Colored(theme::kNight.WithAlpha(0.25f)).At(ui::Anchor::Center, {6, 8});
  cup->gearIcon = ui::Icon(prize, 140).At(ui::Anchor::Center);
  cup->relicIcon = BuildRelicIcon(prize, 140).At(ui::Anchor::Center);
  const auto detail =
      ui::Icon(flipper, theme::kIcon, Glyph::Sparkle).Colored(theme::kGold).At(ui::Anchor::TopRight, {12, 12});
  cup->prizeDetail = detail.Hidden().Get();

  cup->marker = ui::FocusRing(root);
  cup->hoverBehaviour = ui::Hoverable(back).Get();
  const auto win = BuildMark(root, Glyph::Check, theme::kGood, 72).At(ui::Anchor::Top, {0, -36}).Hidden();
  cup->winObject = win->GetGameObject();
  const auto lose = BuildMark(root, Glyph::Cross, theme::kBad, 72).At(ui::Anchor::Top, {0, -36}).Hidden();
  cup->loseObject = lose->GetGameObject();
  // The relays stay active whichever face shows.
  cup->resultRelay = BuildRelay(ui::Empty(root, "Result"), OfferCup::kResultTrigger, body.Frame(), kResultSeconds);
  // This name is a trigger here but a bool on the panel's animator in AddOpening. Setting it on
  // one animator does nothing to the other.
  cup->prizeRelay = BuildRelay(ui::Empty(root, "Prize show"), OfferCup::kIntroFlag, flipper.Frame(), kPrizeSeconds);
  return cup;
}

/// Pops the panel in when the game opens, and starts the cups at the end.
void AddOpening(Ref<CupOfferPanel> panel, const ui::Element& body) {
  const Ref<Animator> animator = panel->animator = With<Animator>(body);
  const Ref<Transform> moved = body.Frame();
  animator->AddState("Closed", AnimationClip(0.1f).Scale(moved, {{0, 1}}));
  animator->AddState("Opening", AnimationClip(kOpeningSeconds)
                                    .Scale(moved, {{0, 0.85f}, {kOpeningSeconds, 1, Ease::OutBack}})
                                    .AtEnd({panel, &CupOfferPanel::StartIntro}));
  animator->AddState("Open", AnimationClip(0.1f).Scale(moved, {{0, 1}}));
  animator->AddTransition("Closed", "Opening", When::Bool(OfferCup::kIntroFlag, true));
  // Opening is left only when its clip ends. A flag cleared 0.1 seconds into the 0.35 still lets
  // the pop finish and call StartIntro, and the panel closes from Open. To open again, the flag
  // has to go false, then true.
  animator->AddTransition("Opening", "Open", When::ClipEnded());
  animator->AddTransition("Open", "Closed", When::Bool(OfferCup::kIntroFlag, false));
}

}  // namespace

Ref<GearOfferScreen> BuildGearOfferScreen(ui::Parent canvas) {
  const auto screen = With<GearOfferScreen>(ui::Layer(canvas, "Gear offer screen"));
  const auto layer = ui::Layer(screen, "Cup game");
  const auto panel = With<CupOfferPanel>(layer);
  screen->panel = panel;
  const auto body = ui::Panel(layer, "Cups").Width(1160).Pad(40).At(ui::Anchor::Top, {0, kPanelTop});
  AddOpening(panel, body);
  BuildHeading(body, Glyph::Cup, "CupTitle", "CupHelp");

  const auto table = ui::Empty(body, "Table").Size(1080, 420);
  const auto board = With<CupBoard>(ui::Layer(table, "Board"));
  panel->board = board;
  for (int i = 0; i < GearOfferScreen::kCups; ++i) {
    // Indices 0, 1 and 2 give x = -320, 0 and 320, centred on the second cup; another count needs
    // another offset. A slot shares its cup's index and place but is its sibling, so it stays put
    // when the cup moves.
    const Vec2 place{(i - 1) * kCupSpacing, 0};
    board->slots.Add(ui::Empty(board, "Slot").Size(kCupSize).At(ui::Anchor::Center, place).Frame());
    board->cups.Add(BuildCup(board, place));
  }

  const auto buttons = ui::Row(body, "Buttons").MinHeight(theme::kControlHeight).Centered();
  panel->replayButton = ui::TextButton(buttons, "CupReplay", ui::Look::Secondary);
  const auto start = ui::TextButton(buttons, "CupStart");
  panel->startButton = start;
  panel->startPrompt = ui::Prompt(start, InputActionId::Confirm);
  const auto next = ui::TextButton(buttons, "CupContinue");
  panel->continueButton = next;
  panel->continuePrompt = ui::Prompt(next, InputActionId::Confirm);
  return screen;
}

}  // namespace pebblor
