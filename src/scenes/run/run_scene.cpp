#include "scenes/run/run_scene.h"

#include "scenes/tutorial/tutorial_prefabs.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/ease.h"
#include "engine/animation/feedback_player.h"
#include "engine/application.h"
#include "engine/audio/audio_source.h"
#include "engine/core/coroutine.h"
#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/map/view/run_map_view.h"
#include "runlogic/platform/hue_randomizer.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/camera/camera_rig.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "runlogic/presentation/motion/idle_motion.h"
#include "runlogic/presentation/planet/planet_settings.h"
#include "runlogic/presentation/props/run_event_animator.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/developer/action_queue_inspector.h"
#include "runlogic/ui/developer/developer_panel.h"
#include "runlogic/ui/developer/log_uploader.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"
#include "runlogic/ui/screens/codex/codex_launcher.h"
#include "runlogic/ui/screens/cups/gear_offer_screen.h"
#include "runlogic/ui/screens/deals/character_dialogue_screen.h"
#include "runlogic/ui/screens/deals/deal_panel.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/draft/die_choice_screen.h"
#include "runlogic/ui/screens/events/event_screen.h"
#include "runlogic/ui/screens/events/offer_screen.h"
#include "runlogic/ui/screens/home/hud_home_screen.h"
#include "runlogic/ui/screens/hub/hub_screen.h"
#include "runlogic/ui/screens/inspect/inspect_screen.h"
#include "runlogic/ui/screens/inspect/inspection_panel.h"
#include "runlogic/ui/screens/map/run_map_screen.h"
#include "runlogic/ui/screens/party/gear_assign_screen.h"
#include "runlogic/ui/screens/party/party_full_screen.h"
#include "runlogic/ui/screens/relics/relic_reward_screen.h"
#include "runlogic/ui/screens/repair/kit_overview_screen.h"
#include "runlogic/ui/screens/scene_adapters/counter_fade_adapter.h"
#include "runlogic/ui/screens/scene_adapters/counter_panels.h"
#include "runlogic/ui/screens/shared/item_card_screen.h"
#include "runlogic/ui/screens/story/transition_screen.h"
#include "runlogic/ui/screens/upgrade/die_upgrade_screen.h"
#include "scenes/art/glyphs.h"
#include "scenes/audio/audio_setup.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/events/event_screens.h"
#include "scenes/fight/board_screen.h"
#include "scenes/hub/codex_prefabs.h"
#include "scenes/hub/hub_screens.h"
#include "scenes/hub/keepsake_room.h"
#include "scenes/hub/result_pages.h"
#include "scenes/map/run_map_prefabs.h"
#include "scenes/menus/story_prefabs.h"
#include "scenes/run/developer_panel_prefab.h"
#include "scenes/run/dialogue_panels.h"
#include "scenes/run/run_managers.h"
#include "scenes/run/side_figure.h"
#include "scenes/shops/shop_screens.h"
#include "scenes/theme.h"
#include "scenes/widgets/widgets.h"
#include "scenes/world/stage_set.h"
#include "scenes/world/tiny_planet.h"
#include "scenes/world/travel_tunnel.h"

