/*
 * Keeps a tile's effects, its icons and the sandbox's counts in step, and follows the tile as it
 * is moved about. Effects are components on the tile's own game object: a category is turned into
 * a component first, and AddEffect then keeps or destroys it. Additions and removals should go
 * through AddEffect and RemoveEffect, because these also report to the sandbox and redraw the
 * icons. The sandbox drives the effects through the notify methods, while Update only looks after
 * neighbours and their lines.
 */
#include "runlogic/devtools/tiles/map_tile.h"

#include "engine/core/enum_names.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/run/tile_effect_category.h"
#include "runlogic/devtools/tiles/tile_debug_lines.h"
#include "runlogic/devtools/tiles/tile_sandbox.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/rules/tile_effect.h"
#include "runlogic/run/tile_effects/tile_effect_kinds.h"

namespace pebblor {
namespace {

/// Less than this, and a tile has not moved.
constexpr float kStillDistance = 0.001f;

template <class Kind>
Ref<TileEffect> AddKind(Ref<GameObject> host) {
  return host->AddComponent<Kind>();
}

/// The class whose number is the category's, or none.
Ref<TileEffect> MakeEffect(Ref<GameObject> host, TileEffectCategory category) {
  // The numbers of the enum choose the class, so renumbering a category changes which effect its
  // tiles get.
  switch (static_cast<int>(category)) {
    case 1: return AddKind<TileEffectKind1>(host);
    case 2: return AddKind<TileEffectKind2>(host);
    case 3: return AddKind<TileEffectKind3>(host);
    case 4: return AddKind<TileEffectKind4>(host);
    case 5: return AddKind<TileEffectKind5>(host);
    case 6: return AddKind<TileEffectKind6>(host);
    case 7: return AddKind<TileEffectKind7>(host);
    case 8: return AddKind<TileEffectKind8>(host);
    default: return nullptr;
  }
}

}  // namespace

void MapTile::Update() {
  if (!sandbox) return;
  if (sandbox->autoRebuildNeighbours && HasMoved()) {
    sandbox->BuildNeighbours();
    // The rest position moves only here, after a rebuild, so slow movement adds up: at 0.0004 a
    // frame the third frame, at 0.0012, passes the threshold.
    ClearMovedFlag();
  }
  if (!sandbox->showNeighbourLines || !sandbox->lines) return;
  for (Ref<MapTile> neighbour : neighbours) {
    if (neighbour && neighbour->GetGameObject()->ActiveInHierarchy()) {
      sandbox->lines->Draw(WorldPosition(), neighbour->WorldPosition(), Color::kWhite);
    }
  }
}

// Belongs before SetPlace: effects added while there is no sandbox are not reported to one that is
// set later. The base colour is whatever the body shows at this moment, and a later
// ApplyPlaceColor doesn't change it.
void MapTile::SetSandbox(Ref<TileSandbox> newSandbox) {
  sandbox = newSandbox;
  if (body) baseColor = body->color;
}

// Needs a place that isn't null. Effects already on the tile stay and take up room; ResetEffects
// is the way to start from none.
void MapTile::SetPlace(Ref<PlaceDefinition> newPlace) {
  place = newPlace;
  for (TileEffectCategory category : place->tileEffectCategories) AddEffectOfCategory(category);
  TakeSnapshot();
}

void MapTile::ApplyPlaceData() {
  // A place without a title leaves both names as they were.
  if (!place->title.empty()) {
    GetGameObject()->name = place->title;
    displayName = place->title;
  }
  CachedTransform()->SetLocalPosition({place->position.x, place->position.y, 0});
  ApplyPlaceColor();
}

void MapTile::ApplyPlaceColor() {
  if (body) body->color = GameUtils::ParseHtmlColor(place->KindColorText());
}

void MapTile::CopyGridPosition() { gridPosition = place->secondPoint; }

void MapTile::SetNeighbours(const List<Ref<MapTile>>& list) {
  // The list passed in must not be this tile's own `neighbours`, which is emptied before the copy.
  neighbours.Clear();
  neighbours.AddRange(list);
}

void MapTile::ClearMovedFlag() { restPosition = CachedTransform()->LocalPosition(); }

// Neighbours are found by where the tiles stand, so only a move of a tile's own place calls for them anew: a turn or a
// new scale leaves them as they are.
bool MapTile::HasMoved() const { return Distance(CachedTransform()->LocalPosition(), restPosition) > kStillDistance; }

Vec2 MapTile::LocalPoint() const {
  const Vec3 local = CachedTransform()->LocalPosition();
  return {local.x, local.y};
}

Vec3 MapTile::WorldPosition() const { return CachedTransform()->Position(); }

void MapTile::AddEffectOfCategory(TileEffectCategory category) {
  if (const Ref<TileEffect> effect = MakeEffect(GetGameObject(), category)) AddEffect(effect);
}

void MapTile::AddEffect(Ref<TileEffect> effect) {
  const bool full = effects.Count() >= kMostEffects;
  if (full || HasEffectLike(effect)) {
    // The component already sits on the game object by now, so a refused one has to be destroyed
    // or it would stay there outside the list. A place with four categories of different families
    // keeps the first three.
    Destroy(effect);
    return;
  }
  effects.Add(effect);
  effect->Attach(this);
  if (sandbox) sandbox->IncrementCategory(effect->Category());
  RefreshEffectIcons();
}

// Expects an effect that this tile holds, since the sandbox's count goes down without a check. The
// effect is destroyed last because its category is still read after it has left the list.
void MapTile::RemoveEffect(Ref<TileEffect> effect) {
  effects.Remove(effect);
  if (sandbox) sandbox->DecrementCategory(effect->Category());
  RefreshEffectIcons();
  Destroy(effect);
}

void MapTile::RemoveEffectOfCategory(TileEffectCategory category) {
  const Ref<TileEffect> found =
      effects.Find([category](Ref<TileEffect> effect) { return effect->Category() == category; });
  if (found) RemoveEffect(found);
}

void MapTile::RemoveAllEffects() {
  while (!effects.IsEmpty()) RemoveEffect(effects.First());
  // Each removal has already redrawn the icons; this call serves the tile that had no effects to
  // begin with.
  RefreshEffectIcons();
}

// Needs a place, and takes the snapshot anew, so effects added by hand are gone from that as well.
void MapTile::ResetEffects() {
  RemoveAllEffects();
  for (TileEffectCategory category : place->tileEffectCategories) AddEffectOfCategory(category);
  TakeSnapshot();
}

bool MapTile::HasEffectFamily(TileEffectFamily family) const {
  return effects.Any([family](Ref<TileEffect> effect) { return effect->Family() == family; });
}

bool MapTile::HasEffectCategory(TileEffectCategory category) const {
  return effects.Any([category](Ref<TileEffect> effect) { return effect->Category() == category; });
}

bool MapTile::HasEffectLike(Ref<TileEffect> effect) const { return HasEffectFamily(effect->Family()); }

// By index over the live list, on purpose: see the header.
void MapTile::NotifyReset() {
  for (int i = 0; i < effects.Count(); ++i) effects[i]->Begin();
}

void MapTile::NotifyAdvance() {
  for (int i = 0; i < effects.Count(); ++i) effects[i]->OnAdvance();
}

void MapTile::NotifyPulse() {
  for (int i = 0; i < effects.Count(); ++i) effects[i]->OnPulse();
}

void MapTile::TickEffects() {
  for (int i = 0; i < effects.Count(); ++i) effects[i]->Tick();
}

void MapTile::RefreshEffectIcons() {
  for (int i = 0; i < effectIcons.Count(); ++i) {
    const Ref<Image> icon = effectIcons[i];
    if (!icon) continue;
    // Icon i belongs to effect i: with one effect and three icons, the first is shown and the
    // other two are switched off. A null icon still uses up its index, so the effect there has no
    // picture.
    const bool used = i < effects.Count();
    icon->SetEnabled(used);
    if (!used) continue;
    // The sprite is looked up by the family's enum name, so renaming a family means renaming its
    // sprite too.
    icon->sprite = AssetLibrary::Instance()->GetSpriteJ(EnumName(effects[i]->Family()));
    icon->color = GameUtils::ParseHtmlColor(effects[i]->FamilyColorText());
  }
}

}  // namespace pebblor
