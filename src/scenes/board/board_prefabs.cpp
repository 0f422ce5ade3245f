#include "scenes/board/board_prefabs.h"

#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/meshes.h"
#include "engine/physics/collider.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas.h"
#include "runlogic/board/board_layers.h"
#include "runlogic/board/board_variant.h"
#include "runlogic/board/cell/special_cell.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/presentation/props/character_slot.h"
#include "runlogic/rules/objects/board_footprint_tile.h"
#include "scenes/board/board_art.h"
#include "scenes/board/cell_prefab.h"
#include "scenes/rules/board_object_prefabs.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

constexpr float kTrayHeight = 0.04f;
constexpr float kTrayTop = -0.016f;
/// How far from the middle the consumables and the board objects lie, and how far apart.
constexpr float kSidePlaces = 0.63f;
constexpr float kSidePitch = 0.17f;
constexpr float kLineupRow = -0.44f;
constexpr float kSlotPitch = 0.16f;
constexpr int kPartySlots = 6;
/// Dice that are forced into a full party stand beyond the end of the tray.
constexpr int kSlotCount = 12;

Ref<MeshRenderer> AddTray(std::string name, Ref<Transform> parent, Vec2 size, Vec3 top, Color color) {
  const float corner = std::min(0.06f, std::min(size.x, size.y) / 2);
  return MeshRenderer::Create(std::move(name), parent,
                              meshes::RoundedSlab({size.x, kTrayHeight, size.y}, corner, 0.01f), Material::Lit(color),
                              top - kUp * (kTrayHeight / 2));
}

Ref<GamepadPrompt> AddPrompt(Ref<Transform> parent, Vec3 place, InputActionId action) {
  // So wide on the board, a sign looks as large from the camera as the prompts on the screen's buttons.
  constexpr float kSignWidth = 0.065f;
  const Ref<Canvas> sign =
      Canvas::CreateInWorld("Prompt", AddPoint("Prompt", parent, place), Vec2(ui::kPromptSize), kSignWidth);
  sign->faceCamera = true;
  return ui::Prompt(sign, action).At(ui::Anchor::Center);
}

void AddSidePlaces(Ref<Board> board) {
  const Ref<Transform> root = board->GetTransform();
  for (int i = 0; i < Board::kMaxReactiveObjects; ++i) {
    const float depth = static_cast<float>(i - 1) * kSidePitch;
    board->reactiveAnchors.Add(AddPoint("Object place", root, {-kSidePlaces, 0, depth}));
    board->spriteAnchors.Add(AddPoint("Consumable place", root, {kSidePlaces, kConsumableLift, depth}));
    // The last of them is the one that has to be unlocked.
    board->thirdSlotDecoration =
        AddTray("Saucer", root, {0.12f, 0.12f}, {kSidePlaces, 0, depth}, theme::kTwilight)->GetGameObject();
  }
}

/// The spot beside a cell's die where a board object can stand, on the side toward the far end of the row, which is
/// also the way that the object pushes.
void AddFootprintTile(Ref<Board> board, Ref<Cell> cell, int column) {
  constexpr float kBeside = 0.07f;
  constexpr float kBehind = 0.095f;
  constexpr float kSpotSize = 0.09f;
  const bool leftHalf = column < board->width / 2;
  const Vec3 place{leftHalf ? kBeside : -kBeside, 0.003f, kBehind};
  const Ref<Transform> spot = AddPoint("Footprint", cell->GetTransform(), place);
  const Ref<BoardFootprintTile> tile = spot->GetGameObject()->AddComponent<BoardFootprintTile>();
  tile->cell = cell;
  tile->sideCode = leftHalf ? Side::Right : Side::Left;
  AddFlatSprite("Spot", spot, DecalSprite(Decal::Ring), Vec2(kSpotSize), theme::kGold.WithAlpha(0.85f), kZero);
  board->footprintTiles.Add(tile);
}

/// How far the tray reaches beyond the cells on each side, together.
constexpr float kTrayRim = 0.045f;

Vec2 TraySize(Ref<Board> board) { return Vec2(board->width, board->secondSize) * kCellPitch + kTrayRim; }

