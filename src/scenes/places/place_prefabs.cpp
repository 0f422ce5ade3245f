/*
 * Builds what the places of a run put on show: path tracks, panels and props, a garland and a
 * large pebble character, plus the icons of the twists. The builders take a parent, lay out
 * widgets beneath it, fill the fields of the behaviour components and return the main one. They
 * hold no state between calls, so a prefab can be built more than once. RegisterPlaceAssets files
 * them in the asset library under a group key and a name, and must have run before a lookup can
 * find them.
 */
#include "scenes/places/place_prefabs.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/feedback_player.h"
#include "engine/core/enum_names.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/actor/battle_character.h"
#include "runlogic/encounter/battle_scene_keys.h"
#include "runlogic/encounter/dealers/dealer_kinds.h"
#include "runlogic/framework/assets/asset_keys.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "runlogic/presentation/props/countdown_prop.h"
#include "runlogic/presentation/props/cycle_wheel_prop.h"
#include "runlogic/presentation/props/selectable_scene_props.h"
#include "runlogic/ui/framework/scenes/scene_keys.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/screens/path_track/path_track.h"
#include "runlogic/ui/screens/scene_adapters/scene_panel_adapters.h"
#include "runlogic/ui/screens/scene_adapters/step_checklist_adapter.h"
#include "runlogic/ui/screens/scene_panels/health_display.h"
#include "runlogic/ui/screens/scene_panels/keyed_list_panel.h"
#include "runlogic/ui/screens/scene_panels/meter_panel.h"
#include "runlogic/ui/screens/scene_panels/step_checklist_panel.h"
#include "scenes/art/glyphs.h"
#include "scenes/asset_catalog.h"
#include "scenes/board/board_art.h"
#include "scenes/board/die_look.h"
#include "scenes/board/pebble_model.h"
#include "scenes/theme.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

namespace keys = asset_keys;

constexpr Vec2 kTrackSize{1400, 720};
// Stops are placed from the middle of this area, so they must keep within 650 across and 260 up or
// down. The keep's widest stop reaches 530 + 44 = 574, and its highest 150 + 44 = 194.
constexpr Vec2 kMapSize{1300, 520};
constexpr float kStopSize = 88;
constexpr float kLineThickness = 12;
constexpr float kLockedThickness = 6;
// The lines are built for each stop of a track, the last one included, and a stop that leads to
// more than two others would need this raised.
constexpr int kLinesPerStop = 2;
constexpr float kSceneWidth = 290;
/// The party waits this far to the left of the first stop until it is chosen, so that the stop is seen to be offered.
constexpr Vec2 kPartyStart{-(kStopSize / 2 + theme::kIcon / 2 + 16), 0};

/// Where the stops of a track stand, in the order of their steps, from the middle of its map.
using StopLayout = List<Vec2>;

// The well goes down in four stages, the keep from the gate to the throne, the orrery ring by ring.
const StopLayout kWellStops = {{-540, 0}, {-300, 140}, {-300, -140}, {-40, 0}, {220, 140}, {220, -140}, {500, 0}};
// Order matters in these lists: the entry at index i becomes stops[i] of the track and wears the
// number i + 1. Moving an entry renumbers the stops, even if the picture looks the same.
const StopLayout kNurseryStops = {{-420, 0}, {-140, 120}, {140, -120}, {420, 0}};
const StopLayout kKeepStops = {{-530, 0}, {-340, 150}, {-340, -150}, {-140, 0},
                               {60, 150}, {60, -150},  {280, 0},     {530, 0}};
const StopLayout kOrreryStops = {{-480, 0}, {-220, 150}, {-220, -150}, {80, 0}, {400, 0}};
/// The middles of the well's four stages.
const List<float> kWellStages = {-420, -170, 90, 500};
// Bands this wide around the first two middles, -420 and -170, meet at -295. The last one runs
// from 375 to 625, still inside the map's half width of 650.
constexpr float kStageWidth = 250;
constexpr float kStageHeight = 440;

// The caption is a child of the disc, so switching the disc off hides its number as well.
Ref<GameObject> Disc(ui::Parent parent, Color color, float size, const std::string& caption) {
  const auto disc = ui::Box(parent, color, theme::kRound).Size(size, size).At(ui::Anchor::Center);
  if (!caption.empty()) ui::Text(disc, theme::kHeading, caption).Centered().At(ui::Anchor::Center);
  return disc;
}

