#include "scenes/fight/challenge_prefabs.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/ease.h"
#include "engine/animation/feedback_player.h"
#include "engine/core/color.h"
#include "engine/core/coroutine.h"
#include "engine/core/math.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/map/challenges/entry_view_list.h"
#include "runlogic/presentation/challenges/entry_event_view.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "runlogic/ui/framework/message_placement.h"
#include "runlogic/ui/screens/goals/challenge_card.h"
#include "runlogic/ui/screens/goals/goal_card.h"
#include "runlogic/ui/screens/goals/goal_condition_section.h"
#include "runlogic/ui/screens/goals/goal_list.h"
#include "runlogic/ui/screens/goals/goal_sections.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

using theme::kSmallGap;

constexpr int kSlotCount = 3;
constexpr Vec2 kCardSize{336, 264};
/// The row stands left of the middle, clear of the die overlay.
constexpr Vec2 kRowInset{-100, 24};
constexpr float kCellSize = 46;
/// How far the Claim badge stands out above a card's upper edge: the row of cards leaves a little more above it.
constexpr float kAboveTheCard = 20;
/// Where the Claim badge stands astride the card's upper edge, and where the card says that its goal is not met yet.
constexpr Vec2 kOnUpperEdge{12, -kAboveTheCard};
/// The room that the goal leaves at the top of its well, below the card's own margin, for the badge's lower part,
/// with the pad's button in it, and a little more, since a long card text pushes the goal up against it.
constexpr float kUnderTheBadge = 14;
/// How far a tag hangs below the card's lower edge, and how far up into the card it reaches, with a little room.
constexpr float kTagDrop = 22;
constexpr float kTagReach = 14;
constexpr int kPatternCells = 8;
/// What a goal says that asks for no item on the board.
constexpr std::string_view kNothingAskedKey = "GoalNothingAsked";
constexpr float kSlideSeconds = 0.3f;
constexpr float kCueSeconds = 0.3f;
/// Between two looks at whether a card at rest has been left waiting.
constexpr float kPollSeconds = 0.2f;

Ref<FeedbackPlayer> Punch(const ui::Element& widget) {
  const auto feedback = widget.Frame()->GetGameObject()->AddComponent<FeedbackPlayer>();
  feedback->AddPunchScale(widget.Frame(), 0.2f);
  return feedback;
}

Ref<GoalIconCell> BuildIconCell(ui::Parent parent) {
  const auto place = ui::Empty(parent, "Goal cell").Size(kCellSize, kCellSize);
  const auto cell = place.Add<GoalIconCell>();
  ui::Box(place, theme::kSand, 10).Fill();
  cell->frame = ui::Box(place, theme::kDusk, 10).Fill();
  cell->icon = ui::Icon(place, kCellSize).At(ui::Anchor::Center);
  for (Glyph glyph : {Glyph::Ember, Glyph::Dew, Glyph::Moss, Glyph::Spark, Glyph::Tar}) {
    cell->symbols.Add(ui::Icon(place, kCellSize - 14, glyph).At(ui::Anchor::Center));
  }
  return cell;
}

/// "2 / 5".
ui::Widget<> BuildCount(ui::Parent parent, GoalCountSection& section) {
  const auto row = ui::Row(parent, "Count").Gap(kSmallGap).Centered();
  section.currentLabel = ui::Text(row, theme::kHeading).OneLine();
  ui::Text(row, theme::kCaption, "/").OneLine();
  section.targetLabel = ui::Text(row, theme::kHeading).OneLine();
  section.effect = Punch(row);
  return row;
}

template <class Card>
void BuildSections(ui::Parent parent, Ref<Card> card) {
  const auto grid = ui::Grid(parent, 1, Vec2(kCellSize)).Gap(4).Self(Align::Center);
  card->patternSection = grid.Add<GoalPatternSection>();
  card->patternSection->grid = grid->GetComponent<GridLayout>();
  for (int i = 0; i < kPatternCells; ++i) card->patternSection->cells.Add(BuildIconCell(grid));
  card->patternSection->nothingAskedNote =
      ui::Label(grid, kNothingAskedKey, theme::kCaption).OneLine().At(ui::Anchor::Center).Hidden();

  const auto counter = ui::Row(parent, "Counter").Centered();
  card->counterSection = counter.Add<GoalCounterSection>();
  card->counterSection->eventIcon = BuildIconCell(counter);
  BuildCount(counter, *card->counterSection);

  const auto progress = ui::Column(parent, "Progress").Gap(0);
  card->progressSection = progress.Add<GoalProgressSection>();
  card->progressSection->description = ui::TypingLabel(progress, theme::kCaption).Centered();
  BuildCount(progress, *card->progressSection);

  const auto condition = ui::Column(parent, "Condition").Gap(0);
  card->conditionSection = condition.Add<GoalConditionSection>();
  card->conditionSection->description = ui::TypingLabel(condition, theme::kCaption).Centered();
  card->conditionSection->countDisplay = BuildCount(condition, *card->conditionSection);
}

