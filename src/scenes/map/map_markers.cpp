/*
 * Assembles the object trees of the run map's nodes, decorations and link markers, and hands their
 * parts to the components' fields. Flat shapes go through Paint and route lines through
 * SheetMaterial, which turns a Sheet into a render queue, so overlap follows the order of that
 * enum and not the order of creation. Sprites and the route dot's prefab are made on first use and
 * kept in `shapes`. Parts that belong to a particular state are built inactive.
 */
#include "scenes/map/map_markers.h"

#include "engine/graphics/line_renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/prefab.h"
#include "runlogic/framework/movement/path_line_dot.h"
#include "runlogic/framework/path_line.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/map/view/run_map_node_look.h"
#include "scenes/art/glyphs.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

constexpr float kNodeSize = 0.042f;
constexpr float kLinkMarkerSize = 0.026f;
constexpr float kLineWidth = 0.0028f;
// Five line widths, 0.014, which is a third of a node of scale 1.
constexpr float kDotSize = kLineWidth * 5;
// BuildMapNode makes this many lines for each node in advance, besides its travel line.
constexpr int kMostRoutesFromANode = 6;
constexpr char kRouteShader[] = "map_route";
constexpr char kIconShader[] = "map_icon";

/// What is painted over what.
enum class Sheet { Route, Ring, Disc, Selection, Icon, Fade, Badge };

// Null means not made yet: the functions below fill each field at its first use.
struct Shapes {
  Ref<Sprite> disc;
  Ref<Sprite> ring;
  Ref<Sprite> arrowhead;
  Ref<Prefab> dot;
};
Resettable<Shapes> shapes;

// `kept` is the slot in `shapes`, so the name and paint count only in the call that fills it. The
// shapes are white to take the renderer's colour. The ring's stroke reaches 58 + 4.5 = 62.5 units
// from the centre, just inside the 64 of the picture's edge; a wider one could be cut off.
Ref<Sprite> Circle(Ref<Sprite>& kept, std::string name, std::string_view paint) {
  constexpr auto kSvg = R"(<svg width="128" height="128"><circle cx="64" cy="64" r="58" {}/></svg>)";
  if (!kept) kept = Sprite::FromSvg(std::move(name), fmt::format(kSvg, paint));
  return kept;
}

