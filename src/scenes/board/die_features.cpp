/*
 * Turns a DieLook into flat pictures, and a crest into a mesh. The pictures are SVG text joined
 * from small fragments in the order they are painted, so a later fragment covers an earlier one:
 * DrawVisage wraps the front alone, and DrawPortrait puts a crest and a rim behind it. ModelCrest
 * builds the crests again from solids and shares no measurements with CrestOutline, so a new crest
 * or a change of form has to be made in both. Nothing is kept between calls.
 */
#include <fmt/format.h>

#include "engine/graphics/mesh.h"
#include "engine/graphics/meshes.h"
#include "engine/graphics/sprite.h"
#include "scenes/board/die_look.h"

// The features are drawn on a square of 100 units, which is the front of the pebble.

namespace pebblor {
namespace {

// The eyes lie 20 units to either side of the middle at 50, and the lids in DrawEyes are drawn to
// fit these places.
constexpr float kLeftEye = 30;
constexpr float kRightEye = 70;

// The path goes into the markup as it stands, without escaping, so it must hold nothing but path
// data.
std::string Stroke(std::string_view path, float width = 4.5f) {
  return fmt::format(R"(<path d="{}" fill="none" stroke="#2B2650" stroke-width="{}" stroke-linecap="round"/>)", path,
                     width);
}

// The format pads the colour to the six digits that SVG expects: 0x00FF00 becomes #00FF00, where
// plain hex would give FF00. The value must not exceed 0xFFFFFF, so it has no room for an alpha
// byte.
std::string Shape(std::string_view path, std::uint32_t color = 0x2B2650) {
  return fmt::format(R"(<path d="{}" fill="#{:06X}"/>)", path, color);
}

std::string Dot(float x, float y, float radius, std::uint32_t color) {
  return fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="#{:06X}"/>)", x, y, radius, color);
}

/// `pupil` is a share of the radius. Eyes squint a little toward the nose.
std::string Eye(float x, float y = 42, float radius = 18, float pupil = 0.6f) {
  // A tenth of the way to the middle: the pupil of the left eye goes from 30 to 32, that of the
  // right from 70 to 68, and a single eye at 50 looks straight ahead.
  const float lookX = x + (50 - x) * 0.1f;
  const float size = radius * pupil;
  // From back to front: dark rim, white, pupil, glint. The glint goes up and to the left in both
  // eyes, not mirrored, as if one light fell on them.
  return Dot(x, y, radius + 1.5f, 0x2B2650) + Dot(x, y, radius, 0xFFFFFF) + Dot(lookX, y + 1, size, 0x2B2650) +
         Dot(lookX - size * 0.35f, y - size * 0.35f, size * 0.36f, 0xFFFFFF);
}

std::string DrawEyes(const DieLook& look) {
  const std::string pair = Eye(kLeftEye) + Eye(kRightEye);
  switch (look.eyes) {
    case Eyes::Round: return pair;
    case Eyes::Wide: return Eye(kLeftEye, 41, 19, 0.32f) + Eye(kRightEye, 41, 19, 0.32f);
    case Eyes::Sleepy: return pair + Shape("M9 20H91V41H9z", look.color) + Stroke("M11 41H49M51 41H89");
    case Eyes::Angry:
      return pair + Shape("M9 20H91V23L50 39L9 23z", look.color) + Stroke("M12 24L46 37M88 24L54 37", 6);
    case Eyes::Worried: return pair + Shape("M8 20H92V37L50 21L8 37z", look.color) + Stroke("M11 35L42 23M89 35L58 23");
    case Eyes::Happy: return Stroke("M15 48Q30 24 45 48M55 48Q70 24 85 48", 7);
    case Eyes::Wink: return Eye(kLeftEye) + Stroke("M57 46Q71 30 85 46", 7);
    case Eyes::Cyclops: return Eye(50, 38, 25);
    case Eyes::Three: return Eye(22, 48, 13) + Eye(78, 48, 13) + Eye(50, 32, 15);
    case Eyes::Shades:
      return Shape("M7 28H93V40Q92 60 72 60Q56 60 53 39H47Q44 60 28 60Q8 60 7 40z") +
             Shape("M18 34h9l-8 15h-4zM62 34h9l-8 15h-3z", 0xAEB5E4);
    // The mask goes under the eyes, and their rims, being of its colour, melt into it.
    case Eyes::Masked:
      return Shape("M3 26Q50 16 97 26V58Q70 66 50 57Q30 66 3 58z") + Eye(kLeftEye, 41, 13) + Eye(kRightEye, 41, 13);
    // The lens discs reach x 49 and 51, and the bar painted first shows in the gap as the bridge.
    // An eye with its rim covers 16.5 of a disc's 21 units, which leaves a frame 4.5 wide.
    case Eyes::Glasses:
      return Stroke("M5 38H95") + Dot(28, 42, 21, 0xCF7408) + Dot(72, 42, 21, 0xCF7408) + Eye(28, 42, 15) +
             Eye(72, 42, 15);
  }
  // Reached only by a value outside the enumeration, which gets round eyes.
  return pair;
}

std::string DrawMouth(Mouth mouth) {
  switch (mouth) {
    case Mouth::Smile: return Stroke("M39 73Q50 85 61 73");
    case Mouth::Grin: return Shape("M32 69H68Q66 90 50 90Q34 90 32 69z") + Shape("M36 71H64L63 77H37z", 0xFFFFFF);
    case Mouth::Flat: return Stroke("M40 77H60");
    case Mouth::Frown: return Stroke("M39 82Q50 70 61 82");
    case Mouth::Open: return Dot(50, 78, 9, 0x2B2650) + Dot(50, 82, 4.5f, 0xF07F8A);
    // The lip is painted last so that it covers the roots of the teeth; the tongue below is done
    // the same way.
    case Mouth::Fangs: return Shape("M35 74l5 14l5 -11zM65 74l-5 14l-5 -11z", 0xFFFFFF) + Stroke("M32 72Q50 81 68 72");
    case Mouth::Tongue: return Shape("M47 76H62V83a7.5 7.5 0 0 1 -15 0z", 0xF07F8A) + Stroke("M36 72Q50 81 64 72");
    case Mouth::Moustache:
      return Shape("M50 69Q38 62 31 73Q26 79 18 74Q26 92 50 77Q74 92 82 74Q74 79 69 73Q62 62 50 69z");
    case Mouth::Beak: return Shape("M36 68Q50 56 64 68L50 89z", 0xF5A623);
    case Mouth::None: break;
  }
  return {};
}

// Drawn on the same square as the face, whose top edge is y 0, so what rises above the head has
// negative y. Most outlines run a little way into the face, where DrawPortrait hides their cut
// ends by painting the face over them. The views are of string literals and stay valid.
std::string_view CrestOutline(Crest crest) {
  switch (crest) {
    case Crest::Ears: return "M2 4a17 17 0 1 1 34 -6a17 17 0 1 1 -34 6M98 4a17 17 0 1 0 -34 -6a17 17 0 1 0 34 6";
    case Crest::Horns: return "M8 16Q-4 -4 4 -26Q14 -6 34 2zM92 16Q104 -4 96 -26Q86 -6 66 2z";
    case Crest::Antenna: return "M47 4V-12a9 9 0 1 1 6 0V4z";
    case Crest::Sprout: return "M47 4V-4Q20 -2 18 -24Q44 -28 50 -10Q56 -30 82 -26Q80 -2 53 -4V4z";
    case Crest::Crown: return "M24 4L19 -22L36 -10L50 -28L64 -10L81 -22L76 4z";
    case Crest::Wings: return "M6 66Q-24 60 -20 18Q-6 34 6 34zM94 66Q124 60 120 18Q106 34 94 34z";
    case Crest::Flame: return "M30 4Q24 -10 37 -19Q39 -10 44 -9Q42 -22 56 -29Q56 -16 66 -12Q74 -6 70 4z";
    case Crest::Spikes: return "M12 8L20 -18L36 2L50 -24L64 2L80 -18L88 8z";
    // The inner ellipse runs the opposite way round to the outer one, which is what makes it a
    // hole under SVG's default fill rule. Turned the same way, the halo would be a solid disc.
    case Crest::Halo: return "M20 -15a30 11 0 1 1 60 0a30 11 0 1 1 -60 0M29 -15a21 5 0 1 0 42 0a21 5 0 1 0 -42 0";
    case Crest::None: break;
  }
  return {};
}

// The fill has to come first, as the eyes and mouth lie on it. The corners beyond the rounding
// stay transparent.
std::string DrawFront(const DieLook& look) {
  return fmt::format(R"(<rect width="100" height="100" rx="24" fill="#{:06X}"/>)", look.color) + DrawEyes(look) +
         DrawMouth(look.mouth);
}

std::string Document(std::string_view viewBox, const std::string& shapes) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="{}">{}</svg>)",
                     viewBox, shapes);
}