Ref<PathLinkLine> BuildLine(ui::Parent stop) {
  const auto frame = ui::Empty(stop, "Line").Size(kStopSize, kLineThickness).At(ui::Anchor::Center);
  // With the pivot at the left middle, the line begins at the stop's centre. Widening or turning
  // the frame then keeps that end in place and moves the far one; a central pivot would move both.
  frame.Frame()->SetPivot({0, 0.5f});
  const auto line = frame.Add<PathLinkLine>();
  // Both strokes fill the frame's width, so they can share one length. The locked one is half as
  // thick and fainter, which tells the two apart without another colour.
  const auto solid = ui::Box(frame, theme::kMist, kLineThickness / 2).FillWidth().Height(kLineThickness);
  const auto locked = ui::Box(frame, theme::kMist, kLockedThickness / 2).FillWidth().Height(kLockedThickness);
  locked->color = theme::kMist.WithAlpha(0.6f);
  // The line gets both the graphics and their frames, so that colour and shape can be changed
  // separately.
  line->solidGraphic = solid.Get();
  line->lockedGraphic = locked.Get();
  line->solidRect = solid.Frame();
  line->lockedRect = locked.Frame();
  return line;
}

Ref<PathStopButton> BuildStop(ui::Parent map, Vec2 position, int number) {
  const auto frame = ui::Empty(map, "Stop").Size(kStopSize, kStopSize).At(ui::Anchor::Center, position);
  const auto stop = frame.Add<PathStopButton>();
  // Made before the discs so that the lines lie beneath them. Stops are also built in step order,
  // so a line towards a later stop runs under that stop's disc too.
  const auto lines = ui::Empty(frame, "Lines").Size(kStopSize, kStopSize).At(ui::Anchor::Center);
  for (int i = 0; i < kLinesPerStop; ++i) stop->lines.Add(BuildLine(lines));
  const std::string caption = ToText(number);
  // Both discs have the same size, place and number, and the gold one lies on top, covering the
  // other while it is active. Neither is switched off here, so which of them shows is for
  // PathStopButton to settle.
  stop->normalObject = Disc(frame, theme::kMist, kStopSize, caption);
  stop->reachableObject = Disc(frame, theme::kGold, kStopSize, caption);
  stop->highlight = ui::FocusRing(frame);
  return stop;
}

/// The common body of the four tracks: a panel with a heading, and over it a map of stops with a marker. The codex's
/// still picture hides the panel and keeps the map.
template <class Track>
Ref<Track> BuildTrack(Ref<Transform> parent, const StopLayout& layout) {
  const auto frame = ui::Empty(parent, "Path track").Size(kTrackSize.x, kTrackSize.y).At(ui::Anchor::Center);
  const auto track = frame.Add<Track>();
  const auto panel = ui::Panel(frame, "Track").Size(kTrackSize.x, kTrackSize.y).At(ui::Anchor::Center);
  track->root = panel;
  track->title = ui::Label(panel, {}, theme::kTitle).Centered().At(ui::Anchor::Top, {0, 40});
  ui::Label(panel, "path_track_hint", theme::kCaption).Centered().At(ui::Anchor::Bottom, {0, 40});
  const auto map = ui::Empty(frame, "Map").Size(kMapSize.x, kMapSize.y).At(ui::Anchor::Center, {0, 10});
  // Counting starts at 0 for the index and at 1 for the number on the disc, so stops[0] reads 1.
  for (int i = 0; i < layout.Count(); ++i) track->stops.Add(BuildStop(map, layout[i], i + 1));
  // Needs a layout with at least one stop, since it reads layout[0]. Half a stop, half an icon and
  // 16 more add up to a clear gap of 16 between the marker and the first disc.
  const auto marker =
      ui::Icon(map, theme::kIcon, Glyph::Pebble).Colored(theme::kInk).At(ui::Anchor::Center, layout[0] + kPartyStart);
  track->marker = marker.template Add<PathMarker>();
  return track;
}

Ref<PathTrack1> BuildWellTrack(Ref<Transform> parent) {
  const auto track = BuildTrack<PathTrack1>(parent, kWellStops);
  // BuildTrack returns the track but not its map, so the map is found as the parent of a stop.
  // This holds only while BuildStop puts its frame directly under the map.
  const Ref<Transform> map = track->stops[0]->GetTransform()->Parent();
  for (int i = 0; i < kWellStages.Count(); ++i) {
    // Deeper stages are darker: the four alphas are 0.12, 0.22, 0.32 and 0.42.
    const float shade = 0.12f + 0.1f * static_cast<float>(i);
    const auto stage = ui::Box(map, theme::kDusk.WithAlpha(shade), theme::kCardRadius)
                           .Size(kStageWidth, kStageHeight)
                           .At(ui::Anchor::Center, {kWellStages[i], 0});
    // The stops, lines and marker exist by now, so a new band would cover them. Moving it to the
    // front of the sibling list puts it behind them all.
    stage.Frame()->SetAsFirstSibling();
    track->stageObjects.Add(stage);
    // Goes in step with stageObjects: index i of both lists belongs to the same stage. The anchor
    // lies 20 below the map's lower edge, at the middle of its band.
    track->stageAnchors.Add(ui::Empty(map, "Stage anchor").At(ui::Anchor::Bottom, {kWellStages[i], -20}).Frame());
  }
  // Starts at the height of the anchors, so going from stage to stage is a purely sideways move.
  track->stageIndicator =
      ui::Icon(map, theme::kSmallIcon, Glyph::ArrowDown).Colored(theme::kGold).At(ui::Anchor::Bottom, {0, -20}).Frame();
  return track;
}

