/*
 * Builds each dealer's figure from simple solids hung on the joint that the caller passes in.
 * Positions are in the model's own units, about 1 for the full height, and faces lie towards
 * negative z. Paired parts come from a loop over the two sides, and parts that must turn together
 * hang on a joint of their own. Most figures are left as they are built, but the fireflies and the
 * guardian hand joints back, so that the caller can animate those parts apart from the rest.
 */
#include "scenes/run/dealer_models.h"

#include <cmath>

#include "engine/scene/transform.h"
#include "scenes/theme.h"

namespace pebblor::figure {
namespace {

using namespace theme;

// Multiplying an x offset by the side mirrors a part, and multiplying its tilt about z by the side
// mirrors the lean as well. Forgetting the second would make both parts lean the same way.
constexpr float kSides[] = {-1, 1};
constexpr Color kWood = Color::Hex(0x9A6A44);
constexpr Color kIron = Color::Hex(0x8890AC);

void AddFeet(Part root, Color color) {
  for (float side : kSides) Blob(root, {0.15f * side, 0.04f, -0.1f}, {0.2f, 0.11f, 0.26f}, color);
}

}  // namespace

void Pedlar(Part root) {
  constexpr Color kFur = Color::Hex(0xE9D7B4);
  Block(root, {0, 0.62f, 0.3f}, {0.7f, 0.85f, 0.4f}, kWood);
  // The quarter turn about z lays the rod across the pack instead of leaving it upright.
  Tilted(Rod(root, {0, 1.1f, 0.3f}, 0.1f, 0.8f, kBad), {0, 0, 90});
  Blob(root, {0, 0.26f, 0}, {0.5f, 0.5f, 0.45f}, kFur);
  Hoop(root, {0, 0.43f, 0}, 0.2f, 0.06f, kDew);
  Blob(root, {0, 0.64f, -0.02f}, {0.54f, 0.46f, 0.44f}, kFur);
  AddEyes(root, {0.11f, 0.66f, -0.22f}, 0.17f);
  // For side 1 the wing stands at x 0.42 and leans by -25 degrees; for side -1 it stands at -0.42
  // and leans by 25. The feelers are mirrored in the same way.
  for (float side : kSides) {
    Tilted(Blob(root, {0.42f * side, 0.4f, 0.05f}, {0.5f, 0.3f, 0.05f}, kMist), {0, 0, -25 * side});
    Tilted(Blob(root, {0.15f * side, 0.95f, -0.05f}, {0.08f, 0.3f, 0.04f}, kGold), {0, 0, -22 * side});
  }
  AddFeet(root, kTar);
}

void Duellist(Part root) {
  constexpr Color kShell = Color::Hex(0xC8443C);
  Blob(root, {0, 0.4f, 0}, {0.66f, 0.76f, 0.56f}, kShell);
  Blob(root, {0, 0.26f, -0.17f}, {0.4f, 0.34f, 0.24f}, kSand);
  Spike(root, {0, 0.9f, -0.02f}, 0.09f, 0.36f, kCream);
  AddEyes(root, {0.12f, 0.55f, -0.25f}, 0.16f);
  for (float side : kSides)
    Tilted(Block(root, {0.12f * side, 0.65f, -0.27f}, {0.18f, 0.04f, 0.04f}, kInk), {0, 0, 18 * side});
  // The hand, the guard and the blade are placed in this joint's space, so its tilt of -18 degrees
  // turns them as one. Hung on the root, each would need its own turned position.
  const Part sword = Tilted(Joint(root, {0.38f, 0.3f, -0.12f}), {0, 0, -18});
  Blob(sword, kZero, Vec3(0.14f), kShell);
  Rod(sword, {0, 0.09f, 0}, 0.09f, 0.03f, kGold);
  Spike(sword, {0, 0.42f, 0}, 0.04f, 0.66f, kWood);
  AddFeet(root, kTar);
}

void Juggler(Part root) {
  Blob(root, {0, 0.3f, 0}, {0.82f, 0.6f, 0.6f}, kMoss);
  for (float side : kSides) Blob(root, {0.19f * side, 0.56f, -0.1f}, Vec3(0.25f), kMoss);
  // The x of 0.19 is the offset of the two bumps above, so the eyes have to move along with them.
  AddEyes(root, {0.19f, 0.58f, -0.21f}, 0.17f);
  AddSmile(root, {0, 0.42f, -0.24f}, 0.26f);
  Rod(root, {0, 0.68f, 0.06f}, 0.24f, 0.03f, kTar);
  Rod(root, {0, 0.85f, 0.06f}, 0.15f, 0.34f, kTar);
  Rod(root, {0, 0.74f, 0.06f}, 0.155f, 0.07f, kGold);
  for (float place : {-0.26f, 0.0f, 0.26f}) Rod(root, {place, 0.08f, -0.42f}, 0.08f, 0.16f, kEmber);
}

List<Part> Fireflies(Part root) {
  constexpr int kCount = 7;
  List<Part> flies;
  for (int i = 0; i < kCount; ++i) {
    // The first fly takes the middle and the other six stand on a ring, hence the division by
    // kCount - 1. Fly 1 is at 60 degrees, so at x 0.18 and y 0.29 before the lift of 0.55, and fly
    // 6 closes the ring at 360.
    const float angle = 2 * kPi * static_cast<float>(i) / (kCount - 1);
    const Vec3 place = i == 0 ? kZero : Vec3(0.36f * std::cos(angle), 0.34f * std::sin(angle), 0.1f);
    // The outer joint holds the fly's place and the inner one is handed back. An animation may
    // then set the inner position around zero without pulling the fly to the middle.
    const Part fly = Joint(Joint(root, place + kUp * 0.55f));
    Glow(fly, kZero, Vec3(0.2f), kSpark);
    for (float side : kSides)
      Tilted(Blob(fly, {0.1f * side, 0.09f, 0.04f}, {0.15f, 0.08f, 0.02f}, kPaper), {0, 0, 35 * side});
    AddEyes(fly, {0.04f, 0.01f, -0.09f}, 0.07f);
    flies.Add(fly);
  }
  return flies;
}

void Echo(Part root) {
  Blob(root, {0, 0.68f, 0}, Vec3(0.56f), kMist);
  Rod(root, {0, 0.48f, 0}, 0.28f, 0.4f, kMist);
  for (float place : {-0.18f, 0.0f, 0.18f}) Blob(root, {place, 0.28f, -0.06f}, {0.2f, 0.24f, 0.34f}, kMist);
  AddEyes(root, {0.11f, 0.68f, -0.26f}, 0.16f);
  Glow(root, {0, 0.52f, -0.28f}, {0.08f, 0.1f, 0.03f}, kInk);
}

void Smith(Part root) {
  constexpr Color kVelvet = Color::Hex(0x6C5B86);
  Blob(root, {0, 0.38f, 0}, {0.72f, 0.76f, 0.6f}, kVelvet);
  Block(root, {0, 0.2f, -0.24f}, {0.4f, 0.28f, 0.1f}, kWood);
  Blob(root, {0, 0.45f, -0.32f}, {0.13f, 0.1f, 0.14f}, Color::Hex(0xF2A0AE));
  AddEyes(root, {0.12f, 0.57f, -0.25f}, 0.13f);
  // The quarter turn about x stands the hoops upright before the eyes. They repeat the eyes' x of
  // 0.12 and y of 0.57, so the two lines change together.
  for (float side : kSides) Tilted(Hoop(root, {0.12f * side, 0.57f, -0.26f}, 0.08f, 0.018f, kGold), {90, 0, 0});
  const Part hammer = Tilted(Joint(root, {-0.4f, 0.28f, -0.1f}), {0, 0, 15});
  Blob(hammer, kZero, Vec3(0.16f), kVelvet);
  Rod(hammer, {0, 0.2f, 0}, 0.03f, 0.55f, kWood);
  Block(hammer, {0, 0.5f, 0}, {0.3f, 0.17f, 0.17f}, kIron);
  AddFeet(root, Color::Hex(0xF2A0AE));
}

void Stargazer(Part root) {
  constexpr Color kFeather = Color::Hex(0xB98B62);
  Blob(root, {0, 0.38f, 0}, {0.64f, 0.76f, 0.56f}, kFeather);
  Blob(root, {0, 0.24f, -0.16f}, {0.4f, 0.36f, 0.26f}, kCream);
  for (float side : kSides)
    Tilted(Blob(root, {0.32f * side, 0.32f, 0}, {0.14f, 0.44f, 0.3f}, kWood), {0, 0, 12 * side});
  AddEyes(root, {0.13f, 0.54f, -0.24f}, 0.22f);
  // Half a turn about x makes the spike point down, as a beak does.
  Tilted(Spike(root, {0, 0.42f, -0.3f}, 0.045f, 0.11f, kGold), {180, 0, 0});
  Rod(root, {0, 0.72f, 0}, 0.3f, 0.03f, kTwilight);
  Spike(root, {0, 0.94f, 0}, 0.2f, 0.44f, kTwilight);
  Glow(root, {0, 1.17f, 0}, Vec3(0.09f), kSpark);
  AddFeet(root, kGold);
}

Part Guardian(Part root) {
  Block(root, {-0.08f, 0.42f, 0.1f}, {0.86f, 0.84f, 0.6f}, kIron);
  Blob(root, {-0.18f, 0.84f, 0.1f}, {0.6f, 0.16f, 0.5f}, kMoss);
  Block(root, {0.36f, 0.13f, -0.36f}, {0.36f, 0.26f, 0.24f}, kWood);
  Block(root, {0.36f, 0.15f, -0.48f}, {0.08f, 0.1f, 0.03f}, kGold);
  // The waking eyes hang on this joint and the closed lids on the root, so the caller can show,
  // hide or stretch the former alone. Both sets share their places, x 0.09 and -0.25, and the
  // joint stands 0.01 nearer to the viewer, which lets the open eyes cover the lids.
  const Part waking = Joint(root, {-0.08f, 0.54f, -0.21f});
  for (float side : kSides) {
    Block(root, {-0.08f + 0.17f * side, 0.54f, -0.2f}, {0.17f, 0.035f, 0.03f}, kInk);
    Tilted(Glow(waking, {0.17f * side, 0, 0}, {0.23f, 0.16f, 0.05f}, kEmber), {0, 0, 15 * side});
  }
  return waking;
}

void Stranger(Part root) {
  Spike(root, {0, 0.36f, 0}, 0.38f, 0.72f, kTwilight);
  Blob(root, {0, 0.66f, 0}, {0.5f, 0.52f, 0.48f}, kTwilight);
  // The dark face lies in the hood's front, and the eyes are set further forward still, at z
  // -0.25, so that they are not buried in it.
  Glow(root, {0, 0.64f, -0.16f}, {0.36f, 0.34f, 0.2f}, kNight);
  AddEyes(root, {0.075f, 0.66f, -0.25f}, 0.1f);
  Blob(root, {0, 0.4f, -0.18f}, Vec3(0.08f), kGold);
}

}  // namespace pebblor::figure
