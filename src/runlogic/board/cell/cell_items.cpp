/*
 * Keeps a cell's items in a list whose order matches the cell's anchors, so that item i stands on
 * itemAnchors[i]. AddItem makes the view and the item and appends them. After a removal
 * RePlaceItems moves the remaining views up to close the gap, and RaiseItemsChanged tells the
 * listeners. Quiet operations leave out that last call. The turn and timer methods at the end
 * decide which items run out.
 */
#include "engine/core/random.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/board/board.h"
#include "runlogic/board/cell/cell.h"
#include "runlogic/board/cell/cell_item_view.h"
#include "runlogic/board/die/die.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"

namespace pebblor {
namespace {

// Both range tests rest on the order of StatusKind, so a kind inserted inside a range takes on
// that range's sound. A kind outside both is silent.
void PlayItemSound(StatusKind kind) {
  if (kind >= StatusKind::Ember && kind <= StatusKind::Moss) {
    PlayEffect(std::string(sounds::kItemPrefix).append(StatusKindName(kind)));
  } else if (kind >= StatusKind::Spark && kind <= StatusKind::Ash) {
    PlayEffect(sounds::kItemOther);
  }
}

Ref<CellItem> LastOrNone(const List<Ref<CellItem>>& items) { return items.IsEmpty() ? nullptr : items.Last(); }

}  // namespace

bool Cell::HasItem(StatusKind kind) const { return HasAtLeastItems(kind, 1); }

bool Cell::HasAtLeastItems(StatusKind kind, int count) const {
  // None asks for nothing and so holds for every cell, even an empty one and whatever the count.
  return kind == StatusKind::None || items.CountIf([kind](Ref<CellItem> item) { return item->IsKind(kind); }) >= count;
}

bool Cell::HasItemsOfKinds123() const {
  return HasItem(StatusKind::Ember) && HasItem(StatusKind::Dew) && HasItem(StatusKind::Moss);
}

bool Cell::HasReservedItem() const {
  return items.Any([](Ref<CellItem> item) { return item->reserved; });
}

Ref<CellItem> Cell::FindLastItemOfKind(StatusKind kind) const { return LastOrNone(GetItemsOfKind(kind)); }

// New items are appended, so the last match is also the one added most recently. An empty result
// gives none.
Ref<CellItem> Cell::FindLastItemNotKind4() const {
  return LastOrNone(items.Where([](Ref<CellItem> item) { return !item->IsKind(StatusKind::Spark); }));
}

List<Ref<CellItem>> Cell::GetItemsOfKind(StatusKind kind) const {
  return items.Where([kind](Ref<CellItem> item) { return item->IsKind(kind); });
}

List<Ref<CellItem>> Cell::GetItemsOfKindReversed(StatusKind kind) const {
  List<Ref<CellItem>> found = GetItemsOfKind(kind);
  found.Reverse();
  return found;
}

int Cell::CountItems(bool includeSpent) const {
  return items.CountIf([includeSpent](Ref<CellItem> item) { return includeSpent || !item->spent; });
}

List<Ref<CellItem>> Cell::GetAvailableItems(bool includeReserved) const {
  return items.Where([includeReserved](Ref<CellItem> item) {
    // An item that is spent or locked is left out in any case; the parameter only decides about
    // reserved ones.
    return !item->spent && !item->locked && (includeReserved || !item->reserved);
  });
}

List<StatusKind> Cell::GetItemKinds(bool all) const {
  return (all ? items : GetAvailableItems(false)).Map([](Ref<CellItem> item) { return item->kind; });
}

List<Ref<CellItemView>> Cell::GetItemViews() const {
  return items.Map([](Ref<CellItem> item) { return item->view; });
}

// A full cell gives its last anchor instead of running past the end: with three anchors and three
// items, min(3, 2) picks index 2. The cell needs at least one anchor.
Ref<Transform> Cell::GetNextItemAnchor() const { return itemAnchors[std::min(items.Count(), itemAnchors.Count() - 1)]; }

Vec3 Cell::RandomPointAround(Ref<Component> centre, float min, float max) {
  constexpr float kDefaultMin = 0.07f;
  constexpr float kDefaultMax = 0.15f;
  const Vec2 direction = Normalized(Random::InsideUnitCircle());
  // Two zeros stand for the default ring of 0.07 to 0.15 around the centre. The direction is flat,
  // so the point keeps the centre's height.
  const float distance = min == 0 && max == 0 ? Random::Range(kDefaultMin, kDefaultMax) : Random::Range(min, max);
  return centre->GetTransform()->Position() + Vec3(direction.x, 0, direction.y) * distance;
}

bool Cell::AnyGroupCellHasItem(StatusKind kind) const {
  return groupCells.Any([kind](Ref<Cell> cell) { return cell->HasItem(kind); });
}

bool Cell::AllGroupCellsFull() const {
  // A cell without group cells also gives true, since no cell speaks against it.
  return groupCells.All([](Ref<Cell> cell) { return cell->IsFull(); });
}

// Gives none when the prefab is missing, and a detached item when the cell is full or the options
// ask for it. A detached item never enters the list, so neither the callbacks nor the OnItemAdded
// hook hear of it, though its sound has already played.
Ref<CellItem> Cell::AddItem(StatusKind kind, const AddItemOptions& options) {
  const Ref<Prefab> prefab = AssetLibrary::Instance()->cellItemPrefab;
  if (!prefab) return nullptr;
  const Ref<CellItemView> view = Instantiate<CellItemView>(prefab, board->CachedTransform());
  if (options.spawnFrom) view->CachedTransform()->SetPosition(options.spawnFrom->Position());
  view->ShowKind(kind);
  PlayItemSound(kind);

  const Ref<CellItem> item = New<CellItem>(this, kind, view, board->NextItemId());
  item->SetSelectionCallback({this, &Cell::RaiseItemSelected});
  if (IsFull() || options.detached) {
    item->MarkDetached();
    return item;
  }
  // The count is read before the item joins the list, so it is the index of the first free anchor:
  // with two items the new one gets itemAnchors[2].
  view->SetAnchor(itemAnchors[items.Count()]);
  // An item that comes from nowhere has no flight to make, so it appears on its place.
  if (!options.spawnFrom) view->SnapToAnchor();
  items.Add(item);
  // The option silences only this callback; the hook and the change event below run for each item
  // that was placed.
  if (options.notify) onItemAdded(kind, options.countFlag);
  OnItemAdded(kind);
  RaiseItemsChanged();
  return item;
}

void Cell::AddItemsOfKinds123() {
  for (StatusKind kind : kCommonKinds) AddItem(kind);
}

StatusKind Cell::AddRandomItem() {
  const StatusKind kind = KindOrRandom(StatusKind::None);
  AddItem(kind);
  return kind;
}

void Cell::RemoveItem(StatusKind kind) {
  if (const Ref<CellItem> item = FindLastItemOfKind(kind)) RemoveAndExpireItem(item);
}

void Cell::RemoveItemsOfKinds123() {
  for (StatusKind kind : kCommonKinds) RemoveItem(kind);
}

void Cell::RemoveAllItemsOfKind(StatusKind kind) {
  const List<Ref<CellItem>> found = GetItemsOfKindReversed(kind);
  // Without a match there is no removal, and so no change event either.
  if (!found.IsEmpty()) RemoveAndExpireItems(found);
}

void Cell::RemoveItemsOfKind(StatusKind kind, int count) {
  const List<Ref<CellItem>> found = GetItemsOfKindReversed(kind);
  if (!found.IsEmpty()) RemoveAndExpireItems(found.Slice(0, Clamp(count, 0, found.Count() - 1)));
}

void Cell::RemoveLastItems(int count) {
  // Stops early once the cell is empty, so asking for three of two items removes two. Each removal
  // raises its own change event.
  for (int i = 0; i < count && HasItems(); ++i) RemoveAndExpireItem(items.Last());
}

StatusKind Cell::RemoveLastNonKind4Item() {
  const Ref<CellItem> item = FindLastItemNotKind4();
  if (!item) return StatusKind::None;
  RemoveAndExpireItem(item);
  // The local reference keeps the item readable after the cell has let go of it.
  return item->kind;
}

// Leaves the view alive and the other items where they stand, unlike RemoveAndExpireItems.
void Cell::RemoveItemObject(Ref<CellItem> item) {
  if (!HasItems() || !item) return;
  items.Remove(item);
  RaiseItemsChanged();
}

void Cell::RemoveItemQuietly(Ref<CellItem> item) {
  items.Remove(item);
  RePlaceItems();
}

void Cell::RemoveAndExpireItem(Ref<CellItem> item) { RemoveAndExpireItems({item}); }

// The list passed in must be separate from items, which shrinks during the loop. Places and
// listeners are updated once for the whole batch.
void Cell::RemoveAndExpireItems(const List<Ref<CellItem>>& doomed) {
  for (Ref<CellItem> item : doomed) {
    item->DestroyView();
    items.Remove(item);
  }
  RePlaceItems();
  RaiseItemsChanged();
}

void Cell::AttachItem(Ref<CellItem> item) {
  items.Add(item);
  RePlaceItems();
  RaiseItemsChanged();
}

void Cell::MoveItemTo(Ref<CellItem> item, Ref<Cell> other) {
  // Room is tested before the item leaves, otherwise a full target would leave it on neither cell.
  // Only the receiving cell raises a change event.
  if (other->IsFull()) return;
  RemoveItemQuietly(item);
  other->AttachItem(item);
}

// Raises no event: DestroyItemViews adds one, while ResetItems stays silent.
void Cell::DiscardItems() {
  for (Ref<CellItem> item : items) item->DestroyView();
  items.Clear();
}

void Cell::DestroyItemViews() {
  DiscardItems();
  RaiseItemsChanged();
}

void Cell::ResetItems() {
  SetActiveIfChanged(true);
  DiscardItems();
}

void Cell::ResetAll() {
  ResetItems();
  occupant = nullptr;
}

// The two lists are matched by index, so views needs an entry for each item.
void Cell::RestoreItems(const List<Ref<CellItem>>& newItems, const List<Ref<CellItemView>>& views) {
  items = newItems;
  for (int i = 0; i < items.Count(); ++i) items[i]->view = views[i];
  RePlaceItems();
}

void Cell::RotateItems(const List<Ref<Cell>>& sources, const List<Ref<Cell>>& receivers) {
  // Items and views of all the cells are copied first, because the loop overwrites cells that may
  // still be needed as sources.
  const auto heldItems = sources.Map([](Ref<Cell> cell) { return cell->items; });
  const auto heldViews = sources.Map([](Ref<Cell> cell) { return cell->GetItemViews(); });
  for (int i = sources.Count() - 1; i >= 0; --i) {
    // Each receiver takes the items of the source before it, and the first wraps round to the
    // last. With three cells, receiver 2 takes from source 1, 1 from 0, and 0 from 2.
    const int before = (i == 0 ? sources.Count() : i) - 1;
    receivers[i]->RestoreItems(heldItems[before], heldViews[before]);
  }
}

void Cell::RePlaceItems() {
  for (int i = 0; i < items.Count(); ++i) items[i]->MoveViewTo(itemAnchors[i]);
}

void Cell::RaiseItemsChanged() { onItemsChanged(this); }

void Cell::ExpireItemsOnNewTurn() {
  SetActiveIfChanged(true);
  // The cell's skip flag is used up by this one call. While it holds, the items' own skipOnce
  // flags are not touched.
  if (!std::exchange(skipNextExpiry, false)) {
    // The loop walks a copy because it removes from items as it goes.
    for (Ref<CellItem> item : List(items)) {
      // The flag is cleared before the persistent test, so a persistent item uses up its skip as
      // well.
      const bool spared = std::exchange(item->skipOnce, false);
      if (spared || item->persistent) continue;
      item->DestroyView();
      items.Remove(item);
    }
  }
  // Special dice keep their cell, as does a die whose LeavesCellOnReturn refuses.
  if (occupant && occupant->IsActiveKind() && occupant->die->LeavesCellOnReturn()) occupant = nullptr;
  RePlaceItems();
}

void Cell::TickTimedItems() {
  // Every item is ticked before the first one is removed, so a removal cannot make the pass miss a
  // neighbour.
  const List<Ref<CellItem>> expired = items.Where([](Ref<CellItem> item) { return item->TickTimer(); });
  for (Ref<CellItem> item : expired) RemoveAndExpireItem(item);
  // The occupant is told after the removals, and also when nothing ran out, with an empty list.
  if (occupant) occupant->die->OnItemsExpired(expired.Map([](Ref<CellItem> item) { return item->kind; }));
}

}  // namespace pebblor
