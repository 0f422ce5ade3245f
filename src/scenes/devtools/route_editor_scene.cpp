/*
 * Builds the route editor's scene on one canvas. BuildEditor lays out a scaled board, a list of
 * maps, a panel for a place's content and a row for the start place, and hands each part to
 * RouteEditorPanel through its fields. The places go in as two prefabs, not as finished objects,
 * while link lines and map entries are made in advance in fixed numbers and start hidden.
 * BuildRouteEditorScene then gives the editor, a cursor, a loading text and the slot picker to the
 * DeveloperOverlay.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "runlogic/devtools/overlay/developer_overlay.h"
#include "runlogic/devtools/overlay/place_content_panel.h"
#include "runlogic/map/editor/route_editor_panel.h"
#include "runlogic/map/editor/route_map_list.h"
#include "runlogic/map/editor/route_widgets.h"
#include "runlogic/ui/screens/map/place_panels.h"
#include "scenes/devtools/developer_scenes.h"
#include "scenes/map/run_map_prefabs.h"
#include "scenes/menus/save_slot_prefabs.h"
#include "scenes/widgets/widgets.h"
#include "scenes/world/stage_set.h"

namespace pebblor {
namespace {

using ui::Anchor;

// How many lines each place gets in advance. They belong to the prefab, so a higher number adds
// objects to every place on the board.
constexpr int kLinkLines = 6;
constexpr int kIconsPerRow = 3;
constexpr int kMapEntries = 16;
constexpr int kGroupItems = 18;
constexpr float kNodeSize = 26;
constexpr float kSideNodeSize = 18;
constexpr float kLineWidth = 3;
// Used for the board's scale and for its offset alike; the two must agree or the map's middle
// leaves the centre.
constexpr float kBoardScale = 0.8f;
/// The middle of the star map, which the board centres.
constexpr Vec2 kMapMiddle{176, 0};
constexpr theme::Type kSmall{18, true};

/// A cross with a ring, whose middle is the point.
Ref<Texture> CrosshairCursor() {
  // The arms stop at 12 and start again at 20, which leaves the middle at 16 16 clear.
  return Texture::FromSvg("Route editor cursor",
                          R"(<svg width="32" height="32"><circle cx="16" cy="16" r="9" fill="none" stroke="#ffffff" )"
                          R"(stroke-width="2"/><path d="M16 2 V12 M16 20 V30 M2 16 H12 M20 16 H30" stroke="#ffc445" )"
                          R"(stroke-width="2"/></svg>)");
}

Ref<RectTransform> Rectangle(std::string name, Ref<Transform> parent, Vec2 pivot = {0.5f, 0.5f}) {
  const auto rect = RectTransform::Create(std::move(name), parent);
  rect->SetPivot(pivot);
  return rect;
}

// A corner radius of half the size makes the square box a round dot. It starts hidden.
Ref<GameObject> Marker(const ui::Element& node, Color color, Vec2 inset, float size) {
  return ui::Box(node, color, size / 2).Size(size, size).At(Anchor::Center, inset).Hidden();
}

/// A place of the board: a dot with its step over it and its name under it, marks for its kind, and the lines of
/// its links.
Ref<Prefab> NodeViewPrefab(float size, Color color) {
  // Size and colour are captured by value, because the prefab may be built after NodeViewPrefab
  // has returned.
  return MakePrefab("Place", [size, color](Ref<Transform> parent) {
    const auto dot = ui::Box(parent, color, size / 2).Size(size, size);
    const auto view = dot.Add<MapNodeView>();
    view->graphic = dot.Get();
    const auto links = ui::Empty(dot, "Links").At(Anchor::Center);
    view->linksRoot = links;
    for (int i = 0; i < kLinkLines; ++i) {
      const Ref<RectTransform> line = ui::Box(links, MapNodeView::kLinkColor, 0).Size(kLineWidth, 1).At(Anchor::Center);
      // The pivot is the middle of the top edge, so the line hangs from the place's centre.
      // Turning it or giving it a length leaves that end where it is.
      line->SetPivot({0.5f, 1});
      line->GetGameObject()->SetActive(false);
      view->linkLines.Add(line->GetComponent<Image>());
    }
    // A line shows only when both it and this root are active, so the root hides or shows all the
    // links of a place at once.
    view->linksRoot->SetActive(false);
    view->stepLabel = ui::Text(dot, kSmall, "").OneLine().At(Anchor::Center);
    view->nameLabel = ui::Text(dot, kSmall, "").OneLine().Outlined().At(Anchor::Center, {0, -size});
    // Only the label is disabled here; its object stays active, unlike the markers, which are
    // hidden.
    view->nameLabel->SetEnabled(false);
    // The three kind markers share one spot at the upper right, so they would cover each other if
    // shown together. At size 26 they sit 15.6 out on each axis and are 10.4 wide. The open end's
    // marker has the upper left to itself.
    view->kindMarker5 = Marker(dot, theme::kGold, {size * 0.6f, size * 0.6f}, size * 0.4f);
    view->kindMarker2 = Marker(dot, theme::kEmber, {size * 0.6f, size * 0.6f}, size * 0.4f);
    view->kindMarker6 = Marker(dot, theme::kDew, {size * 0.6f, size * 0.6f}, size * 0.4f);
    view->openEndMarker = Marker(dot, theme::kBad, {-size * 0.6f, size * 0.6f}, size * 0.4f);
    view->marker = ui::FocusRing(dot).Hidden();
    const auto firstRow = ui::Row(dot, "Groups").At(Anchor::Center, {0, size});
    // The rows lie 0.6 of the size apart, which is also the height of an icon, so they touch
    // without overlapping: at size 26 they are centred at 26 and 41.6, with icons of 15.6.
    const auto secondRow = ui::Row(dot, "Dwellers").At(Anchor::Center, {0, size * 1.6f});
    for (int i = 0; i < kIconsPerRow; ++i) {
      view->firstRowIcons.Add(ui::Icon(firstRow, size * 0.6f).Hidden());
      view->secondRowIcons.Add(ui::Icon(secondRow, size * 0.6f).Hidden());
    }
    ui::Clickable(dot)->onClick.Add({view, &MapNodeView::ToggleLinksVisible});
    return view;
  });
}

Ref<MapPathHandle> Handle(Ref<Transform> parent, std::string name, Color color) {
  const auto handle = ui::Box(parent, color, 6).Size(12, 12).Named(std::move(name));
  // Without this the pointer would pass through the handle's box, and the handle could not be
  // grasped.
  handle->SetRaycastTarget(true);
  return handle.Add<MapPathHandle>();
}

/// The map's area: a frame between two handles, and a point at each of its corners.
Ref<MapPathSegment> BuildArea(Ref<Transform> board) {
  const auto root = ui::Empty(board, "Area").At(Anchor::Center);
  const auto area = root.Add<MapPathSegment>();
  const auto frame = ui::Box(root, theme::kMist.WithAlpha(0.25f), 0).At(Anchor::Center);
  area->frame = frame;
  // With its pivot at the top left, the frame grows to the right and downwards from its position
  // when it is given a size.
  area->frame->SetPivot({0, 1});
  // The corners are bare rectangles with nothing to draw; they only mark positions. All four start
  // at the same place.
  for (int i = 0; i < 4; ++i) area->corners.Add(Rectangle("Corner", root.Get()->GetTransform()));
  area->startHandle = Handle(root.Get()->GetTransform(), "Start handle", theme::kDew);
  area->endHandle = Handle(root.Get()->GetTransform(), "End handle", theme::kMoss);
  return area;
}

Ref<RouteMapList> BuildMapList(Ref<Transform> parent) {
  const auto panel = ui::DarkPanel(parent, "Maps").Width(420).At(Anchor::TopRight, {20, 20});
  const auto list = panel.Add<RouteMapList>();
  const auto column = ui::Column(panel, "Entries").Gap(4);
  list->layoutRoot = column;
  // The entries are made once and start hidden, so the list can show up to 16 maps without
  // creating objects.
  for (int i = 0; i < kMapEntries; ++i) {
    const auto body = ui::Box(column, RouteMapEntry::kDisabledColor, 6).Height(30).Self(Align::Stretch).Hidden();
    const auto entry = body.Add<RouteMapEntry>();
    entry->body = body.Get();
    entry->label = ui::Text(body, kSmall, "").OneLine().At(Anchor::Left, {10, 0});
    // The ring and the gold dot are separate marks, each hidden at first, so an entry can carry
    // both.
    entry->selectedMarker = ui::FocusRing(body).Hidden();
    entry->extraMarker = ui::Box(body, theme::kGold, 6).Size(12, 12).At(Anchor::Right, {10, 0}).Hidden();
    ui::Clickable(body)->onClick.Add({entry, &RouteMapEntry::Toggle});
    list->entries.Add(entry);
  }
  return list;
}

Ref<PlaceContentPanel> BuildContentPanel(Ref<Transform> parent) {
  const auto panel = ui::Panel(parent, "Place content").Width(640).At(Anchor::BottomRight, {20, 20});
  const auto content = panel.Add<PlaceContentPanel>();
  content->titleLabel = ui::Text(panel, theme::kHeading, "");
  content->unlockPanel = BuildPlaceUnlockPanel(panel.Get()->GetTransform());
  const auto grid = ui::Grid(panel, 2, {300, 40});
  // Eighteen items in two columns make nine rows. Each item holds its own badge and its own pair
  // of buttons.
  for (int i = 0; i < kGroupItems; ++i) {
    const auto row = ui::Row(grid, "Group").Gap(4);
    const auto item = row.Add<UnlockGroupItem>();
    item->badge = BuildUnlockGroupEntry(row.Get()->GetTransform());
    item->addButton = ui::PlainButton(row, "+").Size(48, 36);
    item->removeButton = ui::PlainButton(row, "-").Size(48, 36);
    content->items.Add(item);
  }
  content->saveButton = ui::PlainButton(panel, "Save the slot", ui::Look::Primary);
  return content;
}

Ref<RouteEditorPanel> BuildEditor(Ref<Transform> canvas) {
  const auto layer = ui::Layer(canvas, "Route editor");
  const auto editor = layer.Add<RouteEditorPanel>();
  // The offset is in the layer's units, outside the board's scale, so the middle has to be scaled
  // by hand: 176 times 0.8 moves the board 140.8 to the left, and the point 176, 0 lands in the
  // centre.
  const auto board = ui::Empty(layer, "Board").At(Anchor::Center, -kMapMiddle * kBoardScale);
  board.Frame()->SetLocalScale({kBoardScale, kBoardScale, 1});
  editor->Content = Rectangle("Places", board.Frame());
  // The area is a child of the places' rectangle, so it shares their coordinates and scale.
  // Content must therefore be set first.
  editor->Area = BuildArea(editor->Content);
  editor->NodeViewPrefab = NodeViewPrefab(kNodeSize, theme::kPaper);
  editor->SideNodeViewPrefab = NodeViewPrefab(kSideNodeSize, theme::kAsh);
  editor->MapList = BuildMapList(layer);
  editor->InfoPanel = BuildContentPanel(layer);
  const auto top = ui::Row(layer, "Start place").Gap(12).At(Anchor::Top, {0, 20});
  // The two arrows call different methods, and each passes a fixed flag: false for back, true for
  // forward.
  ui::PlainButton(top, "<").Get()->onClick.Add(Unowned([editor] { editor->SignalFalse(false); }));
  editor->PlaceLabel = ui::Text(top, theme::kHeading, "").OneLine().MinWidth(320).AlignX(Align::Center);
  ui::PlainButton(top, ">").Get()->onClick.Add(Unowned([editor] { editor->SignalTrue(true); }));
  editor->ModeIndicator = ui::Box(top, RouteEditorPanel::kSelectModeColor, 10).Size(20, 20).Get();
  editor->LinkModeObject = ui::Text(layer, theme::kStrong, "Drawing links").At(Anchor::Top, {0, 80}).Hidden();
  return editor;
}

}  // namespace

void BuildRouteEditorScene() {
  BuildCamera();
  const auto canvas = Canvas::CreateOnScreen("Route editor canvas");
  // The sky is added first, so that whatever the canvas gets later is drawn over it.
  ui::NightSky(canvas).Fill();
  const auto editor = BuildEditor(canvas->GetTransform());
  const auto overlay = GameObject::Create("Developer overlay")->AddComponent<DeveloperOverlay>();
  // The overlay gets its parts after it has been added, so it can't count on them while it is
  // being created.
  overlay->routeEditor = editor;
  overlay->cursorTexture = CrosshairCursor();
  // Under the slot picker, which shows while the scene is still loading.
  overlay->loadingObject = ui::Text(canvas, theme::kTitle, "Loading").At(Anchor::Center);
  overlay->saveSlotPanel = BuildSaveSlotPanel(canvas);
}

}  // namespace pebblor
