/*
 * Gives the tile effects their behaviour over time. Each kind passes its number and family to the
 * shared base, then acts when it begins, at an advance or at a pulse, mostly through the base's
 * ways of adding, spreading, replacing and clearing. The growing kinds 2 and 3 feed each other: 2
 * seeds 3 on neighbours, and 3 turns into 2. Among the grazing kinds, 5 and 7 place 6 on
 * neighbours, and 6 turns into 7. Kinds 1 and 5 also put movers into the sandbox.
 */
#include "runlogic/run/tile_effects/tile_effect_kinds.h"

#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "runlogic/data/run/tile_effect_category.h"
#include "runlogic/devtools/tiles/map_tile.h"
#include "runlogic/devtools/tiles/tile_mover.h"
#include "runlogic/devtools/tiles/tile_sandbox.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_utils.h"

namespace pebblor {
namespace {

constexpr int kMostWalkers = 8;

/// In ticks.
constexpr int kGrowthPeriod = 15;
constexpr int kSporePeriod = 10;
constexpr int kHerdPeriod = 10;
constexpr int kClearPeriod = 5;

/// The kinds fall into families, by which they get their icons and are cleared away.
constexpr auto kGrowing = TileEffectFamily::Growth;
constexpr auto kGrazing = TileEffectFamily::Grazing;
constexpr auto kDrifting = TileEffectFamily::Drift;
// Blight's own family is among these, while growth and drift are spared.
constexpr TileEffectFamily kStrippedByBlight[] = {kGrazing, TileEffectFamily::Stone, TileEffectFamily::Water};

}  // namespace

TileEffectKind::TileEffectKind(int kind, TileEffectFamily family) {
  kindCode = kind;
  // The number doubles as the value of the category, so kind 3 gets the category whose value is 3
  // and the two numberings must stay in step.
  categoryCode = static_cast<TileEffectCategory>(kind);
  familyCode = family;
}

void TileEffectKind::ClearFirstOf(TileEffectFamily family) {
  const Ref<TileEffect> found =
      tile->effects.Find([family](Ref<TileEffect> effect) { return effect->Family() == family; });
  if (found) tile->RemoveEffect(found);
}

// This template and the two below are defined here and not in the header, so only this file can
// use them with a new kind.
template <class Kind>
void TileEffectKind::AddTo(Ref<MapTile> target) {
  // The component is already on the tile's object when the tile decides whether to accept the
  // effect.
  target->AddEffect(target->GetGameObject()->AddComponent<Kind>());
}

template <class Kind>
void TileEffectKind::SpreadAs(int count) {
  // The filter asks about the spreading effect, not about `Kind`, so a chosen neighbour may still
  // refuse the new effect and fewer than `count` may be added.
  const auto open = tile->neighbours.Where([this](Ref<MapTile> neighbour) { return !neighbour->HasEffectLike(this); });
  for (Ref<MapTile> target : GameUtils::PickDistinct(open, count)) AddTo<Kind>(target);
}

template <class Kind>
void TileEffectKind::Become() {
  // The old effect goes first, since a full tile would refuse its successor. `tile` is still read
  // afterwards.
  tile->RemoveEffect(this);
  AddTo<Kind>(tile);
}

Ref<TileMover> TileEffectKind::Settle(Ref<TileMover> mover, Ref<MapTile> start) {
  mover->SetTile(start);
  start->sandbox->AddMover(mover);
  return mover;
}

TileEffectKind1::TileEffectKind1() : TileEffectKind(1, kGrowing) {}

void TileEffectKind1::SpawnMovers() {
  List<Ref<MapTile>> nearby;
  for (Ref<MapTile> neighbour : tile->neighbours) {
    // Neighbours share neighbours, and `AddUnique` keeps a tile reached by two ways from getting
    // two walkers.
    nearby.AddUnique(neighbour);
    for (Ref<MapTile> beyond : neighbour->neighbours) nearby.AddUnique(beyond);
  }
  for (Ref<MapTile> start : nearby) {
    SpawnMoverOn(start);
    // With twelve tiles nearby, the first eight found get a walker and the other four none.
    if (movers.Count() >= kMostWalkers) return;
  }
}

void TileEffectKind1::SpawnMoverOn(Ref<MapTile> start) {
  const Ref<Transform> own = GetTransform();
  // The walker appears at the hive's own position, while `start` becomes its tile.
  movers.Add(
      Settle(Instantiate<TileMover>(AssetLibrary::Instance()->walkerPrefab, own->Position(), kIdentity, own->Parent()),
             start));
}

TileEffectKind2::TileEffectKind2() : TileEffectKind(2, kGrowing) {}

void TileEffectKind2::OnAdvance() {
  // The tick is counted before the tests, because a count of 0 would be due for every period.
  // Counting from 0, it spreads at ticks 15 and 30 and sheds at 10, 20 and 30.
  CountTick();
  if (active && IsDue(kGrowthPeriod)) Spread();
  if (active && IsDue(kSporePeriod)) AddKind8();
}

void TileEffectKind2::Spread() { SpreadAs<TileEffectKind3>(1); }

void TileEffectKind2::AddKind8() { AddTo<TileEffectKind8>(tile); }

TileEffectKind3::TileEffectKind3() : TileEffectKind(3, kGrowing) {}

void TileEffectKind3::OnAdvance() {
  CountTick();
  // A sapling that counts from 0 and is active throughout sheds at tick 10 and is replaced at 15
  // by a forest with a count of its own.
  if (active && IsDue(kGrowthPeriod)) BecomeKind2();
  if (active && IsDue(kSporePeriod)) AddKind8();
}

void TileEffectKind3::BecomeKind2() { Become<TileEffectKind2>(); }

void TileEffectKind3::AddKind8() { AddTo<TileEffectKind8>(tile); }

TileEffectKind4::TileEffectKind4() : TileEffectKind(4, kGrowing) {}

TileEffectKind5::TileEffectKind5() : TileEffectKind(5, kGrazing) {}

void TileEffectKind5::OnAdvance() {
  CountTick();
  // There is no test of `active` here, unlike in the other kinds that act on ticks.
  if (IsDue(kHerdPeriod)) Spread();
  // Replaces a mover that `MoverRemoved` has cleared, at the next advance at the latest.
  if (!mover) SpawnMover();
}

void TileEffectKind5::MoverRemoved(Ref<TileMover> removed) {
  // The comparison keeps news of some other mover from clearing the current one, which would bring
  // a second animal out.
  if (removed == mover) mover = nullptr;
}

void TileEffectKind5::Spread() { SpreadAs<TileEffectKind6>(1); }

void TileEffectKind5::SpawnMover() {
  mover = Instantiate<TileMover>(AssetLibrary::Instance()->sourceMoverPrefab, GetTransform());
  // Set before `Settle`, so that the sandbox never receives this mover without its owner.
  mover->ownerEffect = this;
  Settle(mover, tile);
}

TileEffectKind6::TileEffectKind6() : TileEffectKind(6, kGrazing) {}

void TileEffectKind6::OnAdvance() {
  CountTick();
  if (active && IsDue(kClearPeriod)) ClearTile();
}

void TileEffectKind6::OnPulse() {
  CountSecond();
  // The change waits for the first pulse at which the burrow is active.
  if (active) BecomeKind7();
}

void TileEffectKind6::ClearTile() { ClearFirstOf(kGrazing); }

void TileEffectKind6::BecomeKind7() { Become<TileEffectKind7>(); }

TileEffectKind7::TileEffectKind7() : TileEffectKind(7, kGrazing) {}

void TileEffectKind7::OnAdvance() {
  CountTick();
  // At tick 15 both steps are due. Clearing may take away this very effect, so it comes after the
  // spreading.
  if (active && IsDue(kGrowthPeriod)) Spread();
  if (active && IsDue(kClearPeriod)) ClearTile();
}

void TileEffectKind7::Spread() { SpreadAs<TileEffectKind6>(2); }

void TileEffectKind7::ClearTile() {
  // Takes at most one effect of each family per call, so a tile with two of stone needs two
  // clearings.
  for (TileEffectFamily family : kStrippedByBlight) ClearFirstOf(family);
}

TileEffectKind8::TileEffectKind8() : TileEffectKind(8, kDrifting) {}

}  // namespace pebblor