// Adds a new player on each call, so one target can carry several with different strengths, as the
// checklist's box does with 0.4 and 0.2. A negative amount punches towards smaller instead of
// larger.
Ref<FeedbackPlayer> Punch(Ref<Transform> target, float amount) {
  const auto feedback = target->GetGameObject()->AddComponent<FeedbackPlayer>();
  feedback->AddPunchScale(target, amount);
  return feedback;
}

Ref<StepChecklistAdapter> BuildChecklist(Ref<Transform> parent) {
  // The rows take their words from keep_room_1 to keep_room_6, so a seventh row would need a text
  // of that number as well.
  constexpr int kRows = 6;
  const auto card = ui::Card(parent, "Keep checklist").Width(kSceneWidth).Gap(theme::kSmallGap);
  // The adapter and the panel share the card's object. The caller gets the adapter, which reaches
  // the panel through its field.
  const auto adapter = card.Add<StepChecklistAdapter>();
  const auto panel = card.Add<StepChecklistPanel>();
  adapter->panel = panel;
  const auto heading = ui::Row(card).Gap(theme::kSmallGap);
  ui::Icon(heading, theme::kSmallIcon, Glyph::Crown).Colored(theme::kGold);
  ui::Label(heading, "keep_checklist_title", theme::kStrong).Grow();
  panel->counterText = ui::Counter(heading, Glyph::Sparkle, "0");
  panel->counterAnchor = panel->counterText->GetTransform();
  panel->counterFeedback = Punch(panel->counterAnchor, 0.3f);
  for (int i = 0; i < kRows; ++i) {
    const auto row = ui::Row(card, "Step").Gap(theme::kSmallGap);
    const auto checklistRow = row.Add<ChecklistRow>();
    // A holder of fixed size keeps the disc and the two marks on top of each other. The row sees
    // one item of constant width, so the words do not shift when a mark comes or goes.
    const auto box = ui::Empty(row).Size(theme::kSmallIcon, theme::kSmallIcon);
    ui::Box(box, theme::kMist, theme::kRound).Size(theme::kSmallIcon, theme::kSmallIcon).At(ui::Anchor::Center);
    checklistRow->doneObject =
        ui::Icon(box, theme::kSmallIcon, Glyph::Check).Colored(theme::kGood).At(ui::Anchor::Center);
    checklistRow->activeObject =
        ui::Icon(box, theme::kSmallIcon, Glyph::Sword).Colored(theme::kKeyword).At(ui::Anchor::Center);
    ui::Label(row, "keep_room_" + ToText(i + 1), theme::kBody).Grow();
    // Made after the words and stretched over the whole row, so that it veils them when shown. It
    // starts hidden.
    checklistRow->passedObject = ui::Box(row, theme::kCream.WithAlpha(0.6f)).Named("Passed by").Fill().Hidden();
    checklistRow->doneFeedback = Punch(box.Frame(), 0.4f);
    checklistRow->activeFeedback = Punch(box.Frame(), 0.2f);
    // A fresh row shows just the plain disc: neither done nor under way.
    checklistRow->doneObject->SetActive(false);
    checklistRow->activeObject->SetActive(false);
    panel->rows.Add(checklistRow);
  }
  panel->messageLabel = ui::Label(card, {}, theme::kCaption);
  panel->messageFeedback = Punch(panel->messageLabel->GetTransform(), 0.15f);
  // No token is made yet. The panel keeps the recipe, and the lambda receives the parent under
  // which a token is to appear.
  panel->tokenPrefab = MakePrefab("Checklist token", [](Ref<Transform> tokenParent) {
    return ui::Icon(tokenParent, theme::kSmallIcon, Glyph::Sparkle).Colored(theme::kGold).Add<FlyingToken>();
  });
  return adapter;
}