/// Puts a crest together from simple solids.
class CrestModel {
 public:
  void Add(Ref<Mesh> solid, Vec3 position, float roll = 0, Vec3 scale = kOne, Color tint = Color::kWhite) {
    mesh->Append(*solid, Trs(position, Euler(0, 0, roll), scale), tint);
  }

  /// Adds the solid on the right, and its mirror image on the left.
  void AddPair(Ref<Mesh> solid, Vec3 position, float roll = 0, Vec3 scale = kOne) {
    // Only the place and the roll are mirrored, not the solid, so it must itself be the same on
    // its left and right, as spheres and cones are. A negative roll tips the top of the right one
    // outward, toward positive x.
    Add(solid, position, roll, scale);
    Add(solid, position * Vec3(-1, 1, 1), -roll, scale);
  }

  Ref<Mesh> mesh = New<Mesh>();
};

/// A tongue of fire, turned about its upright: round at its foot, whose middle is the origin, and drawn out to a
/// point above it, its sides curving in as a candle's flame does.
Ref<Mesh> Tongue(float radius, float height, int segments) {
  // The foot is a quarter circle from straight below the origin out to the full radius, so the
  // solid reaches one radius below its origin.
  constexpr int kFootSteps = 5;
  constexpr int kTipSteps = 8;
  constexpr float kTaper = 1.5f;
  List<Vec2> outline;
  for (int i = 0; i <= kFootSteps; ++i) {
    const float angle = kPi / 2 * (static_cast<float>(i) / kFootSteps - 1);
    outline.Add(Vec2(std::cos(angle), std::sin(angle)) * radius);
  }
  // Starts at 1 because the foot has already placed the point at height 0; a second one there
  // would make a ring of faces with no height. The last step gives a radius of 0 and closes the
  // tip.
  for (int i = 1; i <= kTipSteps; ++i) {
    const float along = static_cast<float>(i) / kTipSteps;
    // Halfway up, the radius is down to 0.5 to the power 1.5, about 0.35 of the foot's. A taper of
    // 1 would give the straight sides of a cone.
    outline.Add({radius * std::pow(1 - along, kTaper), height * along});
  }
  return meshes::Lathe(outline, segments);
}

}  // namespace