Ref<Sprite> Disc() { return Circle(shapes->disc, "Map disc", R"(fill="#fff")"); }
Ref<Sprite> Ring() { return Circle(shapes->ring, "Map ring", R"(fill="none" stroke="#fff" stroke-width="9")"); }

// Makes a new material at each call, so a value set on one shape's material does not reach another
// shape. Route gets the transparent queue itself, Icon that queue + 4 and Badge + 6; a new Sheet
// entry shifts those after it.
Ref<Material> SheetMaterial(const char* shaderName, Sheet sheet) {
  const auto material = New<Material>(shaderName, BlendMode::Alpha);
  material->renderQueue = Material::kTransparentQueue + static_cast<int>(sheet);
  return material;
}

Ref<SpriteRenderer> Paint(Ref<Component> parent, Sheet sheet, Ref<Sprite> sprite, float size, Color color) {
  const auto renderer = SpriteRenderer::Create("Shape", parent->GetTransform(), sprite, Vec2(size));
  renderer->SetMaterial(SheetMaterial(sheet == Sheet::Icon ? kIconShader : shaders::kUnlit, sheet));
  renderer->color = color;
  return renderer;
}

/// Points up, the way a dot on a route turns to face.
Ref<Sprite> Arrowhead() {
  constexpr auto kSvg = R"(<svg width="128" height="128"><path d="M64 10 L114 112 L64 84 L14 112 Z" fill="#fff" )"
                        R"(stroke="#fff" stroke-width="10" stroke-linejoin="round"/></svg>)";
  if (!shapes->arrowhead) shapes->arrowhead = Sprite::FromSvg("Map arrowhead", kSvg);
  return shapes->arrowhead;
}

/// What travels along a route that is open to the player, in the route's colour.
Ref<Prefab> RouteDot() {
  if (!shapes->dot) {
    shapes->dot = MakePrefab("Route dot", [](Ref<Transform> parent) {
      const auto dot = GameObject::Create("Route dot", parent)->AddComponent<PathLineDot>();
      // The Ring sheet puts dots above the lines, on Route, and below the discs, so a dot slips
      // under a node at the end of its way.
      dot->spriteRenderer = Paint(dot, Sheet::Ring, Arrowhead(), kDotSize, Color::kWhite);
      return dot;
    });
  }
  return shapes->dot;
}

// Returns the game object, so that a part can be hidden and stored in a field in one expression.
Ref<GameObject> Hidden(Ref<Component> component) {
  component->GetGameObject()->SetActive(false);
  return component->GetGameObject();
}

Ref<PathLine> BuildRoute(Ref<Component> node, float width) {
  const auto object = GameObject::Create("Route", node->GetTransform());
  const auto route = object->AddComponent<PathLine>();
  route->line = object->AddComponent<LineRenderer>();
  route->line->startWidth = route->line->endWidth = width;
  route->line->SetMaterial(SheetMaterial(kRouteShader, Sheet::Route));
  // Only the line is switched off; the object stays active, and with it the PathLine.
  route->line->SetEnabled(false);
  route->dotTemplate = RouteDot();
  return route;
}

struct LookStyle {
  Color disc;
  Color icon;
  // Multiplies kNodeSize for this look alone: 1.15 gives a disc of 0.0483 and an icon of 0.62
  // times that, about 0.03. The node's collider and focus ring keep to kNodeSize.
  float scale = 1;
  /// Shown in place of the content's icon.
  std::optional<Glyph> emblem;
};

Ref<RunMapNodeLook> BuildLook(Ref<RunMapNode> node, std::string name, const LookStyle& style) {
  const float size = kNodeSize * style.scale;
  const float iconSize = size * 0.62f;
  const auto look = GameObject::Create(std::move(name), node->GetTransform())->AddComponent<RunMapNodeLook>();
  Hidden(look);
  Paint(look, Sheet::Disc, Disc(), size, style.disc);
  // A gold disc a tenth larger, over the look's own disc and under its icon, so a selected look
  // turns gold all over.
  look->selectionMarker = Paint(look, Sheet::Selection, Disc(), size * 1.1f, theme::kGold);
  Hidden(look->selectionMarker);
  // A look with an emblem ends here: its `icon`, alphas and `fadeObject` are not set, so code that
  // uses them must allow for that.
  if (style.emblem) {
    Paint(look, Sheet::Icon, GlyphSprite(*style.emblem), iconSize, style.icon);
    return look;
  }
  look->icon = Paint(look, Sheet::Icon, nullptr, iconSize, style.icon);
  look->baseColor = style.icon;
  look->normalAlpha = look->typeHighlightAlpha = 1;
  look->fadedAlpha = 0.6f;
  // Lies over both disc and icon, as Fade comes after them, and dims them together. Badges stay
  // above it.
  look->fadeObject = Hidden(Paint(look, Sheet::Fade, Disc(), size, theme::kNight.WithAlpha(0.45f)));
  return look;
}

Ref<MapProgressBadge> BuildProgressBadge(Ref<MapMarker> marker, float markerSize) {
  constexpr float kBadgeSize = 0.016f;
  const auto badge = GameObject::Create("Badge", marker->GetTransform())->AddComponent<MapProgressBadge>();
  // Up and to the right by 0.42 of the marker's size: 0.0176 on a node, 0.0084 on a decoration.
  // The badge itself has one size on both.
  badge->GetTransform()->SetLocalPosition(Vec3(1, 1, 0) * markerSize * 0.42f);
  badge->badgeRenderer = Paint(badge, Sheet::Badge, GlyphSprite(Glyph::Pebble), kBadgeSize, Color::kWhite);
  badge->extraObject = Hidden(Paint(badge, Sheet::Badge, Ring(), kBadgeSize * 1.5f, theme::kGold));
  Hidden(badge);
  return badge;
}

void MakeClickable(Ref<ClickableMapMarker> marker, float size) {
  marker->GetGameObject()->AddComponent<SphereCollider>()->radius = size / 2;
  // Painted beneath the discs, so just the part that reaches beyond the current look's disc is
  // seen.
  marker->focusObject = Hidden(Paint(marker, Sheet::Ring, Ring(), size * 1.55f, theme::kGold));
}

}  // namespace

// The looks are alternatives and all start inactive, so a new node shows no disc until one of them
// is activated.
Ref<RunMapNode> BuildMapNode(Ref<Transform> parent) {
  using namespace theme;
  const auto node = GameObject::Create("Node", parent)->AddComponent<RunMapNode>();
  MakeClickable(node, kNodeSize);
  node->plainLook = BuildLook(node, "Plain", {kTwilight, kMist});
  node->unvisitedLook = BuildLook(node, "Unvisited", {kTwilight, kCream});
  node->reachableLook = BuildLook(node, "Reachable", {kCream, kInk, 1.15f});
  node->closedLook = BuildLook(node, "Closed", {kDusk, kTwilight, 0.7f});
  node->goalLook = BuildLook(node, "Goal", {kEmber, kCream, 1.5f});
  node->generatedGoalLook = BuildLook(node, "Finale", {kBad, kGold, 1.7f});
  node->currentLook = BuildLook(node, "Current", {kGold, kInk, 1.15f, Glyph::Pebble});

  node->travelLine = BuildRoute(node, kLineWidth * 1.5f);
  for (int i = 0; i < kMostRoutesFromANode; ++i) node->linkLines.Add(BuildRoute(node, kLineWidth));
  node->targetMarker = Hidden(Paint(node, Sheet::Badge, GlyphSprite(Glyph::Pin), kNodeSize * 0.6f, kGold));
  // Lifts the pin by 0.0336. Half its own size, 0.0126, below that is 0.021, the edge of a node of
  // scale 1.
  node->targetMarker->GetTransform()->SetLocalPosition(kUp * kNodeSize * 0.8f);
  node->progressBadge = BuildProgressBadge(node, kNodeSize);
  return node;
}

Ref<MapDecoration> BuildMapDecoration(Ref<Transform> parent) {
  constexpr float kSize = 0.02f;
  const auto decoration = GameObject::Create("Decoration", parent)->AddComponent<MapDecoration>();
  // On the lowest sheet, under all parts of the nodes. A decoration gets no collider, unlike the
  // two clickable markers.
  Paint(decoration, Sheet::Route, GlyphSprite(Glyph::Planet), kSize, theme::kTwilight.WithAlpha(0.7f));
  decoration->progressBadge = BuildProgressBadge(decoration, kSize);
  return decoration;
}

Ref<MapLinkMarker> BuildMapLinkMarker(Ref<Transform> parent) {
  const auto marker = GameObject::Create("Link marker", parent)->AddComponent<MapLinkMarker>();
  MakeClickable(marker, kLinkMarkerSize);
  Paint(marker, Sheet::Disc, Disc(), kLinkMarkerSize, theme::kDusk);
  marker->selectionObject = Hidden(Paint(marker, Sheet::Selection, Ring(), kLinkMarkerSize * 1.1f, theme::kGold));
  // It shines by its glow alone, so it goes dull once it is spent.
  marker->renderer = Paint(marker, Sheet::Icon, GlyphSprite(Glyph::Hat), kLinkMarkerSize * 0.7f, theme::kTwilight);
  // Paint gave this renderer its own material, so the glow set here touches no other shape that is
  // painted.
  const auto material = marker->renderer->SharedMaterial();
  material->SetColor(RunMapNodeLook::kGlowColor, theme::kGold);
  material->SetFloat(RunMapNodeLook::kGlowStrength, 1.3f);
  material->SetFloat(RunMapNodeLook::kGlowPace, 2);
  return marker;
}

}  // namespace pebblor
