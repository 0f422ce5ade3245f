/*
 * Builds a cell of the board with everything that hangs on it: the tile, the item places, the
 * glows, the marker, the burrow and the pointer's target. FitCell does this for both kinds of cell
 * and stores each piece in the cell's fields, through which the game reaches it later.
 * BuildSpecialCell then adds rising glyphs and a target sign. Flat pieces lie almost on top of
 * each other, so small differences in height and sorting order decide which is seen.
 */
#include "scenes/board/cell_prefab.h"

#include "engine/animation/animator.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/meshes.h"
#include "engine/physics/collider.h"
#include "engine/ui/pointer_trigger.h"
#include "runlogic/board/board_layers.h"
#include "runlogic/board/cell/cell_marker.h"
#include "runlogic/board/cell/special_cell.h"
#include "scenes/art/glyphs.h"
#include "scenes/board/board_art.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

// The tile is 0.014 smaller than the cell pitch both ways, which makes it 0.231 by 0.276 and
// leaves a gap of 0.014 between neighbours.
constexpr Vec3 kTileSize{kCellPitch.x - 0.014f, 0.03f, kCellPitch.y - 0.014f};
constexpr Vec2 kTileTop{kTileSize.x, kTileSize.z};
// The marker, the burrow and the die's stand point all use this, so they stay aligned when it is
// changed.
constexpr Vec3 kStandPoint{0, 0, 0.028f};
constexpr float kItemPitch = 0.052f;
constexpr float kItemRow = -0.088f;

/// Lights the tile in a colour for as long as it plays.
Ref<ParticleSystem> AddGlow(std::string name, Ref<Transform> cell, Decal shape, Color color, float height) {
  const auto glow = AddPoint(std::move(name), cell, {0, height, 0})->GetGameObject()->AddComponent<ParticleSystem>();
  // One particle is emitted per round of 0.6 seconds and lives for 1.1, so each overlaps the next
  // by half a second and the light does not go out between rounds.
  glow->settings = {.duration = 0.6f,
                    .loop = true,
                    .burst = 1,
                    .lifetime = 1.1f,
                    .size = kTileTop.x - 0.008f,
                    .fadeIn = 0.08f,
                    .fadeOut = 0.6f,
                    .flat = true};
  glow->texture = DecalSprite(shape)->texture;
  glow->sortingOrder = -1;
  glow->SetStartColor(color);
  return glow;
}

Ref<CellMarker> AddMarker(Ref<Transform> cell) {
  constexpr Vec2 kPictureSize{0.15f, 0.15f};
  const Ref<Transform> holder = AddPoint("Marker", cell, kStandPoint);
  const Ref<CellMarker> marker = holder->GetGameObject()->AddComponent<CellMarker>();
  // The three sprites start without a picture.
  marker->mainSprite = AddFlatSprite("Picture", holder, nullptr, kPictureSize, Color::kWhite, {0, 0.0006f, 0});
  // This puts the picture below the pulse, which keeps the -1 of flat sprites, and above the
  // sockets at -3.
  marker->mainSprite->sortingOrder = -2;
  marker->pulseSprite = AddFlatSprite("Pulse", holder, nullptr, kPictureSize, Color::kWhite, {0, 0.004f, 0});
  marker->badgeSprite = AddStandingSprite("Badge", holder, nullptr, 0.046f, Color::kWhite, {0.085f, 0.018f, 0.07f});
  marker->badgeObject = marker->badgeSprite->GetGameObject();
  // Comes last, since the sprites and the badge's object have to be set before the marker is
  // cleared.
  marker->Clear();
  return marker;
}

/// Opens a hole where a die comes up or goes down.
Ref<Animator> AddBurrow(Ref<Transform> cell) {
  constexpr float kSeconds = 0.55f;
  const Ref<Transform> place = AddPoint("Burrow", cell, kStandPoint);
  const auto hole =
      AddFlatSprite("Hole", place, DecalSprite(Decal::Disc), Vec2(kDieSize * 1.5f), theme::kNight, {0, 0.0015f, 0});
  const Ref<ParticleSystem> dust = AddPuff("Dust", place, theme::kSand, 12, kZero);
  // Only the hole's own object is switched off. The place, with its animator and dust, stays
  // active so that the clips can run.
  const Ref<GameObject> holeObject = Hidden(hole);
  // The hole appears at 0, grows to full size in 0.1 seconds, stays until 0.38 and has shrunk
  // again by 0.55, when it is switched off. This lambda may capture by reference because it is
  // used only inside this function; the inner one runs later and so holds its own copy of the
  // dust.
  const auto open = [&](float dustAt) {
    return AnimationClip(kSeconds)
        .Active(holeObject, {{0, true}, {kSeconds, false}})
        .Scale(hole->GetTransform(), {{0, 0.1f}, {0.1f, 1, Ease::OutBack}, {0.38f, 1}, {kSeconds, 0.1f}})
        .At(dustAt, {dust, [dust] { dust->Play(); }});
  };

  const Ref<Animator> animator = place->GetGameObject()->AddComponent<Animator>();
  animator->AddState("Closed");
  // The two clips differ only in when the dust flies: early for a die that comes up, and later for
  // one that goes down.
  animator->AddState("Up", open(0.05f));
  animator->AddState("Down", open(0.25f));
  for (const bool emerging : {true, false}) {
    const char* state = emerging ? "Up" : "Down";
    // Both conditions must hold, so the direction has to be set no later than the burrow
    // parameter, or the wrong clip may start.
    animator->AddTransition("Closed", state,
                            {When::Bool(Cell::kBurrowParameter, true), When::Bool(Cell::kEmergeParameter, emerging)});
    animator->AddTransition(state, "Closed", When::ClipEnded());
  }
  return animator;
}