Ref<Sprite> DrawVisage(const DieLook& look) {
  return Sprite::FromSvg("Visage", Document("0 0 100 100", DrawFront(look)));
}

// Without a crest the view is 128 units wide instead of 144, so the face fills more of the same
// 256 pixels. Both views are square like the picture; the wider one reaches from -22 to 122, which
// just holds the wings.
Ref<Sprite> DrawPortrait(std::string name, const DieLook& look) {
  const bool bare = look.crest == Crest::None;
  const std::string crest = bare ? "" : Shape(CrestOutline(look.crest), look.accent);
  // Three units larger than the face on every side, with its corner radius larger by the same
  // three, so the border is equally thick round the corners.
  const std::string rim = R"(<rect x="-3" y="-3" width="106" height="106" rx="27" fill="#2B2650"/>)";
  return Sprite::FromSvg(std::move(name),
                         Document(bare ? "-14 -18 128 128" : "-22 -34 144 144", crest + rim + DrawFront(look)));
}

Ref<Mesh> ModelCrest(Crest crest) {
  constexpr int kSegments = 14;
  // Positive z is the back of the die, so a crest placed here stands behind the middle of the top.
  constexpr float kBack = 0.45f;
  const auto ball = [](float radius) { return meshes::Sphere(radius, kSegments); };
  const auto spike = [](float radius, float height) { return meshes::Cone(radius, height, kSegments); };
  CrestModel model;
  switch (crest) {
    case Crest::Ears: model.AddPair(ball(0.2f), {0.4f, 0.56f, kBack}, 0, {1, 1, 0.5f}); break;
    case Crest::Horns: model.AddPair(spike(0.13f, 0.45f), {0.53f, 0.56f, 0.2f}, -32); break;
    case Crest::Antenna:
      model.Add(meshes::Cylinder(0.025f, 0.4f, kSegments), {0, 0.6f, kBack});
      model.Add(ball(0.1f), {0, 0.84f, kBack});
      break;
    case Crest::Sprout:
      model.Add(meshes::Cylinder(0.03f, 0.3f, kSegments), {0, 0.55f, kBack});
      // Balls flattened into leaves. The roll lifts their outer ends, and the inner ends meet at
      // the stem: 0.17 less 0.19 times the cosine of 28 degrees is about 0.
      model.AddPair(ball(0.19f), {0.17f, 0.76f, kBack}, 28, {1, 0.42f, 0.6f});
      break;
    case Crest::Crown:
      model.Add(meshes::RoundedBox({0.66f, 0.16f, 0.12f}, 0.04f, 2), {0, 0.52f, kBack});
      model.Add(spike(0.11f, 0.3f), {0, 0.73f, kBack});
      model.AddPair(spike(0.1f, 0.24f), {0.25f, 0.69f, kBack}, -12);
      break;
    case Crest::Wings: model.AddPair(ball(0.28f), {0.66f, 0.24f, 0.1f}, 35, {1, 0.25f, 0.75f}); break;
    case Crest::Flame: {
      // Tongues of fire of unequal sizes that lean the same way, orange outside and the accent's gold at the heart,
      // which stands in front so that it shows from the side too: one colour and even spikes would read as a crown, and
      // a drop under a cone as a gold ornament.
      const Color outer{1.0f, 0.48f, 0.2f, 1};
      model.Add(Tongue(0.21f, 0.58f, kSegments), {0.02f, 0.6f, kBack}, -12, kOne, outer);
      model.Add(Tongue(0.1f, 0.3f, kSegments), {0.17f, 0.57f, kBack + 0.03f}, -24, kOne, outer);
      model.Add(Tongue(0.07f, 0.17f, kSegments), {-0.15f, 0.56f, kBack + 0.03f}, 6, kOne, outer);
      // The heart's foot comes forward to z 0.21 and the big tongue's to 0.24, so it breaks
      // through the front by 0.03. It is the one tongue given no tint, and keeps the default
      // white.
      model.Add(Tongue(0.13f, 0.32f, kSegments), {0.02f, 0.58f, kBack - 0.11f}, -10);
      break;
    }
    case Crest::Spikes:
      model.Add(spike(0.11f, 0.3f), {0, 0.58f, kBack});
      model.AddPair(spike(0.1f, 0.26f), {0.3f, 0.55f, kBack}, -15);
      model.AddPair(spike(0.1f, 0.24f), {0.58f, 0.2f, 0}, -80);
      break;
    case Crest::Halo: model.Add(meshes::Torus(0.24f, 0.035f, 24), {0, 0.7f, 0.15f}); break;
    // Leaves the mesh empty; the caller still gets a mesh and not a null reference.
    case Crest::None: break;
  }
  return model.mesh;
}

// Every crest but the flame gets 1, None included.
float CrestGlow(Crest crest) {
  constexpr float kFlameGlow = 2.6f;
  return crest == Crest::Flame ? kFlameGlow : 1;
}

}  // namespace pebblor
