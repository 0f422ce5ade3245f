/*
 * Builds two widget trees over the same kind of shelves: the inspection room, with places for
 * holding a keepsake up and for dealing out cards, and the plainer placement panel. Small helpers
 * make bare points and planks, and the two public builders store them in the fields of the
 * component that will drive them. Nothing moves here; the points are only places for those
 * components to use. Order matters, since a part must exist before another can hang on it, and
 * what is built later paints over what came before.
 */
#include "scenes/hub/keepsake_room.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/feedback_player.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "runlogic/data/progress/milestone_table.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"
#include "runlogic/ui/framework/widgets/animator_toggle_panel.h"
#include "runlogic/ui/screens/inspect/inspect_panels.h"
#include "runlogic/ui/screens/inspect/inspect_screen.h"
#include "runlogic/ui/screens/inspect/inspectable_object.h"
#include "runlogic/ui/screens/inspect/milestone_placement.h"
#include "runlogic/ui/screens/inspect/scene_object_inspector.h"
#include "scenes/art/glyphs.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/hub/hub_screens.h"
#include "scenes/hub/hub_widgets.h"
#include "scenes/hub/keepsake.h"
#include "scenes/showcase/showcase_kit.h"

namespace pebblor {
namespace {

// Places are measured from the middle of the screen.
constexpr float kShelfWidth = 1760;
constexpr float kShelfPitch = 165;
constexpr float kLooseShelfY = 300;
constexpr float kGroupShelfY = 60;
constexpr float kTableY = -220;
constexpr Vec2 kHeldPlace{0, 50};
constexpr Vec2 kAsidePlace{-560, 50};
constexpr Vec2 kCardsPlace{70, 50};
constexpr float kOffScreen = 2000;
constexpr int kGearMounts = 6;
constexpr float kCurtainSeconds = 0.5f;

Ref<Transform> Point(ui::Parent parent, const char* name, Vec2 place, float depth = 0) {
  const Ref<Transform> point = ui::Empty(parent, name).At(ui::Anchor::Center, place);
  // `At` settles x and y, so it comes first; they are then read back and kept while only z is
  // replaced.
  point->SetLocalPosition(Vec3(Vec2(point->LocalPosition()), depth));
  return point;
}

/// A plank with evenly spread places on it.
List<Ref<Transform>> BuildShelf(ui::Parent parent, float y, int places) {
  const auto plank = ui::Box(parent, theme::kTwilight, 10).Named("Shelf").Size(kShelfWidth, 22);
  // Half a keepsake, 93, and 12 more put the plank 105 below its places. Being 22 thick, it starts
  // just 1 under the keepsakes.
  plank.At(ui::Anchor::Center, {0, y - kKeepsakeSize.y / 2 - 12})->shape->shadow = 14;
  // Up to ten places keep the full pitch of 165. Eleven share 1610 over ten gaps, which is 161,
  // and from twelve on, at about 146, keepsakes 150 wide overlap. The max keeps a shelf with a
  // single place from dividing by zero.
  const float pitch =
      std::min(kShelfPitch, (kShelfWidth - kKeepsakeSize.x) / static_cast<float>(std::max(places - 1, 1)));
  List<Ref<Transform>> points;
  for (int i = 0; i < places; ++i) {
    // The sum stays in whole numbers until the last division. Four places give -3, -1, 1 and 3, so
    // x is -247.5, -82.5, 82.5 and 247.5: the row is centred for even and odd counts alike.
    points.Add(Point(parent, "Place", {pitch * (static_cast<float>(2 * i + 1 - places) / 2), y}));
  }
  return points;
}

// The order is the moving object, where it rests and where it goes. The object is made at its
// target, in the middle, and not at its rest.
SceneObjectInspector::Mover BuildMover(ui::Parent room, const char* name, Vec2 restPlace) {
  return {Point(room, name, {0, 0}), Point(room, "Rest", restPlace), Point(room, "Target", {0, 0})};
}

// Takes the highest group number, not the number of different groups: rows in groups 1, 1 and 3
// give 3, so group 2 gets a place too. An empty table gives 0, and then a group shelf without
// places.
int GroupCount() {
  int count = 0;
  for (const Ref<MilestoneDefinition> row : MilestoneTable::listed) count = std::max(count, row->group);
  return count;
}

// Has one place more than the table can hold. The list comes back ordered by distance from the
// middle, so an index into it does not tell left from right.
List<Ref<Transform>> BuildLooseShelf(ui::Parent room) {
  List<Ref<Transform>> spots = BuildShelf(room, kLooseShelfY, PlacementAdapter::kCapacity + 1);
  // The first keepsakes stand in the middle.
  spots.SortBy([](Ref<Transform> spot) { return std::abs(spot->LocalPosition().x); });
  return spots;
}

/// Each group has one place, where its newest keepsake stands.
List<Ref<SlotRow>> BuildGroupShelf(ui::Parent room, int slotsPerGroup) {
  return BuildShelf(room, kGroupShelfY, GroupCount()).Map([&](Ref<Transform> place) {
    const auto row = place->GetGameObject()->AddComponent<SlotRow>();
    // The slots of a group all lie on its one place, so keepsakes put in them cover one another.
    for (int i = 0; i < slotsPerGroup; ++i) row->slots.Add(Point(place, "Slot", {0, 0}));
    return row;
  });
}

// The plank and its anchors are children of the table, so they travel with it when a mover shifts
// it. The adapter's `held` list is left empty; BuildMilestonePlacement fills it afterwards.
Ref<PlacementAdapter> BuildTable(Ref<Transform> table) {
  const auto placement = table->GetGameObject()->AddComponent<PlacementAdapter>();
  placement->anchors = BuildShelf(table, kTableY, PlacementAdapter::kCapacity);
  return placement;
}

void AddMovers(Ref<SceneObjectInspector> inspector) {
  inspector->firstMover = BuildMover(inspector, "Sign", {0, 200});
  ui::Label(inspector->firstMover.object, "InspectHeading", theme::kTitle).OneLine().At(ui::Anchor::Center, {0, 470});
  // The keepsakes not yet earned wait face down on the table, and answer no click: nothing else says what they are.
  ui::Label(inspector->firstMover.object, "InspectHelp", theme::kCaption).OneLine().At(ui::Anchor::Center, {0, 415});

  inspector->secondMover = BuildMover(inspector, "Table", {kOffScreen, 0});
  inspector->placement = BuildTable(inspector->secondMover.object);
}

ui::Widget<> BuildCardHolder(ui::Parent room, const char* name) {
  const auto holder = ui::Column(room, name).Gap(theme::kSmallGap).At(ui::Anchor::Center);
  LiftTo(RoomLayer::Controls, holder);
  return holder;
}

void AddInspection(Ref<SceneObjectInspector> inspector) {
  const auto backdrop = ui::Box(inspector, theme::kNight.WithAlpha(0), 0).Named("Backdrop").Fill();
  LiftTo(RoomLayer::Backdrop, backdrop);
  inspector->backdrop = backdrop;
  // The held and the aside place share one depth, so a keepsake moved to the left keeps the size
  // it had in the middle.
  inspector->focusPoint = Point(inspector, "Held", kHeldPlace, kHeldDepth);
  inspector->asidePoint = Point(inspector, "Aside", kAsidePlace, kHeldDepth);
  inspector->specialStart = Point(inspector, "Special start", {0, kOffScreen / 2});
  inspector->specialTarget = Point(inspector, "Special target", {0, kLooseShelfY});
  inspector->holderRestPoint = Point(inspector, "Cards away", {kOffScreen, kCardsPlace.y});
  inspector->holderTarget = Point(inspector, "Cards", kCardsPlace);

  const auto gear = BuildCardHolder(inspector, "Gear cards");
  inspector->gearCardHolder = gear;
  for (int i = 0; i < kGearMounts; ++i) inspector->gearMounts.Add(BuildGearMount(gear));
  const auto dice = BuildCardHolder(inspector, "Die cards");
  inspector->diceCardHolder = dice;
  for (int i = 0; i < InspectRequest::kNewDiceCount; ++i) inspector->dieMounts.Add(BuildDieMount(dice));
}

void AddControls(Ref<SceneObjectInspector> inspector) {
  const auto controls = ui::Layer(inspector, "Controls");
  LiftTo(RoomLayer::Controls, controls);
  inspector->tooltipStack = BuildHubTooltips(controls);
  const auto middle = BuildButtonRow(controls).At(ui::Anchor::Bottom, {0, 110});
  inspector->closeButton = BuildPromptedButton(middle, "InspectClose", InputActionId::Submit).button;
  const auto corner = BuildButtonRow(controls).At(ui::Anchor::BottomRight, {80, 60});
  inspector->continueButton = BuildPromptedButton(corner, "HubContinue", InputActionId::Confirm).button;
}

Ref<ProgressMeterPanel> BuildMeter(ui::Parent room) {
  const auto meter = With<ProgressMeterPanel>(ui::DarkPanel(room, "Meter").Width(760).Pad(24).Gap(theme::kSmallGap));
  meter.At(ui::Anchor::Bottom, {0, theme::kMargin}).Hidden();
  const auto heading = ui::Row(meter);
  ui::Icon(heading, theme::kSmallIcon, Glyph::Die);
  ui::Label(heading, "InspectMeter", theme::kStrong).OneLine();
  ui::Label(heading, "InspectMeterHint", theme::kCaption).OneLine().Grow();
  // Built between the hint and the value, so the spark stands left of the number. The hint before
  // it grows, which pushes both to the right end.
  meter->completeObjects = {ui::Icon(heading, theme::kSmallIcon, Glyph::Spark), ui::FocusRing(meter)};
  meter->valueText = ui::Text(heading, theme::kHeading).OneLine();
  meter->fill = ui::Meter(meter, theme::kGold, 28);
  meter->runGainLabel = ui::Label(meter, {}, theme::kCaption).OneLine();
  meter->stepFeedback = meter.Add<FeedbackPlayer>();
  meter->stepFeedback->AddPunchScale(meter->valueText->GetTransform(), 0.3f, 0.18f);
  ui::Animate(meter);
  return meter;
}

/// Opens with the room, and closes when the player leaves.
Ref<AnimatorTogglePanel> BuildCurtain(ui::Parent room) {
  const auto curtain = With<AnimatorTogglePanel>(ui::Box(room, theme::kNight, 0).Named("Curtain").Fill());
  LiftTo(RoomLayer::Curtain, curtain);
  curtain->openOnStart = true;
  // The relay must be there before the states are added, because the closing clip calls it at its
  // end.
  curtain->relay = curtain.Add<AnimatorCallbackRelay>();
  const Ref<Animator> animator = curtain->relay->animator = curtain.Add<Animator>();
  animator->AddState("Closed");
  animator->AddState("Opening", AnimationClip(kCurtainSeconds).Alpha(curtain.Fader(), {{0, 1}, {kCurtainSeconds, 0}}));
  animator->AddState("Closing", AnimationClip(kCurtainSeconds)
                                    .Alpha(curtain.Fader(), {{0, 0}, {kCurtainSeconds, 1}})
                                    .AtEnd({curtain->relay, &AnimatorCallbackRelay::OnAnimationFinished}));
  // The way runs in one direction, from Closed through Opening to Closing. No transition leaves
  // Closing, so this animator does not open the curtain a second time.
  animator->AddTransition("Closed", "Opening", When::Bool(AnimatorTogglePanel::kOpenFlag, true));
  animator->AddTransition("Opening", "Closing", When::Bool(AnimatorTogglePanel::kOpenFlag, false));
  return curtain;
}

}  // namespace

Ref<InspectScreen> BuildInspectScreen(ui::Parent canvas) {
  const auto screen = With<InspectScreen>(ui::Layer(canvas, "Inspect screen"));
  // The room starts hidden and the curtain is its child, so they appear together. The exit panel
  // hangs on the screen instead and does not depend on the room being shown.
  const auto room = With<SceneObjectInspector>(ui::Layer(screen, "Room").Hidden());
  screen->inspector = room;
  const int groupCount = GroupCount();

  ui::NightSky(room);
  room->freeSpots = BuildLooseShelf(room);
  room->slotRows = BuildGroupShelf(room, 1);
  AddMovers(room);
  screen->meter = BuildMeter(room);
  // One keepsake for each listed row, all built alike, since only the group count is passed in and
  // not the row. The special one below is extra and stays out of `objects`.
  for (int i = 0; i < MilestoneTable::listed.Count(); ++i) room->objects.Add(BuildKeepsake(room, room, groupCount));
  room->specialObject = BuildKeepsake(room, room, groupCount);
  AddInspection(room);
  AddControls(room);
  screen->fader = BuildCurtain(room);
  screen->exitPanel = BuildSceneExitPanel(screen);
  return screen;
}

Ref<MilestonePlacementPanel> BuildMilestonePlacement(ui::Parent canvas) {
  const auto panel = With<MilestonePlacementPanel>(ui::Layer(canvas, "Milestone placement"));
  panel->freeAnchors = BuildLooseShelf(panel);
  // A group gets as many slots as the table has anchors, so a full table fits even when all of it
  // goes to one group.
  panel->slotRows = BuildGroupShelf(panel, PlacementAdapter::kCapacity);
  panel->placement = BuildTable(Point(panel, "Table", {0, 0}));
  // Each keepsake is a child of its anchor, so `held` and `anchors` match index for index, while
  // the panel serves as the room.
  for (const Ref<Transform> anchor : panel->placement->anchors) {
    panel->placement->held.Add(BuildKeepsake(anchor, panel, GroupCount()));
    panel->placement->held.Last()->SetActiveIfChanged(false);
  }
  const auto buttons = BuildButtonRow(panel).At(ui::Anchor::Bottom, {0, 110});
  panel->placeButton = ui::TextButton(buttons, "InspectPlace");
  panel->doneButton = ui::TextButton(buttons, "HubContinue");
  return panel;
}

}  // namespace pebblor