Ref<Image> Frame(ui::Parent card, Color color, float width) {
  const auto frame = ui::Box(card, color).Fill();
  frame->shape->frameWidth = width;
  return frame;
}

Ref<ChallengeCard> BuildCard(const ui::Widget<Image>& face) {
  const auto card = face.Add<ChallengeCard>();
  // The title stands under the goal, with what the card gives: the lessons' arrow comes from the left into the card's
  // upper corner, where it would hide a title's first letters. The goal keeps clear of the band at the top that the
  // Claim badge reaches into, for a goal that fills its well, under a title and a long text, starts at its top.
  BuildSections(ui::Well(face, "Goal").Pad({6, kUnderTheBadge, 6, 6}).Gap(0).Grow().AlignY(Align::Center), card);
  card->titleLabel = ui::Text(face, theme::kStrong).Centered().OneLine();
  // A long rule text shrinks its type rather than squeeze the goal out of its well: the card keeps its size.
  const auto description = ui::RuleText(face).FontSize(22).Centered().MinHeight(54).Yields();
  card->descriptionLabel = description;
  card->descriptionObject = description;
  card->plainFrame = Frame(face, theme::kSand, 3);
  card->automaticFrame = Frame(face, theme::kBad, 5);
  card->highlightGraphics.Add(Frame(face, theme::kNight, 8));
  return card;
}

/// The card's frames and the tags that hang from its lower edge; gives the tags.
List<Ref<Transform>> BuildMarks(ui::Parent body, Ref<EntryEventView> slot) {
  List<Ref<Transform>> tags;
  const auto tag = [&](std::string_view key, Color color) {
    const auto built = BuildTag(body, key, color).At(ui::Anchor::Bottom, {0, -kTagDrop}).ClickThrough();
    tags.Add(Ref<GameObject>(built)->GetTransform());
    return built;
  };
  slot->defaultPanels.Add(Frame(body, theme::kSand, 1)->GetGameObject());
  slot->groupFramePanel = Frame(body, theme::kGold, 6)->GetGameObject();
  slot->groupMarkerPanel = tag("ChallengeWins", theme::kGold);
  const auto automatic = tag("ChallengeAutomatic", theme::kBad);
  slot->autoCompletePanel = automatic;
  slot->autoCompleteFeedback = Punch(automatic);
  slot->choicePanel = tag("ChallengeChoice", theme::kTwilight);
  for (std::string_view key : {"ChallengeRippleRight", "ChallengeRippleBoth", "ChallengeRippleLeft"}) {
    slot->indexBadges.Add(tag(key, theme::kTwilight));
  }
  slot->connectorBadge = ui::Box(body, theme::kGold, 6).Size(36, 28).At(ui::Anchor::Left, {-28, 0});
  slot->highlightObject = ui::FocusRing(body);
  return tags;
}

