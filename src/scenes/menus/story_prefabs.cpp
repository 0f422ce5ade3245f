/*
 * Builds the full-screen story pieces: the opening, the ending, the credits and the layer for a
 * transition. Opening and ending share one path, in which BuildSwitch makes the sky and the music
 * around BuildStory, and that makes a page for each picture. Animators carry the flow: a trigger
 * starts a clip, and callbacks placed along the clip tell the components when to go on. The
 * opening then gains a side panel and the ending a timer. The ending and the credits are also
 * registered as prefabs, to be built by key.
 */
#include "scenes/menus/story_prefabs.h"

#include <optional>
#include <span>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/material.h"
#include "runlogic/framework/debug_log_markers.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "runlogic/ui/framework/widgets/small_widgets.h"
#include "runlogic/ui/screens/story/animated_panel.h"
#include "runlogic/ui/screens/story/cutscene_overlay.h"
#include "runlogic/ui/screens/story/panel_switch.h"
#include "runlogic/ui/screens/story/story_page.h"
#include "runlogic/ui/screens/story/story_panel.h"
#include "runlogic/ui/screens/story/transition_screen.h"
#include "scenes/asset_catalog.h"
#include "scenes/audio/audio_setup.h"
#include "scenes/menus/menu_parts.h"

namespace pebblor {
namespace {

// Shared by the fades of the pages, the story and the side panel, and by the switch's clips, which
// draw nothing and only measure this time.
constexpr float kFadeSeconds = 0.5f;
constexpr float kFixedPageSeconds = 5;
constexpr float kCreditsSeconds = 10;
constexpr float kTypingSpeed = 1.6f;
constexpr float kTypingVolume = 0.25f;
constexpr Vec2 kTextSize{1300, 190};

/// A page's picture: a large emblem between two small ones, over some of the mascots. A page that names three
/// things shows the third low on the left, where no mascot stands.
struct Illustration {
  Glyph emblem;
  Color color;
  Glyph left;
  Glyph right;
  // How many portraits stand in the row, counted from mascot 0: a 3 shows mascots 0, 1 and 2.
  int mascots;
  std::optional<Glyph> third = std::nullopt;
};

// Pages are told in the order of the rows. The last row matters beyond its picture: its page is
// the one that asks for the next music track.
constexpr Illustration kOpening[] = {
    {Glyph::Planet, theme::kMoss, Glyph::Moon, Glyph::Sparkle, 5},
    {Glyph::Lantern, theme::kGold, Glyph::Ember, Glyph::Dew, 0, Glyph::Moss},
    {Glyph::Moon, theme::kTwilight, Glyph::Tar, Glyph::Ash, 1},
    {Glyph::Rocket, theme::kEmber, Glyph::Spark, Glyph::Planet, 3},
};

constexpr Illustration kEnding[] = {
    {Glyph::Sparkle, theme::kGold, Glyph::Spark, Glyph::Spark, 0},
    {Glyph::Lantern, theme::kGold, Glyph::Ember, Glyph::Moss, 3},
    {Glyph::Home, theme::kMoss, Glyph::Moon, Glyph::Heart, 5},
};

// The offset is from the middle of the parent, and a negative y lies below it. The typing sounds
// sit on the same object as the text, with a source of their own to keep them quiet.
Ref<Typewriter> BuildNarration(ui::Parent parent, Vec2 offset) {
  const auto text = ui::TypedText(parent, theme::kHeading).FontSize(42).Size(kTextSize).AlignX(Align::Center);
  text.At(ui::Anchor::Center, offset)->speed = kTypingSpeed;
  const auto clicks = text.Add<TypingSoundPlayer>();
  clicks->source = AddVoiceSource(text);
  clicks->source->SetVolume(kTypingVolume);
  clicks->clips = {SoundClip(sounds::kTyping)};
  return text;
}

// Returns only the emblem, which the page keeps as its graphic; the rest of the picture hangs
// under the stage. The glow is 500 across behind an emblem of 400, so it shows 50 units past each
// side even before the blur.
Ref<Graphic> Illustrate(ui::Parent parent, const Illustration& picture) {
  const auto stage = ui::Empty(parent, "Picture").Size(900, 560).At(ui::Anchor::Center, {0, 150});
  ui::Box(stage, picture.color.WithAlpha(0.22f), theme::kRound).Size(500, 500).At(ui::Anchor::Center)->shape->blur = 90;
  const auto emblem = ui::Icon(stage, 400, ComposeIcon("Emblem", {Plate::Circle, picture.color, {picture.emblem}}));
  // Each emblem gets a new material, so a change to one page's drawing does not show on another
  // page.
  emblem.At(ui::Anchor::Center, {0, 20})->material = New<Material>("sketch", BlendMode::Alpha);
  ui::Icon(stage, theme::kLargeIcon, picture.left).At(ui::Anchor::Center, {-340, 150});
  ui::Icon(stage, theme::kLargeIcon, picture.right).At(ui::Anchor::Center, {340, 60});
  if (picture.third) ui::Icon(stage, theme::kLargeIcon, *picture.third).At(ui::Anchor::Center, {-300, -150});
  const auto cast = ui::Row(stage, "Cast").At(ui::Anchor::Bottom);
  for (int i = 0; i < picture.mascots; ++i) MascotPortrait(cast, i, 140);
  return emblem;
}

// The page's fade-in runs on a fixed timetable: the start marker at 0, the narration and the
// middle marker at 0.25 seconds, and at 0.5 the page learns that it is fully shown.
Ref<StoryPage> BuildPage(ui::Parent parent, const Illustration& picture, bool changesTrack) {
  const auto layer = ui::Layer(parent, "Page").Hidden();
  const auto page = layer.Add<StoryPage>();
  page->graphic = Illustrate(layer, picture);
  page->typewriter = BuildNarration(layer, {0, -290});
  layer.Fader()->SetAlpha(0);

  // The markers put the page's moments in the log, for telling the narration's timing from the fades'.
  const auto markers = layer.Add<DebugLogMarkers>();
  AnimationClip in = FadeIn(layer.Fader(), kFadeSeconds);
  in.At(0, {markers, &DebugLogMarkers::MarkStart});
  // The typing starts halfway through the fade, when the text can already be seen, rather than
  // after it.
  in.At(kFadeSeconds / 2, {page, &StoryPage::Play}).At(kFadeSeconds / 2, {markers, &DebugLogMarkers::MarkMiddle});
  in.AtEnd({page, &StoryPage::OnShowAnimationDone}).AtEnd({markers, &DebugLogMarkers::MarkEnd});
  if (changesTrack) in.AtEnd({page, &StoryPage::RequestNextTrack});
  page->pageAnimator = layer.Add<Animator>();
  // Coming in needs no trigger, as this is the page's first state; leaving waits for kOutTrigger.
  page->pageAnimator->AddState("In", in);
  AnimationClip out = FadeOut(layer.Fader(), kFadeSeconds).AtEnd({page, &StoryPage::OnHideAnimationDone});
  page->pageAnimator->AddTriggeredState(StoryPage::kOutTrigger, out.AtEnd({markers, &DebugLogMarkers::MarkLeave}));
  return page;
}

void AddHints(ui::Parent parent, Ref<StoryPanel> story, bool finishable) {
  const auto next = ui::Row(parent, "Continue").At(ui::Anchor::Bottom, {0, theme::kMargin});
  Breathe(next);
  story->continuePrompt = next;
  story->mouseHint = ui::Icon(next, theme::kSmallIcon, Glyph::Mouse);
  story->gamepadPrompt = ui::Prompt(next, InputActionId::Submit);
  ui::Label(next, "StoryContinue", theme::kStrong);
  // Without a way to finish early, the skip row is never built and the three `second` fields stay
  // as StoryPanel made them, so code that uses them has to allow for that.
  if (!finishable) return;

  const auto skip = ui::Row(parent, "Skip").At(ui::Anchor::BottomRight, {theme::kMargin, theme::kMargin});
  story->secondHint = skip;
  story->secondMouseHint = ui::Text(skip, theme::kCaption, "Esc");
  story->secondGamepadPrompt = ui::Prompt(skip, InputActionId::Confirm);
  ui::Label(skip, "StorySkip", theme::kStrong);
}

Ref<StoryPanel> BuildStory(ui::Parent parent, std::span<const Illustration> pictures, bool finishable) {
  const auto layer = ui::Layer(parent, "Story");
  const auto story = layer.Add<StoryPanel>();
  for (const Illustration& picture : pictures) {
    // The last page is found by its address, not by its contents, so `picture` must stay a
    // reference: a copy would never match. Of the opening's four pages, only the fourth changes
    // the track.
    story->pages.Add(BuildPage(layer, picture, /*changesTrack=*/&picture == &pictures.back()));
  }
  AddHints(layer, story, finishable);
  // In playing order: the story's music first, then the map's, which the last page asks for.
  story->tracks = {MusicClip(music::kStory), MusicClip(music::kMap)};

  story->panelAnimator = layer.Add<Animator>();
  story->panelAnimator->AddState("Telling");
  // Fades the whole story layer, whichever page is up, and calls Skip only once nothing of it can
  // be seen.
  story->panelAnimator->AddState("Ending", FadeOut(layer.Fader(), kFadeSeconds).AtEnd({story, &StoryPanel::Skip}));
  story->panelAnimator->AddTransition("Telling", "Ending", When::Trigger(StoryPanel::kEndTrigger));
  return story;
}

Ref<PanelSwitch> BuildSwitch(ui::Parent parent, std::span<const Illustration> pictures, bool finishable) {
  const auto layer = ui::Layer(parent, "Story switch");
  const auto panelSwitch = layer.Add<PanelSwitch>();
  // Built before the story, so the sky lies under the pages.
  const auto sky = ui::NightSky(layer);
  // The press passes an event that OnSkyClicked does not take, so a lambda stands between the two.
  sky.Add<PressTrigger>()->onClick.Add(Unowned([panelSwitch](PointerEvent&) { panelSwitch->OnSkyClicked(); }));
  panelSwitch->storyPanel = BuildStory(layer, pictures, finishable);
  panelSwitch->storyObject = panelSwitch->storyPanel->GetGameObject();
  // The source sits on the switch's layer and not on the story's object, so switching that object
  // off leaves the music to its own fade.
  panelSwitch->storyPanel->musicSource = AddMusicSource(layer);

  panelSwitch->relay = AddRelay(layer);
  const Callback<void()> finished{panelSwitch->relay, &AnimatorCallbackRelay::OnAnimationFinished};
  Animator& animator = *panelSwitch->relay->animator;
  animator.AddState("Waiting");
  // Moves nothing on the screen: the story music starts at once, and the relay hears of the end
  // half a second later.
  animator.AddTriggeredState(
      PanelSwitch::kStartTrigger,
      AnimationClip(kFadeSeconds).At(0, {panelSwitch, &PanelSwitch::PlayStoryMusic}).AtEnd(finished));
  // The music begins to fade at 0; the relay and RunFinished are both called at the end, half a
  // second on.
  animator.AddTriggeredState(PanelSwitch::kCloseTrigger, AnimationClip(kFadeSeconds)
                                                             .At(0, {panelSwitch, &PanelSwitch::FadeStoryMusic})
                                                             .AtEnd(finished)
                                                             .AtEnd({panelSwitch, &PanelSwitch::RunFinished}));
  return panelSwitch;
}

Ref<AnimatedPanel> BuildSidePanel(ui::Parent parent) {
  const auto layer = ui::Layer(parent, "Setting out").Hidden();
  const auto panel = layer.Add<AnimatedPanel>();
  HoppingMascots(layer, 160).At(ui::Anchor::Center, {0, 110});
  panel->typewriter = BuildNarration(layer, {0, -140});
  const auto hint = ui::Label(layer, "TitleContinue", theme::kStrong).At(ui::Anchor::Bottom, {0, theme::kMargin});
  Breathe(hint);
  panel->continueHint = hint;

  panel->relay = AddRelay(layer);
  // As "Unseen" sets no alpha, the panel has to begin transparent here, or it would flash up
  // before "Appear".
  layer.Fader()->SetAlpha(0);
  Animator& animator = *panel->relay->animator;
  animator.AddState("Unseen");
  animator.AddState("Appear", FadeIn(layer.Fader(), kFadeSeconds));
  animator.AddState(
      "Leave", FadeOut(layer.Fader(), kFadeSeconds).AtEnd({panel->relay, &AnimatorCallbackRelay::OnAnimationFinished}));
  // One trigger serves both steps: the first firing shows the panel, the second sends it away.
  // Only the end of "Leave" reaches the relay, and a third firing finds no transition.
  animator.AddTransition("Unseen", "Appear", When::Trigger(AnimatedPanel::kPanelAdvanceTrigger));
  animator.AddTransition("Appear", "Leave", When::Trigger(AnimatedPanel::kPanelAdvanceTrigger));
  return panel;
}

}  // namespace

Ref<PanelSwitch> BuildOpening(ui::Parent parent) {
  const auto opening = BuildSwitch(parent, kOpening, /*finishable=*/true);
  // Built under the finished switch, so it lies over the sky and the story.
  opening->sidePanel = BuildSidePanel(opening);
  return opening;
}

Ref<PanelSwitch> BuildEnding(ui::Parent parent) {
  const auto ending = BuildSwitch(parent, kEnding, /*finishable=*/false);
  // No key or gamepad button leaves the first page, so it turns by itself.
  const auto timer = ending->storyPanel->pages.First()->GetGameObject()->AddComponent<Animator>();
  // A second animator beside the page's own, used purely as a clock: after five seconds it
  // advances the story. It hangs on the first page, so the later pages get no such timer.
  timer->AddState("Linger", AnimationClip(kFixedPageSeconds).AtEnd({ending, &PanelSwitch::AdvanceStory}));
  return ending;
}

// `closable` adds only an earlier way out, the back button with its Cancel prompt. The credits
// close by themselves either way.
Ref<CutsceneOverlay> BuildCutsceneOverlay(ui::Parent parent, bool closable) {
  const auto layer = ui::Layer(parent, "Credits");
  const auto overlay = layer.Add<CutsceneOverlay>();
  overlay->canvasGroup = layer.Fader();
  overlay->loopSource = AddMusicSource(layer, MusicClip(music::kStory));

  const auto scenery = ui::Layer(layer, "Scenery");
  // Holds just the scenery. The overlay's image is a child of the layer instead, so hiding these
  // objects leaves the image in place.
  overlay->cutsceneObjects = {scenery};
  ui::NightSky(scenery);
  const auto lines = ui::Column(scenery).Width(kTextSize.x).At(ui::Anchor::Center).Gap(48);
  Logo(lines, 170);
  HoppingMascots(lines, 150);
  ui::Label(lines, "CreditsMakers", theme::kHeading).Centered();
  ui::Label(lines, "CreditsThanks", theme::kTitle).Centered().Colored(theme::kGold);
  if (closable) {
    const auto back = ui::TextButton(scenery, Glyph::Back, "PauseBack", ui::Look::Secondary)
                          .At(ui::Anchor::BottomRight, {theme::kMargin, theme::kMargin});
    ui::Prompt(back, InputActionId::Cancel);
    back->AddClickHandler({overlay, &CutsceneOverlay::Close});
  }
  // Starts wholly transparent, and as it is built after the scenery, whatever colour it is given
  // covers the credits.
  overlay->image = ui::Box(layer, {0, 0, 0, 0}, 0).Fill();

  // The lines fade in during the first second and then stand still; the clip runs on to ten
  // seconds, and its end closes the overlay.
  const auto roll =
      AnimationClip(kCreditsSeconds).Alpha(lines.Fader(), {{0, 0}, {1, 1}}).AtEnd({overlay, &CutsceneOverlay::Close});
  layer.Add<Animator>()->AddState("Roll", roll);
  return overlay;
}

Ref<TransitionScreen> BuildTransitionScreen(ui::Parent parent) {
  const auto layer = ui::Layer(parent, "Ending");
  const auto screen = layer.Add<TransitionScreen>();
  screen->host = layer.Add<TransitionOverlayHost>();
  screen->host->anchor = layer;
  // With a canvas of its own the layer is sorted by kTutorialOrder rather than by its place under
  // the parent.
  layer.Add<Canvas>()->SetSortingOrder(theme::kTutorialOrder);
  return screen;
}

void RegisterStoryPrefabs() {
  // BuildEnding takes just a parent and can be registered as it is. The credits need the lambda to
  // settle `closable`, so the registered ones have no back button.
  RegisterPrefab(asset_keys::kFixedPrefab, asset_keys::kPanelSwitch, BuildEnding);
  RegisterPrefab(asset_keys::kFixedPrefab, asset_keys::kCutsceneOverlay,
                 [](Ref<Transform> parent) { return BuildCutsceneOverlay(parent, /*closable=*/false); });
}

}  // namespace pebblor
