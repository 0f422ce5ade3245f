/*
 * Turns a cell-effect row into a live overlay by looking its key up in a table of makers. The
 * table is filled once, on the first call of Kinds, and is shared by all later calls.
 */
#include "runlogic/rules/overlays/cell_overlay_factory.h"

#include "engine/scene/game_object.h"
#include "runlogic/data/encounters/cell_effect_table.h"
#include "runlogic/rules/overlays/item_overlays.h"
#include "runlogic/rules/overlays/landing_overlays.h"
#include "runlogic/rules/overlays/overlay_keys.h"
#include "runlogic/rules/overlays/passive_overlays.h"

namespace pebblor {
namespace {

using OverlayTable = KindTable<CellOverlay, Ref<GameObject>>;

void AddOverlayKinds(OverlayTable& table) {
  using namespace OverlayKey;
  table.Add<CellOverlayKind01>(kFence);
  table.Add<CellOverlayKind02>(kFog);
  table.Add<CellOverlayKind03>(kPrism);
  table.Add<CellOverlayKind04>(kSpring);
  table.Add<CellOverlayKind05>(kIce);
  table.Add<CellOverlayKind06>(kHourglass);
  table.Add<CellOverlayKind07>(kPit);
  table.Add<CellOverlayKind08>(kBullseye);
  table.Add<CellOverlayKind09>(kForge);
  table.Add<CellOverlayKind10>(kTarSeep);
  table.Add<CellOverlayKind11>(kNameplate);
  // Four keys lead to one class: a DewWell and a MossWell differ only in their row and in what
  // SetEffect gives them later.
  for (const std::string_view well : {kEmberWell, kDewWell, kMossWell, kSparkWell}) table.Add<CellOverlayKind12>(well);
  table.Add<CellOverlayKind13>(kSnare);
}

}  // namespace

// The host is made before the lookup, since both outcomes need an object to sit on. The definition
// is set only after the maker returns, so a kind cannot read it while it is being constructed.
Ref<CellOverlay> CellOverlayFactory::Create(Ref<CellEffectDefinition> definition) {
  const Ref<GameObject> host = GameObject::Create(definition->key);
  const OverlayTable::Maker make = Kinds().Find(definition->key);
  if (!make) return host->AddComponent<CellOverlay>();
  const Ref<CellOverlay> overlay = make(host);
  overlay->definition = definition;
  return overlay;
}

const OverlayTable& CellOverlayFactory::Kinds() {
  static const OverlayTable kinds = FilledBy(AddOverlayKinds);
  return kinds;
}

}  // namespace pebblor