/// The card glows, and offers itself, while its goal is met. Its badge claims it as the card does.
Ref<AnimatorCallbackRelay> BuildClaimGlow(ui::Parent body, Ref<EntryEventView> slot) {
  // Astride the card's upper edge, above the goal's figures: below the card it lay over the dice on the board's top
  // row, and on the card's last line it hid the words of what the card gives. It keeps to the right, since the
  // lessons' arrow comes into the card's upper left corner. Its words are a size below a heading and it stands as
  // high as the screen's edge lets it, so that even as it swells it stays above the goal's first line.
  const auto glow = ui::Layer(body, "Claim");
  // The glowing frame lets the pointer through to the card's words and keywords.
  Frame(glow, theme::kGood, 10)->SetRaycastTarget(false);
  // The badge's margin above and below is the words' own, so that with the pad's prompt, which is taller than the
  // words, the badge is no taller than the prompt and reaches hardly lower over the goal.
  constexpr float kAboveAndBelow = 6;
  const auto call =
      ui::Chip(glow, theme::kGood).Named("Claim badge").Pad({theme::kGap, 0}).At(ui::Anchor::TopRight, kOnUpperEdge);
  const auto words = ui::Column(call, "Words").Pad({0, kAboveAndBelow});
  ui::Label(words, "ChallengeClaim", theme::kStrong).OneLine();
  // After the words, at the card's right edge: at the badge's left end it came over the middle of the goal's figures.
  slot->prompt = ui::Prompt(call, InputActionId::Submit);

  const auto relay = glow.Add<AnimatorCallbackRelay>();
  const Ref<Animator> animator = relay->animator = glow.Add<Animator>();
  const Ref<CanvasGroup> fader = glow.Fader();
  fader->SetAlpha(0);
  animator->AddState(AnimatorCallbackRelay::kIdleState);
  animator->AddState("Met",
                     AnimationClip(0.9f).Loop().Alpha(fader, {{0, 1}}).Scale(call, {{0, 1}, {0.45f, 1.1f}, {0.9f, 1}}));
  animator->AddState(EntryEventView::kSettleState, AnimationClip(0.1f)
                                                       .Alpha(fader, {{0, 1}, {0.1f, 0}})
                                                       .AtEnd({relay, &AnimatorCallbackRelay::OnAnimationFinished}));
  animator->AddTransition(AnimatorCallbackRelay::kIdleState, "Met",
                          When::Bool(EntryEventView::kHighlightParameter, true));
  animator->AddTransition("Met", EntryEventView::kSettleState, When::Bool(EntryEventView::kHighlightParameter, false));
  animator->AddTransition(EntryEventView::kSettleState, AnimatorCallbackRelay::kIdleState, When::ClipEnded());
  return relay;
}

/// Words that a card shows for a moment as it answers a click.
struct CueWords {
  Ref<GameObject> notYet;
  Ref<GameObject> partnerNotYet;
  /// Gives way to the words that refuse its claim, which stand where it does.
  Ref<GameObject> claimBadge;
};

/// A card whose goal is not met yet says so for a moment as it is clicked, besides shaking its head; so does a met
/// card whose linked card is not met yet.
void AddCues(Ref<Animator> animator, Ref<Transform> body, const CueWords& words) {
  constexpr float kWordsSeconds = 1.4f;
  const auto addCue = [&](std::string_view trigger, float first, float second, Ref<GameObject> said = nullptr) {
    AnimationClip clip(said ? kWordsSeconds : kCueSeconds);
    clip.Rotation(body, {{0, kZero}, {0.1f, {0, 0, first}}, {0.2f, {0, 0, second}}, {kCueSeconds, kZero}});
    if (said) clip.Active(said, {{0, true}, {kWordsSeconds, false}});
    if (said == words.partnerNotYet) clip.Active(words.claimBadge, {{0, false}, {kWordsSeconds, true}});
    animator->AddState(trigger, clip);
    animator->AddTransition(EntryEventView::kShownState, trigger, When::Trigger(trigger));
    animator->AddTransition(trigger, EntryEventView::kShownState, When::ClipEnded());
  };
  addCue(EntryEventView::kCueTriggers[0], 5, 2);
  addCue(EntryEventView::kCueTriggers[1], -5, -2);
  addCue(EntryEventView::kCueTriggers[2], 4, -4, words.notYet);
  addCue(EntryEventView::kPartnerNotYetTrigger, 4, -4, words.partnerNotYet);
  addCue(EntryEventView::kAttentionTrigger, -2, 2);
}

void AddComingAndGoing(Ref<EntryEventView> slot, Ref<RectTransform> body, const CueWords& words) {
  constexpr Vec2 kAway{0, kCardSize.y + 80};
  constexpr Vec2 kThere{0, 0};
  const Ref<Animator> animator = slot->animator;
  const Callback<void()> proceed = {slot, &EntryEventView::RunPendingStep};
  // A card that is asked to go while it is away, or to come while it is there, has no clip to wait for.
  const Callback<void()> settle = {slot, [view = &*slot] {
                                     if (view->busy) view->EndBusy();
                                   }};
  body->SetAnchoredPosition(kAway);
  animator->AddState("Away", AnimationClip(kPollSeconds).Loop().At(kPollSeconds / 2, proceed));
  animator->AddState("Coming", AnimationClip(kSlideSeconds)
                                   .AnchoredPosition(body, {{0, kAway}, {kSlideSeconds, kThere, Ease::OutBack}})
                                   .AtEnd({slot, &EntryEventView::EndBusy}));
  animator->AddState(EntryEventView::kShownState, AnimationClip(kPollSeconds)
                                                      .Loop()
                                                      .At(kPollSeconds / 2, settle)
                                                      .Active(words.notYet, {{0, false}})
                                                      .Active(words.partnerNotYet, {{0, false}})
                                                      .Active(words.claimBadge, {{0, true}}));
  animator->AddState("Going", AnimationClip(kSlideSeconds)
                                  .AnchoredPosition(body, {{0, kThere}, {kSlideSeconds, kAway, Ease::InBack}})
                                  .AtEnd(proceed));
  animator->AddTransition("Away", "Coming", When::Bool(EntryEventView::kSelectableParameter, true));
  animator->AddTransition("Coming", EntryEventView::kShownState, When::ClipEnded());
  animator->AddTransition(EntryEventView::kShownState, "Going",
                          When::Bool(EntryEventView::kSelectableParameter, false));
  animator->AddTransition("Going", "Away", When::ClipEnded());
  AddCues(animator, body, words);
}

