#include "scenes/devtools/tile_sandbox_scene.h"

#include "engine/core/enum_names.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "runlogic/data/run/tile_effect_category.h"
#include "runlogic/devtools/tiles/map_tile.h"
#include "runlogic/devtools/tiles/tile_debug_lines.h"
#include "runlogic/devtools/tiles/tile_mover.h"
#include "runlogic/devtools/tiles/tile_sandbox.h"
#include "runlogic/framework/assets/asset_keys.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/screens/map/map_node_info_panel.h"
#include "runlogic/ui/screens/map/tile_route_map_panel.h"
#include "scenes/asset_catalog.h"
#include "scenes/devtools/screen_test_scene.h"
#include "scenes/devtools/tile_route_workbench.h"
#include "scenes/map/run_map_prefabs.h"
#include "scenes/theme.h"
#include "scenes/widgets/widgets.h"
#include "scenes/world/stage_set.h"

namespace pebblor {
namespace {

constexpr char kTileSandboxScene[] = "tile-sandbox";
constexpr char kScreenTestScene[] = "screen-test";

constexpr float kTileSize = 44;
constexpr float kScatterSize = 30;
constexpr float kEffectIconSize = 22;
constexpr float kMoverSize = 26;
/// The places' positions span about 1850 by 930 around this point; the panel's columns need the room beside them.
constexpr Vec2 kPlacesCentre{260, 52};
constexpr float kPlacesScale = 0.7f;

/// Takes an element out of its parent's layout, so that its own place holds.
void SkippedByLayout(Ref<RectTransform> frame) {
  LayoutHints hints = frame->GetLayout();
  hints.ignore = true;
  frame->SetLayout(hints);
}

/// An icon row above the tile, one slot per effect.
void AddEffectIcons(Ref<MapTile> tile, float tileSize) {
  const auto icons = ui::Row(tile, "Effects").Gap(2);
  icons.Frame()->SetAnchoredPosition({0, tileSize * 0.5f + kEffectIconSize * 0.5f + 2});
  SkippedByLayout(icons.Frame());
  for (int i = 0; i < MapTile::kMostEffects; ++i) {
    const auto icon = ui::Icon(icons, kEffectIconSize);
    icon->SetEnabled(false);
    tile->effectIcons.Add(icon.Get());
  }
}

Ref<MapTile> BuildPlaceTile(Ref<Transform> parent) {
  const auto body = ui::Box(parent, theme::kCream, kTileSize * 0.5f).Size(kTileSize, kTileSize).Named("Tile");
  const auto tile = body.Add<MapTile>();
  tile->body = body.Get();
  AddEffectIcons(tile, kTileSize);
  return tile;
}

/// Landmarks are smaller and stand beside the routes.
Ref<MapTile> BuildScatterTile(Ref<Transform> parent) {
  const auto body = ui::Box(parent, theme::kMist, 6).Size(kScatterSize, kScatterSize).Named("Landmark");
  const auto tile = body.Add<MapTile>();
  tile->body = body.Get();
  AddEffectIcons(tile, kScatterSize);
  return tile;
}

/// A mover hovers over its tile by itself and carries no follower: a companion under the mover would circle in the
/// mover's own space, away from the tile, and one beside it would stay behind when the mover's removal destroys it.
template <class Mover>
Ref<Mover> BuildMover(Ref<Transform> parent, Glyph glyph, Color color) {
  const auto icon = ui::Icon(parent, kMoverSize, glyph);
  icon->color = color;
  SkippedByLayout(icon.Frame());
  return icon.template Add<Mover>();
}

/// Loads what the sandbox needs, then lets the developer start it.
class TileSandboxLoader final : public Component {
 public:
  void Start() override { StartCoroutine(Load()); }