void AddPointerTarget(Ref<Cell> cell) {
  const Ref<GameObject> object = cell->GetGameObject();
  object->layer = board_layers::kCells;
  object->tag = board_layers::kCellTag;
  // It spans the gaps too, so that the pointer never falls between two cells.
  const Ref<BoxCollider> collider = object->AddComponent<BoxCollider>();
  collider->size = {kCellPitch.x, kTileSize.y, kCellPitch.y};
  // Half the height down, so the target's top is level with the tile's at height 0.
  collider->center = {0, -kTileSize.y / 2, 0};
  const Ref<HoverTrigger> hover = object->AddComponent<HoverTrigger>();
  hover->onEnter.Add({cell, [cell](PointerEvent&) { cell->RaiseOverlayHighlightOn(); }});
  hover->onExit.Add({cell, [cell](PointerEvent&) { cell->RaiseOverlayHighlightOff(); }});
}

void FitCell(Ref<Cell> cell) {
  const Ref<Transform> root = cell->GetTransform();
  cell->tile = MeshRenderer::Create("Tile", root, meshes::RoundedSlab(kTileSize, 0.036f, 0.006f),
                                    Material::Lit(theme::kCream), {0, -kTileSize.y / 2, 0});
  for (int i = 0; i < Cell::kCapacity; ++i) {
    // Subtracting 1.5 centres a row of four: the places lie at -0.078, -0.026, 0.026 and 0.078.
    // Another capacity would need another offset. The negative depth puts the row near the
    // player's edge, in front of the die.
    const Vec3 place{(static_cast<float>(i) - 1.5f) * kItemPitch, 0, kItemRow};
    cell->itemAnchors.Add(AddPoint("Item place", root, place));
    AddFlatSprite("Socket", root, DecalSprite(Decal::Disc), Vec2(0.04f), theme::kSand, place + kUp * 0.0004f)
        ->sortingOrder = -3;
  }
  cell->standPoint = AddPoint("Stand point", root, kStandPoint);
  // One die's edge below the stand point, at a height of -0.072, so a die there is sunk beneath
  // the tile.
  cell->secondPoint = AddPoint("Burrow point", root, kStandPoint - kUp * kDieSize);
  // The glows share a sorting order, so each gets a height of its own, from 0.001 to 0.0014, with
  // the selection frame above them at 0.002.
  cell->markParticles = AddGlow("Mark", root, Decal::Patch, theme::kEmber.WithAlpha(0.7f), 0.001f);
  cell->altMarkParticles = AddGlow("Second mark", root, Decal::Patch, theme::kDew.WithAlpha(0.7f), 0.0012f);
  cell->pointerParticles = AddGlow("Pointer", root, Decal::Frame, theme::kGold, 0.0014f);
  cell->selectionMarker =
      Hidden(AddFlatSprite("Selection", root, DecalSprite(Decal::Frame), kTileTop, theme::kKeyword, {0, 0.002f, 0}));
  cell->marker = AddMarker(root);
  cell->animatorHost = AddBurrow(root);
  AddPointerTarget(cell);
}

/// A glyph that floats up and fades, once for each particle that is emitted.
Ref<ParticleSystem> AddRisingGlyph(Ref<Transform> cell, Glyph glyph, float size) {
  const auto system = AddPoint("Rising glyph", cell, {0, 0.03f, 0})->GetGameObject()->AddComponent<ParticleSystem>();
  system->settings = {
      .shape = EmitterShape::Cone, .coneAngle = 10, .lifetime = 0.9f, .speed = 0.16f, .size = size, .endSize = 1.4f};
  // The glyph's texture brings its own colours, so no start colour is set, unlike in AddGlow.
  system->texture = ColoredGlyphSprite(glyph)->texture;
  return system;
}

}  // namespace

Ref<Cell> BuildCell(Ref<Transform> parent) {
  const Ref<Cell> cell = GameObject::Create("Cell", parent)->AddComponent<Cell>();
  FitCell(cell);
  return cell;
}

Ref<SpecialCell> BuildSpecialCell(Ref<Transform> parent) {
  constexpr float kSmall = 0.05f;
  constexpr float kLarge = 0.11f;
  const Ref<SpecialCell> cell = GameObject::Create("Cell", parent)->AddComponent<SpecialCell>();
  const Ref<Transform> root = cell->GetTransform();
  // The special cell gets all the parts of a plain one first, so code that knows only Cell can use
  // it unchanged.
  FitCell(cell);
  // The two sets show the same three glyphs and differ only in size, 0.05 against 0.11.
  cell->firstSetKind1 = AddRisingGlyph(root, Glyph::Ember, kSmall);
  cell->firstSetKind2 = AddRisingGlyph(root, Glyph::Dew, kSmall);
  cell->firstSetKind3 = AddRisingGlyph(root, Glyph::Moss, kSmall);
  cell->secondSetKind1 = AddRisingGlyph(root, Glyph::Ember, kLarge);
  cell->secondSetKind2 = AddRisingGlyph(root, Glyph::Dew, kLarge);
  cell->secondSetKind3 = AddRisingGlyph(root, Glyph::Moss, kLarge);
  // Starts hidden, and lies 0.001 above the stand point so that it does not share a plane with
  // what lies there.
  cell->targetObject = Hidden(AddFlatSprite("Target", root, GlyphSprite(Glyph::Target), Vec2(0.13f), theme::kKeyword,
                                            kStandPoint + kUp * 0.001f));
  return cell;
}

}  // namespace pebblor
