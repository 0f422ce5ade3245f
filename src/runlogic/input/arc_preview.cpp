/*
 * Draws a circular arc of dots between two points, with a marker at its end. Both a change of the
 * points and the frame's refresh lead to the same drawing step, which lays everything out anew, so
 * the dots keep flowing while the aim stands still. The mouse driver feeds the arc its own
 * position and the mouse's.
 */
#include "runlogic/input/arc_preview.h"

#include <cmath>

#include "engine/core/color.h"
#include "engine/core/coroutine.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/input/input.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"

namespace pebblor {
namespace {

constexpr Color kValidColor{1, 0, 0, 1};
constexpr Color kInvalidColor{0.5f, 0.5f, 0.5f, 1};

void Place(Ref<Renderer> part, Vec3 centre, Vec3 spoke, Color color) {
  part->GetTransform()->SetLocalPosition(centre + spoke);
  part->GetTransform()->SetLocalRotation(FromToRotation(kUp, spoke));
  part->GetMaterial()->SetMainColor(color);
}

}  // namespace

void ArcPreview::SetPoints(Vec3 from, Vec3 to) {
  start = from;
  end = to;
  Draw();
}

// The arc is laid out along the object's own forward axis, and then the object is aimed. The straight chord is not
// drawn as a guide: the game has no editor view in which such a line could be seen.
void ArcPreview::Draw() {
  // The radius of the circle whose arc spans the chord and rises by height. Chord 2 and height 0.5
  // give 1 + 0.25 = 1.25, a half angle of acos(0.6), about 0.93, and an arc 2.32 long, which at
  // spacing 0.5 takes 4 + 1 dots.
  const float chord = Distance(start, end);
  const float radius = chord * chord / (8 * height) + height / 2;
  // The clamp keeps a rounding error from pushing acos out of its domain, which would give NaN.
  const float halfAngle = std::acos(Clamp((radius - height) / radius, -1.0f, 1.0f));
  const float step = spacing / radius * kRadToDeg;
  const int count = static_cast<int>(2 * halfAngle * radius / spacing) + 1;
  EnsureDots(count);

  const Vec3 centre{0, height - radius, chord / 2};
  const auto spokeAt = [&](float degrees) { return Euler(degrees, 0, 0) * -centre; };
  const float fadeLength = (centre + spokeAt(step / 2)).z;
  // The offset runs from 0 up to one step and starts over. By then each dot has reached the next
  // one's place, so the jump does not show.
  const float offset = Repeat(Time::Now() * speed * step, step);
  const Color color = valid ? kValidColor : kInvalidColor;
  for (int i = 0; i < count; ++i) {
    const Vec3 spoke = spokeAt(offset + static_cast<float>(i) * step);
    const float along = (centre + spoke).z;
    Place(dots[i], centre, spoke, color.WithAlpha(FadeAlpha(along, chord - endGap - along, fadeLength)));
  }
  Place(marker, centre, Vec3(0, 0, chord) - centre, color);
  // Dots and marker are children of this object, so this one turn aims them all.
  GetTransform()->SetPositionAndRotation(start, LookRotation(end - start, up));
}

void ArcPreview::EnsureDots(int count) {
  if (!marker) marker = Instantiate<Renderer>(markerPrefab, GetTransform());
  while (dots.Count() < count) dots.Add(Instantiate<Renderer>(dotPrefab, GetTransform()));
  // Surplus dots are hidden and kept for a longer arc.
  for (int i = 0; i < dots.Count(); ++i) dots[i]->GetGameObject()->SetActive(i < count);
}

float ArcPreview::FadeAlpha(float a, float b, float length) {
  // Either end alone can hide a dot: 1 and 0.5 give 0.5, while 1 and 0 give 0.
  return Clamp01(Clamp01(a / length) + Clamp01(b / length) - 1);
}

void ArcMouseDriver::Update() {
  const Vec2 mouse = Input::MousePosition();
  arc->SetPoints(GetTransform()->Position(), Camera::Main()->ScreenToWorldPoint({mouse.x, mouse.y, depth}));
}

void ArcMouseDriver::SetArc(Ref<ArcPreview> newArc) {
  // The old arc is hidden first, so passing the same arc again leaves it shown, and passing null
  // just hides it.
  if (arc) arc->SetActiveIfChanged(false);
  arc = newArc;
  if (arc) arc->SetActiveIfChanged(true);
}

}  // namespace pebblor