void FitBoard(Ref<Board> board, Callback<Ref<Cell>(Ref<Transform>)> buildCell) {
  const Ref<Transform> root = board->GetTransform();
  const Vec2 grid(board->width, board->secondSize);
  AddTray("Tray", root, TraySize(board), kUp * kTrayTop, theme::kTwilight);
  for (int i = 0; i < Board::kCellCount; ++i) {
    const Vec2 place = (Vec2(i % board->width, i / board->width) - (grid - 1.0f) / 2.0f) * kCellPitch;
    const Ref<Cell> cell = buildCell(root);
    cell->GetGameObject()->name = "Cell " + std::to_string(i);
    cell->GetTransform()->SetLocalPosition({place.x, 0, -place.y});
    board->cells.Add(cell);
    AddFootprintTile(board, cell, i % board->width);
  }
  AddSidePlaces(board);
  board->effectOrigin = AddPoint("Effect origin", root, {0, 0.2f, 0.42f});
  const Ref<Transform> character = AddPoint("Character", root, {-0.8f, 0, 0.2f});
  board->auxReference = character->GetGameObject()->AddComponent<CharacterSlot>();
  board->auxReference->anchor = character;
  board->prompt = AddPrompt(root, {kSidePlaces + 0.1f, 0.02f, -kSidePitch}, InputActionId::Alternate);
}

}  // namespace

Ref<Board> BuildBoard(Ref<Transform> parent) {
  const Ref<Board> board = GameObject::Create("Board", parent)->AddComponent<Board>();
  BuildThenWake({board, [board] { FitBoard(board, &BuildCell); }});
  return board;
}

/// The tray's top, over which a die in hand shows its aim on the tutorial fight's board. It lies under the cells'
/// own targets, which the pointer still finds first.
void AddAimingSurface(Ref<Board> board) {
  const Ref<GameObject> surface = GameObject::Create("Aiming surface", board->GetTransform());
  surface->layer = board_layers::kBoardSurface;
  const Ref<BoxCollider> collider = surface->AddComponent<BoxCollider>();
  const Vec2 size = TraySize(board);
  collider->size = {size.x, kTrayHeight, size.y};
  collider->center = kUp * (kTrayTop - kTrayHeight / 2);
}

Ref<BoardVariant> BuildBoardVariant(Ref<Transform> parent) {
  const Ref<BoardVariant> board = GameObject::Create("Board", parent)->AddComponent<BoardVariant>();
  BuildThenWake({board, [board] {
                   FitBoard(board, &BuildSpecialCell);
                   AddAimingSurface(board);
                 }});
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
    board->decorationSprites.Add(AddStandingSprite("Star", board->GetTransform(), ColoredGlyphSprite(Glyph::Spark),
                                                   0.05f, Color::kWhite, {corner.x * 0.55f, 0.02f, corner.y * 0.31f}));
  }
  return board;
}

Ref<DiceLineup> BuildLineup(Ref<Board> board, Ref<Transform> parent) {
  const Ref<Transform> root = AddPoint("Lineup", parent, {0, 0, kLineupRow});
  const Ref<DiceLineup> lineup = root->GetGameObject()->AddComponent<DiceLineup>();
  const float trayWidth = kPartySlots * kSlotPitch;
  lineup->trayBody = AddTray("Tray", root, {trayWidth + 0.04f, 0.16f}, kZero, theme::kTwilight);
  for (int i = 0; i < kSlotCount; ++i) {
    const Vec3 place{(static_cast<float>(i) + 0.5f) * kSlotPitch - trayWidth / 2, 0, 0};
    lineup->slotTransforms.Add(AddPoint("Slot", root, place));
    if (i < kPartySlots)
      AddFlatSprite("Seat", root, DecalSprite(Decal::Disc), Vec2(0.07f), theme::kDusk, place + kUp * 0.0005f);
  }
  lineup->diceParent = AddPoint("Dice", root);
  lineup->dismissAnchor = AddPoint("Dismissed", root, {-trayWidth / 2 - kSlotPitch, 0, 0});
  BuildThenWake({lineup, [=] {
                   lineup->prompt =
                       AddPrompt(root, {-trayWidth / 2 - 0.05f, 0.02f, -0.06f}, InputActionId::FocusLineup);
                 }});
  lineup->board = board;
  board->lineup = lineup;
  return lineup;
}

void AimAtBoard(Ref<Transform> camera) {
  constexpr float kDistance = 1.9f;
  constexpr Vec3 kLookedAt{0, 0, 0.04f};
  const Quat rotation = Euler(kViewPitch, 0, 0);
  camera->SetPositionAndRotation(kLookedAt - rotation * kForward * kDistance, rotation);
}

}  // namespace pebblor
