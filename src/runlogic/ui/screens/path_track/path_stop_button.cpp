/*
 * Draws the stops of a path track and the lines between them. A stop owns a pool of lines: AddLink
 * takes the next one, gives it a link and lays it out, and ClearLines hides them all and starts
 * the pool over. ResetVisuals has to run before AddLink, because it initialises the lines that
 * Layout then works on. GetReachableStops lights the stops that may be chosen next, and Click
 * passes a choice to the handler that the track has set.
 */
#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/encounters/path_tables.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/screens/path_track/path_track.h"

namespace pebblor {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;
// Offsets no longer than this count as having no direction, which avoids dividing by a length near
// zero.
constexpr float kShortestDirection = 1e-5f;
constexpr float kSmallestLengths = 1e-15f;

Color PaletteColour(Color ColorPalette::* field) { return (*GameUtils::GetColorPalette()).*field; }

/// The signed angle in degrees from one direction to the other, both in the plane.
float SignedAngle(Vec2 from, Vec2 to) {
  const float lengths = Length(from) * Length(to);
  // A zero vector, such as Layout passes for two stops on the same spot, gives 0 instead of a
  // division by zero.
  if (lengths < kSmallestLengths) return 0;
  // Rounding can push the quotient slightly past 1, where acos gives no number.
  const float cosine = std::clamp(Dot(from, to) / lengths, -1.0f, 1.0f);
  const float angle = std::acos(cosine) * kDegreesPerRadian;
  // The sign of the cross product tells the side: from (1, 0) to (0, 1) it is 1 and the angle 90,
  // to (0, -1) it is -1 and the angle -90.
  return from.x * to.y - from.y * to.x < 0 ? -angle : angle;
}

Vec2 Planar(Vec3 point) { return {point.x, point.y}; }

}  // namespace

void PathLinkLine::Init() {
  solidRect = solidGraphic->GetGameObject()->GetComponent<RectTransform>();
  lockedRect = lockedGraphic->GetGameObject()->GetComponent<RectTransform>();
  const Color idle = PaletteColour(&ColorPalette::pathLineIdleColor);
  TintKeepingAlpha(solidGraphic, idle);
  TintKeepingAlpha(lockedGraphic, idle);
}

// From (0, 0) to (3, 4) the line becomes 5 long and, with the stop's right along x, turns about 53
// degrees; its thickness is kept. Both positions are local, so the stops must share a parent.
// `link` must be set already, as the last line reads it.
void PathLinkLine::Layout(Ref<RectTransform> fromRect, Ref<RectTransform> toRect) {
  const Vec2 offset = Planar(toRect->LocalPosition()) - Planar(fromRect->LocalPosition());
  const float length = Length(offset);
  const Vec2 direction = length > kShortestDirection ? offset / length : Vec2{0, 0};
  const float angle = SignedAngle(Planar(fromRect->Right()), direction);

  const Ref<RectTransform> rect = GetRectTransform();
  rect->SetSizeDelta({length, rect->SizeDelta().y});
  rect->SetLocalRotation(kIdentity);
  rect->SetLocalRotation(AngleAxis(angle, kForward));
  link->alwaysOpen ? ShowSolid() : ShowLocked();
}

void PathLinkLine::HideAll() {
  solidRect->GetGameObject()->SetActive(false);
  lockedRect->GetGameObject()->SetActive(false);
}

void PathLinkLine::ShowSolid() {
  HideAll();
  solidRect->GetGameObject()->SetActive(true);
  // The colour methods tint `activeGraphic`, so it has to follow the drawing that is visible. It
  // is first set by Layout, which must therefore come before them.
  activeGraphic = solidGraphic;
}

void PathLinkLine::ShowLocked() {
  HideAll();
  lockedRect->GetGameObject()->SetActive(true);
  activeGraphic = lockedGraphic;
}

void PathLinkLine::ColourIdle() { TintKeepingAlpha(activeGraphic, PaletteColour(&ColorPalette::pathLineIdleColor)); }

void PathLinkLine::ColourAvailable() {
  TintKeepingAlpha(activeGraphic, PaletteColour(&ColorPalette::pathLineAvailableColor));
}