Ref<MeterBar> BuildMeterBar(ui::Parent parent) {
  // The height is taken from the marker's travel, so that the mark, rising from the foot, and the
  // fill, growing inside the bar, use the same scale. A height of its own would let the two drift
  // apart.
  constexpr Vec2 kBarSize{26, MeterBar::kMarkerTravel};
  const auto frame = ui::Empty(parent, "Bar").Size(kBarSize.x, kBarSize.y);
  const auto bar = frame.Add<MeterBar>();
  ui::Box(frame, theme::kSand, 6).Size(kBarSize.x, kBarSize.y).At(ui::Anchor::Center);
  const auto fill = ui::Box(frame, theme::kGold, 6).Size(kBarSize.x, kBarSize.y).At(ui::Anchor::Center);
  fill->fillMethod = FillMethod::Vertical;
  // An image with a fill method would otherwise keep its own starting amount; the bar is to begin
  // empty.
  fill->SetFillAmount(0);
  bar->fillImage = fill.Get();
  // The mark rises from the foot of the bar.
  const auto foot = ui::Empty(frame, "Foot").At(ui::Anchor::Bottom);
  // What moves is this empty frame, and the ink stroke just rides on it. The stroke is 26 + 8 = 34
  // wide, so it juts out by 4 on either side of the bar.
  bar->marker = ui::Empty(foot, "Mark").At(ui::Anchor::Center).Frame();
  ui::Box(bar->marker, theme::kInk, 3).Size(kBarSize.x + 8, 6).At(ui::Anchor::Center);
  return bar;
}

Ref<MeterPanelAdapter> BuildQuotaMeter(Ref<Transform> parent) {
  constexpr int kBars = 8;
  const auto card = ui::Card(parent, "Quota meter").Width(kSceneWidth).Gap(theme::kSmallGap);
  const auto adapter = card.Add<MeterPanelAdapter>();
  const auto meter = card.Add<MeterPanel>();
  adapter->panel = meter;
  ui::Label(card, "quota_meter_title", theme::kStrong);

  const auto barsColumn = ui::Column(card, "Bars").Gap(theme::kSmallGap);
  meter->barsPanel = barsColumn.Add<MeterBarsPanel>();
  const auto numbers = ui::Row(barsColumn).Gap(theme::kSmallGap);
  ui::Label(numbers, "quota_points", theme::kCaption);
  meter->barsPanel->fillText = ui::Text(numbers, theme::kStrong, "0");
  ui::Label(numbers, "quota_target", theme::kCaption);
  meter->barsPanel->markText = ui::Text(numbers, theme::kStrong, "0");
  meter->barsPanel->fillFeedback = Punch(meter->barsPanel->fillText->GetTransform(), 0.3f);
  meter->barsPanel->markFeedback = Punch(meter->barsPanel->markText->GetTransform(), 0.2f);
  const auto bars = ui::Row(barsColumn, "Turns").Gap(6);
  for (int i = 0; i < kBars; ++i) meter->barsPanel->bars.Add(BuildMeterBar(bars));
  // Of the eight bars, the first alone is given a fill feedback here. The line relies on kBars
  // being at least 1.
  meter->barsPanel->bars[0]->fillFeedback = Punch(meter->barsPanel->bars[0]->GetTransform(), 0.1f);

  const auto valueColumn = ui::Column(card, "Store").Gap(theme::kSmallGap);
  meter->valuePanel = valueColumn.Add<MeterValuePanel>();
  ui::Label(valueColumn, "quota_store", theme::kCaption);
  const auto values = ui::Row(valueColumn).Gap(theme::kGap);
  meter->valuePanel->totalText = ui::Text(values, theme::kTitle, "0");
  meter->valuePanel->deltaText = ui::Text(values, theme::kHeading).Colored(theme::kBad);
  meter->valuePanel->riseFeedback = Punch(meter->valuePanel->totalText->GetTransform(), 0.2f);
  meter->valuePanel->fallFeedback = Punch(meter->valuePanel->totalText->GetTransform(), -0.15f);
  // The meter opens on its bars. The store column is fully wired first and then switched off, so
  // that showing it later takes no more building.
  valueColumn->GetGameObject()->SetActive(false);
  return adapter;
}

/// A press squashes the body, and tells its relay at the end.
Ref<AnimatorCallbackRelay> PressRelay(Ref<Transform> body, std::string_view trigger) {
  // The relay and the animator go on the body itself, so a body should be passed in once: a second
  // call would add another pair working on the same scale.
  const auto relay = body->GetGameObject()->AddComponent<AnimatorCallbackRelay>();
  relay->animator = body->GetGameObject()->AddComponent<Animator>();
  relay->animator->AddState(AnimatorCallbackRelay::kIdleState);
  // The clip dips to 0.85 at 0.12 seconds and is back at 1 by 0.3. It must end at full size,
  // because the idle state that follows has no clip to restore it. The relay hears of the end
  // through the clip's callback.
  relay->animator->AddTriggeredState(trigger,
                                     AnimationClip(0.3f)
                                         .Scale(body, {{0, 1}, {0.12f, 0.85f}, {0.3f, 1}})
                                         .AtEnd({relay, &AnimatorCallbackRelay::OnAnimationFinished}),
                                     AnimatorCallbackRelay::kIdleState);
  return relay;
}

Ref<GamepadPrompt> Prompt(ui::Parent parent) {
  // Created without a glyph; the prompt component gets hold of the image so that it can put in the
  // picture that fits.
  const auto icon = ui::Icon(parent, theme::kSmallIcon);
  const auto prompt = icon.Add<GamepadPrompt>();
  prompt->icon = icon.Get();
  return prompt;
}