Ref<ParticleSystem> BuildBurst(Ref<Transform> world, Vec3 position) {
  const auto burst = GameObject::Create("Challenge burst", world)->AddComponent<ParticleSystem>();
  burst->GetTransform()->SetLocalPosition(position);
  burst->settings = {.burst = 24, .lifetime = {0.4f, 0.7f}, .speed = {0.3f, 0.6f}, .size = 0.025f, .endSize = 0.2f};
  burst->SetStartColor(theme::kGold);
  return burst;
}

Ref<EntryEventView> BuildSlot(ui::Parent row, Ref<ParticleSystem> burst) {
  const auto place = ui::Empty(row, "Challenge slot").Size(kCardSize);
  const auto slot = place.Add<EntryEventView>();
  const auto body = ui::Empty(place, "Body").Size(kCardSize).At(ui::Anchor::Center);
  // The words keep above the band of the card's lower edge that its tags reach up into.
  constexpr float kPad = 14;
  const auto face = ui::Card(body).Fill().Pad({kPad, kPad, kPad, kPad + kTagReach}).Gap(6);
  slot->card = BuildCard(face);
  slot->renderers.Add(face.Get());
  slot->feedback = Punch(face);
  const List<Ref<Transform>> tags = BuildMarks(body, slot);
  slot->relay = BuildClaimGlow(body, slot);
  // The met card's glowing frame goes under the tags, which it would cut where they hang over the card's edge.
  for (const Ref<Transform>& each : tags) each->SetAsLastSibling();
  slot->particles = burst;
  slot->source = burst->GetTransform();
  slot->animator = place.Add<Animator>();
  // Where a met card's badge would be: on the card's last line it hid the words of what the card gives.
  const auto notYet = BuildTag(body, "ChallengeNotYet", theme::kNight).At(ui::Anchor::TopRight, kOnUpperEdge);
  notYet.ClickThrough().Hidden();
  // In place of the badge whose claim it refuses, for as long as it stands.
  const auto partnerNotYet =
      BuildTag(body, "ChallengePartnerNotYet", theme::kNight).At(ui::Anchor::TopRight, kOnUpperEdge);
  partnerNotYet.ClickThrough().Hidden();
  const Ref<GameObject> claimBadge = slot->prompt->GetTransform()->Parent()->GetGameObject();
  AddComingAndGoing(slot, body, {notYet, partnerNotYet, claimBadge});

  // Below the card and its tags; below the lesson's words too, where an arrow at the card says what to do there.
  const MessagePlacement::Place belowTheCard{{0.5f, 1}, {0, kCardSize.y + 44}};
  const auto tooltips = BuildTooltipStack(place).Width(kCardSize.x).At(ui::Anchor::Top, belowTheCard.inset);
  tooltips.Add<ArrowClearance>()->places = {belowTheCard};
  tooltips->Init();
  slot->showTooltips = tooltips->TooltipHandler();
  slot->keywordsChanged = tooltips->ChangedHandler();
  return slot;
}

}  // namespace

void AddGoalSections(ui::Parent parent, Ref<GoalCard> card) { BuildSections(parent, card); }
void AddGoalSections(ui::Parent parent, Ref<GoalCardBase> card) { BuildSections(parent, card); }

Ref<EntryViewList> BuildChallengeRow(ui::Parent screen, Ref<Transform> world) {
  constexpr float kWorldPitch = 0.38f;
  const auto row = ui::Row(screen, "Challenges").At(ui::Anchor::Top, kRowInset);
  const auto list = row.Add<EntryViewList>();
  for (int i = 0; i < kSlotCount; ++i) {
    list->views.Add(BuildSlot(row, BuildBurst(world, {static_cast<float>(i - 1) * kWorldPitch, 0.15f, 0.4f})));
  }
  list->prompt = ui::Prompt(row, InputActionId::FocusSection).At(ui::Anchor::BottomLeft, {0, -44});
  return list;
}

}  // namespace pebblor
