/*
 * Keeps two lists of objects beside the board, reactive and sprite ones, and the footprint tiles
 * on its cells. An object's place in its list decides its anchor, so a new object takes the next
 * anchor and a removal from the sprite list is followed by a fresh layout. Clicks and hovers on
 * the objects are passed on through the pointer's events. Sprite objects are also offered to
 * objectSelection, which has to be refreshed whenever their list changes.
 */
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/rules/objects/board_footprint_tile.h"
#include "runlogic/rules/objects/reactive_board_object.h"
#include "runlogic/rules/objects/sprite_board_object.h"
#include "runlogic/ui/framework/row_text_pair.h"

namespace pebblor {
namespace {

// Shared by the move and the turn of a sprite object, so that both end together.
constexpr float kLayoutSeconds = 0.2f;

}  // namespace

void Board::AddReactiveObject(Ref<ConsumablePoolEntry> entry) {
  if (reactiveObjects.Count() >= kMaxReactiveObjects) return;
  const Ref<Prefab> prefab = AssetLibrary::Instance()->GetPrefab07(entry->key);
  if (!prefab) return Log::Error("The board object {} has no prefab", entry->key);

  // The count before adding is the index of the first free anchor, so the anchors must number at
  // least kMaxReactiveObjects.
  const Vec3 place = reactiveAnchors[reactiveObjects.Count()]->Position();
  const Ref<ReactiveBoardObject> object = Instantiate<ReactiveBoardObject>(prefab, place, kIdentity);
  reactiveObjects.Add(object);
  object->Init(entry);
  object->SetCallbacks({this, [this](Ref<ReactiveBoardObject> sender) { pointer.reactiveObjectClicked(sender); }},
                       {this, [this](Ref<ReactiveBoardObject> sender) { pointer.reactiveObjectHoverIn(sender); }},
                       {this, [this](Ref<ReactiveBoardObject> sender) { pointer.reactiveObjectHoverOut(sender); }});
}

// Puts the objects in place at once, without a tween, and resets their rotation whatever the
// anchor's own is.
void Board::LayoutReactiveObjects() {
  for (int i = 0; i < reactiveObjects.Count(); ++i) {
    reactiveObjects[i]->Lift();
    reactiveObjects[i]->CachedTransform()->SetPositionAndRotation(reactiveAnchors[i]->Position(), kIdentity);
  }
}

Ref<BoardFootprintTile> Board::FootprintTileOf(Ref<Cell> cell) const {
  return footprintTiles.Find([cell](Ref<BoardFootprintTile> tile) { return tile->cell == cell; });
}

// Occupied tiles are switched off in either case; turning the display off hides the free ones too.
void Board::ShowFreeFootprints(bool on) {
  for (const Ref<BoardFootprintTile> tile : footprintTiles) tile->GetGameObject()->SetActive(on && !tile->occupied);
}

void Board::OnFootprintTileClicked(Ref<BoardFootprintTile> tile) { tile->cell->RaiseSignal(tile); }

void Board::AddSpriteObject(Ref<RowTextPair> entry) {
  // The limit is read from the game manager at each call, and an entry beyond it is dropped
  // without a message.
  if (spriteObjects.Count() >= GameManager::Instance()->slotCount) return;
  const Ref<Prefab> prefab = AssetLibrary::Instance()->GetPrefab08(entry->row->key);
  if (!prefab) return Log::Error("The consumable {} has no prefab", entry->row->key);

  const Ref<Transform> anchor = spriteAnchors[spriteObjects.Count()];
  const Ref<SpriteBoardObject> object = Instantiate<SpriteBoardObject>(prefab, anchor->Position(), anchor->Rotation());
  spriteObjects.Add(object);
  object->Init(entry);
  object->SetCallbacks({this, [this](Ref<SpriteBoardObject> sender) { pointer.spriteObjectActivated(sender); }},
                       {this, &Board::RemoveSpriteObjectInstance},
                       {this, [this](Ref<SpriteBoardObject> sender) { pointer.spriteObjectFocus(sender); }},
                       {this, [this](Ref<SpriteBoardObject> sender) { pointer.spriteObjectUnfocus(sender); }});
  RefreshObjectSelection();
}

// Matches by the row's key, not by the entry itself, so another pair with the same key finds the
// object too. If several share the key, only one is removed. Layout and selection are refreshed
// even when nothing matches.
void Board::RemoveSpriteObject(Ref<RowTextPair> entry) {
  const Ref<SpriteBoardObject> object = spriteObjects.Find(
      [entry](Ref<SpriteBoardObject> held) { return held && held->entry->row->key == entry->row->key; });
  if (object) {
    spriteObjects.Remove(object);
    object->Remove(false);
  }
  LayoutSpriteObjects();
  RefreshObjectSelection();
}

// Serves as a callback of the object, and so only takes it off the list and closes the gap; it
// does not call Remove on it.
void Board::RemoveSpriteObjectInstance(Ref<SpriteBoardObject> object) {
  spriteObjects.Remove(object);
  LayoutSpriteObjects();
  RefreshObjectSelection();
}

void Board::ClearSpriteObjects() {
  // Each removal edits the list.
  for (Ref<SpriteBoardObject> object : List(spriteObjects)) {
    if (object) object->Remove(false);
  }
  spriteObjects.Clear();
  RefreshObjectSelection();
}

// After the second of three objects goes, the third has index 1 and glides to that anchor. There
// must be an anchor for each object in the list.
void Board::LayoutSpriteObjects() {
  for (int i = 0; i < spriteObjects.Count(); ++i) {
    spriteObjects[i]->MoveTo(spriteAnchors[i]->Position(), kLayoutSeconds, Ease::OutQuad);
    spriteObjects[i]->RotateTo(spriteAnchors[i]->Rotation(), kLayoutSeconds, Ease::OutQuad);
  }
}

void Board::ClearObjects() {
  // This loop runs over the list itself, not a copy, so DestroySelf must not add or remove
  // entries.
  for (Ref<ReactiveBoardObject> object : reactiveObjects) object->DestroySelf();
  reactiveObjects.Clear();
  ClearSpriteObjects();
}

// Builds the list anew each time, leaving out empty entries and objects already marked as removed,
// so that neither can be selected.
void Board::RefreshObjectSelection() {
  List<Ref<ISelectableItem>> selectable;
  for (Ref<SpriteBoardObject> object : spriteObjects) {
    if (object && !object->removed) selectable.Add(object);
  }
  objectSelection->SetItems(selectable);
}

}  // namespace pebblor