Ref<ParticleSystem> Burst(Ref<Transform> parent, Color colour) { return AddPuff("Burst", parent, colour, 16, kZero); }

/// A token prop: a picture with its count, and a button below that spends one.
struct TokenPropParts {
  // The card, body and button stay widgets because the callers still add components and rings to
  // them; the two labels are only written to, so plain references will do.
  ui::Widget<Image> card;
  ui::Widget<> body;
  ui::Widget<Image> button;
  Ref<TextLabel> count;
  Ref<TextLabel> second;
};

TokenPropParts BuildTokenProp(Ref<Transform> parent, Glyph glyph, Color colour, std::string_view name,
                              std::string_view use) {
  const auto card = ui::Card(parent, "Token prop").Width(kSceneWidth).Gap(theme::kSmallGap);
  const auto body = ui::Row(card, "Body").Gap(theme::kSmallGap);
  ui::Icon(body, theme::kIcon, glyph).Colored(colour);
  const auto words = ui::Column(body).Grow();
  ui::Label(words, name, theme::kStrong);
  const auto counts = ui::Row(words).Gap(theme::kSmallGap);
  const auto count = ui::Text(counts, theme::kStrong);
  // Made for both token props, though only the rope connects it. In the lamp it has no words and
  // stays blank.
  const auto second = ui::Text(counts, theme::kCaption);
  // A bare face with no click handler: the lamp and the rope each add a button component of their
  // own type to it.
  const auto button = ui::ButtonFace(card, ui::Look::Primary, "Use").Height(theme::kControlHeight);
  ui::Label(button, use, theme::kStrong).Centered();
  // The order must follow the fields of TokenPropParts. The count and the second label have the
  // same type, so the compiler would not notice if they were swapped.
  return {card, body, button, count.Get(), second.Get()};
}

Ref<SelectableScenePropA> BuildLampProp(Ref<Transform> parent) {
  const TokenPropParts parts = BuildTokenProp(parent, Glyph::Lantern, theme::kSpark, "quota_lamp", "quota_lamp_use");
  const auto prop = parts.card.Add<SelectableScenePropA>();
  prop->countLabel = parts.count;
  prop->bodyRelay = PressRelay(parts.body.Frame(), scene_props::kPropPressTrigger);
  prop->burst = Burst(parts.body.Frame(), theme::kSpark);
  prop->button = parts.button.Add<PropButtonA>();
  prop->button->relay = PressRelay(parts.button.Frame(), scene_props::kPropPressTrigger);
  prop->button->highlight = ui::FocusRing(parts.button);
  prop->button->outline = ui::FocusRing(parts.card).Get();
  // The outline is stored as a component, unlike the highlight above it, so its object has to be
  // on before the component can show anything.
  prop->button->outline->GetGameObject()->SetActive(true);
  prop->prompt = Prompt(parts.card);
  return prop;
}

Ref<SelectableScenePropB> BuildRopeProp(Ref<Transform> parent) {
  const TokenPropParts parts = BuildTokenProp(parent, Glyph::Chain, theme::kMoss, "quota_rope", "quota_rope_use");
  const auto prop = parts.card.Add<SelectableScenePropB>();
  prop->countLabel = parts.count;
  prop->secondLabel = parts.second;
  // Only the animator is kept, but the relay made with it stays on the body and is still told when
  // the press ends.
  prop->animator = PressRelay(parts.body.Frame(), scene_props::kPropPressTrigger)->animator;
  prop->burst = Burst(parts.body.Frame(), theme::kMoss);
  prop->button = parts.button.Add<PropButtonB>();
  prop->button->relay = PressRelay(parts.button.Frame(), scene_props::kPropPressTrigger);
  prop->button->highlight = ui::FocusRing(parts.button);
  prop->prompt = Prompt(parts.card);
  return prop;
}

Ref<ColorSwatchRow> BuildSwatches(ui::Parent parent, std::string_view caption) {
  const auto row = ui::Row(parent, "Swatches").Gap(6);
  const auto swatches = row.Add<ColorSwatchRow>();
  ui::Label(row, caption, theme::kCaption).Grow();
  // The three discs are grey until the row is given real colours, and their order in the list is
  // their order from left to right.
  for (int i = 0; i < 3; ++i) swatches->graphics.Add(ui::Box(row, theme::kMist, theme::kRound).Size(28, 28).Get());
  return swatches;
}