  Routine Load() {
    co_yield ReloadDataAndAwaitAssets();
    const Ref<AssetLibrary> library = AssetLibrary::Instance();
    if (!library->walkerPrefab) {
      library->walkerPrefab = MakePrefab(
          "Walker", [](Ref<Transform> parent) { return BuildMover<WardenMover>(parent, Glyph::Sprout, theme::kGold); });
    }
    if (!library->sourceMoverPrefab) {
      library->sourceMoverPrefab = MakePrefab(
          "Grazer", [](Ref<Transform> parent) { return BuildMover<SeederMover>(parent, Glyph::Boot, theme::kSand); });
    }
    // A layout is published to the run's manager, so the sandbox stands beside one.
    RunManager::Instance();
    sandbox->SetEnabled(true);
  }

  Ref<TileSandbox> sandbox;
};

void RegisterFamilyIcons() {
  constexpr std::pair<TileEffectFamily, Glyph> kIcons[] = {
      {TileEffectFamily::Growth, Glyph::Sprout},  {TileEffectFamily::Grazing, Glyph::Boot},
      {TileEffectFamily::Stone, Glyph::Mountain}, {TileEffectFamily::Water, Glyph::Wave},
      {TileEffectFamily::Ember, Glyph::Sun},      {TileEffectFamily::Drift, Glyph::Cloud}};
  for (const auto& [family, glyph] : kIcons) {
    RegisterIcon(asset_keys::kUnlockIcon, EnumName(family), {Plate::Circle, theme::kNight, {glyph}});
  }
}

constexpr float kRouteNodeSize = 40;
constexpr float kRouteLineWidth = 4;
constexpr int kRouteLines = 4;

/// A thin bar that starts at the node and is stretched and turned towards a link.
Ref<RectTransform> BuildRouteLine(ui::Parent parent) {
  const auto line = ui::Box(parent, theme::kMist, kRouteLineWidth / 2).Size(1, kRouteLineWidth).Named("Line");
  SkippedByLayout(line.Frame());
  line.Frame()->SetPivot({0, 0.5f});
  line.Hidden();
  return line.Frame();
}

Ref<TileRouteNode> BuildRouteNode(Ref<Transform> parent) {
  const auto body =
      ui::Box(parent, Color::kWhite, kRouteNodeSize / 2).Size(kRouteNodeSize, kRouteNodeSize).Named("Node");
  const auto node = body.Add<TileRouteNode>();
  node->graphic = body.Get();
  node->highlight = ui::Box(body, theme::kGold.WithAlpha(0.4f), kRouteNodeSize)
                        .Size(kRouteNodeSize * 1.4f, kRouteNodeSize * 1.4f)
                        .Hidden();
  node->icon = ui::Icon(body, kRouteNodeSize * 0.7f).Get();
  node->icon->SetEnabled(false);
  const auto markA = ui::Icon(body, kRouteNodeSize * 0.5f, Glyph::Flag);
  const auto markB = ui::Icon(body, kRouteNodeSize * 0.5f, Glyph::Crown);
  markA->SetEnabled(false);
  markB->SetEnabled(false);
  node->typeMarkA = markA.Get();
  node->typeMarkB = markB.Get();
  node->hoverLine = BuildRouteLine(body);
  for (int i = 0; i < kRouteLines; ++i) node->lines.Add(BuildRouteLine(body));
  node->expansion = ui::Box(body, theme::kCream, 6).Size(kRouteNodeSize * 2, kRouteNodeSize / 2).Hidden();
  return node;
}

Ref<GameObject> BuildRouteMarker(Ref<Transform> parent) {
  return ui::Icon(parent, kRouteNodeSize * 0.6f, Glyph::Planet).Colored(theme::kMist).Named("Landmark");
}

void RegisterRouteMapAssets() {
  RegisterPrefab(asset_keys::kPanel, TileRouteMapPanel::kNodePrefab, BuildRouteNode);
  RegisterPrefab(asset_keys::kPanel, TileRouteMapPanel::kMarkerPrefab, BuildRouteMarker);
  constexpr std::pair<std::string_view, Glyph> kIcons[] = {{TileRouteMapPanel::kFightIcon, Glyph::Die},
                                                           {TileRouteMapPanel::kShopIcon, Glyph::Shop},
                                                           {TileRouteMapPanel::kEventIcon, Glyph::Question},
                                                           {TileRouteMapPanel::kRestIcon, Glyph::Moon},
                                                           {TileRouteMapPanel::kCurrentIcon, Glyph::Pebble}};
  for (const auto& [name, glyph] : kIcons) {
    RegisterIcon(asset_keys::kNodeIcon, name, {Plate::Circle, theme::kTwilight, {glyph}});
  }
}

constexpr Vec2 kRouteMapSize{800, 460};
constexpr float kRouteMapInset = 10;

/// The route map stands at the top of the screen, over the tiles, on a backdrop of its own. The panel of node details
/// that it owns is made, though the map only ever hides it.
void BuildRouteWorkbench(Ref<TileSandbox> sandbox) {
  const auto screen = ui::Layer(Canvas::CreateOnScreen("Route map canvas"), "Route map screen");
  const auto backdrop =
      ui::DarkPanel(screen, "Route map").Size(kRouteMapSize).At(ui::Anchor::Top, {0, kRouteMapInset}).Hidden();
  const auto route = ui::Empty(backdrop, "Route");
  SkippedByLayout(route.Frame());
  // The map puts the end at its origin and the start a full length to the right of it.
  route.Frame()->SetAnchoredPosition({-TileRouteMapPanel::kTargetLength / 2, 0});
  const auto map = route.Add<TileRouteMapPanel>();
  map->infoPanel = BuildMapNodeInfoPanel(screen.Frame());
  map->infoPanel->GetGameObject()->SetActive(false);

  const auto workbench = GameObject::Create("Route workbench")->AddComponent<TileRouteWorkbench>();
  workbench->sandbox = sandbox;
  workbench->map = map;
  workbench->backdrop = backdrop.Frame()->GetGameObject();
}

void BuildTileSandboxScene() {
  BuildCamera();
  const auto sandbox = BuildTileSandbox();
  sandbox->SetEnabled(false);
  const auto loader = GameObject::Create("Tile sandbox loader")->AddComponent<TileSandboxLoader>();
  loader->sandbox = sandbox;
  BuildRouteWorkbench(sandbox);
}

}  // namespace

Ref<TileSandbox> BuildTileSandbox() {
  const auto screen = ui::Layer(Canvas::CreateOnScreen("Canvas"), "Tile sandbox screen");
  ui::NightSky(screen).Fill();

  const auto places = ui::Empty(screen, "Tile sandbox");
  places.Frame()->SetAnchoredPosition(-kPlacesCentre * kPlacesScale);
  places.Frame()->SetLocalScale(Vec3(kPlacesScale));
  const auto sandbox = places.Add<TileSandbox>();
  sandbox->placeTilePrefab = MakePrefab("Place tile", BuildPlaceTile);
  sandbox->scatterTilePrefab = MakePrefab("Landmark tile", BuildScatterTile);
  sandbox->rowSizes = {12, 12, 12, 12, 12, 12, 12, 12};
  sandbox->rowCount = sandbox->rowSizes.Count();
  sandbox->cellSize = 110;
  sandbox->spawnTotal = 96;
  sandbox->spawnScatterCount = 8;
  sandbox->scatterRadius = 700;
  sandbox->scatterSpacing = 120;
  sandbox->lines = ui::Empty(places, "Lines").Add<TileDebugLines>();
  return sandbox;
}

void RegisterDevtoolScenes() {
  RegisterFamilyIcons();
  RegisterRouteMapAssets();
  Scenes::Register(kTileSandboxScene, &BuildTileSandboxScene);
  Scenes::Register(kScreenTestScene, &BuildScreenTestScene);
}

}  // namespace pebblor
