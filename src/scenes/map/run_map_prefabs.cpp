#include "scenes/map/run_map_prefabs.h"

#include "runlogic/tutorial/run_tutorial.h"

#include "engine/scene/prefab.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/map/view/run_map_node_look.h"
#include "runlogic/map/view/run_map_view.h"
#include "runlogic/save/sections/progress_records.h"
#include "runlogic/ui/screens/map/map_node_info_panel.h"
#include "runlogic/ui/screens/map/place_panels.h"
#include "scenes/asset_catalog.h"
#include "scenes/map/map_markers.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

constexpr float kSidePanelWidth = 400;
/// The side panels stand below the run's counters.
constexpr Vec2 kSidePanelInset{theme::kMargin, 180};
constexpr int kColumnCount = 4;
constexpr int kMostDwellers = 2;
/// Raises a generated map a little above the middle of its view, into the room that its title leaves, so that its
/// lowest planets stand clear of the party's tray below it.
constexpr Vec3 kMapLift{0, 0.025f, 0};
/// Puts an authored map's start where a generated map has its own, low enough that its top planets stand clear of the
/// map's title: its own height takes back the lift, which would raise them under the title at the smaller sizes.
constexpr Vec3 kAuthoredMapOffset = Vec3{-0.4f, 0.22f, 0} - kMapLift;

Ref<PlaceCardPanel> BuildPlaceCard(ui::Parent parent) {
  const auto panel = ui::Panel(parent, "Place card").Hidden();
  const auto card = panel.Add<PlaceCardPanel>();
  const auto heading = ui::Row(panel);
  card->art = ui::Icon(heading, theme::kLargeIcon);
  card->title = ui::Text(heading, theme::kHeading).Grow();
  card->dimGraphics.Add(ui::Divider(panel));
  card->description = ui::Text(panel);
  return card;
}

Ref<GameObject> BuildIdleHint(ui::Parent parent) {
  const auto panel = ui::DarkPanel(parent, "Idle hint");
  ui::Label(panel, map_texts::kIdleHint).Centered();
  return panel;
}

}  // namespace

Ref<MapNodeInfoPanel> BuildMapNodeInfoPanel(Ref<Transform> parent) {
  const auto panel = ui::Panel(parent, "Node info");
  const auto info = panel.Add<MapNodeInfoPanel>();
  const auto heading = ui::Row(panel);
  info->title = ui::Text(heading, theme::kHeading).Grow();
  info->dieClassIcon = ui::Icon(heading);
  info->nodeModePart = ui::Divider(panel);
  const auto kind = ui::Text(panel, theme::kAccent);
  info->kindLabel = kind.Add<CommandKindLabel>();
  info->kindLabel->text = kind;
  info->kindNote = ui::Text(panel, theme::kCaption).Named("Kind note").Hidden();
  // The main action of the map: taller than other buttons, and standing at its top edge left of its middle, so that
  // the tutorials' arrow beside its lower half points into its rocket, clear of its words.
  constexpr float kTravelHeight = 96;
  constexpr Vec2 kTopEdge{0.4f, 1};
  const auto button = ui::TextButton(panel, Glyph::Rocket, map_texts::kTravel)
                          .Named(std::string(RunTutorial::kTravelName))
                          .MinHeight(kTravelHeight)
                          .Pivot(kTopEdge);
  info->travelButton = button;
  info->outOfReachText = ui::Text(panel, theme::kCaption).Named("Out of reach");
  info->visitText = ui::Text(panel, theme::kCaption).Named("Visit on the way").Hidden();
  // The pad's prompt keeps to the button's right end, so that showing it does not push the words left, under the arrow.
  info->prompt = ui::Prompt(button, InputActionId::Confirm).At(ui::Anchor::Right, {theme::kGap, 0});
  info->encounterFrame = ui::FocusRing(panel);
  return info;
}

Ref<UnlockGroupEntry> BuildUnlockGroupEntry(Ref<Transform> parent) {
  const auto row = ui::Row(parent, "Unlock group");
  const auto entry = row.Add<UnlockGroupEntry>();
  entry->icon = ui::Icon(row);
  entry->title = ui::Text(row, theme::kStrong);
  return entry;
}

Ref<PlaceUnlockPanel> BuildPlaceUnlockPanel(Ref<Transform> parent) {
  const auto column = ui::Column(parent, "Place unlocks").Gap(theme::kSmallGap);
  const auto panel = column.Add<PlaceUnlockPanel>();
  panel->canvasGroup = column.Fader();
  panel->header = ui::Label(column, map_texts::kPlaceHolds, theme::kCaption).Hidden();
  const auto icons = ui::Row(column);
  for (int i = 0; i < ProgressRecords::kMaxGroupsPerPlace; ++i) panel->plainEntries.Add(BuildUnlockGroupEntry(icons));
  ui::Spacer(icons);
  for (int i = 0; i < kMostDwellers; ++i) panel->flaggedEntries.Add(BuildUnlockGroupEntry(icons));
  panel->meaning = ui::Text(column, theme::kCaption).Hidden();
  return panel;
}

Ref<RunMapView> BuildRunMap(Ref<Transform> worldParent, Ref<Transform> canvasParent) {
  const auto view = GameObject::Create("Run map", worldParent)->AddComponent<RunMapView>();
  view->GetTransform()->SetLocalPosition(kMapLift);
  const auto child = [&](const char* name) { return GameObject::Create(name, view->GetTransform())->GetTransform(); };
  view->root = child("Root");
  view->rootOffset = child("Root offset");
  view->rootOffset->SetLocalPosition(kAuthoredMapOffset);
  view->upperParent = child("Upper band");
  for (int i = 0; i < kColumnCount; ++i) view->columnParents.Add(child("Column"));
  view->nodePrefab = MakePrefab("Node", BuildMapNode);
  view->decorationPrefab = MakePrefab("Decoration", BuildMapDecoration);
  view->linkMarkerPrefab = MakePrefab("Link marker", BuildMapLinkMarker);

  const auto side =
      ui::Column(canvasParent, "Map panels").Width(kSidePanelWidth).At(ui::Anchor::TopRight, kSidePanelInset);
  view->idleHint = BuildIdleHint(side);
  view->infoPanel = BuildMapNodeInfoPanel(side);
  view->linkInfoPanel = BuildPlaceCard(side);
  view->unlockPanel = BuildPlaceUnlockPanel(side);
  return view;
}

void RegisterMapAssets() {
  using namespace node_icons;
  constexpr std::pair<std::string_view, Glyph> kIcons[] = {
      {kDie, Glyph::Die},       {kStory, Glyph::Speech}, {kQuiet, Glyph::Moon},
      {kRepair, Glyph::Hammer}, {kChain, Glyph::Flag},   {kEvent, Glyph::Question},
      {kFight, Glyph::Target},  {kFinale, Glyph::Crown}, {kShop, Glyph::Shop},
  };
  for (const auto& [name, glyph] : kIcons)
    RegisterIcon(asset_keys::kNodeIcon, name, {Plate::None, Color::kWhite, {glyph}});
}

}  // namespace pebblor