Ref<KeyedListAdapter> BuildCycleLegend(Ref<Transform> parent) {
  const auto card = ui::Card(parent, "Cycle legend").Width(kSceneWidth).Gap(theme::kSmallGap);
  const auto adapter = card.Add<KeyedListAdapter>();
  const auto panel = card.Add<KeyedListPanel>();
  adapter->panel = panel;
  ui::Label(card, "cycle_legend_title", theme::kStrong);
  // The card stacks its children in the order they are made, so these lines are also the reading
  // order. After the present colours come the forward case with rows B and C, then the backward
  // case with rows D and E.
  panel->introObject = ui::Label(card, "cycle_legend_intro", theme::kCaption);
  panel->rowA = BuildSwatches(card, "cycle_legend_now");
  panel->successObject = ui::Label(card, "cycle_legend_forward", theme::kCaption);
  panel->rowB = BuildSwatches(card, "cycle_legend_beats");
  panel->rowC = BuildSwatches(card, "cycle_legend_after_forward");
  panel->failureObject = ui::Label(card, "cycle_legend_backward", theme::kCaption);
  panel->rowD = BuildSwatches(card, "cycle_legend_beaten");
  panel->rowE = BuildSwatches(card, "cycle_legend_after_backward");
  return adapter;
}

Ref<CycleWheelLever> BuildLever(ui::Parent parent, std::string_view caption) {
  // Wide enough for the longer of the two words in either language at nearly the type of the other, and the two
  // levers with their gap still within the card.
  constexpr float kLeverWidth = 136;
  const auto face = ui::ButtonFace(parent, ui::Look::Secondary, "Lever").Size(kLeverWidth, theme::kControlHeight);
  // Held to one line so that a long word cannot wrap and outgrow the fixed height of the lever.
  ui::Label(face, caption, theme::kStrong).Centered().OneLine();
  const auto lever = face.Add<CycleWheelLever>();
  lever->animator = PressRelay(face.Frame(), CycleWheelLever::kLeverPullTrigger)->animator;
  lever->highlight = ui::FocusRing(face);
  return lever;
}

Ref<CycleWheelProp> BuildCycleWheel(Ref<Transform> parent) {
  constexpr float kWheelSize = 200;
  constexpr float kSegmentSize = 64;
  constexpr float kSegmentRadius = 62;
  const auto card = ui::Card(parent, "Cycle wheel").Width(kSceneWidth).Gap(theme::kSmallGap);
  const auto prop = card.Add<CycleWheelProp>();
  ui::Label(card, "cycle_wheel_title", theme::kStrong);
  const auto stand = ui::Empty(card, "Stand").Size(kWheelSize, kWheelSize).Self(Align::Center);
  const auto wheel = ui::Empty(stand, "Wheel").Size(kWheelSize, kWheelSize).At(ui::Anchor::Center);
  ui::Box(wheel, theme::kSand, theme::kRound).Size(kWheelSize, kWheelSize).At(ui::Anchor::Center);
  prop->wheel = wheel.Frame();
  // Starts at the top and goes round anticlockwise in steps of 120 degrees: 90, 210 and 330. With
  // a radius of 62 the middles fall near (0, 62), (-54, -31) and (54, -31). The discs reach 62 +
  // 32 = 94 from the centre, inside the wheel's radius of 100.
  for (int i = 0; i < 3; ++i) {
    const float angle = glm::radians(90.0f + 120.0f * static_cast<float>(i));
    const Vec2 at{std::cos(angle) * kSegmentRadius, std::sin(angle) * kSegmentRadius};
    const auto outer =
        ui::Box(wheel, theme::kMist, theme::kRound).Size(kSegmentSize, kSegmentSize).At(ui::Anchor::Center, at);
    const auto inner =
        ui::Box(outer, theme::kPaper, theme::kRound).Size(kSegmentSize / 2, kSegmentSize / 2).At(ui::Anchor::Center);
    // Outer and inner discs are added in pairs, so one index names the same segment in both lists.
    prop->segmentsA.Add(outer.Get());
    prop->segmentsB.Add(inner.Get());
  }
  // Belongs to the stand and not to the wheel, so it stays put while the wheel turns. It points
  // down at the top place, where segment 0 begins.
  ui::Icon(stand, theme::kSmallIcon, Glyph::ArrowDown).Colored(theme::kInk).At(ui::Anchor::Top, {0, 2});
  const auto levers = ui::Row(card, "Levers").Gap(theme::kSmallGap).Self(Align::Center);
  prop->backwardLever = BuildLever(levers, "cycle_wheel_back");
  prop->forwardLever = BuildLever(levers, "cycle_wheel_on");
  // By status kind: ember, dew, moss, spark, tar, ash.
  prop->coloursA = {theme::kEmber, theme::kDew, theme::kMoss, theme::kSpark, theme::kTar, theme::kAsh};
  // Read together with coloursA, index by index, so a new kind needs an entry in both. Spark and
  // ash take ink where the other four take cream.
  prop->coloursB = {theme::kCream, theme::kCream, theme::kCream, theme::kInk, theme::kCream, theme::kInk};
  prop->prompt = Prompt(card);
  return prop;
}

