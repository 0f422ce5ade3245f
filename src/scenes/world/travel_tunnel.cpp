/*
 * Draws the tunnel's pictures as SVG and builds the scenes that show the tunnel and the planets.
 * `RegisterTunnelTextures` puts a drawing function under the path of each pattern, and
 * `BuildTravelTunnel` loads its layers by the same paths, so the registration has to come first.
 * The two showcases are scenes of their own, with a camera from the stage set.
 */
#include "scenes/world/travel_tunnel.h"

#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/platform/hue_randomizer.h"
#include "runlogic/presentation/planet/planet_renderer.h"
#include "runlogic/presentation/planet/planet_settings.h"
#include "runlogic/presentation/planet/planet_showcase.h"
#include "scenes/world/stage_set.h"
#include "scenes/world/tiny_planet.h"

namespace pebblor {
namespace {

using namespace planet_textures;

constexpr int kPictureSize = 512;

enum class Marks {
  Glows,  ///< Soft ellipses, strewn at random.
  Slabs,  ///< Rounded rectangles in a grid.
};

/// A picture that repeats without a seam. Its x runs along the tunnel.
struct Pattern {
  std::string_view name;
  Marks marks;
  const char* ground;
  const char* ink;
  /// How many glows there are, or how many slabs lie in a row.
  int count;
  /// Half a glow's greatest size in pixels; for slabs, the gap and the corner radius.
  Vec2 size;
};

// clang-format off
constexpr Pattern kPatterns[] = {
    {kWisps,     Marks::Glows, "#040820", "#3fb8c8", 26, {240, 26}},
    {kStreaks,   Marks::Glows, "#000000", "#9db8ff", 40, {150, 2.5f}},
    {kStars,     Marks::Glows, "#000000", "#fff0c8", 60, {14, 2}},
    {kRipples,   Marks::Glows, "#03102c", "#4f9dff", 30, {30, 150}},
    {kPanels,    Marks::Slabs, "#5fe0ff", "#1c2550", 2,  {8, 24}},
    {kRedRays,   Marks::Glows, "#000000", "#ff5f7e", 12, {240, 14}},
    {kGoldRays,  Marks::Glows, "#000000", "#f4c454", 13, {240, 12}},
    {kGreenRays, Marks::Glows, "#000000", "#62d88a", 14, {240, 12}},
    {kBlueRays,  Marks::Glows, "#000000", "#5f7eff", 15, {240, 16}},
    {kBeams,     Marks::Slabs, "#b07c4f", "#43302b", 1,  {60, 10}},
    {kPebbles,   Marks::Slabs, "#1d1830", "#8c84ad", 4,  {12, 48}},
    {kPuffs,     Marks::Glows, "#3d6fc4", "#ffffff", 24, {120, 70}},
    {kMist,      Marks::Glows, "#5878b8", "#ffd9e8", 12, {240, 110}},
    {kTiles,     Marks::Slabs, "#fbeed3", "#2b3470", 4,  {28, 8}},
    {kCombs,     Marks::Slabs, "#f4c454", "#6b3f12", 3,  {20, 60}},
    {kHoney,     Marks::Glows, "#000000", "#ffb030", 16, {140, 60}},
    {kFlames,    Marks::Glows, "#58100c", "#ff9030", 36, {200, 40}},
    {kCinders,   Marks::Glows, "#603838", "#ffe9a0", 50, {70, 24}},
};
// clang-format on

std::string DrawGlows(const Pattern& pattern) {
  // One gradient serves all the glows. It is laid out in the circle's own units, so it stretches
  // along with each circle into a soft ellipse.
  std::string svg = fmt::format(R"(<radialGradient id="glow" cx="0" cy="0" r="100" gradientUnits="userSpaceOnUse">)"
                                R"(<stop offset="0" stop-color="{0}"/>)"
                                R"(<stop offset="1" stop-color="{0}" stop-opacity="0"/></radialGradient>)",
                                pattern.ink);
  // The count is also the seed, so a pattern looks the same on every run, but adding one glow
  // rearranges them all. Patterns with equal counts, such as `kRedRays` and `kMist`, have their
  // glows at the same points.
  RandomGenerator luck(pattern.count);
  for (int i = 0; i < pattern.count; ++i) {
    const float x = luck.Value() * kPictureSize;
    const float y = luck.Value() * kPictureSize;
    // The circle below has a radius of 100, so dividing by 100 turns the size into pixels: for
    // `kWisps`, a draw of 0.5 gives half-axes of 120 and 13.
    const Vec2 scale = pattern.size * luck.Range(0.4f, 1.0f) / 100.0f;
    // What runs over one edge comes in again at the opposite one.
    for (const float wrappedX : {x, x - Sign(x - kPictureSize / 2.0f) * kPictureSize}) {
      // Each glow is drawn four times: an x of 500 also gets -12, and an x of 100 also gets 612.
      // One copy per axis is enough only while no half-size exceeds 256, half the picture; the
      // largest in the table is 240.
      for (const float wrappedY : {y, y - Sign(y - kPictureSize / 2.0f) * kPictureSize}) {
        // The raw string needs a delimiter of its own, as the text contains a bracket followed by
        // a quotation mark, which would end a plain one.
        svg += fmt::format(R"svg(<circle r="100" fill="url(#glow)" transform="translate({} {}) scale({} {})"/>)svg",
                           wrappedX, wrappedY, scale.x, scale.y);
      }
    }
  }
  return svg;
}

std::string DrawSlabs(const Pattern& pattern) {
  const float pitch = static_cast<float>(kPictureSize) / static_cast<float>(pattern.count);
  const float gap = pattern.size.x;
  std::string svg;
  for (int i = 0; i < pattern.count * pattern.count; ++i) {
    // Half the gap goes before each slab and half after it, so the gap across the seam is as wide
    // as the others. For `kPanels` the pitch is 256 and the gap 8: slabs of 248 start at 4 and
    // 260.
    const Vec2 corner = Vec2(i % pattern.count, i / pattern.count) * pitch + gap / 2;
    svg += fmt::format(R"(<rect x="{0}" y="{1}" width="{2}" height="{2}" rx="{3}" fill="{4}"/>)", corner.x, corner.y,
                       pitch - gap, pattern.size.y, pattern.ink);
  }
  return svg;
}

Ref<Asset> DrawPattern(const Pattern& pattern) {
  const Ref<Texture> texture = Texture::FromSvg(
      std::string(pattern.name),
      fmt::format(R"(<svg width="{0}" height="{0}"><rect width="{0}" height="{0}" fill="{1}"/>{2}</svg>)", kPictureSize,
                  pattern.ground, pattern.marks == Marks::Glows ? DrawGlows(pattern) : DrawSlabs(pattern)));
  texture->wrap = TextureWrap::Repeat;
  return texture;
}

// Registering and loading both go through here, so that their paths agree.
std::string PathOf(std::string_view name) { return std::string(kPath).append(name); }

Ref<TextLabel> BuildCaption() {
  const Ref<RectTransform> place = RectTransform::Create("Caption", Canvas::CreateOnScreen("Captions")->GetTransform());
  // The anchors span the full width and the lowest tenth of the screen. With no size added to
  // that, the caption keeps this share at any resolution.
  place->SetAnchors({0, 0}, {1, 0.1f});
  place->SetSizeDelta({0, 0});
  const Ref<TextLabel> label = place->GetGameObject()->AddComponent<TextLabel>();
  label->alignX = Align::Center;
  label->outlineColor = Color::kBlack;
  return label;
}

}  // namespace

void RegisterTunnelTextures() {
  for (const Pattern& pattern : kPatterns) {
    // The pattern is captured by value, so the function does not depend on the loop variable. Its
    // texts are only pointed to, which is enough, as they are constants that last as long as the
    // program.
    Resources::Register(PathOf(pattern.name), Unowned([pattern] { return DrawPattern(pattern); }));
  }
}

Ref<PlanetSettings> BuildTravelTunnel(Ref<Transform> parent) {
  const Ref<PlanetSettings> view = GameObject::Create("Planet view", parent)->AddComponent<PlanetSettings>();
  const Ref<PlanetRenderer> tunnel = PlanetRenderer::Create(kZero);
  // The renderer is created on its own and hung under the view afterwards, so that it goes along
  // with whatever the view is attached to.
  tunnel->GetTransform()->SetParent(view->GetTransform(), false);
  view->target = tunnel;

  // One picture per layer, in the order of the rows of `layers` below. The stars come twice, with
  // different numbers, so the two layers do not coincide.
  const std::string_view pictures[kPlanetLayers] = {kStreaks, kStars, kStars, kWisps};
  for (int i = 0; i < kPlanetLayers; ++i) tunnel->SetLayerTexture(i, Resources::Load<Texture>(PathOf(pictures[i])));
  tunnel->SetSeeThrough(true);
  tunnel->SetRepeatsAround(2);
  view->layers = {
      {{40, 0, 60, 0.5f, 0.9f}, {26, 0.2f, 100, 0.5f, 0.9f}, {34, -0.2f, 150, 0.5f, 0.7f}, {12, 0.4f, 50, 0.6f, 0.4f}}};
  view->fade = 0;
  view->segments = 32;
  view->SetFarColor(Color::Hex(0xC9D8FF));
  // The layers, the fade and the segments are plain fields, so they have to be filled in before
  // this call.
  view->Apply();
  return view;
}

void BuildTunnelShowcase() {
  const Ref<Camera> camera = BuildCamera();
  camera->GetGameObject()->AddComponent<PlanetOrbitCamera>();
  const Ref<PlanetPresetCycler> cycler =
      PlanetRenderer::Create(kZero)->GetGameObject()->AddComponent<PlanetPresetCycler>();
  cycler->label = BuildCaption();
}

void BuildPlanetShowcase() {
  BuildCamera()->GetTransform()->SetPosition({0, 0, -3.4f});
  // The range takes in the planet at the centre with its moon, which reaches out to about 0.99,
  // but not the two in the distance.
  BuildSun(kZero, 1.2f);
  BuildTinyPlanet(nullptr);
  // The camera stands at -3.4 and looks along z, so these are 8.4 and 12.4 deep in the picture and
  // look much smaller than the one in front.
  for (const Vec3& position : {Vec3(-3.4f, 1.2f, 5), Vec3(5, -1.8f, 9)}) {
    const Ref<HueRandomizer> planet = BuildTinyPlanet(nullptr);
    planet->GetTransform()->SetPosition(position);
    // Only the distant planets get a random hue; the one in front keeps the green of `kGround`.
    planet->RandomizeHue();
  }
}

}  // namespace pebblor