namespace pebblor {
namespace {

// The table stands at the origin. The other sets lie far enough from it to be out of its view, and face +Z.
constexpr Vec3 kMapSet{0, 3, 0};
constexpr Vec3 kFlightSet{-12, 3, 6};
constexpr Vec3 kChoiceSet{-4, 3, 0};
constexpr Vec3 kDealerSet{8, 3, 6};
/// From the map to the camera. The map's panels take the right of the screen.
constexpr Vec3 kMapView{0.16f, -0.02f, -1.75f};
constexpr Vec3 kLineupUnderMap{0, -0.54f, 0.35f};
constexpr Vec3 kPlanetNear{0, -0.45f, 2.4f};
constexpr Vec3 kPlanetFar{0, 0, 60};
constexpr Vec3 kPlanetBehind{0, -1.6f, -1};
constexpr float kFlightSeconds = 1.3f;
constexpr float kFrameSeconds = 0.3f;
constexpr int kDealRows = 5;
constexpr std::string_view kUpgradeCounterKey = "UpgradeCounter";
/// What the counter counts, and what its price means.
constexpr std::string_view kUpgradeCounterCaptionKey = "UpgradeCounterCaption";

Ref<Transform> Point(const char* name, Vec3 position, Ref<Transform> parent = nullptr) {
  const Ref<Transform> point = GameObject::Create(name, parent)->GetTransform();
  point->SetLocalPosition(position);
  return point;
}

/// The old planet drops away, starlight streams past, and the next one comes up.
Ref<PlanetSettings> BuildFlight() {
  const Ref<PlanetSettings> view = BuildTravelTunnel(Point("Flight", kFlightSet));
  view->currentAnchor = Point("Current planet", kPlanetNear, view->GetTransform());
  view->nextAnchor = Point("Next planet", kPlanetFar, view->GetTransform());
  view->planetPrefab = MakePrefab("Planet", BuildTinyPlanet);
  for (std::string_view name : {sounds::kDepart, sounds::kWind}) {
    view->arrivalSounds.Add(AddVoiceSource(view->GetGameObject()));
    view->arrivalSounds.Last()->clip = SoundClip(name);
  }
  view->animator = view->GetGameObject()->AddComponent<Animator>();
  view->animator->AddState("Landed", AnimationClip(0.1f)
                                         .Position(view->currentAnchor, {{0, kPlanetNear}})
                                         .Position(view->nextAnchor, {{0, kPlanetFar}}));
  view->animator->AddTriggeredState(
      PlanetSettings::kArrivalTrigger,
      AnimationClip(kFlightSeconds)
          .At(0, {view, &PlanetSettings::AdvancePlanets})
          .Position(view->currentAnchor, {{0, kPlanetNear}, {0.4f, kPlanetBehind, Ease::InQuad}})
          .Position(view->nextAnchor, {{0, kPlanetFar}, {kFlightSeconds, kPlanetNear, Ease::OutQuint}})
          .Float({view, &PlanetSettings::SetFade}, {{0, 0}, {0.25f, 1}, {0.8f, 1}, {kFlightSeconds, 0}})
          .At(0.5f, {view, &PlanetSettings::RandomizeSkybox})
          .AtEnd({view, &PlanetSettings::OnArrived})
          .AtEnd({view, &PlanetSettings::PromoteNextPlanet}),
      "Landed");
  return view;
}

Ref<RunMapScreen> BuildMapScreen(ui::Parent canvas, Ref<DiceLineup> lineup) {
  const Ref<Transform> set = Point("Map screen", kMapSet);
  const auto screen = set->GetGameObject()->AddComponent<RunMapScreen>();
  screen->focusTarget = Point("Map view", kMapView, set);
  screen->lineup = lineup;
  screen->lineupAnchor = Point("Lineup place", kLineupUnderMap, set);
  screen->lineupAnchor->SetLocalEulerAngles({-35, 0, 0});
  screen->travel = BuildFlight();
  screen->travelFocusTarget = Point("Flight view", kFlightSet);

  const auto layer = ui::Layer(canvas, "Map");
  const auto heading = ui::Column(layer, "Heading").Width(1000).Gap(0).At(ui::Anchor::Top, {-160, 24});
  screen->labels = heading.Add<RunMapHeaderPanel>();
  screen->labels->titleLabel = ui::Label(heading, {}, theme::kTitle).Centered().Outlined();
  screen->labels->hintLabel = ui::Label(heading, {}, theme::kAccent).Centered().Outlined();
  const auto steps = ui::Row(heading, "Steps").Centered();
  screen->labels->stepCaption = ui::Label(steps, "MapStepsToFight", theme::kCaption)->text;
  screen->labels->stepCounter = ui::Text(steps, theme::kCaption);
  screen->mapView = BuildRunMap(set, layer);
  return screen;
}

Ref<DealEntryRow> BuildDealRow(ui::Parent list) {
  const auto card = ui::Card(list, "Deal").Gap(4);
  const auto row = card.Add<DealEntryRow>();
  const auto heading = ui::Row(card);
  row->titleLabel = ui::Text(heading, theme::kStrong).Grow();
  const auto kinds = ui::Row(heading, "Kind");
  row->kindBadge = kinds.Add<DealKindBadge>();
  // The marks of a trade and of a gift: scales and a parcel, which the tooltips of the row put in words.
  row->kindBadge->firstKindIcon = ui::Icon(kinds, theme::kSmallIcon, Glyph::Scales);
  row->kindBadge->secondKindIcon = ui::Icon(kinds, theme::kSmallIcon, Glyph::Gift);
  row->kindBadge->normalColor = theme::kInk;
  row->kindBadge->unavailableColor = theme::kFadedInk;
  // A mark that can be picked breathes a little.
  row->kindBadge->availability = kinds.Add<ScalePulse>();
  row->descriptionRules = ui::RuleText(card).FontSize(24);
  row->descriptionRules->explainsEveryIcon = true;
  row->descriptionLabel = row->descriptionRules->text;
  row->background = card;
  row->titleColor = theme::kInk;
  row->unavailableTitleColor = theme::kFadedInk;
  row->backgroundColor = theme::kPaper;
  row->unavailableBackgroundColor = theme::kAsh;
  row->marker = ui::FocusRing(card);
  ui::Hoverable(card);
  return row;
}

Ref<CharacterDialogueScreen> BuildDealerScreen(ui::Parent canvas) {
  const Ref<Transform> set = Point("Dealer screen", kDealerSet);
  const auto screen = set->GetGameObject()->AddComponent<CharacterDialogueScreen>();
  screen->anchor = Point("Dealer place", kZero, set);
  screen->focusTarget = Point("Dealer view", {0.25f, 0.14f, -1.6f}, set);
  constexpr Vec2 kDealsCorner{140, 130};
  constexpr float kDealsWidth = 640;
  const auto list = ui::Column(canvas, "Deals").Width(kDealsWidth).At(ui::Anchor::TopRight, kDealsCorner);
  screen->choicePanel = list.Add<DealPanel>();
  for (int i = 0; i < kDealRows; ++i) screen->choicePanel->rows.Add(BuildDealRow(list));
  // Beside the deals, on the dealer's side, clear of the dealer's words below.
  screen->choicePanel->tooltips =
      BuildTooltipStack(canvas).At(ui::Anchor::TopRight, kDealsCorner + Vec2(kDealsWidth + theme::kGap, 0));
  return screen;
}

/// The counter swells a little when points come, and shrinks a little when they are spent.
Ref<Animator> BuildUpgradePointsAnimator(const ui::Element& counter) {
  constexpr float kSeconds = 0.3f;
  constexpr std::string_view kResting = "Resting";
  const Ref<Animator> animator = With<Animator>(counter);
  animator->AddState(kResting, AnimationClip(kSeconds).Scale(counter.Frame(), {{0, 1}}));
  const auto addPulse = [&](std::string_view name, std::string_view trigger, float peak) {
    animator->AddState(name,
                       AnimationClip(kSeconds).Scale(counter.Frame(), {{0, 1}, {kSeconds / 2, peak}, {kSeconds, 1}}));
    animator->AddTransition(kResting, name, When::Trigger(trigger));
    animator->AddTransition(name, kResting, When::ClipEnded());
  };
  addPulse("Gained", UpgradePointsProp::kGainTrigger, 1.15f);
  addPulse("Spent", UpgradePointsProp::kSpendTrigger, 0.88f);
  return animator;
}

// The portrait stands above the left speech panel, and slides in from the left, as the run's outcome does.
constexpr Vec2 kSpeakerAway{-400, 0};
constexpr Vec2 kSpeakerSize{180, 220};
// Low enough to stay clear of the way left at the middle of the screen's edge.
constexpr Vec2 kAboveTheSpeech{60, 266};

/// What slides into the speaker's place and out of it: a body and the fader that shows it.
struct SlidingBody {
  Ref<RectTransform> body;
  Ref<CanvasGroup> fader;
};

/// A place at the lower left, holding a body that waits out of sight to slide in.
SlidingBody BuildSpeakerPlace(ui::Parent layer, const char* name, Vec2 inset) {
  const auto place = ui::Empty(layer, name).Size(kSpeakerSize).At(ui::Anchor::BottomLeft, inset).ClickThrough();
  const auto body = ui::Empty(place).Size(kSpeakerSize).At(ui::Anchor::Center);
  body->SetAnchoredPosition(kSpeakerAway);
  const Ref<CanvasGroup> fader = body.Fader();
  fader->SetAlpha(0);
  return {body, fader};
}

/// The bar's two states: each body slides out to the left and fades, or slides back in.
void AddSpeakerSlides(Ref<Animator> animator, std::initializer_list<SlidingBody> bodies) {
  constexpr float kAwaySeconds = 0.1f;
  constexpr float kThereSeconds = 0.25f;
  AnimationClip away(kAwaySeconds);
  AnimationClip there(kThereSeconds);
  for (const SlidingBody& each : bodies) {
    away.AnchoredPosition(each.body, {{0, kSpeakerAway}}).Alpha(each.fader, {{0, 1}, {kAwaySeconds, 0}});
    there.AnchoredPosition(each.body, {{0, kSpeakerAway}, {kThereSeconds, {0, 0}, Ease::OutBack}})
        .Alpha(each.fader, {{0, 0}, {kThereSeconds, 1}});
  }
  animator->AddState("Away", std::move(away));
  animator->AddState("There", std::move(there));
  animator->AddTransition("Away", "There", When::Bool(RunEventAnimator::kSpeakerSideFlag, true));
  animator->AddTransition("There", "Away", When::Bool(RunEventAnimator::kSpeakerSideFlag, false));
}

/// The portrait slides in above the left speech panel, or beside it where the speech has moved.
SlidingBody BuildSpeakerPortrait(ui::Parent layer, Ref<RunEventAnimator> bar, Ref<DialogueManager> dialogue) {
  const SlidingBody speaker = BuildSpeakerPlace(layer, "Speaker", kAboveTheSpeech);
  // The portrait's place follows the speech, to the right of the screen too, where a slide to the left alone would
  // leave it in sight: away, it fades out as well.
  SeatPortraitBySpeech(dialogue, speaker.body->Parent().As<RectTransform>(), kAboveTheSpeech);
  const auto portrait = ui::Empty(speaker.body, "Portrait").Fill();
  bar->speakerPanel = portrait.Add<SpeakerPortraitPanel>();
  bar->speakerPanel->defaultFrame =
      ui::Icon(portrait, theme::kLargeIcon, Glyph::Speech).At(ui::Anchor::Top, {0, 40}).Get();
  bar->speakerPanel->fallbackFrame =
      ui::Icon(portrait, theme::kLargeIcon, Glyph::Question).At(ui::Anchor::Top, {0, 40}).Get();
  bar->speakerPanel->portrait = ui::Icon(portrait, 180).At(ui::Anchor::Top);
  bar->speakerPanel->nameLabel = ui::Text(portrait, theme::kCaption).Outlined().At(ui::Anchor::Bottom);
  bar->animator = speaker.body->Parent()->GetGameObject()->AddComponent<Animator>();
  return speaker;
}

/// How the run ended, in the speaker's stead while the room of keepsakes is open. It slides in with the portrait but
/// has a place of its own, drawn over the room: the portrait's place follows the speech, which at a run's result may
/// stand past the screen's edge, and lies under the room, and at the portrait's height the card would hide the table.
void BuildOutcomeCard(ui::Parent canvas, Ref<RunEventAnimator> bar, const SlidingBody& speaker) {
  // In the room's lower left corner, below the table of the keepsakes still to be earned.
  constexpr Vec2 kBelowTheTable{theme::kMargin, 20};
  // Wide enough for the coins' line in one, and short of the meter of new dice at the middle of the room's foot.
  constexpr float kCardWidth = 500;
  const SlidingBody outcome = BuildSpeakerPlace(ui::Layer(canvas, "Outcome"), "Outcome", kBelowTheTable);
  const auto card =
      ui::Card(outcome.body, "Inspection").Width(kCardWidth).Gap(theme::kSmallGap).At(ui::Anchor::BottomLeft);
  bar->inspectionPanel = With<InspectionPanel>(card);
  const auto heading = ui::Row(card).Gap(theme::kGap);
  bar->inspectionPanel->wonIcon = ui::Icon(heading, theme::kIcon, Glyph::Trophy);
  bar->inspectionPanel->lostIcon = ui::Icon(heading, theme::kIcon, Glyph::Flag);
  bar->inspectionPanel->titleLabel = ui::Label(heading, {}, theme::kHeading).Grow();
  bar->inspectionPanel->pointsLabel = ui::Label(card, {}, theme::kBody);
  card->GetGameObject()->SetActive(false);
  AddSpeakerSlides(bar->animator, {speaker, outcome});
}

Ref<RunEventAnimator> BuildBar(ui::Parent canvas) {
  const auto layer = ui::Layer(canvas, "Bar");
  const auto bar = layer.Add<RunEventAnimator>();
  const auto counters = ui::Row(layer, "Counters").At(ui::Anchor::TopLeft, {kFightSideInset.x, theme::kBarTop});
  bar->currencyCounter = BuildCoinCounter(counters, true);

  const auto points = ui::Counter(counters, Glyph::Upgrade);
  bar->upgradePanel = points.Add<UpgradePointsProp>();
  bar->upgradePanel->ratioLabel = points.Add<RatioLabel>();
  bar->upgradePanel->ratioLabel->label = points;
  // The points held beside the price of one upgrade: as a fraction, more points than the price read as "3/2".
  bar->upgradePanel->ratioLabel->formatKey = kUpgradeCounterKey;
  bar->upgradePanel->gainFeedback = points.Add<FeedbackPlayer>();
  bar->upgradePanel->gainFeedback->AddPunchScale(points, 0.3f);
  bar->upgradePanel->spendFeedback = points.Add<FeedbackPlayer>();
  bar->upgradePanel->spendFeedback->AddPunchRotation(points, 8);
  bar->upgradePanel->animator = BuildUpgradePointsAnimator(points);
  ui::HoverNoteClearOfTheMap(points, counters, kUpgradeCounterCaptionKey, kFightSideWidth);

  const auto buttons = ui::Row(layer, "Buttons").At(ui::Anchor::TopRight, {theme::kMargin, theme::kBarTop});
  const auto book = ui::IconButton(buttons, Glyph::Book);
  bar->rightButton = book;
  ui::HoverWords(book, CodexLauncher::kCaptionKey, /*below=*/true);
  bar->leftButton = ui::IconButton(buttons, Glyph::Pause);
  return bar;
}

/// Dims the picture for a moment when it changes between the map and the table.
Ref<AnimatorCallbackRelay> BuildFrame(ui::Parent canvas) {
  const auto shade = ui::Box(canvas, theme::kNight, 0).Fill().Named("Frame");
  const Ref<CanvasGroup> fader = shade.Fader();
  fader->SetAlpha(0);
  const auto relay = shade.Add<AnimatorCallbackRelay>();
  const Ref<Animator> animator = relay->animator = shade.Add<Animator>();
  animator->AddState(HudNavigator::kEncounterIntroState);
  animator->AddState(HudNavigator::kMapRevealState);
  const auto addChange = [&](std::string_view name, std::string_view from, std::string_view to, bool onMap) {
    animator->AddState(name, AnimationClip(kFrameSeconds)
                                 .Alpha(fader, {{0, 0.7f}, {kFrameSeconds, 0}})
                                 .AtEnd({relay, &AnimatorCallbackRelay::OnAnimationFinished}));
    animator->AddTransition(from, name, When::Bool(HudNavigator::kMapParameter, onMap));
    animator->AddTransition(name, to, When::ClipEnded());
  };
  addChange("To map", HudNavigator::kEncounterIntroState, HudNavigator::kMapRevealState, true);
  addChange("To board", HudNavigator::kMapRevealState, HudNavigator::kEncounterIntroState, false);
  return relay;
}

void BuildScreens(ui::Parent canvas, Ref<HudNavigator> hud) {
  hud->boardScreen = BuildBoardScreen(canvas, BuildSun());
  hud->runMapScreen = BuildMapScreen(canvas, hud->boardScreen->lineup);
  hud->characterDialogueScreen = BuildDealerScreen(canvas);
  hud->dieChoiceScreen = BuildDieChoiceScreen(canvas, Point("Choice set", kChoiceSet), hud->boardScreen->lineup);
  hud->kitOverviewScreen = BuildKitOverviewScreen(canvas);
  hud->partyFullScreen = BuildPartyFullScreen(canvas);
  hud->gearAssignScreen = BuildGearAssignScreen(canvas);
  hud->dieUpgradeScreen = BuildDieUpgradeScreen(canvas);
  hud->itemCardScreen = BuildItemCardScreen(canvas);
  hud->hubScreen = BuildHubScreen(canvas);
  hud->relicRewardScreen = BuildRelicRewardScreen(canvas);
  hud->homeScreen = BuildHomeScreen(canvas);
  hud->homeScreen->musicFader = BuildHomeMusic();
  hud->gearOfferScreen = BuildGearOfferScreen(canvas);
  hud->eventScreen = BuildEventScreen(canvas);
  hud->offerScreen = BuildOfferScreen(canvas);
}

/// The fight's action tree, a log of the pointer's clicks, and the cheats behind a button, for developers.
void BuildDeveloperTools(ui::Parent canvas, Ref<HudNavigator> hud) {
  const auto tools = GameObject::Create("Developer tools");
  tools->AddComponent<ActionQueueInspector>();
  tools->AddComponent<InputLogger>();
  const auto panel = BuildDeveloperPanel(canvas);
  panel->board = hud->boardScreen->board;
  const auto open = ui::PlainButton(canvas, "Cheats").At(ui::Anchor::BottomLeft, {20, 20});
  open->onClick.Add(Unowned([panel] { panel->Open(); }));
}

}  // namespace

Ref<HudNavigator> BuildRunScene() {
  const Ref<RunManager> run = BuildRunManagers();
  BuildRunSounds();
  const Ref<DialogueManager> dialogue = BuildDialogue();

  const auto canvas = Canvas::CreateOnScreen("HUD", nullptr, theme::kHudOrder);
  const auto hud = canvas->GetGameObject()->AddComponent<HudNavigator>();
  hud->cursorMover = hud->cameraRig = BuildCameraRig();
  hud->sidePanel = BuildSideFigure(hud->cameraRig->camera);
  hud->frameRelay = BuildFrame(canvas);
  BuildScreens(canvas, hud);
  hud->runEventAnimator = BuildBar(canvas);
  const SlidingBody speaker = BuildSpeakerPortrait(ui::Layer(canvas, "Speaker"), hud->runEventAnimator, dialogue);
  hud->navArrows = BuildNavArrows(canvas);
  hud->infoOverlay = BuildDieInfoOverlay(canvas);
  KeepResultClearOfSheet(hud->hubScreen.As<HubScreen>()->rewardPanel, hud->infoOverlay);
  // The book's button heads the bar's row, which closes up while the place's own book button is away.
  const Ref<Transform> barButtons = hud->runEventAnimator->leftButton->GetTransform()->Parent();
  hud->codexLauncher = BuildCodex(canvas, barButtons);
  hud->codexLauncher->button->GetTransform()->SetAsFirstSibling();
  hud->boardScreen->codex = hud->codexLauncher;
  hud->inspectScreen = BuildInspectScreen(canvas);
  BuildOutcomeCard(canvas, hud->runEventAnimator, speaker);
  hud->listPanel = BuildRelicBar(canvas);

  hud->transitionScreen = BuildTransitionScreen(canvas);
  hud->tutorialCardScreen = BuildTutorialCardScreen(canvas);
  BuildTutorialCanvas(nullptr);

  run->navigator = hud;
  run->mapView = hud->runMapScreen->mapView;
  if (Application::IsDeveloper()) BuildDeveloperTools(canvas, hud);
  return hud;
}

}  // namespace pebblor