Ref<GameObject> BuildGarland(Ref<Transform> parent) {
  constexpr float kFlowerSize = 0.06f;
  const Ref<Transform> root = AddPoint("Garland", parent);
  // The corners of a rectangle 0.9 wide and 0.6 deep around the root. The loop counts these
  // places, so the list of colours must be at least as long; a flower takes the colour at its own
  // index.
  const List<Vec3> places = {{-0.45f, 0, 0.3f}, {0.45f, 0, 0.3f}, {-0.45f, 0, -0.3f}, {0.45f, 0, -0.3f}};
  const List<Color> colours = {theme::kEmber, theme::kSpark, theme::kDew, theme::kMoss};
  for (int i = 0; i < places.Count(); ++i) {
    AddStandingSprite("Flower", root, GlyphSprite(Glyph::Flower), kFlowerSize, colours[i], places[i]);
  }
  return root->GetGameObject();
}

Ref<HealthDisplayAdapter> BuildHealthDisplay(Ref<Transform> parent) {
  constexpr Vec2 kGaugeSize{240, 120};
  const auto card = ui::Card(parent, "Gauge").Width(kSceneWidth).Gap(theme::kSmallGap);
  const auto adapter = card.Add<HealthDisplayAdapter>();
  const auto display = card.Add<HealthDisplay>();
  adapter->panel = display;
  ui::Label(card, "scene_gauge_title", theme::kStrong);
  const auto numbers = ui::Row(card).Gap(theme::kSmallGap);
  ui::Icon(numbers, theme::kSmallIcon, Glyph::Heart).Colored(theme::kBad);
  display->currentText = ui::Text(numbers, theme::kHeading, "0");
  ui::Text(numbers, theme::kHeading, "/");
  display->maximumText = ui::Text(numbers, theme::kHeading, "0");
  // The two feedbacks sit on different numbers: a rise swells the maximum, while a drop shrinks
  // the current value.
  display->riseFeedback = Punch(display->maximumText->GetTransform(), 0.3f);
  display->dropFeedback = Punch(display->currentText->GetTransform(), -0.2f);
  const auto area = ui::Well(card, "Gauge area").Size(kGaugeSize.x, kGaugeSize.y);
  display->gauge = area.Add<HealthGauge>();
  // Three empty frames serve as positions for the marker. The corners are set 20 in from opposite
  // ends of the 240 by 120 area, which leaves a field of 200 by 80 between them.
  display->gauge->home = ui::Empty(area, "Home").At(ui::Anchor::Center).Frame();
  display->gauge->startCorner = ui::Empty(area, "Start").At(ui::Anchor::BottomLeft, {20, 20}).Frame();
  display->gauge->endCorner = ui::Empty(area, "End").At(ui::Anchor::TopRight, {20, 20}).Frame();
  const auto marker = ui::Icon(area, theme::kSmallIcon, Glyph::Pebble).Colored(theme::kInk).At(ui::Anchor::Center);
  display->gauge->marker = marker.Frame();
  display->gauge->moveFeedback = Punch(marker.Frame(), 0.2f);
  return adapter;
}

Ref<SelectableScenePropC> BuildNurseryBell(Ref<Transform> parent) {
  const auto card = ui::Card(parent, "Bell").Width(kSceneWidth).Gap(theme::kSmallGap);
  const auto prop = card.Add<SelectableScenePropC>();
  const auto body = ui::Row(card, "Body").Gap(theme::kSmallGap);
  ui::Icon(body, theme::kIcon, Glyph::Bell).Colored(theme::kGold);
  ui::Label(body, "scene_bell", theme::kStrong).Grow();
  // Uses the activate trigger where the lamp and the rope use the press one, so the bell's
  // animator would not answer to theirs.
  prop->animator = PressRelay(body.Frame(), scene_props::kPropActivateTrigger)->animator;
  // The bell has no button of its own, so the ring goes round the whole card.
  prop->highlight = ui::FocusRing(card);
  prop->prompt = Prompt(card);
  return prop;
}

Ref<CountdownProp> BuildCountdown(Ref<Transform> parent) {
  const auto card = ui::Card(parent, "Countdown").Width(kSceneWidth).Gap(theme::kSmallGap);
  const auto prop = card.Add<CountdownProp>();
  const auto row = ui::Row(card).Gap(theme::kSmallGap);
  const auto clock = ui::Icon(row, theme::kIcon, Glyph::Hourglass).Colored(theme::kInk);
  prop->display = row.Add<CountdownDisplay>();
  prop->display->label = ui::Text(row, theme::kTitle, "60").Get();
  prop->animator = clock.Add<Animator>();
  // Swings from -12 to 12 degrees and back in one second. The first and last keys are equal, which
  // lets the loop repeat without a jerk. Only the clock's frame is turned, so the number beside it
  // stays level.
  prop->animator->AddState("Tick", AnimationClip(1).Loop().Rotation(
                                       clock.Frame(), {{0, {0, 0, -12}}, {0.5f, {0, 0, 12}}, {1, {0, 0, -12}}}));
  return prop;
}