void PathLinkLine::ColourTravelled() {
  TintKeepingAlpha(activeGraphic, PaletteColour(&ColorPalette::pathLineTravelledColor));
}

void PathStopButton::ResetVisuals() {
  if (auxMarker) auxMarker->GetGameObject()->SetActive(false);
  for (const Ref<PathLinkLine>& line : lines) line->Init();
  highlight->SetActive(false);
}

void PathStopButton::Bind(Ref<PathStep> newStep) {
  step = newStep;
  MarkNormal();
}

void PathStopButton::MarkNormal() {
  reachable = false;
  HideStates();
  normalObject->SetActive(true);
}

void PathStopButton::MarkReachable() {
  reachable = true;
  HideStates();
  reachableObject->SetActive(true);
}

// Hides the pictures only; `reachable` keeps its value, and the callers that need it changed set
// it themselves.
void PathStopButton::HideStates() {
  normalObject->SetActive(false);
  reachableObject->SetActive(false);
}

void PathStopButton::ResetLinkedStops() {
  for (const Ref<PathStopButton>& stop : linkedStops) stop->MarkNormal();
}

// Also stops the button from taking clicks. Setting `linesUsed` to 0 makes the next AddLink start
// again at the first line.
void PathStopButton::ClearLines() {
  reachable = false;
  linesUsed = 0;
  for (const Ref<PathLinkLine>& line : lines) line->SetActiveIfChanged(false);
}

void PathStopButton::AddLink(Ref<PathStopButton> other, Ref<PathLink> link) {
  // The pool does not grow, so a stop needs at least as many lines as links leaving it.
  const Ref<PathLinkLine> line = lines[linesUsed];
  line->link = link;
  line->Layout(GetRectTransform(), other->GetRectTransform());
  line->SetActiveIfChanged(true);
  linkedStops.Add(other);
  ++linesUsed;
}

// Matches by the step a link leads to, and gives null when no link leads there.
Ref<PathLinkLine> PathStopButton::FindLineTo(Ref<PathStopButton> other) const {
  return lines.Find([&](const Ref<PathLinkLine>& line) { return line->link && line->link->to == other->step; });
}

void PathStopButton::ColourLineTo(Ref<PathStopButton> other) {
  const Ref<PathLinkLine> taken = FindLineTo(other);
  for (int i = 0; i < linesUsed; ++i) {
    if (lines[i] != taken) lines[i]->ColourIdle();
  }
  // Null when no link leads that way, as on a return against the direction of the links. All used
  // lines are idle then.
  if (taken) taken->ColourTravelled();
}

void PathStopButton::ShowLines() {
  normalObject->SetActive(true);
  // Goes by `link` rather than `linesUsed`, which ClearLines has set to 0.
  for (const Ref<PathLinkLine>& line : lines) {
    if (!line->link) continue;
    line->SetActiveIfChanged(line->link->alwaysOpen);
    if (line->link->alwaysOpen) line->ShowSolid();
  }
}

SelectionGroup::Items PathStopButton::GetReachableStops() {
  SelectionGroup::Items result;
  for (const Ref<PathStopButton>& stop : linkedStops) {
    const Ref<PathLinkLine> line = FindLineTo(stop);
    // A stop behind a conditional link may still be marked from an earlier offer, so it is reset
    // before the condition is tested again.
    if (!line->link->alwaysOpen) stop->MarkNormal();
    if (!line->link->IsConditionMet()) continue;
    stop->MarkReachable();
    result.Add(stop);
    line->ColourAvailable();
  }
  return result;
}

// `reachable` is what guards the track: clicks, whether by pointer or by Submit, do nothing on
// other stops.
void PathStopButton::Click() {
  if (!reachable) return;
  clickHandler(this);
  AudioManager::Instance()->PlaySound(AudioChannel::Effects, AssetLibrary::Instance()->GetRandomSound(kClickSound));
}

void PathStopButton::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) Click();
}

void PathStopButton::SetSelected(bool selected) { highlight->SetActive(selected); }

void PathStopButton::Submit(bool) { Click(); }

}  // namespace pebblor