/// The oldest boulder of the keep, who watches the fight from beside the board.
Ref<BattleCharacterC> BuildWarden(Ref<Transform> parent) {
  constexpr float kWardenScale = 1.4f;
  const auto warden = GameObject::Create("Warden", parent)->AddComponent<BattleCharacterC>();
  AddPebbleAnimator(warden, FitPebbleModel(warden, LookOf("DieKind015")));
  // Scales the warden's root and not the model, so whatever hangs beneath it grows together to 1.4
  // times its size.
  warden->GetTransform()->SetLocalScale(Vec3(kWardenScale));
  return warden;
}

}  // namespace

// Files everything above in the library. Builders with the right signature are passed as they are,
// while the tracks that share BuildTrack need a lambda to supply their layout. Nothing is built
// here; that waits until a prefab is asked for.
void RegisterPlaceAssets() {
  // The pictures of the destinations' twists.
  RegisterIcon(keys::kTwistIcon, "KeepRockfall", {Plate::Hexagon, theme::kTar, {Glyph::Mountain}});
  // The plate's colour tells the place and the glyph tells the twist: tar for the keep, dew for
  // the well, twilight for the orrery.
  RegisterIcon(keys::kTwistIcon, "KeepWalls", {Plate::Hexagon, theme::kTar, {Glyph::Shield}});
  RegisterIcon(keys::kTwistIcon, "KeepSleepers", {Plate::Hexagon, theme::kTar, {Glyph::Sleep}});
  RegisterIcon(keys::kTwistIcon, "WellIce", {Plate::Hexagon, theme::kDew, {Glyph::Snow}});
  RegisterIcon(keys::kTwistIcon, "WellFog", {Plate::Hexagon, theme::kDew, {Glyph::Cloud}});
  RegisterIcon(keys::kTwistIcon, "WellSeep", {Plate::Hexagon, theme::kDew, {Glyph::Wave}});
  RegisterIcon(keys::kTwistIcon, "OrreryGears", {Plate::Hexagon, theme::kTwilight, {Glyph::Gear}});
  RegisterIcon(keys::kTwistIcon, "OrrerySnare", {Plate::Hexagon, theme::kTwilight, {Glyph::Lock}});
  RegisterIcon(keys::kTwistIcon, "OrreryTooth", {Plate::Hexagon, theme::kTwilight, {Glyph::Shuffle}});
  // Tracks are filed under the name of an AssetKind value, and the numbers of the track types do
  // not follow the letters: SceneC goes with PathTrack2 and SceneB with PathTrack4. Check the
  // pair, not the order, when changing one.
  RegisterPrefab(keys::kPathTrack, EnumName(AssetKind::SceneA), BuildWellTrack);
  RegisterPrefab(keys::kPathTrack, EnumName(AssetKind::SceneC),
                 [](Ref<Transform> parent) { return BuildTrack<PathTrack2>(parent, kNurseryStops); });
  RegisterPrefab(keys::kPathTrack, EnumName(AssetKind::Battle),
                 [](Ref<Transform> parent) { return BuildTrack<PathTrack3>(parent, kKeepStops); });
  RegisterPrefab(keys::kPathTrack, EnumName(AssetKind::SceneB),
                 [](Ref<Transform> parent) { return BuildTrack<PathTrack4>(parent, kOrreryStops); });
  RegisterPrefab(keys::kSceneObject, battle_keys::kChecklistPrefab, BuildChecklist);
  RegisterPrefab(keys::kSceneObject, battle_keys::kCharacterPrefab, BuildWarden);
  RegisterPrefab(keys::kSceneObject, scene_keys::kMeterPrefab, BuildQuotaMeter);
  RegisterPrefab(keys::kSceneObject, scene_keys::kTokenPropAPrefab, BuildLampProp);
  RegisterPrefab(keys::kSceneObject, scene_keys::kTokenPropBPrefab, BuildRopeProp);
  RegisterPrefab(keys::kSceneObject, scene_keys::kKeyedListPrefab, BuildCycleLegend);
  RegisterPrefab(keys::kSceneObject, scene_keys::kWheelPrefab, BuildCycleWheel);
  RegisterPrefab(keys::kSceneObject, scene_keys::kDecorationPrefab, BuildGarland);
  RegisterPrefab(keys::kSceneObject, scene_keys::kHealthDisplayPrefab, BuildHealthDisplay);
  RegisterPrefab(keys::kSceneObject, scene_keys::kPropCPrefab, BuildNurseryBell);
  // The name comes from the dealer's own constant, so the prefab stays findable if that constant's
  // text changes.
  RegisterPrefab(keys::kSceneObject, DealerKind8::kCountdownPrefab, BuildCountdown);
}

}  // namespace pebblor
